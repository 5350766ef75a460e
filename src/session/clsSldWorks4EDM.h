/*
 * Declares the concrete session object that callers reach through clsISldWorks4EDM, and the
 * function that puts it into the application core's slot. Calls travel outwards through the
 * session, document and GUI members, while CAD events and the callback object's notification
 * travel inwards through the event members and the private handler. Both directions share the
 * private fields: the held helper objects, two flags and a table of GUI states. Outside code
 * cannot construct the object and has to go through New(), which also ties the end steps to the
 * last reference. Those steps let go of the helpers before they release the session.
 */
#pragma once
// The session object: the one implementation of the session interface in each library. It
// forwards to the session module, holds the add-in's callback object (and receives its connected
// notification), the add-in object, the CAD event sink, the OLE message handler and the Document
// Manager access object, and keeps the GUI flags and display states. Members marked "per library"
// have one version in each deliverable; the document functions forward to the slots of their
// subsystems (an empty slot raises error 438 naming the procedure).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Events.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

// The class name as plain text. Being inline, it is one array shared by all source files that
// include this header, not a separate copy in each of them.
inline constexpr char kClsSldWorks4EDM_Module[] = "clsSldWorks4EDM";

// Default arguments are taken from the static type of the expression, not from the object. A call
// through a clsISldWorks4EDM pointer uses the interface's defaults, and a call through this class
// uses the ones written below. A default therefore has to be changed in both places, or the same
// call means two things depending on the pointer's type. The override keyword makes the compiler
// check the parameter types, but it does not compare the defaults.
class clsSldWorks4EDM : public clsISldWorks4EDM {
 public:
  // A new object; its end steps run when the last reference goes, as an explicit step of a
  // deleter that never throws.
  static std::shared_ptr<clsSldWorks4EDM> New();

  // ---------------------------------------------------------------- session and add-ins
  void SetSession(const ObjectRef& NewSession) override;
  // The reference comes back by value, so the caller holds one of its own. A copy kept beyond
  // ReleaseSession is not taken away from the caller and has to be dropped there.
  ObjectRef Session() override;
  // There is no setter beside this getter: documentManager_ is filled from inside the object, and
  // callers can read it but not replace it. RunEndSteps drops the held reference before the
  // session is released.
  ObjectRef DocumentManager() override;
  // The class has no field of its own for this answer. The two flags among the private fields
  // concern the GUI callback and custom event handling, so do not look for this one there.
  bool IsAddInSession() override;
  void SetIsAddInSession(bool SetValue) override;
  bool IsValidSession() override;
  // The bool is all that the call itself hands back. A caller that needs the session object
  // fetches it with Session() afterwards.
  bool OpenSession(bool AutomaticAppStart = false, bool DisableCreateObject = false,
                   bool ShowProcessViewer = false) override;  // per library
  bool UseOpenSession() override;                             // per library
  Long LoadAddIn(const std::string& AddInDLL) override;
  // Takes one text just as LoadAddIn does, so the compiler cannot notice a value meant for the
  // other variant. The same holds for the two unload members that follow.
  Long LoadAddIn2(const std::string& AddInFullFileName) override;
  Long UnLoadAddIn(const std::string& AddInDLL) override;
  Long UnLoadAddIn2(const std::string& AddInFullFileName) override;
  // Expects a class identifier where the load and unload members expect a DLL or file name. All of
  // them are plain texts, so a mix-up compiles.
  bool IsCOMAddInLoaded(const std::string& AddInCLSID) override;
  Long WakeUpAddIn(const std::string& AddInDLL) override;  // per library
  // Releasing the session is also one of the late steps of RunEndSteps. There it follows the
  // add-in object, the callback object, the event sink and the Document Manager access object, so
  // that these helpers are let go while the session they belong to is still held.
  void ReleaseSession() override;
  void Front() override;
  void RefreshGUI() override;  // per library
  // The three texts go in the order file, module, procedure. Since they share one type, swapped
  // arguments are not caught when compiling.
  bool RunMacro(const std::string& FullFileName, const std::string& MdlName,
                const std::string& ProcName) override;
  // CallbackFnArgs is a writable reference: the call can change the caller's text, and the caller
  // has to pass a string variable, not a literal.
  Long CallBackAddIn(const std::string& AddInDLL, const std::string& CallbackFnName,
                     std::string& CallbackFnArgs) override;
  // Identifies the add-in by its class identifier, as IsCOMAddInLoaded does, and not by the DLL
  // name that CallBackAddIn takes.
  ObjectRef GetAddInObject(const std::string& CLSID) override;  // per library

  // ---------------------------------------------------------------- named functions
  bool NeedsSwSession(const std::string& FnName) override;
  // Gives two answers: the returned bool and UnSupported, which is written through the reference.
  // A caller needs a bool variable for the second one and should look at both.
  bool IsAddInFunc(const std::string& FnName, bool& UnSupported) override;
  // Per library: the add-in hands the call to the busy form when the definitions ask for it.
  using clsISldWorks4EDM::CallFunc;
  // Declaring this one overload would hide the interface's other CallFunc overloads from anyone
  // who holds a clsSldWorks4EDM; the using line above keeps them visible. FnArgs is writable here,
  // so arguments can come back changed.
  Long CallFunc(const std::string& FnName, Variant& FnArgs, const ObjectRef& swDoc = nullptr,
                Long EDM_Context = 5, bool EDM_IsInContext = false,
                const std::string& EDM_ContextFile = "", const std::string& EDM_ContextKEY = "",
                Long EDM_ReturnType = 0) override;
  // Has the parameter list of CallFunc with one difference: FnArgs is read only. A stored call
  // therefore cannot hand changed arguments back to the caller through this parameter, so
  // functions that answer through their arguments belong in CallFunc.
  Long StoreFunc(const std::string& FnName, const Variant& FnArgs, const ObjectRef& swDoc = nullptr,
                 Long EDM_Context = 5, bool EDM_IsInContext = false,
                 const std::string& EDM_ContextFile = "", const std::string& EDM_ContextKEY = "",
                 Long EDM_ReturnType = 0) override;
  // Takes nothing and returns nothing, so the result codes of the functions it runs do not come
  // back as a return value. Code that needs a function's code has to use CallFunc.
  void ExecStoredFuncs() override;

  // ---------------------------------------------------------------- helper objects
  void SetAddIn(const ObjectRef& SetAddIn) override;
  ObjectRef AddIn() override;
  // Passing null does not clear addInObject_ in a library where KeepsAddInObjectOnNothing answers
  // true. Code shared by the libraries must not rely on this setter to drop the reference; that is
  // left to the end steps.
  void SetAddInObject(const ObjectRef& SetAddInObject) override;
  ObjectRef AddInObject() override;
  // The sink is held by shared pointer in events_. It stays alive as long as this object or
  // another holder keeps it, so replacing it here destroys the earlier sink only if nobody else
  // holds that one.
  void SetEvents(const std::shared_ptr<ISwEventSink>& SetEventClass) override;
  std::shared_ptr<ISwEventSink> Events() override;
  void SetMessageHandler(const ObjectRef& SetHandler) override;  // per library
  ObjectRef MessageHandler() override;                           // per library

  // ---------------------------------------------------------------- session values
  std::string AppTitle() override;
  std::string ClassName() override;
  Long hwnd() override;
  Long ThreadID() override;
  Long ProcessID() override;
  // The counterpart of SessionCookie(). As with the add-in session flag, none of the private
  // fields below stores the value.
  void SetSessionCookie(Long Cookie) override;
  Long SessionCookie() override;
  void SetConnecting(bool ConnectStatus) override;
  bool Connecting() override;
  bool ShutDown() override;
  Long DateCode() override;
  std::string RevisionNumber() override;
  // A name set here cannot be read back through ActivePrinter. Code that needs the name later has
  // to remember it, and PrintDocument has a parameter of its own for the printer.
  void SetActivePrinter(const std::string& PrinterName) override;
  // Nothing keeps the printer: an empty text.
  std::string ActivePrinter() override;
  // Has no parameter for a document: the caller cannot name the one it means, and the choice is
  // made inside. The result is read with ActiveDocument() and the title, name and type members
  // that follow.
  void SetActiveDoc() override;
  ObjectRef ActiveDocument() override;
  void SetActiveDocTitle(const std::string& Title) override;
  std::string ActiveDocTitle() override;
  std::string ActiveDocFullName() override;
  Long ActiveDocType() override;
  // Three answers in one call: the name is returned, and IsDerived and ParentConfigName are
  // written through their references. Document is a Variant and not an ObjectRef, so the signature
  // accepts more than an object reference.
  std::string ActiveConfigurationName(const Variant& Document, bool& IsDerived,
                                      std::string& ParentConfigName) override;
  void SetCurrentSaveAsFile(const std::string& fileName) override;
  std::string CurrentSaveAsFile() override;

  // ---------------------------------------------------------------- document functions
  // Each forwards to its subsystem's procedure (clsSldWorks4EDM_docfuncs.cpp).
  Variant CustomInfo(const ObjectRef& Model, const std::string& InfoKey, Long& InfoType,
                     const std::string& Config = "", bool OnWriteCreateNewInfo = true,
                     bool OnWriteCompareType = true, bool OnWriteReplaceType = true) override;
  // Has no default arguments, unlike CustomInfo. The value comes last and has no default, and C++
  // allows a default only where all later parameters have one too. A caller must therefore spell
  // out the configuration and all three write flags.
  void SetCustomInfo(const ObjectRef& Model, const std::string& InfoKey, Long& InfoType,
                     const std::string& Config, bool OnWriteCreateNewInfo, bool OnWriteCompareType,
                     bool OnWriteReplaceType, const Variant& InfoValue) override;
  Variant CustomInfos(const ObjectRef& Model, const std::string& Config = "") override;
  // Config has to be given here although CustomInfos can leave it out, again because the value
  // follows it. An empty text is what the reader passes when its caller names no configuration.
  void SetCustomInfos(const ObjectRef& Model, const std::string& Config,
                      const Variant& Infos) override;
  Variant SummaryInfos(const ObjectRef& Model) override;
  void SetSummaryInfos(const ObjectRef& Model, const Variant& Infos) override;
  // The three type numbers do not share a default: the action type starts at 0, the object and
  // target types at -1. DefaultImportInfos defaults to the missing marker, which lets the
  // procedure tell an omitted argument from an empty value.
  bool ExportDocInfosToNORVANE(const ObjectRef& ModelDoc, const std::string& DocFullName = "",
                               const std::string& Config = "", Long EDM_ImportActionType = 0,
                               Long EDM_ImportObjectType = -1, Long EDM_ImportTargetType = -1,
                               const Variant& DefaultImportInfos = Variant::Missing(),
                               bool DocWasOpenBefore = false, bool DocWasVisibleBefore = false,
                               bool Silent = false) override;
  // DocORXKEY is a Variant so that it can be left out altogether, which an empty text could not
  // express. LogFileNr is a 16-bit number and not a file name; its default 0 is the value that
  // SetCustomInfos passes for no log file.
  bool UpDateDocInfos(const ObjectRef& ModelDoc, const std::string& DocFullName = "",
                      const std::string& Config = "", const Variant& DocORXKEY = Variant::Missing(),
                      bool IsInContext = false, bool DocWasOpenBefore = false, bool Silent = false,
                      bool RebuildDocOnUpDates = true, std::int16_t LogFileNr = 0,
                      bool NoLoopConfigs = false) override;
  // IsNrvConfig and IsLibraryPart are Variants and not bools, which gives them a third state:
  // true, false, or not stated by the caller. Turning them into bools would lose the last one.
  bool UpDateSingleComponentsName(
      const ObjectRef& Component, Long DocType, const std::string& NewCompName = "",
      const std::string& FullFileName = "", const std::string& RefdConfig = "",
      const std::string& ORXKEY = "", const Variant& IsNrvConfig = Variant::Missing(),
      const Variant& IsLibraryPart = Variant::Missing(), const ObjectRef& TopLevelAssy = nullptr,
      const std::string& TopLevelAssyRefdConfig = "") override;
  // With an empty UpDateComponent this does the same as UpdateComponentNames, because both hand
  // their call to one procedure and the other member passes an empty text.
  bool UpDateComponentsBySingleName(const ObjectRef& SuperDoc,
                                    const std::string& UpDateComponent) override;
  bool UpDateSelectedComponent(const ObjectRef& SuperDoc, const std::string& SuperDocName,
                               Long SelType, bool UpDateCompNames = false,
                               bool UpDateFileProps = false,
                               bool UpDateInAllOpenDocs = false) override;
  // Works from file names alone; no document object is handed in. UpDateInAllOpenDocs has to be
  // switched on by the caller.
  bool UpDateCompName(const std::string& CompFileName, const std::string& SuperDocFileName = "",
                      bool UpDateInAllOpenDocs = false) override;
  bool UpdateComponentNames(const ObjectRef& SuperDoc) override;
  bool UpDateFeatureNames(const ObjectRef& Part, const Variant& FeatureUpDateInfos) override;
  // Given just a file name, the defaults switch on the referenced files, custom infos,
  // configuration infos, component names, saving and forced visibility. The active-configuration
  // limit, the update in all open documents, the limit to open writeable documents and the rebuild
  // stay off. A caller that must not save has to pass SaveUpdateDocs explicitly.
  bool UpdateDocument(const std::string& FullFileName, Long FileOpenOptions = 0,
                      Long FileSaveOptions = 0, bool UpdateReferencedFiles = true,
                      bool UpdateCustomInfos = true, bool UpdateConfigInfos = true,
                      bool UpdateComponentNames = true, bool UpdateActiveConfigOnly = false,
                      bool UpdateDocCompNameInAllOpenDocs = false,
                      bool UpdateOpenWriteableDocsOnly = false, bool RebuildUpdateDocs = false,
                      bool SaveUpdateDocs = true, bool ForceVisibilityOnUpDate = true,
                      const std::string& LogFile = "") override;
  ObjectRef NewDoc(const std::string& FullFileName = "", Long DocType = 0,
                   bool SelectTemplate = false, Long DocTemplateTypes = 0,
                   const std::string& DocTemplate = "", Long DwgTemplateType = 0,
                   const std::string& CustomDwgTemplate = "", Long DwgPaperSize = 0,
                   double DwgPaperWidth = 0, double DwgPaperHeight = 0,
                   bool RapidDraft = false) override;
  // Not a drop-in replacement for NewDoc: it lacks DocTemplateTypes and RapidDraft, so positions
  // shift. The fourth argument is a number in NewDoc and the template text here.
  ObjectRef NewDoc2(const std::string& FullFileName = "", Long DocType = 0,
                    bool SelectTemplate = false, const std::string& DocTemplate = "",
                    Long DwgTemplateType = 0, const std::string& CustomDwgTemplate = "",
                    Long DwgPaperSize = 0, double DwgPaperWidth = 0,
                    double DwgPaperHeight = 0) override;
  // The defaults start at GetNewDoc because ExtReferences before it is a writable reference that
  // needs a variable of the caller. WasOpenBefore, WasVisibleBefore, DocDependencies and
  // ExtReferences are all written back; the first two let a caller remember the state that the
  // document had before the call.
  ObjectRef OpenDoc(const std::string& FullFileName, const std::string& Config, Long Options,
                    bool Visible, bool Activate, bool TraverseDependencies,
                    bool ForceUseFolderSearchRules, bool& WasOpenBefore, bool& WasVisibleBefore,
                    bool GetOnlyOpenDoc, bool ForceNoUpDates, bool UpDateInfos, bool UpDateComps,
                    bool SelectConfig, bool GetReadOnlyInfo, Variant& DocDependencies,
                    Variant& ExtReferences, bool GetNewDoc = false, bool RebuildDoc = false,
                    bool CheckOpenByOtherUser = false, bool ForceLocalExecute = false,
                    bool GraphicsRedraw = true) override;
  bool InsertDoc(const std::string& InsertDocFullName, const std::string& ConfigName = "",
                 const ObjectRef& DocToInsert = nullptr, const ObjectRef& TargetDoc = nullptr,
                 bool NamedView = false, bool SelectConfig = false, bool InsertNewDoc = false,
                 bool UseAlwaysDefaultInsertionPoint = false) override;
  std::string NewDrawingDataSheetFromModel(const ObjectRef& Drawing,
                                           const std::string& SwDrawingFullName = "",
                                           const std::string& SwDrawingTitle = "",
                                           bool CopyFamilyDataSheetOnMultiConfigs = false,
                                           bool Silent = false) override;
  ObjectRef NewDrawingFromModel(const ObjectRef& Model, const std::string& ModelFullName = "",
                                const std::string& ModelConfig = "",
                                const std::string& ModelORXKEY = "", bool IsLibraryPart = false,
                                bool Silent = false) override;
  ObjectRef NewDrawingFromSelectedComponent(const ObjectRef& SuperDoc,
                                            const std::string& SuperDocName = "", Long SelType = 0,
                                            bool Silent = false) override;
  ObjectRef OpenDrawingFromModel(const ObjectRef& Model, const std::string& ModelFullName = "",
                                 const std::string& ModelConfig = "",
                                 const std::string& ModelORXKEY = "", bool IsLibraryPart = false,
                                 bool Silent = false) override;
  ObjectRef OpenDrawingFromSelectedComponent(const ObjectRef& SuperDoc,
                                             const std::string& SuperDocName = "", Long SelType = 0,
                                             bool Silent = false) override;
  // Left to the defaults, the call asks for one copy with FromPage and ToPage both 1. A caller
  // that wants pages 2 to 4 has to pass 2 and 4. PaperSize and RangesArray default to the missing
  // marker, so leaving them out differs from passing an empty value.
  bool PrintDocument(const ObjectRef& DocumentToPrint = nullptr,
                     const std::string& PrintDocFullName = "", const std::string& PrinterName = "",
                     const std::string& PrintToFileName = "", Long FromPage = 1, Long ToPage = 1,
                     Long numCopies = 1, bool collate = false, Long PageSetupToUse = 0,
                     Long PrintOrientation = 0, bool PrintScaleToFit = false, double PrintScale = 0,
                     Long PaperSource = 0, const Variant& PaperSize = Variant::Missing(),
                     Long PaperLength = 0, Long PaperWidth = 0, const std::string& LeftHeader = "",
                     const std::string& CenterHeader = "", const std::string& RightHeader = "",
                     const std::string& LeftFooter = "", const std::string& CenterFooter = "",
                     const std::string& RightFooter = "", bool SetFullHeader = false,
                     bool SetFullFooter = false, Long PageSetupSetResolution = 0,
                     const Variant& RangesArray = Variant::Missing()) override;
  bool PrintDocByIniDefs(const ObjectRef& PrintDoc = nullptr,
                         const std::string& PrintDocFullName = "",
                         const std::string& IniFileName = "",
                         const std::string& PrintToFileName = "") override;
  bool LoadFile3(const std::string& fileName, const std::string& ArgString) override;
  // Takes the same two texts as LoadFile3 but answers an object reference where that one answers a
  // bool. Use this one when the loaded document is needed afterwards.
  ObjectRef LoadFile4(const std::string& fileName, const std::string& ArgString) override;
  bool GraphicsRedraw(const ObjectRef& ModelDoc, const std::string& DocFullName = "",
                      const std::string& DocORXKEY = "") override;
  bool RebuildDoc(const ObjectRef& ModelDoc, const std::string& DocFullName = "",
                  const std::string& DocORXKEY = "") override;
  // FileSaveError and FileSaveWarning are separate outputs beside the returned bool, so a caller
  // has to supply two Long variables even if it looks at the bool alone.
  bool SaveDoc(const ObjectRef& swDoc, Long FileSaveOptions, Long& FileSaveError,
               Long& FileSaveWarning) override;
  void CloseDoc(const std::string& DocName, const ObjectRef& swDoc = nullptr) override;
  void QuitDoc(const std::string& DocName, const ObjectRef& swDoc = nullptr) override;
  bool InsertObjectFromFileOverBOM(const std::string& ObjectFile, const ObjectRef& TargetDrawing,
                                   const std::string& SheetName = "",
                                   const std::string& ViewName = "") override;
  // Asks the same question as GetConfigurationNames with the answers exchanged: here the count is
  // returned and the names are written to a reference, there the names are returned and the count
  // is written.
  Long GetConfigurationCount(const ObjectRef& Document, bool IgnoreDerivedConfigs,
                             Variant& ConfigNames, Variant& DerivedConfigs,
                             Variant& DerivedParentConfigs,
                             const Variant& ExcludeNameConfigs = Variant::Missing()) override;
  Variant GetConfigurationNames(const ObjectRef& Document, bool IgnoreDerivedConfigs,
                                Long& ConfigCount, Variant& DerivedConfigs,
                                Variant& DerivedParentConfigs,
                                const Variant& ExcludeNameConfigs = Variant::Missing()) override;
  bool SetNotifySaveAsName(const std::string& NotifyFileName, const ObjectRef& Document,
                           Long DocType) override;
  // TraverseStopLevel defaults to the largest Long, a depth that no real document structure
  // reaches, so the default amounts to no limit. TraverseDown is a Variant so that the procedure
  // can tell an omitted choice from an explicit false.
  bool SaveAsToNorvane(const ObjectRef& StartDocument, const std::string& StartDocName,
                       Long SelType, bool CopyKnownDocs = false, bool SaveAsAnyDocs = false,
                       bool CheckKnownOnly = false, bool SuppressAllOKMsg = false,
                       bool ReplaceRefsToSavedAsDocs = false, bool HandleExtRefdFiles = false,
                       const Variant& TraverseDown = Variant::Missing(),
                       Long TraverseStopLevel = std::numeric_limits<Long>::max()) override;
  // Shares its two parameters with PrintSaveAsReport. AppendData is on unless the caller switches
  // it off, so a call with one argument appends.
  void CleanRefsAfterSaveAs(bool SaveAsCopy, bool AppendData = true) override;
  bool DoAfterSaveAsCleanRefs(const ObjectRef& SaveAsStartDoc,
                              const std::string& SaveAsStartDocName,
                              const ObjectRef& ActiveConfiguration = nullptr,
                              bool StartDocWasOpen = false, bool DocIsLibraryPart = false,
                              bool DoTraverseDown = false, bool DoSaveAsCopy = false,
                              bool UpdateComponentNames = false,
                              bool UpDateFeatureNames = false) override;
  void PrintSaveAsReport(bool SaveAsCopy, bool AppendData = true) override;
  bool SaveAsAny(const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName,
                 const std::string& SaveAsFileName, Long SaveAsVersion = 0, Long SaveAsOptions = 0,
                 const std::string& SheetName = "") override;
  // The three delays default to 0. They are neighbouring Longs in the order start, fill, close, so
  // an exchange of two of them compiles.
  bool PublishKVX(const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName,
                  Long FileOpenOptions, const std::string& Config,
                  const std::string& SaveAsFullFileName, Long StartDialogDelay = 0,
                  Long FillDialogDelay = 0, Long CloseKVXDelay = 0,
                  bool WasOpenBefore = false) override;
  bool StartPublishKVXDialog(const ObjectRef& DocToClose, const std::string& DocToCloseName,
                             Long DocToCloseOpenOptions, const std::string& DocToCloseConfig,
                             Long DialogStartDelay = 0, Long KVXCloseRetard = 0,
                             bool MustCloseDoc = false) override;
  bool PublishKVXNoDialog(const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName,
                          Long FileOpenOptions, const std::string& Config,
                          const std::string& SaveAsFullFileName) override;
  bool PrintOutKVX(const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName,
                   Long FileOpenOptions, const std::string& Config,
                   const std::string& SaveAsFullFileName) override;
  void SaveAsNrvDocSec(const ObjectRef& MainDoc, const std::string& MainDocFullName = "",
                       const std::string& MainDocConfig = "", const std::string& MainDocORXKEY = "",
                       bool IsLibraryPart = false, bool CreateDataSheet = false) override;
  // The ObjectRef in the signature comes from the interface; the implementation answers null even
  // when its work is done. Do not test the result for success.
  ObjectRef SaveSelectedComponentAsNrvDocSec(const ObjectRef& SuperDoc,
                                             const std::string& SuperDocName = "", Long SelType = 0,
                                             bool Silent = false,
                                             bool CreateDataSheet = false) override;
  bool IsStructureElement(const ObjectRef& Child, Long SuppressionCheckMask,
                          Long VisibilityCheckMask) override;
  bool DocStructureToNorvane(const ObjectRef& StartDocument, const std::string& StartDocName,
                             bool TraverseDown) override;
  bool BOMtoNORVANE(const ObjectRef& BOMDrawing) override;
  bool DocConfigsAllNewToNorvane(const ObjectRef& Document,
                                 const std::string& SaveAsSetFullFileName = "") override;
  bool DocConfigsStoredChangesToNORVANE(const ObjectRef& Document) override;
  std::string DocConfigSingleChangeToNORVANE(const std::string& OldConfigName,
                                             const std::string& NewConfigName,
                                             const std::string& ParentConfigName,
                                             const ObjectRef& Document,
                                             const std::string& DocORXKEY = "") override;
  bool DocConfigStoreSingleChange(const std::string& OldConfigName,
                                  const std::string& NewConfigName,
                                  const std::string& ParentConfigName,
                                  const ObjectRef& Document) override;
  Variant GetFirstConfigInfo(const ObjectRef& Document, const std::string& SecondConfigName,
                             Variant& ConfigNames) override;
  Variant SelectConfiguration(const Variant& Document, bool EmptyStringOnSingleConfig = true,
                              bool EmptyStringOnActiveConfigSelect = true,
                              bool NoDialog = false) override;
  // All five parameters are writable references and none has a default, so the caller provides
  // variables for the template, its type, the paper size and both measures, and reads the
  // selection from them.
  bool SelectSheetFormat(std::string& DwgTemplateFile, Long& DwgTemplateType, Long& DwgPaperSize,
                         double& DwgPaperWidth, double& DwgPaperHeight) override;
  Variant GetPartDependencies(const ObjectRef& PartDocument) override;
  Variant GetDrawingChildDocuments(const ObjectRef& DrawingDoc) override;
  void EditSelCompEDMLink(const ObjectRef& EditLinkDoc, const std::string& EditLinkDocName,
                          Long SelType) override;
  void EditSelCompEDMRecord(const ObjectRef& EditRecordDoc, const std::string& EditRecordDocName,
                            Long SelType) override;
  void OnEDMRecordChange(const std::string& ChangeFileName,
                         const std::string& SuperDocFileName = "",
                         const std::string& ContextORXKEY = "", Long WaitDelay = 0) override;
  // ReplaceAllInstances and ReAttachMates may stay unstated here, as their missing markers show.
  // ReplaceComponent2 takes both as plain bools without defaults, so its caller has to decide.
  void ReplaceSelectedComponent(const ObjectRef& SuperDoc, const std::string& SuperDocName = "",
                                bool ConfigSelect = false, bool ReplaceByNewestVersion = false,
                                bool ReplaceByCopy = false, bool NewVersion = false,
                                const Variant& ReplaceAllInstances = Variant::Missing(),
                                const Variant& ReAttachMates = Variant::Missing(),
                                Long SelectFileTemplateTypes = 0) override;
  void ReplaceComponent(const ObjectRef& SuperDoc, const ObjectRef& Component,
                        const std::string& NewCompFileName, const std::string& NewCompConfigName,
                        bool ConfigSelect = false, const std::string& ContextORXKEY = "") override;
  bool ReplaceComponent2(const ObjectRef& SuperDoc, const std::string& NewCompFileName,
                         const std::string& NewCompConfigName, bool ReplaceAllInstances,
                         bool ReAttachMates, const std::string& ContextORXKEY = "") override;
  bool ReplaceReference(const std::string& FullFileName, const std::string& OldReference,
                        const std::string& NewReference) override;
  // Extends ReplaceReference by one flag. With CheckReplaceSuccess left at false, the caller has
  // not asked for the check, which should be kept in mind when reading the returned bool.
  bool ReplaceReference2(const std::string& FullFileName, const std::string& OldReference,
                         const std::string& NewReference,
                         bool CheckReplaceSuccess = false) override;
  bool UpDateReferences(const std::string& FullFileName,
                        const std::string& ReferenceSearchPath = "",
                        bool CheckReplaceSuccess = false) override;
  bool RectifyReferences(const std::string& RectifyDocName, bool TraverseDown) override;

  // ---------------------------------------------------------------- CAD events (per library)
  bool PreEvent(std::string& OnEventFunc, Long& DocType) override;
  void OnActiveModelDocChange() override;
  // Event arguments arrive as writable references, here and in the handlers below that take any.
  // An assignment to a parameter inside a handler therefore reaches the sender's variable; work on
  // a local copy unless that is intended.
  void OnDocumentLoad(std::string& DocTitle, std::string& DocPath, ObjectRef& Document,
                      Long& DocType) override;
  void OnFileDropInAssyBegin(std::string& fileName, ObjectRef& Document) override;
  Long OnFileDropInAssy(std::string& fileName, ObjectRef& Document) override;
  void OnFileNew(ObjectRef& NewDoc, Long& DocType, std::string& TemplateName) override;
  void OnFileOpen(std::string& fileName, ObjectRef& Document, Long& DocType) override;
  // Document and Model are two references of one type, Document first. PostFileSave and
  // OnDocDestroy keep this order, whereas OnFileSaveAs receives Document alone.
  Long OnFileSave(std::string& fileName, ObjectRef& Document, ObjectRef& Model,
                  Long& DocType) override;
  Long PostFileSave(Long& SaveType, std::string& fileName, ObjectRef& Document, ObjectRef& Model,
                    Long& DocType, bool& IsStoredEventExecution) override;
  Long OnFileSaveAs(std::string& fileName, ObjectRef& Document, Long& DocType) override;
  Long OnConfigurationAdd(std::string& ConfigName, ObjectRef& Document, Long& DocType) override;
  // The old name comes first, then the new one. The derived-configuration and component rename
  // handlers use the same order.
  Long OnConfigurationRename(std::string& OldConfigName, std::string& NewConfigName,
                             ObjectRef& Document, Long& DocType) override;
  Long OnConfigurationDelete(std::string& ConfigName, ObjectRef& Document, Long& DocType) override;
  Long OnDerivedConfigurationAdd(std::string& ConfigName, ObjectRef& Document,
                                 Long& DocType) override;
  Long OnDerivedConfigurationRename(std::string& OldConfigName, std::string& NewConfigName,
                                    ObjectRef& Document, Long& DocType) override;
  Long OnDerivedConfigurationDelete(std::string& ConfigName, ObjectRef& Document,
                                    Long& DocType) override;
  Long OnComponentAdd(std::string& CompName, ObjectRef& Document, Long& DocType) override;
  Long OnComponentRename(std::string& OldCompName, std::string& NewCompName, ObjectRef& Document,
                         Long& DocType) override;
  Long OnComponentDelete(std::string& CompName, ObjectRef& Document, Long& DocType) override;
  void OnAddCustomProperty(std::string& propName, std::string& Config, std::string& Value,
                           Long& ValueType, ObjectRef& Document, Long& DocType) override;
  void OnChangeCustomProperty(std::string& propName, std::string& Config, std::string& OldValue,
                              std::string& newValue, Long& ValueType, ObjectRef& Document,
                              Long& DocType) override;
  void OnPromptForFilename(Long& OpenOrSave, std::string& SuggestedFileName, Long& DocType,
                           Long& Cause) override;
  Long OnReferenceNotFound(std::string& fileName) override;
  void OnDocDestroy(ObjectRef& Document, ObjectRef& Model, Long& DocType) override;
  void OnAppDestroy() override;

  // ---------------------------------------------------------------- GUI
  void OnGUICallback(Long& Number) override;  // per library
  // Writes the flag that GUICallbackBusy reads. It is a plain bool without a counter, so nested
  // users would clear it for each other: after two calls with true, one call with false already
  // ends the busy state.
  void SetGUICallbackBusy(bool Busy) override;
  bool GUICallbackBusy() override;
  // The status is reached through GUIStatusCell, which answers null outside its range; that case
  // has to be handled before a value is stored. Type 10 with number 25 has a cell, whereas type 12
  // or number 100 has none.
  void SetGUIDisplayStatus(Long GUIType, Long Number, Long& NewStatus) override;  // per library
  Long GUIDisplayStatus(Long GUIType, Long Number) override;                      // per library
  void SetCustomEventHandlingEnabled(bool SetValue) override;                     // per library
  bool CustomEventHandlingEnabled() override;                                     // per library

 private:
  // Private so that outside code cannot make an object without the deleter of New(). The class
  // declares no destructor that runs Class_Terminate, so an object made in another way would
  // vanish without its end steps.
  clsSldWorks4EDM() = default;

  // The end: per library; the add-in's runs the shared steps below.
  void Class_Terminate();
  // End steps 2 to 7: add-in object, callback object, event sink, Document Manager access object,
  // session release and reset.
  void RunEndSteps();
  // The handler of the callback object's AddInConnectedNotify: the first notification marks the
  // add-in connected and runs the application core's step for it.
  void AddInCallbacks_AddInConnectedNotify();
  // Per library: whether that step is told that this library started SolidWorks.
  static bool AddInConnectedAfterOwnStart();
  // Per library: whether setting the add-in object to Nothing keeps the held one (the
  // Norvane-side session keeps what it found; the add-in drops it when SolidWorks disconnects).
  static bool KeepsAddInObjectOnNothing();
  // Holds the callback object and moves the reception of its events to it.
  void HoldAddInCallbacks(const ObjectRef& callbacks);
  // The table cell of a GUI item; null outside GUI types 9 to 11 and numbers 0 to 99.
  Long* GUIStatusCell(Long GUIType, Long Number);

  // Change this field through HoldAddInCallbacks. Assigning it directly would leave addInEvents_
  // receiving from the earlier callback object while the new one stays unheard.
  ObjectRef addInCallbacks_;
  // Declared after addInCallbacks_, and members are destroyed in reverse order, so the binding
  // goes before the reference to the object whose events it receives. Keep the two in this order.
  platform::automation::EventBinding addInEvents_;
  // Whether a null from the setter empties this field depends on KeepsAddInObjectOnNothing. The
  // end steps drop it first of all the helpers that they list.
  ObjectRef addInObject_;
  std::shared_ptr<ISwEventSink> events_;
  // Not named in the list of RunEndSteps. Unless a library's own end lets go of it earlier, the
  // reference lasts until the members are destroyed.
  ObjectRef messageHandler_;
  ObjectRef documentManager_;
  // Starts out not busy, so a new object does not look as if a callback were already running.
  bool guiCallbackBusy_ = false;
  bool customEventHandlingEnabled_ = false;
  // Three rows for GUI types 9 to 11 and a hundred columns for numbers 0 to 99, 300 cells in all.
  // The empty braces set them to 0; without them the cells would start with indeterminate values.
  // A new GUI type needs a further row here as well as a wider range in GUIStatusCell.
  std::array<std::array<Long, 100>, 3> guiDisplayStatus_{};
};

// Fills the application core's slot of the session object (when the library loads).
void InstallSessionClasses();

}  // namespace nrvsw
