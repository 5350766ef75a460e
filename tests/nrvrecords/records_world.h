#pragma once
// The record functions against the simulated Norvane of a workspace fixture ("v4" or "v5"),
// connected by callback object or DDE; callers reach them through the connection object, by name
// as Norvane's add-ins do.
#include <memory>

#include "e2e/norvane_world.h"
#include "nrv/NrvEnums.h"
#include "nrvrecords/mdlNrvRecords_install.h"

namespace nrvrecordstest {

using platform::automation::Args;
using platform::automation::ArrayBound;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

inline constexpr const char* kProgID = "NrvSldWorksDLL.ClsNrvSW";

class RecordsWorld : public nrve2e::NorvaneWorld {
 protected:
  explicit RecordsWorld(const char* fixture, std::int32_t connectType) : NorvaneWorld(fixture) {
    nrvsw::InstallNrvRecordFunctions();
    norvane = StartNorvane();
    connection->SetProcessID(norvane->ProcessId());
    Variant texts(SafeArray(VarType::Variant, {ArrayBound{0, 700}}));
    bool reconnect = false;
    platform::automation::ObjectRef callback;
    if (connectType == nrvsw::NrvCbConnection) callback = norvane->NewCallback();
    connected =
        connection->Connect(connectType, "SW", kProgID, callback, "sldw", 500, texts, reconnect);
  }
  Variant Call(const char* member, Args args) {
    return connection->Invoke(member, InvokeKind::Method, args);
  }

  std::shared_ptr<platform::norvane::NorvaneProcess> norvane;
  bool connected = false;
};

}  // namespace nrvrecordstest
