#pragma once
// The disk of the simulated machine: Windows paths mapped onto folders of the workspace.
// - Drive letters and UNC shares are folders; a mapped drive and its share, or a local share and
//   the path it shares, are one folder, so both path forms reach one file.
// - Names are found without regard to case and created in the case given; "..", "/" and links never
//   lead out of a drive's or share's folder.
// - Attributes and last-write times are kept by the disk (times from the machine's clock); locks
//   between parties (FileLocks.h).
// Every call raises the runtime's errors (RuntimeError with the Windows code as its last system
// error): 52 bad name, 53 file not found, 58 file exists, 61 disk full, 68 device unavailable,
// 70 permission denied (locked by another party), 75 path/file access error (read-only, folder in
// the way, not empty), 76 path not found. Paths may be relative to the current folders.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/FileAttributes.h"
#include "platform/win/FileLocks.h"
#include "platform/win/MachineSettings.h"

namespace platform::win {

class Workspace;

// One entry of a listing.
struct DiskEntry {
  std::string name;  // as stored on the disk
  std::int32_t attributes = attr::kNormal;
  std::int64_t length = 0;
  std::int64_t lastWriteUtcMicros = 0;
};

// A file open for writing (sequential output or append). Holds a DenyWrite lock of the party that
// opened it until it is closed or goes.
class DiskFile {
 public:
  virtual ~DiskFile() = default;
  virtual void Write(std::string_view bytes) = 0;
  virtual std::int64_t Length() const = 0;
  virtual void Close() = 0;
  // The full Windows path of the file.
  virtual const std::string& Path() const = 0;
};

class Disk {
 public:
  // Maps the workspace's drives and shares; the disk is empty (no drives) until then.
  void Mount(const Workspace& workspace);
  void Unmount();
  bool IsMounted() const;

  // --- Paths
  // The full Windows path of `path` ("." and ".." resolved, names in the case found on the disk
  // where they exist). Raises 52 for a bad name, 68 for an unknown drive.
  std::string FullPath(std::string_view path) const;
  // The full path in both forms: the UNC form of a path on a mapped drive or a locally shared
  // folder, and the drive form of a UNC path whose share is mapped or local. Empty when there is
  // none.
  std::string UncForm(std::string_view path) const;
  std::string DriveForm(std::string_view path) const;

  // --- Entries
  // The attribute bits, or attr::kInvalid (-1) when nothing exists there. Raises only for a bad
  // name (52).
  std::int32_t Attributes(std::string_view path) const;
  bool Exists(std::string_view path) const { return Attributes(path) != attr::kInvalid; }
  void SetAttributes(std::string_view path, std::int32_t attributes);
  std::int64_t Length(std::string_view path) const;
  std::int64_t LastWriteUtcMicros(std::string_view path) const;
  void SetLastWriteUtcMicros(std::string_view path, std::int64_t utcMicros);
  // The entries matching a pattern whose last name may hold wildcards ("C:\Work\*.sldprt"), sorted
  // by name without regard to case. A missing folder lists nothing. With `dotEntries` a folder
  // below the root also lists "." and "..", as a directory search does.
  std::vector<DiskEntry> List(std::string_view pattern, bool dotEntries = false) const;

  void MakeDirectory(std::string_view path);
  void RemoveDirectory(std::string_view path);
  void DeleteFile(std::string_view path);
  // Copies a file; an existing target is overwritten. The copy keeps the source's last-write time
  // and attributes (with the archive bit).
  void CopyFile(std::string_view source, std::string_view target);
  // Renames or moves a file or folder; the target must not exist (58), except as the same entry in
  // another case.
  void Move(std::string_view source, std::string_view target);

  // --- Contents (bytes)
  std::string ReadBytes(std::string_view path) const;
  // Creates or truncates the file and writes the bytes.
  void WriteBytes(std::string_view path, std::string_view bytes);
  std::unique_ptr<DiskFile> OpenForWrite(std::string_view path, bool append);
  // Raises 70 when the current party may not read the file (locked against reading by another).
  void CheckReadable(std::string_view path) const;

  // --- Locks
  // Locks a file for the current party; raises 70 when another party holds a lock on it.
  FileLock Lock(std::string_view path, LockMode mode);
  // True when a party other than the current one holds a lock on the file.
  bool IsLockedByOther(std::string_view path) const;

  // --- Current drive and folders
  // The process's current folder ("C:\Work", or a UNC folder).
  std::string CurrentDirectory() const;
  // The current folder of a drive (its root until changed); raises 68 for an unknown drive.
  std::string CurrentDirectoryOf(char drive) const;
  // The current drive letter, or 0 while the current folder is a UNC folder.
  char CurrentDrive() const;
  // The runtime's ChDir: sets the drive's current folder; the current drive stays.
  void ChangeDirectory(std::string_view path);
  // Windows' SetCurrentDirectory: the folder becomes the process's current folder.
  void SetCurrentDirectory(std::string_view path);
  // The runtime's ChDrive: the drive's current folder becomes the process's current folder.
  void ChangeDrive(char drive);

  // --- Drives and shares
  std::vector<char> DriveLetters() const;
  DriveType TypeOfDrive(char drive) const;
  // "\\server\share" of a network drive, empty for a local drive.
  std::string RemoteNameOfDrive(char drive) const;
  // The settings of the mounted machine (drives, shares, computer name).
  const MachineSettings& Settings() const;
};

// The one disk of the machine (never destroyed).
Disk& TheDisk();

}  // namespace platform::win
