// The document step of the traversal: parts and drawings and the documents they reference.
#include "platform/automation/Error.h"
#include "structure/mdlswTraversals.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw {

bool TraverseDocument(platform::automation::ObjectRef&, platform::automation::Variant&,
                      platform::automation::Variant&, const platform::automation::Variant&, bool&,
                      const std::string&, TraverseLevel&, TraverseWalk&, const std::string&) {
  platform::automation::RaiseNotSupported(detail::kTraversalsModule, "TraverseDocument");
}

}  // namespace nrvsw
