// The generated assemblies the benchmarks measure: at every size the components below the top
// assembly number the size, the unique files a tenth of them, no sub-assembly holds more than 100
// components, and every generated file has one Norvane record in the seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "AssemblyGenerator.h"
#include "platform/norvane/RecordSeed.h"
#include "platform/sldworks/DocumentCodec.h"
#include "support/temp_workspace.h"

namespace {

namespace model = platform::sldworks::model;

struct Walked {
  int components = 0;
  std::set<std::string> files;
  std::size_t largestAssembly = 0;
};

// Reads the files back from the machine's disk, as the simulated SolidWorks would find them.
void Walk(const nrvtest::TempWorkspace& ws, const std::string& file, Walked& walked) {
  const model::Document doc = model::ParseDocument(ws.ReadFile(file));
  if (doc.type != model::DocType::Assembly) return;
  const auto& components = doc.configurations.front().components;
  walked.largestAssembly = std::max(walked.largestAssembly, components.size());
  std::set<std::string> names;
  for (const model::Component& component : components) {
    EXPECT_TRUE(names.insert(component.name).second) << component.name << " twice in " << file;
    ++walked.components;
    walked.files.insert(component.file);
    Walk(ws, component.file, walked);
  }
}

class AssemblyGenerator : public ::testing::TestWithParam<int> {};

TEST_P(AssemblyGenerator, ComponentsUniqueFilesAndSubAssemblySizes) {
  const int size = GetParam();
  nrvtest::TempWorkspace ws("[Drives]\nC=drives/C\n");
  const nrvbench::GeneratedAssembly generated = nrvbench::WriteAssembly(ws.Root(), size);

  Walked walked;
  Walk(ws, generated.topAssembly, walked);
  EXPECT_EQ(walked.components, size);
  EXPECT_EQ(static_cast<int>(walked.files.size()), size / 10);
  EXPECT_LE(walked.largestAssembly, 100u);
  EXPECT_EQ(generated.shape.UniqueFiles(), size / 10);
  EXPECT_EQ(generated.files.size(), walked.files.size() + 1);  // and the top assembly
}

INSTANTIATE_TEST_SUITE_P(Sizes, AssemblyGenerator, ::testing::Values(100, 1000, 10000));

TEST(AssemblyGeneratorRecords,
     EveryGeneratedFileGetsItsRecordAndItsConfigurationsAfterTheSeedsOwn) {
  nrvtest::TempWorkspace ws("[Drives]\nC=drives/C\n");
  std::filesystem::create_directories(ws.Root() / "norvane");
  std::ofstream(ws.Root() / "norvane" / "records.ini")
      << "[Record 1]\nFolder=Folder_EngineeringDocument\n";
  const nrvbench::GeneratedAssembly generated = nrvbench::WriteAssembly(ws.Root(), 100);
  nrvbench::WriteKnownRecords(ws.Root(), generated);

  std::ifstream in(ws.Root() / "norvane" / "records.ini", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const auto seed = platform::norvane::ParseRecordSeed(text.str());
  ASSERT_EQ(seed.records.size(), 2 * generated.files.size() + 1);
  std::map<std::string, std::string> documentKeys;     // file -> key of its document record
  std::map<std::string, std::string> configurationOf;  // parent key -> configuration name
  for (const auto& record : seed.records) {
    std::map<std::string, std::string> fields(record.fields.begin(), record.fields.end());
    if (fields["FILE_TYPE"].ends_with("FAM")) documentKeys[fields["DOCNAME0"]] = record.key;
    if (fields["FILE_TYPE"].ends_with("CONFIG"))
      configurationOf[fields["FKORXKEY"]] = fields["CONFIG_NAME"];
  }
  ASSERT_EQ(documentKeys.size(), generated.files.size());
  for (const std::string& file : generated.files) {
    ASSERT_TRUE(documentKeys.count(file)) << file;
    EXPECT_EQ(configurationOf[documentKeys[file]], "Default") << file;
  }
}

TEST(AssemblyGeneratorShape, RefusesSizesThatAreNoMultipleOfAHundred) {
  EXPECT_THROW(nrvbench::ShapeFor(150), std::invalid_argument);
  EXPECT_THROW(nrvbench::ShapeFor(0), std::invalid_argument);
}

}  // namespace
