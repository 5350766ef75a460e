#pragma once
// The lock file that SolidWorks keeps beside a document it has open for writing: "~$" + the file
// name, in the document's folder, naming the user (machine settings) on its first line. It is not
// held open, so that other programs can read who holds the document; closing removes it.
#include <string>

namespace platform::sldworks {

class DocumentLockFile {
 public:
  DocumentLockFile() = default;
  // Writes the lock file of the document (a full Windows path) for the current party.
  explicit DocumentLockFile(const std::string& documentPath);
  ~DocumentLockFile() { Remove(); }
  DocumentLockFile(DocumentLockFile&& other) noexcept : path_(std::move(other.path_)) {
    other.path_.clear();
  }
  DocumentLockFile& operator=(DocumentLockFile&& other) noexcept;
  DocumentLockFile(const DocumentLockFile&) = delete;
  DocumentLockFile& operator=(const DocumentLockFile&) = delete;

  // "C:\Data\Shaft.SLDPRT" gives "C:\Data\~$Shaft.SLDPRT".
  static std::string PathFor(const std::string& documentPath);
  // Deletes the lock file when this object wrote it; a file that cannot be deleted stays.
  void Remove() noexcept;

 private:
  std::string path_;  // empty when there is none
};

}  // namespace platform::sldworks
