/*
 * Makes a private copy of a workspace under the system's temporary folder and deletes it on
 * destruction unless it is kept.
 */
#include "host/RunFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace nrvhost {

namespace fs = std::filesystem;

RunFolder::RunFolder(const fs::path& workspace) {
  std::string pattern = (fs::temp_directory_path() / "nrvsw-run-XXXXXX").string();
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("cannot make a run folder in " + fs::temp_directory_path().string());
  path_ = pattern;
  // A constructor that throws gets no destructor call, so a partial copy is removed here.
  try {
    fs::copy(workspace, path_, fs::copy_options::recursive);
  } catch (...) {
    std::error_code ec;
    fs::remove_all(path_, ec);
    throw;
  }
}

RunFolder::~RunFolder() {
  if (keep_) return;
  std::error_code ec;
  fs::remove_all(path_, ec);
}

}  // namespace nrvhost
