/*
 * Records what the selection commands ask of the session and of the record editors, so that tests
 * can compare whole call sequences as texts. The fixture puts its own session and editors into the
 * global places the commands read, and fills the connection with known documents and
 * configurations. A test then selects items, runs a command and reads the calls back, filtered by
 * member or in full. Session and editors write into one shared list, which keeps their order
 * relative to each other.
 */
#pragma once
// The commands on a document's selection against the SolidWorks stand-in, with the session
// object as they ask it: every member they call is written into `calls` ("Member arg|arg|..."),
// the Norvane editors too. Norvane knows Frame (1001, configuration Default 1011), Bracket (2001;
// Default 2011, Long 2012) and SubFrame (3001; Default 3011); Frame without configuration answers
// 1009.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "components/components_fixture.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/sldworks/Selection.h"
#include "support/session_double.h"

namespace nrvtest {

// The constructor sets up the state that the tests share; a test changes entries of the connection
// or the answers of the session before it runs the command. The session is kept by its concrete
// type, so that these answers and the recorded arguments can be reached.
class SelectionCommandsTest : public ComponentsTest {
 protected:
  using Lines = std::vector<std::string>;
  static constexpr const char* kSubFrame = "C:\\Work\\SubFrame.sldasm";
  // The name under which Norvane answers the key of a document without a configuration.
  static constexpr const char* kNoConfig = "/@(@)/_This_is_a_virtual_ConfigName_for_test_purposes_";

  // Stands in for the session: it notes a call first, then gives the answer a test has set. The
  // notes go to a list owned by the fixture, so the session may be called only while that list
  // lives.
  class CommandSession : public SessionDouble {
   public:
    CommandSession(Journal journal, Lines& calls)
        : SessionDouble(std::move(journal)), calls_(calls) {}

    bool forward = false;  // the functions belong to the other library
    std::int32_t callFuncAnswer = 0;
    // Holds the arguments of the latest CallFunc only; a further call overwrites them.
    Variant sentArgs;
    bool compNameAnswer = true;
    bool docInfosAnswer = true;
    // Runs inside UpDateDocInfos (a test opens the file there, as the update may).
    std::function<void(const std::string& file)> whileUpDateDocInfos;

    bool IsAddInSession() override { return true; }
    // Answers true unless forward is set, in which case the command goes out through CallFunc
    // instead of being carried out here.
    bool IsAddInFunc(const std::string&, bool&) override { return !forward; }
    std::int32_t CallFunc(const std::string& name, Variant& args, const ObjectRef& doc,
                          std::int32_t context, bool inContext, const std::string& file,
                          const std::string& key, std::int32_t returnType) override {
      // The arguments themselves are left out of the line and kept in sentArgs. A call without
      // file and key reads "CallFunc Name|5|False|||0|doc", where the empty places are those two.
      Note("CallFunc", {name, std::to_string(context), inContext ? "True" : "False", file, key,
                        std::to_string(returnType), doc ? "doc" : "Nothing"});
      sentArgs = args;
      return callFuncAnswer;
    }
    std::string RevisionNumber() override { return "14.0.0"; }
    std::string ActiveConfigurationName(const Variant& doc, bool&, std::string&) override {
      // Noted without the document, so that tests can count how often the configuration was read.
      // The answer comes from the document's active configuration itself.
      calls_.push_back("ActiveConfigurationName");
      return platform::automation::CStr(platform::automation::GetProperty(
          platform::automation::CallMethod(doc.AsObject(), "GetActiveConfiguration").AsObject(),
          "Name"));
    }
    ObjectRef NewDrawingFromModel(const ObjectRef& model, const std::string& file,
                                  const std::string& config, const std::string& key, bool library,
                                  bool silent) override {
      return Drawing("NewDrawingFromModel", model, file, config, key, library, silent);
    }
    ObjectRef OpenDrawingFromModel(const ObjectRef& model, const std::string& file,
                                   const std::string& config, const std::string& key, bool library,
                                   bool silent) override {
      return Drawing("OpenDrawingFromModel", model, file, config, key, library, silent);
    }
    void SaveAsNrvDocSec(const ObjectRef& model, const std::string& file, const std::string& config,
                         const std::string& key, bool library, bool dataSheet) override {
      Note("SaveAsNrvDocSec",
           {ModelName(model), file, config, key, Bool(library), Bool(dataSheet)});
    }
    void OnEDMRecordChange(const std::string& file, const std::string& superDoc,
                           const std::string& key, std::int32_t delay) override {
      Note("OnEDMRecordChange", {file, superDoc, key, std::to_string(delay)});
    }
    bool UpDateCompName(const std::string& file, const std::string& superDoc,
                        bool allOpenDocs) override {
      Note("UpDateCompName", {file, superDoc, Bool(allOpenDocs)});
      return compNameAnswer;
    }
    bool UpDateDocInfos(const ObjectRef& model, const std::string& file, const std::string& config,
                        const Variant& key, bool inContext, bool wasOpen, bool silent, bool rebuild,
                        std::int16_t logFile, bool noLoop) override {
      Note("UpDateDocInfos",
           {ModelName(model), file, config,
            key.IsMissing() ? "Missing" : platform::automation::CStr(key), Bool(inContext),
            Bool(wasOpen), Bool(silent), Bool(rebuild), std::to_string(logFile), Bool(noLoop)});
      // Runs after the note is written, so that calls made by the hook come later in the list than
      // the update itself.
      if (whileUpDateDocInfos) whileUpDateDocInfos(file);
      return docInfosAnswer;
    }
    void CloseDoc(const std::string& name, const ObjectRef& doc) override {
      // The note comes before the hook, which the fixture uses to close the document in the
      // application.
      Note("CloseDoc", {name, doc ? "doc" : "Nothing"});
      if (onClose) onClose(name);
    }
    void Front() override { calls_.push_back("Front"); }

    std::function<void(const std::string&)> onClose;
    std::vector<ObjectRef> drawings;  // made by the drawing operations, in order

   private:
    static std::string Bool(bool value) { return value ? "True" : "False"; }
    // The model document by its title; "Nothing" without one.
    static std::string ModelName(const ObjectRef& model) {
      // The title is enough to tell the models apart and shows whether a command passed an object
      // or only a file name.
      return model ? platform::automation::CStr(platform::automation::CallMethod(model, "GetTitle"))
                   : "Nothing";
    }
    // Both drawing operations share this. Each call makes a new object, so a test can tell by
    // pointer which of several drawings a command returned.
    ObjectRef Drawing(const char* member, const ObjectRef& model, const std::string& file,
                      const std::string& config, const std::string& key, bool library,
                      bool silent) {
      Note(member, {ModelName(model), file, config, key, Bool(library), Bool(silent)});
      drawings.push_back(std::make_shared<platform::automation::Dispatch>());
      return drawings.back();
    }
    void Note(const std::string& member, const Lines& args) {
      std::string line = member;
      // The first argument follows a blank, the later ones a bar: "CloseDoc" with a name and no
      // document gives "CloseDoc name|Nothing". Empty arguments keep their bars, so the places
      // stay fixed.
      for (std::size_t i = 0; i < args.size(); ++i) line += (i == 0 ? " " : "|") + args[i];
      calls_.push_back(line);
    }
    Lines& calls_;
  };

  SelectionCommandsTest() {
    session = std::make_shared<CommandSession>(journal, calls);
    // Passes a close on to the application, so that the document is really closed there and not
    // just noted.
    session->onClose = [this](const std::string& name) { app->CloseDoc(name); };
    // The commands reach the session through this global, so it must be set before the first
    // command of a test.
    nrvsw::gSldWorks4EDM = session;
    Connection().knownDocuments = {{kFrame, "1001"}, {kBracket, "2001"}, {kSubFrame, "3001"}};
    // The key is the document's number, a bar and the configuration name, so "2001|Long" is the
    // Long configuration of the bracket. The last entry answers for the frame without a
    // configuration.
    Connection().knownConfigs = {{"1001|Default", "1011"},
                                 {"2001|Default", "2011"},
                                 {"2001|Long", "2012"},
                                 {"3001|Default", "3011"},
                                 {"1001|" + std::string(kNoConfig), "1009"}};
    nrvsw::ThisApp->SetEDM_MainVersion(5);
    // Every configuration is handled.
    Connection().config["SLDPRT|ConfigurationHandlingOptions"] = Variant("0");
    Connection().config["SLDASM|ConfigurationHandlingOptions"] = Variant("0");
    // The editors are replaced in the shared record functions, so that a command notes its call
    // instead of opening a dialog.
    auto& records = nrvsw::TheNrvRecordFuncs();
    records.NrvEditLinkInfo = Editor("EditLinkInfo");
    records.NrvEditDocInfo = Editor("EditDocInfo");
  }

  // Selects components of the open assembly by full name, in this order.
  static void SelectComponents(const ModelDocPtr& doc, const Lines& names) {
    // Drops the earlier selection first, so that the names given are the whole selection and their
    // order is its order.
    doc->UserState().selection.items.clear();
    for (const std::string& name : names)
      platform::sldworks::Select(*doc, platform::sldworks::SelectedItem{20, {}, name});
  }
  // Selects configurations: owning component's full name ("" for the document's own) and name.
  static void SelectConfigurations(
      const ModelDocPtr& doc, const std::vector<std::pair<std::string, std::string>>& configs) {
    // Clears as SelectComponents does; the two do not add up to a mixed selection.
    doc->UserState().selection.items.clear();
    for (const auto& [owner, name] : configs)
      platform::sldworks::Select(*doc, platform::sldworks::SelectedItem{47, {}, owner, name});
  }
  // The entry and the exit lines of a procedure of the module.
  Lines Entries(const std::string& proc) const {
    return Logged("mdlswCompFuncs." + proc + "[begin ->]");
  }
  Lines Exits(const std::string& proc) const {
    return Logged("mdlswCompFuncs." + proc + "[done <--]");
  }
  // The calls of one member.
  Lines CallsOf(const std::string& member) const {
    Lines found;
    // The member must be followed by a blank or end the line, so that a name which merely begins
    // another one does not match. Members noted without arguments, such as "Front", match by the
    // second test.
    for (const std::string& call : calls)
      if (call.rfind(member + " ", 0) == 0 || call == member) found.push_back(call);
    return found;
  }
  // The forwarded arguments.
  Lines SentArgs() const {
    Lines args;
    // Needs a CallFunc before it, as the array is taken from that call. The bounds are read from
    // the array and the upper one is included.
    const auto& array = session->sentArgs.AsArray();
    for (std::int32_t i = array.LBound(1); i <= array.UBound(1); ++i)
      args.push_back(platform::automation::CStr(array.At(i)));
    return args;
  }

  Lines calls;
  std::shared_ptr<CommandSession> session;

 private:
  // Gives a function that notes its arguments under the member's name. It leaves the key, which it
  // gets by reference, unchanged, so the follow-up sees the key the command passed in.
  std::function<nrvsw::NrvRecordSeams::RecordDialogFunc> Editor(const std::string& member) {
    return [this, member](std::int32_t style, const std::string& file, std::string& key,
                          const std::string& superDoc, bool library) {
      calls.push_back(member + " " + std::to_string(style) + "|" + file + "|" + key + "|" +
                      superDoc + "|" + (library ? "True" : "False"));
    };
  }
};

}  // namespace nrvtest
