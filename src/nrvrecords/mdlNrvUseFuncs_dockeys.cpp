// The record key of a document as the notices, dialogs and document operations find it.
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "nrvrecords/mdlNrvUseFuncs_detail.h"

namespace nrvsw::detail {

namespace {

// Folds a "FALSE" answer into an empty string, so the functions below need only test for empty.
std::string KnownKey(std::string key) { return IsNoRecordKey(key) ? std::string() : key; }

}  // namespace

std::string RecordKeyOfFile(const std::string& FullFileName) {
  std::string name = FullFileName;
  return KnownKey(NrvGetORXKEY(name, false));
}

std::string DocumentRecordKey(const std::string& DocFullName, const std::string& ConfigName,
                              bool IsLibraryPart, const std::string& DefBasedFullName,
                              bool ConfigOfLibraryPart) {
  std::string key;
  if (IsLibraryPart) {
    const std::string& name = DefBasedFullName.empty() ? DocFullName : DefBasedFullName;
    if (!name.empty()) key = KnownKey(NrvGetLibPartORXKEY(name));
    // The configuration name is ignored here, and the caller receives the library part's own key.
    if (!ConfigOfLibraryPart) return key;
  } else {
    key = RecordKeyOfFile(DocFullName);
  }
  // A configuration is looked up under its document's key, so without that key there is no lookup.
  // If the configuration is unknown, the result is empty and does not fall back to the document's
  // key.
  if (!ConfigName.empty() && !key.empty()) {
    key = KnownKey(NrvGetConfigORXKEY(key, ConfigName, false));
  }
  return key;
}

}  // namespace nrvsw::detail
