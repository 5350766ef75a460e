// The simulated Norvane's reading of expression texts and commands: variables and their
// modifiers, texts, configuration values, context wrappers over a small database, and refusals.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/norvane/NorvaneInterpreter.h"
#include "platform/norvane/NorvaneRecords.h"
#include "support/error_of.h"

namespace {

using platform::norvane::kNorvaneSyntaxError;
using platform::norvane::kNorvaneUnknownFunction;
using platform::norvane::NorvaneInterpreter;
using platform::norvane::NorvaneRecords;
using platform::norvane::NorvaneSettings;
using platform::norvane::ParseNorvaneSettings;

// Settings for main version 5, parsed from text so that the interpreter tests need no files on
// disk. PRGPATH has no trailing backslash and DOCPATH has one; the cases with the modifier :|+
// depend on that difference.
NorvaneSettings Version5() {
  return ParseNorvaneSettings(
      "[Norvane]\nMainVersion=5\nExtendedVersion=560\n"
      "[Variables]\nWSPATH=C:\\Work\nPRGPATH=C:\\Norvane\nLANGPOSTFIX=deu\nDOCPATH=C:"
      "\\Norvane\\doc\\\n"
      "[Type SOLIDWORKS]\nLogPath=C:\\Logs\nStdPartDef(1)=C:\\Norm\n"
      "[Type SLDPRT]\nBrowserNamePattern=<PartNo>\n"
      "[Ini NRVSW]\nDiagnose=1\n");
}

// The main version 4 counterpart, with variable names of its own. VORLAGENPFAD is defined here but
// not in Version5, where a test expects it to read as empty, so it must not be added there.
NorvaneSettings Version4() {
  return ParseNorvaneSettings(
      "[Norvane]\nMainVersion=4\nExtendedVersion=480\n"
      "[Variables]\nNRVPFAD=C:\\NRV4\nVORLAGENPFAD=C:\\NRV4\\vorlagen\nPRGS=sw\nNRVETC=C:"
      "\\NRV4\\etc\\\nLANGPOSTFIX=deu\n");
}

// Two documents in one folder.
class TwoRecords : public NorvaneRecords {
 public:
  // Conditions are compared as whole strings, not parsed. A condition other than these, even one
  // that contains ORXKEY=815, selects nothing, and the tests rely on that for their empty sets.
  std::vector<std::string> Select(const std::string& folder,
                                  const std::string& condition) override {
    // Logged before the answer is chosen, so selections that find nothing are kept too. An empty
    // folder shows as a leading bar, as in "|ORXKEY=999", and an empty condition as a trailing
    // one.
    selections.push_back(folder + "|" + condition);
    if (condition == "ORXKEY=815") return {"815"};
    if (condition.empty() || condition == "ORXKEY>0") return {"815", "816"};
    return {};
  }
  std::string Field(const std::string& key, const std::string& name) override {
    // The key is part of the description, so an answer such as "Halter 816" shows which record was
    // in context.
    return name == "SHORT_DESC" ? "Halter " + key : name == "ORXKEY" ? key : "";
  }
  std::string DocumentType(const std::string&) override { return "SLDPRT"; }
  void SetField(const std::vector<std::string>&, const std::string&, const std::string&) override {}
  bool Exists(const std::string& key) override { return key == "815" || key == "816"; }
  std::string KeyFromPath(const std::string&) override { return {}; }
  // With no current record, ___ForTable has to fall back to the first key of the set, which is
  // 815.
  std::string CurrentRecord() override { return {}; }
  void Close() override {}
  std::vector<std::string> selections;
};

TEST(NorvaneExpressions, VariablesAndTheirModifiersAsThePathsAskThem) {
  NorvaneInterpreter v5(Version5());
  struct Case {
    const char* text;
    const char* answer;
  };
  // The nested TEMPLATEPATH case works from the inside out: TEMPLATEPATH is unknown, so the text
  // after :- is evaluated, where PRGPATH gives C:\Norvane\, the plain text adds templates. and
  // LANGPOSTFIX with its backslash adds deu\. WSPATH is set, so its default is ignored.
  const Case cases[] = {
      {"$_NRVHVER", "5"},
      {"$_NRVXVER", "560"},
      {"$IsJobserver", "0"},
      {"$WSPATH", "C:\\Work"},
      {"$(WSPATH)", "C:\\Work"},
      {"$wspath", "C:\\Work"},  // names without regard to case
      {"$(PRGPATH:|+)", "C:\\Norvane\\"},
      {"$(DOCPATH:|+)", "C:\\Norvane\\doc\\"},  // one backslash, not two
      {"$(VORLAGENPFAD:|+)", ""},               // an unknown variable is empty, and stays so
      {"$(TEMPLATEPATH:-$(PRGPATH:|+)templates.$(LANGPOSTFIX:|+))", "C:\\Norvane\\templates.deu\\"},
      {"$(WSPATH:-elsewhere)", "C:\\Work"},
      {"$((DOCPATH:|+)NRVSW.chm)", "C:\\Norvane\\doc\\NRVSW.chm"},
      {"plain text", "plain text"},
      {"($WSPATH)", "(C:\\Work)"},
  };
  // The cases share this one line, so the streamed text is what identifies a failing one.
  for (const auto& c : cases) EXPECT_EQ(v5.Evaluate(c.text), c.answer) << c.text;

  NorvaneInterpreter v4(Version4());
  EXPECT_EQ(v4.Evaluate("$(NRVPFAD:|+)"), "C:\\NRV4\\");
  EXPECT_EQ(v4.Evaluate("$((VORLAGENPFAD:|+)$(PRGS:|+))"), "C:\\NRV4\\vorlagen\\sw\\");
  EXPECT_EQ(v4.Evaluate("$((NRVETC:|+)Help.$(LANGPOSTFIX:|+)NRVSW.chm)"),
            "C:\\NRV4\\etc\\Help.deu\\NRVSW.chm");
}

TEST(NorvaneExpressions, TextsInTheFormOfEachMainVersion) {
  NorvaneSettings settings = Version5();
  // Texts are put into the settings before the interpreter is built from them. They are stored by
  // file name and index, and the file name is found in either case.
  settings.texts["sldw"][512] = "Verbindung zu NORVANE verloren!";
  NorvaneInterpreter v5(settings);
  EXPECT_EQ(v5.Evaluate("#Txsldw512"), "Verbindung zu NORVANE verloren!");
  EXPECT_EQ(v5.Evaluate("#TxSLDW512"), "Verbindung zu NORVANE verloren!");
  EXPECT_EQ(v5.Evaluate("#Txsldw513"), "");  // an index the file lacks
  EXPECT_EQ(v5.Evaluate("#Txabcd1"), "");    // a file Norvane lacks
  // The two main versions treat each other's form differently: version 5 refuses the version 4
  // form as a syntax error, while version 4 reads the version 5 form as an empty field.
  EXPECT_EQ(nrvtest::ErrorOf([&] { v5.Evaluate("#(Tx:#Txsldw512)"); }), kNorvaneSyntaxError);

  NorvaneSettings old = Version4();
  old.texts["sldw"][12] = "Dokument sichern";
  NorvaneInterpreter v4(old);
  EXPECT_EQ(v4.Evaluate("#(Tx:#Txsldw12)"), "Dokument sichern");
  EXPECT_EQ(v4.Evaluate("#Txsldw12"), "");  // a field of no record in main version 4
  // Leaving out the index is an error of form, whereas an index that is not in the file just gives
  // an empty text.
  EXPECT_EQ(nrvtest::ErrorOf([&] { v4.Evaluate("#(Tx:#Txsldw)"); }), kNorvaneSyntaxError);
}

TEST(NorvaneExpressions, ConfigurationValuesByTypeSectionAndRecord) {
  auto records = std::make_shared<TwoRecords>();
  NorvaneInterpreter v5(Version5());
  EXPECT_EQ(v5.Evaluate("#(DTYID:SOLIDWORKS:LogPath)"), "C:\\Logs");
  // The type is found without regard to case, and the parentheses of StdPartDef(1) belong to the
  // key, so the closing parenthesis of the expression is the one that balances the opening one.
  EXPECT_EQ(v5.Evaluate("#(DTYID:SolidWorks:StdPartDef(1))"), "C:\\Norm");
  // Text after the closing parenthesis is appended to the value, which lets a path be built in one
  // expression.
  EXPECT_EQ(v5.Evaluate("@(#)(DTYID:SOLIDWORKS:StdPartDef(1))\\Bolt.sldprt"),
            "C:\\Norm\\Bolt.sldprt");
  // A type without a section of its own reads as empty instead of raising an error.
  EXPECT_EQ(v5.Evaluate("#(DTYID:SOLIDWORKS_COMMON:DefineGuiFile)"), "");
  EXPECT_EQ(v5.Evaluate("#(INI:NRVSW:Diagnose)"), "1");
  EXPECT_EQ(v5.Evaluate("#(DTY:BrowserNamePattern)"), "");  // no record in context
  v5.SetRecords(records);
  // DTY takes its type from the record in context: key 815 has the document type SLDPRT, so the
  // value comes from the section [Type SLDPRT].
  EXPECT_EQ(v5.Evaluate("#(DTY:BrowserNamePattern)", "815"), "<PartNo>");
  EXPECT_EQ(nrvtest::ErrorOf([&] { v5.Evaluate("#(DTYID:SOLIDWORKS)"); }), kNorvaneSyntaxError);
}

TEST(NorvaneExpressions, EnvironmentSetsWhatADollarReads) {
  NorvaneInterpreter v5(Version5());
  EXPECT_EQ(v5.Execute("___Environment CbReturn=42"), 0);
  EXPECT_EQ(v5.Evaluate("$CbReturn"), "42");
  // Call takes the function name and its arguments apart, Execute as one line; both reach the same
  // variables. An empty value after the equals sign clears the variable.
  EXPECT_EQ(v5.Call("___Environment", "CbReturn="), 0);
  EXPECT_EQ(v5.Evaluate("$(CbReturn)"), "");
  v5.Execute("___Environment Target=$(PRGPATH:|+)bin");  // the value is evaluated
  EXPECT_EQ(v5.Evaluate("$Target"), "C:\\Norvane\\bin");

  // A function's Long lands in Errorlevel, which NrvErrorlevelReturn reads.
  v5.DefineFunction("UpdateUserDateAndName", [](const std::string& args, const std::string&) {
    // The quotes must arrive untouched in the argument string; any change to them would turn the
    // expected 7 into -1.
    return args == "\"Part 1.sldprt\" \"\"" ? 7 : -1;
  });
  // Cleared first, so the 7 read below can only come from the function call that follows.
  v5.Execute("___Environment Errorlevel=");
  EXPECT_EQ(v5.Execute("UpdateUserDateAndName \"Part 1.sldprt\" \"\""), 7);
  EXPECT_EQ(v5.Evaluate("$NrvErrorlevelReturn"), "7");
}

TEST(NorvaneExpressions, ContextWrappersRunOverTheRecordsTheySelect) {
  auto records = std::make_shared<TwoRecords>();
  NorvaneInterpreter v5(Version5());
  v5.SetRecords(records);
  EXPECT_EQ(v5.Evaluate("#(where db=Folder_EngineeringDocument \"ORXKEY=815\" #SHORT_DESC)"),
            "Halter 815");
  // The quotes may enclose the whole db= part; the next quoted text is still taken as the
  // condition.
  EXPECT_EQ(v5.Evaluate("#(where \"db=Folder_All_Document\" \"ORXKEY=815\" #SHORT_DESC)"),
            "Halter 815");
  EXPECT_EQ(v5.Evaluate("#(where \"ORXKEY=999\" #SHORT_DESC)"), "");
  EXPECT_EQ(records->selections.back(), "|ORXKEY=999");
  EXPECT_EQ(v5.Evaluate("#SHORT_DESC", "816"), "Halter 816");  // a record topic's own context

  // The DDE folder sequence runs once, on the first record (none of the set is current).
  v5.Execute("___Environment DDEreturn=");
  // The set holds 815 and 816. Were the command run for both, the second run would leave "Halter
  // 816" in the variable. The inner #SHORT_DESC is evaluated with the chosen record in context,
  // not before the selection.
  v5.Execute("___ForTable db=Folder_EngineeringDocument ___Environment DDEreturn=#SHORT_DESC");
  EXPECT_EQ(v5.Evaluate("$DDEreturn"), "Halter 815");
  EXPECT_EQ(records->selections.back(), "Folder_EngineeringDocument|");

  std::vector<std::string> ran;
  v5.DefineFunction("UpdateUserDateAndName", [&](const std::string& args, const std::string& key) {
    ran.push_back(key + ":" + args);
    return 0;
  });
  v5.Call("___ForRela",
          "db=Folder_EngineeringDocument \"ORXKEY=815\" UpdateUserDateAndName Part1.sldprt");
  // TwoRecords does not know this condition, so the set is empty and the function does not run;
  // ran therefore keeps its single entry. The selection log still shows the condition passed on
  // unchanged, with its parentheses and single quotes.
  v5.Call("___ForRela",
          "\"(ORXKEY=815) AND (FILE_TYPE LIKE 'STD%')\" UpdateUserDateAndName Part1.sldprt");
  EXPECT_EQ(ran, (std::vector<std::string>{"815:Part1.sldprt"}));
  EXPECT_EQ(records->selections.back(), "|(ORXKEY=815) AND (FILE_TYPE LIKE 'STD%')");

  // A prepared function: over the callback, and over DDE into its result variable.
  v5.DefineProcedure("GetConfigORXKEY", [](const std::string& args, const std::string& key) {
    return key + "/" + args;
  });
  // The parts are the procedure name, its arguments and the result item. With record 815 in
  // context #(ORXKEY) becomes 815, so the procedure receives "815 'Default'" and answers "815/815
  // 'Default'".
  const std::string call =
      "@(=calldbpproc(\"GetConfigORXKEY\", \"#(ORXKEY) 'Default'\", \"$(ConfigORXKEY)\"))";
  EXPECT_EQ(v5.Evaluate("#(where db=Folder_All_Document \"ORXKEY=815\" " + call + ")"),
            "815/815 'Default'");
  v5.Execute("___Environment ConfigORXKEY=");
  v5.Execute("___Environment ConfigORXKEY=#(where \"ORXKEY=815\" " + call + ")");
  EXPECT_EQ(v5.Evaluate("$(ConfigORXKEY)"), "815/815 'Default'");
  // A name in single quotes is taken as it stands, even with request characters in it; a lone
  // apostrophe is plain text.
  EXPECT_EQ(v5.Evaluate("#(where \"ORXKEY=815\" @(=calldbpproc(\"GetConfigORXKEY\", "
                        "\"#(ORXKEY) '/@(@)/$x'\", \"$(ConfigORXKEY)\")))"),
            "815/815 '/@(@)/$x'");
  // No record is in context here, so #(ORXKEY) is empty and the blank before it remains.
  EXPECT_EQ(v5.Evaluate("O'Brien #(ORXKEY)"), "O'Brien ");
}

TEST(NorvaneExpressions, WithoutDatabaseRecordContextsSelectNothing) {
  // SetRecords is deliberately not called in this test; the wrappers must cope with having no
  // database.
  NorvaneInterpreter v5(Version5());
  EXPECT_EQ(v5.Evaluate("#(where db=Folder_Part \"ORXKEY>0\" #SHORT_DESC)"), "");
  EXPECT_EQ(v5.Evaluate("#SHORT_DESC"), "");
  // The old value is a marker: if the inner command ran without a record, it would overwrite it
  // with an empty text.
  v5.Execute("___Environment DDEreturn=old");
  EXPECT_EQ(
      v5.Execute("___ForTable db=Folder_EngineeringDocument ___Environment DDEreturn=#SHORT_DESC"),
      0);
  EXPECT_EQ(v5.Evaluate("$DDEreturn"), "old");
  // A procedure behind a wrapper that selects nothing is never asked for.
  EXPECT_EQ(v5.Evaluate("#(where \"ORXKEY=1\" @(=calldbpproc(\"Nobody\", \"\", \"$(R)\")))"), "");
}

TEST(NorvaneExpressions, TextsNorvaneCannotReadAreRefused) {
  NorvaneInterpreter v5(Version5());
  const char* syntaxErrors[] = {
      "$",         // no name
      "$$WSPATH",  // a request character twice
      "$(WSPATH",  // unbalanced parenthesis
      "$WSPATH)",
      "$(WSPATH:?)",  // unknown modifier
      "$( WSPATH)",
      "@Fn",                                    // unknown function form
      "@(=fn(\"a\"):x)",                        // unknown trailer
      "#(=fn(\"a\" \"b\"))",                    // arguments not separated
      "@(=calldbpproc(\"P\", \"a\"))",          // the result item is missing
      "@(=calldbpproc(\"P\", \"a, \"$(R)\"))",  // unbalanced quote
      "#(where x)",                             // no quoted condition
      "#(where db=Folder_Part \"ORXKEY>0)",     // unbalanced quote inside
      "#(where db= \"ORXKEY>0\" #F)",           // no folder
      "#(INI:NRVSW)",
      "say \"hello",
  };
  // Each text must fail with the syntax code itself; an empty answer or another error code would
  // not pass.
  for (const char* text : syntaxErrors) {
    EXPECT_EQ(nrvtest::ErrorOf([&] { v5.Evaluate(text); }), kNorvaneSyntaxError) << text;
  }
  // An unreadable inner command counts as a syntax error even though no database is set and the
  // wrapper would select nothing.
  const char* badCommands[] = {
      "",
      "___Environment CbReturn",                         // no "="
      "___Environment =5",                               // no name
      "___Environment X=\"open",                         // unbalanced quote
      "___Environment X=$(Y",                            // unreadable value
      "___ForTable ___Environment X=1",                  // no folder
      "___ForTable db=Folder_Part",                      // no command
      "___ForRela db=Folder_Part ___Environment X=1",    // no condition
      "___ForTable db=Folder_Part ___Environment X=$(",  // unreadable inner command
  };
  for (const char* command : badCommands) {
    EXPECT_EQ(nrvtest::ErrorOf([&] { v5.Execute(command); }), kNorvaneSyntaxError) << command;
  }
  // A command that reads well but names an unknown function has a code of its own, so callers can
  // tell it from a syntax error.
  EXPECT_EQ(nrvtest::ErrorOf([&] { v5.Execute("NoSuchFunction a b"); }), kNorvaneUnknownFunction);
  EXPECT_EQ(nrvtest::ErrorOf([&] { v5.Evaluate("@(=unknownproc(\"a\"))"); }),
            kNorvaneUnknownFunction);
  // Checked before any record makes it run.
  EXPECT_EQ(nrvtest::ErrorOf([&] { v5.Execute("___ForTable db=Folder_Part NoSuchFunction"); }),
            kNorvaneUnknownFunction);
  // With record 815 selected the procedure is really asked for, so its unknown name is refused.
  // Without a database the same kind of expression answers with an empty text.
  auto records = std::make_shared<TwoRecords>();
  v5.SetRecords(records);
  EXPECT_EQ(nrvtest::ErrorOf([&] {
              v5.Evaluate("#(where \"ORXKEY=815\" @(=calldbpproc(\"Nobody\", \"\", \"$(R)\")))");
            }),
            kNorvaneUnknownFunction);
}

}  // namespace
