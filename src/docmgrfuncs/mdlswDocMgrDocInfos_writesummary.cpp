// SW_DocMgr_WriteSummaryInfos: summary fields of a Document Manager document brought to the values
// of the update entries, only where they differ from the reading taken before the first entry.
#include <optional>
#include <vector>

#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos_state.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr auto kProc = "SW_DocMgr_WriteSummaryInfos";

// The field an entry names: pair 0 is ("SummaryInfo", name) with exactly two elements and a name
// that is no list; "" for any other entry.
std::string FieldName(const Variant& entry) {
  if (detail::Count(entry) < 2) return {};
  const Variant& head = detail::Nth(entry, 0);
  if (detail::Count(head) != 2 || !detail::HasKey(head, "SummaryInfo")) return {};
  const Variant& name = detail::Nth(head, 1);
  return name.IsArray() ? std::string() : CStr(name);
}

}  // namespace

bool SW_DocMgr_WriteSummaryInfos(const DmDocumentRef& Document, const Variant& Infos) {
  ProcScope scope(std::string(detail::kDocMgrDocInfosModule), kProc, {}, ScopeLines::None);
  try {
    if (!Infos.IsArray()) return false;
    const detail::WarningOrigin origin{std::string(detail::kDocMgrDocInfosModule), kProc};
    const Variant fields = SW_DocMgr_ReadSummaryInfos(Document);
    std::vector<Variant> changes;
    const SafeArray& entries = Infos.AsArray();
    for (std::int32_t i = entries.LBound(); i <= entries.UBound(); ++i) {
      const Variant& entry = entries.At(i);
      const std::string name = FieldName(entry);
      if (name.empty()) continue;
      const Variant& pair = detail::Nth(entry, 1);
      if (detail::Nth(pair, 0).IsArray()) continue;
      const std::string value = detail::HasKey(pair, "Value") ? CStr(detail::Nth(pair, 1)) : "";
      if (!fields.IsArray()) continue;  // no document
      const std::optional<std::string> held = detail::FindSummaryValue(fields, name);
      if (!held) {
        detail::WarnNoSuchSummaryField(name, origin);
      } else if (*held != value) {
        changes.emplace_back(SafeArray::Of({Variant(name), Variant(value)}));
      }
    }
    if (changes.empty()) return false;
    // Only a change made counts: a refused or unchanged field is no update.
    return mdlswDocMgrDocInfos::OverWriteSummaryInfos(Document,
                                                      Variant(SafeArray::Of(std::move(changes))));
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return false;
}

}  // namespace nrvsw
