/*
 * Tests a file by parsing it and throwing the result away, and turns whichever exception comes out
 * into a short text. An empty result means that the parse succeeded.
 */
#include "world/DocumentFault.h"

#include "platform/automation/Error.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/win/Disk.h"

namespace nrvhost {

namespace {

constexpr std::string_view kCodecPrefix = "Not a document file: ";

// The codec's refusal without its prefix; of the JSON reader's long text only the place.
std::string Reason(std::string refusal) {
  if (refusal.starts_with(kCodecPrefix)) refusal.erase(0, kCodecPrefix.size());
  if (refusal.starts_with("[json.exception")) {
    const auto at = refusal.find(" at line ");
    if (at == std::string::npos) return "no JSON text";
    const auto end = refusal.find(':', at);
    return "no JSON text" +
           refusal.substr(at, end == std::string::npos ? std::string::npos : end - at);
  }
  return refusal;
}

}  // namespace

std::string DocumentFault(const std::string& file) {
  auto& disk = platform::win::TheDisk();
  try {
    if (!disk.Exists(file)) return "no such file";
    platform::sldworks::model::ParseDocument(disk.ReadBytes(file));
  } catch (const platform::automation::RuntimeError& error) {
    return error.Description();
  } catch (const std::exception& error) {
    return "not a document file (" + Reason(error.what()) + ")";
  }
  return {};
}

}  // namespace nrvhost
