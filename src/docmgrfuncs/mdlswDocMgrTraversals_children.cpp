// The children of a part or a drawing as the document step lists them.
#include <vector>

#include "docmgr/ISwDMSearchOption.h"
#include "docmgrfuncs/mdlswDocMgrTraversals.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"

namespace nrvsw {

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kPart = 1;
constexpr std::int32_t kDrawing = 3;

// A view shows a model when it names one.
Variant DrawingChildren(const DmDocumentRef& Document) {
  const Variant views = Document->GetViews();
  if (!views.IsArray() || !views.AsArray().IsDimensioned()) return Variant();
  std::vector<Variant> entries;
  const SafeArray& list = views.AsArray();
  for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
    if (!list.At(i).IsObject()) continue;
    const auto& view = list.At(i).AsObject();
    const std::string model =
        platform::automation::CStr(platform::automation::GetProperty(view, "ReferencedDocument"));
    if (model.empty()) continue;
    entries.emplace_back(
        SafeArray::Of({platform::automation::GetProperty(view, "Name"), Variant(model),
                       platform::automation::GetProperty(view, "ReferencedConfiguration")}));
  }
  return entries.empty() ? Variant() : Variant(SafeArray::Of(std::move(entries)));
}

// A part's external references are the parts it is derived from; a stored path without a drive
// lies on the part's own drive.
Variant PartChildren(const DmDocumentRef& Document) {
  std::shared_ptr<ISwDMSearchOption> noOption;
  const Variant refs = Document->GetAllExternalReferences(noOption);
  if (!refs.IsArray() || !refs.AsArray().IsDimensioned()) return Variant();
  const std::string own = Document->FullName();
  std::vector<Variant> entries;
  const SafeArray& list = refs.AsArray();
  for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
    const std::string file = CompleteFileName(platform::automation::CStr(list.At(i)), own);
    entries.emplace_back(SafeArray::Of({Variant(file), Variant(file), Variant("")}));
  }
  return entries.empty() ? Variant() : Variant(SafeArray::Of(std::move(entries)));
}

}  // namespace

Variant DocMgrChildList(const DmDocumentRef& Document, std::int32_t DocType) {
  if (!Document) return Variant();
  if (DocType == kDrawing) return DrawingChildren(Document);
  if (DocType == kPart) return PartChildren(Document);
  return Variant();
}

}  // namespace nrvsw
