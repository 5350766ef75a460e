// The queue of configuration changes of an open document: SW_DocConfigStoreSingleChange appends
// an added, renamed or deleted configuration that Norvane handles; SW_DocConfigsStoredChangesTo-
// NORVANE sends the queue, one change after the other, and empties it.
#include "app/clsApp.h"
#include "configs/mdlswConfigFuncs.h"
#include "configs/mdlswConfigFuncs_detail.h"
#include "configs/mdlswConfigFuncs_transfer.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Unicode.h"
#include "app/ISwEventSink.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// These names, without the SW_ prefix, serve twice: for the test whether the call runs in the
// other library and as the function name handed over to it.
constexpr const char* kStoreFnName = "DocConfigStoreSingleChange";
constexpr const char* kReplayFnName = "DocConfigsStoredChangesToNORVANE";

ISwEventSink& EventSink() { return Existing(Existing(gSldWorks4EDM).Events()); }

// Norvane's "AutomaticConfigUpDate" for the record; empty or Null is off.
bool AutomaticConfigUpDate(const std::string& DocORXKEY) {
  const Variant value =
      Existing(gNRV4CAD3D).ConfigValue("AutomaticConfigUpDate", NrvDocument, "", DocORXKEY, false);
  if (value.IsEmpty() || value.IsNull()) return false;
  return platform::automation::CBool(value);
}

// A single change went through when it answers "True" (forwarded) or a record key.
bool ChangeWentThrough(const std::string& answer) {
  // Examples: "42" passes as a record key; "0", "False" and an empty answer do not.
  if (answer.empty()) return false;
  if (platform::automation::IsNumeric(Variant(answer))) {
    return platform::automation::CDbl(Variant(answer)) != 0;
  }
  return platform::automation::EqualsNoCase(answer, "True");
}

}  // namespace

// An empty old name means an added configuration, an empty new name a deleted one, and two names a
// renamed one. True does not mean that something was queued: an unknown document, a switched-off
// automatic update or a configuration not to be handled also gives true. A document without a path
// name gives false.
bool SW_DocConfigStoreSingleChange(const std::string& OldConfigName,
                                   const std::string& NewConfigName,
                                   const std::string& ParentConfigName, const ObjectRef& Document) {
  ProcScope scope(detail::kConfigFuncsModule, "SW_DocConfigStoreSingleChange",
                  {{"OldConfigName", OldConfigName},
                   {"NewConfigName", NewConfigName},
                   {"ParentConfigName", ParentConfigName},
                   {"DocIsNothing", Document == nullptr}});
  bool success = false;
  bool stored = false;
  std::string docFullName;
  std::string docKey;
  try {
    docFullName = detail::DocPathName(Document);
    if (!docFullName.empty()) {
      Variant key;
      Variant configKey = Variant::Missing();
      bool isLibraryPart = false;
      bool wasOpen = false;
      ObjectRef document = Document;
      std::string defBasedFullName;
      const bool known =
          Existing(ThisApp).EDM_IsKnown(Variant(docFullName), key, Variant::Missing(), configKey,
                                        isLibraryPart, document, wasOpen, defBasedFullName);
      // An unknown document and an empty or Null key all end as empty text, which the condition
      // below tests first, so no setting is looked up without a key.
      docKey = known && !key.IsEmpty() && !key.IsNull() ? CStr(key) : std::string();
      // A rename from "A" to "B" and a deletion of "A" are both decided by "A"; an added "B" has
      // no old name and is decided by "B".
      const std::string& decidingName = OldConfigName.empty() ? NewConfigName : OldConfigName;
      // Set before the conditions, because a change that needs no storing is not a failure.
      success = true;
      if (!docKey.empty() && AutomaticConfigUpDate(docKey) &&
          Existing(ThisApp).EDM_MustHandleConfiguration(decidingName, ParentConfigName, 0,
                                                        docKey)) {
        // The order is fixed: file name at 0, old name at 1, new name at 2, parent at 3. The
        // replay reads fields 1 to 3 by position, and the forwarded call passes the same four
        // values as its arguments.
        Variant entry(SafeArray::Of({Variant(docFullName), Variant(OldConfigName),
                                     Variant(NewConfigName), Variant(ParentConfigName)}));
        if (RunsInOtherLibrary(kStoreFnName)) {
          success = detail::ForwardConfigFunc(kStoreFnName, entry.AsArray().Elements(), Document);
        } else {
          EventSink().SetStoredConfigChanges(Document, entry);
          // Stays false for a forwarded change, so the logged value tells whether the event sink
          // of this library took the entry.
          stored = true;
        }
      }
    }
  } catch (...) {
    scope.ReportError();
    success = false;
  }
  scope.Var("Success", success);
  scope.Var("DocFullFileName", docFullName);
  scope.Var("DocORXKEY", docKey);
  scope.Var("Stored", stored);
  return success;
}

// True also when there is nothing queued; false when the document has no path name, when a single
// entry failed or on an error. In the forwarded case both counts stay 0, since the sending is not
// counted here.
bool SW_DocConfigsStoredChangesToNORVANE(const ObjectRef& Document) {
  ProcScope scope(detail::kConfigFuncsModule, "SW_DocConfigsStoredChangesToNORVANE",
                  {{"DocIsNothing", Document == nullptr}});
  bool success = false;
  std::string docFullName;
  std::string docKey;
  std::int32_t successCount = 0;
  std::int32_t changedCount = 0;
  try {
    docFullName = detail::DocPathName(Document);
    if (!docFullName.empty()) {
      if (RunsInOtherLibrary(kReplayFnName)) {
        success = detail::ForwardConfigFunc(kReplayFnName, {Variant(docFullName)}, Document);
      } else {
        const Variant queue = EventSink().StoredConfigChanges(Document);
        success = true;
        if (queue.IsArray()) {
          // Looked up once for the whole queue. Without a key no entry is sent and the queue is
          // left in place.
          docKey = detail::FindDocRecord(docFullName, Document).key;
          if (!docKey.empty()) {
            // Every entry is sent, also after one failed.
            for (const Variant& entry : queue.AsArray().Elements()) {
              const SafeArray& change = entry.AsArray();
              // The callee takes the key by reference, so it gets a copy. As the copy is not
              // empty, the callee skips its own key lookup.
              std::string key = docKey;
              // Field 0, the file name at the time of storing, is not read: the callee asks the
              // document for its present path name.
              const std::string answer = SW_DocConfigSingleChangeToNORVANE(
                  CStr(change.At(1)), CStr(change.At(2)), CStr(change.At(3)), Document, key);
              ++changedCount;
              if (ChangeWentThrough(answer)) {
                ++successCount;
              } else {
                // One failure settles the result but does not stop the loop: with three entries
                // and the second failing, Success is false and the counts are 2 of 3.
                success = false;
              }
            }
            // Reached after failed entries too, so these are dropped with the rest and not sent
            // again by a later call.
            EventSink().ClearStoredConfigChanges(Document);
          }
        }
      }
    }
  } catch (...) {
    scope.ReportError();
    success = false;
  }
  scope.Var("Success", success);
  scope.Var("DocFullFileName", docFullName);
  scope.Var("DocORXKEY", docKey);
  scope.Var("SuccessConfigsCount", successCount);
  scope.Var("ChangedConfigsCount", changedCount);
  return success;
}

}  // namespace nrvsw
