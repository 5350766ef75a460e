// Reading a definition file of 2,000 items against a bare read of the same bytes split into lines.
#include <fstream>
#include <sstream>

#include "definitions/defs_fixture.h"
#include "ratio_rows.h"

namespace {

using platform::automation::Variant;

constexpr const char* kFile = "C:\\Defs\\bench.ini";

// A current definition file: 500 items in each of four sections, of one to three key levels.
std::string DefinitionFile() {
  std::string text = "<NORVANE-SOLIDWORKS-Defs Version=2.1 Date='20260105' Time='090000'>\r\n";
  for (const char* section : {"Session", "Part", "Assembly", "Drawing"}) {
    text += std::string("[") + section + "]\r\n";
    for (int i = 0; i < 500; ++i) {
      const std::string n = std::to_string(i);
      switch (i % 3) {
        case 0: text += "Wert" + n + " = \"(FLD:FELD" + n + ")\"   // Kommentar\r\n"; break;
        case 1: text += "UpDate(EngDoc).CustomInfo(\"Größe" + n + "\").Value = \"(FLD:GR" + n + ")\"\r\n"; break;
        default: text += "Import(EngDoc).CustomInfo(\"Maß" + n + "\").Field = \"MASS" + n + "\"\r\n"; break;
      }
    }
  }
  return platform::automation::ToWindows1252(text);
}

struct DefsWorld : nrvtest::DefsTest {
  DefsWorld() { workspace_.WriteFile(kFile, DefinitionFile()); }
  void TestBody() override {}
  std::filesystem::path HostFile() const { return workspace_.Root() / "bare.ini"; }
};

void ReadSystem(benchmark::State& state) {
  DefsWorld world;
  const Variant sections = nrvtest::List({"Session", "Part", "Assembly", "Drawing"});
  const Variant markers = nrvtest::List({" // "});
  for (auto _ : state) {
    double version = 0;
    benchmark::DoNotOptimize(nrvsw::AppReadFromIniFile(kFile, sections, markers, version));
  }
}

void ReadBare(benchmark::State& state) {
  DefsWorld world;
  const auto path = world.HostFile();
  std::ofstream(path, std::ios::binary) << DefinitionFile();
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find("\r\n", at);
      if (end == std::string::npos) end = text.size();
      lines.emplace_back(text, at, end - at);
      at = end + 2;
    }
    benchmark::DoNotOptimize(lines.data());
  }
}

const int kRows = (nrvbench::Row("definition file of 2,000 items / read and split", 10, ReadSystem,
                                 ReadBare),
                   0);

}  // namespace
