// SW_DocMgr_OpenDoc: the entry, the hand-over to the other library, the choice of the file, the
// opening and the exit that every path takes.
#include "app/clsApp.h"
#include "docmgr/clsSwDocMgr.h"
#include "docmgrfuncs/mdlswDocMgrConfigFuncs.h"
#include "docmgrfuncs/mdlswDocMgrDocMainFuncs_state.h"
#include "docops/mdlswDocMainFuncs_openoptions.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "nrv/INRV4CAD3D.h"
#include "app/ISwEventSink.h"
#include "session/mdlswFuncCalls.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// Opens a file through the Document Manager, keeping all working values in one DocMgrOpening that
// is filled from the caller's reference arguments and copied back to them at the end, also after a
// caught error. Run splits the options, then either hands the job to the other library or chooses
// the file, gets the document, settles the configuration and stamps the record. That order matters
// because each step reads what earlier ones stored. A counter shared by all calls makes a nested
// opening end without a document.
constexpr std::int32_t kDrawing = 3;

// The openings under way in this library: an opening started from inside another one (by the
// property update, the selection dialog or the hand-over) finds it above 1.
int gRunningOpens = 0;

Variant Quoted(const std::string& text) { return Variant("\"" + text + "\""); }

// A bit can only switch a flag on: a flag the caller passed as true stays true when its bit is
// clear. The mask comes last because the tests need the high bits. For example, Options 0x2003
// sets Silent, ReadOnly and UpDateInfos and leaves 3.
void TakeOptions(detail::DocMgrOpening& o) {
  o.Silent = (o.Options & kOpenSilentBit) != 0;
  o.ReadOnly = (o.Options & kOpenReadOnlyBit) != 0;
  if (o.Options & kOpenNoUpdatesBit) o.ForceNoUpDates = true;
  if (o.Options & kOpenUpdateInfosBit) o.UpDateInfos = true;
  if (o.Options & kOpenUpdateCompsBit) o.UpDateComps = true;
  o.Options &= kOpenOptionBits;
}

// The other library runs its own opening; no Document Manager document crosses the libraries,
// so the opening here ends without one.
void HandOver(detail::DocMgrOpening& o) {
  // While the event sink is busy, a blocked connection ends the opening here, before the other
  // library is called.
  if (o.Busy && Existing(gNRV4CAD3D).ConnectionIsBlocked(true)) return;
  // TakeOptions has stripped the high bits, so they are rebuilt from the flags, which may also
  // have come from the caller's own arguments. Options 2 with UpDateInfos true becomes 0x2002, and
  // the caller gets that value back in Options.
  std::int32_t options = o.Options;
  if (o.ForceNoUpDates) options |= kOpenNoUpdatesBit;
  if (o.UpDateInfos) options |= kOpenUpdateInfosBit;
  if (o.UpDateComps) options |= kOpenUpdateCompsBit;
  o.Options = options;
  Variant FnArgs(
      SafeArray::Of({Variant(o.FullFileName), Variant(options), Variant(o.Config), Variant("")}));
  Existing(gSldWorks4EDM).CallFunc("OpenDoc", FnArgs, nullptr, 5, false, "", "", 0);
}

// The file named, or the one the user picks in Norvane; false when none (or no SolidWorks
// file) was picked.
bool ChooseFile(detail::DocMgrOpening& o) {
  o.FileName = GetFileName(o.FullFileName);
  // A name with a wildcard, or a path without a file name, counts as no file. Only the full name
  // is cleared; FileName keeps the pattern, which is passed to the selection below.
  if (o.FileName.empty() || o.FileName.find('*') != std::string::npos) o.FullFileName.clear();
  if (!o.FullFileName.empty()) return true;
  std::int32_t templateTypes = 0;
  o.FullFileName = Existing(ThisApp).EDM_SelectDocument(1, o.FileName, templateTypes, true, true, 0,
                                                        "", "OPENDOC", Variant(), o.Config);
  if (o.FullFileName.empty()) return false;
  // Only a picked file is tested for its type here; a name given by the caller has already
  // returned true above.
  return SW_DocMgr_GetDocumentType(GetFileName(o.FullFileName)) != 0;
}

// The configuration whose record the opening concerns; a drawing's record is the document's.
void ChooseConfiguration(detail::DocMgrOpening& o) {
  // For a drawing both ActiveConfig and UpDateConfig stay empty, which makes the record step use
  // the document's key.
  if (o.DocType == kDrawing) return;
  bool isDerived = false;
  std::string parent;
  o.ActiveConfig =
      SW_DocMgr_GetActiveConfigurationName(Variant(DmDocumentObject(o.doc)), isDerived, parent);
  if (!o.Config.empty()) {
    o.UpDateConfig = o.Config;
  } else if (o.Busy) {
    // Without a requested configuration the active one counts only while the event sink is busy.
    // Otherwise UpDateConfig stays empty and the document's own record is stamped.
    o.UpDateConfig = o.ActiveConfig;
  }
}

void Run(detail::DocMgrOpening& o, Variant* References) {
  // The caller has already counted this opening, so 1 is the outermost call and 2 or more a nested
  // one.
  if (gRunningOpens > 1) return;
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  const auto docMgr = std::dynamic_pointer_cast<clsSwDocMgr>(session.DocumentManager());
  if (!docMgr) return;
  const auto sink = session.Events();
  o.Busy = sink && sink->Busy();
  TakeOptions(o);
  if (RunsInOtherLibrary("OpenDoc")) {
    HandOver(o);
    return;
  }
  if (!ChooseFile(o)) return;
  o.doc = docMgr->GetDocument(o.FullFileName, o.ReadOnly);
  if (!o.doc) return;
  // From here on the document's own full name replaces the requested one, so the type, the record
  // lookup and the name returned to the caller all follow it.
  o.FullFileName = o.doc->FullName();
  o.DocTitle = o.doc->Title();
  o.DocType = SW_DocMgr_GetDocumentType(o.FullFileName);
  o.FileName = o.FullFileName.empty() ? std::string() : GetFileName(o.FullFileName);
  ChooseConfiguration(o);
  detail::StampNorvaneRecord(o);
  if (References) {
    *References = Variant();
    auto searchOption = docMgr->GetSearchOptionObject();
    *References = o.doc->GetAllExternalReferences(searchOption);
  }
}

void ExitLines(ProcScope& scope, const detail::DocMgrOpening& o) {
  // Written on every path, including after an error, so empty values show how far the opening got.
  const NameValues lines = {{"FullFileName", Quoted(o.FullFileName)},
                            {"OpenSuccess", o.doc != nullptr},
                            {"AnyInfoUpDated", o.AnyInfoUpDated},
                            {"CompNamesUpDateSuccess", false},
                            {"Config", Quoted(o.Config)},
                            {"ActiveConfig", Quoted(o.ActiveConfig)},
                            {"UpDateConfig", Quoted(o.UpDateConfig)},
                            {"UpDateConfigData", !o.UpDateConfig.empty()},
                            {"IsNrvConfigType", o.IsNrvConfigType},
                            {"IsLibraryPart", o.IsLibraryPart},
                            {"ContextORXKEY", o.ContextORXKEY},
                            {"ReturnDocORXKEY", o.ReturnDocORXKEY},
                            {"ReturnConfigORXKEY", o.ReturnConfigORXKEY},
                            {"DocTitle", Quoted(o.DocTitle)},
                            {"DocType", o.DocType},
                            {"Options", o.Options},
                            {"ForceNoUpDates", o.ForceNoUpDates},
                            {"UpDateInfos", o.UpDateInfos},
                            {"UpDateComps", o.UpDateComps}};
  for (const auto& [name, value] : lines) scope.Var(name, value);
}

}  // namespace

DmDocumentRef SW_DocMgr_OpenDoc(std::string& FullFileName, std::string& Config,
                                std::int32_t& Options, bool& ForceNoUpDates, bool& UpDateInfos,
                                bool& UpDateComps, Variant* References) {
  detail::DocMgrOpening o;
  o.FullFileName = FullFileName;
  o.Config = Config;
  o.Options = Options;
  o.ForceNoUpDates = ForceNoUpDates;
  o.UpDateInfos = UpDateInfos;
  o.UpDateComps = UpDateComps;
  {
    ProcScope scope(detail::kDocMgrDocMainFuncsModule, detail::kDocMgrOpenDocProc,
                    {{"FullFileName", Quoted(o.FullFileName)},
                     {"Config", Quoted(o.Config)},
                     {"Options", o.Options},
                     {"ForceNoUpDates", o.ForceNoUpDates},
                     {"UpDateInfos", o.UpDateInfos},
                     {"UpDateComps", o.UpDateComps}},
                    ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
    CountInScope running(gRunningOpens);
    // Cleared before Run, so a nested call, a hand-over or a failed opening cannot leave old
    // references with the caller.
    if (References) *References = Variant();
    try {
      Run(o, References);
    } catch (...) {
      // An error after the document was obtained leaves o.doc set, so the caller still receives
      // that document and has to close it.
      scope.ReportError();
    }
    ExitLines(scope, o);
  }
  FullFileName = o.FullFileName;
  Config = o.Config;
  Options = o.Options;
  ForceNoUpDates = o.ForceNoUpDates;
  UpDateInfos = o.UpDateInfos;
  UpDateComps = o.UpDateComps;
  return o.doc;
}

}  // namespace nrvsw
