/*
 * Turns what callers and the CAD system hand over into plain values that the configuration
 * procedures can branch on: a variant becomes a model with its path, or an object or null, and a
 * list becomes bounds. The revision and the handled names come from the session object, the
 * derived rule from the option for the document's type. A fetched list is stored in the caller's
 * variant, so later calls with that variant reuse it. Errors are not caught here and reach the
 * calling procedure.
 */
#include "configs/mdlswConfigFuncs_detail.h"

#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/SwObject.h"
#include "session/SessionApp.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswSession.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
// The option bits under which derived configurations are handled.
constexpr std::int32_t kDerivedConfigBits = 2 | 4;

bool IsModelDocument(const ObjectRef& object) {
  return object && object->QueryInterface(platform::sldworks::iid::kModelDoc2) != nullptr;
}
}  // namespace

double ConfigCadRevision() { return SW_RevisionOf(Existing(gSldWorks4EDM).RevisionNumber()); }

ObjectRef ObjectOrNothing(const Variant& value) {
  return value.IsObject() ? value.AsObject() : nullptr;
}

DocumentArg ResolveDocumentArg(const Variant& Document) {
  if (Document.IsString()) return {nullptr, Document.AsString()};
  const ObjectRef object = ObjectOrNothing(Document);
  if (!IsModelDocument(object)) return {};
  return {object, CStr(CallMethod(object, "GetPathName"))};
}

Variant DocumentLogValue(const Variant& Document) {
  if (Document.IsString()) return Document;
  if (Document.IsObject()) return Variant(Document.AsObject() ? "[ModelDoc2]" : "[Nothing]");
  return Variant("[" + platform::automation::TypeName(Document) + "]");
}

bool IgnoreDerivedConfigsOf(const ObjectRef& Document) {
  const std::int32_t docType = CLng(CallMethod(Document, "GetType"));
  // The mask is 6: an option value of 4 gives 4 and derived configurations are handled, while 1
  // gives 0 and they are ignored.
  return (SessionApp().EDM_ConfigurationHandling(docType, "") & kDerivedConfigBits) == 0;
}

void LogCadCall(const char* procName, const std::string& call, bool done) {
  AppLogChannel().logMsg(NrvLogHiddenMsg, call + (done ? " [Done]" : " [Do]"), kConfigFuncsModule,
                         procName);
}

void FetchHandledConfigNames(const ObjectRef& Document, Variant& ConfigNames) {
  if (!ConfigNames.IsMissing() && !ConfigNames.IsEmpty()) return;
  std::int32_t count = 0;
  Variant derived;
  Variant parents;
  ConfigNames = Existing(gSldWorks4EDM)
                    .GetConfigurationNames(Document, IgnoreDerivedConfigsOf(Document), count,
                                           derived, parents);
}

ListBounds BoundsOf(const Variant& list) {
  if (!list.IsArray()) return {};
  const auto& array = list.AsArray();
  // An array without dimensions has no bounds to read, so this is tested first; the default bounds
  // make a loop from lower to upper run zero times.
  if (!array.IsDimensioned() || array.ElementCount() == 0) return {};
  return {array.LBound(), array.UBound(), static_cast<std::int32_t>(array.ElementCount())};
}

bool ShowConfiguration(const ObjectRef& Document, const std::string& name) {
  return CBool(CallMethod(Document, "ShowConfiguration2", name));
}

}  // namespace nrvsw::detail
