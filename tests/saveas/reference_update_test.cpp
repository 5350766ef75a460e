// The original-name field completed with the creation date number, for one file's record and for
// the records met while the references of a file are pointed at saved-as files.
#include <gtest/gtest.h>

#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/win/Disk.h"
#include "saveas/mdlswSaveAs_origfield.h"
#include "saveas/saveas_world.h"
#include "app/AppSeams.h"
#include "session/SessionAppSeams.h"

namespace saveastest {
namespace {

using platform::automation::CStr;
using Long = std::int32_t;
namespace answer = platform::ui::answer;

constexpr const char* kCreated = "2025-03-05T14:07:09";
constexpr const char* kSaved = "2025-04-01T10:00:00";
constexpr const char* kCreatedNumber = "05032025140709";

TEST(OrigNameForm, OnlyAPlainExtensionIsTheOlderForm) {
  struct Case {
    const char* value;
    bool older;
  };
  for (const Case& c : {Case{"C:\\Proj\\Hub.sldprt", true}, Case{"Hub.SLDASM", true},
                        Case{"C:\\Old\\Shaft.sldprt_05032025140709", false},
                        Case{"C:\\Proj\\Hub", false}, Case{"C:\\Proj\\Hub.", false},
                        Case{"", false}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(nrvsw::detail::IsOlderOrigNameForm(c.value), c.older);
  }
  EXPECT_EQ(nrvsw::detail::CompletedOrigName("C:\\P\\a.sldprt", kCreatedNumber),
            "C:\\P\\a.sldprt_05032025140709");
  EXPECT_EQ(nrvsw::detail::CompletedOrigName("C:\\P\\a.sldprt", ""), "");
}

// The session of the library that holds the CAD session: the procedures run here.
class RunningHereSession : public DocMgrSession {
 public:
  bool IsAddInSession() override { return true; }
  bool IsAddInFunc(const std::string&, bool&) override { return true; }
};

class ReferenceUpdate : public SaveAsWorld {
 protected:
  // The application's record queries read the session's named lists.
  ReferenceUpdate() : keptNeighbours(nrvsw::TheAppSeams()) {
    nrvsw::InstallSessionProcedures();
    nrvsw::gSldWorks4EDM = std::make_shared<RunningHereSession>();
  }
  ~ReferenceUpdate() override { nrvsw::TheAppSeams() = keptNeighbours; }
  nrvsw::AppSeams keptNeighbours;
  std::string OrigName(const std::string& key) {
    std::string orxKey = key;
    return connection->Field("FILE_ORIG_NAME", orxKey, nrvsw::NrvFolderEngDoc, "", "");
  }
  // An assembly whose components reference these files.
  void WriteAssembly(const std::string& path, const std::vector<std::string>& files) {
    std::string components;
    int n = 0;
    for (const auto& file : files) {
      std::string escaped;
      for (char ch : file) escaped += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
      ++n;
      components += std::string(n > 1 ? ", " : "") + "{\"name\": \"C-" + std::to_string(n) +
                    "\", \"file\": \"" + escaped + "\", \"configuration\": \"Default\"}";
    }
    workspace.WriteFile(path, std::string("{\"type\": \"assembly\", \"summary\": {\"created\": \"") +
                                  kCreated + "\", \"saved\": \"" + kSaved +
                                  "\"}, \"configurations\": [{\"name\": \"Default\", "
                                  "\"components\": [" + components + "]}]}");
  }
  bool UpDate(std::string file, std::string searchPath = "", bool check = false) {
    return nrvsw::SW_UpDateReferences(file, searchPath, check);
  }
  std::string FileText(const std::string& path) {
    return platform::win::TheDisk().ReadBytes(path);
  }
};

TEST_F(ReferenceUpdate, TheRecordOfAFileGetsItsCreationDate) {
  ASSERT_TRUE(connected);
  WritePart("C:\\Vault\\H-3202.sldprt", kCreated, kSaved);
  WritePart("C:\\Vault\\S-3201.sldprt", kCreated, kSaved);
  WritePart("C:\\Vault\\Bolt.sldprt", kCreated, kSaved);
  WritePart("C:\\Work\\Unknown.sldprt", kCreated, kSaved);
  EXPECT_TRUE(nrvsw::SW_UpDateOrigFileField("C:\\Vault\\H-3202.sldprt").AsBool());
  EXPECT_EQ(OrigName("3202"), "C:\\Proj\\Hub.sldprt_05032025140709");
  // Already completed, or no original name: nothing written.
  EXPECT_FALSE(nrvsw::SW_UpDateOrigFileField("C:\\Vault\\H-3202.sldprt").AsBool());
  EXPECT_EQ(OrigName("3202"), "C:\\Proj\\Hub.sldprt_05032025140709");
  EXPECT_FALSE(nrvsw::SW_UpDateOrigFileField("C:\\Vault\\S-3201.sldprt").AsBool());
  EXPECT_EQ(OrigName("3201"), "C:\\Old\\Shaft.sldprt_05032025140709");
  EXPECT_FALSE(nrvsw::SW_UpDateOrigFileField("C:\\Vault\\Bolt.sldprt").AsBool());
  EXPECT_EQ(OrigName("3001"), "");
  // Unknown to Norvane, missing, or no name at all.
  for (const char* file : {"C:\\Work\\Unknown.sldprt", "C:\\Work\\Missing.sldprt", ""}) {
    SCOPED_TRACE(file);
    const auto result = nrvsw::SW_UpDateOrigFileField(file);
    ASSERT_EQ(result.Type(), platform::automation::VarType::Boolean);
    EXPECT_FALSE(result.AsBool());
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(ReferenceUpdate, ReferencesToAnOriginalArePointedAtItsSavedAsFile) {
  ASSERT_TRUE(connected);
  // Hub was saved as H-3202 (same creation date); its record holds the older form.
  WritePart("C:\\Proj\\Hub.sldprt", kCreated, kSaved);
  WritePart("C:\\Vault\\H-3202.sldprt", kCreated, kSaved);
  WritePart("C:\\Vault\\Bolt.sldprt", kCreated, kSaved);
  WriteAssembly("C:\\Work\\Frame.sldasm", {"C:\\Vault\\Bolt.sldprt", "C:\\Proj\\Hub.sldprt"});
  user.Answer(answer::kYes);
  EXPECT_TRUE(UpDate("C:\\Work\\Frame.sldasm"));
  const std::string saved = FileText("C:\\Work\\Frame.sldasm");
  EXPECT_NE(saved.find("H-3202.sldprt"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("Hub.sldprt"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Bolt.sldprt"), std::string::npos) << saved;
  EXPECT_EQ(OrigName("3202"), "C:\\Proj\\Hub.sldprt_05032025140709");
}

TEST_F(ReferenceUpdate, KnownOrUnidentifiedReferencesLeaveTheFileUnsaved) {
  ASSERT_TRUE(connected);
  WritePart("C:\\Vault\\Bolt.sldprt", kCreated, kSaved);
  WritePart("C:\\Work\\Loose.sldprt", kCreated, kSaved);
  WriteAssembly("C:\\Work\\Known.sldasm", {"C:\\Vault\\Bolt.sldprt"});
  WriteAssembly("C:\\Work\\Loose.sldasm", {"C:\\Work\\Loose.sldprt"});
  const std::string before = FileText("C:\\Work\\Known.sldasm");
  EXPECT_TRUE(UpDate("C:\\Work\\Known.sldasm"));
  // One hidden line per reference: found by its name, so it stays as it is.
  EXPECT_EQ(Hidden("SW_UpDateReferences"),
            std::vector<std::string>{"OldReference(0)=\"\\Vault\\Bolt.sldprt\"\r\n"
                                     "NewReference(0)=\"\\Vault\\Bolt.sldprt\"\r\n"
                                     "OldFileOrigName(0)=\"\"\r\nNewFileOrigName(0)=\"\"\r\n"
                                     "OldReferenceCreateDate(0)=\"05032025140709\"\r\n"
                                     "NewReferenceCreateDate(0)=\"\"\r\n"
                                     "UpdateSuccess(0)=False\r\nUpdatedRefs=0"});
  EXPECT_EQ(FileText("C:\\Work\\Known.sldasm"), before);
  EXPECT_FALSE(UpDate("C:\\Work\\Loose.sldasm"));
  EXPECT_FALSE(UpDate("C:\\Work\\Missing.sldasm"));
  EXPECT_FALSE(UpDate(""));
}

// The session of the Norvane-side library: the procedures run in the add-in.
class ForwardingSession : public DocMgrSession {
 public:
  bool IsAddInSession() override { return false; }
  bool IsAddInFunc(const std::string&, bool&) override { return true; }
  Long CallFunc(const std::string& name, Variant& args, const ObjectRef& doc, Long context,
                bool inContext, const std::string& file, const std::string& key,
                Long returnType) override {
    std::string line = name + "(";
    const auto& list = args.AsArray();
    for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i)
      line += (i ? "|" : "") + CStr(list.At(i));
    line += ") " + std::string(doc ? "doc" : "-") + " " + std::to_string(context) +
            (inContext ? " in" : " out") + " [" + file + "][" + key + "] " +
            std::to_string(returnType);
    calls.push_back(line);
    return answer;
  }
  void SetCurrentSaveAsFile(const std::string& name) override { marker = name; }
  std::string CurrentSaveAsFile() override { return marker; }
  std::vector<std::string> calls;
  Long answer = 0;
  std::string marker;
};

TEST_F(ReferenceUpdate, TheOtherLibraryIsAskedAndItsZeroIsSuccess) {
  auto forwarding = std::make_shared<ForwardingSession>();
  nrvsw::gSldWorks4EDM = forwarding;
  for (const Long answered : {0, 1}) {
    SCOPED_TRACE(answered);
    forwarding->calls.clear();
    forwarding->answer = answered;
    EXPECT_EQ(UpDate("C:\\Work\\a.sldasm", "C:\\Lib", true), answered == 0);
    EXPECT_EQ(nrvsw::SW_UpDateOrigFileField("C:\\Work\\a.sldprt").AsBool(), answered == 0);
    EXPECT_EQ(forwarding->calls,
              (std::vector<std::string>{"UpDateReferences(C:\\Work\\a.sldasm|C:\\Lib|True) - 5 out [][] 0",
                                        "UpDateFILE_ORIG_NAME(C:\\Work\\a.sldprt) - 5 out [][] 0"}));
  }
  // The save-as notification: handled when the other library answers 0; the marker is emptied.
  forwarding->calls.clear();
  forwarding->answer = 0;
  forwarding->marker = "C:\\Vault\\P-1.sldprt";
  platform::automation::ObjectRef noDocument;
  std::int32_t docType = 1;
  EXPECT_TRUE(nrvsw::SW_SetNotifySaveAsName("C:\\Work\\a.sldprt", noDocument, docType));
  EXPECT_EQ(forwarding->calls,
            std::vector<std::string>{"SetNotifySaveAsName(C:\\Work\\a.sldprt|1) - 5 out [][] 0"});
  EXPECT_EQ(forwarding->marker, "");
}

}  // namespace
}  // namespace saveastest
