/*
 * Looks up the record keys of a file and one of its configurations through the application
 * object's EDM_IsKnown, and builds the message for a configuration that has no key. Both functions
 * work through ThisApp, so the application object has to be there before either is called.
 */
#include "docops/NorvaneRecordKeys.h"

#include "app/clsApp.h"
#include "foundation/Existing.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"

namespace nrvsw::detail {

using platform::automation::CStr;
using platform::automation::Variant;

namespace {
// The document type is added to this number to pick the text, so type 3 reads text 147.
constexpr std::int32_t kTextDocTypeBase = 144;
}  // namespace

bool FindNorvaneRecordKeys(const std::string& FullFileName, const std::string& Config,
                           bool& IsLibraryPart, platform::automation::ObjectRef& Document,
                           bool& WasOpen, std::string& DefBasedFullName, std::string& DocKey,
                           std::string& ConfigKey) {
  bool wantFolder = false, wantName = false, wantBaseName = false, wantExtension = false;
  bool wantAll = true;
  const Variant nameParts =
      SplitFileName(FullFileName, wantFolder, wantName, wantBaseName, wantExtension, wantAll, true);
  Variant docKey, configKey;
  const bool known =
      Existing(ThisApp).EDM_IsKnown(nameParts, docKey, Variant(Config), configKey, IsLibraryPart,
                                    Document, WasOpen, DefBasedFullName);
  // Both keys are converted whether or not the file is known, so the caller's old strings are
  // replaced in either case.
  DocKey = CStr(docKey);
  ConfigKey = CStr(configKey);
  return known;
}

std::string MissingConfigKeyText(const std::string& Config, std::int32_t DocType,
                                 const std::string& FileName) {
  clsApp& app = Existing(ThisApp);
  return app.Text(498) + "\r\n\"" + Config + "\"\r\n" + app.Text(499) + "!\r\n" + app.Text(149) +
         "\r\n" + app.Text(kTextDocTypeBase + DocType) + "\r\n\"" + FileName + "\"";
}

}  // namespace nrvsw::detail
