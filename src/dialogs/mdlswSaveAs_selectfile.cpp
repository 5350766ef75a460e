// The user's choice of one file: through the machine's file-choice object, or, where that is not
// installed, by typing the full file name into an input box.
#include "dialogs/mdlswSaveAs_selectfile.h"

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "dialogs/mdlswSaveAs_module.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/com/ClassRegistry.h"
#include "platform/ui/InputBox.h"

namespace nrvsw {

using detail::kSaveAsModule;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SetProperty;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "SelectFile";
constexpr std::int32_t kExclamationOk = 48;

// Messages carry the save module's name and this procedure's, whichever branch of SelectFile led
// here.
void Tell(const std::string& message) {
  Existing(ThisApp).MsgToUser(Variant(message), kSaveAsModule, kProc, kExclamationOk);
}

// Offers Directory and FileName joined as the starting text and takes back whatever is typed. An
// empty answer counts as no choice and returns before Directory is touched.
std::string ChooseByInputBox(std::string& Directory, const std::string& FileName,
                             bool FileMustExist) {
  const std::string answer =
      platform::ui::ShowInputBox("Please enter the full filename with entire path:", kProc,
                                 SetTrailingBackslash(Directory, true) + FileName);
  if (answer.empty()) return {};
  const std::string folder = GetFilePath(answer, false);
  // For a file that must exist, a wrong name is reported and gives the empty result; there is no
  // second try, and Directory keeps its old value.
  if (FileMustExist) {
    if (!FileExists(answer)) {
      Tell("\"" + answer + "\" does not exist!");
      return {};
    }
    Directory = folder;
    return answer;
  }
  // An answer in which GetFilePath finds no folder leaves Directory alone and is returned as
  // typed.
  if (!folder.empty()) {
    Directory = folder;
    MkSuperDir(folder + "\\", kProc);
  }
  return answer;
}

}  // namespace

// Each dialog property is set in a step of its own, so a dialog object that refuses one is still
// shown with the rest. FileName and Title are read but not written back; the chosen name comes
// back as the result.
std::string SelectFile(std::string& Directory, std::string& FileName, const Variant& Filters,
                       std::string& Title, std::int32_t& hwnd, bool& FileMustExist) {
  ProcScope scope(kSaveAsModule, kProc,
                  {{"Directory", Variant(Directory)},
                   {"FileName", Variant(FileName)},
                   {"Title", Variant(Title)},
                   {"FileMustExist", Variant(FileMustExist)}});
  // Each failing step is reported and the next one runs.
  const auto step = [&scope](const auto& body) {
    try {
      body();
    } catch (...) {
      scope.ReportError();
    }
  };
  ObjectRef dialog;
  // If creation fails, the error is reported and dialog stays empty, which leads to the input box
  // below.
  step([&] { dialog = platform::com::CreateObject("DlgObjs.ChooseFile"); });
  std::string chosen;
  if (dialog) {
    step([&] { SetProperty(dialog, "Title", Title); });
    step([&] { SetProperty(dialog, "Directory", Directory); });
    step([&] { SetProperty(dialog, "fileName", FileName); });
    step([&] { SetProperty(dialog, "hwnd", hwnd); });
    step([&] { SetProperty(dialog, "Save", false); });
    step([&] { SetProperty(dialog, "OverwritePrompt", true); });
    step([&] { SetProperty(dialog, "FileMustExist", FileMustExist); });
    step([&] { SetProperty(dialog, "ReadOnly", true); });
    step([&] { SetProperty(dialog, "HideReadOnly", false); });
    step([&] { SetProperty(dialog, "MultiSelect", false); });
    step([&] { SetProperty(dialog, "Center", true); });
    // The whole filter list is one step, so an element that fails drops those after it. The loop
    // takes its bounds from the array, so lists starting at 0 or at 1 both work; a value that is
    // no array is added as a single filter.
    step([&] {
      const ObjectRef filters = GetProperty(dialog, "Filters").AsObject();
      if (Filters.IsArray()) {
        const auto& list = Filters.AsArray();
        for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i)
          CallMethod(filters, "Add", CStr(list.At(i)));
      } else {
        CallMethod(filters, "Add", CStr(Filters));
      }
    });
    // Stays false when Show raises, so a failed dialog counts as not confirmed.
    bool confirmed = false;
    step([&] { confirmed = CBool(CallMethod(dialog, "Show")); });
    // Must come before the next step, which builds the full name from Directory. It also runs
    // after a cancelled dialog, so Directory can change while the result is empty.
    step([&] { Directory = CStr(GetProperty(dialog, "Directory")); });
    step([&] {
      const std::string name = CStr(GetProperty(dialog, "fileName"));
      if (confirmed && !name.empty()) chosen = SetTrailingBackslash(Directory, true) + name;
    });
  } else {
    step([] {
      Tell(
          "Microsoft DlgObjs.dll is not correctly installed on this Client.\r\n"
          "Therefore the proper SelectFile dialog cannot be displayed.");
    });
    step([&] { chosen = ChooseByInputBox(Directory, FileName, FileMustExist); });
  }
  // Recorded again because Directory may have changed since entry.
  scope.Arg("Directory", Variant(Directory));
  scope.Var("SelectFile", Variant(chosen));
  return chosen;
}

}  // namespace nrvsw
