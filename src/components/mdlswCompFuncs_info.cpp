// The record that describes one component, read field by field.
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_detail.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::kCompFuncsModule;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::Trim;

// Returns the record by value. A null Component gives a default one, even when CompInfo is passed.
// Otherwise CompInfo supplies the starting values, and the two skip flags decide which groups of
// fields are read afresh over them.
swComponentInfo GetComponentInfo(const ObjectRef& Component, const std::string& TopDocument,
                                 bool SkipNameInfos, bool SkipStateInfos,
                                 const std::optional<swComponentInfo>& CompInfo) {
  ProcScope scope(kCompFuncsModule, "GetComponentInfo", {{"TopDocument", TopDocument}});
  swComponentInfo info;
  std::string CurInfoName;
  // The exit line and every error report show the fields as read so far.
  auto noteFields = [&] {
    scope.Var("CurInfoName", CurInfoName);
    scope.Var("FullName", info.FullName);
    scope.Var("CustomName", info.CustomName);
    scope.Var("TopDocument", info.TopDocument);
    scope.Var("SelectID", info.SelectID);
    scope.Var("FullFileName", info.FullFileName);
    scope.Var("ReferencedConfiguration", info.ReferencedConfiguration);
    scope.Var("Suppression", info.Suppression);
    scope.Var("Visibility", info.Visibility);
  };
  // Each field is read on its own: one that fails is reported and keeps its value.
  auto read = [&](const char* name, auto step) {
    // Set before the step runs, so that a report from the catch below names the field that failed.
    CurInfoName = name;
    try {
      step();
    } catch (...) {
      noteFields();
      scope.ReportError();
    }
  };
  if (Component) {
    // Must come before the reads, which overwrite it field by field; a skipped group keeps the
    // values of this earlier record.
    if (CompInfo) info = *CompInfo;
    if (!SkipNameInfos) {
      // FullName is read first because CustomName and SelectID are worked out from it; if this
      // read fails, they use the value it held before.
      read("FullName", [&] { info.FullName = CStr(GetProperty(Component, "Name2")); });
      read("CustomName", [&] {
        // The path goes before the number: "Sub-1/Bolt-2" gives CompPath "Sub-1/" and "Bolt-2",
        // from which the next line makes CustomName "Bolt" and Instance "2".
        info.CustomName = CutComponentPath(info.FullName, info.CompPath);
        info.CustomName = CutInstanceNumber(info.CustomName, false, info.Instance);
      });
      // With an empty TopDocument both fields keep their starting values.
      if (!TopDocument.empty()) {
        read("TopDocument", [&] { info.TopDocument = TopDocument; });
        read("SelectID",
             [&] { info.SelectID = GetComponentSelectID(Component, TopDocument, info.FullName); });
      }
      read("FullFileName",
           [&] { info.FullFileName = Trim(CStr(CallMethod(Component, "GetPathName"))); });
    }
    if (!SkipStateInfos) {
      read("Suppression",
           [&] { info.Suppression = CLng(CallMethod(Component, "GetSuppression")); });
      read("Visibility", [&] { info.Visibility = CLng(GetProperty(Component, "Visible")); });
    }
    if (!SkipNameInfos) {
      read("ReferencedConfiguration", [&] {
        info.ReferencedConfiguration = CStr(GetProperty(Component, "ReferencedConfiguration"));
      });
    }
    // Cleared so that the exit line does not name the last field as if it were still being read.
    CurInfoName.clear();
  }
  noteFields();
  return info;
}

}  // namespace nrvsw
