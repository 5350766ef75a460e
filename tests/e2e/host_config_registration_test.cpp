// The registration of a family's configurations through the host on the bundled example: a family
// whose record has no configuration records gets one per configuration, both report files read
// back through the host with their NUL separators shown, and a family Norvane knows is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/example_host_setup.h"
#include "host/HostRun.h"
#include "support/pinned_runtime.h"

namespace {

namespace fs = std::filesystem;

// Checks only the shape of a report line's time stamp, with a comma before the three-digit
// fraction, so the expected lines do not depend on the moment of the run.
constexpr const char* kStamp = R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d,\d{3})";

class HostConfigRegistrationTest : public ::testing::Test {
 protected:
  HostConfigRegistrationTest() {
    std::string pattern = (fs::temp_directory_path() / "nrv-configs-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside pattern itself, so the folder's real name can be read
    // from it only after the call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    scratch = pattern;
  }
  ~HostConfigRegistrationTest() override {
    // The overload with an error code keeps a failed removal from throwing out of the destructor,
    // which would end the whole test program.
    std::error_code ec;
    fs::remove_all(scratch, ec);
  }

  // The example with the configuration records of the family Stand taken out of Norvane.
  fs::path ExampleWithoutStandConfigs() {
    // Works on a copy so that the bundled example keeps its records. Call it once per test: a
    // second recursive copy onto the same folder would fail on the files already there.
    const fs::path copy = scratch / "workspace";
    fs::copy(NRV_EXAMPLE_WORKSPACE, copy, fs::copy_options::recursive);
    const fs::path records = copy / "norvane" / "records.ini";
    std::ifstream in(records, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::string kept;
    // Changes only at a section header, so each line shares the fate of the header above it:
    // [Record 1009] starts the skipping, its fields are dropped, and the next header other than
    // 1009 or 1010 ends it.
    bool skipping = false;
    std::istringstream lines(text.str());
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("["))
        skipping = line.starts_with("[Record 1009]") || line.starts_with("[Record 1010]");
      if (!skipping) kept += line + "\n";
    }
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the caller mounts the copy.
    std::ofstream(records, std::ios::binary) << kept;
    return copy;
  }

  // Passes the lines to the host as a script file, named after the given arguments, and runs the
  // host inside the test process. The terminal is an empty stream, so reading from it meets the
  // end of input at once.
  std::string Run(const std::vector<std::string>& args, const std::string& lines, int& code) {
    std::ofstream(scratch / "script.txt", std::ios::binary) << lines;
    std::vector<std::string> all = args;
    all.insert(all.end(), {"script", (scratch / "script.txt").string()});
    std::istringstream terminal;
    std::ostringstream shown;  // output and error output, as a terminal shows them
    code = nrvhost::RunHost(all, nrvtest::ExampleHostSetup(terminal), shown, shown);
    return shown.str();
  }

  // The printed lines of one file that `files` listed, without their indent.
  static std::vector<std::string> FileLines(const std::string& text, const std::string& file) {
    // A file that was not listed gives one placeholder line, while a listed file without printed
    // lines gives an empty vector; callers can therefore tell the two apart.
    std::vector<std::string> lines;
    // The line break before and the " (" after the name tie the match to the file's heading, not
    // to a mention of the path in other output.
    const auto at = text.find("\n" + file + " (");
    if (at == std::string::npos) return {"<no " + file + ">"};
    std::istringstream rest(text.substr(text.find('\n', at + 1) + 1));
    for (std::string line; std::getline(rest, line) && line.starts_with("  ");)
      lines.push_back(line.substr(2));
    return lines;
  }

  // The keys and configuration names of the records that `records` printed.
  static std::vector<std::string> ConfigRecords(const std::string& text) {
    std::vector<std::string> found;
    const std::regex head(
        R"(^(\d+)  Folder_EngineeringDocument  C:\\Work\\Example\\Stand\.sldasm(  .*)?$)");
    std::istringstream lines(text);
    std::string key;
    for (std::string line; std::getline(lines, line);) {
      std::smatch m;
      if (std::regex_match(line, m, head)) key = m[1];
      // The prefix is 16 characters long, so under a heading with key 1008 the line "
      // CONFIG_NAME=Low" yields "1008 Low".
      if (line.starts_with("    CONFIG_NAME=")) found.push_back(key + " " + line.substr(16));
    }
    return found;
  }

  nrvtest::PinnedRuntime runtime;
  fs::path scratch;
};

TEST_F(HostConfigRegistrationTest,
       AFamilyWithoutConfigurationRecordsGetsThemAndIsRefusedTheSecondTime) {
  int code = 0;
  // Both calls share one run, so the second meets the records made by the first. The listings come
  // last and show the state after both.
  const std::string text = Run({"--workspace", ExampleWithoutStandConfigs().string()},
                               "call ORXDIMPORTCONFIGS C:\\Work\\Example\\Stand.sldasm\n"
                               "call ORXDIMPORTCONFIGS C:\\Work\\Example\\Stand.sldasm\n"
                               "records FKORXKEY = 1008\n"
                               "files C:\\Work\\Example\n",
                               code);
  ASSERT_NE(text.find("== files"), std::string::npos) << text.substr(0, 3000);
  const auto first = text.find("ORXDIMPORTCONFIGS answered 0");
  ASSERT_NE(first, std::string::npos) << text.substr(0, 3000);
  // Searching from the first answer onward proves the order: success, then refusal.
  EXPECT_NE(text.find("ORXDIMPORTCONFIGS answered -1", first), std::string::npos);
  EXPECT_EQ(code, 1);

  const std::vector<std::string> records = ConfigRecords(text);
  ASSERT_EQ(records.size(), 2u) << text;
  // The new keys are taken from the output instead of being fixed here, then must reappear in the
  // report lines below.
  const std::string lowKey = records[0].substr(0, records[0].find(' '));
  const std::string highKey = records[1].substr(0, records[1].find(' '));
  EXPECT_EQ(records, (std::vector<std::string>{lowKey + " Low", highKey + " High"}));
  EXPECT_NE(text.find("    FILE_TYPE=SLDASMCONFIG\n"), std::string::npos);

  // In this raw string \\0 matches a backslash followed by the digit 0, the visible form of a NUL
  // separator.
  const std::string file =
      R"(\\0FileName="C:\\Work\\Example\\Stand\.sldasm"\\0DocORXKEY="1008"\\0)";
  const std::vector<std::string> done = FileLines(text, "C:\\Work\\Example\\ConfigsToNorvane.txt");
  // Two lines, one per configuration with a zero-based index (0/2, 1/2), also show that the
  // refused call added nothing here.
  ASSERT_EQ(done.size(), 2u) << text;
  EXPECT_TRUE(std::regex_match(
      done[0],
      std::regex(std::string("^") + kStamp + file +
                 R"(ConfigIndex=0/2\\0NewConfigName="Low"\\0ConfigORXKEY=")" + lowKey + "\"$")))
      << done[0];
  EXPECT_TRUE(std::regex_match(
      done[1],
      std::regex(std::string("^") + kStamp + file +
                 R"(ConfigIndex=1/2\\0NewConfigName="High"\\0ConfigORXKEY=")" + highKey + "\"$")))
      << done[1];
  const std::vector<std::string> failed =
      FileLines(text, "C:\\Work\\Example\\ConfigsFailedToNorvane.txt");
  // The refusal is reported once for the whole family, with the configuration count in place of an
  // index and key.
  ASSERT_EQ(failed.size(), 1u) << text;
  EXPECT_TRUE(
      std::regex_match(failed[0], std::regex(std::string("^") + kStamp + file + "ConfigCount=2$")))
      << failed[0];
}

TEST_F(HostConfigRegistrationTest, TheExamplesPartFamilyIsKnownToNorvaneAndRefused) {
  int code = 0;
  const std::string text = Run({},
                               "call ORXDIMPORTCONFIGS C:\\Work\\Example\\Bracket.sldprt\n"
                               "records FKORXKEY = 1002\n"
                               "files C:\\Work\\Example\n",
                               code);
  EXPECT_NE(text.find("ORXDIMPORTCONFIGS answered -1"), std::string::npos) << text.substr(0, 3000);
  EXPECT_NE(text.find("2 record(s)\n"), std::string::npos);
  // Empty means that the file is listed but has no lines; a file missing from the listing would
  // give the placeholder and fail here.
  EXPECT_TRUE(FileLines(text, "C:\\Work\\Example\\ConfigsToNorvane.txt").empty());
  const std::vector<std::string> failed =
      FileLines(text, "C:\\Work\\Example\\ConfigsFailedToNorvane.txt");
  ASSERT_EQ(failed.size(), 1u) << text;
  EXPECT_TRUE(std::regex_match(
      failed[0],
      std::regex(
          std::string("^") + kStamp +
          R"(\\0FileName="C:\\Work\\Example\\Bracket\.sldprt"\\0DocORXKEY="1002"\\0ConfigCount=2$)")))
      << failed[0];
}

}  // namespace
