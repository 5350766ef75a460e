// Attributes, folders, the current folder, drives, ini values, text and XML files.
#include <functional>

#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "foundation/XmlDocument.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "foundation/mdlCommonHelperFuncs_report.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"
#include "platform/win/FileStatements.h"
#include "platform/win/NumberedFiles.h"
#include "platform/win/ProfileStrings.h"
#include "platform/win/WinFileApi.h"

namespace nrvsw {

using detail::kHelperModule;
using detail::ReportHelperError;
using detail::WithCallerName;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// Runs the steps in order; error 76 (path not found) skips only its step, any other error is
// reported under `procName` and ends the run.
void RunSkippingPathNotFound(const std::string& procName,
                             std::initializer_list<std::function<void()>> steps) {
  // The steps pass results on through variables they capture, so a skipped step leaves its
  // variable at the value it had, and the later steps must cope with that.
  for (const auto& step : steps) {
    try {
      step();
    } catch (...) {
      if (platform::automation::CurrentError().Number() ==
          platform::automation::err::kPathNotFound) {
        continue;
      }
      ReportHelperError(procName);
      return;
    }
  }
}

}  // namespace

std::int32_t SetWinFileAttributes(const std::string& name, std::int32_t attributes) {
  ProcScope scope(kHelperModule, "SetWinFileAttributes",
                  {{"lpFileName", name}, {"dwFileAttributes", attributes}});
  std::int32_t result = 0;
  try {
    result = platform::win::SetFileAttributesA(name, attributes);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    // The same value as the Windows call returns for a failure, so callers need a single test.
    result = 0;
  }
  scope.Var("ReturnValue", result);
  return result;
}

void MkSuperDir(const std::string& path, const std::string& callerName) {
  std::string folder;
  bool missing = false;
  // Makes the folder part of the path with all its parents. For "C:\a\b\f.txt" with neither folder
  // present, the inner call gets "C:\a\b" and makes "C:\a", then this call makes "C:\a\b". The
  // last part of the path is never made, so a folder passed in is not created itself.
  RunSkippingPathNotFound(
      WithCallerName("MkSuperDir", callerName),
      {[&] { folder = GetFilePath(path, false); },
       // A path without a folder (a bare name, a root's "\") has nothing to make.
       [&] {
         missing = !folder.empty() &&
                   platform::win::Dir(folder, platform::win::vbattr::kDirectory).empty();
       },
       [&] {
         // Parents come first because MkDir makes one level at a time. The recursion ends at a
         // folder that exists or at a path without one.
         if (missing) MkSuperDir(folder, "");
       },
       [&] {
         if (missing) platform::win::MkDir(folder);
       }});
}

void ChPath(std::string& folder, const std::string& callerName) {
  try {
    // Written back to the caller's variable, which holds the trimmed text afterwards.
    folder = platform::automation::Trim(folder);
    if (IsUNCPath(folder)) {
      // A network path has no drive letter for ChDrive, so it takes this way of its own.
      platform::win::SetCurrentDirectoryA(folder);  // a failure here is silent
      return;
    }
    // ChDir changes the folder of a drive but not the current drive, so "D:\x" needs ChDrive with
    // "D" first.
    if (platform::automation::Mid(folder, 2, 2) == ":\\") {
      platform::win::ChDrive(platform::automation::Left(folder, 1));
    }
    platform::win::ChDir(folder);
  } catch (...) {
    ReportHelperError(WithCallerName("ChPath", callerName));
  }
}

void SetCurWinDir(const std::string& fileName, const std::string& callerName) {
  try {
    const std::string current = platform::win::CurDir();
    // CurDir ends in a backslash only at a root. The folder is asked for in the same form, so that
    // the comparison below does not fail over that backslash alone.
    std::string folder = GetFilePath(fileName, platform::automation::Right(current, 1) == "\\");
    if (folder != current) ChPath(folder, "");
  } catch (...) {
    ReportHelperError(WithCallerName("SetCurWinDir", callerName));
  }
}

Variant GetLogicalDrivesList() {
  try {
    std::string buffer;
    // The call with size 0 only asks for the length the buffer must have; the second call fills
    // it.
    const std::uint32_t needed = platform::win::GetLogicalDriveStringsA(0, buffer);
    buffer.assign(needed, '\0');
    const std::uint32_t length = platform::win::GetLogicalDriveStringsA(needed, buffer);
    if (length == 0) return Variant();
    std::string text = buffer.substr(0, length);
    Variant list = GetEnumFromString(text, std::string(1, '\0'), false, "", "", 8, 8, false);
    if (!list.IsArray()) return list;
    std::vector<Variant> drives;
    for (const Variant& element : list.AsArray().Elements()) {
      drives.push_back(TrimNullChars(element.AsString()));
    }
    // Windows ends each drive text with a NUL, so splitting at NUL can leave an empty last element
    // that is no drive.
    if (!drives.empty() && drives.back().AsString().empty()) drives.pop_back();
    if (drives.empty()) return Variant();
    return Variant(SafeArray::Of(std::move(drives)));
  } catch (...) {
    ReportHelperError("GetLogicalDrivesList");
    // Null stands for a reported error, while Empty means that no drives were found.
    return Variant::Null();
  }
}

std::string ReadIniValue(const std::string& iniFile, const std::string& section,
                         const std::optional<std::string>& key) {
  constexpr std::uint32_t kBufferSize = 255;
  // The buffer starts as blanks: TrimNullChars first strips the unused rest, then the NUL that
  // Windows puts after the value. Values longer than 254 characters are cut by the size given.
  std::string buffer(kBufferSize, ' ');
  platform::win::OptionalText keyText;
  // Without a key Windows returns the names of all keys in the section, separated by NULs; those
  // between the names survive the trimming.
  if (key) keyText = *key;
  const std::uint32_t length =
      platform::win::GetPrivateProfileStringA(section, keyText, "", buffer, kBufferSize, iniFile);
  if (length == 0) return {};
  return TrimNullChars(buffer).AsString();
}

std::string ReadTextFile(const std::string& fileName) {
  // A missing file reads as an empty text, just like an empty one. Errors after this test reach
  // the caller, as nothing is caught here.
  if (fileName.empty() || !FileExists(fileName)) return {};
  auto& disk = platform::win::TheDisk();
  disk.CheckReadable(fileName);
  return platform::automation::FromWindows1252(disk.ReadBytes(fileName));
}

void WriteTextFile(const std::string& text, const std::string& fileName) {
  if (fileName.empty()) return;
  const std::int16_t fileNo = platform::win::FreeFile();
  // Output mode replaces the content of an existing file. If opening raises, the closer does not
  // exist yet and nothing is closed.
  platform::win::Open(fileName, platform::win::OpenMode::Output, fileNo);
  // The file is closed on every path, also when writing fails.
  struct Closer {
    std::int16_t fileNo;
    // Closing is the last step; an error there has nothing left to protect.
    ~Closer() {
      RunCleanUp(CleanUpError::Dropped, [this] { platform::win::Close(fileNo); });
    }
  } closer{fileNo};
  // PrintLine ends the text with a line break, so the file holds more than the text. The closer
  // runs after it, on return or on an error.
  platform::win::PrintLine(fileNo, text);
}

void SaveXmlToFile(const std::shared_ptr<XmlDocument>& document, const std::string& fileName) {
  if (fileName.empty()) return;
  // Without a document an empty text is written, which still replaces an existing file.
  WriteTextFile(document ? document->Serialize() : std::string(), fileName);
}

std::shared_ptr<XmlDocument> LoadXmlFromFile(const std::string& fileName) {
  const std::string text = ReadTextFile(fileName);
  // Null means that there was no name, no file or no text in it.
  if (fileName.empty() || text.empty()) return nullptr;
  return XmlDocumentFromData(Variant(text));
}

std::shared_ptr<XmlDocument> XmlDocumentFromData(const Variant& text) {
  auto document = std::make_shared<XmlDocument>();
  document->LoadData(text);
  return document;
}

}  // namespace nrvsw
