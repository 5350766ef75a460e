#include "platform/sldworks/DocumentLockFile.h"

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"

namespace platform::sldworks {

std::string DocumentLockFile::PathFor(const std::string& documentPath) {
  const std::size_t slash = documentPath.rfind('\\');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  return documentPath.substr(0, nameStart) + "~$" + documentPath.substr(nameStart);
}

DocumentLockFile::DocumentLockFile(const std::string& documentPath) {
  auto& disk = win::TheDisk();
  const std::string path = PathFor(documentPath);
  try {
    disk.WriteBytes(path, automation::ToWindows1252(disk.Settings().userName) + "\r\n");
    path_ = path;
  } catch (const automation::RuntimeError&) {
    // A folder that takes no new file (read-only share) leaves the document without lock file.
  }
}

DocumentLockFile& DocumentLockFile::operator=(DocumentLockFile&& other) noexcept {
  if (this != &other) {
    Remove();
    path_ = std::move(other.path_);
    other.path_.clear();
  }
  return *this;
}

void DocumentLockFile::Remove() noexcept {
  if (path_.empty()) return;
  try {
    if (win::TheDisk().IsMounted()) win::TheDisk().DeleteFile(path_);
  } catch (...) {
    // Another program holds it; SolidWorks leaves it behind in that case too.
  }
  path_.clear();
}

}  // namespace platform::sldworks
