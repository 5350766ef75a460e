// The small readers of texts that SolidWorks, Norvane, the definitions and the workspace hand the
// system, one target for all: the input's first byte chooses the reader, the rest is its text
// (several texts split at zero bytes). Where a reader has a writer, or its parts can be put back
// together, what was read and written reads the same.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AccessKey.h"
#include "app/clsApp.h"
#include "components/mdlswCompFuncs.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/QuietLibrary.h"
#include "fuzz/ScratchFolder.h"
#include "fuzz/ShowVariant.h"
#include "fuzz/SimulatedMachine.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/clsNrvEventListener.h"
#include "nrvaddin/SplitFirstArg.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Guid.h"
#include "platform/automation/Strings.h"
#include "platform/win/FileAttributeTable.h"
#include "platform/win/Keyboard.h"
#include "platform/win/Registry.h"
#include "print/mdlswDocMainFuncs_print.h"
#include "saveas/mdlswSaveAs_records.h"
#include "session/mdlswFileFuncs.h"
#include "session/mdlswFileFuncs_state.h"

namespace {

namespace pa = platform::automation;
using pa::SafeArray;
using pa::Variant;

// The simulated machine, for the readers of its disk and registry: mounted once for the run.
void OnTheMachine() { static const nrvfuzz::SimulatedMachine machine; }

// The texts of the input split at its zero bytes.
std::vector<std::string> Parts(std::string_view input) {
  std::vector<std::string> parts;
  for (;;) {
    const auto [first, rest] = nrvfuzz::TwoParts(input);
    parts.emplace_back(first);
    if (first.size() == input.size()) return parts;
    input = rest;
  }
}

std::string Part(const std::vector<std::string>& parts, std::size_t i) {
  return i < parts.size() ? parts[i] : std::string();
}

// The lines of a text as a list of texts based at 0.
Variant ListOfLines(std::string_view text) {
  std::vector<Variant> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
    lines.emplace_back(std::string(text.substr(start, end - start)));
  lines.emplace_back(std::string(text.substr(start)));
  return Variant(SafeArray::Of(std::move(lines)));
}

// Print jobs: a page list ("1-3,5") or the include and exclude patterns of sheet names choose
// the sheets, as ascending ranges that neither overlap nor touch, within the sheets there are.
void SheetRanges(std::string_view input) {
  const std::vector<std::string> parts = Parts(input);
  const Variant names = ListOfLines(Part(parts, 3));
  const auto sheets = static_cast<std::int32_t>(names.AsArray().ElementCount());
  const Variant ranges =
      nrvsw::ChooseSheetRanges(names, Part(parts, 0), Part(parts, 1), Part(parts, 2));
  if (!ranges.IsArray()) return;
  std::int32_t after = -1;
  for (const Variant& range : ranges.AsArray().Elements()) {
    const auto& bounds = range.AsArray();
    const std::int32_t first = pa::CLng(bounds.At(bounds.LBound()));
    const std::int32_t last = pa::CLng(bounds.At(bounds.LBound() + 1));
    if (first < 1 || last < first || last > sheets || first <= after + 1)
      nrvfuzz::Broken("the sheets chosen are no ascending ranges of the sheets",
                      nrvfuzz::Show(ranges));
    after = last;
    for (std::int32_t page = first; page <= last; ++page)
      if (!nrvsw::IsPageInRanges(page, ranges))
        nrvfuzz::Broken("a sheet chosen is not in its range", nrvfuzz::Show(ranges));
  }
  // A name of two characters or more matches itself as a pattern without a "*".
  for (const Variant& name : names.AsArray().Elements()) {
    const std::string text = pa::CStr(name);
    if (pa::Len(text) >= 2 && text.find('*') == std::string::npos &&
        !nrvsw::IsPatternConform(text, text))
      nrvfuzz::Broken("a name does not match itself as a pattern", text);
  }
}

// Norvane's reference change "old=new": read, then written again as "old=new", it reads the same.
void ChangeReference(std::string_view input) {
  std::string oldName, newName;
  if (!nrvsw::ParseChangeReference(std::string(input), oldName, newName)) return;
  std::string oldAgain, newAgain;
  if (!nrvsw::ParseChangeReference(oldName + "=" + newName, oldAgain, newAgain))
    nrvfuzz::Broken("a reference change written again does not read", oldName + "=" + newName);
  nrvfuzz::ExpectSame("the old name", oldName, oldAgain);
  nrvfuzz::ExpectSame("the new name", newName, newAgain);
}

// Norvane's arguments to the add-in manager: the first, trimmed, and the others as they were.
void FirstArgument(std::string_view input) {
  const Variant args = ListOfLines(input);
  Variant rest;
  const std::string first = nrvsw::SplitFirstArg(args, rest);
  const auto& all = args.AsArray();
  nrvfuzz::ExpectSame("the first argument", first, pa::Trim(pa::CStr(all.At(0))));
  if (all.ElementCount() == 1) {
    if (!rest.IsEmpty()) nrvfuzz::Broken("one argument leaves more", nrvfuzz::Show(rest));
    return;
  }
  const auto& others = rest.AsArray();
  if (others.LBound() != 0 || others.ElementCount() + 1 != all.ElementCount())
    nrvfuzz::Broken("the other arguments are not all kept", nrvfuzz::Show(rest));
  for (std::int32_t i = 0; i <= others.UBound(); ++i)
    nrvfuzz::ExpectSame("an argument", pa::CStr(others.At(i)), pa::CStr(all.At(i + 1)));
}

// The lock file beside a document: who holds it is its first line, which a CR ends (a lone LF is
// part of the line, as the runtime reads lines).
void FileUser(std::string_view input) {
  OnTheMachine();
  nrvfuzz::SimulatedMachine::ClearFolder();
  nrvfuzz::SimulatedMachine::WriteFile("~$Teil.SLDPRT", input);
  const std::string user = pa::CStr(nrvsw::GetFileUser("C:\\Fuzz\\Teil.SLDPRT"));
  if (user.find('\r') != std::string::npos) nrvfuzz::Broken("the user holds a line's end", user);
  nrvfuzz::SimulatedMachine::ForgetShown();
}

// SolidWorks' folder lists "a;b;c": the folders put together again with ";" read the same where
// none is empty (a ";" at the end of the list reads as no folder after it).
void FolderList(std::string_view input) {
  const std::vector<std::string> folders = nrvsw::detail::FolderListParts(std::string(input));
  if (std::find(folders.begin(), folders.end(), std::string()) != folders.end()) return;
  std::string joined;
  for (std::size_t i = 0; i < folders.size(); ++i) joined += (i > 0 ? ";" : "") + folders[i];
  if (nrvsw::detail::FolderListParts(joined) != folders)
    nrvfuzz::Lost("a folder list", input, joined);
}

// The general splitter of outside texts, under every choice of its callers: a separator, parts
// in quotes or brackets, conversions by type, the rest as one part. Parts in quotes, written
// back each in quotes with the separator between them, read the same.
void EnumFromString(std::string_view input) {
  if (input.size() < 2) return;
  const auto flags = static_cast<unsigned char>(input[0]);
  const std::string separator(1, input[1]);
  const char* const enclosures[][2] = {{"\"", "\""}, {"(", ")"}, {"<", ">"}, {"[[", "]]"}};
  const std::string open = enclosures[flags & 3][0], close = enclosures[flags & 3][1];
  const bool enclosed = (flags & 8) != 0, restAsOnePart = (flags & 16) != 0;
  const std::int32_t numericType = (flags & 4) ? 5 : 8, otherType = (flags & 32) ? 11 : 8;
  std::string text(input.substr(2));
  Variant parts;
  nrvfuzz::Try([&] {
    parts = nrvsw::GetEnumFromString(text, separator, enclosed, open, close, numericType, otherType,
                                     restAsOnePart);
  });
  if ((flags & 0x3F) != 8 || separator == "\"" || !parts.IsArray()) return;
  for (const Variant& part : parts.AsArray().Elements()) {
    const std::string value = pa::CStr(part);
    if (value.empty() || value.find('"') != std::string::npos) return;
  }
  std::string written = nrvsw::ArgsEnumToString(parts, false, true, false, "\"", "\"", separator);
  const std::string before = nrvfuzz::Show(parts);
  const Variant again = nrvsw::GetEnumFromString(written, separator, true, "\"", "\"", 8, 8, false);
  nrvfuzz::ExpectSame("the parts of a text", before, nrvfuzz::Show(again));
}

// Class ids of add-ins: a GUID read, written in its own form, reads the same; the system's reader
// and the runtime's agree on a GUID in braces.
void ClassIds(std::string_view input) {
  const std::string text(input);
  bool success = false;
  const pa::Guid guid = nrvsw::GUIDFromString(text, success);
  if (success) {
    bool again = false;
    if (nrvsw::GUIDFromString(guid.ToString(), again) != guid || !again)
      nrvfuzz::Lost("a GUID", text, guid.ToString());
  }
  pa::Guid parsed;
  if (pa::detail::ParseGuid(text, parsed)) {
    pa::Guid again;
    if (!pa::detail::ParseGuid(parsed.ToString(), again) || again != parsed)
      nrvfuzz::Lost("a GUID", text, parsed.ToString());
    if (text.size() == 38 && (!success || guid != parsed))
      nrvfuzz::Lost("a GUID read two ways", text, guid.ToString());
  }
}

// Component names from SolidWorks: the path and the last level put together are the full name;
// a name without an instance number comes back whole, one with it is the name, "-" and the number.
void ComponentNames(std::string_view input) {
  // The reader asks the application object whether the number is one.
  if (!nrvsw::ThisApp) nrvsw::ThisApp = std::make_shared<nrvsw::clsApp>();
  const std::string full(input);
  std::string path;
  const std::string last = nrvsw::CutComponentPath(full, path);
  nrvfuzz::ExpectSame("a component's full name", path + last, full);
  for (const bool extRef : {false, true}) {
    std::string number;
    const std::string name = nrvsw::CutInstanceNumber(full, extRef, number);
    // A last ">" before the last "<" is an error of the name, reported: no name comes back.
    const std::size_t open = full.rfind('<'), close = full.rfind('>');
    const bool misordered =
        extRef && open != std::string::npos && close != std::string::npos && close < open;
    if (misordered) {
      nrvfuzz::ExpectSame("a name of misordered brackets", name, "");
    } else if (number.empty()) {
      nrvfuzz::ExpectSame("a name without an instance number", name, full);
    } else if (!extRef) {
      nrvfuzz::ExpectSame("a name and its instance number", name + "-" + number, full);
    }
  }
}

// The SendKeys notation: the keys read, written again in the notation, read the same.
std::string Notation(const std::vector<platform::win::KeyStroke>& strokes) {
  std::string text;
  for (const auto& stroke : strokes) {
    if (stroke.shift) text += '+';
    if (stroke.ctrl) text += '^';
    if (stroke.alt) text += '%';
    const bool special =
        stroke.key.size() == 1 &&
        std::string_view("+^%~(){}[]").find(stroke.key[0]) != std::string_view::npos;
    text += stroke.isName || special ? "{" + stroke.key + "}" : stroke.key;
  }
  return text;
}

std::string Shown(const std::vector<platform::win::KeyStroke>& strokes) {
  std::string text;
  for (const auto& stroke : strokes)
    text += (stroke.isName ? "name " : "char ") + stroke.Text() + "\n";
  return text;
}

void Keystrokes(std::string_view input) {
  std::vector<platform::win::KeyStroke> strokes;
  try {
    strokes = platform::win::ParseKeystrokes(input);
  } catch (const pa::RuntimeError&) {
    return;
  }
  const std::string written = Notation(strokes);
  std::vector<platform::win::KeyStroke> again;
  try {
    again = platform::win::ParseKeystrokes(written);
  } catch (const pa::RuntimeError&) {
    nrvfuzz::Broken("keys written in the notation do not read", written);
  }
  nrvfuzz::ExpectSame("the keys", Shown(strokes), Shown(again));
}

// The workspace's file attributes ("<hex bits><TAB><path>" a line): the table read, written back
// on a change and read again, writes the same.
void FileAttributes(std::string_view input) {
  static const nrvfuzz::ScratchFolder folder("nrv-fuzz-attributes");
  const auto root = folder.Path() / "workspace";
  const auto file = folder.Path() / "fileattributes.txt";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << input;
  const std::string key = (root / "drives" / "C" / "Neu.SLDPRT").string();
  const auto written = [&] {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  platform::win::detail::FileAttributeTable table;
  table.Load(file, root);
  table.Set(key, 0x21, false);
  const std::string first = written();
  platform::win::detail::FileAttributeTable again;
  again.Load(file, root);
  if (again.Get(key) != 0x21) nrvfuzz::Lost("a file's attributes", first, written());
  again.Set(key, 0, true);
  again.Set(key, 0x21, false);
  nrvfuzz::ExpectSame("the file attributes", first, written());
}

// Norvane as the new-version condition asks it: every expression it evaluates has one value.
class NorvaneOfOneValue : public nrvsw::INRV4CAD3D {
 public:
  static constexpr const char* kValue = "Freigegeben";
  void SetLogMode(std::int32_t&) override {}
  std::string WorkPath() override { return {}; }
  Variant ConfigValue(const std::string&, std::int32_t, const std::string&, const std::string&,
                      bool) override {
    return {};
  }
  std::string Prep(const std::string&, const std::string&, std::int32_t, bool, const std::string&,
                   const std::string&, std::int32_t, const std::string&,
                   const std::string&) override {
    return kValue;
  }
};

// The new-version condition "expr=v1,v2" of a save: met where the expression's value is one of
// the values (blanks around each ignored), or where it names no expression or no value.
void NewVersionCondition(std::string_view input) {
  const auto norvane = std::make_shared<NorvaneOfOneValue>();
  nrvsw::gNRV4CAD3D = norvane;
  const std::string condition(input);
  bool met = false;
  try {
    met = nrvsw::detail::NewVersionConditionMet(condition, "C:\\Daten\\Teil.SLDPRT");
  } catch (const pa::RuntimeError&) {
    nrvsw::gNRV4CAD3D.reset();
    if (condition.find('=') == std::string::npos) return;
    nrvfuzz::Broken("a condition with \"=\" raised", condition);
  }
  nrvsw::gNRV4CAD3D.reset();
  if (condition.find('=') == std::string::npos && !condition.empty())
    nrvfuzz::Broken("a condition without \"=\" was taken", condition);
  const std::size_t equals = condition.find('=');
  bool expected = condition.empty() || pa::Trim(condition.substr(0, equals)).empty();
  const std::string values =
      condition.empty() ? std::string() : pa::Trim(condition.substr(equals + 1));
  if (values.empty()) expected = true;
  for (std::size_t start = 0; !values.empty() && start <= values.size();) {
    const std::size_t comma = std::min(values.find(',', start), values.size());
    if (pa::Trim(values.substr(start, comma - start)) == NorvaneOfOneValue::kValue) expected = true;
    start = comma + 1;
  }
  if (met != expected)
    nrvfuzz::Broken(met ? "a condition not met was taken as met" : "a condition met was not",
                    condition);
}

// The access key Norvane hands over, against the one the machine's registry keeps (as text, or as
// an expandable text up to its zero byte): taken only where it is that key and there is one.
void AccessKey(std::string_view input) {
  OnTheMachine();
  const auto [offered, kept] = nrvfuzz::TwoParts(input);
  const bool expandable = !kept.empty() && kept.front() == '%';
  auto value = platform::win::RegistryValue::Text(nrvsw::kAccessKeyValueName, std::string(kept));
  if (expandable) {
    value = platform::win::RegistryValue::Raw(nrvsw::kAccessKeyValueName,
                                              platform::win::regtype::kExpandSz,
                                              std::vector<std::uint8_t>(kept.begin(), kept.end()));
  }
  platform::win::Registry::Machine().SetValue(nrvsw::kAccessKeyRegistryKey, value);
  nrvsw::detail::ReadAccessKey();
  const std::string key = value.AsText();
  if (nrvsw::IsAccessKey(std::string(offered)) != (!key.empty() && offered == key))
    nrvfuzz::Broken("the access key was judged wrongly", input);
}

using Reader = void (*)(std::string_view);
constexpr Reader kReaders[] = {SheetRanges,    ChangeReference,     FirstArgument,
                               FileUser,       FolderList,          EnumFromString,
                               ClassIds,       ComponentNames,      Keystrokes,
                               FileAttributes, NewVersionCondition, AccessKey};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const nrvfuzz::QuietLibrary quiet;
  if (size == 0) return 0;
  kReaders[data[0] % std::size(kReaders)](nrvfuzz::Bytes(data + 1, size - 1));
  return 0;
}
