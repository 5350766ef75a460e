// SW_DocMgr_WriteSummaryInfos: summary fields of a Document Manager document brought to the values
// of the update entries, only where they differ from the reading taken before the first entry.
#include <optional>
#include <vector>

#include "app/clsApp.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos_state.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr auto kProc = "SW_DocMgr_WriteSummaryInfos";
constexpr std::int32_t kTextNoSuchField = 375;

// The field an entry names: pair 0 is ("SummaryInfo", name) with exactly two elements and a name
// that is no list; "" for any other entry.
std::string FieldName(const Variant& entry) {
  if (detail::Count(entry) < 2) return {};
  const Variant& head = detail::Nth(entry, 0);
  if (detail::Count(head) != 2 || !detail::HasKey(head, "SummaryInfo")) return {};
  const Variant& name = detail::Nth(head, 1);
  return name.IsArray() ? std::string() : CStr(name);
}

// The value held now by the field of exactly that name; none for a name that is no field.
std::optional<std::string> HeldValue(const Variant& fields, const std::string& name) {
  for (std::size_t i = 0; i < detail::Count(fields); ++i) {
    const Variant& pair = detail::Nth(fields, static_cast<std::int32_t>(i));
    if (detail::Count(pair) == 2 && CStr(detail::Nth(pair, 0)) == name) return CStr(detail::Nth(pair, 1));
  }
  return std::nullopt;
}

void WarnNoSuchField(const std::string& name) {
  clsApp& app = Existing(ThisApp);
  app.MsgToUser(Variant(detail::Quoted(name) + ":\r\n" + app.Text(kTextNoSuchField)),
                std::string(detail::kDocMgrDocInfosModule), kProc, vbExclamation);
}

}  // namespace

bool SW_DocMgr_WriteSummaryInfos(const DmDocumentRef& Document, const Variant& Infos) {
  ProcScope scope(std::string(detail::kDocMgrDocInfosModule), kProc, {}, ScopeLines::None);
  try {
    if (!Infos.IsArray()) return false;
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
      const std::optional<std::string> held = HeldValue(fields, name);
      if (!held) {
        WarnNoSuchField(name);
      } else if (*held != value) {
        changes.emplace_back(SafeArray::Of({Variant(name), Variant(value)}));
      }
    }
    if (changes.empty()) return false;
    // Only a change made counts: a refused or unchanged field is no update.
    return mdlswDocMgrDocInfos::OverWriteSummaryInfos(Document, Variant(SafeArray::Of(std::move(changes))));
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return false;
}

}  // namespace nrvsw
