// SW_DocMgr_GetImportDocInfosBySetKeys: for one file and one kind of Norvane target, the values
// that the transfer definitions name, collected as (target, value) pairs.
#include <optional>
#include <vector>

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "definitions/mdlAppDefs.h"
#include "definitions/mdlAppDefs_state.h"
#include "docmgr/DmScope.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos_state.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::InStr;
using platform::automation::SafeArray;
using platform::automation::UCase;
using platform::automation::Variant;

namespace {

constexpr auto kProc = "SW_DocMgr_GetImportDocInfosBySetKeys";
constexpr std::int32_t kTargetKinds = 4;

// The elements of a one-dimensional list in index order; none for anything else.
std::vector<Variant> ElementsOf(const Variant& list) {
  if (!list.IsArray() || list.AsArray().Dimensions() != 1) return {};
  return list.AsArray().Elements();
}

// The text of a definition element; none for an array, an object or a value without text.
std::optional<std::string> PlainText(const Variant& value) {
  if (value.IsArray() || value.IsObject()) return std::nullopt;
  try {
    return CStr(value);
  } catch (...) {
    return std::nullopt;
  }
}

bool SameName(const std::optional<std::string>& text, const std::string& name) {
  return text && UCase(*text) == UCase(name);
}

// A target line of an entry: its kind (a text, or an array whose first element is that text)
// and its target's name.
struct TargetLine {
  std::optional<std::string> kind;
  std::optional<std::string> name;
};

// The head (info type name, source) and the target lines of a definition entry; none for an
// element of another shape.
struct DefinitionEntry {
  std::string infoType;
  std::string source;
  std::vector<TargetLine> targets;
};

std::optional<DefinitionEntry> ReadEntry(const Variant& element) {
  const std::vector<Variant> parts = ElementsOf(element);
  if (parts.size() < 2) return std::nullopt;
  const std::vector<Variant> head = ElementsOf(parts[0]);
  if (head.size() < 2) return std::nullopt;
  std::optional<std::string> infoType = PlainText(head[0]);
  std::optional<std::string> source = PlainText(head[1]);
  if (!infoType || !source) return std::nullopt;
  DefinitionEntry entry{*infoType, *source, {}};
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::vector<Variant> line = ElementsOf(parts[i]);
    if (line.size() < 2) continue;
    const std::vector<Variant> kindList = ElementsOf(line[0]);
    const Variant& kind =
        line[0].IsArray() ? (kindList.empty() ? Variant::Null() : kindList[0]) : line[0];
    entry.targets.push_back({PlainText(kind), PlainText(line[1])});
  }
  return entry;
}

// The pair goes in place of the first pair of its target (case ignored), else at the end.
void PutPair(Variant& pairs, const std::string& target, const std::string& value) {
  const Variant pair(SafeArray::Of({Variant(target), Variant(value)}));
  if (pairs.IsArray() && pairs.AsArray().Dimensions() == 1) {
    SafeArray& list = pairs.AsArray();
    for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
      const std::vector<Variant> old = ElementsOf(list.At(i));
      if (!old.empty() && SameName(PlainText(old[0]), target)) {
        list.Set(i, pair);
        return;
      }
    }
  }
  AddItemToArray(pairs, pair);
}

// The value that a summary or custom list holds for the name: the last element of its first
// element of that name (case ignored); none when the file has no such field or property.
std::optional<std::string> ListedValue(const Variant& infos, const std::string& name) {
  for (const Variant& info : ElementsOf(infos)) {
    const std::vector<Variant> fields = ElementsOf(info);
    if (!fields.empty() && SameName(PlainText(fields[0]), name)) return CStr(fields.back());
  }
  return std::nullopt;
}

// What one collection works with.
struct Collection {
  const DmDocumentRef& document;
  std::int32_t objectType;
  std::int32_t targetKind;
  std::string targetKindName;
  Variant pairs;
};

// The pairs of one entry of the info type: one value for all its target lines of the wanted kind,
// or one per line for a unique value.
void CollectEntry(Collection& c, const DefinitionEntry& entry, std::int32_t infoType,
                  const Variant& fileInfos) {
  const bool byCallString = infoType == DefsTypeValueByName || infoType == DefsTypeArrayValue;
  const bool unique = byCallString && InStr(entry.source, "GetUniqueValueByAddNumber") > 0;
  std::optional<std::string> value;
  for (const TargetLine& line : entry.targets) {
    if (!SameName(line.kind, c.targetKindName) || !line.name || line.name->empty()) continue;
    if ((!value || unique) && !entry.source.empty()) {
      if (byCallString) {
        value = CStr(SW_DocMgr_GetObjectValueByCallString(Variant(DmDocumentObject(c.document)),
                                                          entry.source, Variant::Missing(), 0,
                                                          c.objectType, c.targetKind, *line.name));
      } else {
        value = ListedValue(fileInfos, entry.source);
      }
    }
    if (value) PutPair(c.pairs, *line.name, *value);
  }
}

std::optional<std::string> TargetKindName(std::int32_t kind) {
  if (kind < 0 || kind >= kTargetKinds) return std::nullopt;
  return CStr(detail::Vocabulary().TargetKeys.AsArray().At(kind));
}

}  // namespace

Variant SW_DocMgr_GetImportDocInfosBySetKeys(DmDocumentRef& Document, std::string& DocFullName,
                                             std::string& Config, std::int32_t ImportActionType,
                                             std::int32_t ImportObjectType,
                                             std::int32_t ImportOptionType,
                                             const Variant& DefaultImportInfos, bool Silent) {
  // The name of the target kind is looked up before the entry line, which a kind outside the
  // four never gets.
  const std::optional<std::string> kindName = TargetKindName(ImportOptionType);
  ProcScope scope(std::string(detail::kDocMgrDocInfosModule), kProc,
                  {{"DocFullName", DocFullName},
                   {"Config", Config},
                   {"Silent", Silent},
                   {"DocIsNothing", Document == nullptr},
                   {"ImportActionType", ImportActionType},
                   {"ImportObjectType", ImportObjectType},
                   {"ImportOptionType", ImportOptionType},
                   {"ImportOptionName", kindName.value_or("")}},
                  kindName ? ScopeLines::EntryAndExit : ScopeLines::ExitOnly);
  Collection c{Document, ImportObjectType, ImportOptionType, kindName.value_or(""), Variant()};
  Variant customInfos;
  try {
    if (!kindName) platform::automation::Raise(platform::automation::err::kSubscriptOutOfRange);
    if (!DefaultImportInfos.IsMissing()) c.pairs = DefaultImportInfos;
    if (DocFullName.empty() && Document) {
      DocFullName = Document->FullName();
      if (DocFullName.empty()) DocFullName = Document->Title();
    }
    if (!Document) {
      std::int32_t options = Silent ? 1 : 0;
      bool forceNoUpDates = true;
      bool upDateInfos = false;
      bool upDateComps = false;
      Document = SW_DocMgr_OpenDoc(DocFullName, Config, options, forceNoUpDates, upDateInfos,
                                   upDateComps, nullptr);
      if (!Document) {
        scope.SkipExitLine();
        return Variant();
      }
    }
    std::int32_t docType = SW_DocMgr_GetDocumentType(DocFullName);
    clsApp& app = Existing(ThisApp);
    for (std::int32_t infoType = DefsTypeValueByName; infoType <= DefsTypeCustomInfo; ++infoType) {
      Variant fileInfos;
      if (infoType == DefsTypeSummaryInfo) fileInfos = SW_DocMgr_ReadSummaryInfos(Document);
      if (infoType == DefsTypeCustomInfo)
        fileInfos = customInfos = SW_DocMgr_ReadCustomInfos(Document, Config);
      std::int32_t action = ImportActionType;
      std::int32_t type = infoType;
      std::int32_t objectType = ImportObjectType;
      std::string noTempFile;
      bool noReload = false;
      const Variant entries = app.Defs(docType, action, type, objectType, noTempFile, noReload);
      if (!entries.IsArray()) continue;
      const std::string typeName = CStr(detail::Vocabulary().TypeNames.AsArray().At(infoType - 1));
      for (const Variant& element : ElementsOf(entries)) {
        const std::optional<DefinitionEntry> entry = ReadEntry(element);
        if (entry && SameName(entry->infoType, typeName))
          CollectEntry(c, *entry, infoType, fileInfos);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("DocFullName", DocFullName);
  scope.Var("Config", Config);
  scope.Var("Silent", Silent);
  scope.Var("InfoCount", ArrayItemsCount(customInfos));
  scope.Var("DocIsNothing", Document == nullptr);
  return c.pairs;
}

}  // namespace nrvsw
