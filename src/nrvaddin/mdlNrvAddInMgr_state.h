#pragma once
// State of the add-in manager's module, shared by its files.
#include <memory>
#include <string>

#include "platform/automation/Collection.h"
#include "platform/automation/Variant.h"

namespace nrvsw {
class NRV4CAD3D;
class OxaAddInMgr;
}  // namespace nrvsw

namespace nrvsw::detail {

struct AddInMgrState {
  std::shared_ptr<OxaAddInMgr> manager;  // the registration keeps the manager alive
  std::string managerProgID;
  bool started = false;
  bool debug = false;
  bool logMovedToWorkPath = false;
  std::string libraryFolder;
  platform::automation::Variant textTable;                   // strings 500 to 599
  std::shared_ptr<platform::automation::Collection> addIns;  // keyed by ProgID
  std::shared_ptr<NRV4CAD3D> connection;
};

AddInMgrState& AddInMgr();

}  // namespace nrvsw::detail
