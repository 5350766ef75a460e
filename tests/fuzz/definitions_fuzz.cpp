// Definition files (the transfer-data file NrvSW.ini, the GUI file NrvSW.mnu, the print definitions
// Print.ini and PrintKVX.ini): any file is read by the definitions' reader, or refused as one of an
// older version and converted into two files that read as current; the definitions store's
// selections run on each section read; and the items read, written back as a definition file of
// the current version, read the same.
#include <string>

#include "definitions/mdlAppIniFile_convert_lines.h"
#include "fuzz/DefsStoreSteps.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/QuietLibrary.h"
#include "fuzz/SimulatedMachine.h"
#include "fuzz/ShowVariant.h"
#include "platform/automation/Unicode.h"

namespace {

using platform::automation::CStr;
using platform::automation::Variant;
namespace detail = nrvsw::detail;
namespace defs = nrvfuzz::defs;

void Append(std::string& text, const Variant& value) {
  if (value.IsString()) {
    text += value.AsString();
  } else {
    text += CStr(value);
  }
}

// The items read as a definition file: the version line, each section read and its items.
std::string Written(const Variant& byLines) {
  std::string text = detail::DefsVersionLine(nrvsw::CurrentDefsVersion) + "\r\n";
  const auto& sections = byLines.AsArray();
  for (std::int32_t s = sections.LBound(); s <= sections.UBound(); ++s) {
    if (!sections.At(s).IsArray()) continue;
    const auto& lines = sections.At(s).AsArray();
    text += '[';
    Append(text, lines.At(lines.LBound()).AsArray().At(1));
    text += "]\r\n";
    for (std::int32_t l = lines.LBound() + 1; l <= lines.UBound(); ++l) {
      const auto& item = lines.At(l).AsArray();
      Append(text, item.At(0));
      text += " = ";
      Append(text, item.At(1));
      text += "\r\n";
    }
  }
  return platform::automation::ToWindows1252(text);
}

// What the store does with a file of the current version: reads it and selects from each section.
// False for a file the reader refuses as older, whose version is then `version`.
bool ReadAsTheStore(const std::string& path, std::size_t choice, double& version, Variant& read) {
  read = defs::Read(path, version);
  if (version < nrvsw::CurrentDefsVersion) return false;
  if (!read.IsArray()) return true;
  // A section the file lacks gives the store nothing to select.
  for (std::int32_t s = 0; s < detail::kSections; ++s)
    if (const Variant section = defs::Section(read, s); !section.IsEmpty())
      defs::SelectAsTheStore(section, s, choice + static_cast<std::size_t>(s));
  return true;
}

// The items read, written back as a definition file, read the same.
void CheckRoundTrip(const Variant& read) {
  if (!read.IsArray()) return;
  double version = 0;
  const Variant again =
      defs::Read(nrvfuzz::SimulatedMachine::WriteFile("Written.ini", Written(read)), version);
  if (!nrvfuzz::SameShown(read, again))
    nrvfuzz::Lost("the items of the definition file", nrvfuzz::Show(read), nrvfuzz::Show(again));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const nrvfuzz::SimulatedMachine machine;
  static const nrvfuzz::QuietLibrary quiet;
  // What a conversion wrote goes before the next run; a file of the current version leaves only
  // files that the next run writes anew.
  static bool converted = false;
  if (converted) machine.ClearFolder();
  converted = false;
  machine.ForgetShown();
  const std::string input =
      nrvfuzz::SimulatedMachine::WriteFile("NrvSW.ini", nrvfuzz::Bytes(data, size));
  // Which of a section's selections a run makes (see SelectAsTheStore).
  const std::size_t choice = size + (size > 0 ? data[size - 1] : 0);
  double version = 0;
  if (Variant read; ReadAsTheStore(input, choice, version, read)) {
    CheckRoundTrip(read);
    return 0;
  }
  // A file of an older version: the store converts it into the two current files, which then read
  // as current. Their round trip is left to the inputs of the current version: what a conversion
  // writes, an input can hold.
  std::string ini = input;
  std::string gui = "C:\\Fuzz\\NrvSW.mnu";
  converted = true;
  std::string old = nrvfuzz::SimulatedMachine::WriteFile("NrvSW.Def", nrvfuzz::Bytes(data, size));
  Variant markers = detail::Vocabulary().StartIgnoreStrings;
  if (!nrvsw::AppConvertDefFile(ini, gui, markers, version, old)) return 0;
  for (const std::string& file : {ini, gui}) {
    double fileVersion = 0;
    if (Variant read; !ReadAsTheStore(file, choice, fileVersion, read))
      nrvfuzz::Broken("a converted file reads as older", nrvfuzz::Bytes(data, size));
  }
  return 0;
}
