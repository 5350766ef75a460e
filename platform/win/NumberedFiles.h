#pragma once
// The runtime's sequential files by number: FreeFile, Open ... For Input/Output/Append As #n,
// Print #, Line Input #, EOF, LOF, Close. Text is UTF-8 here and Windows-1252 in the file; a
// character the code page lacks is written as "?". Lines end with CR LF; Line Input ends a line at
// CR or CR LF (a lone LF stays in the line) and an input file ends at its first Ctrl-Z.
// File numbers belong to the current party (FileLocks.h): each process has its own runtime.
// Errors as the runtime raises them: 52 bad file number, 53 file not found, 54 bad file mode,
// 55 file already open, 62 input past end of file, 67 too many files, 70 permission denied,
// 75 path/file access error, 76 path not found.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::win {

enum class OpenMode { Input, Output, Append };
// The Lock clause of Open. LockWrite ("Lock Write") refuses other parties' writes while the file
// is open, and fails with 70 while another party holds a lock on the file.
enum class OpenLock { Shared, LockWrite };

// The lowest free file number: 1..255 for range 0, 256..511 for range 1; raises 67 when none is
// free, 5 for another range.
std::int16_t FreeFile(int range = 0);
// Opens a file under a number (1..511). Output creates or truncates, Append creates or goes to the
// end; both lock the file against other parties' writes until it is closed.
void Open(std::string_view path, OpenMode mode, int fileNumber, OpenLock lock = OpenLock::Shared);
// Print #n, text;  (no line end)
void Print(int fileNumber, std::string_view text);
// Print #n, text  (followed by CR LF)
void PrintLine(int fileNumber, std::string_view text = {});
// Line Input #n
std::string LineInput(int fileNumber);
// The same into a text of the caller's, whose room a loop of reads then reuses.
void LineInput(int fileNumber, std::string& line);
bool Eof(int fileNumber);
// The file's length in bytes.
std::int64_t Lof(int fileNumber);
// Closing a number that is not open does nothing.
void Close(int fileNumber);
// Close (without numbers): every open file of the current party.
void CloseAll();
// Closes the open files of every party (the machine is reset).
void CloseFilesOfAllParties();

bool IsFileNumberOpen(int fileNumber);
// True when the file (any path form) is open under some number; `forWriting` asks only about
// output and append.
bool IsPathOpen(std::string_view path, bool forWriting = false);

}  // namespace platform::win
