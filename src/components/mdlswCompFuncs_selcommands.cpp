// The body of the commands on the selected components or configurations of a document: which
// library runs the command, which entries the selection gives (the document itself when it gives
// none), the record of each entry, and the operation on it. A refused entry is told to the user and
// the walk goes on; a run-time error ends the walk.
#include "components/mdlswCompFuncs_selcommands.h"

#include "app/clsApp.h"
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

namespace nrvsw::detail {

using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// Texts: no file name; unknown document; unknown configuration; "... is not known to Norvane".
constexpr std::int32_t kNoFileNameText = 157;
constexpr std::int32_t kUnknownDocText = 497;
constexpr std::int32_t kUnknownConfigText = 498;
constexpr std::int32_t kNotKnownText = 499;

// One run of one command. Forward and RunHere are the alternatives; the counters are members so
// that LogText can still report them after the walk has ended or thrown.
class CommandRun {
 public:
  CommandRun(const SelectedCommand& command, const ObjectRef& superDoc,
             const std::string& superDocName, std::int32_t selType)
      : c_(command), superDoc_(superDoc), superDocName_(superDocName), selType_(selType) {}

  // The name is argument 0 and the selection type argument 1; the command's own arguments follow
  // from 2 on in their given order.
  void Forward() const {
    std::vector<Variant> args{Variant(superDocName_), Variant(std::to_string(selType_))};
    for (const std::string& more : c_.MoreFnArgs) args.emplace_back(more);
    Existing(gSldWorks4EDM)
        .CallFunc(c_.FnName, Variant(SafeArray::Of(std::move(args))), superDoc_, NrvEngDoc, false,
                  "", "", 0);
  }

  void RunHere() {
    const std::int32_t docType = DocTypeOf(superDoc_);
    // A selection type other than these three is refused with a message before the selection is
    // read.
    if (selType_ != kSelDocument && selType_ != kSelComponents && selType_ != kSelConfigurations) {
      Tell(Existing(ThisApp).Text(kRefusedSelTypeText),
           c_.DisplayName + " (\"" + superDocName_ + "\")");
      return;
    }
    if (selType_ != kSelDocument) {
      items_ = SelectedItems::Take(superDoc_, selType_, docType);
      selCount_ = items_.Count();
      if (selCount_ > 0) {
        // The selection counts from 1. Since selIndex_ is a member, the exit log shows the entry
        // at which an error stopped the walk; after a full walk over 3 entries it shows 4.
        for (selIndex_ = 1; selIndex_ <= selCount_; ++selIndex_) {
          if (selType_ == kSelComponents) {
            ComponentEntry(items_.Object(selIndex_));
          } else {
            ConfigurationEntry(items_.Object(selIndex_), items_.Owner(selIndex_));
          }
        }
      }
      items_.Release();
    }
    // The count is also 0 when the document itself was asked for. An empty component selection
    // therefore falls back to the document, while an empty configuration selection does nothing.
    if (selType_ != kSelConfigurations && selCount_ == 0) DocumentEntry(docType);
  }

  // The log line at the start, or with the counters at the end.
  std::string LogText(bool atEnd) const {
    std::string text = c_.DisplayName + "\r\nSuperDocName=\"" + superDocName_ +
                       "\"\r\nSelType=" + std::to_string(selType_);
    if (atEnd) {
      text +=
          "\r\nSelCount=" + std::to_string(selCount_) + "\r\nSelIndex=" + std::to_string(selIndex_);
    }
    if (!c_.IsEditor) text += std::string("\r\nSilent=") + BoolText(c_.Silent);
    return text;
  }

 private:
  void ComponentEntry(const ObjectRef& component) {
    SelectionEntry e;
    // Trimmed so that a path of blanks counts as empty and RecordStep refuses it.
    e.FileName = platform::automation::Trim(ModelPathOf(component));
    e.ConfigName = CStr(GetProperty(component, "ReferencedConfiguration"));
    if (!c_.IsEditor) e.Model = ModelOfComponent(component);
    RecordStep(e);
  }

  // A configuration belongs to the component it was selected under; without an owner it is taken
  // as one of the document itself, and file name and model come from there.
  void ConfigurationEntry(const ObjectRef& configuration, const ObjectRef& owner) {
    SelectionEntry e;
    e.ConfigName = NameOf(configuration);
    if (owner) {
      e.FileName = ModelPathOf(owner);
      if (!c_.IsEditor) e.Model = ModelOfComponent(owner);
    } else {
      e.FileName = superDocName_;
      if (!c_.IsEditor) e.Model = superDoc_;
    }
    // Refused here because RecordStep accepts an empty configuration name as meaning the document,
    // and the operation would then get the document's key.
    if (e.ConfigName.empty()) {
      Tell(kNoConfigNameMessage, c_.DisplayName);
      return;
    }
    RecordStep(e);
  }

  // The document itself, worked on by its file name.
  void DocumentEntry(std::int32_t docType) {
    SelectionEntry e;
    e.FileName = superDocName_;
    // For other document types the name stays empty, so Key() gives the document's key.
    if (docType == kPartDoc || docType == kAssemblyDoc) e.ConfigName = ActiveConfigOf(superDoc_);
    RecordStep(e);
  }

  // The common gate before the operation: file name, then document record, then configuration
  // record. Each refusal tells the user and returns normally, so the walk continues with the next
  // entry.
  void RecordStep(SelectionEntry& e) {
    clsApp& app = Existing(ThisApp);
    if (e.FileName.empty()) {
      Tell(app.Text(kNoFileNameText), c_.DisplayName);
      return;
    }
    const RecordKeys keys = KnownRecord(e.FileName, e.ConfigName);
    if (!keys.Known) {
      Tell(NotKnown(app.Text(kUnknownDocText), e.FileName), c_.DisplayName);
      return;
    }
    e.ORXKEY = keys.ORXKEY;
    e.ConfigORXKEY = keys.ConfigORXKEY;
    e.IsLibraryPart = keys.IsLibraryPart;
    // Only a named configuration needs its own key: "A" with an empty ConfigORXKEY is refused,
    // while an entry without a configuration name goes on with ORXKEY.
    if (!e.ConfigName.empty() && e.ConfigORXKEY.empty()) {
      Tell(NotKnown(app.Text(kUnknownConfigText), e.ConfigName), c_.DisplayName);
      return;
    }
    // Operation has to be set: calling an empty std::function throws, which ends the walk. Prepare
    // and Finish may be left empty, as they are tested first.
    c_.Operation(e);
  }

  static std::string NotKnown(const std::string& what, const std::string& name) {
    return what + " \"" + name + "\" " + Existing(ThisApp).Text(kNotKnownText) + "!";
  }

  void Tell(const std::string& message, const std::string& title) const {
    Existing(ThisApp).MsgToUser(Variant(message), kCompFuncsModule, c_.ProcName, kOkExclamation,
                                Variant(title));
  }

  // These three are references, so their targets must outlive the run. They also let a document
  // name filled in after construction reach Forward, RunHere and the exit log.
  const SelectedCommand& c_;
  const ObjectRef& superDoc_;
  const std::string& superDocName_;
  std::int32_t selType_;
  SelectedItems items_;
  std::int32_t selCount_ = 0;
  std::int32_t selIndex_ = 0;
};

}  // namespace

// Keeps a fixed order: entry log, the work, Finish, exit log. An error in the work is reported and
// the last two steps still follow.
void RunSelectedCommand(const SelectedCommand& Command, const ObjectRef& SuperDoc,
                        std::string& SuperDocName, std::int32_t SelType) {
  ProcScope scope(kCompFuncsModule, Command.ProcName, {}, ScopeLines::None);
  CommandRun run(Command, SuperDoc, SuperDocName, SelType);
  // Written before an editor's empty name is filled, so the name in the entry line can be empty
  // while the exit line has it.
  AppLogChannel().logMsg(NrvLogProcEntry, run.LogText(false), kCompFuncsModule, Command.ProcName);
  try {
    if (Command.IsEditor && SuperDocName.empty() && SuperDoc) SuperDocName = PathOrTitle(SuperDoc);
    // A forwarded command needs a name, one run here needs a document; if that is lacking, no
    // operation runs. Prepare is not called for a forwarded command.
    if (RunsInOtherLibrary(Command.FnName)) {
      if (!SuperDocName.empty()) run.Forward();
    } else if (SuperDoc) {
      if (Command.Prepare) Command.Prepare();
      run.RunHere();
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  if (Command.Finish) ResumeNext(Command.Finish);
  // Wrapped as well, so that a failure to log does not reach the caller.
  ResumeNext([&] {
    AppLogChannel().logMsg(NrvLogProcExit, run.LogText(true), kCompFuncsModule, Command.ProcName);
  });
}

}  // namespace nrvsw::detail
