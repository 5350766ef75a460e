// Loading a file: SolidWorks' own documents open; files of the import formats become new parts.
#include <array>
#include <string_view>

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/DocumentModel.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/sldworks/SwConstants.h"
#include "platform/win/Disk.h"
#include "platform/win/WindowsPath.h"

namespace platform::sldworks {

namespace md = model;

namespace {

// Written without the dot, as ExtensionOf returns them; IsImportFormat compares without regard to
// case, so one spelling of each is enough.
constexpr std::array<std::string_view, 9> kImportFormats = {"igs", "iges", "step", "stp", "x_t",
                                                            "x_b", "sat",  "dxf",  "dwg"};

// A dot before the last backslash belongs to a folder: "C:\v1.2\gear" has no extension,
// "C:\in\gear.STEP" gives "STEP". The result is a view into the argument and must not outlive it.
std::string_view ExtensionOf(std::string_view fileName) {
  const auto dot = fileName.rfind('.');
  const auto slash = fileName.rfind('\\');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return fileName.substr(dot + 1);
}

bool IsImportFormat(std::string_view fileName) {
  const std::string_view extension = ExtensionOf(fileName);
  for (std::string_view format : kImportFormats)
    if (automation::EqualsNoCase(extension, format)) return true;
  return false;
}

std::string BaseNameOf(const std::string& fullPath) {
  const std::string fileName = win::FileNameOf(fullPath);
  const std::string_view extension = ExtensionOf(fileName);
  // The extra 1 removes the dot: for "gear.step" it is 9 - 4 - 1 = 4 characters, "gear". A name
  // ending in a bare dot has an empty extension and keeps the dot.
  return fileName.substr(0, fileName.size() - extension.size() - (extension.empty() ? 0 : 1));
}

}  // namespace

// Only the name of the file is used here: the new part has one configuration and takes its title
// from the file.
std::shared_ptr<ModelDoc2> SldWorks::Import(const std::string& fullPath) {
  md::Document model;
  model.type = md::DocType::Part;
  model.configurations.push_back(md::Configuration{});
  model.configurations.back().name = "Default";
  // Has to equal the name given to the configuration just added.
  model.activeConfiguration = "Default";
  // shared_from_this yields a pointer to a base type; the cast shares its ownership with the
  // document.
  auto self = std::static_pointer_cast<SldWorks>(shared_from_this());
  auto doc = ModelDoc2::Make(self, "", std::move(model));
  doc->SetUnsavedTitle(BaseNameOf(fullPath));
  doc->SetOpenState(true, false, false);
  // The document is listed, shown and made active before the notification, so that listeners find
  // it in place.
  docs_.push_back(doc);
  doc->Show(true);
  active_ = doc;
  OnActiveDocMaybeChanged();
  return doc;
}

// Shared by LoadFile4 and LoadFile3, which call Enter first.
std::shared_ptr<ModelDoc2> SldWorks::LoadAnyFile(const std::string& fileName, int& errors) {
  errors = 0;
  std::string full;
  bool exists = false;
  // An error while resolving the path leaves exists false and so ends as file not found.
  try {
    win::PartyScope party(party_);
    full = win::TheDisk().FullPath(fileName);
    exists = win::TheDisk().Exists(full);
  } catch (const automation::RuntimeError&) {
  }
  if (!exists) {
    errors = open_error::kFileNotFound;
    return nullptr;
  }
  // On this path errors keeps the 0 set at the start.
  if (IsImportFormat(full)) return Import(full);
  const auto type = md::DocTypeOfPath(full);
  if (type == md::DocType::None) {
    errors = open_error::kInvalidFileType;
    return nullptr;
  }
  int warnings = 0;
  // OpenDoc6 reports through the caller's errors; its warnings are dropped, as neither LoadFile
  // call has a place for them.
  return OpenDoc6(full, static_cast<int>(type), 0, "", errors, warnings);
}

// The argument string carries import options, which the stand-in's imports do not need.
std::shared_ptr<ModelDoc2> SldWorks::LoadFile4(const std::string& fileName,
                                               const std::string& /*argString*/, int& errors) {
  Enter("LoadFile4");
  return LoadAnyFile(fileName, errors);
}

bool SldWorks::LoadFile3(const std::string& fileName, const std::string& /*argString*/) {
  Enter("LoadFile3");
  int errors = 0;
  // The error code stays here; the caller only learns whether a document resulted.
  return LoadAnyFile(fileName, errors) != nullptr;
}

}  // namespace platform::sldworks
