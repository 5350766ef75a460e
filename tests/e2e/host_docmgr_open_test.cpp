// The example's Document Manager functions run inside SolidWorks, where they open their file
// through the Document Manager: the opening stamps the file's Norvane record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/example_host_setup.h"
#include "host/HostRun.h"
#include "support/pinned_runtime.h"

namespace {

namespace fs = std::filesystem;

TEST(HostDocMgrOpenTest, TheExamplesDocumentManagerFunctionsOpenTheirFileAndStampItsRecord) {
  nrvtest::PinnedRuntime runtime;
  std::string pattern = (fs::temp_directory_path() / "nrv-host-docmgr-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(pattern.data()));
  const fs::path scratch = pattern;
  std::ofstream(scratch / "job.txt", std::ios::binary)
      << "records ORXKEY = 1002\n"
         "call DOCMGRDOCSTRUCTURETONORVANE C:\\Work\\Example\\Bracket.sldprt\n"
         "records ORXKEY = 1002\n"
         "log\n";
  std::istringstream terminal;
  std::ostringstream out, err;
  const nrvhost::HostSetup setup = nrvtest::ExampleHostSetup(terminal);
  nrvhost::RunHost({"script", (scratch / "job.txt").string()}, setup, out, err);
  fs::remove_all(scratch);

  const std::string text = out.str();
  const auto call = text.find("== call DOCMGRDOCSTRUCTURETONORVANE");
  const auto log = text.find("== log\n");
  ASSERT_NE(call, std::string::npos) << err.str() << text.substr(0, 2000);
  ASSERT_NE(log, std::string::npos);
  // Not handed to the Norvane-side library, which the example has not.
  EXPECT_EQ(text.find("Oxa_Call\\0Arg1=NrvSldWorksDLL.ClsNrvSW DOCMGRDOCSTRUCTURETONORVANE"),
            std::string::npos);
  // The record had no stamp before the call and has one after it.
  EXPECT_EQ(text.substr(0, call).find("CHANGE_USER="), std::string::npos);
  const std::string after = text.substr(call, log - call);
  EXPECT_NE(after.find("    CHANGE_USER=mueller\n"), std::string::npos) << after;
  EXPECT_NE(after.find("    CHANGE_DATE=05.01.2026\n"), std::string::npos) << after;
}

}  // namespace
