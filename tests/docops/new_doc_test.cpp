// SW_NewDoc: the type and template from the names, the default-template preference, the template
// dialog, the version gate, Norvane's record, the save under the record's name with its folder,
// the RapidDraft reopen and the updates after the save.
#include <gtest/gtest.h>

#include "docops/new_doc_fixture.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvtest {
namespace {

using platform::automation::CallMethod;
using platform::automation::CStr;

TEST_F(NewDocTest, ANamedDocumentIsMadeFromTheDefaultTemplateSavedUnderItsNameAndActivated) {
  AlwaysUseDefaultTemplates(true);
  // The fixture's key lookup answers "K:" plus the name. Listing that key here lets the property
  // update run; without it `updates` would stay empty.
  Connection().propertyUpdateKeys = {std::string("K:") + kPart};
  platform::ui::FormScript user;
  NewDocArgs a;
  a.FullFileName = kPart;
  a.DocTemplate = kAssemblyTemplate;  // of another type than the name: dropped

  const ObjectRef doc = NewDoc(a);

  ASSERT_TRUE(doc);
  EXPECT_TRUE(FormsShown().empty());
  // The type was passed as 0 and comes from the .sldprt ending, which also outranks the assembly
  // template given above.
  EXPECT_EQ(a.DocType, 1);
  EXPECT_EQ(a.DocTemplate, kPartTemplate);
  EXPECT_FALSE(a.SelectTemplate);
  EXPECT_EQ(CStr(CallMethod(doc, "GetPathName")), kPart);
  EXPECT_TRUE(platform::win::TheDisk().Exists(kPart));
  EXPECT_EQ(nrvsw::gSldWorks4EDM->CurrentSaveAsFile(), kPart);
  EXPECT_EQ(app->GetCurrentWorkingDirectory(), "C:\\Work");
  EXPECT_EQ(app->ActiveDoc().get(), doc.get());
  // A document that already has its name is saved directly, without asking for a new record.
  EXPECT_TRUE(newRecords.empty());
  EXPECT_EQ(JournalWith("UpdateUserDateAndName"),
            std::vector<std::string>{std::string("UpdateUserDateAndName K:") + kPart + "|" + kPart +
                                     "||False|"});
  ASSERT_EQ(updates.size(), 1u);  // no record key: the update finds it
  // The two bars after the path enclose an empty configuration. The comparison covers the
  // beginning only and leaves the rest of the entry open.
  EXPECT_EQ(updates[0].rfind(std::string("infos ") + kPart + "||", 0), 0u);
  EXPECT_EQ(ExitOf("SW_NewDoc", "SwOption_AlwaysUseDefaultTemplates"), "True");
  // Exit lines put texts in quotes but write True and False bare, hence the added quotation marks.
  EXPECT_EQ(ExitOf("SW_NewDoc", "DocTemplate"), std::string("\"") + kPartTemplate + "\"");
}

TEST_F(NewDocTest, NamesAndTemplatesDecideTypeMaskTemplateAndTheDialog) {
  struct Case {
    const char* name;
    const char* docTemplate;
    std::int32_t mask;
    bool defaults;
    // expected
    std::int32_t docType;
    // The mask has one bit per document type, 2 to the power of the type: 2 for parts, 4 for
    // assemblies, 8 for drawings. A choice of part or assembly is 2 + 4 = 6.
    std::int32_t dialogMask;  // 0: no dialog
    const char* fullFileName;
    const char* usedTemplate;
  };
  // Two patterns leave the type open at 0, while a single one settles it. A .SLDPRT name beats an
  // assembly template, so with defaults off the dialog offers parts only. The ending .txt says
  // nothing about the type, so the template decides it.
  const Case cases[] = {
      {"C:\\x\\*.SLDPRT|*.SLDASM", "", 0, false, 0, 6, "", ""},
      {"C:\\x\\*.SLDDRW", "", 0, true, 3, 0, "", kDrawingTemplate},
      {"C:\\x\\*.SLDDRW", "", 0, false, 3, 8, "", ""},
      {"C:\\Work\\Welle.SLDPRT", kAssemblyTemplate, 0, false, 1, 2, "C:\\Work\\Welle.SLDPRT", ""},
      {"C:\\Work\\Welle.txt", kAssemblyTemplate, 0, false, 2, 0, "", kAssemblyTemplate},
      {"", kAssemblyTemplate, 0, false, 2, 0, "", kAssemblyTemplate},
      // The mask 1 leaves the preference unread and the caller's choice.
      {"", kAssemblyTemplate, 1, true, 2, 0, "", kAssemblyTemplate},
  };
  for (const Case& c : cases) {
    AlwaysUseDefaultTemplates(c.defaults);
    newRecordFile.clear();          // Norvane makes no record: the call ends with the new document
    platform::ui::FormScript user;  // the template dialog is closed
    // The form lives on from case to case; without this reset a mask left by an earlier case could
    // pass for the current one.
    nrvsw::SwDocTemplatesForm().DocTemplateTypes = 0;
    NewDocArgs a;
    a.FullFileName = c.name;
    a.DocTemplate = c.docTemplate;
    a.DocTemplateTypes = c.mask;
    const ObjectRef doc = NewDoc(a);
    if (c.dialogMask != 0) {
      EXPECT_EQ(FormsShown(), std::vector<std::string>{"frmSwDocTemplates"}) << c.name;
      EXPECT_EQ(nrvsw::SwDocTemplatesForm().DocTemplateTypes, c.dialogMask) << c.name;
      // The script never picks a template, so each case that shows the dialog must end without a
      // document.
      EXPECT_FALSE(doc) << c.name;
      EXPECT_EQ(ExitOf("SW_NewDoc", "DocType"), std::to_string(c.docType)) << c.name;
    } else {
      EXPECT_TRUE(FormsShown().empty()) << c.name;
      ASSERT_TRUE(doc) << c.name;
      EXPECT_EQ(a.DocType, c.docType) << c.name;
      EXPECT_EQ(a.DocTemplate, c.usedTemplate) << c.name;
      EXPECT_EQ(CStr(CallMethod(doc, "GetPathName")), "") << c.name;
      EXPECT_FALSE(a.SelectTemplate) << c.name;
    }
    // Only a name with a document ending survives. Patterns and the .txt name are emptied and must
    // not be used for saving.
    EXPECT_EQ(a.FullFileName, c.fullFileName) << c.name;
  }
  // This looks at the last case, where the preference is on. The line still says False because the
  // mask 1 kept it from being read.
  EXPECT_EQ(ExitOf("SW_NewDoc", "SwOption_AlwaysUseDefaultTemplates"), "False");
}

TEST_F(NewDocTest, ThePatternsLeaveTheLastTypeBitAndTheirMask) {
  platform::ui::FormScript user;
  NewDocArgs a;
  a.FullFileName = "C:\\x\\*.SLDPRT|*.SLDASM";
  EXPECT_FALSE(NewDoc(a));
  // The mask collects both patterns, 2 + 4 = 6, whereas DocTemplateType in the exit line holds
  // just the bit of the last one, 4.
  EXPECT_EQ(a.DocTemplateTypes, 6);
  EXPECT_EQ(a.DocType, 0);
  EXPECT_EQ(ExitOf("SW_NewDoc", "DocTemplateType"), "4");
  EXPECT_EQ(ExitOf("SW_NewDoc", "SelectTemplate"), "True");
}

TEST_F(NewDocTest, TheTemplateChosenInTheDialogMakesTheDocumentAndNorvaneItsRecord) {
  // The script selects the template by its full path and confirms; the resulting type 2 comes from
  // that template, as the caller gave only the mask.
  platform::ui::FormScript user(
      "frmSwDocTemplates",
      {std::string("item LstVwTemplates ") + kAssemblyTemplate, "click CmdOK"});
  NewDocArgs a;
  a.DocTemplateTypes = 6;
  // The record double returns this name, which then becomes the document's path, its argument and
  // the working folder.
  newRecordFile = "C:\\Neu\\Ordner\\Rahmen.sldasm";
  const ObjectRef doc = NewDoc(a);

  ASSERT_TRUE(doc);
  EXPECT_EQ(nrvsw::SwDocTemplatesForm().DocTemplateTypes, 6);
  EXPECT_EQ(a.DocType, 2);
  EXPECT_EQ(a.DocTemplate, kAssemblyTemplate);
  EXPECT_EQ(a.FullFileName, "C:\\Neu\\Ordner\\Rahmen.sldasm");
  // Modal dialog, the unsaved document's path, its file type as both types, its title.
  EXPECT_EQ(newRecords, std::vector<std::string>{"1||SLDASM|SLDASM|Assem1"});
  EXPECT_TRUE(platform::win::TheDisk().Exists("C:\\Neu\\Ordner\\Rahmen.sldasm"));
  EXPECT_EQ(app->GetCurrentWorkingDirectory(), "C:\\Neu\\Ordner");
  // The key is N7, handed back by the record dialog, and not the "K:" form that a lookup by name
  // would give.
  EXPECT_EQ(
      JournalWith("UpdateUserDateAndName"),
      std::vector<std::string>{"UpdateUserDateAndName N7|C:\\Neu\\Ordner\\Rahmen.sldasm||False|"});
  EXPECT_TRUE(updates.empty());  // Norvane's automatic property update is off for N7
}

TEST_F(NewDocTest, ACancelledRecordDialogReturnsTheUnsavedDocumentAndAVersionBelow522MakesNothing) {
  AlwaysUseDefaultTemplates(true);
  // An empty file name from the record double stands for a cancelled dialog: the document stays
  // open and unsaved, and none of the steps after saving run.
  newRecordFile.clear();
  NewDocArgs cancelled;
  cancelled.DocType = 1;
  const ObjectRef doc = NewDoc(cancelled);
  ASSERT_TRUE(doc);
  EXPECT_EQ(CStr(CallMethod(doc, "GetPathName")), "");
  EXPECT_EQ(cancelled.FullFileName, "");
  EXPECT_TRUE(JournalWith("UpdateUserDateAndName").empty());
  EXPECT_EQ(nrvsw::gSldWorks4EDM->CurrentSaveAsFile(), "");

  // 522 is the lowest version that makes the document itself, so 521 tests the edge. Below it the
  // call only passes a request to Norvane.
  Connection().xVersion = 521;
  newRecords.clear();
  NewDocArgs old;
  old.DocType = 2;
  // The unsaved document of the first half is still open, so the count is compared with this value
  // and not with zero.
  const std::size_t documents = app->GetDocuments().size();
  EXPECT_FALSE(NewDoc(old));
  EXPECT_EQ(app->GetDocuments().size(), documents);
  // The request of old versions: modeless, no original file, the type's file type.
  EXPECT_EQ(newRecords, std::vector<std::string>{"0||SLDASM||"});
  // The call stopped by the version still writes its exit line, which makes two with the first
  // call.
  EXPECT_EQ(Exits("SW_NewDoc").size(), 2u);
}

TEST_F(NewDocTest, TheDocumentsFolderJoinsTheSearchFoldersOnlyWhenNorvaneSaysTrue) {
  AlwaysUseDefaultTemplates(true);
  struct Case {
    const char* setting;
    bool added;
  };
  // The setting arrives as text. "1" and "True" switch it on; an empty text, "0" and a word that
  // is no truth value leave it off without failing the call.
  const Case cases[] = {{"", false}, {"abc", false}, {"0", false}, {"1", true}, {"True", true}};
  for (const Case& c : cases) {
    // The search folders start afresh in each case, otherwise a folder added earlier would hide
    // that a later setting added none.
    app->SetSearchFolders(0, "C:\\Vorlagen");
    Connection().config["AddDocPathsToSearchRules"] = Variant(c.setting);
    NewDocArgs a;
    a.FullFileName = kPart;
    ASSERT_TRUE(NewDoc(a)) << c.setting;
    EXPECT_EQ(app->GetSearchFolders(0).find("C:\\Work") != std::string::npos, c.added) << c.setting;
    // Every case makes a document under the same path, so the one just saved is closed before the
    // next begins.
    nrvsw::gSldWorks4EDM->CloseDoc(kPart);
  }
}

TEST_F(NewDocTest, RapidDraftClosesTheSavedDrawingAndOpensItAgainBeforeNorvanesSteps) {
  // RapidDraft is ticked in the dialog, not set by the caller, so the argument must come back as
  // true.
  platform::ui::FormScript user("frmSwDocTemplates",
                                {std::string("item LstVwTemplates ") + kDrawingTemplate,
                                 "check ChkRapidDraft 1", "click CmdOK"});
  newRecordFile = "C:\\Work\\Rahmen.slddrw";
  NewDocArgs a;
  a.DocType = 3;
  const ObjectRef doc = NewDoc(a);
  ASSERT_TRUE(doc);
  EXPECT_TRUE(a.RapidDraft);
  const auto opens = Entries("SW_OpenDoc");
  // One entry of SW_OpenDoc shows the reopening, with the record's file, no configuration and the
  // options value 8.
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_NE(opens[0].find("FullFileName=\"C:\\Work\\Rahmen.slddrw\"\r\nConfig=\"\"\r\nOptions=8"),
            std::string::npos);
  EXPECT_EQ(CStr(CallMethod(doc, "GetPathName")), "C:\\Work\\Rahmen.slddrw");
  // The date and name update must run once in all, not once for the save and again for the
  // reopened drawing.
  EXPECT_EQ(JournalWith("UpdateUserDateAndName").size(), 1u);
}

TEST_F(NewDocTest, ACancelledTemplateDialogEndsWithoutDocument) {
  platform::ui::FormScript user("frmSwDocTemplates", {"click CmdCancel"});
  NewDocArgs a;
  a.DocType = 2;
  EXPECT_FALSE(NewDoc(a));
  EXPECT_TRUE(app->GetDocuments().empty());
  // SelectTemplate went in as false and comes back as true, since no template was given and the
  // dialog was needed. The requested type 2 outlasts the cancelling.
  EXPECT_TRUE(a.SelectTemplate);
  EXPECT_EQ(ExitOf("SW_NewDoc", "DocType"), "2");
}

}  // namespace
}  // namespace nrvtest
