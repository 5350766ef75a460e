#pragma once
// The function door: every named function of a library ("SAVEASTONORVANE",
// "ONFILESAVE", ...) enters here, is placed in the library where it runs, is
// deferred while Norvane's DDE connection is blocked, and runs through the
// function-name table or is forwarded to the other library.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// The result of a named function: 0 success and -1 failure as a rule, -99 for a
// name that this library does not support, or the other library's answer for a
// forwarded function. What the function writes into FnArgs reaches the caller.
std::int32_t SW_CallFunc(const std::string& FnName, platform::automation::Variant& FnArgs,
                         const platform::automation::ObjectRef& swDoc = nullptr,
                         std::int32_t EDM_Context = 5, bool EDM_IsInContext = false,
                         const std::string& EDM_ContextFile = "",
                         const std::string& EDM_ContextKEY = "", std::int32_t EDM_ReturnType = 0);
// For arguments the caller does not read back.
inline std::int32_t SW_CallFunc(const std::string& FnName, platform::automation::Variant&& FnArgs,
                                const platform::automation::ObjectRef& swDoc = nullptr,
                                std::int32_t EDM_Context = 5, bool EDM_IsInContext = false,
                                const std::string& EDM_ContextFile = "",
                                const std::string& EDM_ContextKEY = "",
                                std::int32_t EDM_ReturnType = 0) {
  return SW_CallFunc(FnName, FnArgs, swDoc, EDM_Context, EDM_IsInContext, EDM_ContextFile,
                     EDM_ContextKEY, EDM_ReturnType);
}

// Runs a named function in this library through the row of its upper-cased
// name; swDoc is empty afterwards.
std::int32_t SW_CallFuncByStringArgs(const std::string& FnName,
                                     platform::automation::Variant& FnArgs,
                                     platform::automation::ObjectRef& swDoc);

// True when the function runs in the add-in inside SolidWorks; UnSupported
// becomes True for a name that may not run in this library.
bool SW_IsAddInFunc(const std::string& FnName, bool& UnSupported);
// True when the named function belongs to the other library than the session's own, as the
// session object places it: the procedure hands the call over instead of running it.
bool RunsInOtherLibrary(const std::string& FnName);
// Whether the function needs a running SolidWorks session.
bool SW_NeedsSwSession(const std::string& FnName);

// Brings SolidWorks or Norvane to the front before (BeforeExec) or after a
// named function.
void SW_SetFrontApp(const std::string& FnName, bool BeforeExec);

// Keeps a call made while Norvane's DDE connection is blocked (an equal call
// once); 0 when it is kept, -1 when keeping it failed.
std::int32_t SW_StoreFunc(const std::string& FnName, const platform::automation::Variant& FnArgs,
                          const platform::automation::ObjectRef& swDoc = nullptr,
                          std::int32_t EDM_Context = 5, bool EDM_IsInContext = false,
                          const std::string& EDM_ContextFile = "",
                          const std::string& EDM_ContextKEY = "", std::int32_t EDM_ReturnType = 0);
// Replays the kept calls in their order through the session's CallFunc
// (outermost call only).
void SW_ExecStoredFuncs();

}  // namespace nrvsw
