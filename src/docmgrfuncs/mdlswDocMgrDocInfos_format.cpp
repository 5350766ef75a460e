// FormatValue of the Document Manager evaluator: the call-string format engine in this module's
// dialect.
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos_state.h"

namespace nrvsw::mdlswDocMgrDocInfos {

using platform::automation::Variant;

Variant FormatValue(const Variant& Value, const std::string& FormatFunc, std::int32_t Level,
                    std::int32_t ImportObjectType, std::int32_t ImportOption,
                    const std::string& ImportTargetName) {
  return detail::ApplyFormatTail(
      detail::kDocMgrFormat, Value, FormatFunc, Level,
      {ImportObjectType, ImportOption, ImportTargetName, detail::kDocMgrDocInfosModule});
}

}  // namespace nrvsw::mdlswDocMgrDocInfos
