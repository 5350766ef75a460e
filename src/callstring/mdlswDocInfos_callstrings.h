#pragma once
// The call-string procedures of mdlswDocInfos: members of SolidWorks and Document Manager objects
// called by name, the type of a member's result, the type name of an object in the call-string
// vocabulary and the call type of a member on it. None raises: failures go to the central error
// handler, and the answer falls back to Empty, 0 or the empty text.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// Invokes ProcName on CallObj with the invoke kind CallType (1, 2, 4 or 8; others call nothing).
// Arguments: omitted, one value, or an array whose elements 0 to UBound (at most 26) are the
// arguments. With CallReturnVarType 9 or 13 the result is the returned object reference, else the
// returned value; Empty for a let or set, for a call not made and for a failed one.
platform::automation::Variant ValueByName(
    const platform::automation::ObjectRef& CallObj, const std::string& ProcName,
    std::int32_t CallType, std::int32_t CallReturnVarType,
    const platform::automation::Variant& Arguments = platform::automation::Variant::Missing());

// Calls ProcName (CallType 1 or 2 only; others call nothing) and returns the VarType of its result,
// 0 when no call was made or it failed. Omitted or Empty arguments pass none. `ReturnValue`, when
// given, receives what the call returned, so that a caller needs not invoke the member again.
std::int32_t GetReturnVarType(
    const platform::automation::Variant& CallObj, const std::string& ProcName,
    std::int32_t CallType,
    const platform::automation::Variant& Arguments = platform::automation::Variant::Missing(),
    platform::automation::Variant* ReturnValue = nullptr);

// The type name of an object in the call-string vocabulary ("SldWorks", "ModelDoc2", ...,
// "SwDMConfiguration"), another name its type information reports, or "".
std::string GetObjectName(const platform::automation::Variant& Obj);

// How CallProc is invoked on CallObj: 1 for a method, DefaultCallType without bit 4 for an object
// property, without bit 8 for a value property; 0 when the object's type (and its fallback) does
// not list the member. A Nothing call object gives 1.
std::int32_t GetCallType(const platform::automation::Variant& CallObj, const std::string& CallProc,
                         std::int32_t DefaultCallType);

// --- segments and arguments

// Cuts a segment ("Name(arguments)|rest") into the name (CallProcName), the argument text (the
// result) and the position of the "|" that ends it outside the parentheses (CallPipePos,
// IsValidPipe); positions count in the segment without its surrounding blanks.
std::string SeparateParamsString(const std::string& CallString, std::string& CallProcName,
                                 std::int32_t& CallPipePos, bool& IsValidPipe);

// The argument list of an argument text: quoted texts, dollar forms, numbers (Double) and the
// words True and False (Boolean); Empty for an empty text, Null when an element is none of these.
platform::automation::Variant SplitParamsString(const std::string& ParamsString);

// Resolves the placeholders of an argument list: "$(Return)" (any case) becomes ReturnValue and
// any other dollar form Norvane's answer to it. An absent (Empty) list is ReturnValue itself.
platform::automation::Variant PrepareParams(const platform::automation::Variant& Params,
                                            const platform::automation::Variant& ReturnValue);

// --- format tails

// Applies the chain of format functions "F1(args)|F2|..." to the value, link by link; a link that
// fails or names no function leaves the value as it was and the chain goes on. The target
// description chooses the defaults of GetUniqueValueByAddNumber.
platform::automation::Variant FormatValue(const platform::automation::Variant& Value,
                                          const std::string& FormatFunc, std::int32_t Level,
                                          std::int32_t ImportObjectType, std::int32_t ImportOption,
                                          const std::string& ImportTargetName);

// The value cut to the length of Field in the Norvane folder and numbered until no record of the
// folder holds it in that field; "" when the field is missing, the text runs out or a step fails.
std::string GetUniqueValueByAddNumber(const std::string& Value, std::int32_t StartNumber,
                                      const std::string& Folder, const std::string& Field);

// --- call strings

// The value of a call string ("Start.Member(args).Member|FormatTail") on CallObj: at level 0 the
// first segment may select the CAD application ("SldWorks"), the Document Manager application
// ("SwDMApplication") or the call object under its type name. Null when the last member holds an
// object, Empty when nothing could be read. FormatFunc omitted: the tail is taken from the call
// string. Never raises.
platform::automation::Variant SW_GetObjectValueByCallString(
    const platform::automation::Variant& CallObj, const std::string& CallString,
    const platform::automation::Variant& FormatFunc = platform::automation::Variant::Missing(),
    std::int32_t Level = 0, std::int32_t ImportObjectType = 0, std::int32_t ImportOption = 0,
    const std::string& ImportTargetName = "");

// Writes SetValue through a call string: its last member is assigned (let or set) or called as a
// method. With LogFileNr 1 or more, a line per called method and per changed property is printed
// into that open file. Returns the last member call's result (formatted by the tail); Null when
// the last member holds an object. Never raises.
platform::automation::Variant SW_SetObjectValueByCallString(
    const platform::automation::Variant& CallObj, const std::string& CallString,
    const std::string& SetValue,
    const platform::automation::Variant& FormatFunc = platform::automation::Variant::Missing(),
    std::int32_t Level = 0, std::int32_t UpDateObjectType = 0, std::int32_t UpDateOption = 0,
    const std::string& UpDateTargetName = "", const std::string& DocFullName = "",
    std::int16_t LogFileNr = 0);

// The call string of an update definition with every "$(Args)" (case counts) replaced by Value,
// in Spliced. A value that would change what the call string calls (its member path, its argument
// lists or its format tail) is refused: a warning in the log, false, and Spliced empty, so that the
// caller writes nothing.
bool SpliceUpdateValue(const std::string& CallString, const std::string& Value,
                       std::string& Spliced);

}  // namespace nrvsw
