// Runs a fuzz target's harness once over its corpus, without libFuzzer: the suite's regression run
// of the target, built with the suite's sanitizers against the suite's own libraries. Usage:
// fuzz_NAME FILE_OR_FOLDER... (a folder is read with its subfolders). As libFuzzer does, the
// harness is set up once, tried with the empty input first and then given each file in a buffer of
// exactly its size, so that a read past the input's end is the address sanitizer's to see. A fault
// ends the run through the sanitizers; a file that cannot be read ends it with 1.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Only some harnesses set up something of their own before the first input.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

// The files named, a folder's in the order of their paths so that every run is the same.
bool CollectInputs(const std::filesystem::path& named, std::vector<std::filesystem::path>& inputs) {
  std::error_code ec;
  if (!std::filesystem::is_directory(named, ec)) {
    inputs.push_back(named);
    return true;
  }
  std::vector<std::filesystem::path> found;
  for (std::filesystem::recursive_directory_iterator it(named, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->is_regular_file(ec)) found.push_back(it->path());
  }
  if (ec) {
    std::fprintf(stderr, "cannot read the folder %s: %s\n", named.c_str(), ec.message().c_str());
    return false;
  }
  std::sort(found.begin(), found.end());
  inputs.insert(inputs.end(), found.begin(), found.end());
  return true;
}

bool RunFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return false;
  }
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
  // A buffer of its own, of exactly the input's size (a vector may hold more than its size).
  const auto data = std::make_unique_for_overwrite<std::uint8_t[]>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), data.get());
  LLVMFuzzerTestOneInput(data.get(), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    if (!CollectInputs(argv[i], inputs)) return 1;
  }
  const std::uint8_t none = 0;
  LLVMFuzzerTestOneInput(&none, 0);
  for (const auto& input : inputs) {
    if (!RunFile(input)) return 1;
  }
  std::printf("%zu inputs run\n", inputs.size() + 1);
  return 0;
}
