/*
 * Gives the definitions code one access point, App(), whose members pass their arguments straight
 * to free procedures and return their results. The members object holds no state; the check for
 * the application object is made in App(), not in the members.
 */
#pragma once
// The application object's definition members, which hand each request to this subsystem's own
// procedures: reached only while the application object exists (error 91 otherwise).
#include <cstdint>
#include <utility>

#include "definitions/DefinitionsSeams.h"
#include "definitions/DefsShapes.h"
#include "definitions/mdlAppDefs.h"
#include "definitions/mdlAppIniFile.h"
#include "foundation/FoundationSeams.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/NrvAppProcs.h"

namespace nrvsw::detail {

struct AppDefinitionMembers {
  // Forwarding keeps lvalues as references, so a procedure that writes to a parameter reaches the
  // caller's variable. The pack also lets callers leave out arguments for which the target has
  // defaults.
  template <typename... A>
  platform::automation::Variant Defs(A&&... a) {
    return AppGetDefs(std::forward<A>(a)...);
  }
  template <typename... A>
  platform::automation::Variant GetInfo(A&&... a) {
    return AppGetInfo(std::forward<A>(a)...);
  }
  template <typename... A>
  platform::automation::Variant GetSpecificDefs(A&&... a) {
    return AppGetSpecificDefs(std::forward<A>(a)...);
  }
  template <typename... A>
  platform::automation::Variant ExtractDefs(A&&... a) {
    return AppExtractDefs(std::forward<A>(a)...);
  }
  template <typename... A>
  platform::automation::Variant ReadFromIniFile(A&&... a) {
    return AppReadFromIniFile(std::forward<A>(a)...);
  }
  template <typename... A>
  bool ConvertDefFile(A&&... a) {
    return AppConvertDefFile(std::forward<A>(a)...);
  }
  void SetLogMode(std::int32_t Mode) { App_SetLogMode(Mode); }
  std::int32_t LogMode() { return App_GetLogMode(); }
  bool EDM_GetConnection(std::int32_t ConnectType, bool Silent) {
    return AppEDM_GetConnection(ConnectType, Silent);
  }
  bool CAD_IsAddInSession() { return AppIsAddInSession(); }
};

inline AppDefinitionMembers& App() {
  // Runs at each call, before the shared object is handed out, so a reference kept from an earlier
  // call would bypass the check.
  RequireApplicationObject();
  static AppDefinitionMembers members;
  return members;
}

}  // namespace nrvsw::detail
