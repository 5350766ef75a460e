// Printing a document by print definitions: where it runs, the definitions read, then one print
// for parts and assemblies or the print jobs of a drawing.
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "print/mdlswDocMainFuncs_print.h"
#include "print/mdlswDocMainFuncs_detail.h"
#include "print/mdlswDocMainFuncs_printbyini.h"
#include "print/mdlswDocMainFuncs_printdoc.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using detail::kDocMainFuncsModule;
using detail::kEngineeringDocument;
using detail::kPrintByIniProc;
using detail::Quoted;
using detail::TrueFalse;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// Prints a document by print definitions, either through the other library or here. The entry
// function opens the log scope, asks RunsInOtherLibrary which way to go, and turns any exception
// into a false result. On the local path the document type picks the definition rows: a drawing is
// split into jobs by sheet paper, any other type is printed once from the general row.
constexpr auto kFunctionName = "PRINTDOCBYINI";
constexpr std::int32_t kOpenOptions = 2;
constexpr std::int32_t kDrawing = 3;

// PrintDocFullName is in and out: a given object replaces it with its hand-over name, while
// without an object the passed name has to do. An empty name ends the call with false before
// anything is sent.
bool HandOverPrintDocByIniDefs(const ObjectRef& PrintDoc, std::string& PrintDocFullName,
                               const std::string& IniFileName, const std::string& PrintToFileName) {
  if (PrintDoc) PrintDocFullName = detail::HandOverName(PrintDoc);
  if (PrintDocFullName.empty()) return false;
  Variant args(
      SafeArray::Of({Variant(PrintDocFullName), Variant(kOpenOptions), Variant(std::string()),
                     Variant(IniFileName), Variant(PrintToFileName)}));
  // The document goes over twice, by name in the arguments and as the object itself. Only a return
  // code of 0 counts as success.
  return Existing(gSldWorks4EDM)
             .CallFunc(kFunctionName, args, PrintDoc, kEngineeringDocument, false, "", "", 0) == 0;
}

// Needs the open object; unlike the hand-over, a name alone gives false here.
bool PrintHere(const ObjectRef& PrintDoc, const std::string& PrintDocFullName,
               const std::string& IniFileName, const std::string& PrintToFileName) {
  if (!PrintDoc) return false;
  const std::int32_t docType = CLng(CallMethod(PrintDoc, "GetType"));
  detail::PrintRows rows = detail::ReadPrintRows(docType, IniFileName);
  // PrintDrawingJobs takes the rows as changeable because it writes the chosen sheet ranges into
  // the general row. For other types the paper-size rows stay unused.
  if (docType == kDrawing)
    return detail::PrintDrawingJobs(PrintDoc, PrintDocFullName, rows, PrintToFileName);
  return detail::PrintBySetup(PrintDoc, PrintDocFullName, rows.general, PrintToFileName);
}

}  // namespace

bool SW_PrintDocByIniDefs(const ObjectRef& PrintDoc, std::string& PrintDocFullName,
                          const std::string& IniFileName, const std::string& PrintToFileName) {
  ProcScope scope(kDocMainFuncsModule, kPrintByIniProc,
                  {{"Document", Quoted(PrintDocFullName)},
                   {"IniFile", " " + Quoted(IniFileName)},
                   {"PrintToFileName", " " + Quoted(PrintToFileName)}},
                  ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  bool success = false;
  try {
    if (RunsInOtherLibrary(kFunctionName)) {
      success = HandOverPrintDocByIniDefs(PrintDoc, PrintDocFullName, IniFileName, PrintToFileName);
    } else {
      success = PrintHere(PrintDoc, PrintDocFullName, IniFileName, PrintToFileName);
    }
  } catch (...) {
    // The jobs after the error were not printed, so the run did not do what it was asked.
    scope.ReportError();
    success = false;
  }
  // Stands after the try block so that the results are logged after an error too; the name may by
  // then be the one set by the hand-over.
  scope.Var("Success", TrueFalse(success));
  scope.Var("Document", Quoted(PrintDocFullName));
  scope.Var("PrintToFileName", Quoted(PrintToFileName));
  return success;
}

}  // namespace nrvsw
