#include "nrv/nrv_layer_doubles.h"

#include "nrv/NrvLayerSeams.h"
#include "nrv/mdlNrvConnect_state.h"

namespace nrvtest {

using platform::automation::ObjectRef;
using platform::automation::Variant;

NrvLayerDouble::NrvLayerDouble() {
  auto& calls = nrvsw::TheNrvCallLayer();
  calls.NrvPrep = [this](const std::string& expression, const std::string& requestChar,
                         std::int32_t context, bool inContext, const std::string& fileName,
                         std::string* orxKey, std::int32_t folderContext,
                         const std::string& whereClause, const std::string& folder) {
    preps.push_back({expression, requestChar, context, inContext, fileName,
                     orxKey ? *orxKey : std::string(), folderContext, whereClause, folder});
    auto found = prepAnswers.find(expression);
    return found == prepAnswers.end() ? std::string() : found->second;
  };
  calls.NrvConnect = [this](std::int32_t type, const std::string& cad, const std::string& progId,
                            const ObjectRef& callback, const std::string& textFile,
                            std::int32_t textOffset, Variant*, bool*) {
    connects.push_back({type, cad, progId, callback, textFile, textOffset});
    if (connectResult) {
      nrvsw::detail::NrvState().locals.ConnectType = type;
      nrvsw::detail::NrvState().locals.Cb = callback;
    }
    return connectResult;
  };
  calls.NrvDisConnect = [this](std::int32_t type) {
    disconnects.push_back(type);
    nrvsw::detail::NrvState().locals.ConnectType = 0;
  };
  auto& records = nrvsw::TheNrvRecordFuncs();
  records.NrvGetORXKEY = [this](std::string& fileName, bool) {
    keyLookups.push_back(fileName);
    return keysByFile[fileName];
  };
  records.NrvGetLibPartORXKEY = [this](const std::string& fileName) {
    keyLookups.push_back(fileName);
    return keysByFile[fileName];
  };
  records.NrvGetRecordField = [this](const std::string& field, const std::string& selection,
                                     const std::string& folder) {
    fieldReads.push_back({field, selection, folder});
    auto found = fieldAnswers.find(field + "|" + selection);
    return found == fieldAnswers.end() ? Variant() : Variant(found->second);
  };
}

}  // namespace nrvtest
