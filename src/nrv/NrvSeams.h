#pragma once
// The seam table of the Norvane connection layer (see foundation/Seam.h): what the connection
// object and its event listener need of the application core and of the CAD session, which stand
// layers above them. The library's start fills it (the application core and the session). No
// entry is left empty on purpose. The calls into the rest of the layer and the record functions go
// through nrv/NrvLayerSeams.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Seam.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct NrvSeams {
  using Variant = platform::automation::Variant;

  // The application's text table as a whole (AppGetTextRessource, AppSetTextRessource).
  std::function<Variant()> AppTextRessource;
  std::function<void(const Variant& Texts)> SetAppTextRessource;
  // The application core's reactions to a new connection and to Norvane's end.
  std::function<void()> AppOnConnection;
  std::function<void()> AppOnNorvaneShutDown;
  // The session object's function dispatch (error 91 while there is none).
  std::function<std::int32_t(const std::string& FuncName, Variant& FuncArgs)> CadCallFunc;
};

NrvSeams& TheNrvSeams();

}  // namespace nrvsw
