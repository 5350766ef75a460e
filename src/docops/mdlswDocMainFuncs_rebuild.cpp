// Rebuilding a document the way Norvane's configuration asks for, and redrawing its graphics.
#include "app/clsApp.h"
#include "docops/mdlswDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/ProcScope.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CDbl;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// RebuildMethodToUse: what needs it, forced, with options; any other value rebuilds nothing.
constexpr std::int32_t kEditRebuild = 0;
constexpr std::int32_t kForceRebuild = 1;
constexpr std::int32_t kRebuildWithOptions = 2;

// A setting of the document's record; Empty (the default) without a record key.
Variant RecordSetting(const char* key, const std::string& DocORXKEY) {
  if (DocORXKEY.empty()) return {};
  return Existing(gNRV4CAD3D).ConfigValue(key, NrvDocument, "", DocORXKEY, false);
}

// "ForceRebuildAllLevels": a number is true unless 0, any other text a truth word.
bool TopLevelOnly(const Variant& setting) {
  const std::string text = CStr(setting);
  if (text.empty()) return false;
  if (Existing(ThisApp).IsNumeric(Variant(text))) return CDbl(Variant(text)) != 0;
  return CBool(Variant(text));
}

// The document's full name for the log, from the document when the caller gave none.
void CompleteFullName(const ObjectRef& ModelDoc, std::string& DocFullName) {
  if (DocFullName.empty()) DocFullName = CStr(CallMethod(ModelDoc, "GetPathName"));
}

}  // namespace

bool SW_RebuildDoc(const ObjectRef& ModelDoc, std::string& DocFullName,
                   const std::string& DocORXKEY) {
  ProcScope scope(detail::kDocMainFuncsModule, "SW_RebuildDoc",
                  {{"DocFullName", DocFullName}, {"DocORXKEY", DocORXKEY}});
  bool success = false;
  std::int32_t method = kEditRebuild;
  bool topLevelOnly = false;
  std::int32_t options = 0;
  try {
    if (detail::CadApplication() && ModelDoc) {
      CompleteFullName(ModelDoc, DocFullName);
      method = CLng(RecordSetting("RebuildMethodToUse", DocORXKEY));
      if (method == kEditRebuild) {
        success = CBool(CallMethod(ModelDoc, "EditRebuild3"));
      } else if (method == kForceRebuild) {
        topLevelOnly = TopLevelOnly(RecordSetting("ForceRebuildAllLevels", DocORXKEY));
        success = CBool(CallMethod(ModelDoc, "ForceRebuild3", topLevelOnly));
      } else if (method == kRebuildWithOptions) {
        options = CLng(RecordSetting("RebuildOptions", DocORXKEY));
        CallMethod(ModelDoc, "Rebuild", options);
        success = true;
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  scope.Var("DocFullName", DocFullName);
  scope.Var("DocORXKEY", DocORXKEY);
  scope.Var("RebuildMethodToUse", method);
  scope.Var("TopLevelOnly", topLevelOnly);
  scope.Var("RebuildOptions", options);
  return success;
}

bool SW_GraphicsRedraw(const ObjectRef& ModelDoc, std::string& DocFullName,
                       const std::string& DocORXKEY) {
  ProcScope scope(detail::kDocMainFuncsModule, "SW_GraphicsRedraw",
                  {{"DocFullName", DocFullName}, {"DocORXKEY", DocORXKEY}});
  bool success = false;
  try {
    if (detail::CadApplication() && ModelDoc) {
      CompleteFullName(ModelDoc, DocFullName);
      CallMethod(ModelDoc, "GraphicsRedraw2");
      success = true;
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  scope.Var("DocFullName", DocFullName);
  scope.Var("DocORXKEY", DocORXKEY);
  return success;
}

}  // namespace nrvsw
