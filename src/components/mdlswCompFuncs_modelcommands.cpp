// The commands on the models of the selected components or configurations: a new drawing, the
// drawing opened, and a further Norvane document saved.
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_selcommands.h"
#include "components/mdlswCompFuncs_selection.h"
#include "foundation/Existing.h"
#include "session/clsISldWorks4EDM.h"

namespace nrvsw {

using detail::BoolText;
using detail::SelectedCommand;
using detail::SelectionEntry;
using platform::automation::ObjectRef;

namespace {

// The command shows its function name.
SelectedCommand ModelCommand(const char* procName, const char* fnName, bool Silent) {
  SelectedCommand command;
  command.ProcName = procName;
  command.FnName = fnName;
  command.DisplayName = fnName;
  command.Silent = Silent;
  command.MoreFnArgs = {BoolText(Silent)};
  return command;
}

}  // namespace

ObjectRef SW_NewDrawingFromSelectedComponent(const ObjectRef& SuperDoc,
                                             const std::string& SuperDocName,
                                             std::int32_t SelType, bool Silent) {
  ObjectRef drawing;
  SelectedCommand command = ModelCommand("SW_NewDrawingFromSelectedComponent",
                                         "NewDrawingFromSelectedComponent", Silent);
  command.Operation = [&](const SelectionEntry& e) {
    drawing = Existing(gSldWorks4EDM)
                  .NewDrawingFromModel(e.Model, e.FileName, e.ConfigName, e.Key(),
                                       e.IsLibraryPart, Silent);
  };
  std::string name = SuperDocName;
  detail::RunSelectedCommand(command, SuperDoc, name, SelType);
  return drawing;
}

ObjectRef SW_OpenDrawingFromSelectedComponent(const ObjectRef& SuperDoc,
                                              const std::string& SuperDocName,
                                              std::int32_t SelType, bool Silent) {
  ObjectRef opened;
  SelectedCommand command = ModelCommand("SW_OpenDrawingFromSelectedComponent",
                                         "OpenDrawingFromSelectedComponent", Silent);
  command.Operation = [&](const SelectionEntry& e) {
    opened = Existing(gSldWorks4EDM)
                 .OpenDrawingFromModel(e.Model, e.FileName, e.ConfigName, e.Key(),
                                       e.IsLibraryPart, Silent);
  };
  std::string name = SuperDocName;
  detail::RunSelectedCommand(command, SuperDoc, name, SelType);
  return opened;
}

void SW_SaveSelectedComponentAsNrvDocSec(const ObjectRef& SuperDoc,
                                         const std::string& SuperDocName, std::int32_t SelType,
                                         bool Silent, bool CreateDataSheet) {
  SelectedCommand command = ModelCommand("SW_SaveSelectedComponentAsNrvDocSec",
                                         "SaveSelectedComponentAsNrvDocSec", Silent);
  command.MoreFnArgs.emplace_back(BoolText(CreateDataSheet));
  command.Operation = [&](const SelectionEntry& e) {
    Existing(gSldWorks4EDM)
        .SaveAsNrvDocSec(e.Model, e.FileName, e.ConfigName, e.Key(), e.IsLibraryPart,
                         CreateDataSheet);
  };
  std::string name = SuperDocName;
  detail::RunSelectedCommand(command, SuperDoc, name, SelType);
}

}  // namespace nrvsw
