// The registry of open documents: one entry per valid document, the ignore-next mark surviving one
// unregistration, the walk over SolidWorks' open documents, and the per-document queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/clsSwEvents.h"
#include "platform/automation/Convert.h"
#include "session/file_helpers_fixture.h"
#include "support/app_session_double.h"

namespace {

using nrvsw::clsSwEvents;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Drives clsSwEvents with parts opened in a simulated SolidWorks, while a session double sits in
// the global gSldWorks4EDM. Documents enter the registry singly, by a walk over the open ones, or
// through an ignore mark given by file name, and Entries shows the result after each step. Queued
// configuration changes belong to a registered document, so registration has to come before
// queuing.
constexpr const char* kPartA = "C:\\Work\\a.sldprt";
constexpr const char* kPartB = "C:\\Work\\b.sldprt";

class DocumentRegistryTest : public ::testing::Test, protected nrvtest::world::CadSessionWorld {
 protected:
  // The parts are written first so that Open finds them. The events member is already constructed
  // when this body runs, that is, before the global session is set.
  DocumentRegistryTest() {
    workspace_.MakeFolders("C:\\Work");
    WritePart(kPartA);
    WritePart(kPartB);
    session = std::make_shared<nrvtest::AppSessionDouble>(journal);
    nrvsw::gSldWorks4EDM = session;
  }
  // The 1 is SolidWorks' document type for a part, so this helper suits part files only.
  ObjectRef Open(const std::string& path) {
    int errors = 0, warnings = 0;
    return ObjectRef(app->OpenDoc6(path, 1, 0, "", errors, warnings));
  }
  std::shared_ptr<nrvtest::AppSessionDouble> session;
  std::shared_ptr<clsSwEvents> events = clsSwEvents::New();
};

TEST_F(DocumentRegistryTest, RegistersEachValidDocumentOnce) {
  const ObjectRef a = Open(kPartA);
  events->RegisterDoc(a);
  events->RegisterDoc(a);
  // Three calls leave one entry: the repeat of the same document adds nothing, and the application
  // object is turned away.
  events->RegisterDoc(ObjectRef(app));  // not a document
  ASSERT_EQ(events->Entries().size(), 1u);
  EXPECT_EQ(events->Entries()[0]->DocPath(), kPartA);
  EXPECT_EQ(events->Entries()[0]->DocType(), 1);
}

TEST_F(DocumentRegistryTest, NothingIsRegisteredWhileTheSessionIsInvalid) {
  // The part itself opens normally, so the session flag alone keeps the registry empty.
  session->validSession = false;
  events->RegisterDoc(Open(kPartA));
  EXPECT_TRUE(events->Entries().empty());
}

TEST_F(DocumentRegistryTest, RegisterDocsWalksTheOpenDocumentsOnlyWhenAttached) {
  Open(kPartA);
  Open(kPartB);
  // Both parts are open, yet the walk finds nothing until SetSession supplies the application;
  // afterwards the entries follow the order of opening.
  events->RegisterDocs();
  EXPECT_TRUE(events->Entries().empty());
  events->SetSession(app);
  events->RegisterDocs();
  ASSERT_EQ(events->Entries().size(), 2u);
  EXPECT_EQ(events->Entries()[0]->DocPath(), kPartA);
  EXPECT_EQ(events->Entries()[1]->DocPath(), kPartB);
  events->UnRegisterDocs();
  EXPECT_TRUE(events->Entries().empty());
}

TEST_F(DocumentRegistryTest, TheIgnoreMarkKeepsTheEntryForOneUnregistration) {
  ObjectRef a = Open(kPartA);
  events->RegisterDoc(a);
  std::string fileName;
  // With a document given, the file name is an output: it goes in empty and comes back as the
  // document's path.
  events->IgnoreNextUnRegisterDoc(a, fileName);
  EXPECT_EQ(fileName, kPartA);
  // The first unregistration uses up the mark and keeps the entry, so the second one removes it.
  events->UnRegisterDoc(a);
  ASSERT_EQ(events->Entries().size(), 1u);
  EXPECT_FALSE(events->Entries()[0]->IgnoreNextUnRegisterDoc());
  events->UnRegisterDoc(a);
  EXPECT_TRUE(events->Entries().empty());
}

TEST_F(DocumentRegistryTest, TheIgnoreMarkByFileNameRegistersAnOpenDocumentUnmarked) {
  const ObjectRef a = Open(kPartA);
  ObjectRef none;
  std::string notOpen = "C:\\Work\\missing.sldprt";
  events->IgnoreNextUnRegisterDoc(none, notOpen);
  EXPECT_TRUE(events->Entries().empty());

  ObjectRef found;
  std::string fileName = kPartA;
  // With no document given, the name is the search key. The open part is registered and handed
  // back through found, but carries no mark, so a single unregistration already removes it.
  events->IgnoreNextUnRegisterDoc(found, fileName);
  EXPECT_EQ(found, a);
  ASSERT_EQ(events->Entries().size(), 1u);
  events->UnRegisterDoc(a);
  EXPECT_TRUE(events->Entries().empty());
}

TEST_F(DocumentRegistryTest, TheIgnoreMarksExitLineShowsTheFileNameItFound) {
  ObjectRef a = Open(kPartA);
  std::string fileName;
  events->IgnoreNextUnRegisterDoc(a, fileName);
  ObjectRef none;
  std::string notOpen = "C:\\Work\\missing.sldprt";
  events->IgnoreNextUnRegisterDoc(none, notOpen);
  // The exit line shows the name as it stands at the end of the call: the first call began with an
  // empty string and logs the path it filled in, the second logs the name it was given.
  EXPECT_EQ(Logged("clsSwEvents.IgnoreNextUnRegisterDoc[done <--]"),
            (std::vector<std::string>{"FileName=\"C:\\Work\\a.sldprt\"",
                                      "FileName=\"C:\\Work\\missing.sldprt\""}));
}

TEST_F(DocumentRegistryTest, TheQueueKeepsChangesPerDocumentUntilCleared) {
  const ObjectRef a = Open(kPartA);
  const ObjectRef b = Open(kPartB);
  events->SetStoredConfigChanges(a, Variant("dropped"));  // no registry yet
  EXPECT_TRUE(events->StoredConfigChanges(a).IsEmpty());
  events->RegisterDoc(a);
  events->RegisterDoc(b);
  events->SetStoredConfigChanges(a, Variant("first"));
  // Setting appends instead of replacing: "first" stays at index 0 and "second" lands at index 1,
  // while the queue of b stays empty.
  events->SetStoredConfigChanges(a, Variant("second"));
  const Variant queued = events->StoredConfigChanges(a);
  ASSERT_TRUE(queued.IsArray());
  EXPECT_EQ(platform::automation::CStr(queued.AsArray().At(0)), "first");
  EXPECT_EQ(platform::automation::CStr(queued.AsArray().At(1)), "second");
  EXPECT_TRUE(events->StoredConfigChanges(b).IsEmpty());
  events->ClearStoredConfigChanges(a);
  EXPECT_TRUE(events->StoredConfigChanges(a).IsEmpty());
}

}  // namespace
