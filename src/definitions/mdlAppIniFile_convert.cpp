// Conversion of older definition files: the chain by version, the two steps, backups and writing.
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "definitions/DefsShapes.h"
#include "definitions/mdlAppIniFile.h"
#include "definitions/mdlAppIniFile_convert_lines.h"
#include "definitions/mdlAppIniFile_state.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Strings.h"
#include "platform/win/NumberedFiles.h"

namespace nrvsw {

using platform::automation::UCase;
using platform::automation::Variant;

namespace {

constexpr double kFirstVersionWithTag = 1.1;
constexpr const char* kStep1 = "ConvertDefFile_0_To_1_1";
constexpr const char* kStep2 = "ConvertDefFile_1_X_To_2_0";

// A hidden line of a step; its parts are made only when the log admits hidden lines.
template <class MakeParts>
void Hidden(const std::string& proc, MakeParts makeParts) {
  detail::HiddenLine(detail::kIniFileModule, proc, makeParts);
}
using Parts = std::vector<std::string>;

std::string WorkPath() { return gNRV4CAD3D ? gNRV4CAD3D->WorkPath() : std::string(); }

// All lines of a file, in order.
std::vector<std::string> ReadAllLines(const std::string& path) {
  std::vector<std::string> lines;
  const std::int16_t fileNo = platform::win::FreeFile();
  platform::win::Open(path, platform::win::OpenMode::Input, fileNo);
  try {
    std::string read;
    while (!platform::win::Eof(fileNo)) {
      platform::win::LineInput(fileNo, read);
      detail::ForEachPhysicalLine(read, [&](std::string_view line) {
        lines.emplace_back(line);
        return true;
      });
    }
  } catch (...) {
    platform::win::Close(fileNo);
    throw;
  }
  platform::win::Close(fileNo);
  return lines;
}

// The backup name of a file in a folder: base name, "_OLD." and extension.
std::string BackupName(const std::string& folder, const std::string& file) {
  const std::string name = GetFileName(file);
  return folder + GetFileBaseName(name) + "_OLD." + GetFileExtension(name);
}

// Moves the file to its backup beside it, else into the work folder; the backup path or empty.
std::string BackUp(const std::string& file) {
  std::vector<std::string> targets{BackupName(GetFilePath(file, true), file)};
  const std::string work = WorkPath();
  if (!work.empty()) targets.push_back(BackupName(work, file));
  for (const auto& target : targets) {
    bool deleteFailed = false;
    bool moved = false;
    ResumeNext([&] { moved = FileMove(file, target, true, deleteFailed); });
    if (moved) return target;
  }
  return {};
}

void LogBackup(const std::string& proc, const std::string& file, const std::string& backup,
               bool success) {
  Hidden(proc, [&] {
    return Parts{detail::QuotedPart("DefsFile", file), detail::QuotedPart("DefsFileBackup", backup),
                 detail::Part("BackupSuccess", success)};
  });
}

// Writes the version line and the lines into the file (or, when it cannot be opened, into the
// work folder under its name; `target` then names that copy). False when any open, write or close
// failed; the work goes on after each failure.
bool WriteDefsFile(const std::string& proc, std::string& target, const std::string& versionLine,
                   const std::vector<std::string>& lines) {
  bool success = true;
  std::int16_t fileNo = 0;
  const auto step = [&](const std::function<void()>& action) {
    if (!ResumeNext(action)) success = false;
  };
  const auto open = [&](const std::string& path) {
    bool opened = false;
    step([&] {
      fileNo = platform::win::FreeFile();
      platform::win::Open(path, platform::win::OpenMode::Output, fileNo);
      opened = true;
    });
    return opened;
  };
  bool opened = open(target);
  if (!opened) {
    if (fileNo != 0) ResumeNext([&] { platform::win::Close(fileNo); });
    success = true;
    const std::string work = WorkPath();
    // Without a work folder there is no second place to write to.
    target = work.empty() ? std::string() : work + GetFileName(target);
    if (target.empty()) {
      success = false;
    } else {
      opened = open(target);
    }
  }
  if (opened) {
    Hidden(proc, [&] { return Parts{detail::QuotedPart("DefsPrintFile", target)}; });
    // Each line a step of its own, as the file's lines are written one by one.
    const auto print = [&](std::size_t number, const std::string& line) {
      // Two references: the step is held without a copy to the heap.
      step([&fileNo, &line] { platform::win::PrintLine(fileNo, line); });
      Hidden(proc, [&] {
        return Parts{detail::QuotedPart("PrintLine(" + std::to_string(number) + ")", line)};
      });
    };
    print(0, versionLine);
    for (std::size_t i = 0; i < lines.size(); ++i) print(i + 1, lines[i]);
    step([&] { platform::win::Close(fileNo); });
  }
  return success;
}

}  // namespace

bool AppConvertDefFile(std::string& IniDefsFile, std::string& GuiDefsFile,
                       Variant& StartIgnoreStrings, double& IsVersion, std::string& OldDefsFile) {
  ProcScope scope(detail::kIniFileModule, "AppConvertDefFile",
                  {{"IniDefsFile", IniDefsFile},
                   {"GuiDefsFile", GuiDefsFile},
                   {"OldDefsFile", OldDefsFile},
                   {"IsVersion", IsVersion}});
  bool ConvertSuccess = false;
  try {
    const bool pathsGiven = !OldDefsFile.empty() && !IniDefsFile.empty() && !GuiDefsFile.empty();
    if (pathsGiven && IsVersion < kFirstVersionWithTag) {
      if (ConvertDefFile_0_To_1_1(OldDefsFile, StartIgnoreStrings, IsVersion)) {
        ConvertSuccess = ConvertDefFile_1_X_To_2_0(IniDefsFile, GuiDefsFile, OldDefsFile,
                                                   StartIgnoreStrings, IsVersion, true);
      }
    } else if (pathsGiven && IsVersion <= LastConvertibleDefsVersion) {
      ConvertSuccess = ConvertDefFile_1_X_To_2_0(IniDefsFile, GuiDefsFile, OldDefsFile,
                                                 StartIgnoreStrings, IsVersion, false);
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  scope.Var("IniDefsFile", IniDefsFile);
  scope.Var("GuiDefsFile", GuiDefsFile);
  scope.Var("OldDefsFile", OldDefsFile);
  scope.Var("IsVersion", IsVersion);
  scope.Var("ConvertSuccess", ConvertSuccess);
  return ConvertSuccess;
}

bool ConvertDefFile_0_To_1_1(std::string& DefsFile, const Variant& StartIgnoreStrings,
                             double IsVersion) {
  ProcScope scope(detail::kIniFileModule, kStep1,
                  {{"DefsFile", DefsFile}, {"IsVersion", IsVersion}});
  bool OpenWriteSuccess = false;
  try {
    std::vector<std::string> input = ReadAllLines(DefsFile);
    // The intermediate file claims 1.1 only: should the second step fail, the next read converts
    // it again instead of taking it for a current file.
    const std::string versionLine = detail::DefsVersionLine(kFirstVersionWithTag);
    Hidden(kStep1, [&] { return Parts{detail::QuotedPart("NewDefsVersionLine", versionLine)}; });
    const auto markers = detail::CommentMarkers(StartIgnoreStrings);
    std::vector<std::string> output;
    for (std::size_t i = 0; i < input.size(); ++i) {
      const auto line = detail::AnalyseLine(std::move(input[i]), i == 0, markers);
      if (line.isVersion) {
        Hidden(kStep1, [&] { return Parts{detail::QuotedPart("OldDefsVersionLine", line.raw)}; });
        continue;
      }
      output.push_back(detail::RewriteToVersion1_1(line));
    }
    const std::string backup = BackUp(DefsFile);
    LogBackup(kStep1, DefsFile, backup, !backup.empty());
    if (!backup.empty()) OpenWriteSuccess = WriteDefsFile(kStep1, DefsFile, versionLine, output);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    OpenWriteSuccess = false;
  }
  scope.Var("DefsFile", DefsFile);
  scope.Var("IsVersion", IsVersion);
  scope.Var("OpenWriteSuccess", OpenWriteSuccess);
  return OpenWriteSuccess;
}

bool ConvertDefFile_1_X_To_2_0(const std::string& IniDefsFile, const std::string& GuiDefsFile,
                               const std::string& OldDefsFile, const Variant& StartIgnoreStrings,
                               double IsVersion, bool OriginalBackedUp) {
  ProcScope scope(detail::kIniFileModule, kStep2,
                  {{"IniDefsFile", IniDefsFile},
                   {"GuiDefsFile", GuiDefsFile},
                   {"OldDefsFile", OldDefsFile},
                   {"IsVersion", IsVersion}});
  bool OpenWriteSuccess = false;
  try {
    std::vector<std::string> input = ReadAllLines(OldDefsFile);
    const std::string versionLine = detail::DefsVersionLine(CurrentDefsVersion);
    Hidden(kStep2, [&] { return Parts{detail::QuotedPart("NewDefsVersionLine", versionLine)}; });
    const auto markers = detail::CommentMarkers(StartIgnoreStrings);
    detail::DefsLineRouter router;
    for (std::size_t i = 0; i < input.size(); ++i) {
      auto line = detail::AnalyseLine(std::move(input[i]), i == 0, markers);
      if (line.isVersion) {
        Hidden(kStep2, [&] { return Parts{detail::QuotedPart("OldDefsVersionLine", line.raw)}; });
        router.Version();
      } else if (line.isSection) {
        router.Section(std::move(line.raw));
      } else if (line.hasKey) {
        bool isGuiItem = false;
        std::string rewritten = detail::RewriteToVersion2(line, isGuiItem);
        router.Item(std::move(rewritten), isGuiItem);
      } else {
        const bool isEmpty = line.isEmpty;
        router.Other(std::move(line.raw), isEmpty);
      }
    }
    router.Finish();
    // The old file is saved whenever a file written now would replace it; the original saved by
    // the first step of this conversion is kept, the intermediate file is simply replaced.
    const std::string oldName = UCase(OldDefsFile);
    const bool replacesOld = UCase(IniDefsFile) == oldName || UCase(GuiDefsFile) == oldName;
    bool backupSuccess = true;
    std::string backup;
    if (replacesOld && !OriginalBackedUp) {
      backup = BackUp(OldDefsFile);
      backupSuccess = !backup.empty();
    }
    LogBackup(kStep2, OldDefsFile, backup, backupSuccess);
    if (backupSuccess) {
      std::string iniTarget = IniDefsFile;
      std::string guiTarget = GuiDefsFile;
      const bool iniWritten = WriteDefsFile(kStep2, iniTarget, versionLine, router.IniLines());
      const bool guiWritten = WriteDefsFile(kStep2, guiTarget, versionLine, router.GuiLines());
      OpenWriteSuccess = iniWritten && guiWritten;
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    OpenWriteSuccess = false;
  }
  scope.Var("IniDefsFile", IniDefsFile);
  scope.Var("GuiDefsFile", GuiDefsFile);
  scope.Var("OldDefsFile", OldDefsFile);
  scope.Var("IsVersion", IsVersion);
  scope.Var("OpenWriteSuccess", OpenWriteSuccess);
  return OpenWriteSuccess;
}

}  // namespace nrvsw
