/*
 * Gives each party its own table of file numbers and runs sequential text files through it. Open
 * checks the number and the path against the party's open files, takes the lock asked for, then
 * either loads the whole input as UTF-8 or opens an output on the disk. Reads advance a position
 * in the loaded text, while prints convert to Windows-1252 and go to the output. Closing a number
 * finishes its output and drops all that the slot held.
 */
#include "platform/win/NumberedFiles.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"
#include "platform/win/DiskState.h"
#include "platform/win/FileLocks.h"

namespace platform::win {

using namespace automation::err;
using automation::Raise;

namespace {

constexpr int kMaxFileNumber = 511;

struct NumberedFile {
  // The mode decides which fields count: input uses content, position and length, and the other
  // modes use output, which stays null for input.
  OpenMode mode = OpenMode::Input;
  std::string key;      // the file's entry, whichever path form opened it
  std::string content;  // input: the text up to the end-of-file mark, as UTF-8
  std::size_t position = 0;
  std::int64_t length = 0;  // input: the file's length
  std::unique_ptr<DiskFile> output;
  FileLock lock;  // Lock Write
};

using FileTable = std::array<std::unique_ptr<NumberedFile>, kMaxFileNumber + 1>;

// Each party (a process of the machine) has its own runtime and so its own file numbers.
std::map<PartyId, FileTable>& Tables() {
  static auto* tables = new std::map<PartyId, FileTable>;  // never destroyed
  return *tables;
}

// The first use by a party creates its table with every slot empty.
FileTable& Files() { return Tables()[CurrentParty()]; }

// The reference holds only until the number is closed, as the slot owns the file.
NumberedFile& OpenFileOf(int fileNumber) {
  if (fileNumber < 1 || fileNumber > kMaxFileNumber) Raise(kBadFileNameOrNumber);
  NumberedFile* file = Files()[fileNumber].get();
  if (file == nullptr) Raise(kBadFileNameOrNumber);
  return *file;
}

bool Writes(OpenMode mode) { return mode != OpenMode::Input; }

NumberedFile& WritableFile(int fileNumber) {
  NumberedFile& file = OpenFileOf(fileNumber);
  if (!Writes(file.mode)) Raise(kBadFileMode);
  return file;
}

}  // namespace

std::int16_t FreeFile(int range) {
  if (range != 0 && range != 1) Raise(kInvalidProcedureCall);
  int first = range == 0 ? 1 : 256;
  // Range 0 runs from 1 to below 256, range 1 from 256 to below 512; adding `range` lets the upper
  // half include 511.
  for (int number = first; number < first + 255 + range; ++number) {
    if (!Files()[number]) return static_cast<std::int16_t>(number);
  }
  Raise(kTooManyFiles);
}

void Open(std::string_view path, OpenMode mode, int fileNumber, OpenLock lock) {
  if (fileNumber < 1 || fileNumber > kMaxFileNumber) Raise(kBadFileNameOrNumber);
  if (Files()[fileNumber]) Raise(kFileAlreadyOpen);
  detail::Location location = detail::Resolve(path);
  std::string key = location.Key();
  for (const auto& open : Files()) {
    // A file may be read under several numbers, but opened for writing only while no number has it.
    if (open && open->key == key && Writes(mode)) Raise(kFileAlreadyOpen);
  }
  auto file = std::make_unique<NumberedFile>();
  file->mode = mode;
  file->key = key;
  // Locked before the file is opened for output, so a refused lock leaves its content untouched.
  if (lock == OpenLock::LockWrite) file->lock = TheDisk().Lock(path, LockMode::DenyWrite);
  if (mode == OpenMode::Input) {
    std::string bytes = TheDisk().ReadBytes(path);
    // Taken before the cut at Ctrl-Z: the bytes "ab", Ctrl-Z, "cd" give a length of 5 but only
    // "ab" to read. Without a Ctrl-Z, find gives npos and the minimum below picks the full size.
    file->length = static_cast<std::int64_t>(bytes.size());
    // The code page maps each byte on its own and keeps CR and Ctrl-Z, so the whole text is
    // converted once here instead of line by line.
    const std::string_view text(bytes.data(), std::min(bytes.find('\x1A'), bytes.size()));
    file->content = automation::FromWindows1252(text);
  } else {
    file->output = TheDisk().OpenForWrite(path, mode == OpenMode::Append);
  }
  // The slot is filled last, so an error in any step above leaves the number free.
  Files()[fileNumber] = std::move(file);
}

void Print(int fileNumber, std::string_view text) {
  WritableFile(fileNumber).output->Write(automation::ToWindows1252(text));
}

void PrintLine(int fileNumber, std::string_view text) {
  std::string bytes;
  // A character takes one byte in Windows-1252 and at least one in UTF-8, so this has room for the
  // text and its CR LF.
  bytes.reserve(text.size() + 2);
  automation::AppendWindows1252(bytes, text);
  WritableFile(fileNumber).output->Write(bytes.append("\r\n"));
}

std::string LineInput(int fileNumber) {
  std::string line;
  LineInput(fileNumber, line);
  return line;
}

void LineInput(int fileNumber, std::string& line) {
  NumberedFile& file = OpenFileOf(fileNumber);
  if (file.mode != OpenMode::Input) Raise(kBadFileMode);
  // Reached at once for an empty file, and after the last line whether or not a line end follows
  // it.
  if (file.position >= file.content.size()) Raise(kInputPastEndOfFile);
  // The text "a", LF, "b", CR, LF, "c" gives two lines: "a", LF, "b" and then "c", which ends with
  // the text.
  std::size_t end = file.content.find('\r', file.position);
  if (end == std::string::npos) end = file.content.size();
  line.assign(file.content, file.position, end - file.position);
  file.position = end;
  if (file.position < file.content.size()) {
    ++file.position;  // the CR
    if (file.position < file.content.size() && file.content[file.position] == '\n') ++file.position;
  }
}

bool Eof(int fileNumber) {
  NumberedFile& file = OpenFileOf(fileNumber);
  // A file open for writing is always at its end.
  return !Writes(file.mode) ? file.position >= file.content.size() : true;
}

std::int64_t Lof(int fileNumber) {
  NumberedFile& file = OpenFileOf(fileNumber);
  return Writes(file.mode) ? file.output->Length() : file.length;
}

void Close(int fileNumber) {
  if (fileNumber < 1 || fileNumber > kMaxFileNumber) Raise(kBadFileNameOrNumber);
  auto& slot = Files()[fileNumber];
  if (!slot) return;
  if (slot->output) slot->output->Close();
  slot.reset();
}

void CloseAll() {
  for (int number = 1; number <= kMaxFileNumber; ++number) {
    if (Files()[number]) Close(number);
  }
}

void CloseFilesOfAllParties() {
  // Walks the tables directly, because Close reaches only the files of the current party.
  for (auto& [party, table] : Tables()) {
    for (auto& slot : table) {
      if (slot && slot->output) slot->output->Close();
      slot.reset();
    }
  }
  Tables().clear();
}

bool IsFileNumberOpen(int fileNumber) {
  return fileNumber >= 1 && fileNumber <= kMaxFileNumber && Files()[fileNumber] != nullptr;
}

bool IsPathOpen(std::string_view path, bool forWriting) {
  // Compares resolved keys, as Open stores them, and looks only at the current party's files.
  std::string key = detail::Resolve(path).Key();
  for (const auto& open : Files()) {
    if (open && open->key == key && (!forWriting || Writes(open->mode))) return true;
  }
  return false;
}

}  // namespace platform::win
