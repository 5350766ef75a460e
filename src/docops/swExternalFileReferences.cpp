/*
 * Exposes the record's fields to callers that look members up by name, through a single table that
 * serves all instances. Only getters are registered, so the table offers no way to set a field;
 * C++ code fills the public fields directly.
 */
#include "docops/swExternalFileReferences.h"

namespace nrvsw {

using platform::automation::Args;

const platform::automation::MemberTable& swExternalFileReferences::Members() const {
  using Self = swExternalFileReferences;
  using Field = Variant Self::*;
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const platform::automation::MemberTable table = [] {
    platform::automation::MemberList<Self> m("swExternalFileReferences");
    const std::pair<const char*, Field> fields[] = {
        {"ExternalReferenceName", &Self::ExternalReferenceName},
        {"Model", &Self::Model},
        {"Component", &Self::Component},
        {"Feature", &Self::Feature},
        {"DataType", &Self::DataType},
        {"Status", &Self::Status},
        {"Entity", &Self::Entity},
        {"FeatComp", &Self::FeatComp},
        {"Auxiliary", &Self::Auxiliary}};
    for (const auto& [name, field] : fields) {
      // The getter holds its own copy of the member pointer, since the loop variable is gone when
      // it runs, and applies it to the instance passed in.
      m.Get(name, [field = field](Self& r, Args&) { return r.*field; });
    }
    return m;
  }();
  return table;
}

}  // namespace nrvsw
