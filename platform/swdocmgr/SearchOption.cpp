/*
 * Keeps an ordered list of search folders and one filter number, and offers both to automation
 * callers by name. The entries of the member table convert their arguments and then call the same
 * public methods that C++ code uses, so the rule against duplicates holds on both routes.
 */
#include "platform/swdocmgr/SearchOption.h"

#include <algorithm>

#include "platform/automation/Convert.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/Arrays.h"

namespace platform::swdocmgr {

using automation::Args;
using automation::Variant;

void SwDMSearchOption::AddSearchPath(const std::string& path) {
  Enter("AddSearchPath");
  // The first spelling wins: after "C:\Lib", adding "c:\lib" changes neither the entry nor its
  // place in the order.
  for (const std::string& p : paths_)
    if (automation::EqualsNoCase(p, path)) return;
  paths_.push_back(path);
}

void SwDMSearchOption::RemoveSearchPath(const std::string& path) {
  Enter("RemoveSearchPath");
  std::erase_if(paths_,
                [&path](const std::string& p) { return automation::EqualsNoCase(p, path); });
}

Variant SwDMSearchOption::GetAllSearchPaths() const {
  Enter("GetAllSearchPaths");
  // With no folders the caller gets an Empty variant, not an array without elements, so it has to
  // test for that before it takes bounds or indexes.
  return paths_.empty() ? Variant() : sldworks::detail::StringArray(paths_);
}

void SwDMSearchOption::ClearAllSearchPaths() {
  Enter("ClearAllSearchPaths");
  paths_.clear();
}

std::int32_t SwDMSearchOption::SearchFilters() const {
  Enter("SearchFilters");
  return filters_;
}

void SwDMSearchOption::SetSearchFilters(std::int32_t filters) {
  // Enters under the property's name, as the getter does, because the table offers the pair as one
  // property, SearchFilters.
  Enter("SearchFilters");
  filters_ = filters;
}

void* SwDMSearchOption::QueryInterface(const automation::Guid& iid) {
  // Only the class's own interface id is answered with this object's pointer; any other id is left
  // to DmObject to decide.
  return iid == kIid ? this : DmObject::QueryInterface(iid);
}

const automation::MemberTable& SwDMSearchOption::Members() const {
  using S = SwDMSearchOption;
  static const automation::MemberList<S> table = [] {
    automation::MemberList<S> m("SwDMSearchOption");
    m.Method("AddSearchPath", {1, 0},
             [](S& s, Args& a) { s.AddSearchPath(automation::CStr(a[0])); })
        .Method("RemoveSearchPath", {1, 0},
                [](S& s, Args& a) { s.RemoveSearchPath(automation::CStr(a[0])); })
        .Method("GetAllSearchPaths", [](S& s, Args&) { return s.GetAllSearchPaths(); })
        .Method("ClearAllSearchPaths", [](S& s, Args&) { s.ClearAllSearchPaths(); })
        .Get("SearchFilters", [](S& s, Args&) { return Variant(s.SearchFilters()); })
        .Let("SearchFilters", [](S& s, Args& a) { s.SetSearchFilters(automation::CLng(a[0])); });
    return m;
  }();
  return table;
}

}  // namespace platform::swdocmgr
