/*
 * Passes search-path and filter calls on to the held Document Manager search option, opening a
 * DmScope in each of them for the log. Late-bound calls end in the same code as typed ones: the
 * table from Members() converts the variant arguments and calls the typed methods, which hand the
 * member name to ForwardValue. FromArg and HeldBy serve callers that pass options around, one
 * turning a variant into the interface, the other turning the interface back into the held object.
 */
#include "docmgr/SwDMSearchOption.h"

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/swdocmgr/DmObject.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::InvokeKind;

namespace {
constexpr const char* kClass = "SwDMSearchOption";
// The accessors of SearchFilters carry an arrow in their names.
const std::string kFiltersGet = "SearchFilters[->Property Get]";
const std::string kFiltersLet = "SearchFilters[->Property Let]";
}  // namespace

SwDMSearchOption::SwDMSearchOption()
    : DmWrapper(kClass, "MyOpt", platform::swdocmgr::iid::kSearchOption) {}

std::shared_ptr<SwDMSearchOption> SwDMSearchOption::New() { return Make<SwDMSearchOption>(); }

std::shared_ptr<ISwDMSearchOption> SwDMSearchOption::FromArg(const Variant& value) {
  const ObjectRef object = DmObjectArg(value);
  if (!object) return nullptr;
  auto option = platform::automation::Query<ISwDMSearchOption>(object);
  if (!option) platform::automation::Raise(platform::automation::err::kTypeMismatch);
  return option;
}

platform::automation::ObjectRef SwDMSearchOption::HeldBy(
    const std::shared_ptr<ISwDMSearchOption>& option) {
  if (!option) return nullptr;
  // Another class could implement the interface without being this wrapper; the cast gives null
  // for it, and the call raises instead of passing on nothing.
  auto wrapper = std::dynamic_pointer_cast<SwDMSearchOption>(option);
  if (!wrapper) platform::automation::Raise(platform::automation::err::kTypeMismatch);
  return wrapper->HeldObject();
}

void SwDMSearchOption::CallWithPath(const std::string& member, const std::string& label,
                                    const std::string& path) {
  DmScope scope(kClass, member, DmMessage().Text(label, path));
  Args args{Variant(path)};
  ForwardValue(scope, member, InvokeKind::Method, args);
}

void SwDMSearchOption::AddSearchPath(const std::string& newPath) {
  CallWithPath("AddSearchPath", "newPath", newPath);
}

void SwDMSearchOption::RemoveSearchPath(const std::string& remPath) {
  CallWithPath("RemoveSearchPath", "remPath", remPath);
}

platform::automation::Variant SwDMSearchOption::GetAllSearchPaths() {
  DmScope scope(kClass, "GetAllSearchPaths");
  const Variant result = ForwardValue(scope, "GetAllSearchPaths", InvokeKind::Method);
  // The exit line tells only whether an array came back, not which paths it holds.
  scope.Exit(DmMessage().Flag("IsArray(AllSearchPaths)", result.IsArray()));
  return result;
}

void SwDMSearchOption::ClearAllSearchPaths() {
  DmScope scope(kClass, "ClearAllSearchPaths");
  ForwardValue(scope, "ClearAllSearchPaths", InvokeKind::Method);
}

std::int32_t SwDMSearchOption::SearchFilters() {
  DmScope scope(kClass, kFiltersGet);
  // The bracketed name serves the scope alone; the held object is asked for the plain property
  // name.
  const Variant value = ForwardValue(scope, "SearchFilters", InvokeKind::PropertyGet);
  std::int32_t result = 0;
  std::string shown;  // the value as read: nothing when none was read
  scope.Run([&] {
    // Text is taken before the number: if CLng raises on a value such as "abc", shown already
    // holds it and result is still 0.
    shown = CStr(value);
    result = CLng(value);
  });
  scope.Exit(DmMessage().Item("SearchFilters=" + shown));
  return result;
}

void SwDMSearchOption::SetSearchFilters(std::int32_t filters) {
  DmScope scope(kClass, kFiltersLet, DmMessage().Number("SearchFilters", filters));
  Args args{Variant(filters)};
  ForwardValue(scope, "SearchFilters", InvokeKind::PropertyPut, args);
}

void* SwDMSearchOption::QueryInterface(const platform::automation::Guid& iid) {
  // The cast matters because the class has two bases: the interface part may lie at another
  // address than this, and a void pointer can no longer be adjusted.
  if (iid == ISwDMSearchOption::kIid) return static_cast<ISwDMSearchOption*>(this);
  return DmWrapper::QueryInterface(iid);
}

const platform::automation::MemberTable& SwDMSearchOption::Members() const {
  using S = SwDMSearchOption;
  // Built on the first call and shared by all instances, so the lambdas receive their object as a
  // parameter and must not capture this.
  static const platform::automation::MemberList<S> table = [] {
    platform::automation::MemberList<S> m(kClass);
    m.Method("AddSearchPath", {1, 0}, [](S& s, Args& a) { s.AddSearchPath(CStr(a[0])); })
        .Method("RemoveSearchPath", {1, 0}, [](S& s, Args& a) { s.RemoveSearchPath(CStr(a[0])); })
        .Method("GetAllSearchPaths", [](S& s, Args&) { return s.GetAllSearchPaths(); })
        .Method("ClearAllSearchPaths", [](S& s, Args&) { s.ClearAllSearchPaths(); })
        .Get("SearchFilters", [](S& s, Args&) { return Variant(s.SearchFilters()); })
        .Let("SearchFilters", [](S& s, Args& a) { s.SetSearchFilters(CLng(a[0])); });
    return m;
  }();
  return table;
}

}  // namespace nrvsw
