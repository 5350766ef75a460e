/*
 * Gives the rest of the program one polymorphic access point to a CAD session, reached through a
 * shared global pointer. Virtual dispatch leads a call either to the session's override or to a
 * default body that raises an error, so a session can implement part of the interface and still be
 * a complete object. The class holds no data, so cached values, stored calls and the event sink
 * have to live in the implementing class. Results come back as return values or through non-const
 * reference parameters, and CAD events enter through the same object.
 */
#pragma once
// The session interface: how every part of a library reaches the CAD session, its cached values,
// the CAD add-ins, the named-function dispatch, the document functions, the CAD events and the
// GUI callbacks. The members stand in the published order. A member whose work a session object
// does not offer raises error 438 naming it (the defaults in clsISldWorks4EDM_members.cpp), so a
// caller never takes a missing member for an answer.
//
// Parameters that the member or its callee writes back are T&; the others are read only. Optional
// parameters carry the published defaults.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "foundation/SharedNames.h"
#include "platform/automation/Variant.h"
#include "app/ISwEventSink.h"

namespace nrvsw {

// None of the members is pure virtual, so a derived class with a missing or mistyped override
// still compiles and quietly keeps the raising default. Mark overrides with the override keyword
// so that a wrong parameter type becomes a compile error. Default arguments are taken from the
// static type of the object expression, not from the override that runs, so a derived class that
// states other defaults would behave differently when called through this interface.
class clsISldWorks4EDM {
 public:
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  using Long = nrvsw::Long;

  // Virtual so that a derived session is destroyed completely even when it is deleted through a
  // pointer to this interface.
  virtual ~clsISldWorks4EDM() = default;

  // ---------------------------------------------------------------- session and add-ins
  // Attaches the CAD application (SldWorks) as the session; Nothing releases it.
  virtual void SetSession(const ObjectRef& NewSession);
  // Pairs with SetSession. This reader and the others in the class are not const, so they cannot
  // be called through a const session. That leaves an override free to change state while reading,
  // as the creation of DocumentManager on first read needs.
  virtual ObjectRef Session();
  // The Document Manager access object (clsSwDocMgr), made on first read.
  virtual ObjectRef DocumentManager();
  virtual bool IsAddInSession();
  // The flag comes from outside, so an override has to keep the value for IsAddInSession to answer
  // with.
  virtual void SetIsAddInSession(bool SetValue);
  virtual bool IsValidSession();
  // The three flags are positional and default to false: OpenSession(true) switches on
  // AutomaticAppStart only, and reaching ShowProcessViewer means spelling out the two before it,
  // as in OpenSession(false, false, true).
  virtual bool OpenSession(bool AutomaticAppStart = false, bool DisableCreateObject = false,
                           bool ShowProcessViewer = false);
  virtual bool UseOpenSession();
  // SolidWorks' answers of the add-in calls; -2 when SolidWorks was not asked.
  virtual Long LoadAddIn(const std::string& AddInDLL);
  // Has the same signature as LoadAddIn but names its argument AddInFullFileName rather than
  // AddInDLL. Both are plain strings, so the compiler cannot notice when the wrong kind of name is
  // passed.
  virtual Long LoadAddIn2(const std::string& AddInFullFileName);
  virtual Long UnLoadAddIn(const std::string& AddInDLL);
  virtual Long UnLoadAddIn2(const std::string& AddInFullFileName);
  // Answers with a bool, so unlike the Long add-in calls it has no separate value such as -2 for
  // the case that nothing was asked. The key here is a CLSID, not a file name.
  virtual bool IsCOMAddInLoaded(const std::string& AddInCLSID);
  virtual Long WakeUpAddIn(const std::string& AddInDLL);
  // SetSession with an empty reference also releases the session, so overrides of the two have to
  // agree on the state they leave behind.
  virtual void ReleaseSession();
  virtual void Front();
  virtual void RefreshGUI();
  virtual bool NeedsSwSession(const std::string& FnName);
  // UnSupported is a non-const reference, so the caller must pass a bool variable and can read it
  // beside the return value. The two together can tell apart more cases than a single bool could.
  virtual bool IsAddInFunc(const std::string& FnName, bool& UnSupported);
  // Runs a named function through the function dispatch; its result (0 is success, -1 failure as
  // a rule, -99 for a name the library does not support). What the function writes into FnArgs
  // reaches the caller.
  virtual Long CallFunc(const std::string& FnName, Variant& FnArgs,
                        const ObjectRef& swDoc = nullptr, Long EDM_Context = 5,
                        bool EDM_IsInContext = false, const std::string& EDM_ContextFile = "",
                        const std::string& EDM_ContextKEY = "", Long EDM_ReturnType = 0);
  // For arguments the caller does not read back.
  Long CallFunc(const std::string& FnName, Variant&& FnArgs, const ObjectRef& swDoc = nullptr,
                Long EDM_Context = 5, bool EDM_IsInContext = false,
                const std::string& EDM_ContextFile = "", const std::string& EDM_ContextKEY = "",
                Long EDM_ReturnType = 0) {
    // FnArgs has a name here and is therefore an lvalue, so this call resolves to the virtual
    // overload taking Variant&. Wrapping it in std::move would select this same overload again and
    // recurse without end. A derived class that overrides CallFunc hides this overload in its own
    // scope; callers using the derived type need a using declaration for it.
    return CallFunc(FnName, FnArgs, swDoc, EDM_Context, EDM_IsInContext, EDM_ContextFile,
                    EDM_ContextKEY, EDM_ReturnType);
  }
  // Takes the same list as CallFunc, but FnArgs is const: the run comes later through
  // ExecStoredFuncs, when the caller's variable may be gone, so nothing is written back into it.
  // An override that keeps the call must hold its own copies or references, since the parameters
  // themselves may refer to temporaries that end with this call.
  virtual Long StoreFunc(const std::string& FnName, const Variant& FnArgs,
                         const ObjectRef& swDoc = nullptr, Long EDM_Context = 5,
                         bool EDM_IsInContext = false, const std::string& EDM_ContextFile = "",
                         const std::string& EDM_ContextKEY = "", Long EDM_ReturnType = 0);
  // Neither takes arguments nor returns a value, so the result codes of the stored functions do
  // not reach the caller through this member. Code that needs the result of a function has to use
  // CallFunc.
  virtual void ExecStoredFuncs();
  virtual bool RunMacro(const std::string& FullFileName, const std::string& MdlName,
                        const std::string& ProcName);
  // Runs a function inside the CAD add-in from outside; a change of CallbackFnArgs by the callee
  // reaches the caller.
  virtual Long CallBackAddIn(const std::string& AddInDLL, const std::string& CallbackFnName,
                             std::string& CallbackFnArgs);
  virtual ObjectRef GetAddInObject(const std::string& CLSID);

  // ---------------------------------------------------------------- helper objects
  // The add-in's callback object (clsSwAddInCallbacks); the session object receives its events.
  virtual void SetAddIn(const ObjectRef& SetAddIn);
  virtual ObjectRef AddIn();
  // A separate property from AddIn with the same type. Setting one does not imply the other, and
  // mixing them up compiles without a message, because both carry a plain ObjectRef.
  virtual void SetAddInObject(const ObjectRef& SetAddInObject);
  virtual ObjectRef AddInObject();
  // The sink is passed as a shared_ptr, so a session that stores it keeps it alive. A sink that in
  // turn holds the session by shared_ptr would form a cycle, and neither would be freed until one
  // side lets go.
  virtual void SetEvents(const std::shared_ptr<ISwEventSink>& SetEventClass);
  virtual std::shared_ptr<ISwEventSink> Events();
  virtual void SetMessageHandler(const ObjectRef& SetHandler);
  virtual ObjectRef MessageHandler();

  // ---------------------------------------------------------------- session values
  virtual std::string AppTitle();
  virtual std::string ClassName();
  virtual Long hwnd();
  virtual Long ThreadID();
  virtual Long ProcessID();
  // The cookie is handed in by the caller and read back through SessionCookie; this interface
  // gives it no default value and no special number for "not set".
  virtual void SetSessionCookie(Long Cookie);
  virtual Long SessionCookie();
  // The flag is set and cleared by the caller, with no scope object to reset it. Code that sets it
  // to true must also reset it on its error paths, or Connecting keeps reporting true.
  virtual void SetConnecting(bool ConnectStatus);
  virtual bool Connecting();
  virtual bool ShutDown();
  virtual Long DateCode();
  virtual std::string RevisionNumber();
  virtual void SetActivePrinter(const std::string& PrinterName);
  virtual std::string ActivePrinter();
  // Despite the Set prefix this is not the writer of a property: it takes no document, so the
  // override has to find out for itself which one is active. ActiveDocument is the reader that
  // hands a document out.
  virtual void SetActiveDoc();
  virtual ObjectRef ActiveDocument();
  // The title can be set on its own, apart from SetActiveDoc, so an override that caches both has
  // to decide how they stay in step.
  virtual void SetActiveDocTitle(const std::string& Title);
  virtual std::string ActiveDocTitle();
  virtual std::string ActiveDocFullName();
  virtual Long ActiveDocType();
  // Document is a Variant rather than an ObjectRef, so an override must check what it holds before
  // using it as an object. IsDerived and ParentConfigName need variables at the call, since a
  // non-const reference does not bind to a literal.
  virtual std::string ActiveConfigurationName(const Variant& Document, bool& IsDerived,
                                              std::string& ParentConfigName);

  // ---------------------------------------------------------------- document functions
  virtual Variant CustomInfo(const ObjectRef& Model, const std::string& InfoKey, Long& InfoType,
                             const std::string& Config = "", bool OnWriteCreateNewInfo = true,
                             bool OnWriteCompareType = true, bool OnWriteReplaceType = true);
  // The new value stands last, after the flags, so none of the arguments can have a default. To
  // write with the settings that CustomInfo assumes, pass "", true, true, true before InfoValue.
  // InfoType is a non-const reference here too and needs a variable.
  virtual void SetCustomInfo(const ObjectRef& Model, const std::string& InfoKey, Long& InfoType,
                             const std::string& Config, bool OnWriteCreateNewInfo,
                             bool OnWriteCompareType, bool OnWriteReplaceType,
                             const Variant& InfoValue);
  virtual Variant CustomInfos(const ObjectRef& Model, const std::string& Config = "");
  // Config stands before Infos and so has to be spelled out; an empty string matches the default
  // of the reader CustomInfos.
  virtual void SetCustomInfos(const ObjectRef& Model, const std::string& Config,
                              const Variant& Infos);
  virtual Variant SummaryInfos(const ObjectRef& Model);
  virtual void SetSummaryInfos(const ObjectRef& Model, const Variant& Infos);
  // The object type and target type default to -1, while the action type defaults to 0, so an
  // explicit 0 for either of the first two is different from leaving it out. DefaultImportInfos
  // uses Variant::Missing(), which marks an omitted argument rather than an empty one.
  virtual bool ExportDocInfosToNORVANE(
      const ObjectRef& ModelDoc, const std::string& DocFullName = "",
      const std::string& Config = "", Long EDM_ImportActionType = 0, Long EDM_ImportObjectType = -1,
      Long EDM_ImportTargetType = -1, const Variant& DefaultImportInfos = Variant::Missing(),
      bool DocWasOpenBefore = false, bool DocWasVisibleBefore = false, bool Silent = false);
  // DocORXKEY is a Variant here, while several other members take it as a string, so an omitted
  // key can be told from an empty one. RebuildDocOnUpDates is the one flag that defaults to true,
  // and LogFileNr is a 16-bit integer, which an override has to repeat exactly to match.
  virtual bool UpDateDocInfos(const ObjectRef& ModelDoc, const std::string& DocFullName = "",
                              const std::string& Config = "",
                              const Variant& DocORXKEY = Variant::Missing(),
                              bool IsInContext = false, bool DocWasOpenBefore = false,
                              bool Silent = false, bool RebuildDocOnUpDates = true,
                              std::int16_t LogFileNr = 0, bool NoLoopConfigs = false);
  // IsNrvConfig and IsLibraryPart have three states: true, false and omitted. An override has to
  // test for the missing value before converting either to bool, or an omitted argument is taken
  // for an answer the caller never gave.
  virtual bool UpDateSingleComponentsName(
      const ObjectRef& Component, Long DocType, const std::string& NewCompName = "",
      const std::string& FullFileName = "", const std::string& RefdConfig = "",
      const std::string& ORXKEY = "", const Variant& IsNrvConfig = Variant::Missing(),
      const Variant& IsLibraryPart = Variant::Missing(), const ObjectRef& TopLevelAssy = nullptr,
      const std::string& TopLevelAssyRefdConfig = "");
  virtual bool UpDateComponentsBySingleName(const ObjectRef& SuperDoc,
                                            const std::string& UpDateComponent);
  // The three trailing flags default to false, so a call with only the document, its name and
  // SelType asks for none of the optional updates.
  virtual bool UpDateSelectedComponent(const ObjectRef& SuperDoc, const std::string& SuperDocName,
                                       Long SelType, bool UpDateCompNames = false,
                                       bool UpDateFileProps = false,
                                       bool UpDateInAllOpenDocs = false);
  virtual bool UpDateCompName(const std::string& CompFileName,
                              const std::string& SuperDocFileName = "",
                              bool UpDateInAllOpenDocs = false);
  // Spelled with a small d, unlike the neighbouring UpDate members. C++ is case-sensitive, so an
  // override written as UpDateComponentNames would be a new, unrelated method.
  virtual bool UpdateComponentNames(const ObjectRef& SuperDoc);
  virtual bool UpDateFeatureNames(const ObjectRef& Part, const Variant& FeatureUpDateInfos);
  // A call with only a file name switches on saving and six of the ten flags in total. Turning
  // saving off means spelling out the arguments up to SaveUpdateDocs, the twelfth: the name, two
  // option values, eight flags, then false. The parameter UpdateComponentNames hides the member of
  // that name inside an override, which then has to write this->UpdateComponentNames(...) to call
  // it.
  virtual bool UpdateDocument(const std::string& FullFileName, Long FileOpenOptions = 0,
                              Long FileSaveOptions = 0, bool UpdateReferencedFiles = true,
                              bool UpdateCustomInfos = true, bool UpdateConfigInfos = true,
                              bool UpdateComponentNames = true, bool UpdateActiveConfigOnly = false,
                              bool UpdateDocCompNameInAllOpenDocs = false,
                              bool UpdateOpenWriteableDocsOnly = false,
                              bool RebuildUpdateDocs = false, bool SaveUpdateDocs = true,
                              bool ForceVisibilityOnUpDate = true, const std::string& LogFile = "");
  virtual ObjectRef NewDoc(const std::string& FullFileName = "", Long DocType = 0,
                           bool SelectTemplate = false, Long DocTemplateTypes = 0,
                           const std::string& DocTemplate = "", Long DwgTemplateType = 0,
                           const std::string& CustomDwgTemplate = "", Long DwgPaperSize = 0,
                           double DwgPaperWidth = 0, double DwgPaperHeight = 0,
                           bool RapidDraft = false);
  // Takes the list of NewDoc without DocTemplateTypes and RapidDraft. The fourth argument is
  // therefore a string here and a Long there, so a call cannot be moved between the two by
  // changing only the name.
  virtual ObjectRef NewDoc2(const std::string& FullFileName = "", Long DocType = 0,
                            bool SelectTemplate = false, const std::string& DocTemplate = "",
                            Long DwgTemplateType = 0, const std::string& CustomDwgTemplate = "",
                            Long DwgPaperSize = 0, double DwgPaperWidth = 0,
                            double DwgPaperHeight = 0);
  // WasOpenBefore, WasVisibleBefore, DocDependencies and ExtReferences are written back.
  virtual ObjectRef OpenDoc(const std::string& FullFileName, const std::string& Config,
                            Long Options, bool Visible, bool Activate, bool TraverseDependencies,
                            bool ForceUseFolderSearchRules, bool& WasOpenBefore,
                            bool& WasVisibleBefore, bool GetOnlyOpenDoc, bool ForceNoUpDates,
                            bool UpDateInfos, bool UpDateComps, bool SelectConfig,
                            bool GetReadOnlyInfo, Variant& DocDependencies, Variant& ExtReferences,
                            bool GetNewDoc = false, bool RebuildDoc = false,
                            bool CheckOpenByOtherUser = false, bool ForceLocalExecute = false,
                            bool GraphicsRedraw = true);
  // Both documents may be omitted and then arrive as empty references, which an override has to
  // handle before using them. The file name is the only required argument.
  virtual bool InsertDoc(const std::string& InsertDocFullName, const std::string& ConfigName = "",
                         const ObjectRef& DocToInsert = nullptr,
                         const ObjectRef& TargetDoc = nullptr, bool NamedView = false,
                         bool SelectConfig = false, bool InsertNewDoc = false,
                         bool UseAlwaysDefaultInsertionPoint = false);
  // Returns a string where the other members that make drawings return an ObjectRef, so the caller
  // gets no document reference back from this one.
  virtual std::string NewDrawingDataSheetFromModel(const ObjectRef& Drawing,
                                                   const std::string& SwDrawingFullName = "",
                                                   const std::string& SwDrawingTitle = "",
                                                   bool CopyFamilyDataSheetOnMultiConfigs = false,
                                                   bool Silent = false);
  virtual ObjectRef NewDrawingFromModel(const ObjectRef& Model,
                                        const std::string& ModelFullName = "",
                                        const std::string& ModelConfig = "",
                                        const std::string& ModelORXKEY = "",
                                        bool IsLibraryPart = false, bool Silent = false);
  virtual ObjectRef NewDrawingFromSelectedComponent(const ObjectRef& SuperDoc,
                                                    const std::string& SuperDocName = "",
                                                    Long SelType = 0, bool Silent = false);
  // The parameter list is identical to that of NewDrawingFromModel, so calls differ in the name
  // alone and a mix-up of the two compiles.
  virtual ObjectRef OpenDrawingFromModel(const ObjectRef& Model,
                                         const std::string& ModelFullName = "",
                                         const std::string& ModelConfig = "",
                                         const std::string& ModelORXKEY = "",
                                         bool IsLibraryPart = false, bool Silent = false);
  virtual ObjectRef OpenDrawingFromSelectedComponent(const ObjectRef& SuperDoc,
                                                     const std::string& SuperDocName = "",
                                                     Long SelType = 0, bool Silent = false);
  // The page range defaults to FromPage 1 and ToPage 1, with one copy. A job of four pages
  // therefore has to pass ToPage 4 or describe its pages in RangesArray; leaving the arguments out
  // does not say "everything". PaperSize and RangesArray default to a missing Variant, so an
  // override can tell "not given" from a given value.
  virtual bool PrintDocument(
      const ObjectRef& DocumentToPrint = nullptr, const std::string& PrintDocFullName = "",
      const std::string& PrinterName = "", const std::string& PrintToFileName = "",
      Long FromPage = 1, Long ToPage = 1, Long numCopies = 1, bool collate = false,
      Long PageSetupToUse = 0, Long PrintOrientation = 0, bool PrintScaleToFit = false,
      double PrintScale = 0, Long PaperSource = 0, const Variant& PaperSize = Variant::Missing(),
      Long PaperLength = 0, Long PaperWidth = 0, const std::string& LeftHeader = "",
      const std::string& CenterHeader = "", const std::string& RightHeader = "",
      const std::string& LeftFooter = "", const std::string& CenterFooter = "",
      const std::string& RightFooter = "", bool SetFullHeader = false, bool SetFullFooter = false,
      Long PageSetupSetResolution = 0, const Variant& RangesArray = Variant::Missing());
  // Takes an ini file name in place of the long list of print settings. It offers no page range,
  // so a caller that needs one has to use PrintDocument.
  virtual bool PrintDocByIniDefs(const ObjectRef& PrintDoc = nullptr,
                                 const std::string& PrintDocFullName = "",
                                 const std::string& IniFileName = "",
                                 const std::string& PrintToFileName = "");
  virtual bool LoadFile3(const std::string& fileName, const std::string& ArgString);
  // Differs from LoadFile3 in the return type alone: an object instead of a bool. C++ cannot
  // overload on the return type, so the two need different names.
  virtual ObjectRef LoadFile4(const std::string& fileName, const std::string& ArgString);
  // OpenDoc has bool parameters called GraphicsRedraw and RebuildDoc, which hide this member and
  // the next inside its body. An override of OpenDoc that keeps those names has to call them
  // through this->.
  virtual bool GraphicsRedraw(const ObjectRef& ModelDoc, const std::string& DocFullName = "",
                              const std::string& DocORXKEY = "");
  virtual bool RebuildDoc(const ObjectRef& ModelDoc, const std::string& DocFullName = "",
                          const std::string& DocORXKEY = "");
  // FileSaveError and FileSaveWarning are written back.
  virtual bool SaveDoc(const ObjectRef& swDoc, Long FileSaveOptions, Long& FileSaveError,
                       Long& FileSaveWarning);
  virtual void CloseDoc(const std::string& DocName, const ObjectRef& swDoc = nullptr);
  // Has the same signature as CloseDoc, so the compiler cannot tell a wrong choice between them.
  virtual void QuitDoc(const std::string& DocName, const ObjectRef& swDoc = nullptr);
  virtual bool InsertObjectFromFileOverBOM(const std::string& ObjectFile,
                                           const ObjectRef& TargetDrawing,
                                           const std::string& SheetName = "",
                                           const std::string& ViewName = "");
  // Counterpart of GetConfigurationNames: here the count is returned and the names come through a
  // reference; there it is the other way round. The arguments before ExcludeNameConfigs have no
  // defaults because a non-const reference cannot bind to a temporary, so a caller has to supply
  // variables even for results it ignores.
  virtual Long GetConfigurationCount(const ObjectRef& Document, bool IgnoreDerivedConfigs,
                                     Variant& ConfigNames, Variant& DerivedConfigs,
                                     Variant& DerivedParentConfigs,
                                     const Variant& ExcludeNameConfigs = Variant::Missing());
  // ConfigCount is written back.
  virtual Variant GetConfigurationNames(const ObjectRef& Document, bool IgnoreDerivedConfigs,
                                        Long& ConfigCount, Variant& DerivedConfigs,
                                        Variant& DerivedParentConfigs,
                                        const Variant& ExcludeNameConfigs = Variant::Missing());
  virtual void SetCurrentSaveAsFile(const std::string& fileName);
  virtual std::string CurrentSaveAsFile();
  // An ordinary method in spite of its prefix: it has no reader, and it returns a bool that the
  // caller can test.
  virtual bool SetNotifySaveAsName(const std::string& NotifyFileName, const ObjectRef& Document,
                                   Long DocType);
  // TraverseStopLevel defaults to the largest Long, which no real nesting depth reaches, so
  // leaving it out means no practical limit. TraverseDown is a Variant so that "not given" differs
  // from false. A macro named max, as windows.h defines unless NOMINMAX is set, would break the
  // default expression.
  virtual bool SaveAsToNorvane(const ObjectRef& StartDocument, const std::string& StartDocName,
                               Long SelType, bool CopyKnownDocs = false, bool SaveAsAnyDocs = false,
                               bool CheckKnownOnly = false, bool SuppressAllOKMsg = false,
                               bool ReplaceRefsToSavedAsDocs = false,
                               bool HandleExtRefdFiles = false,
                               const Variant& TraverseDown = Variant::Missing(),
                               Long TraverseStopLevel = std::numeric_limits<Long>::max());
  virtual void CleanRefsAfterSaveAs(bool SaveAsCopy, bool AppendData = true);
  // The parameters UpdateComponentNames and UpDateFeatureNames share their names with members, so
  // an override that keeps them must call those members through this->. ActiveConfiguration may be
  // empty and has to be checked.
  virtual bool DoAfterSaveAsCleanRefs(const ObjectRef& SaveAsStartDoc,
                                      const std::string& SaveAsStartDocName,
                                      const ObjectRef& ActiveConfiguration = nullptr,
                                      bool StartDocWasOpen = false, bool DocIsLibraryPart = false,
                                      bool DoTraverseDown = false, bool DoSaveAsCopy = false,
                                      bool UpdateComponentNames = false,
                                      bool UpDateFeatureNames = false);
  virtual void PrintSaveAsReport(bool SaveAsCopy, bool AppendData = true);
  virtual bool SaveAsAny(const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName,
                         const std::string& SaveAsFileName, Long SaveAsVersion = 0,
                         Long SaveAsOptions = 0, const std::string& SheetName = "");
  // The three delays default to 0 and are plain Long values of the same type in a row, so a
  // swapped pair is not caught by the compiler. This interface does not state their unit.
  virtual bool PublishKVX(const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName,
                          Long FileOpenOptions, const std::string& Config,
                          const std::string& SaveAsFullFileName, Long StartDialogDelay = 0,
                          Long FillDialogDelay = 0, Long CloseKVXDelay = 0,
                          bool WasOpenBefore = false);
  virtual bool StartPublishKVXDialog(const ObjectRef& DocToClose, const std::string& DocToCloseName,
                                     Long DocToCloseOpenOptions,
                                     const std::string& DocToCloseConfig, Long DialogStartDelay = 0,
                                     Long KVXCloseRetard = 0, bool MustCloseDoc = false);
  // Takes the same five leading arguments as PublishKVX and PrintOutKVX but none of the delays.
  virtual bool PublishKVXNoDialog(const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName,
                                  Long FileOpenOptions, const std::string& Config,
                                  const std::string& SaveAsFullFileName);
  virtual bool PrintOutKVX(const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName,
                           Long FileOpenOptions, const std::string& Config,
                           const std::string& SaveAsFullFileName);
  virtual void SaveAsNrvDocSec(const ObjectRef& MainDoc, const std::string& MainDocFullName = "",
                               const std::string& MainDocConfig = "",
                               const std::string& MainDocORXKEY = "", bool IsLibraryPart = false,
                               bool CreateDataSheet = false);
  virtual ObjectRef SaveSelectedComponentAsNrvDocSec(const ObjectRef& SuperDoc,
                                                     const std::string& SuperDocName = "",
                                                     Long SelType = 0, bool Silent = false,
                                                     bool CreateDataSheet = false);
  virtual bool IsStructureElement(const ObjectRef& Child, Long SuppressionCheckMask,
                                  Long VisibilityCheckMask);
  virtual bool DocStructureToNorvane(const ObjectRef& StartDocument,
                                     const std::string& StartDocName, bool TraverseDown);
  virtual bool BOMtoNORVANE(const ObjectRef& BOMDrawing);
  virtual bool DocConfigsAllNewToNorvane(const ObjectRef& Document,
                                         const std::string& SaveAsSetFullFileName = "");
  virtual bool DocConfigsStoredChangesToNORVANE(const ObjectRef& Document);
  virtual std::string DocConfigSingleChangeToNORVANE(const std::string& OldConfigName,
                                                     const std::string& NewConfigName,
                                                     const std::string& ParentConfigName,
                                                     const ObjectRef& Document,
                                                     const std::string& DocORXKEY = "");
  // Takes the arguments of DocConfigSingleChangeToNORVANE without the key, and returns a bool
  // instead of a string. Old, new and parent name are adjacent strings, so their order has to be
  // checked by eye.
  virtual bool DocConfigStoreSingleChange(const std::string& OldConfigName,
                                          const std::string& NewConfigName,
                                          const std::string& ParentConfigName,
                                          const ObjectRef& Document);
  virtual Variant GetFirstConfigInfo(const ObjectRef& Document, const std::string& SecondConfigName,
                                     Variant& ConfigNames);
  // EmptyStringOnSingleConfig and EmptyStringOnActiveConfigSelect default to true, so a caller
  // that relies on the defaults has to be ready for an empty string and must not treat it as a
  // failure without further checks.
  virtual Variant SelectConfiguration(const Variant& Document,
                                      bool EmptyStringOnSingleConfig = true,
                                      bool EmptyStringOnActiveConfigSelect = true,
                                      bool NoDialog = false);
  // The dialog's choice is written back into the arguments.
  virtual bool SelectSheetFormat(std::string& DwgTemplateFile, Long& DwgTemplateType,
                                 Long& DwgPaperSize, double& DwgPaperWidth, double& DwgPaperHeight);
  virtual Variant GetPartDependencies(const ObjectRef& PartDocument);
  virtual Variant GetDrawingChildDocuments(const ObjectRef& DrawingDoc);
  virtual void EditSelCompEDMLink(const ObjectRef& EditLinkDoc, const std::string& EditLinkDocName,
                                  Long SelType);
  virtual void EditSelCompEDMRecord(const ObjectRef& EditRecordDoc,
                                    const std::string& EditRecordDocName, Long SelType);
  virtual void OnEDMRecordChange(const std::string& ChangeFileName,
                                 const std::string& SuperDocFileName = "",
                                 const std::string& ContextORXKEY = "", Long WaitDelay = 0);
  // ReplaceAllInstances and ReAttachMates may be missing here, whereas ReplaceComponent2 requires
  // both as bool. An override that passes them on has to settle the missing case first.
  virtual void ReplaceSelectedComponent(
      const ObjectRef& SuperDoc, const std::string& SuperDocName = "", bool ConfigSelect = false,
      bool ReplaceByNewestVersion = false, bool ReplaceByCopy = false, bool NewVersion = false,
      const Variant& ReplaceAllInstances = Variant::Missing(),
      const Variant& ReAttachMates = Variant::Missing(), Long SelectFileTemplateTypes = 0);
  // Names the Component to replace explicitly, unlike ReplaceComponent2, which takes only the
  // containing document and therefore has to find its target another way. It returns nothing, so
  // failure can show only as a raised error.
  virtual void ReplaceComponent(const ObjectRef& SuperDoc, const ObjectRef& Component,
                                const std::string& NewCompFileName,
                                const std::string& NewCompConfigName, bool ConfigSelect = false,
                                const std::string& ContextORXKEY = "");
  virtual bool ReplaceComponent2(const ObjectRef& SuperDoc, const std::string& NewCompFileName,
                                 const std::string& NewCompConfigName, bool ReplaceAllInstances,
                                 bool ReAttachMates, const std::string& ContextORXKEY = "");
  virtual bool ReplaceReference(const std::string& FullFileName, const std::string& OldReference,
                                const std::string& NewReference);
  // Adds CheckReplaceSuccess, false by default, to the list of ReplaceReference. The old reference
  // stands before the new one, and both are strings, so a reversed call compiles.
  virtual bool ReplaceReference2(const std::string& FullFileName, const std::string& OldReference,
                                 const std::string& NewReference, bool CheckReplaceSuccess = false);
  virtual bool UpDateReferences(const std::string& FullFileName,
                                const std::string& ReferenceSearchPath = "",
                                bool CheckReplaceSuccess = false);
  virtual bool RectifyReferences(const std::string& RectifyDocName, bool TraverseDown);

  // ---------------------------------------------------------------- CAD events
  // Each passes its parameters by reference to the event handler of its name, so that a
  // handler's write reaches the event dispatcher.
  virtual bool PreEvent(std::string& OnEventFunc, Long& DocType);
  virtual void OnActiveModelDocChange();
  virtual void OnDocumentLoad(std::string& DocTitle, std::string& DocPath, ObjectRef& Document,
                              Long& DocType);
  virtual void OnFileDropInAssyBegin(std::string& fileName, ObjectRef& Document);
  // Returns a Long to the event dispatcher, while OnFileDropInAssyBegin returns nothing and can
  // pass information back only through its reference parameters.
  virtual Long OnFileDropInAssy(std::string& fileName, ObjectRef& Document);
  virtual void OnFileNew(ObjectRef& NewDoc, Long& DocType, std::string& TemplateName);
  virtual void OnFileOpen(std::string& fileName, ObjectRef& Document, Long& DocType);
  virtual Long OnFileSave(std::string& fileName, ObjectRef& Document, ObjectRef& Model,
                          Long& DocType);
  // Unlike the other events it carries SaveType and IsStoredEventExecution, so a handler can tell
  // a stored execution of the event from a direct one.
  virtual Long PostFileSave(Long& SaveType, std::string& fileName, ObjectRef& Document,
                            ObjectRef& Model, Long& DocType, bool& IsStoredEventExecution);
  virtual Long OnFileSaveAs(std::string& fileName, ObjectRef& Document, Long& DocType);
  virtual Long OnConfigurationAdd(std::string& ConfigName, ObjectRef& Document, Long& DocType);
  // Both names are writable references of the same type, old before new. A swapped forwarding call
  // compiles and reverses the rename for the handler.
  virtual Long OnConfigurationRename(std::string& OldConfigName, std::string& NewConfigName,
                                     ObjectRef& Document, Long& DocType);
  virtual Long OnConfigurationDelete(std::string& ConfigName, ObjectRef& Document, Long& DocType);
  virtual Long OnDerivedConfigurationAdd(std::string& ConfigName, ObjectRef& Document,
                                         Long& DocType);
  // Derived configurations have their own add, rename and delete events with the same parameters
  // as the plain ones, so a session that handles configurations has to override both sets.
  virtual Long OnDerivedConfigurationRename(std::string& OldConfigName, std::string& NewConfigName,
                                            ObjectRef& Document, Long& DocType);
  virtual Long OnDerivedConfigurationDelete(std::string& ConfigName, ObjectRef& Document,
                                            Long& DocType);
  virtual Long OnComponentAdd(std::string& CompName, ObjectRef& Document, Long& DocType);
  virtual Long OnComponentRename(std::string& OldCompName, std::string& NewCompName,
                                 ObjectRef& Document, Long& DocType);
  virtual Long OnComponentDelete(std::string& CompName, ObjectRef& Document, Long& DocType);
  virtual void OnAddCustomProperty(std::string& propName, std::string& Config, std::string& Value,
                                   Long& ValueType, ObjectRef& Document, Long& DocType);
  // Carries the old and the new value, where OnAddCustomProperty carries one. Its four leading
  // strings are adjacent and of one type, so their order matters when they are forwarded.
  virtual void OnChangeCustomProperty(std::string& propName, std::string& Config,
                                      std::string& OldValue, std::string& newValue, Long& ValueType,
                                      ObjectRef& Document, Long& DocType);
  virtual void OnPromptForFilename(Long& OpenOrSave, std::string& SuggestedFileName, Long& DocType,
                                   Long& Cause);
  // fileName is writable, so a handler can give another name back to the dispatcher in addition to
  // the returned Long.
  virtual Long OnReferenceNotFound(std::string& fileName);
  virtual void OnDocDestroy(ObjectRef& Document, ObjectRef& Model, Long& DocType);
  virtual void OnAppDestroy();

  // ---------------------------------------------------------------- GUI
  virtual void OnGUICallback(Long& Number);
  // Setter for the flag that GUICallbackBusy reads. Nothing in the interface resets it, so whoever
  // sets it to true has to clear it on every way out, errors included.
  virtual void SetGUICallbackBusy(bool Busy);
  virtual bool GUICallbackBusy();
  // GUIType 9 pull-down menu, 10 pop-up menu, 11 toolbar; Number 0 to 99. The let may change
  // NewStatus (the GUI's hook answers the status to store).
  virtual void SetGUIDisplayStatus(Long GUIType, Long Number, Long& NewStatus);
  // Looks the status up by the same pair of GUIType and Number that SetGUIDisplayStatus stores
  // under. The value read can differ from the one the caller passed to the setter, because the
  // setter may change it.
  virtual Long GUIDisplayStatus(Long GUIType, Long Number);
  virtual void SetCustomEventHandlingEnabled(bool SetValue);
  virtual bool CustomEventHandlingEnabled();
};

// Shared by everything that includes this header. It is empty until a session is assigned, so code
// that can run before that, or after a reset, has to test it. Copying it to a local shared_ptr
// keeps the session alive during a longer operation even if the global is reassigned.
extern std::shared_ptr<clsISldWorks4EDM> gSldWorks4EDM;

// The Boolean property of the CAD application object that hands SolidWorks over to the user's
// control, so that it stays open when a session outside the add-in releases it (the session's
// take-over and the application core's server search set it).
inline constexpr const char* kCadAttachFlagProperty = "UserControl";

}  // namespace nrvsw
