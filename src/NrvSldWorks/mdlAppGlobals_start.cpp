// Start and stop of the Norvane-side library: no connection object of its own (Norvane hands it
// over when it connects the add-in class), the registry reader, and SolidWorks' registration.
#include "app/AccessKey.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_lifecycle.h"
#include "app/mdlAppGlobals_state.h"
#include "app/mdlAppMainFuncs.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "foundation/library_identity.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "platform/win/RegistryObject.h"

namespace nrvsw {

using detail::AppGlobals;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
constexpr const char* kLogExtension = ".txt";

// Opens a key by its full path text through the registry reader. An answer that is no object
// becomes Nothing, so callers test the result before they use it. RegistryAccess is called
// unchecked here, so it must be set first.
ObjectRef KeyFromString(const std::string& path) {
  platform::automation::Args args{Variant(path)};
  const Variant key =
      RegistryAccess->Invoke("RegKeyFromString", platform::automation::InvokeKind::Method, args);
  return key.IsObject() ? key.AsObject() : nullptr;
}

ObjectRef KeyFromHKey(std::uint32_t hKey) {
  // The handle travels as a signed 32-bit value with the same bits: HKEY_CLASSES_ROOT, 0x80000000,
  // goes over as -2147483648.
  platform::automation::Args args{Variant(static_cast<std::int32_t>(hKey))};
  const Variant key =
      RegistryAccess->Invoke("RegKeyFromHKey", platform::automation::InvokeKind::Method, args);
  return key.IsObject() ? key.AsObject() : nullptr;
}

std::string KeyText(const ObjectRef& key, const char* member) {
  platform::automation::Args none;
  const Variant value = key->Invoke(member, platform::automation::InvokeKind::PropertyGet, none);
  // Empty and Null both read as the empty text, so a caller cannot tell a missing value from an
  // empty one.
  return value.IsEmpty() || value.IsNull() ? std::string() : platform::automation::CStr(value);
}

// SolidWorks' class id and its registered program, read through the registry reader. A key that
// cannot be opened, or a class id that is no GUID, leaves the values not yet read empty.
void LookUpSolidWorks() {
  auto& state = AppGlobals();
  // The root's own full name starts both paths below, because KeyFromString takes a whole path and
  // not one relative to an open key.
  const std::string root = KeyText(RegClassesRoot, "FullName");
  ObjectRef classKey = KeyFromString(root + "\\SldWorks.Application\\CLSID");
  if (!classKey) return;
  const std::string clsidText = KeyText(classKey, "Value");
  classKey = nullptr;
  bool valid = false;
  // An empty text is not parsed at all; valid then stays false and the lookup ends at the test
  // below.
  const auto guid =
      clsidText.empty() ? platform::automation::Guid{} : GUIDFromString(clsidText, valid);
  if (!valid) return;
  // Stored before the server key is opened, so a class without LocalServer32 still leaves its
  // class id here while gCadExeFile stays as it was.
  state.CAD_CLSID = CLSID{clsidText, guid};
  const ObjectRef serverKey = KeyFromString(root + "\\CLSID\\" + clsidText + "\\LocalServer32");
  if (serverKey) state.gCadExeFile = KeyText(serverKey, "Value");
}
}  // namespace

void OnAppStart() {
  auto& state = AppGlobals();
  if (!detail::BeginAppStart()) return;
  // An error in one step skips all the steps after it and is reported under the name OnAppStart.
  try {
    detail::LogAppBegin();
    gAppDebug = false;
    detail::TakeLibraryIdentity();
    detail::ReadAccessKey();
    detail::InitAppTexts();
    state.gInterimLogFile =
        GetInterimLogFileName(state.AppPath, ThisLibrary().logBaseName, kLogExtension);

    RegistryAccess = platform::win::CreateRegistryAccess();
    if (RegistryAccess) {
      RegClassesRoot = KeyFromHKey(platform::win::kHkeyClassesRoot);
      RegLocalMachine = KeyFromHKey(platform::win::kHkeyLocalMachine);
      RegCurrentUser = KeyFromHKey(platform::win::kHkeyCurrentUser);
    }
    AppCAD_Initialize();
    // Both are needed: the lookup opens keys through the reader and reads the name of the classes
    // root without testing either. AppCAD_Initialize above runs even when there is no reader.
    if (RegistryAccess && RegClassesRoot) LookUpSolidWorks();
  } catch (...) {
    detail::ReportAppGlobalsError("OnAppStart");
  }
}

// Takes the state down in order: lists and forms first, then the callback, the CAD side and the
// registry objects, then the log. The resets come last because the steps before them may still
// read the state that they clear.
void OnAppStop() {
  auto& state = AppGlobals();
  detail::ClearRunTimeLists();
  detail::UnloadForms(
      {"frmSwModelViews", "frmSwModelConfigs", "frmSwDocTemplates", "frmSwSheetFormat"});
  detail::RunEachStep("OnAppStop",
                      {[&] { state.gNrvCallback = nullptr; }, [] { AppCAD_Terminate(); },
                       [] {
                         RegistryAccess = nullptr;
                         RegClassesRoot = nullptr;
                         RegLocalMachine = nullptr;
                         RegCurrentUser = nullptr;
                       }});
  detail::CloseAppLog();
  ResetLocalVars();
  ResetGlobalVars();
}

}  // namespace nrvsw
