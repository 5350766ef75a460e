// Reading the custom properties and summary fields of a document.
#include "app/clsApp.h"
#include "docprops/mdlswDocInfos.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::ArrayBound;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

namespace {

// Fetches custom properties and summary fields from a CAD document through automation calls and
// hands them back as Variants. The single-property reader and the list reader share the two small
// helpers for type and value. The list readers build name-first rows: name, type and value for a
// custom property, name and value for a summary field. For them a default Variant means there was
// nothing to read, and Null means an error was caught and reported. The single-property reader
// differs: its Null comes with a message to the user, its default Variant stands for an empty
// text.
constexpr const auto& kModule = detail::kDocInfosModule;
constexpr const auto& kSummaryFields = detail::kSummaryFieldNames;

constexpr std::int32_t kTextNoDocument = 164;
constexpr std::int32_t kTextUnreadable = 165;

std::int32_t CustomInfoType(const ObjectRef& Model, const std::string& Config,
                            const std::string& Name) {
  return CLng(CallMethod(Model, "GetCustomInfoType3", Config, Name));
}

Variant CustomInfoValue(const ObjectRef& Model, const std::string& Config, const std::string& Name,
                        bool Evaluated) {
  return Evaluated ? CallMethod(Model, "GetCustomInfoValue", Config, Name)
                   : GetProperty(Model, "CustomInfo2", Config, Name);
}

// Text 165 with the property's name, and the reason on a line of its own.
void TellUnreadable(const std::string& InfoKey, const std::string& reason) {
  clsApp& app = Existing(ThisApp);
  std::string msg = app.Text(kTextUnreadable) + ": \"" + InfoKey + "\"";
  if (!reason.empty()) msg += "\r\n" + reason;
  app.MsgToUser(Variant(msg), kModule, "SW_ReadCustomInfo", vbExclamation);
}

}  // namespace

bool detail::HasCadSession() { return Existing(gSldWorks4EDM).Session() != nullptr; }

// InfoType is written only when there is a document and the type call succeeds; otherwise the
// caller's old value stays. The type is read before the value, so a failing value read returns
// Null with InfoType already set.
Variant SW_ReadCustomInfo(const ObjectRef& Model, const std::string& InfoKey,
                          std::int32_t& InfoType, const std::string& Config, bool Evaluated) {
  ProcScope scope(kModule, "SW_ReadCustomInfo", {}, ScopeLines::None);
  Variant value;
  std::string reason;
  try {
    if (!Model) {
      value = Variant::Null();
      reason = Existing(ThisApp).Text(kTextNoDocument);
    } else {
      InfoType = CustomInfoType(Model, Config, InfoKey);
      const Variant read = CustomInfoValue(Model, Config, InfoKey, Evaluated);
      // Null passes through unconverted, so that the check after the try block can see it; other
      // values become text, a number 12 for instance "12".
      value = read.IsNull() ? read : Variant(CStr(read));
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    value = Variant::Null();
  }
  // Three ways lead here: no document, a Null value and a caught error. Only the first fills in a
  // reason, so the other two show a one-line message.
  if (value.IsNull()) ResumeNext([&] { TellUnreadable(InfoKey, reason); });
  // Comes after the Null check, so a blank property is returned without a message.
  if (value.IsString() && value.AsString().empty()) value = Variant();
  return value;
}

Variant ReadCustomInfos(const ObjectRef& Model, const std::string& Config, bool Evaluated) {
  ProcScope scope(kModule, "ReadCustomInfos", {}, ScopeLines::None);
  try {
    if (!detail::HasCadSession() || !Model) return {};
    const Variant names = CallMethod(Model, "GetCustomInfoNames2", Config);
    if (!names.IsArray() || IsEmptyOrUnDim(names, "ReadCustomInfos")) return {};
    const std::int32_t lower = names.AsArray().LBound();
    const std::int32_t upper = names.AsArray().UBound();
    // The result keeps the bounds of the name array, so an index means the same property in both.
    // Bounds 0 and 3 give 3 - 0 + 1 = 4 rows. An error in one row drops the whole list, as the
    // function then returns Null.
    SafeArray infos(VarType::Variant, {ArrayBound{lower, upper - lower + 1}});
    for (std::int32_t i = lower; i <= upper; ++i) {
      const std::string name = CStr(names.AsArray().At(i));
      infos.Set(
          i,
          Variant(SafeArray::Of({Variant(name), Variant(CustomInfoType(Model, Config, name)),
                                 Variant(CStr(CustomInfoValue(Model, Config, name, Evaluated)))})));
    }
    return Variant(std::move(infos));
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return Variant::Null();
}

Variant ReadSummaryInfos(const ObjectRef& Model) {
  ProcScope scope(kModule, "ReadSummaryInfos", {}, ScopeLines::None);
  try {
    if (!detail::HasCadSession() || !Model) return {};
    std::vector<Variant> pairs;
    for (std::int32_t field = 0; field < static_cast<std::int32_t>(kSummaryFields.size());
         ++field) {
      // The loop counter is also the argument of SummaryInfo, so the order of the name table must
      // match the field numbers of the CAD interface; reordering it would pair names with the
      // wrong values.
      pairs.emplace_back(SafeArray::Of({Variant(kSummaryFields[static_cast<std::size_t>(field)]),
                                        Variant(CStr(GetProperty(Model, "SummaryInfo", field)))}));
    }
    return Variant(SafeArray::Of(std::move(pairs)));
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return Variant::Null();
}

}  // namespace nrvsw
