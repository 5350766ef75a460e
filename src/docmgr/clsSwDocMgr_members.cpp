// The member table of clsSwDocMgr: the call-string evaluator reaches the access object under the
// head name "SwDMApplication" and calls its members by name; by-reference arguments go back.
#include "docmgr/DmWrapper.h"
#include "docmgr/clsSwDocMgr.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
using M = clsSwDocMgr;

// A wrapper handed out by its own interface, as the automation object it is.
template <typename I>
Variant ObjectOf(const std::shared_ptr<I>& wrapper) {
  return Variant(ObjectRef(std::dynamic_pointer_cast<platform::automation::Dispatch>(wrapper)));
}

// A document argument: none for Nothing, Empty or a missing argument; error 13 for anything
// that is no document wrapper.
std::shared_ptr<ISwDMDocument> DocumentArg(const Variant& value) {
  const ObjectRef object = DmObjectArg(value);
  if (!object) return nullptr;
  auto document = platform::automation::Query<ISwDMDocument>(object);
  if (!document) platform::automation::Raise(platform::automation::err::kTypeMismatch);
  return document;
}
}  // namespace

const platform::automation::MemberTable& clsSwDocMgr::Members() const {
  static const platform::automation::MemberList<M> table = [] {
    platform::automation::MemberList<M> m("clsSwDocMgr");
    m.Method("GetApplication", [](M& d, Args&) { return ObjectOf(d.GetApplication()); })
        .Method("GetLatestSupportedFileVersion",
                [](M& d, Args&) { return Variant(d.GetLatestSupportedFileVersion()); })
        .Method("GetSearchOptionObject",
                [](M& d, Args&) { return ObjectOf(d.GetSearchOptionObject()); })
        .Method("GetDocument", {2, 0},
                [](M& d, Args& a) { return ObjectOf(d.GetDocument(CStr(a[0]), CBool(a[1]))); })
        .Method("ReplaceReference", {4, 1},
                [](M& d, Args& a) {
                  std::string oldReference = CStr(a[1]);
                  const bool success = d.ReplaceReference(DocumentArg(a[0]), oldReference,
                                                          CStr(a[2]), CBool(a[3]), a[4]);
                  a[1] = Variant(oldReference);
                  return Variant(success);
                })
        .Method("SaveDoc", {1, 0},
                [](M& d, Args& a) { return Variant(d.SaveDoc(DocumentArg(a[0]))); })
        .Method("CloseDoc", {1, 0},
                [](M& d, Args& a) {
                  auto document = DocumentArg(a[0]);
                  d.CloseDoc(document);
                  if (!document) a[0] = Variant::Nothing();
                })
        .Method("GetDmDocTypeByFileName", {1, 0},
                [](M& d, Args& a) { return Variant(d.GetDmDocTypeByFileName(CStr(a[0]))); })
        .Method("GetDmDocTypeByExtension", {1, 0},
                [](M& d, Args& a) { return Variant(d.GetDmDocTypeByExtension(CStr(a[0]))); });
    return m;
  }();
  return table;
}

}  // namespace nrvsw
