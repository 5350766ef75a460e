// The connection module fills the call-layer slots through which the connection object reaches
// it. Slots that a test already filled with doubles stay as they are.
#include "nrv/NrvLayerSeams.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_connect.h"
#include "nrv/mdlNrvConnect_install.h"

namespace nrvsw {

void InstallNrvCallLayer() {
  auto& hooks = TheNrvCallLayer();
  if (!hooks.NrvConnect) {
    hooks.NrvConnect = [](std::int32_t ConnType, const std::string& CAD_Initials,
                          const std::string& OXA_AppProgID, const ObjectRef& Callback,
                          const std::string& TexFileName, std::int32_t TexNrvOffset,
                          Variant& TexArray, bool& ReConnectCbByDde) {
      return NrvConnect(ConnType, CAD_Initials, OXA_AppProgID, Callback, TexFileName, TexNrvOffset,
                        &TexArray, &ReConnectCbByDde);
    };
  }
  if (!hooks.NrvDisConnect) hooks.NrvDisConnect = [](std::int32_t type) { NrvDisConnect(type); };
  if (!hooks.NrvPrep) {
    hooks.NrvPrep = [](const std::string& Expression, const std::string& RequestChar,
                       std::int32_t Context, bool IsInContext, const std::string& ContextFileName,
                       const std::string& ContextORXKEY, std::int32_t RecordFolderContext,
                       const std::string& RecordWhereClause, const std::string& ContextFolder) {
      std::string key = ContextORXKEY;
      return NrvPrep(Expression, RequestChar, Context, IsInContext, ContextFileName, &key,
                     RecordFolderContext, RecordWhereClause, ContextFolder);
    };
  }
}

}  // namespace nrvsw
