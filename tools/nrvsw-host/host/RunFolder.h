#pragma once
// The folder a run works in: a fresh copy of the workspace, so that the workspace itself never
// changes. Removed when the run ends unless it is kept.
#include <filesystem>

namespace nrvhost {

class RunFolder {
 public:
  // Copies the folder `workspace` (which must exist) into a new temporary folder.
  explicit RunFolder(const std::filesystem::path& workspace);
  ~RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  void Keep() { keep_ = true; }

 private:
  std::filesystem::path path_;
  bool keep_ = false;
};

}  // namespace nrvhost
