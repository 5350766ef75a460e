#pragma once
// The fixture documents opened through the Document Manager, values read from them by call
// strings of mdlswDocMgrDocInfos, and the module's lines and error reports.
#include <string>
#include <vector>

#include "callstring/callstring_fixture.h"
#include "docmgrfuncs/docmgrfuncs_fixture.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "platform/automation/Convert.h"

namespace dmtest {

using Lines = std::vector<std::string>;
using cstest::RecordingObject;
using platform::automation::Guid;

// The world: as DocMgrFuncsTest's, with readers of the module's values and lines.
class DocInfosTest : public ::testing::Test,
                     protected nrvtest::world::LibraryWorld,
                     protected DocumentManagerFiles,
                     protected DocMgrSessionPart {
 protected:
  DocInfosTest() : DocumentManagerFiles(workspace_), DocMgrSessionPart(workspace_) {}

  static Variant Get(const Variant& callObj, const std::string& callString, std::int32_t option = 0,
                     const std::string& target = "") {
    return nrvsw::SW_DocMgr_GetObjectValueByCallString(callObj, callString, Variant::Missing(), 0,
                                                       0, option, target);
  }
  Variant FileValue(const std::string& file, const std::string& callString) {
    return Get(Variant(nrvsw::DmDocumentObject(Document(file))), callString);
  }

  // A value as "VarType:text", or "[Null]", "[Empty]" and "[Array]".
  static std::string Show(const Variant& value) {
    if (value.IsNull()) return "[Null]";
    if (value.IsEmpty()) return "[Empty]";
    if (value.IsArray()) return "[Array]";
    return std::to_string(value.VarTypeNumber()) + ":" + platform::automation::CStr(value);
  }

  // The error reports (level 0 lines) as "Module.Proc".
  static Lines Reports() {
    Lines reports;
    for (const std::string& line : Log())
      if (line.starts_with("0|")) reports.push_back(line.substr(2, line.find('|', 2) - 2));
    return reports;
  }
  // The error reports of the Document Manager functions (the machine's network names report their
  // own).
  static Lines ModuleReports() {
    Lines reports;
    for (const std::string& report : Reports())
      if (report.starts_with("mdlswDocMgr")) reports.push_back(report);
    return reports;
  }
  // The last exit line of a procedure of the module, its lines joined by "|".
  static std::string ExitLineOf(const std::string& proc) {
    std::string exit;
    for (const std::string& line : LinesOf(proc))
      if (line.starts_with("16|")) exit = line.substr(3);
    for (auto& c : exit) c = c == '\n' ? '|' : c;
    return exit;
  }
  // The lines of one procedure of the module as "level|message".
  static Lines LinesOf(const std::string& proc) {
    Lines lines;
    const std::string tag = "|mdlswDocMgrDocInfos." + proc + "|";
    for (const std::string& line : Log()) {
      const auto at = line.find(tag);
      if (at != std::string::npos)
        lines.push_back(line.substr(0, at) + "|" + line.substr(at + tag.size()));
    }
    return lines;
  }
};

}  // namespace dmtest
