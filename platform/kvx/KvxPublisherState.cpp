// The publisher stand-in's settings, journal and registration: kept by the platform, so that the
// publisher's own library and the tests see one of each.
#include "platform/kvx/KvxPublisher.h"
#include "platform/sldworks/SldWorksApp.h"

namespace platform::kvx {
namespace {

struct PublisherState {
  KvxPublisherSettings settings;
  std::vector<std::string> journal;
};

PublisherState& State() {
  static auto* state = new PublisherState();  // never destroyed
  return *state;
}

}  // namespace

KvxPublisherSettings& PublisherSettings() { return State().settings; }
const std::vector<std::string>& PublisherJournal() { return State().journal; }
void NotePublisher(std::string line) { State().journal.push_back(std::move(line)); }
void ResetKvxPublisher() { State() = PublisherState{}; }

void RegisterKvxPublisher(const std::string& libraryPath) {
  sldworks::RegisterSolidWorksAddIn(
      sldworks::AddInRegistration{kKvxPublisherClsid, "SwKVXPublisher.SwAddin", libraryPath,
                                  "KVX Publisher", "Publishes documents as KVX files", true});
}

}  // namespace platform::kvx
