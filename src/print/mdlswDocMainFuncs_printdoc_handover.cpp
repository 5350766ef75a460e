// SW_PrintDocument called in the library where it does not run: its arguments handed to the other
// library as the argument array of the function PRINTDOCUMENT.
#include "foundation/Existing.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "print/mdlswDocMainFuncs_detail.h"
#include "print/mdlswDocMainFuncs_printdoc.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// The name is an empty string when the document has no active configuration.
std::string ActiveConfigurationName(const platform::automation::ObjectRef& doc) {
  const Variant config = CallMethod(doc, "GetActiveConfiguration");
  // The answer may be no object at all or an object variable set to Nothing; both must be ruled
  // out before the name is read from it.
  if (!config.IsObject() || config.IsNothing()) return {};
  return CStr(GetProperty(config.AsObject(), "Name"));
}

// Empty, Missing and Null become an empty string, so the argument array holds a plain value at
// this place; a paper number or name passes unchanged.
Variant HandedPaperSize(const Variant& paper) {
  return paper.IsEmpty() || paper.IsMissing() || paper.IsNull() ? Variant(std::string()) : paper;
}

}  // namespace

// The fields can be written although the arguments are const, so the full name found here stays in
// the caller's argument object.
bool HandOverPrintDocument(const PrintDocArgs& a) {
  std::string configName;
  if (a.DocumentToPrint) {
    a.PrintDocFullName = HandOverName(a.DocumentToPrint);
    configName = ActiveConfigurationName(a.DocumentToPrint);
  }
  // Without a document the call can still go through if the caller gave a full name. With neither,
  // nothing is called and the result is false.
  if (a.PrintDocFullName.empty()) return false;
  // The values carry no names, so the receiver can tell them apart only by position. A value
  // added, dropped or moved here has to be matched on the receiving side.
  Variant args(SafeArray::Of(
      {Variant(a.PrintDocFullName), Variant(std::string("0")),   Variant(configName),
       Variant(a.PrinterName),      Variant(a.PrintToFileName),  Variant(a.FromPage),
       Variant(a.ToPage),           Variant(a.numCopies),        Variant(a.collate),
       Variant(a.PageSetupToUse),   Variant(a.PrintOrientation), Variant(a.PrintScaleToFit),
       Variant(a.PrintScale),       Variant(a.PaperSource),      HandedPaperSize(a.PaperSize),
       Variant(a.PaperLength),      Variant(a.PaperWidth),       Variant(a.LeftHeader),
       Variant(a.CenterHeader),     Variant(a.RightHeader),      Variant(a.LeftFooter),
       Variant(a.CenterFooter),     Variant(a.RightFooter),      Variant(a.SetFullHeader),
       Variant(a.SetFullFooter)}));
  // The array travels as one argument, followed by the document itself. Only an answer of 0 counts
  // as success.
  return Existing(gSldWorks4EDM)
             .CallFunc("PrintDocument", args, a.DocumentToPrint, kEngineeringDocument, false, "",
                       "", 0) == 0;
}

}  // namespace nrvsw::detail
