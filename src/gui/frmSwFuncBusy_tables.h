#pragma once
// What the function progress window shows for a function: its title, picture, direction, start
// delay, main file and the titles of its two item lists. Only the window's fill step calls these
// lookups. None of them raises: a failure is reported to the central error handler and the lookup
// answers its fallback.
//
// A function is known by its GUI function number or by its upper-case dispatch name. GetFuncTitle,
// GetTriggerDelay and GetFuncArrowIndex take the key as the caller forms it (FuncKey); the others
// take number and name and form it themselves.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

inline constexpr char kFrmSwFuncBusyModule[] = "frmSwFuncBusy";

// The GUI function number that stands for a call of the Norvane-side library (an OXA call).
inline constexpr std::int32_t kGuiFuncOxaCall = 96;

// The function's key: its number when the name is empty, else its name in upper case.
platform::automation::Variant FuncKey(std::int32_t FuncNumber, const std::string& FuncName);

// The title, without any "&"; empty for a key no table lists.
std::string GetFuncTitle(const platform::automation::Variant& Func, bool InsertNewDoc,
                         bool NamedView, bool TraverseDown, bool AppendData, std::int32_t SelType,
                         std::int32_t TargetDocType, std::int32_t SelectDocType, bool AsByCopy,
                         bool CreateDataSheet);

// The delay before the kept call runs: the window's OXA-call delay for an OXA call, its default
// delay for everything else.
std::int32_t GetTriggerDelay(const platform::automation::Variant& Func,
                             std::int32_t DefaultTriggerDelay, std::int32_t OxaCallTriggerDelay);

// The index (1 to 27) of the function's picture; 1 for a function without a picture of its own.
std::int32_t GetFuncImgIndex(std::int32_t FuncNumber, const std::string& FuncName,
                             bool InsertNewDoc, bool NamedView, std::int32_t TargetDocType,
                             std::int32_t SelectDocType, bool AsByCopy);

// The direction: 0 from the CAD system to Norvane, 1 from Norvane to the CAD system.
std::int32_t GetFuncArrowIndex(const platform::automation::Variant& Func);

// The file the function concerns: a file pattern, the file the call names, the active document,
// or a message; an unlisted name comes back as the caller spelled it.
std::string GetMainFileItem(std::int32_t FuncNumber, const std::string& FuncName,
                            const std::string& SelectFileName);

// The titles of the CAD-side and the Norvane-side item list; they keep any "&" of their texts.
std::string GetSwItemsTitle(std::int32_t FuncNumber, const std::string& FuncName);
std::string GetNrvItemsTitle(std::int32_t FuncNumber, const std::string& FuncName);

}  // namespace nrvsw
