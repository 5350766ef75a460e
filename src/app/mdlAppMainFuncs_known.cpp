// Known documents: whether a file (or library part) has a Norvane record and under which key, and
// which key its configuration has, asked once per file and process and kept in the named run-time
// lists; whether an identical structure was already transferred; and the parent key of a structure.
#include "app/AppSeamsTable.h"
#include "app/clsApp.h"
#include "app/mdlAppMainFuncs.h"
#include "app/mdlAppMainFuncs_state.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::kAppMainFuncsModule;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {
// AppEDM_OnDocConfigChange spells out the names of the last two lists itself, so a change here has
// to be made there as well.
constexpr const char* kKnownDocuments = "KnownDocuments";
constexpr const char* kKnownLibraryParts = "KnownLibraryParts";
constexpr const char* kKnownConfigs = "KnownConfigs";
constexpr const char* kKnownDocStructures = "KnownDocStructures";
constexpr std::int32_t kByElement0 = 8;
constexpr std::int32_t kByElements0And1 = 9;
constexpr std::int32_t kDrawing = 3;
constexpr const char* kVirtualConfigName = "/@(@)/_This_is_a_virtual_ConfigName_for_test_purposes_";

// Without an application object the version is 0, which matches none of the versions tested below.
std::int32_t MainVersion() { return ThisApp ? ThisApp->EDM_MainVersion() : 0; }

// Element i of an array as text; empty when the array has no such element.
std::string ElementText(const Variant& array, std::int32_t i) {
  if (!array.IsArray() || !array.AsArray().IsDimensioned()) return {};
  const auto& a = array.AsArray();
  if (i < a.LBound() || i > a.UBound()) return {};
  return platform::automation::CStr(a.At(i));
}
// Unlike ElementText, this tells an element that is missing from one that is empty.
bool HasElement(const Variant& array, std::int32_t i) {
  return array.IsArray() && array.AsArray().IsDimensioned() && i >= array.AsArray().LBound() &&
         i <= array.AsArray().UBound();
}

// A key made of blanks comes out empty like a missing one, and the callers take an empty text as
// "no key".
std::string TrimmedKey(const Variant& key) {
  if (key.IsEmpty() || key.IsNull() || key.IsMissing()) return {};
  return platform::automation::Trim(platform::automation::CStr(key));
}

// The three forms of a file's name, in the order they are looked up and asked.
struct NameForms {
  std::string unc;
  std::string drive;
  std::string full;
  std::vector<std::string> InOrder() const {
    std::vector<std::string> forms;
    // Empty forms are left out, so a file on a local drive without a UNC name is listed and asked
    // under its next form.
    for (const auto* form : {&unc, &drive, &full}) {
      if (!form->empty()) forms.push_back(*form);
    }
    return forms;
  }
  // The list key of a new entry: the first non-empty form.
  std::string ListKey() const { return InOrder().empty() ? std::string() : InOrder().front(); }
};

// Looks the file up in the list (full name, UNC form, drive form); a hit whose key is empty while
// keys are expected counts as none and its entries go, so that Norvane is asked again.
bool CachedKey(const char* list, const NameForms& names, bool keyExpected, std::string& key) {
  Variant entry;
  bool hit = Seam(TheAppSeams().QueryEnum, "QueryEnum")(list, names.full, entry, 0);
  if (!hit && !names.unc.empty())
    hit = Seam(TheAppSeams().QueryEnum, "QueryEnum")(list, names.unc, entry, 0);
  if (!hit && !names.drive.empty())
    hit = Seam(TheAppSeams().QueryEnum, "QueryEnum")(list, names.drive, entry, 0);
  if (!hit) return false;
  // Where no keys are expected the hit itself is the answer, and `key` stays empty.
  if (!keyExpected) return true;
  // Element 1 is the key as AppEDM_IsKnown stored it. An entry with just the name gives an empty
  // text here.
  key = ElementText(entry, 1);
  if (!key.empty()) return true;
  // The hit doesn't tell which of the other forms have entries too, so the three are removed
  // together; one left behind would answer the next lookup without a key again.
  for (const auto& name : {names.full, names.unc, names.drive}) {
    if (!name.empty()) Seam(TheAppSeams().RemoveFromEnum, "RemoveFromEnum")(list, name, 0);
  }
  return false;
}

template <typename Ask>
bool AskNorvane(const NameForms& names, Variant& ORXKEY, const Ask& ask) {
  // The first form that is accepted ends the search, and ORXKEY then holds the answer to that
  // form.
  for (const auto& name : names.InOrder()) {
    if (ask(name, ORXKEY)) return true;
  }
  return false;
}

std::string ChosenConfiguration(const std::string& configName, const std::string& parentName,
                                std::int32_t docType) {
  // The configuration itself comes first, then its parent, which is tested as one without a parent
  // and so doesn't depend on the option. With option 0, "Long" derived from "Default" is refused
  // and "Default" is chosen, unless its name is excluded.
  if (AppEDM_MustHandleConfiguration(configName, parentName, docType, "")) return configName;
  if (AppEDM_MustHandleConfiguration(parentName, "", docType, "")) return parentName;
  return {};
}

void FindConfigurationKey(const std::string& docKey, const std::string& configName,
                          const std::string& parentName, const Variant& split,
                          Variant& ConfigORXKEY) {
  // Cleared first, so the early returns below leave no key from an earlier call.
  ConfigORXKEY = Variant();
  if (MainVersion() != 5) return;
  // Needs the split file name, whose element 4 is the extension; the document type follows from
  // it.
  const auto& parts = split.AsArray();
  const std::int32_t docType = Seam(TheAppSeams().GetDocTypeByExtension, "GetDocTypeByExtension")(
      platform::automation::CStr(parts.At(4)));
  if (configName.empty()) {
    // Without a configuration name a drawing answers with the document's own key. For the other
    // types the question goes to Norvane under a made-up name.
    if (docType == kDrawing) {
      ConfigORXKEY = Variant(docKey);
    } else {
      Existing(gNRV4CAD3D).IsConfigKnown(docKey, kVirtualConfigName, ConfigORXKEY);
    }
    return;
  }
  const std::string chosen = ChosenConfiguration(configName, parentName, docType);
  if (chosen.empty()) return;
  Variant entry;
  if (Seam(TheAppSeams().QueryEnum, "QueryEnum")(kKnownConfigs, docKey + "[" + chosen + "]", entry,
                                                 0)) {
    // The entry found must name exactly this document and configuration. If it doesn't, the key
    // stays empty and Norvane is not asked.
    if (HasElement(entry, 2) && ElementText(entry, 0) == docKey &&
        ElementText(entry, 1) == chosen) {
      ConfigORXKEY = entry.AsArray().At(2);
    }
    return;
  }
  // A configuration is listed only once it has a key. One that is unknown now is asked for again
  // on the next call, so a record created meanwhile is found.
  if (Existing(gNRV4CAD3D).IsConfigKnown(docKey, chosen, ConfigORXKEY) &&
      !TrimmedKey(ConfigORXKEY).empty()) {
    Seam(TheAppSeams().AddToEnum, "AddToEnum")(
        kKnownConfigs, kByElements0And1,
        Variant(SafeArray::Of({Variant(docKey), Variant(chosen), ConfigORXKEY})), true, 0);
  }
}

// A text equals only a text, so "1" and 1 differ. Numbers are compared by value whatever their
// type, so a whole 1 equals a floating 1.0. Empty is kept out of the number comparison, or it
// could pass for 0.
bool SameValue(const Variant& a, const Variant& b) {
  if (a.IsString() || b.IsString()) {
    return a.IsString() && b.IsString() && a.AsString() == b.AsString();
  }
  if (platform::automation::IsNumeric(a) && platform::automation::IsNumeric(b) && !a.IsEmpty() &&
      !b.IsEmpty()) {
    return platform::automation::CDbl(a) == platform::automation::CDbl(b);
  }
  return a.VarTypeNumber() == b.VarTypeNumber() &&
         platform::automation::CStr(a) == platform::automation::CStr(b);
}

bool IsFilledArray(const Variant& value) {
  return value.IsArray() && value.AsArray().IsDimensioned() && value.AsArray().ElementCount() > 0;
}

// `given` must be a filled array, which AppEDM_DocStructureIsKnown makes sure of before the call;
// `stored` is checked here.
bool SameStructure(const Variant& stored, const Variant& given) {
  if (!IsFilledArray(stored) || stored.AsArray().UBound() != given.AsArray().UBound()) return false;
  const Variant& storedHeader = stored.AsArray().At(stored.AsArray().LBound());
  const Variant& givenHeader = given.AsArray().At(given.AsArray().LBound());
  if (!IsFilledArray(storedHeader) || storedHeader.AsArray().UBound() < 2) return false;
  // Header elements 0 to 2 are compared, and element 3 as well when the stored header has one.
  // Elements beyond 3 are ignored.
  const std::int32_t lastHeader = storedHeader.AsArray().UBound() > 2 ? 3 : 2;
  for (std::int32_t i = 0; i <= lastHeader; ++i) {
    if (!HasElement(givenHeader, i) ||
        !SameValue(storedHeader.AsArray().At(i), givenHeader.AsArray().At(i))) {
      return false;
    }
  }
  // The header is done, so the rows start at 1. The equal upper bounds tested above let one index
  // serve both arrays.
  for (std::int32_t i = 1; i <= given.AsArray().UBound(); ++i) {
    const Variant& storedRow = stored.AsArray().At(i);
    const Variant& givenRow = given.AsArray().At(i);
    if (!IsFilledArray(storedRow) || !givenRow.IsArray() ||
        storedRow.AsArray().UBound() != givenRow.AsArray().UBound()) {
      return false;
    }
    // A single differing cell makes the whole structure count as changed.
    for (std::int32_t j = storedRow.AsArray().LBound(); j <= storedRow.AsArray().UBound(); ++j) {
      if (!HasElement(givenRow, j) ||
          !SameValue(storedRow.AsArray().At(j), givenRow.AsArray().At(j))) {
        return false;
      }
    }
  }
  return true;
}

// The structure header's element that holds the parent key in this main version; -1 for none.
std::int32_t ParentKeyIndex() {
  // The callers test for an index above 0, so in other versions no parent key is read or written.
  switch (MainVersion()) {
    case 5: return 1;
    case 4: return 2;
    default: return -1;
  }
}
}  // namespace

// The result and the key are separate answers: a document can be known while ORXKEY stays Empty,
// as happens when Norvane gives no key. ORXKEY is Null after an error. A missing ConfigORXKEY
// means that the caller doesn't want the configuration's key.
bool AppEDM_IsKnown(const Variant& FileNameData, Variant& ORXKEY, const Variant& ConfigName,
                    Variant& ConfigORXKEY, bool& DocIsLibraryPart, ObjectRef& swDocument,
                    bool& DocWasOpen, std::string& DefBasedFullName) {
  ProcScope scope(kAppMainFuncsModule, "AppEDM_IsKnown", {}, ScopeLines::None);
  bool known = false;
  try {
    DocIsLibraryPart = false;
    std::string workKey, configName, parentName;
    NameForms names;
    Variant split;
    // Takes a full path, which is split here, or an array that is already split, with the full
    // name in element 0. Anything else leaves the name empty, and the answer is "not known".
    if (FileNameData.IsString()) {
      names.full = FileNameData.AsString();
      bool no = false, all = true;
      split = SplitFileName(names.full, no, no, no, no, all, true);
    } else if (FileNameData.IsArray() && FileNameData.AsArray().IsDimensioned() &&
               FileNameData.AsArray().UBound() >= 2) {
      names.full = platform::automation::CStr(FileNameData.AsArray().At(0));
      split = FileNameData;
    }
    // An array holds the configuration's name and its parent's, in this order, and must have the
    // bounds 0 and 1. Other arrays are treated as if no name had been given.
    if (ConfigName.IsArray()) {
      const auto& bounds = ConfigName.AsArray();
      if (bounds.IsDimensioned() && bounds.LBound() == 0 && bounds.UBound() == 1) {
        configName = platform::automation::CStr(bounds.At(0));
        parentName = platform::automation::CStr(bounds.At(1));
      }
    } else if (!ConfigName.IsMissing() && !ConfigName.IsEmpty() && !ConfigName.IsNull()) {
      configName = platform::automation::CStr(ConfigName);
    }

    if (!names.full.empty()) {
      std::string root, driveLetter, remote, server, share, rest;
      GetAllPaths(names.full, root, names.unc, names.drive, driveLetter, remote, server, share,
                  rest);
      std::int32_t definition = 0;
      // This has to come before the lookups: it decides which list and which question apply, and
      // DefBasedFullName is passed on when Norvane is asked about a library part.
      DocIsLibraryPart = App_IsLibraryPart(Variant(names.full), swDocument, DocWasOpen,
                                           DefBasedFullName, definition);
      const std::int32_t mainVersion = MainVersion();
      if (DocIsLibraryPart) {
        // In other main versions a library part is reported as not known, without asking.
        if (mainVersion == 5) {
          known = CachedKey(kKnownLibraryParts, names, true, workKey);
          if (!known) {
            known = AskNorvane(names, ORXKEY, [&](const std::string& name, Variant& key) {
              return Existing(gNRV4CAD3D).IsLibraryPartKnown(name, key, DefBasedFullName);
            });
            if (known) {
              workKey = TrimmedKey(ORXKEY);
              Seam(TheAppSeams().AddToEnum, "AddToEnum")(
                  kKnownLibraryParts, kByElement0,
                  Variant(SafeArray::Of({Variant(names.ListKey()), Variant(workKey)})), false, 0);
            }
          }
        }
      } else {
        // A key is demanded of a listed document only in main version 5. Elsewhere an entry with
        // just the name is enough to count as known.
        known = CachedKey(kKnownDocuments, names, mainVersion == 5, workKey);
        if (!known) {
          known = AskNorvane(names, ORXKEY, [](const std::string& name, Variant& key) {
            return Existing(gNRV4CAD3D).IsDocumentKnown(name, key);
          });
          if (known) {
            workKey = TrimmedKey(ORXKEY);
            // The key is left out of the entry when there is none. In version 5 CachedKey discards
            // such an entry at the next lookup, so the question is repeated until a key exists.
            const Variant entry =
                workKey.empty()
                    ? Variant(SafeArray::Of({Variant(names.ListKey())}))
                    : Variant(SafeArray::Of({Variant(names.ListKey()), Variant(workKey)}));
            Seam(TheAppSeams().AddToEnum, "AddToEnum")(kKnownDocuments, kByElement0, entry, false,
                                                       0);
          }
        }
      }
    }

    // Without a document key there is no configuration to look for, but `known` is still passed
    // on.
    if (workKey.empty()) {
      ORXKEY = Variant();
      return known;
    }
    // When the list answered, ORXKEY has not been set yet; otherwise the trimmed text replaces
    // what Norvane returned.
    ORXKEY = Variant(workKey);
    // A Null name is handed back as a Null key without a lookup, which keeps it apart from Empty,
    // the result for a configuration that wasn't found.
    if (ConfigName.IsNull()) {
      ConfigORXKEY = Variant::Null();
      return known;
    }
    if (ConfigORXKEY.IsMissing()) return known;
    FindConfigurationKey(workKey, configName, parentName, split, ConfigORXKEY);
    if (TrimmedKey(ConfigORXKEY).empty() && !ConfigORXKEY.IsNull()) ConfigORXKEY = Variant();
  } catch (...) {
    scope.ReportError();
    // Null marks the failure. `known` keeps what was found before the error, so it can be true
    // together with a Null key.
    ORXKEY = Variant::Null();
  }
  return known;
}

bool AppEDM_DocStructureIsKnown(const Variant& Document) {
  constexpr auto kProc = "AppEDM_DocStructureIsKnown";
  ProcScope scope(kAppMainFuncsModule, kProc, {}, ScopeLines::None);
  const LogChannel& log = AppLogChannel();
  bool known = false;
  std::string parentKey, fullFileName, configName;
  // The texts are captured by reference, so the lines show what the variables hold at the time of
  // the call. This is why the entry line is logged after the header has been read.
  const auto lines = [&] {
    return "ParentDocKey=\"" + parentKey + "\"\r\nFullFileName=\"" + fullFileName +
           "\"\r\nConfigName=\"" + configName + "\"\r\n";
  };
  try {
    if (IsFilledArray(Document)) {
      const Variant& header = Document.AsArray().At(Document.AsArray().LBound());
      if (IsFilledArray(header) && header.AsArray().UBound() >= 2) {
        const std::int32_t keyIndex = ParentKeyIndex();
        if (keyIndex > 0) parentKey = ElementText(header, keyIndex);
        fullFileName = ElementText(header, 0);
        // The configuration name goes into the log lines only; SameStructure compares the header's
        // elements itself.
        if (header.AsArray().UBound() == 3) configName = ElementText(header, 3);
      }
    }
    log.logMsg(NrvLogProcEntry, lines(), kAppMainFuncsModule, kProc);
    Variant stored;
    // A parent key that isn't empty also proves that Document is a filled array with a header, as
    // SameStructure needs it. Without a key nothing is looked up and the answer is false.
    if (!parentKey.empty() &&
        Seam(TheAppSeams().QueryEnum, "QueryEnum")(kKnownDocStructures, parentKey, stored, 0)) {
      known = SameStructure(stored, Document);
    }
  } catch (...) {
    scope.ReportError();
  }
  log.logMsg(NrvLogProcExit,
             "IsKnown=" + platform::automation::CStr(Variant(known)) + "\r\n" + lines(),
             kAppMainFuncsModule, kProc);
  return known;
}

Variant AppEDM_DocStructureChangeParentKey(const Variant& OldStructure, const std::string& NewKey) {
  ProcScope scope(kAppMainFuncsModule, "AppEDM_DocStructureChangeParentKey", {}, ScopeLines::None);
  Variant copy = OldStructure;
  try {
    if (IsFilledArray(copy)) {
      auto& structure = copy.AsArray();
      const std::int32_t first = structure.LBound();
      Variant header = structure.At(first);
      const std::int32_t keyIndex = ParentKeyIndex();
      // A structure without a usable header, or a main version without a key position, is returned
      // unchanged.
      if (IsFilledArray(header) && header.AsArray().UBound() >= 2 && keyIndex > 0) {
        // In version 5 the new key goes to element 1, in version 4 to element 2. The header is a
        // variable of its own here and has to be put back into the structure afterwards.
        header.AsArray().Set(keyIndex, Variant(NewKey));
        structure.Set(first, std::move(header));
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  return copy;
}

}  // namespace nrvsw
