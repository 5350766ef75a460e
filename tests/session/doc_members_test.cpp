// The document-function members of the session object: they reach their subsystems' procedures
// with the argument changes they promise, and hand back what those write.
#include <gtest/gtest.h>

#include "session/DocOperationSeams.h"
#include "session/PropertyAndComponentSeams.h"
#include "session/mdlswFuncCalls_filerows_seams.h"
#include "session/session_fixture.h"
#include "platform/automation/Error.h"
#include "support/named_args_double.h"
#include "support/open_doc_double.h"
#include "support/property_and_component_args.h"
#include "support/restore_on_exit.h"

namespace {

using namespace nrvsw;
using platform::automation::ObjectRef;
using platform::automation::Variant;
using Long = std::int32_t;

// Writes a Boolean as one character so that several in a row read as a pattern: true, false, true
// becomes 101.
std::string Flag(bool value) { return value ? "1" : "0"; }

// Each forwarding test puts a double into a procedure slot, calls the session member and compares
// the lines the double left in calls. The last test fills no slot and counts on the procedures it
// reaches being absent.
class DocMembersTest : public nrvtest::SessionTest {
 protected:
  // Puts the three slot tables back when the fixture goes. The doubles capture the fixture, so one
  // left installed would point at an object that no longer exists.
  nrvtest::RestoreOnExit restore_{ThePropertyAndComponentSeams(), TheDocOperations(),
                                  TheFileRowSeams()};
  // Only its identity matters: doubles compare the reference or hand it back, and none calls into
  // the object.
  ObjectRef model = std::make_shared<platform::automation::Dispatch>();
  std::vector<std::string> calls;
};

TEST_F(DocMembersTest, CustomPropertiesPassTheValueThirdAndTheEvaluatedFlag) {
  auto& slots = ThePropertyAndComponentSeams();
  // Reading the arguments by name shows where each one landed. The session member takes the value
  // last, yet it must arrive as InfoValue, with the three Booleans still in their own order.
  slots.WriteCustomInfo = nrvtest::NamedArgsDouble<nrvtest::WriteCustomInfoArgs>(
      [this](nrvtest::WriteCustomInfoArgs& a) {
        calls.push_back("Write " + Flag(a.Model == model) + "|" + a.InfoKey + "|" +
                        a.InfoValue.AsString() + "|" + std::to_string(a.InfoType) + "|" + a.Config +
                        "|" + Flag(a.OnWriteCreateNewInfo) + Flag(a.OnWriteCompareType) +
                        Flag(a.OnWriteReplaceType));
        // Replaces only a type of 0, which is what the test passes in, so the 30 seen afterwards
        // proves that the type travels back through the member.
        if (a.InfoType == 0) a.InfoType = 30;
      });
  slots.SW_ReadCustomInfo = [this](const ObjectRef&, const std::string& key, Long& type,
                                   const std::string& config, bool evaluated) {
    calls.push_back("Read " + key + "|" + config + "|" + Flag(evaluated));
    type = 3;
    return Variant("42");
  };
  slots.ReadCustomInfos = [this](const ObjectRef&, const std::string& config, bool evaluated) {
    calls.push_back("ReadAll " + config + "|" + Flag(evaluated));
    return Variant();
  };
  // Answers false to show that the member does not turn an unwritten result into an error; the
  // test simply runs on to the next call.
  slots.WriteCustomInfos = [this](const ObjectRef&, const Variant&, const std::string& config,
                                  bool silent, std::int16_t logFile) {
    calls.push_back("WriteAll " + config + "|" + Flag(silent) + "|" + std::to_string(logFile));
    return false;
  };
  slots.WriteSummaryInfos = [this](const ObjectRef&, const Variant&, bool silent,
                                   std::int16_t logFile) {
    calls.push_back("WriteSummary " + Flag(silent) + "|" + std::to_string(logFile));
    return false;
  };
  auto& session = NewSession();
  Long type = 0;
  // The flags true, false, true must come out as 101 at the end of the Write line, and type goes
  // in as 0.
  session.SetCustomInfo(model, "Material", type, "Standard", true, false, true, Variant("St37"));
  EXPECT_EQ(type, 30);  // the text type, written back
  // All three flags are false here, yet the procedure must see evaluated as 1: the member supplies
  // that argument itself. The type changes from 30 to 3, so a value left over from the write would
  // be noticed.
  EXPECT_EQ(session.CustomInfo(model, "Gewicht", type, "", false, false, false).AsString(), "42");
  EXPECT_EQ(type, 3);
  session.CustomInfos(model, "Standard");
  session.SetCustomInfos(model, "Standard", Variant());  // returns although not written
  session.SetSummaryInfos(model, Variant());
  // The order of the lines is the order of the calls. The zeros after WriteAll and WriteSummary
  // are the silent flag and the log file number, neither of which the caller passed.
  EXPECT_EQ(calls, (std::vector<std::string>{"Write 1|Material|St37|0|Standard|101",
                                             "Read Gewicht||1", "ReadAll Standard|1",
                                             "WriteAll Standard|0|0", "WriteSummary 0|0"}));
}

TEST_F(DocMembersTest, ComponentNamesAndSecondaryRecordsForwardWithTheirChanges) {
  auto& slots = ThePropertyAndComponentSeams();
  slots.SW_UpDateCompNames = [this](const ObjectRef&, const std::string& component) {
    calls.push_back("[" + component + "]");
    return true;
  };
  slots.SW_SaveSelectedComponentAsNrvDocSec = [this](const ObjectRef&, const std::string& name,
                                                     Long, bool,
                                                     bool) { calls.push_back("SaveSec " + name); };
  // Overwrites its own by-value name, while the session's caller keeps a const string that must
  // still hold the first name afterwards.
  TheFileRowSeams().SW_SetNotifySaveAsName = [this](std::string name, ObjectRef&, Long& type) {
    calls.push_back("Notify " + name + "|" + std::to_string(type));
    name = "C:\\Anders.sldprt";
    return true;
  };
  auto& session = NewSession();
  // No component is given, so the procedure receives an empty name, logged as []. The single-name
  // member below reaches the same procedure with the name filled in.
  EXPECT_TRUE(session.UpdateComponentNames(model));
  EXPECT_TRUE(session.UpDateComponentsBySingleName(model, "C:\\Work\\Welle.sldprt"));
  // The procedure has no result to pass on, so the member answers with a null object.
  EXPECT_EQ(session.SaveSelectedComponentAsNrvDocSec(model, "Baugruppe"), nullptr);
  const std::string notifyName = "C:\\Neu.sldprt";
  EXPECT_TRUE(session.SetNotifySaveAsName(notifyName, model, 1));
  EXPECT_EQ(notifyName, "C:\\Neu.sldprt");
  EXPECT_EQ(calls, (std::vector<std::string>{"[]", "[C:\\Work\\Welle.sldprt]", "SaveSec Baugruppe",
                                             "Notify C:\\Neu.sldprt|1"}));
}

TEST_F(DocMembersTest, ResultsWrittenByTheProcedureReachTheCaller) {
  // Derives the error from the options, so one number checks both directions: options 4 go in and
  // error 5 comes out. The false result must not keep the two numbers from being written back.
  TheDocOperations().SW_SaveDoc = [](const ObjectRef&, Long options, Long& error, Long& warning) {
    error = options + 1;
    warning = 2;
    return false;
  };
  TheDocOperations().SW_OpenDoc = nrvtest::OpenDocDouble([this](nrvtest::OpenArgs& a) {
    a.WasOpenBefore = true;
    a.WasVisibleBefore = false;
    a.DocDependencies = Variant("C:\\Work\\Achse.sldprt");
    return model;
  });
  auto& session = NewSession();
  Long error = 0, warning = 0;
  EXPECT_FALSE(session.SaveDoc(model, 4, error, warning));
  EXPECT_EQ(error, 5);
  EXPECT_EQ(warning, 2);
  // Each flag starts as the opposite of what the double writes, so a member that dropped either
  // one would leave a wrong value behind.
  bool wasOpen = false, wasVisible = true;
  Variant deps, ext;
  EXPECT_EQ(session.OpenDoc("C:\\Work\\Welle.sldprt", "", 0, true, true, false, false, wasOpen,
                            wasVisible, false, false, false, false, true, false, deps, ext),
            model);
  EXPECT_TRUE(wasOpen);
  EXPECT_FALSE(wasVisible);
  EXPECT_EQ(deps.AsString(), "C:\\Work\\Achse.sldprt");
}

TEST_F(DocMembersTest, AMissingProcedureRaises438NamingIt) {
  auto& session = NewSession();
  Variant names, derived, parents;
  const struct {
    const char* procedure;
    // The calls are stored and run later in the loop; they capture session and the three Variants
    // by reference, which works because all of them live until the test ends.
    std::function<void()> call;
  } cases[] = {
      {"SW_UpDateDocInfos", [&] { session.UpDateDocInfos(model); }},
      {"SW_UpDateCompNames", [&] { session.UpdateComponentNames(model); }},
      {"SW_GetConfigurationCount",
       [&] { session.GetConfigurationCount(model, false, names, derived, parents); }},
      {"SW_CloseDoc", [&] { session.CloseDoc("C:\\a.sldasm", model); }},
      {"SW_CleanRefsAfterSaveAs", [&] { session.CleanRefsAfterSaveAs(true); }},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      // Reached only when the call did not raise. Without it a member that silently did nothing
      // would pass.
      ADD_FAILURE() << c.procedure;
    } catch (const platform::automation::RuntimeError& error) {
      // 438 is the automation error for a member an object does not support. The text must also
      // name the procedure, so that a log tells which one is absent.
      EXPECT_EQ(error.Number(), 438) << c.procedure;
      EXPECT_NE(error.Description().find(c.procedure), std::string::npos) << c.procedure;
    }
  }
}

}  // namespace
