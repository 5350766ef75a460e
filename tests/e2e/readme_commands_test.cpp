// The README's examples (and those of docs/nrvsw-host.md) run as a person pastes them: every line
// of their indented blocks that starts with tools/ or nrvsw-host goes through the shell as it
// stands, after the script blocks they show (a block whose first line is "# NAME.txt") are written
// into the files they name. The runners stand in for the repository's tools, which build first; the
// host runs the example as always, on a fresh copy. The build and benchmark scripts are left out:
// they build and run everything.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "e2e/example_host_setup.h"

namespace {

namespace fs = std::filesystem;

struct ReadmeBlocks {
  std::vector<std::string> commands;
  std::vector<std::string> mainJobOutput;  // the block that shows the main job's output
  std::vector<std::pair<std::string, std::string>> scripts;  // file name, text
};

// The indented blocks of the README, their lines without the indentation; a line ending with "\"
// goes on on the next.
ReadmeBlocks ReadBlocks(const fs::path& readme) {
  std::ifstream in(readme);
  ReadmeBlocks blocks;
  std::vector<std::string> block;
  auto finish = [&] {
    static const std::regex kScriptName(R"(# ([\w.-]+\.txt)\b.*)");
    std::smatch name;
    if (!block.empty() && block.front().rfind("Norvane started", 0) == 0) {
      blocks.mainJobOutput = block;
    } else if (!block.empty() && std::regex_match(block.front(), name, kScriptName)) {
      std::string text;
      for (const auto& line : block) text += line + "\n";
      blocks.scripts.emplace_back(name[1], text);
    } else {
      for (const auto& line : block)
        if (line.rfind("tools/", 0) == 0 || line.rfind("nrvsw-host", 0) == 0)
          blocks.commands.push_back(line);
    }
    block.clear();
  };
  std::string line;
  bool inFence = false;
  while (std::getline(in, line)) {
    if (line.rfind("```", 0) == 0) inFence = !inFence;
    if (!inFence && line.rfind("    ", 0) == 0) {
      std::string text = line.substr(4);
      while (!text.empty() && text.back() == '\\' && std::getline(in, line)) {
        text.pop_back();
        text += line.substr(line.find_first_not_of(' '));
      }
      block.push_back(text);
    } else if (!line.empty() || block.empty()) {
      finish();
    }
  }
  finish();
  return blocks;
}

// The lines the README shows of a run's output stand in it in that order ("..." leaves lines out).
void ExpectShownInOrder(const std::vector<std::string>& shown, const std::string& output) {
  ASSERT_FALSE(shown.empty()) << "the README shows no output of the main job";
  std::size_t at = 0;
  for (const auto& line : shown) {
    if (line == "...") continue;
    const auto found = output.find(line + "\n", at);
    ASSERT_NE(found, std::string::npos)
        << "the README shows a line the run does not print: " << line;
    at = found + line.size();
  }
}

void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

TEST(ReadmeCommandsTest, EveryCommandRunsAsPasted) {
  const fs::path source = fs::path(NRV_EXAMPLE_WORKSPACE).parent_path().parent_path();
  // The README and the host's reference it sends a reader on to.
  ReadmeBlocks blocks = ReadBlocks(source / "README.md");
  const ReadmeBlocks reference = ReadBlocks(source / "docs" / "nrvsw-host.md");
  blocks.commands.insert(blocks.commands.end(), reference.commands.begin(),
                         reference.commands.end());
  blocks.scripts.insert(blocks.scripts.end(), reference.scripts.begin(), reference.scripts.end());
  std::string pattern = (fs::temp_directory_path() / "nrv-readme-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path scratch = pattern;

  // The folder a person pastes into: the scripts, the runners, the host on the path.
  for (const auto& [name, text] : blocks.scripts) WriteFile(scratch / name, text);
  const std::string host = NRV_HOST_PROGRAM;
  WriteFile(scratch / "tools" / "run-example", "#!/bin/sh\nexec '" + host + "' \"$@\"\n");
  WriteFile(scratch / "tools" / "run-norvane-example",
            "#!/bin/sh\nexec '" + host + "' --from-norvane --log \"$@\" script '" +
                (source / "examples" / "norvane-run.txt").string() + "'\n");
  for (const char* runner : {"run-example", "run-norvane-example"})
    fs::permissions(scratch / "tools" / runner, fs::perms::owner_all);
  fs::create_directories(scratch / "bin");
  fs::create_symlink(host, scratch / "bin" / "nrvsw-host");

  std::vector<std::string> run;
  for (const auto& command : blocks.commands) {
    if (command.rfind("tools/build-and-test", 0) == 0 ||
        command.rfind("tools/run-benchmarks", 0) == 0)
      continue;
    if (std::find(run.begin(), run.end(), command) != run.end()) continue;  // shown twice, run once
    SCOPED_TRACE(command);
    run.push_back(command);
    const std::string shell = "cd '" + scratch.string() + "' && PATH='" +
                              (scratch / "bin").string() + "':\"$PATH\" " + command +
                              " >output.txt 2>&1";
    const int status = std::system(shell.c_str());
    const std::string output = nrvtest::HostFileText(scratch / "output.txt");
    if (const fs::path kept = nrvtest::KeptRunFolder(output); !kept.empty()) fs::remove_all(kept);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output.substr(0, 4000);
    EXPECT_EQ(output.find("Text_"), std::string::npos) << "a text the example's text file lacks";
    if (command == "tools/run-norvane-example") {
      // --log names each of the three logs, also one that the run did not write.
      const auto end = output.find("SolidWorks and Norvane ended\n");
      ASSERT_NE(end, std::string::npos);
      for (const char* log : {"\\NrvSW-ErrLog", "\\NrvSW-AddIn-ErrLog", "NrvAddInMgr-ErrLog"})
        EXPECT_NE(output.find(log, end), std::string::npos) << log;
    }
    if (command == "tools/run-example") {
      ExpectShownInOrder(blocks.mainJobOutput, output);
      // The log is not printed, but named at the end.
      EXPECT_EQ(output.find("*** LOG END ***"), std::string::npos);
      EXPECT_NE(output.find("\nThe add-in's log C:\\Work\\Logs\\NrvSW-AddIn-ErrLog.txt holds "),
                std::string::npos);
    }
  }
  // The README shows the main job, the menus, a pick, a script and the start from Norvane's side.
  EXPECT_GE(run.size(), 5u);
  EXPECT_FALSE(blocks.scripts.empty());
  std::error_code ec;
  fs::remove_all(scratch, ec);
}

}  // namespace
