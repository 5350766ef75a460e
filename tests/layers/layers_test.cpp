// Holds the layers of src/ (src/layers.txt): every #include of src/ and platform/ is read, and an
// include from a layer to one above it, between two peers of a layer, or from platform/ into
// src/ fails, naming the file and the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = NRV_SOURCE_ROOT;

struct Include {
  std::string file;  // relative to the project root
  int line;
  std::string header;
};

// The header of a line `#include "header"`; "" for any other line.
std::string QuotedInclude(const std::string& line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return "";
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return "";
  const std::size_t open = line.find_first_not_of(" \t", at + 7);
  if (open == std::string::npos || line[open] != '"') return "";
  const std::size_t close = line.find('"', open + 1);
  return close == std::string::npos ? "" : line.substr(open + 1, close - open - 1);
}

std::vector<Include> IncludesUnder(const fs::path& dir) {
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      const std::string header = QuotedInclude(text);
      if (!header.empty()) {
        found.push_back({fs::relative(entry.path(), kRoot).generic_string(), line, header});
      }
    }
  }
  std::sort(found.begin(), found.end(), [](const Include& a, const Include& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  return found;
}

// Folder name -> layer (0 at the ground); "." is the library entry at the top of src/.
std::map<std::string, int> ReadLayers() {
  std::ifstream in(kRoot / "src" / "layers.txt");
  std::map<std::string, int> layers;
  std::string text;
  int layer = 0;
  while (std::getline(in, text)) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream words(text);
    for (std::string folder; words >> folder;) layers[folder] = layer;
    ++layer;
  }
  return layers;
}

// The folder of src/ that a file of src/ belongs to ("." for the files at the top).
std::string FolderOf(const std::string& srcRelative) {
  const auto slash = srcRelative.find('/');
  return slash == std::string::npos ? "." : srcRelative.substr(0, slash);
}

// The folder of src/ an include names, or "" when it names none (platform, the standard library,
// a file beside the includer).
std::string IncludedFolder(const Include& inc, const std::map<std::string, int>& layers) {
  const auto slash = inc.header.find('/');
  if (slash != std::string::npos) {
    const std::string first = inc.header.substr(0, slash);
    return layers.count(first) && first != "." ? first : "";
  }
  if (fs::exists((kRoot / inc.file).parent_path() / inc.header)) return "";
  return fs::exists(kRoot / "src" / inc.header) ? "." : "";
}

TEST(Layers, EveryFolderOfSrcHasALayer) {
  const auto layers = ReadLayers();
  for (const auto& entry : fs::directory_iterator(kRoot / "src")) {
    if (entry.is_directory()) {
      EXPECT_TRUE(layers.count(entry.path().filename().string()))
          << "src/" << entry.path().filename().string() << " is missing from src/layers.txt";
    }
  }
}

TEST(Layers, NoIncludeReachesUpOrSideways) {
  const auto layers = ReadLayers();
  ASSERT_FALSE(layers.empty()) << "src/layers.txt not found under " << kRoot;
  for (const auto& inc : IncludesUnder(kRoot / "src")) {
    const std::string from = FolderOf(inc.file.substr(4));
    const std::string to = IncludedFolder(inc, layers);
    if (to.empty() || to == from) continue;
    if (layers.at(to) < layers.at(from)) continue;
    ADD_FAILURE() << inc.file << ":" << inc.line << ": " << from << " includes " << inc.header
                  << " of " << to << ", which is "
                  << (layers.at(to) == layers.at(from) ? "its peer" : "a layer above it");
  }
}

// An include names one file: no two headers of src/ share a name.
TEST(Layers, HeaderNamesOfSrcAreUnique) {
  std::map<std::string, std::string> seen;
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / "src")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
    const std::string name = entry.path().filename().string();
    const std::string file = fs::relative(entry.path(), kRoot).generic_string();
    const auto [at, added] = seen.emplace(name, file);
    EXPECT_TRUE(added) << file << " has the name of " << at->second;
  }
}

TEST(Layers, PlatformIncludesNothingOfSrc) {
  const auto layers = ReadLayers();
  for (const auto& inc : IncludesUnder(kRoot / "platform")) {
    EXPECT_EQ(IncludedFolder(inc, layers), "")
        << inc.file << ":" << inc.line << ": platform/ includes " << inc.header << " of src/";
  }
}

}  // namespace
