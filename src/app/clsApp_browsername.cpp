// clsApp.BrowserName: the feature-tree name of a document or component.
#include "app/clsApp.h"
#include "app/mdlAppMainFuncs.h"
#include "definitions/DefinitionsSeams.h"
#include "definitions/mdlAppDefs.h"
#include "foundation/Existing.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
// The object type of a document that Norvane knows (library part or engineering document, with
// or without its own configuration record); -1 for a document Norvane does not know.
std::int32_t KnownObjectType(const std::string& DocFullName, const std::string& RefdConfig,
                             const std::string& DocORXKEY) {
  // The key goes in as a local copy because the lookup takes it by reference. DocORXKEY stays
  // unchanged for the comparison below.
  Variant key(DocORXKEY);
  Variant configKey;
  bool isLibraryPart = false;
  ObjectRef document;
  bool wasOpen = false;
  std::string defBasedName;
  if (!AppEDM_IsKnown(Variant(DocFullName), key, Variant(RefdConfig), configKey, isLibraryPart,
                      document, wasOpen, defBasedName)) {
    return -1;
  }
  // A configuration counts only if it is named and its key differs from the document's. With
  // document key K1, configuration key K2 gives 1, or 3 for a library part; K1 again gives 0 or 2.
  const bool withConfig = !RefdConfig.empty() && platform::automation::CStr(configKey) != DocORXKEY;
  if (isLibraryPart) return withConfig ? 3 : 2;
  return withConfig ? 1 : 0;
}
}  // namespace

std::string clsApp::BrowserName(std::int32_t CADDocType, std::int32_t& DefsObjectType,
                                const std::string& DocFullName, const std::string& RefdConfig,
                                const std::string& DocORXKEY, ObjectRef& SwComponent) {
  // This check and the one on DefsObjectType keep the table index in range. An unknown document
  // leaves DefsObjectType at -1, so the next call with it asks Norvane again.
  if (CADDocType < 1 || CADDocType > 3) return {};
  if (DefsObjectType == -1) DefsObjectType = KnownObjectType(DocFullName, RefdConfig, DocORXKEY);
  if (DefsObjectType < 0 || DefsObjectType > 3) return {};

  // Three entries per object type: object type 2 with document type 3 gives 2 * 3 + 3 - 1 = 8. The
  // limits are 0 and 11.
  auto& callString =
      browserNameCalls_[static_cast<std::size_t>(DefsObjectType * 3 + CADDocType - 1)];
  if (!callString) {
    std::int32_t defsType = 5;
    const Variant value =
        AppGetValueDef("Component", "Name", "", 2, defsType, DefsObjectType, CADDocType, false);
    callString = value.IsEmpty() ? std::string() : platform::automation::CStr(value);
  }
  if (!callString->empty()) {
    Variant callObject(SwComponent);
    const Variant name =
        EvaluateObjectValueByCallString(callObject, *callString, Variant::Missing(), 0, 0, 0, "");
    // Without an object left by the evaluator, the caller's reference becomes null, so it must be
    // tested before further use.
    SwComponent = callObject.IsObject() ? callObject.AsObject() : nullptr;
    return platform::automation::CStr(name);
  }
  std::string key = DocORXKEY;
  return Existing(gNRV4CAD3D).BrowserName("", "", -1, DocFullName, key);
}

}  // namespace nrvsw
