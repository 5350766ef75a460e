// SW_OpenDoc: the entry, the run-or-forward decision and the exit that every path takes; the
// phases of a call that runs here live in the mdlswDocMainFuncs_open* files.
#include "docops/mdlswDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs_opening.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/ISwEventSink.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// The running opens: a nested call (from an event that an open raised) finds it above 1.
int gRunningOpens = 0;

// Has to run before anything opens the document, since afterwards it would be found in any case.
// Visible is asked only of a document that was found.
void DocumentLookedUp(detail::DocOpening& o) {
  const ObjectRef doc = SW_GetOpenDocumentByName(o.FullFileName);
  o.WasOpenBefore = doc != nullptr;
  o.WasVisibleBefore = doc && CBool(GetProperty(doc, "Visible"));
}

// Runs the call in the other library: the flags travel packed in Options.
void Forward(detail::DocOpening& o) {
  // Looked up even when the blocked connection ends the call below, so the caller still learns
  // whether the document was open.
  DocumentLookedUp(o);
  // The connection is asked about only when an event started this open; a direct call is forwarded
  // without the question.
  if (o.CalledByEvent && Existing(gNRV4CAD3D).ConnectionIsBlocked(true)) return;
  // Joins the option bits that Run set aside with the decoded flags in one number. This packed
  // value is also what the caller gets back in Options.
  o.Options = PackOpenOptions(o.askedOptions, o.flags);
  Variant FnArgs(SafeArray::Of(
      {Variant(o.FullFileName), Variant::Long(o.Options), Variant(o.Config), Variant("")}));
  // The configuration goes along as the third argument, but a change the other library makes to it
  // is not read back into o.Config.
  Existing(gSldWorks4EDM).CallFunc("OpenDoc", FnArgs, o.doc, 5, false, "", "", 0);
  // The lookup by name decides the result and replaces whatever the call left in o.doc; null means
  // that no document is open under this name.
  o.doc = SW_GetOpenDocumentByName(o.FullFileName);
}

// A phase that returns false ends the call without an error: SW_OpenDoc still writes the exit
// lines and returns what o.doc holds at that point. The phases without a result cannot stop the
// flow except by throwing.
void RunHere(detail::DocOpening& o) {
  if (!detail::FindDocument(o)) return;
  detail::CloseForWriteAccess(o);
  if (!detail::ChooseConfiguration(o)) return;
  if (!detail::OpenClosedDocument(o)) return;
  if (!detail::CheckDocument(o)) return;
  detail::UpdateFromNorvane(o);
  detail::FinishOpening(o);
}

// SW_OpenDoc has already counted itself here, so the outermost open sees 1 and goes on, while an
// open started from within it sees 2 and returns at once. Options and the flags then go back to
// the caller as they were passed.
void Run(detail::DocOpening& o) {
  if (gRunningOpens > 1 || !detail::CadApplication()) return;
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  const auto sink = session.Events();
  // Without an event sink the call counts as not coming from an event.
  o.CalledByEvent = sink && sink->Busy();
  // The plain open options are taken from Options as the caller passed it, before
  // DecodeOpenOptions receives the number for the flags. Forward needs both parts to pack them
  // again.
  o.askedOptions = o.Options & kOpenOptionBits;
  DecodeOpenOptions(o.Options, o.flags);
  // ForceLocalExecute overrides the decision for the other library and keeps the call here.
  if (RunsInOtherLibrary("OpenDoc") && !o.ForceLocalExecute) {
    Forward(o);
  } else {
    RunHere(o);
  }
}

// The order matters: ExitLines writes this list again from index 2 on. An entry added before
// Options would shift that start, and Config would then appear twice in the exit lines.
NameValues EntryLines(const detail::DocOpening& o) {
  return {{"FullFileName", detail::QuotedName(o.FullFileName)},
          {"Config", detail::QuotedName(o.Config)},
          {"Options", o.Options},
          {"Visible", o.flags.Visible},
          {"Activate", o.flags.Activate},
          {"TraverseDependencies", o.TraverseDependencies},
          {"ForceUseFolderSearchRules", o.ForceUseFolderSearchRules},
          {"GetOnlyOpenDoc", o.flags.GetOnlyOpenDoc},
          {"ForceNoUpDates", o.flags.ForceNoUpDates},
          {"UpDateInfos", o.flags.UpDateInfos},
          {"UpDateComps", o.flags.UpDateComps},
          {"SelectConfig", o.flags.SelectConfig},
          {"GetReadOnlyInfo", o.GetReadOnlyInfo},
          {"GetNewDoc", o.flags.GetNewDoc},
          {"RebuildDoc", o.RebuildDoc},
          {"CheckOpenByOtherUser", o.flags.CheckOpenByOtherUser},
          {"ForceLocalExecute", o.ForceLocalExecute},
          {"GraphicsRedraw", o.GraphicsRedraw}};
}

void ExitLines(ProcScope& scope, const detail::DocOpening& o) {
  const NameValues lines = {{"FullFileName", detail::QuotedName(o.FullFileName)},
                            {"OpenSuccess", o.doc != nullptr},
                            {"CalledByEvent", o.CalledByEvent},
                            {"IsReOpenDoc", o.IsReOpenDoc},
                            {"AnyInfoUpDated", o.AnyInfoUpDated},
                            {"CompNamesUpDateSuccess", o.CompNamesUpDateSuccess},
                            {"Config", detail::QuotedName(o.Config)},
                            {"ActiveConfig", detail::QuotedName(o.ActiveConfig)},
                            {"UpDateConfig", detail::QuotedName(o.UpDateConfig)},
                            {"IsNrvConfigType", o.IsNrvConfigType},
                            {"IsLibraryPart", o.IsLibraryPart},
                            {"ContextORXKEY", o.ContextORXKEY},
                            {"ReturnDocORXKEY", o.ReturnDocORXKEY},
                            {"ReturnConfigORXKEY", o.ReturnConfigORXKEY},
                            {"DocTitle", detail::QuotedName(o.DocTitle)},
                            {"DocType", o.DocType},
                            {"WasOpenBefore", o.WasOpenBefore},
                            {"WasVisibleBefore", o.WasVisibleBefore}};
  for (const auto& [name, value] : lines) scope.Var(name, value);
  // "Options=" and the flags from "Visible=" on, as they are now.
  const NameValues entry = EntryLines(o);
  for (std::size_t i = 2; i < entry.size(); ++i) scope.Var(entry[i].first, entry[i].second);
}

}  // namespace

// Splits at the last backslash: C:\Parts\a.sldprt gives the file name a.sldprt and the folder
// C:\Parts, without the closing backslash. A name without a backslash leaves the folder empty. A
// forward slash does not separate and stays in the name.
void detail::DocOpening::TakeNameAndFolder() {
  const auto slash = FullFileName.rfind('\\');
  FileName = slash == std::string::npos ? FullFileName : FullFileName.substr(slash + 1);
  Folder = slash == std::string::npos ? std::string() : FullFileName.substr(0, slash);
}

// Copies the arguments into one DocOpening, lets the phases work on it and copies the changeable
// ones back at the end. A new reference parameter therefore needs a line in both copies.
ObjectRef SW_OpenDoc(std::string& FullFileName, std::string& Config, std::int32_t& Options,
                     bool& Visible, bool& Activate, bool TraverseDependencies,
                     bool ForceUseFolderSearchRules, bool& WasOpenBefore, bool& WasVisibleBefore,
                     bool& GetOnlyOpenDoc, bool& ForceNoUpDates, bool& UpDateInfos,
                     bool& UpDateComps, bool& SelectConfig, bool GetReadOnlyInfo,
                     Variant& DocDependencies, Variant& ExtReferences, bool& GetNewDoc,
                     bool RebuildDoc, bool& CheckOpenByOtherUser, bool ForceLocalExecute,
                     bool GraphicsRedraw) {
  detail::DocOpening o;
  o.FullFileName = FullFileName;
  o.Config = Config;
  o.Options = Options;
  // Filled by position, and the order differs from the parameter list: SelectConfig comes third
  // here. All values are bool, so the compiler would not notice two that are swapped.
  o.flags = {Visible,        Activate,    SelectConfig, GetOnlyOpenDoc,      GetNewDoc,
             ForceNoUpDates, UpDateInfos, UpDateComps,  CheckOpenByOtherUser};
  o.TraverseDependencies = TraverseDependencies;
  o.ForceUseFolderSearchRules = ForceUseFolderSearchRules;
  o.GetReadOnlyInfo = GetReadOnlyInfo;
  // These two are held by address, not copied: they are the caller's own variables, and so are
  // missing from the copies back at the end.
  o.DocDependencies = &DocDependencies;
  o.ExtReferences = &ExtReferences;
  o.RebuildDoc = RebuildDoc;
  o.ForceLocalExecute = ForceLocalExecute;
  o.GraphicsRedraw = GraphicsRedraw;

  // Must stand before Run, which reads the count to recognise a nested open.
  CountInScope running(gRunningOpens);
  ProcScope scope(detail::kDocMainFuncsModule, detail::kOpenDocProc, EntryLines(o),
                  ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  try {
    Run(o);
  } catch (...) {
    // The flow goes on after an error: the exit lines are written, the arguments go back and a
    // document already in o.doc is returned. SW_NewDoc differs here and returns null.
    scope.ReportError();
  }
  ExitLines(scope, o);

  // Only now does the caller see changes, so an event handler running during the open cannot read
  // them from the caller's variables.
  FullFileName = o.FullFileName;
  Config = o.Config;
  Options = o.Options;
  Visible = o.flags.Visible;
  Activate = o.flags.Activate;
  WasOpenBefore = o.WasOpenBefore;
  WasVisibleBefore = o.WasVisibleBefore;
  GetOnlyOpenDoc = o.flags.GetOnlyOpenDoc;
  ForceNoUpDates = o.flags.ForceNoUpDates;
  UpDateInfos = o.flags.UpDateInfos;
  UpDateComps = o.flags.UpDateComps;
  SelectConfig = o.flags.SelectConfig;
  GetNewDoc = o.flags.GetNewDoc;
  CheckOpenByOtherUser = o.flags.CheckOpenByOtherUser;
  return o.doc;
}

// Null stands both for a document that is not open and for a failed call; only the reported error
// tells them apart.
ObjectRef SW_GetOpenDocumentByName(const std::string& FullFileName) {
  ProcScope scope(detail::kDocMainFuncsModule, "SW_GetOpenDocumentByName",
                  {{"FullFileName", FullFileName}});
  ObjectRef doc;
  try {
    // Without a CAD session the call fails and is reported as any other error.
    const Variant answer =
        CallMethod(detail::CadApplication(), "GetOpenDocumentByName", FullFileName);
    if (answer.IsObject()) doc = answer.AsObject();
  } catch (...) {
    scope.ReportError();
  }
  // Written after a failed call too, then with OpenSuccess false.
  scope.Var("FullFileName", FullFileName);
  scope.Var("OpenSuccess", doc != nullptr);
  return doc;
}

}  // namespace nrvsw
