/*
 * Puts lambdas into the hook tables of the call layer and the record functions. Each one writes
 * its request into the double's vectors and answers from the maps a test has filled. Connecting
 * and disconnecting also change the layer's shared state, so later code sees a matching connection
 * type. The lambdas hold the double's address, so it must outlive their use.
 */
#include "nrv/nrv_layer_doubles.h"

#include "nrv/NrvLayerSeams.h"
#include "nrv/mdlNrvConnect_state.h"
#include "support/call_layer_args.h"
#include "support/named_args_double.h"

namespace nrvtest {

using platform::automation::Variant;

NrvLayerDouble::NrvLayerDouble() {
  auto& calls = nrvsw::TheNrvCallLayer();
  calls.NrvPrep = NamedArgsDouble<PrepArgs>([this](PrepArgs& a) {
    preps.push_back({a.Expression, a.RequestChar, a.Context, a.IsInContext, a.ContextFileName,
                     a.ContextORXKEY ? *a.ContextORXKEY : std::string(), a.RecordFolderContext,
                     a.RecordWhereClause, a.ContextFolder});
    auto found = prepAnswers.find(a.Expression);
    return found == prepAnswers.end() ? std::string() : found->second;
  });
  calls.NrvConnect = NamedArgsDouble<ConnectArgs>([this](ConnectArgs& a) {
    connects.push_back(
        {a.ConnType, a.CAD_Initials, a.OXA_AppProgID, a.Callback, a.TexFileName, a.TexNrvOffset});
    // A refused connection leaves the state as it was.
    if (connectResult) {
      nrvsw::detail::NrvState().locals.ConnectType = a.ConnType;
      nrvsw::detail::NrvState().locals.Cb = a.Callback;
    }
    return connectResult;
  });
  calls.NrvDisConnect = [this](std::int32_t type) {
    disconnects.push_back(type);
    nrvsw::detail::NrvState().locals.ConnectType = 0;
  };
  auto& records = nrvsw::TheNrvRecordFuncs();
  records.NrvGetORXKEY = [this](std::string& fileName, bool) {
    keyLookups.push_back(fileName);
    // An unknown file gets empty text, and the lookup adds it to the map.
    return keysByFile[fileName];
  };
  records.NrvGetLibPartORXKEY = [this](const std::string& fileName) {
    keyLookups.push_back(fileName);
    return keysByFile[fileName];
  };
  records.NrvGetRecordField = [this](const std::string& field, const std::string& selection,
                                     const std::string& folder) {
    fieldReads.push_back({field, selection, folder});
    // The folder is recorded but plays no part in the lookup; a field without an entry gives an
    // Empty value.
    auto found = fieldAnswers.find(field + "|" + selection);
    return found == fieldAnswers.end() ? Variant() : Variant(found->second);
  };
}

}  // namespace nrvtest
