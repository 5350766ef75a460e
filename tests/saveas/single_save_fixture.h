#pragma once
// The single-document save against SolidWorks' stand-in: the real session object and document
// operations, the connection object as its double (configuration values by key, versions, known
// documents), Norvane's record functions as recording doubles that name the new file, and the
// configuration registration and property update as recording doubles.
#include <string>
#include <vector>

#include "app/clsApp.h"
#include "docmgr/DocMgrClasses.h"
#include "docops/open_fixture.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/automation/Convert.h"
#include "platform/win/Disk.h"
#include "docops/SingleDocumentSave.h"
#include "saveas/mdlswSaveAs.h"
#include "session/SessionFunctionSeams.h"
#include "session/mdlswEnums.h"
#include "support/restore_on_exit.h"
#include "support/named_args_double.h"
#include "support/record_call_args.h"

namespace saveastest {

using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// One call's arguments; the call writes the by-reference ones back.
struct SaveArgs {
  ObjectRef Document;
  Variant FileNameParts;
  std::string ReturnORXKEY;
  bool OldFileLoadStatus = false;
  std::string ComponentName;
  std::string ComponentConfigName;
  bool SaveAsCopy = false;
  ObjectRef CopyDoc;
  bool CopyDocWasOpen = false;
  bool ReturnCopyDoc = false;
  bool NewVersion = false;
  std::string ReferencingDocName;
  Variant ConfigORXKEY = Variant::Missing();
};

class SingleSaveTest : public nrvtest::OpenDocTest {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{};
  static constexpr const char* kPart = "C:\\Work\\Welle.sldprt";
  static constexpr const char* kNewFile = "C:\\Vault\\P-7.sldprt";

  SingleSaveTest() {
    restore_.Keep(nrvsw::TheDocOpsSeams());
    nrvsw::InstallSingleDocumentSave();
    nrvsw::InstallDocMgrClasses();
    nrvsw::gSldWorks4EDM->SetCurrentSaveAsFile("");
    nrvsw::ThisApp->SetEDM_MainVersion(5);
    Connection().xVersion = 560;
    auto& records = nrvsw::TheNrvRecordFuncs();
    records.NrvNewDocument =
        nrvtest::NamedArgsDouble<nrvtest::NewDocumentArgs>([this](nrvtest::NewDocumentArgs& a) {
          recordCalls.push_back("new " + std::to_string(a.DlgStyle) + "|" + a.OrigFileName + "|" +
                                a.FileTypes + "|" + a.DefaultFileType + "|" + a.ShortDescription);
          lastFields = a.CustomSetFields;
          a.ORXKEY = nextKey;
          return nextFile;
        });
    records.NrvCopyDocument =
        nrvtest::NamedArgsDouble<nrvtest::CopyDocumentArgs>([this](nrvtest::CopyDocumentArgs& a) {
          recordCalls.push_back("copy " + std::to_string(a.DlgStyle) + "|" + a.OrigFileName + "|" +
                                a.CopyShortDescription);
          a.CopyORXKEY = nextKey;
          return nextFile;
        });
    records.NrvNewDocumentVersion =
        nrvtest::NamedArgsDouble<nrvtest::NewVersionArgs>([this](nrvtest::NewVersionArgs& a) {
          recordCalls.push_back("version " + std::to_string(a.DlgStyle) + "|" + a.OrigFileName +
                                "|" + a.CopyShortDescription);
          a.CopyORXKEY = nextKey;
          return nextFile;
        });
    nrvsw::TheSessionFunctionSeams().SW_DocConfigsAllNewToNorvane = [this](const ObjectRef&,
                                                                           const std::string&) {
      updates.push_back("configs");
      return true;
    };
  }

  static Variant Parts(const std::string& file) {
    bool folder = false, name = false, base = false, extension = false, all = true;
    return nrvsw::SplitFileName(file, folder, name, base, extension, all, false);
  }
  // The part written and opened as the user would.
  ObjectRef OpenPart(const std::string& path = kPart) {
    return ObjectRef(Open(path, Model(DocType::Part)));
  }
  std::string Save(SaveArgs& a) {
    return nrvsw::Seam(nrvsw::TheDocOpsSeams().SaveAsSingleDocument, "SaveAsSingleDocument")(
        a.Document, a.FileNameParts, a.ReturnORXKEY, a.OldFileLoadStatus, a.ComponentName,
        a.ComponentConfigName, a.SaveAsCopy, a.CopyDoc, a.CopyDocWasOpen, a.ReturnCopyDoc,
        a.NewVersion, a.ReferencingDocName, a.ConfigORXKEY);
  }
  static std::string PathOf(const ObjectRef& doc) {
    return CStr(platform::automation::CallMethod(doc, "GetPathName"));
  }
  static bool FileExists(const std::string& path) { return platform::win::TheDisk().Exists(path); }
  // Element n of the only entry of a save-as list; "<none>" without one.
  static std::string Filed(const char* list, std::int32_t n) {
    if (nrvsw::EnumCount(list) != 1) return "<" + std::to_string(nrvsw::EnumCount(list)) + ">";
    return CStr(nrvsw::EnumItem(list, 1).AsArray().At(n));
  }
  // The configuration values read, as "key keyType parent[ @record key]".
  std::vector<std::string> ConfigReads() const {
    std::vector<std::string> reads;
    for (const auto& entry : *journal)
      if (entry.rfind("ConfigValue ", 0) == 0) reads.push_back(entry.substr(12));
    return reads;
  }

  std::vector<std::string> recordCalls;
  Variant lastFields;
  std::string nextFile = kNewFile;
  std::string nextKey = "K7";
};

}  // namespace saveastest
