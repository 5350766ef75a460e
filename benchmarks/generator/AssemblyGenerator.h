#pragma once
// Writes generated assemblies into a workspace of the simulated machine, in the shape the
// benchmarks measure: one top assembly over sub-assemblies of at most 100 components each, whose
// part instances are drawn in turn from a pool, so that the unique files are a tenth of the
// components at every size. Norvane's records of the generated files (the "known" case) are
// written on request into the workspace's record seed.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace nrvbench {

// The counts of one generated assembly. Components are every instance below the top assembly
// (sub-assemblies and parts); unique files are the distinct files they reference.
struct AssemblyShape {
  int components = 0;
  int subAssemblies = 0;  // each one file of its own, placed once in the top assembly
  int partsPerSubAssembly = 0;
  int partPool = 0;  // distinct part files
  int UniqueFiles() const { return subAssemblies + partPool; }
  // Assemblies whose structure an export hands over: the top and each sub-assembly.
  int DistinctStructures() const { return subAssemblies + 1; }
  // The child rows of those structures: one per distinct file below each assembly (a sub-assembly
  // draws its parts in turn, so it holds as many distinct ones as it draws, at most the pool).
  int StructureRows() const {
    return subAssemblies * std::min(partsPerSubAssembly, partPool) + subAssemblies;
  }
};

// The shape for `components`, a multiple of 100 (100, 1,000, 10,000, ...).
AssemblyShape ShapeFor(int components);

struct GeneratedAssembly {
  AssemblyShape shape;
  std::string topAssembly;         // Windows path
  std::vector<std::string> files;  // Windows paths of every unique file, the top assembly last
};

// The folder of the generated files on the simulated disk.
inline constexpr const char* kGeneratedFolder = "C:\\Work\\Generated";

// Writes the files of an assembly of `components` below `workspaceRoot` (a mounted workspace
// whose drive C is workspaceRoot/drives/C).
GeneratedAssembly WriteAssembly(const std::filesystem::path& workspaceRoot, int components);

// Appends to the workspace's record seed, for every generated file, a document record and the
// record of its configuration "Default" (keys counted up from `firstKey`), so that Norvane knows
// every file and every configuration the assembly uses.
void WriteKnownRecords(const std::filesystem::path& workspaceRoot,
                       const GeneratedAssembly& assembly, int firstKey = 50001);

}  // namespace nrvbench
