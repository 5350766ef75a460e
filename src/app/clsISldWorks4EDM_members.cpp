// The members of the session interface that a session object may lack: each raises error 438
// naming the member, so a caller never takes a missing member for an answer.
#include "platform/automation/Error.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

// The default constructor of shared_ptr is constexpr, so the pointer is already empty before
// dynamic initialisers in other sources run; reading it that early gives null, not an undefined
// value. The pointer itself has no lock, so assigning it while another thread reads it needs
// synchronisation by the callers.
std::shared_ptr<clsISldWorks4EDM> gSldWorks4EDM;

using ObjectRef = clsISldWorks4EDM::ObjectRef;
using Variant = clsISldWorks4EDM::Variant;
using Long = clsISldWorks4EDM::Long;

namespace {
// The [[noreturn]] attribute is what lets the bodies below have no return statement although many
// promise a value. It holds only as long as RaiseNotSupported never returns; if that call came
// back, the behaviour would be undefined. The interface name is fixed here, so each default
// supplies its member name alone.
[[noreturn]] void NotSupported(const char* member) {
  platform::automation::RaiseNotSupported("clsISldWorks4EDM", member);
}
}  // namespace

// The writer reports the property name "Session", not "SetSession", and the reader below reports
// the same text. The pattern holds for the other property pairs too, so the error text does not
// tell whether a read or a write failed.
void clsISldWorks4EDM::SetSession(const ObjectRef&) { NotSupported("Session"); }
ObjectRef clsISldWorks4EDM::Session() { NotSupported("Session"); }
ObjectRef clsISldWorks4EDM::DocumentManager() { NotSupported("DocumentManager"); }
// Answering false would look like a real answer, namely a session outside the add-in, and the
// caller would go on with it. Raising keeps "unknown" apart from "no".
bool clsISldWorks4EDM::IsAddInSession() { NotSupported("IsAddInSession"); }
// A session that overrides the reader alone still ends up here on a write, so the two halves of a
// property have to be overridden together.
void clsISldWorks4EDM::SetIsAddInSession(bool) { NotSupported("IsAddInSession"); }
bool clsISldWorks4EDM::IsValidSession() { NotSupported("IsValidSession"); }
bool clsISldWorks4EDM::OpenSession(bool, bool, bool) { NotSupported("OpenSession"); }
bool clsISldWorks4EDM::UseOpenSession() { NotSupported("UseOpenSession"); }
// Does not return -2: that value belongs to sessions that implement the call but did not ask
// SolidWorks. A missing implementation surfaces as an error instead, so a caller that only
// compares the result never mistakes one for the other.
Long clsISldWorks4EDM::LoadAddIn(const std::string&) { NotSupported("LoadAddIn"); }
Long clsISldWorks4EDM::LoadAddIn2(const std::string&) { NotSupported("LoadAddIn2"); }
Long clsISldWorks4EDM::UnLoadAddIn(const std::string&) { NotSupported("UnLoadAddIn"); }
Long clsISldWorks4EDM::UnLoadAddIn2(const std::string&) { NotSupported("UnLoadAddIn2"); }
bool clsISldWorks4EDM::IsCOMAddInLoaded(const std::string&) { NotSupported("IsCOMAddInLoaded"); }
Long clsISldWorks4EDM::WakeUpAddIn(const std::string&) { NotSupported("WakeUpAddIn"); }
// Members without a result raise too; a silent return would let the caller believe that the
// session was released. Clean-up code that may meet a partial session has to expect this error.
void clsISldWorks4EDM::ReleaseSession() { NotSupported("ReleaseSession"); }
void clsISldWorks4EDM::Front() { NotSupported("Front"); }
void clsISldWorks4EDM::RefreshGUI() { NotSupported("RefreshGUI"); }
bool clsISldWorks4EDM::NeedsSwSession(const std::string&) { NotSupported("NeedsSwSession"); }
// UnSupported is left as the caller set it, so its value means nothing once the error has been
// raised.
bool clsISldWorks4EDM::IsAddInFunc(const std::string&, bool&) { NotSupported("IsAddInFunc"); }
// The error replaces a result code: -99 is the answer of a working dispatch for a name it does not
// know, whereas here there is no dispatch. Calls with a temporary argument list end here as well,
// because the inline overload in the class forwards to this virtual member. FnArgs stays
// unchanged.
Long clsISldWorks4EDM::CallFunc(const std::string&, Variant&, const ObjectRef&, Long, bool,
                                const std::string&, const std::string&, Long) {
  NotSupported("CallFunc");
}
// Raises at the moment of storing, so a call is not silently dropped and missed later. A session
// that supports stored calls has to override ExecStoredFuncs as well, or the stored calls can
// never be run through this interface.
Long clsISldWorks4EDM::StoreFunc(const std::string&, const Variant&, const ObjectRef&, Long, bool,
                                 const std::string&, const std::string&, Long) {
  NotSupported("StoreFunc");
}
void clsISldWorks4EDM::ExecStoredFuncs() { NotSupported("ExecStoredFuncs"); }
bool clsISldWorks4EDM::RunMacro(const std::string&, const std::string&, const std::string&) {
  NotSupported("RunMacro");
}
// Ends before anything is written to the third argument, so CallbackFnArgs still holds the
// caller's input and not a reply.
Long clsISldWorks4EDM::CallBackAddIn(const std::string&, const std::string&, std::string&) {
  NotSupported("CallBackAddIn");
}
ObjectRef clsISldWorks4EDM::GetAddInObject(const std::string&) { NotSupported("GetAddInObject"); }
void clsISldWorks4EDM::SetAddIn(const ObjectRef&) { NotSupported("AddIn"); }
ObjectRef clsISldWorks4EDM::AddIn() { NotSupported("AddIn"); }
// Reports "AddInObject", which keeps it distinct from the "AddIn" pair above when an error text is
// traced back to a member.
void clsISldWorks4EDM::SetAddInObject(const ObjectRef&) { NotSupported("AddInObject"); }
ObjectRef clsISldWorks4EDM::AddInObject() { NotSupported("AddInObject"); }
// The sink is neither stored nor released here, so the caller's ownership is unchanged after the
// error.
void clsISldWorks4EDM::SetEvents(const std::shared_ptr<ISwEventSink>&) { NotSupported("Events"); }
std::shared_ptr<ISwEventSink> clsISldWorks4EDM::Events() { NotSupported("Events"); }
void clsISldWorks4EDM::SetMessageHandler(const ObjectRef&) { NotSupported("MessageHandler"); }
ObjectRef clsISldWorks4EDM::MessageHandler() { NotSupported("MessageHandler"); }
// An empty title would be a plausible value, so the defaults for session values raise instead of
// returning empty strings or zeros. The same reasoning covers handles and ids, where 0 could pass
// for a real reading.
std::string clsISldWorks4EDM::AppTitle() { NotSupported("AppTitle"); }
std::string clsISldWorks4EDM::ClassName() { NotSupported("ClassName"); }
Long clsISldWorks4EDM::hwnd() { NotSupported("hwnd"); }
Long clsISldWorks4EDM::ThreadID() { NotSupported("ThreadID"); }
Long clsISldWorks4EDM::ProcessID() { NotSupported("ProcessID"); }
void clsISldWorks4EDM::SetSessionCookie(Long) { NotSupported("SessionCookie"); }
Long clsISldWorks4EDM::SessionCookie() { NotSupported("SessionCookie"); }
void clsISldWorks4EDM::SetConnecting(bool) { NotSupported("Connecting"); }
bool clsISldWorks4EDM::Connecting() { NotSupported("Connecting"); }
bool clsISldWorks4EDM::ShutDown() { NotSupported("ShutDown"); }
Long clsISldWorks4EDM::DateCode() { NotSupported("DateCode"); }
std::string clsISldWorks4EDM::RevisionNumber() { NotSupported("RevisionNumber"); }
void clsISldWorks4EDM::SetActivePrinter(const std::string&) { NotSupported("ActivePrinter"); }
std::string clsISldWorks4EDM::ActivePrinter() { NotSupported("ActivePrinter"); }
// Keeps its Set prefix in the error text, because it is a method without a reader of its own.
// SetActiveDocTitle, two lines below, is half of a property and reports "ActiveDocTitle".
void clsISldWorks4EDM::SetActiveDoc() { NotSupported("SetActiveDoc"); }
ObjectRef clsISldWorks4EDM::ActiveDocument() { NotSupported("ActiveDocument"); }
void clsISldWorks4EDM::SetActiveDocTitle(const std::string&) { NotSupported("ActiveDocTitle"); }
std::string clsISldWorks4EDM::ActiveDocTitle() { NotSupported("ActiveDocTitle"); }
std::string clsISldWorks4EDM::ActiveDocFullName() { NotSupported("ActiveDocFullName"); }
Long clsISldWorks4EDM::ActiveDocType() { NotSupported("ActiveDocType"); }
// IsDerived and ParentConfigName are not written, so a caller that catches the error must not use
// them as results.
std::string clsISldWorks4EDM::ActiveConfigurationName(const Variant&, bool&, std::string&) {
  NotSupported("ActiveConfigurationName");
}
Variant clsISldWorks4EDM::CustomInfo(const ObjectRef&, const std::string&, Long&,
                                     const std::string&, bool, bool, bool) {
  NotSupported("CustomInfo");
}
// Reports the same name as the reader. InfoType is a non-const reference in both signatures, and
// neither default touches it.
void clsISldWorks4EDM::SetCustomInfo(const ObjectRef&, const std::string&, Long&,
                                     const std::string&, bool, bool, bool, const Variant&) {
  NotSupported("CustomInfo");
}
Variant clsISldWorks4EDM::CustomInfos(const ObjectRef&, const std::string&) {
  NotSupported("CustomInfos");
}
void clsISldWorks4EDM::SetCustomInfos(const ObjectRef&, const std::string&, const Variant&) {
  NotSupported("CustomInfos");
}
Variant clsISldWorks4EDM::SummaryInfos(const ObjectRef&) { NotSupported("SummaryInfos"); }
void clsISldWorks4EDM::SetSummaryInfos(const ObjectRef&, const Variant&) {
  NotSupported("SummaryInfos");
}
// The default values stay in the class declaration; repeating them in this definition would be a
// compile error. A parameter added there has to be added here in the same place, or the definition
// no longer matches any declared member.
bool clsISldWorks4EDM::ExportDocInfosToNORVANE(const ObjectRef&, const std::string&,
                                               const std::string&, Long, Long, Long, const Variant&,
                                               bool, bool, bool) {
  NotSupported("ExportDocInfosToNORVANE");
}
// The ninth type is std::int16_t, not Long. Changing it on one side alone breaks the match between
// declaration and definition.
bool clsISldWorks4EDM::UpDateDocInfos(const ObjectRef&, const std::string&, const std::string&,
                                      const Variant&, bool, bool, bool, bool, std::int16_t, bool) {
  NotSupported("UpDateDocInfos");
}
bool clsISldWorks4EDM::UpDateSingleComponentsName(const ObjectRef&, Long, const std::string&,
                                                  const std::string&, const std::string&,
                                                  const std::string&, const Variant&,
                                                  const Variant&, const ObjectRef&,
                                                  const std::string&) {
  NotSupported("UpDateSingleComponentsName");
}
bool clsISldWorks4EDM::UpDateComponentsBySingleName(const ObjectRef&, const std::string&) {
  NotSupported("UpDateComponentsBySingleName");
}
bool clsISldWorks4EDM::UpDateSelectedComponent(const ObjectRef&, const std::string&, Long, bool,
                                               bool, bool) {
  NotSupported("UpDateSelectedComponent");
}
bool clsISldWorks4EDM::UpDateCompName(const std::string&, const std::string&, bool) {
  NotSupported("UpDateCompName");
}
// The text repeats the member's own spelling, here with a small d, unlike "UpDateCompName" above.
// Keeping the two equal lets a search for the reported name find the member.
bool clsISldWorks4EDM::UpdateComponentNames(const ObjectRef&) {
  NotSupported("UpdateComponentNames");
}
bool clsISldWorks4EDM::UpDateFeatureNames(const ObjectRef&, const Variant&) {
  NotSupported("UpDateFeatureNames");
}
// Two Longs, ten bools and a string follow the file name. The compiler checks the number and the
// types against the declaration, but not the meaning, so reordering flags of the same type in the
// header gives no message here.
bool clsISldWorks4EDM::UpdateDocument(const std::string&, Long, Long, bool, bool, bool, bool, bool,
                                      bool, bool, bool, bool, bool, const std::string&) {
  NotSupported("UpdateDocument");
}
ObjectRef clsISldWorks4EDM::NewDoc(const std::string&, Long, bool, Long, const std::string&, Long,
                                   const std::string&, Long, double, double, bool) {
  NotSupported("NewDoc");
}
// Raises under its own name and does not fall back to NewDoc. A session that offers only one of
// the two therefore fails visibly when the other is called.
ObjectRef clsISldWorks4EDM::NewDoc2(const std::string&, Long, bool, const std::string&, Long,
                                    const std::string&, Long, double, double) {
  NotSupported("NewDoc2");
}
// The two bool references and the two Variant references keep the caller's values. Code that
// decides from WasOpenBefore whether to close a document has to skip that step after this error,
// because the flag was never set.
ObjectRef clsISldWorks4EDM::OpenDoc(const std::string&, const std::string&, Long, bool, bool, bool,
                                    bool, bool&, bool&, bool, bool, bool, bool, bool, bool,
                                    Variant&, Variant&, bool, bool, bool, bool, bool) {
  NotSupported("OpenDoc");
}
bool clsISldWorks4EDM::InsertDoc(const std::string&, const std::string&, const ObjectRef&,
                                 const ObjectRef&, bool, bool, bool, bool) {
  NotSupported("InsertDoc");
}
// Raises instead of returning an empty string, which a caller could take for a data sheet that was
// simply not made.
std::string clsISldWorks4EDM::NewDrawingDataSheetFromModel(const ObjectRef&, const std::string&,
                                                           const std::string&, bool, bool) {
  NotSupported("NewDrawingDataSheetFromModel");
}
ObjectRef clsISldWorks4EDM::NewDrawingFromModel(const ObjectRef&, const std::string&,
                                                const std::string&, const std::string&, bool,
                                                bool) {
  NotSupported("NewDrawingFromModel");
}
ObjectRef clsISldWorks4EDM::NewDrawingFromSelectedComponent(const ObjectRef&, const std::string&,
                                                            Long, bool) {
  NotSupported("NewDrawingFromSelectedComponent");
}
ObjectRef clsISldWorks4EDM::OpenDrawingFromModel(const ObjectRef&, const std::string&,
                                                 const std::string&, const std::string&, bool,
                                                 bool) {
  NotSupported("OpenDrawingFromModel");
}
ObjectRef clsISldWorks4EDM::OpenDrawingFromSelectedComponent(const ObjectRef&, const std::string&,
                                                             Long, bool) {
  NotSupported("OpenDrawingFromSelectedComponent");
}
// The definition has to list the 26 parameter types in the declared order. The six adjacent
// strings are the header and footer texts, which cannot be told apart by type.
bool clsISldWorks4EDM::PrintDocument(const ObjectRef&, const std::string&, const std::string&,
                                     const std::string&, Long, Long, Long, bool, Long, Long, bool,
                                     double, Long, const Variant&, Long, Long, const std::string&,
                                     const std::string&, const std::string&, const std::string&,
                                     const std::string&, const std::string&, bool, bool, Long,
                                     const Variant&) {
  NotSupported("PrintDocument");
}
bool clsISldWorks4EDM::PrintDocByIniDefs(const ObjectRef&, const std::string&, const std::string&,
                                         const std::string&) {
  NotSupported("PrintDocByIniDefs");
}
bool clsISldWorks4EDM::LoadFile3(const std::string&, const std::string&) {
  NotSupported("LoadFile3");
}
// Does not try LoadFile3 as a substitute; the two defaults are independent, and a session
// overrides the one it supports.
ObjectRef clsISldWorks4EDM::LoadFile4(const std::string&, const std::string&) {
  NotSupported("LoadFile4");
}
bool clsISldWorks4EDM::GraphicsRedraw(const ObjectRef&, const std::string&, const std::string&) {
  NotSupported("GraphicsRedraw");
}
bool clsISldWorks4EDM::RebuildDoc(const ObjectRef&, const std::string&, const std::string&) {
  NotSupported("RebuildDoc");
}
// The two Long references for error and warning are not set. A caller that initialised them to 0
// would still find 0 afterwards, so they must not be read as a successful save once this has
// raised.
bool clsISldWorks4EDM::SaveDoc(const ObjectRef&, Long, Long&, Long&) { NotSupported("SaveDoc"); }
void clsISldWorks4EDM::CloseDoc(const std::string&, const ObjectRef&) { NotSupported("CloseDoc"); }
void clsISldWorks4EDM::QuitDoc(const std::string&, const ObjectRef&) { NotSupported("QuitDoc"); }
bool clsISldWorks4EDM::InsertObjectFromFileOverBOM(const std::string&, const ObjectRef&,
                                                   const std::string&, const std::string&) {
  NotSupported("InsertObjectFromFileOverBOM");
}
// Leaves the three Variant references for names and derived configurations as they were. It raises
// rather than return 0, which would be read as a document without configurations.
Long clsISldWorks4EDM::GetConfigurationCount(const ObjectRef&, bool, Variant&, Variant&, Variant&,
                                             const Variant&) {
  NotSupported("GetConfigurationCount");
}
Variant clsISldWorks4EDM::GetConfigurationNames(const ObjectRef&, bool, Long&, Variant&, Variant&,
                                                const Variant&) {
  NotSupported("GetConfigurationNames");
}
// Half of a property, so the text is "CurrentSaveAsFile", the same as in the reader below.
void clsISldWorks4EDM::SetCurrentSaveAsFile(const std::string&) {
  NotSupported("CurrentSaveAsFile");
}
std::string clsISldWorks4EDM::CurrentSaveAsFile() { NotSupported("CurrentSaveAsFile"); }
// Reports its full name including Set, as there is no matching reader.
bool clsISldWorks4EDM::SetNotifySaveAsName(const std::string&, const ObjectRef&, Long) {
  NotSupported("SetNotifySaveAsName");
}
// The last two types are a Variant and a Long, for the traversal arguments. The limit on the depth
// has its default in the class, so nothing about the traversal is decided here.
bool clsISldWorks4EDM::SaveAsToNorvane(const ObjectRef&, const std::string&, Long, bool, bool, bool,
                                       bool, bool, bool, const Variant&, Long) {
  NotSupported("SaveAsToNorvane");
}
void clsISldWorks4EDM::CleanRefsAfterSaveAs(bool, bool) { NotSupported("CleanRefsAfterSaveAs"); }
bool clsISldWorks4EDM::DoAfterSaveAsCleanRefs(const ObjectRef&, const std::string&,
                                              const ObjectRef&, bool, bool, bool, bool, bool,
                                              bool) {
  NotSupported("DoAfterSaveAsCleanRefs");
}
void clsISldWorks4EDM::PrintSaveAsReport(bool, bool) { NotSupported("PrintSaveAsReport"); }
bool clsISldWorks4EDM::SaveAsAny(const ObjectRef&, const std::string&, const std::string&, Long,
                                 Long, const std::string&) {
  NotSupported("SaveAsAny");
}
bool clsISldWorks4EDM::PublishKVX(const ObjectRef&, const std::string&, Long, const std::string&,
                                  const std::string&, Long, Long, Long, bool) {
  NotSupported("PublishKVX");
}
// Names itself and not PublishKVX: the four KVX members are separate virtual functions, and
// overriding one leaves the other three raising.
bool clsISldWorks4EDM::StartPublishKVXDialog(const ObjectRef&, const std::string&, Long,
                                             const std::string&, Long, Long, bool) {
  NotSupported("StartPublishKVXDialog");
}
bool clsISldWorks4EDM::PublishKVXNoDialog(const ObjectRef&, const std::string&, Long,
                                          const std::string&, const std::string&) {
  NotSupported("PublishKVXNoDialog");
}
bool clsISldWorks4EDM::PrintOutKVX(const ObjectRef&, const std::string&, Long, const std::string&,
                                   const std::string&) {
  NotSupported("PrintOutKVX");
}
void clsISldWorks4EDM::SaveAsNrvDocSec(const ObjectRef&, const std::string&, const std::string&,
                                       const std::string&, bool, bool) {
  NotSupported("SaveAsNrvDocSec");
}
ObjectRef clsISldWorks4EDM::SaveSelectedComponentAsNrvDocSec(const ObjectRef&, const std::string&,
                                                             Long, bool, bool) {
  NotSupported("SaveSelectedComponentAsNrvDocSec");
}
bool clsISldWorks4EDM::IsStructureElement(const ObjectRef&, Long, Long) {
  NotSupported("IsStructureElement");
}
bool clsISldWorks4EDM::DocStructureToNorvane(const ObjectRef&, const std::string&, bool) {
  NotSupported("DocStructureToNorvane");
}
bool clsISldWorks4EDM::BOMtoNORVANE(const ObjectRef&) { NotSupported("BOMtoNORVANE"); }
bool clsISldWorks4EDM::DocConfigsAllNewToNorvane(const ObjectRef&, const std::string&) {
  NotSupported("DocConfigsAllNewToNorvane");
}
bool clsISldWorks4EDM::DocConfigsStoredChangesToNORVANE(const ObjectRef&) {
  NotSupported("DocConfigsStoredChangesToNORVANE");
}
// Returns a string, so an empty result could be taken for a valid answer; the error rules that
// out. DocConfigStoreSingleChange, a few lines down, is a different member with a bool result and
// its own text.
std::string clsISldWorks4EDM::DocConfigSingleChangeToNORVANE(const std::string&, const std::string&,
                                                             const std::string&, const ObjectRef&,
                                                             const std::string&) {
  NotSupported("DocConfigSingleChangeToNORVANE");
}
bool clsISldWorks4EDM::DocConfigStoreSingleChange(const std::string&, const std::string&,
                                                  const std::string&, const ObjectRef&) {
  NotSupported("DocConfigStoreSingleChange");
}
Variant clsISldWorks4EDM::GetFirstConfigInfo(const ObjectRef&, const std::string&, Variant&) {
  NotSupported("GetFirstConfigInfo");
}
Variant clsISldWorks4EDM::SelectConfiguration(const Variant&, bool, bool, bool) {
  NotSupported("SelectConfiguration");
}
// The five references keep the values passed in. After the error a caller must not treat them as a
// format the user chose.
bool clsISldWorks4EDM::SelectSheetFormat(std::string&, Long&, Long&, double&, double&) {
  NotSupported("SelectSheetFormat");
}
Variant clsISldWorks4EDM::GetPartDependencies(const ObjectRef&) {
  NotSupported("GetPartDependencies");
}
Variant clsISldWorks4EDM::GetDrawingChildDocuments(const ObjectRef&) {
  NotSupported("GetDrawingChildDocuments");
}
void clsISldWorks4EDM::EditSelCompEDMLink(const ObjectRef&, const std::string&, Long) {
  NotSupported("EditSelCompEDMLink");
}
void clsISldWorks4EDM::EditSelCompEDMRecord(const ObjectRef&, const std::string&, Long) {
  NotSupported("EditSelCompEDMRecord");
}
void clsISldWorks4EDM::OnEDMRecordChange(const std::string&, const std::string&, const std::string&,
                                         Long) {
  NotSupported("OnEDMRecordChange");
}
void clsISldWorks4EDM::ReplaceSelectedComponent(const ObjectRef&, const std::string&, bool, bool,
                                                bool, bool, const Variant&, const Variant&, Long) {
  NotSupported("ReplaceSelectedComponent");
}
void clsISldWorks4EDM::ReplaceComponent(const ObjectRef&, const ObjectRef&, const std::string&,
                                        const std::string&, bool, const std::string&) {
  NotSupported("ReplaceComponent");
}
bool clsISldWorks4EDM::ReplaceComponent2(const ObjectRef&, const std::string&, const std::string&,
                                         bool, bool, const std::string&) {
  NotSupported("ReplaceComponent2");
}
bool clsISldWorks4EDM::ReplaceReference(const std::string&, const std::string&,
                                        const std::string&) {
  NotSupported("ReplaceReference");
}
// Does not forward to ReplaceReference, although the arguments differ by a single flag. Dropping
// the flag silently would mean ignoring a requested check.
bool clsISldWorks4EDM::ReplaceReference2(const std::string&, const std::string&, const std::string&,
                                         bool) {
  NotSupported("ReplaceReference2");
}
bool clsISldWorks4EDM::UpDateReferences(const std::string&, const std::string&, bool) {
  NotSupported("UpDateReferences");
}
bool clsISldWorks4EDM::RectifyReferences(const std::string&, bool) {
  NotSupported("RectifyReferences");
}
// Raises rather than return a bool, since either value would steer the caller. A session that is
// to receive CAD events needs overrides for this member and for the events it is sent, or the
// error comes up in the code that forwards them.
bool clsISldWorks4EDM::PreEvent(std::string&, Long&) { NotSupported("PreEvent"); }
void clsISldWorks4EDM::OnActiveModelDocChange() { NotSupported("OnActiveModelDocChange"); }
void clsISldWorks4EDM::OnDocumentLoad(std::string&, std::string&, ObjectRef&, Long&) {
  NotSupported("OnDocumentLoad");
}
void clsISldWorks4EDM::OnFileDropInAssyBegin(std::string&, ObjectRef&) {
  NotSupported("OnFileDropInAssyBegin");
}
Long clsISldWorks4EDM::OnFileDropInAssy(std::string&, ObjectRef&) {
  NotSupported("OnFileDropInAssy");
}
void clsISldWorks4EDM::OnFileNew(ObjectRef&, Long&, std::string&) { NotSupported("OnFileNew"); }
void clsISldWorks4EDM::OnFileOpen(std::string&, ObjectRef&, Long&) { NotSupported("OnFileOpen"); }
Long clsISldWorks4EDM::OnFileSave(std::string&, ObjectRef&, ObjectRef&, Long&) {
  NotSupported("OnFileSave");
}
// Does not hand over to OnFileSave: the events before and after saving have separate defaults, so
// handling the first does not cover this one.
Long clsISldWorks4EDM::PostFileSave(Long&, std::string&, ObjectRef&, ObjectRef&, Long&, bool&) {
  NotSupported("PostFileSave");
}
Long clsISldWorks4EDM::OnFileSaveAs(std::string&, ObjectRef&, Long&) {
  NotSupported("OnFileSaveAs");
}
Long clsISldWorks4EDM::OnConfigurationAdd(std::string&, ObjectRef&, Long&) {
  NotSupported("OnConfigurationAdd");
}
Long clsISldWorks4EDM::OnConfigurationRename(std::string&, std::string&, ObjectRef&, Long&) {
  NotSupported("OnConfigurationRename");
}
Long clsISldWorks4EDM::OnConfigurationDelete(std::string&, ObjectRef&, Long&) {
  NotSupported("OnConfigurationDelete");
}
// Does not fall back to OnConfigurationAdd. A session that wants derived configurations treated
// like plain ones has to forward the call in its own override.
Long clsISldWorks4EDM::OnDerivedConfigurationAdd(std::string&, ObjectRef&, Long&) {
  NotSupported("OnDerivedConfigurationAdd");
}
Long clsISldWorks4EDM::OnDerivedConfigurationRename(std::string&, std::string&, ObjectRef&, Long&) {
  NotSupported("OnDerivedConfigurationRename");
}
Long clsISldWorks4EDM::OnDerivedConfigurationDelete(std::string&, ObjectRef&, Long&) {
  NotSupported("OnDerivedConfigurationDelete");
}
Long clsISldWorks4EDM::OnComponentAdd(std::string&, ObjectRef&, Long&) {
  NotSupported("OnComponentAdd");
}
Long clsISldWorks4EDM::OnComponentRename(std::string&, std::string&, ObjectRef&, Long&) {
  NotSupported("OnComponentRename");
}
Long clsISldWorks4EDM::OnComponentDelete(std::string&, ObjectRef&, Long&) {
  NotSupported("OnComponentDelete");
}
// The writable references are not changed before the error, so the dispatcher keeps the values it
// sent.
void clsISldWorks4EDM::OnAddCustomProperty(std::string&, std::string&, std::string&, Long&,
                                           ObjectRef&, Long&) {
  NotSupported("OnAddCustomProperty");
}
void clsISldWorks4EDM::OnChangeCustomProperty(std::string&, std::string&, std::string&,
                                              std::string&, Long&, ObjectRef&, Long&) {
  NotSupported("OnChangeCustomProperty");
}
void clsISldWorks4EDM::OnPromptForFilename(Long&, std::string&, Long&, Long&) {
  NotSupported("OnPromptForFilename");
}
Long clsISldWorks4EDM::OnReferenceNotFound(std::string&) { NotSupported("OnReferenceNotFound"); }
void clsISldWorks4EDM::OnDocDestroy(ObjectRef&, ObjectRef&, Long&) { NotSupported("OnDocDestroy"); }
// Raises here as well, so a session that is notified when the application ends needs an override
// even if it has nothing to clean up; an empty body is enough.
void clsISldWorks4EDM::OnAppDestroy() { NotSupported("OnAppDestroy"); }
void clsISldWorks4EDM::OnGUICallback(Long&) { NotSupported("OnGUICallback"); }
// Setter and reader share the text "GUICallbackBusy". As the flag is not stored here, a caller
// that catches this error has no busy protection and must not assume that it was set.
void clsISldWorks4EDM::SetGUICallbackBusy(bool) { NotSupported("GUICallbackBusy"); }
bool clsISldWorks4EDM::GUICallbackBusy() { NotSupported("GUICallbackBusy"); }
// NewStatus is not adjusted, so the caller's variable holds the requested status and not a stored
// one.
void clsISldWorks4EDM::SetGUIDisplayStatus(Long, Long, Long&) { NotSupported("GUIDisplayStatus"); }
Long clsISldWorks4EDM::GUIDisplayStatus(Long, Long) { NotSupported("GUIDisplayStatus"); }
void clsISldWorks4EDM::SetCustomEventHandlingEnabled(bool) {
  NotSupported("CustomEventHandlingEnabled");
}
// Raises instead of answering false, so "switched off" stays different from "this session has no
// such switch".
bool clsISldWorks4EDM::CustomEventHandlingEnabled() { NotSupported("CustomEventHandlingEnabled"); }

}  // namespace nrvsw
