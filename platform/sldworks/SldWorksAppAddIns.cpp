// The add-ins of the SolidWorks stand-in: the registered lists, loading through the class
// registry, the connect and disconnect calls, the callback objects and the picks of their items.
#include <optional>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/com/ClassRegistry.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/sldworks/SwAddin.h"
#include "platform/win/Disk.h"
#include "platform/win/Processes.h"
#include "platform/win/Registry.h"

namespace platform::sldworks {

namespace {

using automation::EqualsNoCase;
using automation::Guid;
using automation::ObjectRef;
using automation::Variant;

const char* const kAddInsKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\SolidWorks\\AddIns";
// LoadStartupAddIns reads its flag from this key alone, not from the AddIns key.
const char* const kStartupKey = "HKEY_CURRENT_USER\\Software\\SolidWorks\\AddInsStartup";

// Brings different spellings of a path to one form for comparison. A path that the disk rejects is
// returned unchanged, so it can still match the same text.
std::string Canonical(const std::string& path) {
  try {
    return win::TheDisk().FullPath(path);
  } catch (const automation::RuntimeError&) {
    return path;
  }
}

// The registered add-in whose library is `fileName`.
std::optional<Guid> RegisteredAddInOf(const std::string& fileName) {
  const std::string wanted = Canonical(fileName);
  auto keys = win::Registry::Machine().SubKeyNames(kAddInsKey);
  if (!keys || wanted.empty()) return std::nullopt;
  for (const std::string& key : *keys) {
    auto clsid = Guid::Parse(key);
    if (!clsid) continue;
    // The library comes from the class registration, not from the AddIns key, so an add-in listed
    // there without a registered library is never matched.
    std::string library = com::InprocServerOf(*clsid);
    if (!library.empty() && EqualsNoCase(Canonical(library), wanted)) return clsid;
  }
  return std::nullopt;
}

// Runs SolidWorks' side of a call in its process when the process runs.
class InSolidWorks {
 public:
  explicit InSolidWorks(std::int32_t processId) {
    // With process id 0 or an ended process the scope stays empty, and the code runs in the
    // caller's process.
    if (processId != 0 && win::IsProcessRunning(processId)) scope_.emplace(processId);
  }

 private:
  std::optional<win::ProcessContextScope> scope_;
};

}  // namespace

// Writes the class registration as well as both lists, because RegisteredAddInOf needs the library
// path from it. An add-in that does not load at startup still gets a start-up entry, with 0, which
// LoadStartupAddIns skips.
void RegisterSolidWorksAddIn(const AddInRegistration& r) {
  com::RegisterClass(com::ClassRegistration{r.clsid, r.progId, r.description, r.library, ""});
  auto& registry = win::Registry::Machine();
  const std::string key = std::string(kAddInsKey) + "\\" + r.clsid.ToString();
  registry.SetDword(key, "", r.loadAtStartup ? 1 : 0);
  registry.SetText(key, "Description", r.description);
  registry.SetText(key, "Title", r.title);
  registry.SetDword(std::string(kStartupKey) + "\\" + r.clsid.ToString(), "",
                    r.loadAtStartup ? 1 : 0);
}

// The pointer leads into addIns_ and is no longer valid once an add-in is loaded or unloaded.
LoadedAddIn* SldWorksApp::FindAddIn(std::int32_t cookie) {
  for (LoadedAddIn& a : addIns_)
    if (a.cookie == cookie) return &a;
  return nullptr;
}

int SldWorksApp::LoadAddIn(const std::string& fileName) {
  EnterApp("LoadAddIn");
  auto clsid = RegisteredAddInOf(fileName);
  if (!clsid) return 1;
  // Compared by class id, so another spelling of the same library path also answers 2.
  for (const LoadedAddIn& a : addIns_)
    if (a.clsid == *clsid) return 2;
  auto self = shared_from_this();
  // Declared before `object`, so that on an early return the object is released while still in
  // SolidWorks' process.
  InSolidWorks context(processId_);
  ObjectRef object;
  try {
    object = com::CreateInstance(*clsid);
  } catch (const automation::RuntimeError&) {
    return -1;
  }
  auto addIn = automation::Query<SwAddin>(object);
  if (!addIn) return -1;
  // A number is used up even when the add-in refuses: if the first load gets 1 and is refused, the
  // next gets 2. A stale cookie therefore never points to a later add-in.
  const std::int32_t cookie = nextCookie_++;
  // Listed before ConnectToSW, so that calls the add-in makes while connecting, such as
  // GetAddInObject, already find it.
  addIns_.push_back(LoadedAddIn{*clsid, com::InprocServerOf(*clsid), cookie, object, nullptr});
  bool connected = false;
  bool failed = false;
  try {
    connected = addIn->ConnectToSW(self, cookie);
  } catch (const automation::RuntimeError&) {
    failed = true;
  }
  if (connected && !failed) return 0;
  // Refused or failed: SolidWorks drops the add-in and what it had added.
  std::erase_if(addIns_, [cookie](const LoadedAddIn& a) { return a.cookie == cookie; });
  callbacks_.erase(cookie);
  gui_.RemoveAllOf(cookie);
  // An add-in that answers false gives 1; one that raises an error gives -1.
  return failed ? -1 : 1;
}

int SldWorksApp::UnloadAddIn(const std::string& fileName) {
  EnterApp("UnloadAddIn");
  // Exit passes a reference to the file name inside the entry that is erased below, so the name is
  // turned into a separate string first and `fileName` is not used afterwards.
  const std::string wanted = Canonical(fileName);
  auto it = std::find_if(addIns_.begin(), addIns_.end(), [&](const LoadedAddIn& a) {
    return EqualsNoCase(Canonical(a.file), wanted);
  });
  if (it == addIns_.end()) return -1;
  auto self = shared_from_this();
  // Locals die in reverse order: `gone`, then this context, then `self`. Changing the order of
  // declaration would release the add-in outside the process.
  InSolidWorks context(processId_);
  // The entry leaves the list before the add-in is called, so a nested unload of the same file
  // answers -1 instead of disconnecting twice.
  LoadedAddIn gone = std::move(*it);
  addIns_.erase(it);
  bool failed = false;
  if (auto addIn = automation::Query<SwAddin>(gone.object)) {
    try {
      failed = !addIn->DisconnectFromSW();
    } catch (const automation::RuntimeError&) {
      failed = true;
    }
  }
  // Removed only after DisconnectFromSW, and also when it failed, so the add-in can still use its
  // callback and menus while it disconnects.
  callbacks_.erase(gone.cookie);
  gui_.RemoveAllOf(gone.cookie);
  return failed ? -1 : 0;  // `gone` releases the add-in here, in SolidWorks' process
}

ObjectRef SldWorksApp::GetAddInObject(const std::string& clsid) const {
  EnterApp("GetAddInObject");
  auto id = Guid::Parse(clsid);
  if (!id) return nullptr;
  for (const LoadedAddIn& a : addIns_) {
    if (a.clsid != *id) continue;
    auto callback = callbacks_.find(a.cookie);
    return callback != callbacks_.end() ? callback->second : a.object;
  }
  return nullptr;
}

bool SldWorksApp::SetAddinCallbackInfo(std::int64_t /*module*/, ObjectRef callback,
                                       std::int32_t cookie) {
  EnterApp("SetAddinCallbackInfo");
  // A null callback is refused and leaves an earlier one in place; a new object under the same
  // cookie replaces it.
  if (!callback) return false;
  callbacks_[cookie] = std::move(callback);
  return true;
}

void SldWorksApp::LoadStartupAddIns() {
  auto& registry = win::Registry::Machine();
  auto keys = registry.SubKeyNames(kStartupKey);
  if (!keys) return;
  for (const std::string& key : *keys) {
    auto status = registry.QueryValue(std::string(kStartupKey) + "\\" + key, "");
    auto clsid = Guid::Parse(key);
    if (!clsid || !status || status->number == 0) continue;
    std::string library = com::InprocServerOf(*clsid);
    // The result is ignored, so an add-in that refuses or fails to connect does not keep the next
    // ones from loading.
    if (!library.empty()) LoadAddIn(library);
  }
}

Variant SldWorksApp::CallAddInCallback(std::int32_t cookie, const std::string& member) {
  auto it = callbacks_.find(cookie);
  if (it == callbacks_.end()) automation::Raise(automation::err::kObjectVariableNotSet);
  // This copy keeps the object alive if the called member unloads its own add-in or registers
  // another callback.
  ObjectRef callback = it->second;
  auto self = shared_from_this();
  InSolidWorks context(processId_);
  automation::Args args;
  return automation::CallByName(callback, member, automation::InvokeKind::Method, args);
}

std::int32_t SldWorksApp::AskItemState(std::int32_t cookie, const std::string& enableMethod) {
  if (enableMethod.empty()) return 1;
  try {
    // The conversion is inside the try too, so an answer that CLng rejects with a RuntimeError
    // counts as a failed method.
    return automation::CLng(CallAddInCallback(cookie, enableMethod));
  } catch (const automation::RuntimeError&) {
    ++listenerErrors_;  // SolidWorks stops an add-in's error at its own boundary
    return -1;
  }
}

bool SldWorksApp::CallEnableAndCallback(std::int32_t cookie, const std::string& enableMethod,
                                        const std::string& callback) {
  const std::int32_t state = AskItemState(cookie, enableMethod);
  // States 1 and 3 go on to the callback. A failed enable method gives -1, so it is counted once
  // and the callback is not called.
  if (state < 0 || state == 0 || state == 2) return false;
  try {
    // What the callback returns is dropped; true means only that it ran without raising an error.
    CallAddInCallback(cookie, callback);
    return true;
  } catch (const automation::RuntimeError&) {
    ++listenerErrors_;
    return false;
  }
}

bool SldWorksApp::ClickMenuItem(int docType, const std::string& itemPath) {
  const AppMenuItem* item = gui_.FindMenuItem(docType, itemPath);
  if (!item || item->callback.empty()) return false;
  AppMenuItem picked = *item;  // the callback may change the menus
  return CallEnableAndCallback(picked.cookie, picked.enableMethod, picked.callback);
}

bool SldWorksApp::ClickPopupItem(int docType, int selectType, const std::string& caption) {
  for (const AppPopupItem& p : gui_.PopupItems()) {
    if (p.docType == docType && p.selectType == selectType && EqualsNoCase(p.caption, caption) &&
        !p.callback.empty()) {
      // Copied because the callback may change the pop-up list. Returning straight after the call
      // also keeps the loop from going on over a changed list.
      AppPopupItem picked = p;
      return CallEnableAndCallback(picked.cookie, picked.enableMethod, picked.callback);
    }
  }
  return false;
}

bool SldWorksApp::ClickToolbarButton(int toolbarId, int index) {
  for (const AppToolbar& t : gui_.Toolbars()) {
    if (t.id != toolbarId) continue;
    for (const AppToolbarCommand& c : t.commands) {
      // A command without a callback is passed over, and the search goes on for another with the
      // same index.
      if (c.index != index || c.callback.empty()) continue;
      AppToolbarCommand picked = c;
      // The cookie is passed by value, so the toolbar `t` is not needed once the add-in's code
      // runs.
      return CallEnableAndCallback(t.cookie, picked.enableMethod, picked.callback);
    }
  }
  return false;
}

}  // namespace platform::sldworks
