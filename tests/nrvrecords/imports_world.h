#pragma once
// The imports against the simulated Norvane of a fixture workspace, its disk included (the
// bill-of-materials definition files), connected by callback object; what Norvane heard and the
// tracer's lines are at hand.
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/norvane_world.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvRecords_install.h"

namespace nrvrecordstest {

struct TracerLine {
  std::int32_t condition = 0;
  std::string text;
};

class ImportsWorld : public nrve2e::NorvaneWorld {
 protected:
  explicit ImportsWorld(const char* fixture) : NorvaneWorld(fixture) {
    const char* root = std::getenv("NRV_TEST_FIXTURES");
    std::filesystem::copy(
        std::filesystem::path(root ? root : "tests/fixtures") / "norvane" / fixture / "drives",
        workspace.Root() / "drives",
        std::filesystem::copy_options::recursive |
            std::filesystem::copy_options::overwrite_existing);
    nrvsw::InstallNrvRecordFunctions();
    norvane = StartNorvane();
    connection->SetProcessID(norvane->ProcessId());
    platform::automation::Variant texts(platform::automation::SafeArray(
        platform::automation::VarType::Variant, {platform::automation::ArrayBound{0, 700}}));
    bool reconnect = false;
    connected = connection->Connect(nrvsw::NrvCbConnection, "SW", "NrvSldWorksDLL.ClsNrvSW",
                                    norvane->NewCallback(), "sldw", 500, texts, reconnect);
    norvane->ClearHeard();
  }

  // What Norvane heard: "Call FUNC|ARGS" and "Prep EXPRESSION".
  std::vector<std::string> Heard() const {
    std::vector<std::string> lines;
    for (const auto& call : norvane->Heard()) {
      lines.push_back(call.kind == platform::norvane::NorvaneCall::Kind::Call
                          ? "Call " + call.text + "|" + call.arg1
                          : "Prep " + call.text);
    }
    return lines;
  }

  // The tracer's lines of one procedure of the record functions, in order.
  static std::vector<TracerLine> Traced(const std::string& procName) {
    std::vector<TracerLine> lines;
    for (std::int32_t i = 0; i < nrvsw::NrvLogBufferCount(); ++i) {
      const platform::automation::Variant value = nrvsw::NrvLogBufferLine(i);
      const auto& line = value.AsArray();
      const std::string marked = platform::automation::CStr(line.At(3));
      const bool ofProc = marked == procName || marked == procName + "[begin ->]" ||
                          marked == procName + "[done <--]" || marked == procName + "[Error -X-]";
      if (!ofProc) continue;
      lines.push_back(
          {platform::automation::CLng(line.At(0)), platform::automation::CStr(line.At(1))});
    }
    return lines;
  }

  platform::norvane::NorvaneRecords& Records() { return *norvane->Interpreter().Records(); }

  std::shared_ptr<platform::norvane::NorvaneProcess> norvane;
  bool connected = false;
};

}  // namespace nrvrecordstest
