// What the connection object decides itself: configuration-value expressions, record-field
// addressing, version-dependent queries, the blocked-connection test and a handed callback object.
#include <gtest/gtest.h>

#include "dde/clsDDE.h"
#include "dde/clsDDEconst.h"
#include "nrv/NRVconst.h"
#include "nrv/nrv_fixture.h"
#include "platform/automation/Convert.h"
#include "platform/norvane/ScriptedNorvane.h"
#include "support/error_of.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::ObjectRef;
using platform::automation::Variant;
using platform::norvane::ScriptedNorvane;

// The layer below the connection object is a recorder: it notes requested expressions, field
// reads, key lookups, connects and disconnects, and gives scripted answers. The tests therefore
// check what the object asks for, not what Norvane hears.
class ConnectionObjectTest : public NrvLayerTest {};

TEST_F(ConnectionObjectTest, ConfigValueWritesTheExpressionByKeyType) {
  auto& nrv = Connection();
  // The first five fields are the arguments of ConfigValue; the last three are the expression,
  // request character and context it must derive from them.
  struct Case {
    const char* key;
    std::int32_t type;
    const char* parent;
    const char* contextKey;
    bool inContext;
    const char* expression;
    const char* requestChar;
    std::int32_t context;
  };
  // A global variable uses "$" and its bare name, ignoring the parent. A document key with a
  // parent but no record gives (DTYID:SOLIDWORKS:LogPath) in NrvAllDoc. A record key or the
  // current context switches to (DTY:K) in NrvRecord. An ini section keeps its form, and only the
  // context changes with the record key.
  const Case cases[] = {
      {"WSPATH", NrvGlobalVar, "SOLIDWORKS", "", true, "(WSPATH)", "$", NrvGlobal},
      {"LogPath", NrvDocument, "SOLIDWORKS", "", false, "(DTYID:SOLIDWORKS:LogPath)", "#",
       NrvAllDoc},
      {"K", NrvApplication, "SLDPRT", "", true, "(DTY:K)", "#", NrvRecord},
      {"K", NrvDocument, "", "4711", false, "(DTY:K)", "#", NrvRecord},
      {"K", NrvIniSection, "SEC", "4711", false, "(INI:SEC:K)", "#", NrvRecord},
      {"K", NrvIniSection, "SEC", "", false, "(INI:SEC:K)", "#", NrvAllDoc},
  };
  for (const auto& c : cases) {
    // Emptied for each case, so that preps[0] is this case's request and a second request would
    // show in the count.
    layer.preps.clear();
    nrv.ConfigValue(c.key, c.type, c.parent, c.contextKey, c.inContext);
    ASSERT_EQ(layer.preps.size(), 1u) << c.expression;
    const auto& sent = layer.preps[0];
    EXPECT_EQ(sent.expression, c.expression);
    EXPECT_EQ(sent.requestChar, c.requestChar) << c.expression;
    EXPECT_EQ(sent.context, c.context) << c.expression;
    EXPECT_EQ(sent.inContext, c.inContext) << c.expression;
    EXPECT_EQ(sent.orxKey, c.contextKey) << c.expression;
    EXPECT_EQ(sent.folderContext, NrvFolderAllDoc);
    // Joined, the three texts are empty only if each one is, so one check covers them.
    EXPECT_EQ(sent.fileName + sent.whereClause + sent.folder, "");
  }
}

// A found value comes back as a string, a missing one as an Empty Variant rather than an empty
// string. Callers can therefore test IsEmpty to see that nothing is set.
TEST_F(ConnectionObjectTest, ConfigValueAnswersAStringOrEmpty) {
  auto& nrv = Connection();
  layer.prepAnswers["(WSPATH)"] = "C:\\Work\\";
  EXPECT_EQ(nrv.ConfigValue("WSPATH", NrvGlobalVar, "", "", false).AsString(), "C:\\Work\\");
  EXPECT_TRUE(nrv.ConfigValue("LogPath", NrvGlobalVar, "", "", false).IsEmpty());
  layer.preps.clear();
  // A document-typed key with neither record nor parent asks nothing, in context or not.
  EXPECT_TRUE(nrv.ConfigValue("AutomaticPropertyUpdate", NrvDocument, "", "", true).IsEmpty());
  EXPECT_TRUE(nrv.ConfigValue("X", NrvIniSection, "", "", false).IsEmpty());
  // Type 7 asks nothing even with parent, key and context given, so an unhandled type cannot send
  // a half-built expression.
  EXPECT_TRUE(nrv.ConfigValue("X", 7, "P", "K", true).IsEmpty());
  EXPECT_TRUE(layer.preps.empty());
}

TEST_F(ConnectionObjectTest, VersionDependentQueries) {
  auto& nrv = Connection();
  auto& globals = detail::NrvState().globals;
  // Under main version 4 the two update settings answer 0 and the browser name is empty, without
  // any request. The document type is still asked for, but by another expression and without the
  // key K1 that was passed.
  globals.NrvMainVersion = 4;
  std::string key;
  EXPECT_EQ(nrv.AutomaticPropertyUpdate("SLDPRT"), 0);
  EXPECT_EQ(nrv.AutomaticBrowserNameUpdate("SLDPRT"), 0);
  EXPECT_EQ(nrv.BrowserName("SLDPRT", "", -1, "C:\\a.sldprt", key), "");
  EXPECT_TRUE(layer.preps.empty());
  nrv.DocumentType("C:\\a.sldprt", "K1");
  EXPECT_EQ(layer.preps.back().expression, "(EXTMEHR)");
  EXPECT_EQ(layer.preps.back().orxKey, "");

  globals.NrvMainVersion = 5;
  layer.prepAnswers["(DTYID:SLDPRT:AutomaticPropertyUpdate)"] = "1";
  EXPECT_EQ(nrv.AutomaticPropertyUpdate("SLDPRT"), 1);
  // BrowserName starts with an empty key, finds K7 by the file name and hands it back through the
  // reference, so the caller need not look it up again.
  layer.keysByFile["C:\\a.sldprt"] = "K7";
  layer.prepAnswers["(DTY:BrowserNamePattern)"] = "<IDENT>";
  EXPECT_EQ(nrv.BrowserName("SLDPRT", "", -1, "C:\\a.sldprt", key), "<IDENT>");
  EXPECT_EQ(key, "K7");
  nrv.DocumentType("C:\\a.sldprt", "K1");
  EXPECT_EQ(layer.preps.back().expression, "(FILETYPE)");
  EXPECT_EQ(layer.preps.back().requestChar, "#");
  EXPECT_EQ(layer.preps.back().orxKey, "K1");
  EXPECT_EQ(layer.preps.back().fileName, "C:\\a.sldprt");
}

// With an empty key and a file name, the document folder triggers a lookup, and the key found
// becomes the selection ORXKEY=815. The same key is returned to the caller.
TEST_F(ConnectionObjectTest, FieldLooksTheKeyUpOnlyForDocumentAndLibraryPartFolders) {
  auto& nrv = Connection();
  layer.keysByFile["C:\\a.sldprt"] = "815";
  layer.fieldAnswers["SHORT_DESC|ORXKEY=815"] = "Welle";
  std::string key;
  EXPECT_EQ(nrv.Field("SHORT_DESC", key, NrvFolderEngDoc, "C:\\a.sldprt"), "Welle");
  EXPECT_EQ(key, "815");
  EXPECT_EQ(layer.fieldReads.back().folder, "Folder_EngineeringDocument");

  // The key is emptied first, as the 815 from the read before would hide whether a lookup took
  // place. For NrvFolderAllDoc none does: the count stays at 1 and the selection is empty.
  key.clear();
  EXPECT_EQ(nrv.Field("SHORT_DESC", key, NrvFolderAllDoc, "C:\\a.sldprt"), "");
  EXPECT_EQ(key, "");
  EXPECT_EQ(layer.fieldReads.back().selection, "");
  EXPECT_EQ(layer.keyLookups.size(), 1u);

  // A where clause takes precedence over the key: the selection is NAME=x, not ORXKEY=9.
  key = "9";
  nrv.Field("IDENT", key, NrvFolderByName, "", "NAME=x");
  EXPECT_EQ(layer.fieldReads.back().selection, "NAME=x");
  EXPECT_EQ(layer.fieldReads.back().folder, "");
}

TEST_F(ConnectionObjectTest, AKeyThatIsNoRecordNumberIsRefusedAndNothingIsRead) {
  auto& nrv = Connection();
  const auto reads = layer.fieldReads.size();
  // The loop variable is a copy because Field takes the key by a reference it may write to. The
  // three keys cover an added condition, a trailing character and a sign; each raises error 5
  // before any read.
  for (std::string key : {"1 OR ORXKEY>0", "815;", "-1"}) {
    EXPECT_EQ(nrvtest::ErrorOf([&] { nrv.Field("SHORT_DESC", key, NrvFolderEngDoc); }), 5) << key;
  }
  EXPECT_EQ(layer.fieldReads.size(), reads);
}

// The first callback connects and loads the text table from "sldw" at offset 500. Handing it over
// again while connected connects once more without a text file, so the table is not loaded twice.
// Handing over null disconnects the callback way.
TEST_F(ConnectionObjectTest, CallbackHandedOverWithoutConnectionConnectsWithTheTextTable) {
  auto& nrv = Connection();
  auto norvane = ScriptedNorvane::New();
  ObjectRef callback = norvane->NewCallback();
  nrv.SetCallback(callback);
  ASSERT_EQ(layer.connects.size(), 1u);
  EXPECT_EQ(layer.connects[0].type, NrvCbConnection);
  EXPECT_EQ(layer.connects[0].cadInitials, "SW");
  EXPECT_EQ(layer.connects[0].progId, "NrvSldWorksDLL.ClsNrvSW");
  EXPECT_EQ(layer.connects[0].textFile, "sldw");
  EXPECT_EQ(layer.connects[0].textOffset, 500);
  EXPECT_EQ(nrv.Callback(), callback);

  nrv.SetCallback(callback);  // already connected: no text table
  EXPECT_EQ(layer.connects[1].textFile, "");
  nrv.SetCallback(nullptr);
  EXPECT_EQ(layer.disconnects, std::vector<std::int32_t>{NrvCbConnection});
}

TEST_F(ConnectionObjectTest, CallbackHandedOverDuringDdeIsTestedBeforeDdeIsGivenUp) {
  auto& nrv = Connection();
  // The state is set by hand: SetCallback decides by the connection type, so no real DDE
  // conversation is needed here.
  detail::NrvState().locals.ConnectType = NrvDdeConnection;
  auto dead = ScriptedNorvane::New();
  dead->End();
  nrv.SetCallback(dead->NewCallback());
  // A callback that fails its test must cost nothing: DDE is neither closed nor replaced, and the
  // connection type stays.
  EXPECT_TRUE(layer.disconnects.empty());
  EXPECT_TRUE(layer.connects.empty());
  EXPECT_EQ(nrv.ConnectType(), NrvDdeConnection);

  nrv.SetCallback(nullptr);  // Nothing during DDE changes nothing
  EXPECT_TRUE(layer.disconnects.empty());

  auto live = ScriptedNorvane::New();
  // The main version is what the callback test asks for. Without a number as the answer, this
  // callback would be turned down like the dead one.
  live->AnswerPrep("$_NRVHVER", "5");
  nrv.SetCallback(live->NewCallback());
  // DDE is given up only now, after the new callback has answered. The connect that follows loads
  // the text table, as it does for a first connection.
  EXPECT_EQ(layer.disconnects, std::vector<std::int32_t>{NrvDdeConnection});
  ASSERT_EQ(layer.connects.size(), 1u);
  EXPECT_EQ(layer.connects[0].textOffset, 500);
  EXPECT_EQ(nrv.ConnectType(), NrvCbConnection);
}

// The check sends a small execute that empties DDEreturn and takes a refusal as blocked. It opens
// the System channel itself when there is none yet.
TEST_F(ConnectionObjectTest, BlockedOnlyOnDdeWithAPendingOrRefusedExecute) {
  auto& nrv = Connection();
  EXPECT_FALSE(nrv.ConnectionIsBlocked(true));  // no DDE connection

  auto norvane = ScriptedNorvane::New();
  ASSERT_TRUE(norvane->ServeDde(platform::norvane::kDdeServiceV5, {"System"}));
  auto dde = clsDDE::New();
  nrv.SetDDEObject(dde);
  auto& locals = detail::NrvState().locals;
  locals.ConnectType = NrvDdeConnection;
  locals.DDEServerName = platform::norvane::kDdeServiceV5;

  nrv.SetDDEConnectionParams(DDE_Execute_TimeOut, 0, Variant(300));
  EXPECT_FALSE(nrv.ConnectionIsBlocked(true));
  EXPECT_NE(locals.SysChannel, 0);
  ASSERT_EQ(norvane->Calls().size(), 1u);
  EXPECT_EQ(norvane->Calls()[0].text, "___Environment DDEreturn=");
  // The check must leave the caller's execute timeout as it was: 300 before, 300 after.
  EXPECT_EQ(platform::automation::CLng(nrv.DDEConnectionParams(DDE_Execute_TimeOut)), 300);

  norvane->RefuseExecute("___Environment DDEreturn=");
  EXPECT_TRUE(nrv.ConnectionIsBlocked(true));
  norvane->ClearCalls();
  // With false no test execute is sent, so the refusal still in force goes unnoticed and the
  // answer is false.
  EXPECT_FALSE(nrv.ConnectionIsBlocked(false));
  EXPECT_TRUE(norvane->Calls().empty());

  // The conversations are ended while Norvane still serves them, and the DDE object is detached
  // from the connection before Norvane ends.
  dde->DDETerminateAll();
  dde->SetDDE(nullptr);
  nrv.SetDDEObject(nullptr);
  norvane->End();
}

TEST_F(ConnectionObjectTest, LateBoundMembersAndPublishedEnumerations) {
  auto& nrv = Connection();
  ObjectRef object = connection;
  platform::automation::SetProperty(object, "OXARunCount", 3);
  EXPECT_EQ(platform::automation::CLng(platform::automation::GetProperty(object, "OXARunCount")),
            3);
  // The value is kept in a named list because the property put writes back into it: 2 goes in, and
  // 258, which is 2 plus 256, is both stored and handed back.
  platform::automation::Args let{Variant(2)};
  platform::automation::CallByName(object, "LogMode", platform::automation::InvokeKind::PropertyPut,
                                   let);
  EXPECT_EQ(platform::automation::CLng(let[0]), 258);
  EXPECT_EQ(nrv.LogMode(), 258);
  EXPECT_TRUE(platform::automation::GetProperty(object, "DDEConnectionParams", 21).IsEmpty());

  // Starts at a value the first name does not have, so that reading 0 proves the lookup wrote it.
  std::int32_t value = -1;
  EXPECT_TRUE(NRVconst::ValueOf("NrvLogNoMsg", value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(NRVconst::ValueOf("NrvLogErrMsg", value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(NRVconst::ValueOf("NrvIllegal", value));
  EXPECT_EQ(value, -1);
  // Names are matched with their case, so the lower-case spelling is not found.
  EXPECT_FALSE(NRVconst::ValueOf("nrvillegal", value));
}

}  // namespace
}  // namespace nrvtest
