#pragma once
// The KVX publisher: a SolidWorks add-in of its own library that writes KVX files, directly after a
// set-up or through its dialog. SolidWorks loads it from its add-in lists under kKvxPublisherClsid;
// GetAddInObject gives its object, which answers QueryInterface for IKvxPublisher.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/automation/Guid.h"
#include "platform/automation/Variant.h"

namespace platform::kvx {

inline constexpr automation::Guid kKvxPublisherClsid =
    automation::Guid::Literal("{5B0E7A3C-94D1-4F62-8E1B-C27A60D3F458}");

// The publisher's interface, in its published member order.
class IKvxPublisher {
 public:
  static constexpr automation::Guid kIid =
      automation::Guid::Literal("{0F6C2D84-3A57-4B9E-A1C0-7E25B84D96F3}");

  // After a set-up: writes the set-up document's KVX file at the target, without a window, and
  // forgets the set-up. Without one: opens the dialog for SolidWorks' active document and returns
  // when the dialog has closed.
  virtual void Run() = 0;
  // Not 0 while publishing is possible.
  virtual std::int32_t Enabled() = 0;
  virtual void SetUp(const automation::ObjectRef& swApp, const automation::ObjectRef& document,
                     const std::string& target) = 0;

 protected:
  ~IKvxPublisher() = default;
};

// The stand-in's settings: a switch that turns publishing off, and the time after which a dialog
// that receives nothing closes as cancelled (on the machine's clock).
struct KvxPublisherSettings {
  bool publishingOff = false;
  std::int64_t dialogTimeoutMillis = 60000;
};
KvxPublisherSettings& PublisherSettings();

// What the publisher did, one line a step ("SetUp ...", "Run direct", "Dialog opened", "File ...").
const std::vector<std::string>& PublisherJournal();
void NotePublisher(std::string line);

// Registers the publisher's library (a Windows path) as a SolidWorks add-in loaded at start-up.
void RegisterKvxPublisher(const std::string& libraryPath);

// Resets settings and journal.
void ResetKvxPublisher();

}  // namespace platform::kvx
