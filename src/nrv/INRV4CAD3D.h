#pragma once
// What the foundation and the application core ask of the document-management connection object
// NRV4CAD3D. The connection layer implements it; until it exists, gNRV4CAD3D stays null and every
// caller tests for that first.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

class INRV4CAD3D {
 public:
  virtual ~INRV4CAD3D() = default;

  // The tracer's log mode. A non-zero mode without bit 128 or 256 gets 256 added; the caller's
  // variable sees it.
  virtual void SetLogMode(std::int32_t& mode) = 0;
  // The document-management work folder (ending with one backslash); empty before the paths are
  // loaded.
  virtual std::string WorkPath() = 0;
  // A configuration value of Norvane (key, key type, parent section, context key, in context);
  // Empty when not set.
  virtual platform::automation::Variant ConfigValue(const std::string& key, std::int32_t keyType,
                                                    const std::string& parent,
                                                    const std::string& contextKey,
                                                    bool inContext) = 0;
};

// The tracer's own log lines reach the application log through the connection object's event
// NrvLogMsg; its listener passes each one to clsApp.LogMsg with this source.
inline constexpr const char* kNrvApiSource = "NrvAPI";

// The library's connection object; null before the application core creates it and after it
// drops it.
extern std::shared_ptr<INRV4CAD3D> gNRV4CAD3D;

}  // namespace nrvsw
