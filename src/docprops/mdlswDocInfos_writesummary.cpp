// WriteSummaryInfos: summary fields brought to wanted values, only where they differ.
#include <optional>
#include <vector>

#include "docprops/mdlswDocInfos.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Compares each wanted value with one reading taken before the loop, gathers the differing name
// and value pairs and hands them over in a single call. True can come only from that call;
// unusable input, no difference or an error gives false.
bool WriteSummaryInfos(const ObjectRef& Model, const Variant& Infos, bool Silent,
                       std::int16_t LogFileNr) {
  ProcScope scope(detail::kDocInfosModule, "WriteSummaryInfos", {}, ScopeLines::None);
  try {
    if (IsEmptyOrUnDim(Infos) || !Infos.IsArray()) return false;
    const detail::WarningOrigin origin{detail::kDocInfosModule, "WriteSummaryInfos"};
    const Variant current = ReadSummaryInfos(Model);
    std::vector<Variant> changes;
    const SafeArray& entries = Infos.AsArray();
    for (std::int32_t i = entries.LBound(); i <= entries.UBound(); ++i) {
      const Variant& entry = entries.At(i);
      // The first item of an entry must itself be a pair and a second item must follow; other
      // shapes are skipped.
      if (detail::Count(entry) < 2 || detail::Count(detail::Nth(entry, 0)) != 2) continue;
      const std::string name = detail::EntryName(entry, "SummaryInfo");
      if (name.empty()) continue;
      const Variant& pair = detail::Nth(entry, 1);
      // Without the key Value the wanted text is empty, so a field now holding "A" is queued to be
      // cleared.
      const std::string value = detail::HasKey(pair, "Value") ? CStr(detail::Nth(pair, 1)) : "";
      if (!current.IsArray()) continue;  // no document
      // The reading is not updated by queued changes: with "A" stored, entries wanting "B" and
      // then "A" queue only "B".
      const std::optional<std::string> now = detail::FindSummaryValue(current, name);
      if (!now) {
        detail::WarnNoSuchSummaryField(name, origin);
      } else if (*now != value) {
        changes.emplace_back(SafeArray::Of({Variant(name), Variant(value)}));
      }
    }
    if (changes.empty()) return false;
    // Written only when a field really changed: a refused field is no update.
    return OverWriteSummaryInfos(Model, Variant(SafeArray::Of(std::move(changes))), Silent,
                                 LogFileNr);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return false;
}

}  // namespace nrvsw
