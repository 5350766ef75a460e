// The original-name field completed with the creation date number, for one file's record and for
// the records met while the references of a file are pointed at saved-as files.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/FaultPoints.h"
#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"
#include "saveas/mdlswSaveAs_origfield.h"
#include "saveas/saveas_world.h"
#include "app/AppSeams.h"
#include "session/SessionAppSeams.h"
#include "support/restore_on_exit.h"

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
  for (const Case& c :
       {Case{"C:\\Proj\\Hub.sldprt", true}, Case{"Hub.SLDASM", true},
        Case{"C:\\Old\\Shaft.sldprt_05032025140709", false}, Case{"C:\\Proj\\Hub", false},
        Case{"C:\\Proj\\Hub.", false}, Case{"", false}}) {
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
  ReferenceUpdate() {
    nrvsw::InstallSessionProcedures();
    nrvsw::gSldWorks4EDM = std::make_shared<RunningHereSession>();
  }
  nrvtest::RestoreOnExit restoreNeighbours_{nrvsw::TheAppSeams()};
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
    workspace.WriteFile(
        path, std::string("{\"type\": \"assembly\", \"summary\": {\"created\": \"") + kCreated +
                  "\", \"saved\": \"" + kSaved +
                  "\"}, \"configurations\": [{\"name\": \"Default\", "
                  "\"components\": [" +
                  components + "]}]}");
  }
  bool UpDate(std::string file, std::string searchPath = "", bool check = false) {
    return nrvsw::SW_UpDateReferences(file, searchPath, check);
  }
  std::string FileText(const std::string& path) { return platform::win::TheDisk().ReadBytes(path); }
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

// Runs `step` twice on the same files: once to find the first write of `path`, then with that
// write failing as on a full disk. Answers the second run's result; `fired` tells whether the
// failing write was the one of `path`.
bool WithWriteOfFileFailing(const std::string& path, const std::function<void()>& prepare,
                            const std::function<bool()>& step, bool& fired) {
  namespace fault = platform::automation;
  prepare();
  fault::StartFaultPoints(true);
  step();
  fault::StopFaultPoints();
  std::uint32_t ordinal = 0;
  bool seen = false;
  for (const auto& point : fault::RecordedFaultPoints()) {
    if (point.kind == fault::FaultKind::DiskWrite &&
        platform::automation::EqualsNoCase(point.name, path)) {
      ordinal = point.ordinal;
      seen = true;
      break;
    }
  }
  prepare();
  fault::StartFaultPoints(false);
  if (seen) fault::ArmFault(fault::FaultKind::DiskWrite, ordinal);
  const bool result = step();
  fired = seen && fault::ArmedFaultFired() &&
          platform::automation::EqualsNoCase(fault::FiredFaultPoint().name, path);
  fault::StopFaultPoints();
  return result;
}

// Shaft was saved as S-3201, whose record holds the original's name with its creation date.
TEST_F(ReferenceUpdate, AFailedSaveOfTheFileIsAFailure) {
  ASSERT_TRUE(connected);
  WritePart("C:\\Old\\Shaft.sldprt", kCreated, kSaved);
  WritePart("C:\\Vault\\S-3201.sldprt", kCreated, kSaved);
  const std::string frame = "C:\\Work\\Frame.sldasm";
  std::string before;
  const auto prepare = [&] {
    WriteAssembly(frame, {"C:\\Old\\Shaft.sldprt"});
    before = FileText(frame);
  };
  bool fired = false;
  EXPECT_FALSE(WithWriteOfFileFailing(
      frame, prepare, [&] { return UpDate(frame); }, fired));
  EXPECT_TRUE(fired);
  EXPECT_EQ(FileText(frame), before);

  // The same for one replacement through the Document Manager.
  fired = false;
  EXPECT_FALSE(WithWriteOfFileFailing(
      frame, prepare,
      [&] {
        return nrvsw::SW_ReplaceReference2(frame, "C:\\Old\\Shaft.sldprt",
                                           "C:\\Vault\\S-3201.sldprt", false);
      },
      fired));
  EXPECT_TRUE(fired);
  EXPECT_EQ(FileText(frame), before);
  // Without the failure both save.
  prepare();
  EXPECT_TRUE(UpDate(frame));
  EXPECT_NE(FileText(frame).find("S-3201.sldprt"), std::string::npos);
}

TEST_F(ReferenceUpdate, ALaterFailedReplacementLeavesTheFileUnsaved) {
  ASSERT_TRUE(connected);
  // Shaft's replacement by S-3201 succeeds. Hub's by H-3202, which the file already names before
  // it, is then found at the other place of the list and so fails its check.
  WritePart("C:\\Old\\Shaft.sldprt", kCreated, kSaved);
  WritePart("C:\\Vault\\S-3201.sldprt", kCreated, kSaved);
  WritePart("C:\\Proj\\Hub.sldprt", kCreated, kSaved);
  WritePart("C:\\Vault\\H-3202.sldprt", kCreated, kSaved);
  const std::string frame = "C:\\Work\\Frame.sldasm";
  WriteAssembly(frame,
                {"C:\\Old\\Shaft.sldprt", "C:\\Vault\\H-3202.sldprt", "C:\\Proj\\Hub.sldprt"});
  const std::string before = FileText(frame);
  user.Answer(answer::kYes);
  EXPECT_FALSE(UpDate(frame, "", true));
  EXPECT_EQ(FileText(frame), before);
  const auto lines = Hidden("SW_UpDateReferences");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("UpdateSuccess(0)=True\r\nUpdatedRefs=1"), std::string::npos) << lines[0];
  EXPECT_NE(lines[2].find("NewReference(2)=\"C:\\Vault\\H-3202.sldprt\""), std::string::npos)
      << lines[2];
  EXPECT_NE(lines[2].find("UpdateSuccess(2)=False\r\nUpdatedRefs=2"), std::string::npos)
      << lines[2];
  // Each attempt has its line in Norvane's work folder, the failed one among the failures.
  const auto reported = [this](const char* file) {
    return FileText(connection->WorkPath() + file);
  };
  const std::string failedLine =
      "[CheckSuccess=True]    \"\\Proj\\Hub.sldprt\" -X-> \"C:\\Vault\\H-3202.sldprt\"\r\n";
  EXPECT_NE(reported("ReplaceFailedReferences.txt").find(failedLine), std::string::npos)
      << reported("ReplaceFailedReferences.txt");
  EXPECT_NE(reported("ReplacedReferences.txt").find("Shaft.sldprt\" ---> "), std::string::npos)
      << reported("ReplacedReferences.txt");

  // The same failing replacement alone through the Document Manager: nothing saved either.
  EXPECT_FALSE(
      nrvsw::SW_ReplaceReference2(frame, "C:\\Proj\\Hub.sldprt", "C:\\Vault\\H-3202.sldprt", true));
  EXPECT_EQ(FileText(frame), before);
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
              (std::vector<std::string>{
                  "UpDateReferences(C:\\Work\\a.sldasm|C:\\Lib|True) - 5 out [][] 0",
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
