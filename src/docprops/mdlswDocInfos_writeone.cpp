// WriteCustomInfo: one custom property, with the caller's switches for a missing property and for
// one of another type.
#include "app/clsApp.h"
#include "docprops/mdlswDocInfos.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SetProperty;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kTextAddFailed = 165;
constexpr std::int32_t kTextRemoveFailed = 166;
constexpr std::int32_t kTextOtherType = 167;
constexpr std::int32_t kTextHeading = 168;

// The document in the warning: its path, its title while it was never saved.
std::string DocumentOf(const ObjectRef& Model) {
  std::string name;
  ResumeNext([&] { name = detail::PathOrTitle(Model); });
  return name;
}

}  // namespace

// The type the document reports for the name decides everything: 0 leads to an add, a matching
// type or both type switches off to a plain write, and a differing type to a replacement or a
// refusal. When both switches are set, replacing wins, since the refusal is the last branch.
// InfoType goes both ways: a caller's 0 comes back as the text type, even when the document is
// null and nothing is written.
void WriteCustomInfo(const ObjectRef& Model, const std::string& InfoKey, const Variant& InfoValue,
                     std::int32_t& InfoType, const std::string& Config, bool OnWriteCreateNewInfo,
                     bool OnWriteCompareType, bool OnWriteReplaceType) {
  ProcScope scope(detail::kDocInfosModule, "WriteCustomInfo", {}, ScopeLines::None);
  clsApp& app = Existing(ThisApp);
  std::string problem;
  // Only stores the text; the message waits until the try block is left.
  const auto failed = [&](std::int32_t text) { problem = InfoKey + ": " + app.Text(text); };
  try {
    if (InfoType == 0) InfoType = detail::kCustomInfoText;
    if (!Model) return;
    const std::string value = CStr(InfoValue);
    const auto add = [&] {
      // A false answer from the call becomes a problem text, while a thrown error goes to the
      // catch below.
      if (!CBool(CallMethod(Model, "AddCustomInfo3", Config, InfoKey, InfoType, value))) {
        failed(kTextAddFailed);
      }
    };
    const std::int32_t existing = CLng(CallMethod(Model, "GetCustomInfoType3", Config, InfoKey));
    if (existing == 0) {
      if (OnWriteCreateNewInfo) add();
    } else if (existing == InfoType || (!OnWriteCompareType && !OnWriteReplaceType)) {
      SetProperty(Model, "CustomInfo2", Config, InfoKey, value);
    } else if (OnWriteReplaceType) {
      // The add runs only after a successful delete; when the delete is refused, the old property
      // stays and that is what the user is told.
      if (CBool(CallMethod(Model, "DeleteCustomInfo2", Config, InfoKey))) {
        add();
      } else {
        failed(kTextRemoveFailed);
      }
    } else {
      failed(kTextOtherType);
      problem += " (" + std::to_string(InfoType) + ") ";
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  // Empty after a successful write, and also when a missing property was not to be created.
  if (problem.empty()) return;
  ResumeNext([&] {
    app.MsgToUser(Variant(app.Text(kTextHeading) + ":\r\n\r\n" + problem + "\r\n(\"" +
                          DocumentOf(Model) + "\")"),
                  detail::kDocInfosModule, "WriteCustomInfo", vbExclamation);
  });
}

}  // namespace nrvsw
