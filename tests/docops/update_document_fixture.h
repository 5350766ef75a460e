/*
 * Supplies the arguments, recording doubles and helpers with which the tests run SW_UpdateDocument
 * and look at what it left behind. A test writes its documents, fills an UpdateArgs and passes it
 * to Run; the doubles installed by the constructor append each update to one list in call order,
 * and the log helpers read back what the run wrote. The property double also runs a hook in the
 * middle of the run, which lets a test inspect files or raise an error there. UpdateArgs is passed
 * by reference because the run may write into it.
 */
#pragma once
// SW_UpdateDocument against SolidWorks' stand-in: the real opens, saves and closes, the property
// update and the component renaming as recording doubles (the property double writes a line of its
// own into the update log, as the real one does), and one call's arguments with the defaults of
// the session member.
#include <string>
#include <vector>

#include "docops/open_fixture.h"
#include "platform/automation/Strings.h"
#include "platform/win/Disk.h"
#include "platform/win/FileAttributes.h"
#include "platform/win/NumberedFiles.h"
#include "support/named_args_double.h"
#include "support/property_and_component_args.h"

namespace nrvtest {

struct UpdateArgs {
  explicit UpdateArgs(std::string name) : FullFileName(std::move(name)) {}
  std::string FullFileName;
  std::int32_t FileOpenOptions = 0;
  std::int32_t FileSaveOptions = 0;
  bool UpdateReferencedFiles = true;
  bool UpdateCustomInfos = true;
  bool UpdateConfigInfos = true;
  bool UpdateComponentNames = false;
  bool UpdateActiveConfigOnly = false;
  bool UpdateDocCompNameInAllOpenDocs = false;
  bool UpdateOpenWriteableDocsOnly = false;
  bool RebuildUpdateDocs = false;
  bool SaveUpdateDocs = true;
  bool ForceVisibilityOnUpDate = false;
  std::string LogFile = "C:\\Logs\\update.log";
};

class UpdateDocumentTest : public OpenDocTest {
 protected:
  static constexpr const char* kUpdateLog = "C:\\Logs\\update.log";

  // The doubles capture this fixture, so they may only be called while it exists.
  UpdateDocumentTest() {
    auto& slots = nrvsw::ThePropertyAndComponentSeams();
    slots.SW_UpDateDocInfos = nrvtest::NamedArgsDouble<nrvtest::DocInfosUpdateArgs>(
        [this](nrvtest::DocInfosUpdateArgs& a) {
          updates.push_back("infos " + a.DocFullName + "|" + a.Config +
                            (a.NoLoopConfigs ? "|noloop" : "") + (a.Silent ? "|silent" : ""));
          // Without a positive file number there is no open log to print to.
          if (a.LogFileNr > 0)
            platform::win::PrintLine(a.LogFileNr, "property of " + a.DocFullName);
          if (whileUpdating) whileUpdating();
          return infosChanged;
        });
    // Reports failure each time, so a run that asks for this step logs it as unsuccessful.
    slots.SW_UpDateCompName = [this](const std::string& name, const std::string&, bool all) {
      updates.push_back("compname " + name + (all ? "|all" : ""));
      return false;
    };
  }

  bool Run(UpdateArgs& a) {
    return nrvsw::SW_UpdateDocument(
        a.FullFileName, a.FileOpenOptions, a.FileSaveOptions, a.UpdateReferencedFiles,
        a.UpdateCustomInfos, a.UpdateConfigInfos, a.UpdateComponentNames, a.UpdateActiveConfigOnly,
        a.UpdateDocCompNameInAllOpenDocs, a.UpdateOpenWriteableDocsOnly, a.RebuildUpdateDocs,
        a.SaveUpdateDocs, a.ForceVisibilityOnUpDate, a.LogFile);
  }

  // An assembly whose one configuration holds a component of each part.
  static Document AssemblyOf(const std::vector<std::string>& parts) {
    Document model = Model(DocType::Assembly);
    platform::sldworks::model::Configuration configuration;
    configuration.name = "Default";
    int n = 0;
    for (const auto& part : parts) {
      platform::sldworks::model::Component component;
      // Names count from 1 in the order of the list: Comp-1, Comp-2. The tests that update the
      // referenced files expect them in this same order.
      component.name = "Comp-" + std::to_string(++n);
      component.file = part;
      configuration.components.push_back(component);
    }
    // The configuration is copied into the model, so its components must be complete before this
    // line.
    model.configurations.push_back(configuration);
    model.activeConfiguration = "Default";
    return model;
  }

  static std::int32_t Attributes(const std::string& path) {
    return platform::win::TheDisk().Attributes(path);
  }
  static void MakeReadOnly(const std::string& path) {
    // Adds the one bit and keeps the other attributes of the file.
    platform::win::TheDisk().SetAttributes(
        path, platform::win::TheDisk().Attributes(path) | platform::win::attr::kReadOnly);
  }

  // The lines of the update log.
  std::vector<std::string> UpdateLogLines() const {
    std::vector<std::string> lines;
    const std::string text = FileText(kUpdateLog);
    std::size_t start = 0;
    // Splits at each CR LF. "a\r\nb\r\n" gives "a" and "b" without an empty last line, because
    // start then equals the size of the text.
    while (start < text.size()) {
      const std::size_t end = text.find("\r\n", start);
      lines.push_back(text.substr(start, end - start));
      // Text without a closing line break is taken whole as the last line; leaving here keeps npos
      // + 2 from wrapping round to a small start.
      if (end == std::string::npos) break;
      start = end + 2;
    }
    return lines;
  }
  // The phase messages of the run whose label begins with `label`.
  std::vector<std::string> Phases(const std::string& label) const {
    std::vector<std::string> out;
    for (const auto& message : Logged("mdlswDocMainFuncs.SW_UpdateDocument")) {
      if (message.rfind(label, 0) == 0) out.push_back(message);
    }
    return out;
  }
  std::shared_ptr<platform::sldworks::ModelDoc2> OpenDocument(const std::string& path) const {
    // Yields null when no document of that path is open, which the tests use to check that
    // something stayed closed.
    return app->GetOpenDocumentByName(path);
  }
};

}  // namespace nrvtest
