// The primitives of the property writers: one change each, and per kind of change a list walk that
// writes one update-log line per element.
#include <functional>
#include <limits>

#include "docprops/mdlswDocInfos.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "platform/win/NumberedFiles.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::SetProperty;
using platform::automation::Variant;

namespace {

// Changes summary fields and custom properties of a model, one at a time or by list. The list
// functions each describe their kind of change in a ChangeKind and leave the walk to ApplyChanges,
// which picks the fitting elements, calls the matching single function and, given a positive log
// file number, writes the line. The single functions catch their own errors and answer False, so
// one failed change does not stop the walk. The walk's result is True once one element has
// succeeded.
constexpr const auto& kModule = detail::kDocInfosModule;

bool CanWrite(const ObjectRef& Model) { return detail::HasCadSession() && Model != nullptr; }

// The item of an update-log line: "name" or name="value".
std::string Assignment(const std::string& name, const std::string& value) {
  return name + "=" + detail::Quoted(value);
}

// How a list primitive takes its elements and words its lines.
struct ChangeKind {
  const char* proc;
  // Whether the list's bounds must fit 16 bits; an upper bound of 40000 then raises an overflow,
  // as 32767 is the highest allowed.
  bool sixteenBitIndex;
  // The element's number of parts that the primitive takes; 0 for one or more.
  std::size_t parts;
  // Whether an element with an empty name is passed over, without a line.
  bool needsName;
  // Makes the change and tells whether it succeeded. The parts are converted here, outside the
  // single function's own error handling, so a part that cannot be converted ends the whole walk.
  std::function<bool(const SafeArray& element)> apply;
  // The line's prefix for the outcome, and its item.
  std::function<std::string(const SafeArray& element, bool success)> prefix;
  std::function<std::string(const SafeArray& element)> item;
};

bool Takes(const ChangeKind& kind, const Variant& element) {
  if (IsEmptyOrUnDim(element) || !element.IsArray()) return false;
  const SafeArray& array = element.AsArray();
  const std::size_t parts = array.ElementCount();
  // With parts = 3 only triples pass; with parts = 0 a lone name passes as well as a triple, and
  // just the empty element is refused.
  if (kind.parts == 0 ? parts < 1 : parts != kind.parts) return false;
  return !kind.needsName || !CStr(array.At(array.LBound())).empty();
}

// The list walk of every list primitive: the or of the single results; after an error, the or of
// the elements done so far, their lines staying in the update log.
bool ApplyChanges(const ChangeKind& kind, const ObjectRef& Model, const Variant& Infos,
                  const std::string& Config, std::int16_t LogFileNr) {
  ProcScope scope(kModule, kind.proc, {}, ScopeLines::None);
  bool result = false;
  try {
    if (!CanWrite(Model) || IsEmptyOrUnDim(Infos) || !Infos.IsArray()) return false;
    const SafeArray& list = Infos.AsArray();
    // Checked before the first element, so an overflow leaves the model unchanged.
    if (kind.sixteenBitIndex && (list.LBound() < std::numeric_limits<std::int16_t>::min() ||
                                 list.UBound() > std::numeric_limits<std::int16_t>::max())) {
      platform::automation::Raise(platform::automation::err::kOverflow);
    }
    std::string path;  // read once, for the lines
    if (LogFileNr > 0) path = CStr(CallMethod(Model, "GetPathName"));
    for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
      const Variant& element = list.At(i);
      if (!Takes(kind, element)) continue;
      const SafeArray& parts = element.AsArray();
      const bool success = kind.apply(parts);
      if (LogFileNr > 0) {
        // For configuration C and property P set to 5 the line reads: Configuration CustomInfo
        // updated: "path", tab, "C", tab, P="5". Without a configuration its column is left out.
        std::string line = kind.prefix(parts, success) + detail::Quoted(path) + "\t";
        if (!Config.empty()) line += detail::Quoted(Config) + "\t";
        platform::win::PrintLine(LogFileNr, line + kind.item(parts));
      }
      // success is worked out beforehand, so elements after the first success are still applied.
      result = result || success;
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return result;
}

const Variant& Part(const SafeArray& element, std::int32_t n) {
  return element.At(element.LBound() + n);
}
std::string PartText(const SafeArray& element, std::int32_t n) { return CStr(Part(element, n)); }

// "Document " or "Configuration ", by the owner of the custom properties.
std::string Owner(const std::string& Config) {
  return Config.empty() ? "Document " : "Configuration ";
}

}  // namespace

bool OverWriteSummaryInfo(const ObjectRef& Model, const Variant& InfoKey,
                          const std::string& InfoValue, bool /*Silent*/) {
  ProcScope scope(kModule, "OverWriteSummaryInfo", {}, ScopeLines::None);
  try {
    if (!CanWrite(Model)) return false;
    const std::int32_t field = detail::SummaryFieldIndex(InfoKey);
    // Comment, index 4, is the last field that passes; SavedBy, index 5, and an unknown key, index
    // -1, stop here before the model is touched.
    if (!detail::IsWritableSummaryField(field, kModule)) return false;
    const std::string before = CStr(GetProperty(Model, "SummaryInfo", field));
    SetProperty(Model, "SummaryInfo", field, InfoValue);
    // The text read back is compared with the earlier one, so a write that the model ignored gives
    // False, and so does writing the value already held.
    return CStr(GetProperty(Model, "SummaryInfo", field)) != before;
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return false;
}

bool OverWriteCustomInfo(const ObjectRef& Model, const std::string& InfoKey,
                         const std::string& InfoValue, const std::string& Config) {
  ProcScope scope(kModule, "OverWriteCustomInfo", {}, ScopeLines::None);
  try {
    if (!CanWrite(Model) || InfoKey.empty()) return false;
    // Read before the write, since the result compares the texts before and after: B over A gives
    // True if the model took it, A over A gives False. An empty Config addresses the document's
    // own properties.
    const std::string before = CStr(GetProperty(Model, "CustomInfo2", Config, InfoKey));
    SetProperty(Model, "CustomInfo2", Config, InfoKey, InfoValue);
    return CStr(GetProperty(Model, "CustomInfo2", Config, InfoKey)) != before;
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return false;
}

bool AddNewCustomInfo(const ObjectRef& Model, const std::string& InfoKey, std::int32_t InfoType,
                      const std::string& InfoValue, const std::string& Config) {
  ProcScope scope(kModule, "AddNewCustomInfo", {}, ScopeLines::None);
  try {
    if (!CanWrite(Model) || InfoKey.empty()) return false;
    // The answer of AddCustomInfo3 is the result; unlike in OverWriteCustomInfo, nothing is read
    // back.
    return platform::automation::CBool(
        CallMethod(Model, "AddCustomInfo3", Config, InfoKey, InfoType, InfoValue));
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return false;
}

bool RemoveCustomInfo(const ObjectRef& Model, const std::string& InfoKey,
                      const std::string& Config) {
  ProcScope scope(kModule, "RemoveCustomInfo", {}, ScopeLines::None);
  try {
    if (!CanWrite(Model) || InfoKey.empty()) return false;
    return platform::automation::CBool(CallMethod(Model, "DeleteCustomInfo2", Config, InfoKey));
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return false;
}

bool OverWriteSummaryInfos(const ObjectRef& Model, const Variant& Infos, bool Silent,
                           std::int16_t LogFileNr) {
  // The members are given by position, in ChangeKind's order; an element must be exactly a (key,
  // value) pair.
  const ChangeKind kind{
      "OverWriteSummaryInfos",
      false,
      2,
      false,
      [&](const SafeArray& e) {
        return OverWriteSummaryInfo(Model, Part(e, 0), PartText(e, 1), Silent);
      },
      [](const SafeArray&, bool success) {
        return success ? "Document SummaryInfo updated: "
                       : "Document SummaryInfo UpDate unsuccessful: ";
      },
      [](const SafeArray& e) { return Assignment(PartText(e, 0), PartText(e, 1)); }};
  // No configuration is passed: these fields belong to the document, so the line has no
  // configuration column.
  return ApplyChanges(kind, Model, Infos, "", LogFileNr);
}

bool OverWriteCustomInfos(const ObjectRef& Model, const Variant& Infos, const std::string& Config,
                          std::int16_t LogFileNr) {
  // Takes the same (name, type, value) triples as AddNewCustomInfos but uses only the name and the
  // value.
  const ChangeKind kind{
      "OverWriteCustomInfos",
      true,
      3,
      true,
      [&](const SafeArray& e) {
        return OverWriteCustomInfo(Model, PartText(e, 0), PartText(e, 2), Config);
      },
      [&](const SafeArray&, bool success) {
        return Owner(Config) +
               (success ? "CustomInfo updated: " : "CustomInfo UpDate unsuccessful: ");
      },
      [](const SafeArray& e) { return Assignment(PartText(e, 0), PartText(e, 2)); }};
  return ApplyChanges(kind, Model, Infos, Config, LogFileNr);
}

bool AddNewCustomInfos(const ObjectRef& Model, const Variant& Infos, const std::string& Config,
                       std::int16_t LogFileNr) {
  // A triple with an empty name is not passed over here: AddNewCustomInfo answers False for it and
  // the log gets an unsuccessful line, where OverWriteCustomInfos would write none.
  const ChangeKind kind{
      "AddNewCustomInfos",
      true,
      3,
      false,
      [&](const SafeArray& e) {
        return AddNewCustomInfo(Model, PartText(e, 0), CLng(Part(e, 1)), PartText(e, 2), Config);
      },
      [&](const SafeArray& e, bool success) {
        return Owner(Config) + "CustomInfo (Type=" + std::to_string(CLng(Part(e, 1))) +
               (success ? ") added: " : ") Add unsuccessful: ");
      },
      [](const SafeArray& e) { return Assignment(PartText(e, 0), PartText(e, 2)); }};
  return ApplyChanges(kind, Model, Infos, Config, LogFileNr);
}

bool RemoveCustomInfos(const ObjectRef& Model, const Variant& Infos, const std::string& Config,
                       std::int16_t LogFileNr) {
  // Only the first part is used, so a lone name and a full (name, type, value) triple can both
  // serve as an element.
  const ChangeKind kind{
      "RemoveCustomInfos",
      true,
      0,
      false,
      [&](const SafeArray& e) { return RemoveCustomInfo(Model, PartText(e, 0), Config); },
      [&](const SafeArray&, bool success) {
        return Owner(Config) +
               (success ? "CustomInfo removed: " : "CustomInfo Remove unsuccessful: ");
      },
      [](const SafeArray& e) { return PartText(e, 0); }};
  return ApplyChanges(kind, Model, Infos, Config, LogFileNr);
}

}  // namespace nrvsw
