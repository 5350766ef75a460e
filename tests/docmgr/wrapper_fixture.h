#pragma once
// The library with its application log kept in memory (entry, exit and detail lines), the fixture
// documents in C:\Work, and the Document Manager stand-in's objects reached as the wrappers reach
// them: by class id, then by late-bound calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/clsApp.h"
#include "docmgr/DmWrapperIids.h"
#include "foundation/library_fixture.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/swdocmgr/ClassFactory.h"
#include "platform/swdocmgr/Settings.h"
#include "swdocmgr/docmgr_fixture.h"

// The names of the Document Manager stand-in's tests (docmgr_fixture.h) serve here as well.
namespace dmtest {

inline constexpr std::int32_t kAllLevels = nrvsw::NrvLogProcEntry | nrvsw::NrvLogProcExit |
                                           nrvsw::NrvLogHiddenMsg | nrvsw::LogModeWriteFile;

// Part: the Document Manager. The fixture documents in C:\Work, the stand-in's settings back at
// their defaults, the application object with its log kept in memory at every level; failures
// injected into the stand-in end with the part. Needs the library at its load state.
class DocumentManagerFiles {
 public:
  explicit DocumentManagerFiles(nrvtest::TempWorkspace& workspace) {
    for (const char* name :
         {"Bracket.sldprt", "BracketDerived.sldprt", "SubFrame.sldasm", "Frame.sldasm"})
      workspace.WriteFile(std::string("C:\\Work\\") + name, dmtest::ReadFixture(name));
    dm::ResetSettings();
    nrvsw::ThisApp = std::make_shared<nrvsw::clsApp>();
    nrvsw::App_SetLogMode(kAllLevels);
  }
  ~DocumentManagerFiles() {
    platform::sldworks::ClearInjectedFailures();
    dm::ResetSettings();
  }

  // The kept lines as "level|Module.Proc|message", the message's line breaks as "\n" and the
  // procedure without its entry, exit or error marker. An error line shows no message.
  static std::vector<std::string> Log() {
    std::vector<std::string> lines;
    for (const auto& kept : nrvsw::detail::LogHandler().LogBuffer) {
      const std::vector<std::string> fields = LineFields(kept.line);
      std::string proc = fields.size() > 3 ? fields[3] : "";
      for (const char* marker : {"[begin ->]", "[done <--]", "[Error -X-]"}) {
        auto at = proc.rfind(marker);
        if (at != std::string::npos && at + std::string(marker).size() == proc.size())
          proc.erase(at);
      }
      std::string message;
      for (std::size_t i = 4; kept.condition != 0 && i < fields.size(); ++i)
        message += (i > 4 ? "\n" : "") + fields[i];
      lines.push_back(std::to_string(kept.condition) + "|" + proc + "|" + message);
    }
    return lines;
  }
  // The fields of a kept line: level, time, library, Module.Proc, then the message's lines.
  static std::vector<std::string> LineFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    for (char c : line + '\0') {
      if (c != '\0') {
        field += c;
      } else {
        fields.push_back(field);
        field.clear();
      }
    }
    return fields;
  }
  static void ClearLog() { nrvsw::detail::LogHandler().LogBuffer.clear(); }

  // A fixture document opened read-only through the stand-in, and what it hands out.
  static ObjectRef DmDocument(const std::string& file) {
    ObjectRef factory = dm::CreateClassFactory(dm::clsid::kClassFactory);
    ObjectRef app = CallMethod(factory, "GetApplication").AsObject();
    const int type = file.ends_with(".sldasm") ? 2 : 1;
    Args args{"C:\\Work\\" + file, type, true, Variant(-1)};
    return CallByName(app, "GetDocument", InvokeKind::Method, args).AsObject();
  }
  static ObjectRef DmConfigurationMgr(const std::string& file) {
    return GetProperty(DmDocument(file), "ConfigurationManager").AsObject();
  }
  static ObjectRef DmConfiguration(const std::string& file, const std::string& name) {
    return CallMethod(DmConfigurationMgr(file), "GetConfigurationByName", name).AsObject();
  }
  static ObjectRef DmSearchOption() {
    ObjectRef factory = dm::CreateClassFactory(dm::clsid::kClassFactory);
    return CallMethod(CallMethod(factory, "GetApplication").AsObject(), "GetSearchOptionObject")
        .AsObject();
  }

  // Makes every call of `member` on objects of `typeName` fail with error 5.
  static void FailMember(const std::string& typeName, const std::string& member) {
    platform::sldworks::InjectFailure({nullptr, typeName, member, 5, -1});
  }
  DocumentManagerFiles(const DocumentManagerFiles&) = delete;
  DocumentManagerFiles& operator=(const DocumentManagerFiles&) = delete;
};

// The world: the machine and its clock, the library at its load state, the Document Manager.
class WrapperTest : public ::testing::Test,
                    protected nrvtest::world::LibraryWorld,
                    protected DocumentManagerFiles {
 protected:
  WrapperTest() : DocumentManagerFiles(workspace_) {}
};

}  // namespace dmtest
