// The connection object's events by name and the listener's named functions, log lines and error
// reports.
#include <gtest/gtest.h>

#include "dde/ErrRefObject.h"
#include "nrv/nrv_fixture.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Wraps the values in the array form that the document events take as their one argument.
// Positions become indexes from zero, so in ArrayOf({"a", "b"}) the "b" is element 1.
Variant ArrayOf(std::initializer_list<Variant> values) { return Variant(SafeArray::Of(values)); }

class EventsTest : public NrvLayerTest {
 protected:
  // Needs Connection() first, as it goes through the test's connection pointer. The three
  // parameters after p2 go out as missing and the error object as Nothing; the listener's answer
  // comes back as the return value.
  std::int32_t Raise(const std::string& name, const Variant& p1 = Variant::Missing(),
                     const Variant& p2 = Variant::Missing()) {
    Variant noError = Variant::Nothing();
    return connection->RaiseNrvEvent(name, p1, p2, Variant::Missing(), Variant::Missing(),
                                     Variant::Missing(), noError);
  }
};

TEST_F(EventsTest, DocumentEventsBecomeNamedCadFunctions) {
  Connection();
  auto session = Listen();
  // Not zero, so that a dropped result (0 from the document events) can be told from one handed
  // back (7 from OxaCustomCall).
  session->result = 7;
  const Variant args = ArrayOf({Variant("C:\\a.sldprt")});
  const struct {
    const char* event;
    const char* function;
  } cases[] = {{"CreateNewDoc", "NEWDOC"},
               {"InsertDocument", "INSERTDOC"},
               {"PrintDocument", "PRINTDOCUMENT"},
               {"DocInfoChanged", "ONEDMRECORDCHANGE"},
               {"ReplaceComponent", "REPLACESELECTEDCOMPONENT"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Raise(c.event, args), 0) << c.event;  // the function's result is dropped
    // Stops the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(session->runs.empty());
    EXPECT_EQ(session->runs.back().name, c.function);
    EXPECT_EQ(session->runs.back().context, NrvEngDoc);
  }
  // This event takes the function's name from its first argument and the function's arguments from
  // the second, and it hands the result back.
  EXPECT_EQ(Raise("OxaCustomCall", Variant("MyFunc"), args), 7);
  EXPECT_EQ(session->runs.back().name, "MyFunc");

  // Both calls below return 0, just as a document event that ran does, so only the number of runs
  // shows that nothing was called. The first name differs from a known one in case alone.
  const auto before = session->runs.size();
  EXPECT_EQ(Raise("createnewdoc", args), 0);
  EXPECT_EQ(Raise("NoSuchEvent", args), 0);
  EXPECT_EQ(session->runs.size(), before);
}

TEST_F(EventsTest, OpenDocumentPassesIndexesZeroToThreeWithElementThreeTrue) {
  Connection();
  auto session = Listen();
  Raise("OpenDocument", ArrayOf({Variant("a"), Variant("b")}));
  // Refers into the last recorded run. The next Raise may make the vector move its elements, so
  // everything is read from it before then.
  const SafeArray& two = session->runs.back().args.AsArray();
  EXPECT_EQ(two.UBound(), 3);
  EXPECT_EQ(CStr(two.At(1)), "b");
  EXPECT_TRUE(two.At(2).IsEmpty());
  EXPECT_EQ(two.At(3).AsBool(), true);

  // Six values, indexes 0 to 5, are cut to 0 to 3; the shorter array above was filled up to the
  // same bound.
  Raise("OpenDocument",
        ArrayOf({Variant(0), Variant(1), Variant(2), Variant(3), Variant(4), Variant(5)}));
  EXPECT_EQ(session->runs.back().args.AsArray().UBound(), 3);
}

TEST_F(EventsTest, ChangeReferenceParsesOnePairAndRefusesTheRest) {
  Connection();
  auto session = Listen();
  // Differs from both the refusal's -1 and the 0 of an ignored event, so a 1 can only be the
  // function's own result.
  session->result = 1;
  // The pair stands in element 1. Blanks around each name are trimmed, and the two names go on as
  // elements 1 and 2.
  EXPECT_EQ(Raise("ChangeReference", ArrayOf({Variant(""), Variant("  a.sldprt  =  b.sldprt ")})),
            1);
  ASSERT_EQ(session->runs.size(), 1u);
  EXPECT_EQ(session->runs[0].name, "REPLACEREFERENCE2");
  const SafeArray& passed = session->runs[0].args.AsArray();
  EXPECT_EQ(CStr(passed.At(1)), "a.sldprt");
  EXPECT_EQ(CStr(passed.At(2)), "b.sldprt");
  EXPECT_EQ(passed.At(3).AsBool(), true);

  // In order: two equal signs, no left name, no right name, empty text, no equal sign, and names
  // that are nothing once trimmed.
  for (const char* bad : {"a=b=c", "=b", "a=", "", "ab", " = "}) {
    EXPECT_EQ(Raise("ChangeReference", ArrayOf({Variant(""), Variant(bad)})), -1) << bad;
  }
  // The pair itself is good here; a third element is enough for a refusal, and so is bare text in
  // place of the array on the next line.
  EXPECT_EQ(Raise("ChangeReference", ArrayOf({Variant(""), Variant("a=b"), Variant("")})), -1);
  EXPECT_EQ(Raise("ChangeReference", Variant("a=b")), -1);
  // Still the one run of the good pair: a refused event never reaches the session.
  EXPECT_EQ(session->runs.size(), 1u);
}

TEST_F(EventsTest, TracerLinesReachTheApplicationLogAsNrvApiLines) {
  Connection();
  Listen();
  App_SetLogMode(NrvLogCalls | LogModeWriteFile);
  // A variable, since SetLogMode writes the mode it really stored back into its argument.
  std::int32_t mode = NrvLogCalls;
  connection->SetLogMode(mode);
  connection->LogMsg(NrvLogCalls, "Call Oxa_Call", "mdlNrvConnect", "NrvCallFunc");
  EXPECT_TRUE(AppLogHas("Call Oxa_Call"));

  App_SetLogMode(NrvLogProcEntry | LogModeWriteFile);  // tracer lines need bit 2 or 4
  // The connection's own mode still takes this line; only the application's mode, changed above,
  // keeps it out.
  connection->LogMsg(NrvLogCalls, "Not taken", "mdlNrvConnect", "NrvCallFunc");
  EXPECT_FALSE(AppLogHas("Not taken"));
}

TEST_F(EventsTest, LayerErrorsAreReportedUnderTheirProcedureAndEndThere) {
  Connection();
  Listen();
  App_SetLogMode(LogModeWriteFile);
  // The handler is given no error of its own: it reports what is pending in Err, so that has to be
  // set first.
  Err().Set(platform::automation::RuntimeError(NrvErrNoConnNumb, "NRV", kNrvErrNoConnText));
  NrvErrorHandler("mdlNrvConnect", "IsValidChannel");  // returns: the listener took it
  EXPECT_EQ(Err().Number(), 0);
  EXPECT_TRUE(AppLogHas("No Connection to Norvane"));
  EXPECT_TRUE(AppLogHas("IsValidChannel"));

  // A handler that fails while a document event runs is reported as the raiser's error.
  gSldWorks4EDM.reset();
  // The failure does not come out of the event: Raise still returns 0, and the log line is the
  // only trace of it.
  EXPECT_EQ(Raise("CreateNewDoc", ArrayOf({Variant("x")})), 0);
  EXPECT_TRUE(AppLogHas("RaiseNrvEvent"));
}

TEST_F(EventsTest, ErrorEventWithNumberZeroOrNoObjectDoesNothing) {
  Connection();
  Listen();
  App_SetLogMode(LogModeWriteFile);
  // Counted after the set-up, so lines written by Connection and Listen do not matter.
  const auto linesBefore = AppLogLines().size();
  Variant none = Variant::Nothing();
  connection->RaiseNrvEvent("NrvErrRaised", Variant("m"), Variant("p"), Variant::Missing(),
                            Variant::Missing(), Variant::Missing(), none);
  // Differs from the case above in that an object is passed, but its number is 0.
  Variant cleared(ErrRefObject::New());  // Err holds no error
  connection->RaiseNrvEvent("NrvErrRaised", Variant("m"), Variant("p"), Variant::Missing(),
                            Variant::Missing(), Variant::Missing(), cleared);
  EXPECT_EQ(AppLogLines().size(), linesBefore);
}

TEST_F(EventsTest, NorvaneTerminateTellsTheApplicationAndAListenerBindsOnlyToAnExistingObject) {
  // The listener looks for the global object while it is constructed, and the fixture has emptied
  // that global.
  auto early = clsNrvEventListener::New();  // no global connection object yet
  EXPECT_EQ(early->Events(), nullptr);
  Connection();
  // Connection() fills only the test's own pointer; the global has to be set before the next
  // listener is made.
  gNRV4CAD3D = connection;
  auto bound = clsNrvEventListener::New();
  EXPECT_EQ(bound->Events(), connection);
  Raise("NorvaneTerminate");
  EXPECT_TRUE(ThisApp->EDM_ShutDown());
  // Dropping the listener must end its binding. Listen() was not called in this test, so the count
  // falls to zero.
  bound.reset();
  EXPECT_EQ(connection->Events().ListenerCount(kIID_NRV4CAD3DEvents), 0u);
}

}  // namespace
}  // namespace nrvtest
