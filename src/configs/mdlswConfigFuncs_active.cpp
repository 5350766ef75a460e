// The active configuration of a document or file, and the parent of a named configuration, each
// with the derived flag where the CAD revision offers it.
#include "app/mdlAppGlobals.h"
#include "configs/mdlswConfigFuncs.h"
#include "configs/mdlswConfigFuncs_detail.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using detail::kConfigFuncsModule;
using detail::ObjectOrNothing;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// Revisions from which the CAD system offers what the queries read.
constexpr double kActiveConfigRevision = 10;
constexpr double kDerivedFlagRevision = 11.1;
constexpr double kFileActiveConfigRevision = 12;
constexpr double kConfigManagerRevision = 13;

constexpr const char* kActiveProc = "SW_GetActiveConfigurationName";

// SolidWorks' open options: read-only.
constexpr std::int32_t kOpenReadOnly = 2;

// The document of the file among SolidWorks' open documents, found through the session.
ObjectRef OpenDocumentOf(const std::string& fileName) {
  // These locals only fill the call's reference parameters. They end with the function, and the
  // returned document is the one result passed on.
  bool wasOpen = false;
  bool wasVisible = false;
  Variant dependencies = Variant::Missing();
  Variant references = Variant::Missing();
  return Existing(gSldWorks4EDM)
      .OpenDoc(fileName, "", kOpenReadOnly, false, true, false, false, wasOpen, wasVisible, true,
               true, false, false, true, false, dependencies, references, false, false, false,
               false, true);
}

// Picks the access path by revision: the configuration manager from 13 on, GetActiveConfiguration
// from 10 to below 13, and null below 10. A model passed in at revision 9 therefore yields an
// empty name and no error.
ObjectRef ActiveConfigurationOf(const ObjectRef& model, double revision) {
  if (revision >= kConfigManagerRevision) {
    const std::string call = "ModelDoc.ConfigurationManager.ActiveConfiguration";
    detail::LogCadCall(kActiveProc, call, false);
    const ObjectRef config = ObjectOrNothing(GetProperty(
        ObjectOrNothing(GetProperty(model, "ConfigurationManager")), "ActiveConfiguration"));
    // Reached only when the call returned, so a "[Do]" line without its "[Done]" in the log points
    // to the CAD call that failed.
    detail::LogCadCall(kActiveProc, call, true);
    return config;
  }
  if (revision >= kActiveConfigRevision)
    return ObjectOrNothing(CallMethod(model, "GetActiveConfiguration"));
  return nullptr;
}

// The derived flag and, for a derived configuration, its parent's name (left as it was when the
// parent gives no object).
void ReadDerivedFlag(const ObjectRef& config, bool& IsDerived, std::string& ParentConfigName) {
  // The flag is written before the parent is asked for, so an error in GetParent leaves IsDerived
  // true beside the old ParentConfigName.
  IsDerived = CBool(CallMethod(config, "IsDerived"));
  if (!IsDerived) return;
  const ObjectRef parent = ObjectOrNothing(CallMethod(config, "GetParent"));
  if (parent) ParentConfigName = CStr(GetProperty(parent, "Name"));
}

}  // namespace

// Brings both forms of Document to a model where it can, then reads name, flag and parent from its
// active configuration. For a file name at revision 11.1 the document is found through
// OpenDocumentOf, GetActiveConfiguration is used because 11.1 is below 13, and the derived flag is
// read because 11.1 is reached.
std::string SW_GetActiveConfigurationName(const Variant& Document, bool& IsDerived,
                                          std::string& ParentConfigName) {
  ProcScope scope(kConfigFuncsModule, kActiveProc,
                  {{"Document", detail::DocumentLogValue(Document)},
                   {"IsDerived", IsDerived},
                   {"ParentConfigName", ParentConfigName}});
  std::string activeName;
  try {
    const detail::DocumentArg doc = detail::ResolveDocumentArg(Document);
    const double revision = detail::ConfigCadRevision();
    ObjectRef model = doc.model;
    bool ended = false;
    if (!model) {
      // ResolveDocumentArg gives neither model nor file name for an unsuitable argument, which
      // ends here with an empty name.
      if (doc.fileName.empty() || revision < kActiveConfigRevision) {
        ended = true;
      } else if (revision >= kFileActiveConfigRevision) {
        // From revision 12 on the application answers for a file name directly. No configuration
        // object is at hand on this path, so IsDerived and ParentConfigName keep the caller's
        // values.
        ended = true;
        if (gSwApp) {
          const std::string call = "swApp.GetActiveConfigurationName(" + doc.fileName + ")";
          detail::LogCadCall(kActiveProc, call, false);
          activeName = CStr(CallMethod(gSwApp, "GetActiveConfigurationName", doc.fileName));
          detail::LogCadCall(kActiveProc, call, true);
        }
      } else {
        model = OpenDocumentOf(doc.fileName);
        ended = !model;
      }
    }
    if (!ended) {
      const ObjectRef config = ActiveConfigurationOf(model, revision);
      if (config) {
        // The name is stored before the derived flag is read, so an error in the second step still
        // returns the name.
        activeName = CStr(GetProperty(config, "Name"));
        if (revision >= kDerivedFlagRevision) ReadDerivedFlag(config, IsDerived, ParentConfigName);
      }
    }
  } catch (...) {
    // The error is reported and not passed on; the caller gets whatever was read up to that point.
    scope.ReportError();
  }
  scope.Var("ActiveConfigName", activeName);
  scope.Var("IsDerived", IsDerived);
  scope.Var("ParentConfigName", ParentConfigName);
  return activeName;
}

std::string SW_GetParentConfigurationName(const ObjectRef& Document, const std::string& ConfigName,
                                          bool& IsDerived) {
  ProcScope scope(kConfigFuncsModule, "SW_GetParentConfigurationName",
                  {{"ConfigName", ConfigName}, {"IsDerived", IsDerived}});
  std::string parentName;
  try {
    if (Document && !ConfigName.empty()) {
      const ObjectRef config =
          ObjectOrNothing(CallMethod(Document, "GetConfigurationByName", ConfigName));
      if (config && detail::ConfigCadRevision() >= kDerivedFlagRevision) {
        // parentName starts empty and ReadDerivedFlag writes it only for a derived configuration
        // with a parent object, so the other cases return "".
        ReadDerivedFlag(config, IsDerived, parentName);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("ParentConfigName", parentName);
  scope.Var("IsDerived", IsDerived);
  return parentName;
}

}  // namespace nrvsw
