// Configurations added, renamed or deleted in SolidWorks: which changes are queued on the
// document for the next save, and whether the configuration that was there before must be
// registered too. The handlers of plain configurations leave derived ones alone; the derived
// handlers serve those only while the document type's configuration handling takes them in.
#include "app/clsApp.h"
#include "events/mdlSwOnEvents.h"
#include "events/mdlSwOnEvents_detail.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using detail::EventLog;
using detail::EventLogText;
using detail::kOnEventsModule;
using platform::automation::ObjectIn;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// The kind decides which of the two names an event fills and which count thresholds QueueChange
// applies.
enum class Change { Add, Rename, Delete };

// One configuration event: an addition names only the new configuration, a deletion only the
// old one.
struct ConfigEvent {
  Change change;
  // Chooses the order of the checks in HandleConfigEvent: a derived handler asks the document
  // type's handling before it looks the configuration up, a plain one looks up first and stops at
  // a derived configuration.
  bool derivedHandler;
  std::string OldConfigName;
  std::string NewConfigName;
  // Held by reference, so an event must not outlive the handler call that builds it.
  ObjectRef& ModelDoc;
  std::int32_t DocType;
  // The configuration the event names.
  const std::string& Named() const {
    // A rename is looked up under its new name. When the name chosen here is empty,
    // HandleConfigEvent stops before any lookup.
    return change == Change::Delete ? OldConfigName : NewConfigName;
  }
};

// What one call found; the exit line shows it.
struct ConfigEventValues {
  // Only the queueing of the event's own change sets this. It stays 0 after an early return, and
  // the answer for a configuration queued ahead of the change does not reach it.
  std::int32_t Return = 0;
  bool IsDerivedConfig = false;
  std::string ParentConfigName;
  // Ends a derived handler when true; in a plain handler it is only passed on to the count.
  bool IgnoreDerivedConfigs = false;
  bool MustHandleOldConfig = false;
  bool MustHandleNewConfig = false;
  // The count after the change; also 0 when the handler stopped before counting.
  std::int32_t ConfigCount = 0;
};

clsApp& App() { return Existing(ThisApp); }

// The derived flag and parent of the document's configuration of that name.
void LookUpConfiguration(const ConfigEvent& event, ConfigEventValues& values) {
  using platform::automation::CallMethod;
  const Variant found = CallMethod(event.ModelDoc, "GetConfigurationByName", event.Named());
  const ObjectRef config = ObjectIn(found);
  // A name the document does not have keeps the defaults, not derived and without parent, so the
  // handler goes on as for a plain configuration.
  if (!config) return;
  values.IsDerivedConfig = platform::automation::CBool(CallMethod(config, "IsDerived"));
  if (!values.IsDerivedConfig) return;
  const Variant parent = CallMethod(config, "GetParent");
  // The value must be an object and not a null reference before its name is read. Otherwise the
  // parent name stays empty although the configuration is marked as derived.
  if (parent.IsObject() && parent.AsObject()) {
    values.ParentConfigName =
        platform::automation::CStr(platform::automation::GetProperty(parent.AsObject(), "Name"));
  }
}

// The queue's answer as the handler returns it: -1 queued, 0 not.
std::int32_t Queue(const std::string& OldConfigName, const std::string& NewConfigName,
                   const std::string& ParentConfigName, const ObjectRef& ModelDoc) {
  // The names tell the kind of change: an empty old name stands for an addition, an empty new name
  // for a deletion, and two names for a rename.
  const bool queued = detail::EventSession().DocConfigStoreSingleChange(
      OldConfigName, NewConfigName, ParentConfigName, ModelDoc);
  return queued ? -1 : 0;
}

// The document had one handled configuration before: it is queued as an addition first, so that
// Norvane learns of both.
void QueueConfigurationBefore(const ConfigEvent& event, Variant& ConfigNames) {
  // Takes the ConfigNames that went through the count, so GetConfigurationCount has to run first.
  const Variant first =
      detail::EventSession().GetFirstConfigInfo(event.ModelDoc, event.NewConfigName, ConfigNames);
  // Without an array nothing is queued ahead; the caller still queues the event's own change.
  if (!first.IsArray()) return;
  const auto& info = first.AsArray();
  // Elements 1 and 2 go in as old and new name, with no parent. The answer is dropped, so the
  // handler's return value speaks for the event's change alone.
  Queue(platform::automation::CStr(info.At(1)), platform::automation::CStr(info.At(2)), "",
        event.ModelDoc);
}

// The decision after the count. The thresholds differ by kind of change on purpose: the count is
// taken after the change. The parent is empty for a plain configuration.
void QueueChange(const ConfigEvent& event, ConfigEventValues& values, Variant& ConfigNames) {
  const std::string& parent = values.ParentConfigName;
  const std::int32_t count = values.ConfigCount;
  const bool oldHandled = values.MustHandleOldConfig;
  const bool newHandled = values.MustHandleNewConfig;
  switch (event.change) {
    case Change::Add:
      if (!newHandled) return;
      // Adding B to a document that held only A gives a count of 2: A is queued first, then B.
      // With a count of 3 only the new one is queued, and with 1 nothing is.
      if (count == 2) QueueConfigurationBefore(event, ConfigNames);
      if (count > 1) values.Return = Queue("", event.NewConfigName, parent, event.ModelDoc);
      return;
    case Change::Delete:
      // Deleting one of two leaves a count of 1 and is queued; deleting the last one leaves 0 and
      // is not.
      if (oldHandled && count > 0) {
        values.Return = Queue(event.OldConfigName, "", parent, event.ModelDoc);
      }
      return;
    case Change::Rename:
      // A rename out of the handled names is queued as a deletion of the old name, here only from
      // a count of 2 upwards.
      if (oldHandled && !newHandled) {
        if (count > 1) values.Return = Queue(event.OldConfigName, "", parent, event.ModelDoc);
      } else if (newHandled && !oldHandled) {
        // A rename into the handled names is queued as an addition. With a count of 1 the
        // configuration from before goes first and the new name follows; with 2 or more only the
        // new name is queued.
        if (count == 1) QueueConfigurationBefore(event, ConfigNames);
        if (count > 0) values.Return = Queue("", event.NewConfigName, parent, event.ModelDoc);
      } else if (oldHandled && newHandled) {
        // Both names are handled, so this is a true rename, queued with both names; a single
        // configuration's rename is not queued. When neither name is handled no branch applies and
        // Return stays 0.
        if (count > 1) {
          values.Return = Queue(event.OldConfigName, event.NewConfigName, parent, event.ModelDoc);
        }
      }
      return;
  }
}

// Needs ParentConfigName and IgnoreDerivedConfigs already set in values, because the count and the
// handling test both read them.
void CountAndQueue(const ConfigEvent& event, ConfigEventValues& values) {
  Variant ConfigNames, derivedConfigs, derivedParents;
  // The call also takes variants for derived configurations and their parents; they are not read
  // afterwards, while ConfigNames travels on to QueueChange.
  values.ConfigCount = detail::EventSession().GetConfigurationCount(
      event.ModelDoc, values.IgnoreDerivedConfigs, ConfigNames, derivedConfigs, derivedParents);
  // Old and new name are tested with the same parent, the one found for the configuration the
  // event names.
  const auto mustHandle = [&](const std::string& name) {
    return App().EDM_MustHandleConfiguration(name, values.ParentConfigName, 0, "");
  };
  // An addition has no old name and a deletion no new one; the flag of the missing name stays
  // false instead of being asked for an empty name.
  if (event.change != Change::Add) values.MustHandleOldConfig = mustHandle(event.OldConfigName);
  if (event.change != Change::Delete) values.MustHandleNewConfig = mustHandle(event.NewConfigName);
  QueueChange(event, values, ConfigNames);
}

// The work of every handler; an error goes to the central handler and leaves what was reached.
ConfigEventValues HandleConfigEvent(const char* proc, const ConfigEvent& event) {
  // No lines from the scope, since the handlers write their own entry and exit lines with the
  // event's values.
  ProcScope scope(kOnEventsModule, proc, {}, ScopeLines::None);
  // Declared outside the try block so that values found before an error still reach the exit line
  // and the return value.
  ConfigEventValues values;
  try {
    if (!event.ModelDoc || event.Named().empty()) return values;
    if (event.derivedHandler) {
      // The type's handling is enough to turn the event away, so it is asked before the document
      // is searched.
      values.IgnoreDerivedConfigs = !detail::TakesDerivedConfigs(event.DocType);
      if (values.IgnoreDerivedConfigs) return values;
      LookUpConfiguration(event, values);
    } else {
      LookUpConfiguration(event, values);
      // Only the lookup can tell that the configuration is derived, so it has to come before this
      // test.
      if (values.IsDerivedConfig) return values;
      // Does not stop a plain configuration; it only tells the count whether to leave derived ones
      // out.
      values.IgnoreDerivedConfigs = !detail::TakesDerivedConfigs(event.DocType);
    }
    CountAndQueue(event, values);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return values;
}

// The three kinds with one configuration name.
std::int32_t OneNameHandler(const char* proc, Change change, bool derived,
                            const std::string& ConfigName, ObjectRef& ModelDoc,
                            std::int32_t DocType) {
  EventLog(NrvLogProcEntry, proc, EventLogText({{"ConfigName=", ConfigName}}));
  // Fills just the name that fits the kind: deleting B gives old name B and an empty new name,
  // adding B the reverse. A rename must not come through here, as both names would end up empty.
  const ConfigEvent event{change,
                          derived,
                          change == Change::Delete ? ConfigName : "",
                          change == Change::Add ? ConfigName : "",
                          ModelDoc,
                          DocType};
  const ConfigEventValues v = HandleConfigEvent(proc, event);
  // Picks the flag CountAndQueue may have set; the other one is false for this kind.
  const bool mustHandle = change == Change::Add ? v.MustHandleNewConfig : v.MustHandleOldConfig;
  // Each form shows the check that can end its handler early: IgnoreDerivedConfigs for the derived
  // one, IsDerivedConfig for the plain one.
  const std::string exit = derived
                               ? EventLogText({{"Return=", v.Return},
                                               {"ConfigName=", ConfigName},
                                               {"ParentConfigName=", v.ParentConfigName},
                                               {"IgnoreDerivedConfigs=", v.IgnoreDerivedConfigs},
                                               {"MustHandleConfig=", mustHandle},
                                               {"ConfigCount=", v.ConfigCount}})
                               : EventLogText({{"Return=", v.Return},
                                               {"ConfigName=", ConfigName},
                                               {"IsDerivedConfig=", v.IsDerivedConfig},
                                               {"ParentConfigName=", v.ParentConfigName},
                                               {"MustHandleConfig=", mustHandle},
                                               {"ConfigCount=", v.ConfigCount}});
  EventLog(NrvLogProcExit, proc, exit);
  return v.Return;
}

// Separate from OneNameHandler because a rename carries two names and two handling flags, and both
// pairs belong in the log lines.
std::int32_t RenameHandler(const char* proc, bool derived, const std::string& OldConfigName,
                           const std::string& NewConfigName, ObjectRef& ModelDoc,
                           std::int32_t DocType) {
  EventLog(NrvLogProcEntry, proc,
           EventLogText({{"OldConfigName=", OldConfigName}, {"NewConfigName=", NewConfigName}}));
  const ConfigEvent event{Change::Rename, derived, OldConfigName, NewConfigName, ModelDoc, DocType};
  const ConfigEventValues v = HandleConfigEvent(proc, event);
  // As for one name, the form follows the handler's early check, here with both handling flags.
  const std::string exit = derived
                               ? EventLogText({{"Return=", v.Return},
                                               {"OldConfigName=", OldConfigName},
                                               {"NewConfigName=", NewConfigName},
                                               {"ParentConfigName=", v.ParentConfigName},
                                               {"IgnoreDerivedConfigs=", v.IgnoreDerivedConfigs},
                                               {"MustHandleOldConfig=", v.MustHandleOldConfig},
                                               {"MustHandleNewConfig=", v.MustHandleNewConfig},
                                               {"ConfigCount=", v.ConfigCount}})
                               : EventLogText({{"Return=", v.Return},
                                               {"OldConfigName=", OldConfigName},
                                               {"NewConfigName=", NewConfigName},
                                               {"IsDerivedConfig=", v.IsDerivedConfig},
                                               {"ParentConfigName=", v.ParentConfigName},
                                               {"MustHandleOldConfig=", v.MustHandleOldConfig},
                                               {"MustHandleNewConfig=", v.MustHandleNewConfig},
                                               {"ConfigCount=", v.ConfigCount}});
  EventLog(NrvLogProcExit, proc, exit);
  return v.Return;
}

}  // namespace

// Returns 0 for a derived configuration, since the plain handler stops after the lookup.
std::int32_t SW_OnConfigurationAdd(std::string& ConfigName, ObjectRef& ModelDoc,
                                   std::int32_t& DocType) {
  return OneNameHandler("SW_OnConfigurationAdd", Change::Add, false, ConfigName, ModelDoc, DocType);
}

std::int32_t SW_OnConfigurationRename(std::string& OldConfigName, std::string& NewConfigName,
                                      ObjectRef& ModelDoc, std::int32_t& DocType) {
  return RenameHandler("SW_OnConfigurationRename", false, OldConfigName, NewConfigName, ModelDoc,
                       DocType);
}

std::int32_t SW_OnConfigurationDelete(std::string& ConfigName, ObjectRef& ModelDoc,
                                      std::int32_t& DocType) {
  return OneNameHandler("SW_OnConfigurationDelete", Change::Delete, false, ConfigName, ModelDoc,
                        DocType);
}

// Returns 0 without a lookup when the document type leaves derived configurations out.
std::int32_t SW_OnDerivedConfigurationAdd(std::string& ConfigName, ObjectRef& ModelDoc,
                                          std::int32_t& DocType) {
  return OneNameHandler("SW_OnDerivedConfigurationAdd", Change::Add, true, ConfigName, ModelDoc,
                        DocType);
}

std::int32_t SW_OnDerivedConfigurationRename(std::string& OldConfigName, std::string& NewConfigName,
                                             ObjectRef& ModelDoc, std::int32_t& DocType) {
  return RenameHandler("SW_OnDerivedConfigurationRename", true, OldConfigName, NewConfigName,
                       ModelDoc, DocType);
}

// The parent name reaches the queue only if the document still finds the deleted configuration by
// name; otherwise it goes in empty.
std::int32_t SW_OnDerivedConfigurationDelete(std::string& ConfigName, ObjectRef& ModelDoc,
                                             std::int32_t& DocType) {
  return OneNameHandler("SW_OnDerivedConfigurationDelete", Change::Delete, true, ConfigName,
                        ModelDoc, DocType);
}

}  // namespace nrvsw
