/*
 * Builds part and assembly documents in memory, encodes them and writes them to the host folder
 * that stands for the simulated drive, while every reference between them uses the Windows path.
 * The shape is computed first, then the parts are written, then each sub-assembly, and the top
 * assembly last, since it gains a component with each sub-assembly. The resulting file list drives
 * the record seed, which is a separate step and needs the finished list. Names and numbers depend
 * only on the component count, so equal counts give equal structures.
 */
#include "AssemblyGenerator.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/DocumentModel.h"

namespace nrvbench {

namespace fs = std::filesystem;
namespace model = platform::sldworks::model;

namespace {

constexpr int kComponentsPerSubAssembly = 100;  // the sub-assembly's own instance included
constexpr double kCreated = 46000.375;          // 9 Dec 2025, 09:00
// 10 Dec 2025, 12:00, later than kCreated.
constexpr double kSaved = 46001.5;

// Pads the number to five digits: "Part", 1 and "sldprt" give "Part-00001.sldprt".
std::string Numbered(const char* stem, int number, const char* extension) {
  char name[64];
  std::snprintf(name, sizeof name, "%s-%05d.%s", stem, number, extension);
  return name;
}

std::string WindowsPath(const std::string& fileName) {
  return std::string(kGeneratedFolder) + "\\" + fileName;
}

// The host side of kGeneratedFolder; the two must change together, or the references would point
// away from the written files.
fs::path HostFolder(const fs::path& workspaceRoot) {
  return workspaceRoot / "drives" / "C" / "Work" / "Generated";
}

std::string BaseName(const std::string& fileName) {
  return fileName.substr(0, fileName.rfind('.'));
}

model::Document NewDocument(model::DocType type, const std::string& title, int number) {
  model::Document doc;
  doc.type = type;
  doc.fileVersion = 4100;
  doc.summary.title = title;
  doc.summary.author = "mueller";
  doc.summary.savedBy = "mueller";
  doc.summary.created = kCreated;
  doc.summary.saved = kSaved;
  doc.activeConfiguration = "Default";
  model::Configuration config;
  config.name = "Default";
  // The low 24 bits of the number, high byte first, then the type: 100000 gives 01 86 A0. Parts
  // and assemblies with the same number still differ in the last byte.
  config.persistentId = {static_cast<std::uint8_t>(number >> 16),
                         static_cast<std::uint8_t>(number >> 8), static_cast<std::uint8_t>(number),
                         static_cast<std::uint8_t>(type)};
  doc.configurations.push_back(std::move(config));
  return doc;
}

// Component names carry the instance number per file within their assembly, as SolidWorks names
// them.
void AddComponent(model::Document& assembly, const std::string& fileName,
                  std::map<std::string, int>& instances) {
  model::Component component;
  // A file not yet in the map starts at 0, so its first instance is "Part-00001-1" and the next
  // "Part-00001-2".
  component.name = BaseName(fileName) + "-" + std::to_string(++instances[fileName]);
  component.file = WindowsPath(fileName);
  component.configuration = "Default";
  assembly.configurations.front().components.push_back(std::move(component));
}

void Write(const fs::path& folder, const std::string& fileName, const model::Document& doc) {
  std::ofstream out(folder / fileName, std::ios::binary);
  out << model::WriteDocument(doc);
  // A failed open is caught here too, since the stream stays in its failed state.
  if (!out) throw std::runtime_error("cannot write " + (folder / fileName).string());
}

}  // namespace

AssemblyShape ShapeFor(int components) {
  // The first test also rejects 0 and negative multiples, which the remainder alone would let
  // through.
  if (components < kComponentsPerSubAssembly || components % kComponentsPerSubAssembly != 0)
    throw std::invalid_argument("the component count must be a multiple of 100");
  AssemblyShape shape;
  shape.components = components;
  shape.subAssemblies = components / kComponentsPerSubAssembly;
  shape.partsPerSubAssembly = kComponentsPerSubAssembly - 1;
  // Sub-assemblies count towards the unique files, so they are taken off the tenth: 1,000
  // components give 10 sub-assemblies and 90 parts, 100 files in all.
  shape.partPool = components / 10 - shape.subAssemblies;
  return shape;
}

GeneratedAssembly WriteAssembly(const fs::path& workspaceRoot, int components) {
  GeneratedAssembly generated;
  generated.shape = ShapeFor(components);
  const AssemblyShape& shape = generated.shape;
  const fs::path folder = HostFolder(workspaceRoot);
  fs::create_directories(folder);

  for (int p = 0; p < shape.partPool; ++p) {
    const std::string name = Numbered("Part", p + 1, "sldprt");
    Write(folder, name, NewDocument(model::DocType::Part, BaseName(name), p + 1));
    generated.files.push_back(WindowsPath(name));
  }
  model::Document top = NewDocument(model::DocType::Assembly, "Top", 0);
  std::map<std::string, int> topInstances;
  int drawn = 0;  // part instances drawn so far, in turn over the pool
  for (int s = 0; s < shape.subAssemblies; ++s) {
    const std::string name = Numbered("Sub", s + 1, "sldasm");
    // Numbers from 100000 up keep the sub-assemblies apart from the top assembly's 0.
    model::Document sub = NewDocument(model::DocType::Assembly, BaseName(name), 100000 + s);
    std::map<std::string, int> instances;
    // drawn runs on across sub-assemblies. With a pool of 90, the first one takes parts 1 to 90
    // and then 1 to 9 again, and the second starts at part 10.
    for (int i = 0; i < shape.partsPerSubAssembly; ++i, ++drawn)
      AddComponent(sub, Numbered("Part", drawn % shape.partPool + 1, "sldprt"), instances);
    Write(folder, name, sub);
    generated.files.push_back(WindowsPath(name));
    AddComponent(top, name, topInstances);
  }
  Write(folder, "Top.sldasm", top);
  generated.topAssembly = WindowsPath("Top.sldasm");
  generated.files.push_back(generated.topAssembly);
  return generated;
}

void WriteKnownRecords(const fs::path& workspaceRoot, const GeneratedAssembly& assembly,
                       int firstKey) {
  // Appends, so a second call adds its records after the first ones. The norvane folder must
  // already exist, as opening the stream does not create it.
  std::ofstream seed(workspaceRoot / "norvane" / "records.ini", std::ios::binary | std::ios::app);
  int key = firstKey;
  for (const std::string& file : assembly.files) {
    const std::string fileName = file.substr(file.rfind('\\') + 1);
    const std::string extension = fileName.substr(fileName.rfind('.') + 1);
    const std::string type = extension == "sldprt" ? "SLDPRT" : "SLDASM";
    // Returns the stream so that the caller can add the lines peculiar to its kind of record to
    // the same section.
    const auto record = [&](int recordKey, const std::string& fileType) -> std::ostream& {
      return seed << "\r\n[Record " << recordKey << "]\r\n"
                  << "Folder=Folder_EngineeringDocument\r\n"
                  << "ENTITY_TYPE=ORX.DOC.ENG\r\n"
                  << "FILE_TYPE=" << fileType << "\r\n"
                  << "IDENT=G-" << recordKey << "\r\n"
                  << "REVISION=A\r\n"
                  << "DOCNAME0=" << file << "\r\n"
                  << "FILE_NAME=" << BaseName(fileName) << "\r\n"
                  << "FILE_EXT=" << extension << "\r\n";
    };
    record(key, type + "FAM") << "FILE_ORIG_NAME=" << fileName << "\r\n";
    // Refers back to the document record by its key: with the default start, record 50002 carries
    // FKORXKEY=50001, and the next file begins at 50003.
    record(key + 1, type + "CONFIG") << "FKORXKEY=" << key << "\r\nCONFIG_NAME=Default\r\n";
    key += 2;
  }
  if (!seed) throw std::runtime_error("cannot extend the record seed of " + workspaceRoot.string());
}

}  // namespace nrvbench
