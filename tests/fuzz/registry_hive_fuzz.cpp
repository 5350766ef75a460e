// Registry hive files: a file is refused naming its line or read, and the hives written back read
// the same, value for value.
#include <stdexcept>

#include "fuzz/FuzzInput.h"
#include "platform/win/RegistryTree.h"

namespace win = platform::win;
namespace detail = platform::win::detail;

namespace {

bool SameKey(const detail::RegistryNode& a, const detail::RegistryNode& b) {
  if (a.name != b.name || a.values != b.values || a.subKeys.size() != b.subKeys.size())
    return false;
  for (std::size_t i = 0; i < a.subKeys.size(); ++i)
    if (!SameKey(*a.subKeys[i], *b.subKeys[i])) return false;
  return true;
}

// The hive files as the registry saves them: each hive in Windows-1252.
std::string Files(const detail::RegistryHives& hives) {
  std::string files;
  for (int hive = 0; hive < detail::kHiveCount; ++hive)
    files += platform::automation::ToWindows1252(
        detail::FormatHiveFile(hives.roots[hive], detail::HiveRootName(hive)));
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  detail::RegistryHives hives;
  try {
    detail::ParseHiveFile(nrvfuzz::FileText(data, size), "fuzz.reg", hives);
  } catch (const std::runtime_error&) {
    return 0;
  }
  detail::RegistryHives again;
  for (int hive = 0; hive < detail::kHiveCount; ++hive) {
    std::string file = platform::automation::ToWindows1252(
        detail::FormatHiveFile(hives.roots[hive], detail::HiveRootName(hive)));
    detail::ParseHiveFile(platform::automation::FromWindows1252(file), "written.reg", again);
  }
  for (int hive = 0; hive < detail::kHiveCount; ++hive)
    if (!SameKey(hives.roots[hive], again.roots[hive]))
      nrvfuzz::Lost(detail::HiveRootName(hive), Files(hives), Files(again));
  return 0;
}
