/*
 * Maps a function name to an event name by searching a fixed table, then raises that event on the
 * connection passed in. RaiseOxaFunction asks OxaFunctionEvent first and stops on an empty answer,
 * so both follow one rule about which names stay silent.
 */
#include "nrvaddin/OxaFunctionEvents.h"

#include "nrv/NRV4CAD3D.h"

namespace nrvsw {

using platform::automation::Variant;

namespace {
constexpr struct {
  const char* function;
  const char* event;
} kDocumentFunctions[] = {
    {"ORXDNEW", "CreateNewDoc"},
    {"ORXDOPEN", "OpenDocument"},
    {"ORXDINSERT", "InsertDocument"},
    {"ORXDPRINT", "PrintDocument"},
    {"ORXDREPLACECOMPONENT", "ReplaceComponent"},
    {"ORXDCHANGEREFERENCE", "ChangeReference"},
    {"ORXDFOLDERMODIFYFINISH", "DocInfoChanged"},
};
constexpr const char* kCustomCall = "OxaCustomCall";
}  // namespace

std::string OxaFunctionEvent(const std::string& FnName) {
  for (const auto& known : kDocumentFunctions) {
    if (FnName == known.function) return known.event;
  }
  if (FnName.empty() || FnName == "ORXDESTROY") return {};
  return kCustomCall;
}

std::int32_t RaiseOxaFunction(NRV4CAD3D& connection, const std::string& FnName,
                              const Variant& Args) {
  const std::string event = OxaFunctionEvent(FnName);
  if (event.empty()) return 0;
  Variant noError = Variant::Nothing();
  // A custom call puts the function name before the arguments, since its event name no longer
  // tells which function ran. ORXDOPEN raises OpenDocument with Args first; a name such as ABC
  // raises OxaCustomCall with "ABC", then Args.
  if (event == kCustomCall) {
    return connection.RaiseNrvEvent(event, Variant(FnName), Args, Variant(), Variant(), Variant(),
                                    noError);
  }
  return connection.RaiseNrvEvent(event, Args, Variant(), Variant(), Variant(), Variant(), noError);
}

}  // namespace nrvsw
