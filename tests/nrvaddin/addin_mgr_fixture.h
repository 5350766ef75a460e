#pragma once
// The add-in manager of the Norvane-side library against a scripted Norvane: the library's module
// where the class registry records it, the manager and a SolidWorks add-in double served by
// ProgID, and the manager's log file read back. The double takes the connection object it is
// handed as the application's and records the events raised on it, as the session object would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "nrv/INRV4CAD3D.h"
#include "nrv/NRV4CAD3D.h"
#include "nrv/call_layer_fixture.h"
#include "nrvaddin/NrvAddIn.h"
#include "nrvaddin/OxaAddInMgr.h"
#include "nrvaddin/OxaCounters.h"
#include "nrvaddin/mdlNrvAddInMgr.h"
#include "nrvaddin/mdlORX_LogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Unicode.h"
#include "platform/com/ClassRegistry.h"
#include "platform/win/ModuleInfo.h"
#include "support/temp_workspace.h"

namespace nrvaddintest {

using platform::automation::Args;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

inline constexpr const char* kFolder = "C:\\Program Files\\Norvane\\";
inline constexpr const char* kLogFile =
    "C:\\Program Files\\Norvane\\NrvAddInMgr-ErrLog_WS-CAD01_cad.txt";
inline constexpr const char* kSwProgID = "NrvSldWorksDLL.clsNrvSwOxaAddIn";
inline constexpr const char* kMgrProgID = "NrvSldWorksDLL.OxaAddInMgr";
inline constexpr platform::automation::Guid kAddInDoubleClsid =
    platform::automation::Guid::Literal("{0D9A6B3E-71C4-4E58-A2F0-5C8B1E7D3A64}");

// What the add-in double saw: its calls and the events raised on the connection it took.
struct AddInJournal {
  std::vector<std::string> lines;
  bool takesConnection = true;  // false: it answers True but leaves no application connection
  std::int32_t eventReturn = 7;
  int made = 0;
};

inline AddInJournal*& CurrentJournal() {
  static AddInJournal* journal = nullptr;
  return journal;
}

class AddInDouble : public platform::automation::AutomationObject, public nrvsw::NrvAddIn {
 public:
  bool ConnectToNRV(ObjectRef& ThisNRV) override {
    Journal().lines.push_back("ConnectToNRV");
    if (!Journal().takesConnection) return true;
    auto connection = std::dynamic_pointer_cast<nrvsw::NRV4CAD3D>(ThisNRV);
    nrvsw::gNRV4CAD3D = connection;
    connection->Events().Connect(nrvsw::kIID_NRV4CAD3DEvents, [](std::int32_t dispId, Args& args) {
      if (dispId >= nrvsw::kDispId_CreateNewDoc && dispId <= nrvsw::kDispId_OxaCustomCall) {
        std::string line = "event " + std::to_string(dispId);
        for (std::size_t i = 0; i + 1 < args.size(); ++i) line += " " + Show(args[i]);
        CurrentJournal()->lines.push_back(line);
        args.back() = Variant(CurrentJournal()->eventReturn);
      }
      return Variant();
    });
    return true;
  }
  bool DisconnectFromNRV() override {
    Journal().lines.push_back("DisconnectFromNRV");
    if (nrvsw::gNRV4CAD3D) nrvsw::gNRV4CAD3D->Finish();
    nrvsw::gNRV4CAD3D = nullptr;
    return true;
  }
  std::int32_t CallBackAddIn(std::string&, Variant&) override { return 0; }
  void* QueryInterface(const platform::automation::Guid& iid) override {
    if (iid == nrvsw::NrvAddIn::kIid) return static_cast<nrvsw::NrvAddIn*>(this);
    return AutomationObject::QueryInterface(iid);
  }
  const platform::automation::MemberTable& Members() const override {
    static const platform::automation::MemberTable table("AddInDouble");
    return table;
  }

  // An argument as the journal shows it: arrays as (a,b), texts in quotes.
  static std::string Show(const Variant& value) {
    if (value.IsArray()) {
      std::string text = "(";
      const auto& array = value.AsArray();
      for (std::int32_t i = array.LBound(); i <= array.UBound(); ++i) {
        text += (i > array.LBound() ? "," : "") + Show(array.At(i));
      }
      return text + ")";
    }
    if (value.IsString()) return "\"" + value.AsString() + "\"";
    if (value.IsEmpty()) return "Empty";
    if (value.IsNull()) return "Null";
    return platform::automation::CStr(value);
  }

 private:
  static AddInJournal& Journal() { return *CurrentJournal(); }
};

inline void ResetAddInManagerWorld() {
  nrvsw::detail::ResetAddInManager();
  nrvsw::detail::ResetOrxLogHandler();
  nrvsw::gNRV4CAD3D = nullptr;
  nrvsw::gOxaRunCount = 0;
  nrvsw::OXA_InitCounter = 0;
}

class AddInMgrTest : public nrvcallstest::CallLayerTest {
 protected:
  AddInMgrTest() {
    ResetAddInManagerWorld();
    nrvsw::ThisApp.reset();
    workspace.MakeFolders(kFolder);
    platform::win::RegisterModule("NrvSldWorks", std::string(kFolder) + "NrvSldWorks.dll",
                                  {"NORVANE SolidWorks OXA", 4, 2, 17});
    CurrentJournal() = &addIn;
    static const bool provided = [] {
      platform::com::ProvideMachineClass(nrvsw::kOxaAddInMgr_CLSID,
                                         [] { return nrvsw::OxaAddInMgr::New(); });
      platform::com::ProvideMachineClass(kAddInDoubleClsid, [] {
        ++CurrentJournal()->made;
        return std::make_shared<AddInDouble>();
      });
      return true;
    }();
    (void)provided;
    platform::com::RegisterClass({nrvsw::kOxaAddInMgr_CLSID, kMgrProgID, "", kFolder, ""});
    platform::com::RegisterClass({kAddInDoubleClsid, kSwProgID, "", kFolder, ""});
    norvane->AnswerPrep("$_NRVHVER", "5");
    norvane->AnswerPrep("$IsJobserver", "0");
    norvane->AnswerPrep("$_NRVXVER", "560");
    norvane->AnswerPrep("$WSPATH", "C:\\Work");
  }
  ~AddInMgrTest() override {
    manager = nullptr;
    if (nrvsw::gNRV4CAD3D) nrvsw::gNRV4CAD3D->Finish();
    if (auto connection = nrvsw::ORX_Connection()) connection->Finish();
    ResetAddInManagerWorld();
    platform::com::UnregisterClass(nrvsw::kOxaAddInMgr_CLSID);
    platform::com::UnregisterClass(kAddInDoubleClsid);
    platform::win::UnregisterModule("NrvSldWorks");
    CurrentJournal() = nullptr;
  }

  // A manager as Norvane makes it: by ProgID.
  static ObjectRef NewManager() { return platform::com::CreateObject(kMgrProgID); }

  // Runs the manager (made on first use) with the arguments and a new callback object.
  Variant Run(std::vector<Variant> args) { return RunOn(Manager(), Variant(SafeArray::Of(args))); }
  Variant RunOn(const ObjectRef& on, const Variant& args) {
    return platform::automation::Query<platform::norvane::IOXA_Call>(on)->Run(
        norvane->NewCallback(), args);
  }
  const ObjectRef& Manager() {
    if (!manager) manager = NewManager();
    return manager;
  }

  std::string Log() const {
    return platform::automation::FromWindows1252(workspace.ReadFile(kLogFile));
  }

  nrvtest::TempWorkspace workspace;
  AddInJournal addIn;
  ObjectRef manager;
};

}  // namespace nrvaddintest
