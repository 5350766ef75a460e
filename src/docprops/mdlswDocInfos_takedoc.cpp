// The document of a file name as the property transfer takes it: only one that is open already.
#include "app/mdlAppGlobals.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/Existing.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw::detail {

using platform::automation::ObjectRef;
using platform::automation::Variant;

ObjectRef TakeOpenDocument(const std::string& DocFullName, const std::string& Config,
                           std::int32_t Options, bool& WasOpenBefore, bool& WasVisibleBefore) {
  Variant dependencies = Variant::Missing();
  Variant references = Variant::Missing();
  return Existing(gSldWorks4EDM)
      .OpenDoc(DocFullName, Config, Options, false, true, false, false, WasOpenBefore,
               WasVisibleBefore, true, true, false, false, true, false, dependencies, references,
               false, false, false, false, true);
}

}  // namespace nrvsw::detail
