// Document types, extensions, templates, type masks and selection views.
#include <string>

#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Strings.h"
#include "session/SessionApp.h"
#include "session/mdlswFileFuncs.h"
#include "session/mdlswFileFuncs_state.h"

namespace nrvsw {

using platform::automation::UCase;

namespace {

// Texts of the log lines: not supported as a CAD document, unknown file type, no file type.
constexpr std::int32_t kTextNotSupported = 182;
constexpr std::int32_t kTextUnknownType = 183;
constexpr std::int32_t kTextNoType = 184;

struct ExtensionRow {
  const char* extension;
  std::int32_t docType;
  std::int32_t logText;  // 0: no log line
};

// Looked up in this order; "" stands for the empty extension.
constexpr ExtensionRow kExtensions[] = {
    {"SLDPRT", 1, 0},
    {"PRT", 1, 0},
    {"SLDASM", 2, 0},
    {"ASM", 2, 0},
    {"SLDDRW", 3, 0},
    {"DRW", 3, 0},
    {"SDM", 4, kTextNotSupported},
    {"DXF", 0, kTextNotSupported},
    {"DWG", 0, kTextNotSupported},
    {"IGS", 0, kTextNotSupported},
    {"SAT", 0, kTextNotSupported},
    {"STEP", 0, kTextNotSupported},
    {"VDA", 0, kTextNotSupported},
    {"WRL", 0, kTextNotSupported},
    {"DLL", 0, kTextNotSupported},
    {"", 0, kTextNoType},
};

// The way back from type to extension needs one row per type, whereas kExtensions maps several
// extensions to the same type.
struct TypeExtensions {
  std::int32_t docType;
  const char* longForm;
  const char* shortForm;
};
constexpr TypeExtensions kTypeExtensions[] = {
    {1, "SLDPRT", "PRT"}, {2, "SLDASM", "ASM"}, {3, "SLDDRW", "DRW"}, {4, "SDM", "SDM"}};

void LogFileType(std::int32_t level, const std::string& msg, const char* procName) {
  AppLogChannel().logMsg(level, msg, detail::kFileFuncsModule, procName);
}

}  // namespace

// The extension is upper-cased before the lookup, so table keys must be in capitals: "SldPrt"
// matches "SLDPRT" and gives 1 without a log line.
std::int32_t GetDocTypeByExtension(const std::string& Extension) {
  const std::string upper = UCase(Extension);
  // Stands unless a row matches, so an extension such as "pdf" gives type 0 and is logged as
  // unknown.
  ExtensionRow found{"", 0, kTextUnknownType};
  for (const ExtensionRow& row : kExtensions) {
    if (upper == row.extension) {
      found = row;
      break;
    }
  }
  // Logging does not depend on the type: "SDM" returns 4 and still writes a line.
  if (found.logText != 0) {
    const std::string text = SessionApp().Text(found.logText);
    // With no extension there is nothing to append after the colon.
    LogFileType(NrvLogHiddenMsg, found.logText == kTextNoType ? text : text + ": " + Extension,
                "GetDocTypeByExtension");
  }
  return found.docType;
}

// An error gives 0, the same answer as for an unsupported extension.
std::int32_t GetDocTypeByFileName(const std::string& FileName) {
  ProcScope scope(detail::kFileFuncsModule, "GetDocTypeByFileName", {}, ScopeLines::None);
  try {
    return GetDocTypeByExtension(GetFileExtension(FileName));
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    return 0;
  }
}

// GetDocumentTemplates builds its search pattern from the short form: type 1 gives "PRT" and so
// "*.PRTDOT", the extension that GetDocTypeByTemplate maps back to 1.
std::string GetExtensionByDocType(std::int32_t DocType, bool ShortForm) {
  for (const TypeExtensions& type : kTypeExtensions) {
    if (type.docType != DocType) continue;
    // Type 4 is logged as an error, yet its extension is still returned.
    if (DocType == 4) {
      LogFileType(NrvLogErrMsg,
                  SessionApp().Text(kTextNotSupported) + ": " + std::to_string(DocType),
                  "GetExtensionByDocType");
    }
    return ShortForm ? type.shortForm : type.longForm;
  }
  // Reached only when no row has the type; the caller gets an empty text.
  const std::string msg =
      DocType == 0 ? SessionApp().Text(kTextNoType) + std::to_string(DocType)
                   : SessionApp().Text(kTextUnknownType) + ": " + std::to_string(DocType);
  LogFileType(NrvLogErrMsg, msg, "GetExtensionByDocType");
  return {};
}

// The folder is cut off first, so a dot in a folder name cannot pass for the extension. Sheet
// formats count as drawings, and anything else gives 0 without a log line.
std::int32_t GetDocTypeByTemplate(const std::string& TemplateFile) {
  const std::string extension = UCase(GetFileExtension(GetFileName(TemplateFile)));
  if (extension == "PRTDOT") return 1;
  if (extension == "ASMDOT") return 2;
  if (extension == "DRWDOT" || extension == "DRT" || extension == "SLDDRT") return 3;
  return 0;
}

// Types 1 to 3 give 1 shifted left by the type, 2, 4 and 8, so the flags can be combined in one
// mask. Every other value, 0 and 4 included, shares bit 1.
std::int32_t GetDocTypeFlag(std::int32_t DocType) {
  switch (DocType) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 8;
    default: return 1;
  }
}

std::string GetSelectViewByDocType(std::int32_t DocType) {
  switch (DocType) {
    case 1: return "Auswahl_Part";
    case 2: return "Auswahl_Assembly";
    case 3: return "Auswahl_Drawing";
    default: return {};
  }
}

}  // namespace nrvsw
