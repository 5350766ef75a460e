// The summary fields and custom properties of a Document Manager document, as lists. Neither
// reader writes lines of its own; an error is reported and gives Null.
#include "callstring/mdlswDocInfos_detail.h"
#include "docmgr/ISwDMConfiguration.h"
#include "docmgr/ISwDMConfigurationMgr.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos_state.h"
#include "docprops/mdlswDocInfos_props.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::ArrayBound;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

namespace {

// The custom properties of one owner (a document or a configuration) by the names it lists.
template <typename Owner>
Variant CustomInfosOf(Owner& owner) {
  const Variant names = owner.GetCustomPropertyNames();
  if (!names.IsArray() || !names.AsArray().IsDimensioned()) return Variant();
  const SafeArray& list = names.AsArray();
  SafeArray infos(VarType::Variant, {ArrayBound{list.LBound(), list.UBound() - list.LBound() + 1}});
  for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
    const std::string name = platform::automation::CStr(list.At(i));
    std::int32_t type = 0;
    const std::string value = owner.GetCustomProperty(name, type);
    infos.Set(i, Variant(SafeArray::Of({Variant(name), Variant(type), Variant(value)})));
  }
  return Variant(std::move(infos));
}

}  // namespace

Variant SW_DocMgr_ReadSummaryInfos(const DmDocumentRef& Document) {
  if (!Document) return Variant();
  try {
    ISwDMDocument& doc = *Document;
    const std::string values[] = {doc.Title(),        doc.Subject(),       doc.Author(),
                                  doc.Keywords(),     doc.Comments(),      doc.LastSavedBy(),
                                  doc.CreationDate(), doc.LastSavedDate(), doc.CreationDate(),
                                  doc.LastSavedDate()};
    SafeArray infos(VarType::Variant, {ArrayBound{0, 10}});
    for (std::int32_t i = 0; i < 10; ++i) {
      const auto at = static_cast<std::size_t>(i);
      infos.Set(
          i,
          Variant(SafeArray::Of({Variant(detail::kSummaryFieldNames[at]), Variant(values[at])})));
    }
    return Variant(std::move(infos));
  } catch (...) {
    detail::ReportWithoutLines("SW_DocMgr_ReadSummaryInfos", detail::kDocMgrDocInfosModule);
    return Variant::Null();
  }
}

Variant SW_DocMgr_ReadCustomInfos(const DmDocumentRef& Document, const std::string& Config) {
  if (!Document) return Variant();
  try {
    if (Config.empty()) return CustomInfosOf(*Document);
    // A configuration the file lacks has no properties: the document's own are not asked.
    const auto manager = Document->ConfigurationManager();
    if (!manager) return Variant();
    const auto configuration = manager->GetConfigurationByName(Config);
    if (!configuration) return Variant();
    return CustomInfosOf(*configuration);
  } catch (...) {
    detail::ReportWithoutLines("SW_DocMgr_ReadCustomInfos", detail::kDocMgrDocInfosModule);
    return Variant::Null();
  }
}

}  // namespace nrvsw
