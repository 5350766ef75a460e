// Whether Norvane knows a document, a library part or a configuration.
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_detail.h"
#include "nrv/mdlNrvConnect_texttable.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "nrvrecords/mdlNrvUseFuncs_detail.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::ConnText;
using detail::CurrentNrvMainVersion;
using detail::IsNoRecordKey;
using detail::kNrvUseFuncsModule;
using platform::automation::CLng;
using platform::automation::CStr;

namespace {

// Button and answer codes of the Windows message box: 48 is the exclamation icon, with the plain
// OK button because no button bits are set.
constexpr std::int32_t kYesNo = 4;
constexpr std::int32_t kExclamationOk = 48;
constexpr std::int32_t kYes = 6;

// A known-question's out key that holds no key makes the answer False.
bool HoldsKey(const Variant& key) { return !key.IsEmpty() && !key.IsMissing() && !key.IsNull(); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The title procedure is fixed to IsKnownInNORVANE, so the box suits only that function. Pass
// answer only where the pressed button matters.
void ShowBox(const std::string& message, std::int32_t buttons, std::int32_t* answer = nullptr) {
  const std::int32_t pressed =
      NRV_MsgToUser(Variant(message), kNrvUseFuncsModule, "IsKnownInNORVANE", buttons);
  if (answer) *answer = pressed;
}

}  // namespace

// The main version decides the way: 5 looks for a record key, 4 asks by file parts, and others
// read as unknown. ORXKEY is set only under version 5 or after an error caught here; an empty name
// or another version leaves the caller's value as it was.
bool NrvIsDocKnown(const std::string& DocFullName, Variant& ORXKEY) {
  ProcScope scope(kNrvUseFuncsModule, "NrvIsDocKnown", {}, ScopeLines::None, NrvLogChannel());
  try {
    if (DocFullName.empty()) return false;
    switch (CurrentNrvMainVersion()) {
      case 5: {
        std::string name = DocFullName;
        const std::string key = NrvGetORXKEY(name, false);
        if (IsNoRecordKey(key)) {
          // Empty stands for "no record", Null for an error caught below. Errors inside
          // NrvGetORXKEY are caught there and arrive here as an empty key, so they read as "no
          // record".
          ORXKEY = Variant();
          return false;
        }
        ORXKEY = Variant(key);
        return true;
      }
      case 4: {
        bool folder = true, name = false, base = true, extension = false, all = false;
        // IsKnownInNORVANE reads the parts by position: 0 full name, 1 folder, 2 base name.
        return IsKnownInNORVANE(
            SplitFileName(DocFullName, folder, name, base, extension, all, false));
      }
      default: return false;
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    ORXKEY = Variant::Null();
    return false;
  }
}

// DefBasedFullName wins over the part's own name when it is given. With another main version or no
// name at all, ORXKEY keeps the caller's value and the answer is false.
bool NrvIsLibPartKnown(const std::string& LibPartFullName, Variant& ORXKEY,
                       const std::string& DefBasedFullName) {
  ProcScope scope(kNrvUseFuncsModule, "NrvIsLibPartKnown", {}, ScopeLines::None, NrvLogChannel());
  bool known = false;
  try {
    const std::string name = !DefBasedFullName.empty() ? DefBasedFullName : LibPartFullName;
    if (CurrentNrvMainVersion() == 5 && !name.empty()) {
      const std::string key = NrvGetLibPartORXKEY(name);
      if (IsNoRecordKey(key)) {
        ORXKEY = Variant();
      } else {
        ORXKEY = Variant(key);
        known = true;
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    ORXKEY = Variant::Null();
    known = false;
  }
  return known && HoldsKey(ORXKEY);
}

bool NrvIsConfigKnown(const std::string& FamilyORXKEY, const std::string& ConfigName,
                      Variant& ConfigORXKEY) {
  ProcScope scope(kNrvUseFuncsModule, "NrvIsConfigKnown", {}, ScopeLines::None, NrvLogChannel());
  bool known = false;
  try {
    // Clearing the key first means that a missing argument or another main version cannot leave an
    // old key with the caller.
    ConfigORXKEY = Variant();
    if (CurrentNrvMainVersion() == 5 && !FamilyORXKEY.empty() && !ConfigName.empty()) {
      const std::string key = NrvGetConfigORXKEY(FamilyORXKEY, ConfigName, false);
      ConfigORXKEY = Variant(key);
      if (IsNoRecordKey(key)) {
        ConfigORXKEY = Variant();
      } else {
        // The family's own key is no record of the configuration.
        known = platform::automation::UCase(key) != platform::automation::UCase(FamilyORXKEY);
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    ConfigORXKEY = Variant::Null();
    known = false;
  }
  return known && HoldsKey(ConfigORXKEY);
}

// Norvane 4 answers through an environment variable: it is cleared, the function is run, and the
// variable is read back. State 0 means known and 1 unknown without a message; 2 and other values
// show a message and also return false.
bool IsKnownInNORVANE(const Variant& FileParts) {
  ProcScope scope(kNrvUseFuncsModule, "IsKnownInNORVANE", {}, ScopeLines::None, NrvLogChannel());
  try {
    if (CurrentNrvMainVersion() != 4) return false;
    const auto& parts = FileParts.AsArray();
    const std::string fullName = CStr(parts.At(0));
    const std::string folder = CStr(parts.At(1));
    const std::string baseName = CStr(parts.At(2));
    // Norvane 4 reads the arguments at blanks: a path with one cannot be asked about.
    if (fullName.find(' ') != std::string::npos) return false;
    // Without this reset, an answer left from an earlier question could be taken for this one.
    NrvCallFunc("___Environment", Variant(std::string("AssMgr2IsKnown=")), NrvGlobal, false);
    // A blank separates the two arguments, which is why paths with blanks were turned away above.
    NrvCallFunc("AssMgr2IsKnownInNORVANE", Variant(folder + " " + baseName), NrvEngDoc, false);
    const std::string answer = NrvPrep("AssMgr2IsKnown", "$", NrvGlobal, false);
    // No answer came back, so the user decides; only Yes counts as known.
    if (answer.empty()) {
      std::int32_t pressed = 0;
      ShowBox(ConnText(29) + kCrLf + ConnText(30) + kCrLf + kCrLf + ConnText(31) + kCrLf, kYesNo,
              &pressed);
      return pressed == kYes;
    }
    const std::int32_t state = CLng(Variant(answer));
    if (state == 0) return true;
    if (state == 2) {
      ShowBox(ConnText(25) + ": " + kCrLf + ConnText(22) + " " + Quoted(baseName) + kCrLf +
                  ConnText(19) + kCrLf + ConnText(20) + ":" + kCrLf + Quoted(fullName) + " !",
              kExclamationOk);
    } else if (state != 1) {
      // An unexpected state is shown with its number, the function's name and the path.
      ShowBox(ConnText(26) + " " + std::to_string(state) + " " + ConnText(27) + " " +
                  Quoted("AssMgr2IsKnownInNORVANE") + "!" + kCrLf + "(" + ConnText(35) +
                  Quoted(fullName) + ")",
              kExclamationOk);
    }
    return false;
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    return false;
  }
}

}  // namespace nrvsw
