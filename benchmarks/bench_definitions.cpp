// Reading a definition file of 2,000 items against a bare read of the same bytes split into lines,
// and selecting menu sections of 200 and of 2,000 items against copying the same items.
#include <cstdlib>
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
        case 1:
          text += "UpDate(EngDoc).CustomInfo(\"Größe" + n + "\").Value = \"(FLD:GR" + n + ")\"\r\n";
          break;
        default:
          text += "Import(EngDoc).CustomInfo(\"Maß" + n + "\").Field = \"MASS" + n + "\"\r\n";
          break;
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

// A GUI section of `items` DefItems as the reader gives them: pull-down menus, each with its name
// and ten items of caption, function and hint text.
Variant MenuSection(int items) {
  std::vector<Variant> defs;
  for (int menu = 1; static_cast<int>(defs.size()) < items; ++menu) {
    const Variant menuKey = nrvtest::List({"PD-Menu", std::to_string(menu)});
    defs.push_back(nrvtest::List({menuKey, "Name", "Menü " + std::to_string(menu)}));
    for (int item = 1; item <= 10; ++item) {
      const Variant itemKey = nrvtest::List({"Item", std::to_string(item)});
      for (const char* key : {"Caption", "Function", "HintText"}) {
        if (static_cast<int>(defs.size()) == items) break;
        defs.push_back(
            nrvtest::List({menuKey, itemKey, key, std::string(key) + " " + std::to_string(item)}));
      }
    }
  }
  return Variant(platform::automation::SafeArray::Of(std::move(defs)));
}

// Each iteration of both sizes handles the same number of items, each section built fresh for its
// row: ten sections of 200 items or one of 2,000. So both sizes read as much memory, leave the
// heap as much to free and take back, and start each section with its items out of the cache; what
// differs is only how many items one selection handles, and the time per item shows how the
// selection grows with them.
constexpr int kItemsPerIteration = 2000;

// The heap as a process has it once it has held a large block: glibc then keeps up to twice that
// block's size free at the top of the heap instead of handing every freed page back to the kernel
// at once. Without it the larger size, whose iteration holds all its items at once, gives its
// pages back at the end of each iteration and faults them in again at the next, a cost of the
// benchmark loop that the bare side pays as much as the system.
void HoldLargeBlockOnce() {
  static const bool held = [] {
    void* block = std::malloc(std::size_t{8} << 20);
    benchmark::DoNotOptimize(block);
    std::free(block);
    return true;
  }();
  benchmark::DoNotOptimize(held);
}

std::vector<Variant> MenuSections(int items) {
  HoldLargeBlockOnce();
  std::vector<Variant> sections;
  for (int made = 0; made < kItemsPerIteration; made += items)
    sections.push_back(MenuSection(items));
  return sections;
}

// The selection of the pull-down menus as the definitions store makes it: patterns per level,
// joined by common key.
template <int Items>
void SelectSystem(benchmark::State& state) {
  DefsWorld world;
  const std::vector<Variant> sections = MenuSections(Items);
  const Variant menus = nrvtest::List({"PD-Menu"});
  const Variant menuKeys =
      nrvtest::List({"Caption", "Name", "Parent", "ParentIndex", "Position", "Item"});
  const Variant itemKeys =
      nrvtest::List({"Caption", "Function", "UpdateFn", "HintText", "BitMap", "Position"});
  for (auto _ : state) {
    for (const Variant& defs : sections) {
      benchmark::DoNotOptimize(
          nrvsw::AppGetSpecificDefs(defs, menus, menuKeys, itemKeys, true, false));
    }
  }
}

template <int Items>
void SelectBare(benchmark::State& state) {
  const std::vector<Variant> sections = MenuSections(Items);
  for (auto _ : state) {
    for (const Variant& defs : sections) {
      std::vector<Variant> copy;
      for (const Variant& item : defs.AsArray().Elements()) copy.push_back(item);
      benchmark::DoNotOptimize(copy.data());
    }
  }
}

constexpr const char* kSelect200 = "selection of a menu section of 200 items / copy";
constexpr const char* kSelect2000 = "selection of a menu section of 2,000 items / copy";

const int kRows =
    (nrvbench::Row("definition file of 2,000 items / read and split", 10, ReadSystem, ReadBare),
     nrvbench::Row(kSelect200, 0, SelectSystem<200>, SelectBare<200>),
     nrvbench::Row(kSelect2000, 0, SelectSystem<2000>, SelectBare<2000>),
     nrvbench::Growth({kSelect200, kSelect2000, kItemsPerIteration, kItemsPerIteration, 1.3}), 0);

}  // namespace
