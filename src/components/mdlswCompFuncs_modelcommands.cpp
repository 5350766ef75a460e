// The commands on the models of the selected components or configurations: a new drawing, the
// drawing opened, and a further Norvane document saved.
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_selcommands.h"
#include "components/mdlswCompFuncs_selection.h"
#include "foundation/Existing.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using detail::BoolText;
using detail::SelectedCommand;
using detail::SelectionEntry;
using platform::automation::ObjectRef;

namespace {

// The command shows its function name.
SelectedCommand ModelCommand(const char* procName, const char* fnName, bool Silent) {
  // Fills in what the three commands here have in common; the caller still has to set Operation
  // before the command is run.
  SelectedCommand command;
  command.ProcName = procName;
  command.FnName = fnName;
  command.DisplayName = fnName;
  command.Silent = Silent;
  // The argument texts keep their order: Silent comes first, and a command with further arguments
  // appends them after it.
  command.MoreFnArgs = {BoolText(Silent)};
  return command;
}

// The drawing operations of the session object: model, file, configuration, key, library part,
// silent.
using DrawingOperation = ObjectRef (clsISldWorks4EDM::*)(const ObjectRef&, const std::string&,
                                                         const std::string&, const std::string&,
                                                         bool, bool);

// The object of the last operation that ran comes back.
ObjectRef RunDrawingCommand(const char* procName, const char* fnName, DrawingOperation operation,
                            const ObjectRef& SuperDoc, const std::string& SuperDocName,
                            std::int32_t SelType, bool Silent) {
  // Stays null when no operation runs. Each further operation overwrites it, so objects from
  // earlier ones are not handed to the caller.
  ObjectRef result;
  SelectedCommand command = ModelCommand(procName, fnName, Silent);
  // The lambda refers to result, operation and Silent by reference, so the command must not be
  // kept beyond this call.
  command.Operation = [&](const SelectionEntry& e) {
    // The session object is looked up when the operation runs, not when the command is built. The
    // member pointer then picks the drawing call, which gets its model, file, configuration and
    // key from the entry.
    result = (Existing(gSldWorks4EDM).*operation)(e.Model, e.FileName, e.ConfigName, e.Key(),
                                                  e.IsLibraryPart, Silent);
  };
  // The name is passed on as a local copy, so SuperDocName stays as it is even if the run changes
  // its argument.
  std::string name = SuperDocName;
  detail::RunSelectedCommand(command, SuperDoc, name, SelType);
  return result;
}

}  // namespace

ObjectRef SW_NewDrawingFromSelectedComponent(const ObjectRef& SuperDoc,
                                             const std::string& SuperDocName, std::int32_t SelType,
                                             bool Silent) {
  // The two names differ on purpose: the SW_ name identifies the procedure, while the one without
  // the prefix is also the displayed name.
  return RunDrawingCommand("SW_NewDrawingFromSelectedComponent", "NewDrawingFromSelectedComponent",
                           &clsISldWorks4EDM::NewDrawingFromModel, SuperDoc, SuperDocName, SelType,
                           Silent);
}

ObjectRef SW_OpenDrawingFromSelectedComponent(const ObjectRef& SuperDoc,
                                              const std::string& SuperDocName, std::int32_t SelType,
                                              bool Silent) {
  // Differs from the new-drawing command only in the two names and the member function; selection
  // and result are handled alike.
  return RunDrawingCommand(
      "SW_OpenDrawingFromSelectedComponent", "OpenDrawingFromSelectedComponent",
      &clsISldWorks4EDM::OpenDrawingFromModel, SuperDoc, SuperDocName, SelType, Silent);
}

void SW_SaveSelectedComponentAsNrvDocSec(const ObjectRef& SuperDoc, const std::string& SuperDocName,
                                         std::int32_t SelType, bool Silent, bool CreateDataSheet) {
  // RunDrawingCommand does not fit here: the save takes CreateDataSheet where the drawing
  // operations take Silent, and no object is returned. Silent therefore reaches the run only
  // through the command.
  SelectedCommand command = ModelCommand("SW_SaveSelectedComponentAsNrvDocSec",
                                         "SaveSelectedComponentAsNrvDocSec", Silent);
  // Appended after Silent, which gives the argument texts the order Silent, CreateDataSheet.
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
