/*
 * Exports a document by writing a text summary to the target file once its type and the file
 * extension are found to go together. ExportDocument runs the steps in order: format check, full
 * path, injected failure, notice before saving, write, notice after. ExportText builds the content
 * from the model, and runtime errors become save error bits. The injected failures sit in one
 * process-wide list that InjectSaveFailure fills and TakeSaveFailure consumes.
 */
#include "platform/sldworks/DocumentExport.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/OleDate.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/sldworks/SwConstants.h"
#include "platform/sldworks/SwEvents.h"
#include "platform/win/Disk.h"
#include "platform/win/FileLocks.h"

namespace platform::sldworks {

namespace md = model;

namespace {

// SolidWorks' own meaning is left to it; here the toggle chooses every sheet over the current one.
constexpr int kExportAllSheetsToggle = 21;

constexpr std::array kDrawingFormats{"pdf", "dxf", "dwg", "tif", "tiff", "jpg", "png", "bmp"};
constexpr std::array kModelFormats{"step", "stp", "igs", "iges", "x_t", "sat", "stl",
                                   "wrl",  "pdf", "tif", "tiff", "jpg", "png", "bmp"};

std::string ExtensionOf(std::string_view fileName) {
  // The last dot or separator decides, so a dot in a folder name does not count: "a.b\plate" stops
  // at the backslash and gives an empty result, while "plate.PDF" gives "pdf".
  const auto dot = fileName.find_last_of(".\\/");
  if (dot == std::string_view::npos || fileName[dot] != '.') return {};
  return automation::LCase(fileName.substr(dot + 1));
}

// The comparison is exact, so the extension must already be in lower case, as ExtensionOf returns
// it. "dxf" passes for a drawing but not for a part; "step" is the reverse.
bool Offered(md::DocType type, const std::string& extension) {
  auto has = [&](const auto& list) {
    return std::find(list.begin(), list.end(), extension) != list.end();
  };
  if (type == md::DocType::Drawing) return has(kDrawingFormats);
  return (type == md::DocType::Part || type == md::DocType::Assembly) && has(kModelFormats);
}

const char* TypeName(md::DocType type) {
  switch (type) {
    case md::DocType::Part: return "Part";
    case md::DocType::Assembly: return "Assembly";
    case md::DocType::Drawing: return "Drawing";
    default: return "None";
  }
}

// Without an application, or with one that is not a SldWorksApp, the answer is false and only the
// active sheet is written.
bool ExportsAllSheets(const ModelDoc2& doc) {
  const auto app = std::dynamic_pointer_cast<SldWorksApp>(doc.App());
  return app && app->GetUserPreferenceToggle(kExportAllSheetsToggle);
}

void WriteSheet(std::ostringstream& out, const md::Sheet& sheet) {
  out << "Sheet: " << sheet.name << "; Paper: " << sheet.paperSize
      << "; Scale: " << sheet.scaleNumerator << ':' << sheet.scaleDenominator << "\r\n";
}

std::string ExportText(const ModelDoc2& doc, const std::string& extension, int version,
                       int options) {
  const md::Document& model = doc.Model();
  std::ostringstream out;
  out << "Export: " << automation::UCase(extension) << "\r\n"
      << "Source: " << doc.Path() << "\r\n"
      << "Type: " << TypeName(model.type) << "\r\n"
      << "Configuration: " << model.activeConfiguration << "\r\n"
      << "Title: " << doc.Title() << "\r\n"
      << "Version: " << version << "\r\n"
      << "Options: " << options << "\r\n"
      << "Time: " << automation::FormatDatePicture(automation::NowOleDate(), "yyyy-mm-dd hh:nn:ss")
      << "\r\n";
  if (model.type == md::DocType::Drawing) {
    const bool all = ExportsAllSheets(doc);
    for (const md::Sheet& sheet : model.sheets) {
      if (all || automation::EqualsNoCase(sheet.name, model.activeSheet)) WriteSheet(out, sheet);
    }
  } else if (model.type == md::DocType::Assembly) {
    // An active configuration that is not found leaves out the component lines; the header lines
    // are still written.
    if (const md::Configuration* config = md::FindConfiguration(model, model.activeConfiguration)) {
      for (const md::Component& c : config->components) {
        out << "Component: " << c.name << "; File: " << c.file << "\r\n";
      }
    }
  }
  return automation::ToWindows1252(out.str());
}

int ErrorBitsOf(const automation::RuntimeError& e) {
  if (e.Number() == automation::err::kPermissionDenied) return save_error::kFileLock;
  if (e.Number() == automation::err::kPathFileAccessError) return save_error::kReadOnly;
  return save_error::kGeneric;
}

struct SaveFailure {
  std::string target;
  int errors = 0;
  // Negative never runs out, zero is used up, and a positive value is the number of failures left.
  int times = -1;
};

std::vector<SaveFailure>& SaveFailures() {
  static auto* failures = new std::vector<SaveFailure>();  // a platform singleton, never destroyed
  return *failures;
}

}  // namespace

bool IsExportTarget(std::string_view fileName) {
  return md::DocTypeOfPath(fileName) == md::DocType::None;
}

bool ExportDocument(ModelDoc2& doc, const std::string& newName, int version, int options,
                    int& errors) {
  // Checked first, so a refused format neither uses up an injected failure nor notifies listeners.
  const std::string extension = ExtensionOf(newName);
  if (!Offered(doc.Model().type, extension)) {
    errors = save_error::kFormatNotAvailable;
    return false;
  }
  const auto app = doc.App();
  // SolidWorks' own file accesses only: the notifications' listeners run as themselves.
  const win::PartyId ownParty = app ? app->Party() : win::CurrentParty();
  try {
    std::string full;
    {
      // The party is switched for this block only; the path is declared outside so that it
      // outlives the switch.
      win::PartyScope party(ownParty);
      full = win::TheDisk().FullPath(newName);
    }
    // Needs the full path, because the injected targets are stored as full paths. It comes before
    // the notice, so listeners hear nothing of a save that is made to fail here.
    if (const int injected = TakeSaveFailure(full)) {
      errors = injected;
      return false;
    }
    if (app) app->OnFileSaving(doc, full, true);
    {
      win::PartyScope party(ownParty);
      // The text is built after the listeners have run, so changes they make to the document
      // appear in it.
      win::TheDisk().WriteBytes(full, ExportText(doc, extension, version, options));
    }
    if (app) app->OnFileSaved(doc, full, save_type::kSaveAsCopy);
  } catch (const automation::RuntimeError& e) {
    errors = ErrorBitsOf(e);
    return false;
  }
  // Success leaves `errors` as the caller passed it; only the failing returns assign it.
  return true;
}

void InjectSaveFailure(const std::string& target, int errors, int times) {
  SaveFailures().push_back({win::TheDisk().FullPath(target), errors, times});
}

void ClearSaveFailures() { SaveFailures().clear(); }

// The first matching entry with failures left wins. With times = 2, two saves fail and the third
// falls through to a later entry or to 0. Used-up entries stay in the list until
// ClearSaveFailures.
int TakeSaveFailure(const std::string& fullPath) {
  for (SaveFailure& f : SaveFailures()) {
    if (f.times == 0 || !automation::EqualsNoCase(f.target, fullPath)) continue;
    if (f.times > 0) --f.times;
    return f.errors;
  }
  return 0;
}

}  // namespace platform::sldworks
