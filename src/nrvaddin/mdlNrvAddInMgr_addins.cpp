// The add-ins the manager loads by ProgID: loading, forwarding, unloading and Norvane's close.
#include "nrv/NRV4CAD3D.h"
#include "nrvaddin/clsNrvOxaAddIn.h"
#include "nrvaddin/mdlNrvAddInMgr.h"
#include "nrvaddin/mdlNrvAddInMgr_state.h"
#include "nrvaddin/mdlORX_ErrorHandler.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"

namespace nrvsw {

using detail::AddInMgr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
constexpr std::int32_t kFailed = -1;

// Null stands for an item that is no object as well as for an object of another class; callers
// treat both as no entry.
std::shared_ptr<clsNrvOxaAddIn> EntryOf(const Variant& item) {
  return item.IsObject() ? platform::automation::Query<clsNrvOxaAddIn>(item.AsObject()) : nullptr;
}

void RemoveKey(const std::string& ProgID) {
  // The collection is made only when the first add-in loads, so it can still be null here.
  if (auto& addIns = AddInMgr().addIns) addIns->Remove(Variant(ProgID));
}
}  // namespace

bool GetConnParamsByProgID(const std::string& ProgID, std::string& TexName,
                           std::string& CAD_Initials) {
  TexName.clear();
  CAD_Initials.clear();
  if (ProgID != kSwOxaAddInProgID) return false;  // exactly, case included
  TexName = "sldw";
  CAD_Initials = "SW";
  return true;
}

bool ORX_IsLoadedAddIn(const std::string& ProgID, std::shared_ptr<clsNrvOxaAddIn>& Entry) {
  Entry = nullptr;
  try {
    auto& addIns = AddInMgr().addIns;
    if (!addIns) return false;
    Variant item;
    // The inner try separates a missing key, which is a normal answer, from other errors; those
    // are thrown on to the outer catch and reported.
    try {
      item = addIns->Item(Variant(ProgID));
    } catch (const platform::automation::RuntimeError& e) {
      if (e.Number() == platform::automation::err::kInvalidProcedureCall)
        return false;  // no such key
      throw;
    }
    Entry = EntryOf(item);
    // An item that is no entry is removed, which frees its key for the Add in ORX_LoadAddIn.
    if (!Entry) addIns->Remove(Variant(ProgID));
  } catch (...) {
    ORX_ReportCaught(kAddInMgrModule, "ORX_IsLoadedAddIn");
  }
  return Entry != nullptr;
}

bool ORX_LoadAddIn(const std::string& ProgID, const ObjectRef& Callback,
                   std::shared_ptr<clsNrvOxaAddIn>& Entry) {
  Entry = nullptr;
  try {
    if (ProgID.empty()) return false;
    const bool wasLoaded = ORX_IsLoadedAddIn(ProgID, Entry);
    std::string texName, cadInitials;
    // A loaded and connected entry only gets the newer callback. A disconnected one is connected
    // again under its stored names, and an unloaded ProgID gets a new entry only when
    // GetConnParamsByProgID knows it.
    if (wasLoaded) {
      if (Entry->Connected()) {
        Entry->RefreshNrvConnection(Callback);
        return true;
      }
      texName = Entry->TexName();
      cadInitials = Entry->CAD_Initials();
    } else if (GetConnParamsByProgID(ProgID, texName, cadInitials)) {
      Entry = clsNrvOxaAddIn::New();
    } else {
      return false;
    }
    if (!Entry->Connect(ProgID, texName, cadInitials, Callback)) {
      // Releases what the failed attempt left in the entry. Only an entry that was loaded before
      // has a key to remove; a new one has not been added yet.
      Entry->DisConnect();
      Entry = nullptr;
      if (wasLoaded) RemoveKey(ProgID);
    } else if (!wasLoaded) {
      // A new entry is added only after it has connected, so a failed first attempt leaves no
      // trace in the collection.
      auto& addIns = AddInMgr().addIns;
      if (!addIns) addIns = std::make_shared<platform::automation::Collection>();
      addIns->Add(Variant(ObjectRef(Entry)), Variant(ProgID));
    }
  } catch (...) {
    ORX_ReportCaught(kAddInMgrModule, "ORX_LoadAddIn");
  }
  return Entry != nullptr;
}

std::int32_t ORX_CallBackAddIn(const std::string& ProgID, const std::string& FnName,
                               const Variant& Args, const ObjectRef& Callback) {
  std::shared_ptr<clsNrvOxaAddIn> entry;
  // An add-in that cannot be loaded must not look like a success to Norvane.
  if (!ORX_LoadAddIn(ProgID, Callback, entry)) return kFailed;
  // CallBackAddIn takes non-const references, so it gets local copies of these const parameters.
  std::string fn = FnName;
  Variant args = Args;
  return entry->CallBackAddIn(fn, args);
}

void ORX_UnLoadAddIn(const std::string& ProgID) {
  std::shared_ptr<clsNrvOxaAddIn> entry;
  if (!ORX_IsLoadedAddIn(ProgID, entry)) return;
  entry->DisConnect();
  entry = nullptr;
  RemoveKey(ProgID);
}

void ORX_OnNrvDestroy() {
  auto& state = AddInMgr();
  if (state.addIns) {
    // The body removes keys while the loop runs, so the loop relies on Items() giving a list that
    // stands apart from the collection.
    for (const Variant& item : state.addIns->Items()) {
      auto entry = EntryOf(item);
      if (!entry) continue;
      // Read before the entry is released, since RemoveKey needs it afterwards.
      const std::string progId = entry->ProgID();
      std::string fn = "ORXDESTROY";
      Variant noArgs;
      // Raises no event and answers 0, because OxaFunctionEvent is empty for this name; the
      // release itself is done by DisConnect.
      entry->CallBackAddIn(fn, noArgs);
      entry->DisConnect();
      entry = nullptr;
      RemoveKey(progId);
    }
  }
  // Has to come before ORX_Finish, after which the manager's connection object is gone.
  if (state.connection) state.connection->OnShutDown();
  ORX_Finish();
}

}  // namespace nrvsw
