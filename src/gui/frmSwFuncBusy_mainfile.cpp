// The file a function concerns, as the window shows it under the title.
#include "foundation/ProcScope.h"
#include "gui/frmSwFuncBusy_tables.h"
#include "gui/frmSwFuncBusy_wording.h"
#include "platform/automation/Error.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using detail::KeyIs;
using platform::automation::Variant;

namespace {

// Raises VB's object-not-set error when there is no SolidWorks object, instead of following a null
// pointer. GetMainFileItem turns that into a report and an empty item.
std::string ActiveDocFullName() {
  if (!gSldWorks4EDM) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  return gSldWorks4EDM->ActiveDocFullName();
}

// Tests the key against one group after another, and the first match decides. It may raise, which
// is why GetMainFileItem wraps it.
std::string MainFileItem(std::int32_t FuncNumber, const std::string& FuncName,
                         const std::string& SelectFileName) {
  const Variant Func = FuncKey(FuncNumber, FuncName);
  // The file types that a new, inserted or opened document may have.
  if (KeyIs(Func, {2, 5, 12, 15})) return "*.sldprt";
  // A pattern stands in where no particular file is known. Its extension still lets ShowFile find
  // the assembly picture.
  if (KeyIs(Func, {3, 6, 13, 16})) return "*.sldasm";
  if (KeyIs(Func, {4, 14})) return "*.slddrw";
  // These two functions accept parts, assemblies and drawings alike, so all three patterns are
  // shown.
  if (KeyIs(Func, {23, 24})) return "*.sldprt, *.sldasm, *.slddrw";
  if (KeyIs(Func, {7,
                   8,
                   9,
                   17,
                   18,
                   19,
                   27,
                   28,
                   29,
                   39,
                   40,
                   45,
                   46,
                   47,
                   48,
                   49,
                   50,
                   51,
                   52,
                   53,
                   54,
                   55,
                   57,
                   58,
                   60,
                   61,
                   63,
                   64,
                   "SAVEASTONORVANE",
                   "DOCSTRUCTURETONORVANE",
                   "DOAFTERSAVEASCLEANREFS",
                   "DOCCONFIGSALLNEWTONORVANE",
                   "DOCCONFIGSINGLECHANGETONORVANE",
                   "NEWDRAWINGFROMMODEL",
                   "OPENDRAWINGFROMMODEL",
                   "SAVEASNRVDOCSEC"})) {
    // The active document is asked for just in this group, so the patterns above and the texts
    // below do not need a SolidWorks object.
    return ActiveDocFullName();
  }
  // A message in place of a file: ShowFile puts it into the caption like any other text.
  if (KeyIs(Func, {kGuiFuncOxaCall})) return "Gleich geht's weiter ...";
  if (KeyIs(Func, {"NEWDOC", "INSERTDOC", "OPENDOC", "PRINTDOC", "EDITSELECTEDRECORD",
                   "EDITSELECTEDLINK", "REPLACESELECTEDCOMPONENT",
                   "NEWDRAWINGFROMSELECTEDCOMPONENT", "OPENDRAWINGFROMSELECTEDCOMPONENT",
                   "SAVESELECTEDCOMPONENTASNRVDOCSEC", "EDMONAPPSAVEFILE", "EDMONAPPCLOSEFILE",
                   "SETNOTIFYSAVEASNAME", "EXPORTDOCINFOSTONORVANE", "BOMTONORVANE", "ORXDBOM"})) {
    // The file from the call's arguments. It is empty if the call named none, and ShowFile then
    // clears the caption.
    return SelectFileName;
  }
  // An unlisted number shows nothing; an unlisted name shows itself.
  return FuncName;
}

}  // namespace

// Keeps failures away from InitForm: they are reported here, and the window shows an empty file
// line while its other parts are still filled.
std::string GetMainFileItem(std::int32_t FuncNumber, const std::string& FuncName,
                            const std::string& SelectFileName) {
  ProcScope scope(
      kFrmSwFuncBusyModule, "GetMainFileItem",
      {{"FuncNumber", FuncNumber}, {"FuncName", FuncName}, {"SelectFileName", SelectFileName}});
  std::string item;
  try {
    // Number 10 without a name is in no group and gives an empty item; the name help comes back as
    // help, in the caller's spelling.
    item = MainFileItem(FuncNumber, FuncName, SelectFileName);
  } catch (...) {
    scope.ReportError();
    item.clear();
  }
  // Logged after the try block, so the log shows the final answer on both paths.
  scope.Var("MainItem", item);
  return item;
}

}  // namespace nrvsw
