// Names and file properties brought in line with the Norvane records, for the selected
// components or configurations of a document or for the document itself. A document that a
// property update had to open is closed again; the document worked in never is.
#include "app/clsApp.h"
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_detail.h"
#include "components/mdlswCompFuncs_selection.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/Existing.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using detail::BoolText;
using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "SW_UpDateSelectedComponent";
// Both the question whether another library runs the procedure and the call handed to it use this
// name, so the two cannot drift apart.
constexpr const char* kFnName = "UpDateSelectedComponent";
constexpr std::int32_t kTitleText = 7;

// One item worked on: its file, configuration and model document, and whether that document
// was open before this procedure.
struct Item {
  std::string File;
  std::string Config;
  ObjectRef Model;
  bool DocWasOpen = false;
};

// Carries one call of SW_UpDateSelectedComponent: its arguments, the counters for the log and the
// overall answer. Either HandOver passes the work on or RunHere walks the selection, turning each
// entry into an Item that RecordStep brings in line with its record. It holds references to the
// caller's document and name, so it must not outlive that call.
class UpdateRun {
 public:
  UpdateRun(const ObjectRef& superDoc, const std::string& superDocName, std::int32_t selType,
            bool names, bool props, bool allOpenDocs)
      : superDoc_(superDoc),
        superDocName_(superDocName),
        selType_(selType),
        names_(names),
        props_(props),
        allOpenDocs_(allOpenDocs),
        title_(ThisApp ? ThisApp->Text(kTitleText) : std::string()) {}

  // The arguments travel as texts in a fixed order: document name, selection type, then the three
  // switches as "True" or "False". An answer of 0 from the call counts as success.
  bool HandOver() const {
    const Variant FnArgs(SafeArray::Of({Variant(superDocName_), Variant(std::to_string(selType_)),
                                        Variant(BoolText(names_)), Variant(BoolText(props_)),
                                        Variant(BoolText(allOpenDocs_))}));
    return Existing(gSldWorks4EDM)
               .CallFunc(kFnName, Variant(FnArgs), superDoc_, NrvEngDoc, false, "", "", 0) == 0;
  }

  // False when an update that ran answered false.
  bool RunHere() {
    const std::int32_t docType = detail::DocTypeOf(superDoc_);
    if (selType_ != detail::kSelDocument && selType_ != detail::kSelComponents &&
        selType_ != detail::kSelConfigurations) {
      // A refused type is reported and nothing is updated; the answer is still true, as no update
      // has failed.
      Tell(Existing(ThisApp).Text(detail::kRefusedSelTypeText),
           title_ + " (\"" + superDocName_ + "\")");
      return allUpdated_;
    }
    if (selType_ != detail::kSelDocument) {
      detail::SelectedItems items = detail::SelectedItems::Take(superDoc_, selType_, docType);
      selCount_ = items.Count();
      if (selCount_ > 0) {
        // The counter is a member so that the exit log can show it. After three items it stands at
        // 4; after an error it stands at the item that failed.
        for (selIndex_ = 1; selIndex_ <= selCount_; ++selIndex_) {
          if (selType_ == detail::kSelComponents) {
            ComponentItem(items.Object(selIndex_));
          } else {
            ConfigurationItem(items.Object(selIndex_), items.Owner(selIndex_));
          }
        }
      }
      items.Release();
    }
    // The document itself is the target when the type asks for it, and also when components were
    // asked for but none is selected, as with a part, for which Take gives nothing. An empty
    // configuration selection does not fall back to the document.
    if (selType_ != detail::kSelConfigurations && selCount_ == 0) {
      Item item = Itself();
      // Other document types keep an empty configuration name, and the record is then looked up
      // with that.
      if (docType == detail::kPartDoc || docType == detail::kAssemblyDoc) {
        item.Config = detail::ActiveConfigOf(superDoc_);
      }
      if (!item.File.empty()) RecordStep(item, false);
    }
    return allUpdated_;
  }

  std::string LogText(bool atEnd) const {
    std::string text = title_ + "\r\nSuperDocName=\"" + superDocName_ +
                       "\"\r\nSelType=" + std::to_string(selType_) +
                       "\r\nUpDateInAllOpenDocs=" + BoolText(allOpenDocs_);
    if (atEnd) {
      text +=
          "\r\nSelCount=" + std::to_string(selCount_) + "\r\nSelIndex=" + std::to_string(selIndex_);
    }
    return text;
  }

 private:
  // The document worked in counts as open before, which keeps the callers from closing it.
  Item Itself() const { return Item{superDocName_, "", superDoc_, true}; }

  void ComponentItem(const ObjectRef& component) {
    Item item;
    // An empty entry in the component list stands for the document itself, in its active
    // configuration.
    if (!component) {
      item = Itself();
      item.Config = detail::ActiveConfigOf(superDoc_);
    } else {
      item.File = platform::automation::Trim(detail::ModelPathOf(component));
      item.Config = CStr(GetProperty(component, "ReferencedConfiguration"));
      item.Model = detail::ModelOfComponent(component);
      // A suppressed component has no model here even if its file is open in the session, which is
      // why OpenedOnTheWay asks the session by file name as well.
      item.DocWasOpen = item.Model != nullptr;
    }
    if (item.File.empty()) return;
    // Must stand before RecordStep: built afterwards, it would take a document opened by the
    // update for one that had been open all along.
    const detail::OpenedOnTheWay opened(item.File);
    RecordStep(item, false);
    if (!item.DocWasOpen && item.Model != superDoc_) opened.CloseIfOpenedSince();
  }

  void ConfigurationItem(const ObjectRef& configuration, const ObjectRef& owner) {
    if (!configuration) return;
    Item item;
    // Without an owner the configuration belongs to the document worked in; otherwise it belongs
    // to the owning component's model.
    if (!owner) {
      item = Itself();
    } else {
      item.File = detail::ModelPathOf(owner);
      item.Model = detail::ObjectIn(CallMethod(owner, "GetModelDoc2"));
      item.DocWasOpen = item.Model != nullptr;
    }
    item.Config = detail::NameOf(configuration);
    // A configuration without a name is reported and skipped; the run goes on with the next one.
    if (item.Config.empty()) {
      Tell(detail::kNoConfigNameMessage, title_);
      return;
    }
    if (item.File.empty()) return;
    const detail::OpenedOnTheWay opened(item.File);
    // RecordStep answers true once the property update has been called, even if that update
    // failed, so a document it opened is still closed.
    if (RecordStep(item, true) && !item.DocWasOpen) opened.CloseIfOpenedSince();
  }

  // The names and properties of one item's record; true when the properties were written.
  bool RecordStep(const Item& item, bool propsNeedConfigRecord) {
    const detail::RecordKeys keys = detail::KnownRecord(item.File, item.Config);
    // A file without a record is passed over, and the overall answer stays as it was.
    if (!keys.Known) return false;
    clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
    // A failed renaming is noted in the overall answer but does not keep the properties from being
    // written.
    if (names_ && !session.UpDateCompName(item.File, superDocName_, allOpenDocs_)) {
      allUpdated_ = false;
    }
    // For a selected configuration the properties are written only if it has a record key of its
    // own.
    if (!props_ || (propsNeedConfigRecord && keys.ConfigORXKEY.empty())) return false;
    // Differing keys mean the configuration's record is used, equal keys the document's. With
    // "100" and "205" the properties go to the named configuration under "205"; with "100" twice
    // they go to the document under "100", with an empty configuration name.
    const bool ofConfig = keys.ORXKEY != keys.ConfigORXKEY;
    const bool written =
        session.UpDateDocInfos(item.Model, item.File, ofConfig ? item.Config : std::string(),
                               Variant(ofConfig ? keys.ConfigORXKEY : keys.ORXKEY), false,
                               item.DocWasOpen, false, true, 0, false);
    if (!written) allUpdated_ = false;
    return true;
  }

  void Tell(const std::string& message, const std::string& title) const {
    Existing(ThisApp).MsgToUser(Variant(message), detail::kCompFuncsModule, kProc,
                                detail::kOkExclamation, Variant(title));
  }

  const ObjectRef& superDoc_;
  // Being a reference, this shows the name that SW_UpDateSelectedComponent fills in after building
  // the run; a copy would keep the empty one.
  const std::string& superDocName_;
  std::int32_t selType_;
  bool names_;
  bool props_;
  bool allOpenDocs_;
  std::string title_;
  std::int32_t selCount_ = 0;
  std::int32_t selIndex_ = 0;
  bool allUpdated_ = true;
};

}  // namespace

// Answers true when the updates that ran succeeded. An error is reported here and turned into
// false.
bool SW_UpDateSelectedComponent(const ObjectRef& SuperDoc, std::string& SuperDocName,
                                std::int32_t SelType, bool UpDateCompNames, bool UpDateFileProps,
                                bool UpDateInAllOpenDocs) {
  ProcScope scope(detail::kCompFuncsModule, kProc, {}, ScopeLines::None);
  UpdateRun run(SuperDoc, SuperDocName, SelType, UpDateCompNames, UpDateFileProps,
                UpDateInAllOpenDocs);
  // Logged before an empty document name is filled in, so the entry line shows the name as passed
  // and the exit line the one worked with.
  AppLogChannel().logMsg(NrvLogProcEntry, run.LogText(false), detail::kCompFuncsModule, kProc);
  bool updated = false;
  try {
    // The parameter is a reference, so the caller gets the name found here too.
    if (SuperDocName.empty() && SuperDoc) SuperDocName = detail::PathOrTitle(SuperDoc);
    if (RunsInOtherLibrary(kFnName)) {
      // Handing over needs only a document name; the run in this library needs the document
      // itself.
      if (!SuperDocName.empty()) updated = run.HandOver();
    } else if (SuperDoc) {
      updated = run.RunHere();
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    updated = false;
  }
  ResumeNext([&] {
    AppLogChannel().logMsg(NrvLogProcExit, run.LogText(true), detail::kCompFuncsModule, kProc);
  });
  return updated;
}

}  // namespace nrvsw
