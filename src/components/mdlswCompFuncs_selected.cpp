// What the user selected in a document: components of an assembly, or configurations with the
// components they belong to; and the release of such a collection.
#include "app/clsApp.h"
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_detail.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswSession.h"
#include "session/swSelectionQueries.h"

namespace nrvsw {

using detail::kCompFuncsModule;
using detail::ObjectIn;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::Collection;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr const char* kSelectedProc = "SW_GetSelectedObjects";

// Selection types.
constexpr std::int32_t kSelComponents = 20;
constexpr std::int32_t kSelConfigurations = 47;
// Document types.
constexpr std::int32_t kPart = 1;
constexpr std::int32_t kAssembly = 2;
// MsgBox: OK button, exclamation icon.
constexpr std::int32_t kOkExclamation = 48;

void LogHidden(const NameValues& pairs) {
  AppLogChannel().logMsg(NrvLogHiddenMsg, LogText(pairs, ValueQuotes::Bare), kCompFuncsModule,
                         kSelectedProc);
}

// The collection is created with its first item, so a list that received nothing stays null and
// callers have to test for that.
void Append(std::shared_ptr<Collection>& list, const ObjectRef& item) {
  if (!list) list = std::make_shared<Collection>();
  list->Add(Variant(item));
}

}  // namespace

// Returns the selected objects of the wanted type, or null when there were none. For
// configurations, SelComponents receives the owning components in the same order. After an error,
// what was collected so far is still returned.
std::shared_ptr<Collection> SW_GetSelectedObjects(const ObjectRef& SuperDoc,
                                                  std::int32_t ObjectType,
                                                  std::shared_ptr<Collection>& SelComponents) {
  ProcScope scope(kCompFuncsModule, kSelectedProc, {{"ObjectType", ObjectType}});
  std::shared_ptr<Collection> selected;
  // Declared outside the try block so that the values at the time of an error can still be
  // recorded below.
  std::int32_t SelIndex = 0;
  std::int32_t SelCount = 0;
  try {
    if (SuperDoc) {
      const std::int32_t SuperDocType = CLng(CallMethod(SuperDoc, "GetType"));
      const swSelectionQueries queries(ObjectIn(GetProperty(SuperDoc, "SelectionManager")));
      SelCount = queries.Count();
      for (SelIndex = 1; SelIndex <= SelCount; ++SelIndex) {
        const std::int32_t SelType = queries.Type(SelIndex);
        // An entry must have the wanted type, and that type must be one of these two: with
        // ObjectType 20, an entry of type 47 is refused; with ObjectType 3, each entry is refused,
        // even one of type 3.
        const bool handled = SelType == kSelComponents || SelType == kSelConfigurations;
        if (SelType != ObjectType || !handled) {
          clsApp& app = Existing(ThisApp);
          app.MsgToUser(Variant(app.Text(413)), kCompFuncsModule, kSelectedProc, kOkExclamation,
                        Variant("Selection ListItem " + std::to_string(SelIndex)));
          LogHidden({{"SelType", SelType}});
        } else if (SelType == kSelComponents) {
          // A component is kept only when the document is an assembly; otherwise it is passed over
          // without a message.
          if (SuperDocType == kAssembly) {
            const ObjectRef component = queries.Object(SelIndex);
            if (component) Append(selected, component);
          }
        } else if (SuperDocType == kPart || SuperDocType == kAssembly) {
          const ObjectRef configuration = queries.Object(SelIndex);
          const ObjectRef owner = queries.Component(SelIndex);
          if (configuration) {
            Append(selected, configuration);
            // The owner is added even when it is Nothing, so that item n here belongs to
            // configuration n in the result. This needs SelComponents to arrive null or empty, as
            // it is not cleared here.
            Append(SelComponents, owner);
          }
        }
        LogHidden({{"SuperDocType", SuperDocType},
                   {"SelIndex", SelIndex},
                   {"SelCount", SelCount},
                   {"SelType", SelType}});
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("ObjectType", ObjectType);
  scope.Var("SelIndex", SelIndex);
  scope.Var("SelCount", SelCount);
  return selected;
}

// Empties the collection itself before dropping the pointer, so others who share it see it empty
// too. A null pointer counts as done and gives true.
bool SW_UnGetObjects(std::shared_ptr<Collection>& Objects) {
  ProcScope scope(kCompFuncsModule, "SW_UnGetObjects");
  std::int32_t Count = 0;
  std::int32_t Index = 0;
  bool done = true;
  try {
    if (Objects) {
      Count = Objects->Count();
      // Goes from the last item down because a removal moves later items forward: with 3 items it
      // removes 3, 2, 1, whereas counting up would skip the old second item.
      for (Index = Count; Index >= 1; --Index) Objects->Remove(Variant(Index));
    }
  } catch (...) {
    scope.ReportError();
    done = false;
  }
  // Outside the try block, so the caller's pointer is cleared even when a removal failed and the
  // result is false.
  Objects = nullptr;
  scope.Var("Count", Count);
  scope.Var("Index", Index);
  return done;
}

}  // namespace nrvsw
