#pragma once
// Files and paths: cutting a full name into folder, name, base name and extension; trailing
// backslashes, UNC paths, drive roots and completing a name with a drive; attributes; making
// folders with their parents; the current folder; the logical drives; one ini value; text and XML
// files; two date-time conversions; a window's class name and the warning for a failed shell
// execution. Paths are Windows paths of the machine's disk.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

class XmlDocument;

// {full name, then folder, name, base name, extension as asked}. Asking for any single piece
// clears wantAll; wantAll alone asks for all four.
platform::automation::Variant SplitFileName(const std::string& fullName, bool& wantFolder,
                                            bool& wantName, bool& wantBaseName, bool& wantExtension,
                                            bool& wantAll, bool folderWithBackslash);
// The part up to the last backslash, with or without it.
std::string GetFilePath(const std::string& path, bool withBackslash);
// The text after the last point of the whole text.
std::string GetFileExtension(const std::string& text);
// The trimmed path with exactly one trailing backslash added or removed as asked.
std::string SetTrailingBackslash(const std::string& path, bool withBackslash);
bool IsUNCPath(const std::string& path);
// "C:\" of a drive path, else the empty text.
std::string GetDriveRoot(const std::string& path);
// A drive path without its drive letter and colon ("C:\a" gives "\a").
std::string CutDriveFromPath(const std::string& path);
// A name without drive or UNC root completed with the drive root of the reference path.
std::string CompleteFileName(const std::string& fileName, const std::string& referencePath);

// Sets the attributes; the system call's result (non-zero on success).
std::int32_t SetWinFileAttributes(const std::string& name, std::int32_t attributes);
// Creates the folder that holds `path`, with its missing parents (pass a folder with a trailing
// backslash to create it).
void MkSuperDir(const std::string& path, const std::string& callerName);
// Makes the (trimmed) folder current, with its drive.
void ChPath(std::string& folder, const std::string& callerName);
// Makes the folder of the file current when it is not.
void SetCurWinDir(const std::string& fileName, const std::string& callerName);
// The drive roots ("C:\", ...); Empty when there are none, Null after an error.
platform::automation::Variant GetLogicalDrivesList();
// One value of an ini file (at most 254 characters); with no key (nullopt) the section's key
// names separated by NUL characters.
std::string ReadIniValue(const std::string& iniFile, const std::string& section,
                         const std::optional<std::string>& key);

// The whole text of a file; empty for an empty name or a missing file.
std::string ReadTextFile(const std::string& fileName);
// Creates or truncates the file and writes the text and CR LF; nothing for an empty name.
void WriteTextFile(const std::string& text, const std::string& fileName);
void SaveXmlToFile(const std::shared_ptr<XmlDocument>& document, const std::string& fileName);
// The document read from the file; null (Nothing) for an empty name, a missing or empty file.
std::shared_ptr<XmlDocument> LoadXmlFromFile(const std::string& fileName);
std::shared_ptr<XmlDocument> XmlDocumentFromData(const platform::automation::Variant& text);

// A date-time text, or the part after the first comma of a long one ("Montag, 5. Januar 2026
// 09:00"), in the general date format.
std::string GetVbGeneralDateFromLongDateTime(const std::string& dateTimeText);
// ddmmyyyyhhnnss.
std::string GetNumberFromDateTime(double dateTime);

// The class name of a window; empty when there is none.
std::string GetWindowClassName(std::int32_t windowHandle);
// Warns the user that a shell execution failed: the caller's text and the text of the code.
void ShellExecuteErrorHandler(std::int32_t errorCode, const std::string& callerText);

}  // namespace nrvsw
