// Norvane's folders, icon, help file and version level, fetched once after the first callback
// connection, and the definition files that Norvane names per document type.
#include <string>

#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_connect.h"
#include "nrv/mdlNrvConnect_detail.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvConnect_texttable.h"
#include "nrv/mdlNrvLogHandler.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::kNrvConnectModule;

namespace {

std::string Variable(const std::string& expression) { return NrvPrep(expression, "$", NrvGlobal); }

// Main version 5 asks Norvane for the document type's file; main version 4 keeps fixed files in
// the template folder.
std::string DefinitionFile(const std::string& documentType, const std::string& key,
                           const std::string& version4File) {
  const auto& s = detail::NrvState();
  // Any version other than 4 or 5, such as the initial 0, gives an empty name. For type "7" and
  // key "BOMDefinitionFile", version 5 evaluates "(DTYID:7:BOMDefinitionFile)"; version 4 ignores
  // the type and key.
  switch (s.globals.NrvMainVersion) {
    case 5: return NrvPrep("(DTYID:" + documentType + ":" + key + ")", "#", NrvGlobal);
    // The parts are joined without a separator, so TemplatePath must already end in a backslash,
    // and LoadPaths must have filled it.
    case 4: return s.locals.TemplatePath + version4File;
    default: return {};
  }
}

}  // namespace

void LoadPaths() {
  ProcScope scope(kNrvConnectModule, "LoadPaths", {}, ScopeLines::None, NrvLogChannel());
  try {
    // Without a connection the earlier paths stay as they are. Over the callback way this test
    // also refreshes NrvMainVersion, which decides the branches below.
    if (!detail::ConnectionStands()) return;
    auto& s = detail::NrvState();
    // Blanks and all trailing backslashes go first, so that the path ends in exactly one whatever
    // Norvane answered.
    std::string workPath = platform::automation::Trim(Variable("WSPATH"));
    while (!workPath.empty() && workPath.back() == '\\') workPath.pop_back();
    // No answer leaves no work path: a lone "\" would name the root of the current drive.
    s.globals.NrvWorkPath = workPath.empty() ? std::string() : SetTrailingBackslash(workPath, true);
    const std::string cadId = s.globals.CAD_ID;
    const std::int32_t mainVersion = s.globals.NrvMainVersion;
    // Version 4 has its icon in the template folder, version 5 in the program folder. Any other
    // version leaves the program path, template path and icon unchanged.
    if (mainVersion == 4) {
      s.locals.PrgPath = Variable("(NRVPFAD:|+)");
      s.locals.TemplatePath = Variable("(VORLAGENPFAD:|+)$(PRGS:|+)");
      s.globals.NrvIcon = s.locals.TemplatePath + "Norvane.ico";
    } else if (mainVersion == 5) {
      s.locals.PrgPath = Variable("(PRGPATH:|+)");
      std::string templatePath = Variable("(VORLAGENPFAD:|+)");
      // Each further expression is asked only while the answer is empty, and the last one is
      // composed of the program path and the language postfix.
      if (templatePath.empty()) templatePath = Variable("(TEMPLATEPATH:|+)");
      if (templatePath.empty()) {
        templatePath = Variable("(TEMPLATEPATH:-$(PRGPATH:|+)templates.$(LANGPOSTFIX:|+))");
      }
      s.locals.TemplatePath = templatePath;
      s.globals.NrvIcon = s.locals.PrgPath + "icons\\Norvane.ico";
    }
    // A help file set for this CAD in Norvane takes precedence. With CAD_ID "SW" the variable is
    // HELPFILE_SW; if it is empty, the name ends in NRVSW.chm, under a folder that depends on the
    // main version.
    std::string helpFile = Variable("HELPFILE_" + cadId);
    if (helpFile.empty() && mainVersion == 4) {
      helpFile = Variable("(NRVETC:|+)Help.$(LANGPOSTFIX:|+)NRV" + cadId + ".chm");
    } else if (helpFile.empty() && mainVersion == 5) {
      helpFile = Variable("(DOCPATH:|+)NRV" + cadId + ".chm");
    }
    s.locals.Helpfile = helpFile;
  } catch (...) {
    scope.ReportError();
  }
}

void LoadInfos() {
  ProcScope scope(kNrvConnectModule, "LoadInfos", {}, ScopeLines::None, NrvLogChannel());
  try {
    // Keeps the level read earlier if the connection is gone, instead of overwriting it with an
    // empty answer.
    if (!detail::ConnectionStands()) return;
    detail::NrvState().locals.Version = Variable("_BVLCurLevel");
  } catch (...) {
    scope.ReportError();
  }
}

void LoadSettings() {
  ProcScope scope(kNrvConnectModule, "LoadSettings", {}, ScopeLines::None, NrvLogChannel());
  try {
    detail::ConnectionStands();
  } catch (...) {
    scope.ReportError();
  }
}

// The last argument serves version 4 only, and the document type and key serve version 5 only; the
// two procedures below follow the same pattern.
std::string GetBOMDefinitionFile(const std::string& DrawingDocType) {
  return DefinitionFile(DrawingDocType, "BOMDefinitionFile", "BOM.ini");
}

std::string GetDefineGuiFile(const std::string& DocumentType) {
  return DefinitionFile(DocumentType, "DefineGuiFile", "NrvSW.mnu");
}

std::string GetTransferDataFile(const std::string& DocumentType) {
  return DefinitionFile(DocumentType, "TransferDataFile", "NrvSW.ini");
}

}  // namespace nrvsw
