/*
 * Connects the application core to the session's list and file-type procedures by filling slots of
 * the shared object that TheAppNeighbours returns.
 */
#include "session/SessionAppSlots.h"

#include "app/AppNeighbours.h"
#include "session/mdlswEnums.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

using platform::automation::Variant;

void InstallSessionProcedures() {
  auto& neighbours = TheAppNeighbours();
  neighbours.ClearEnum = &ClearEnum;
  neighbours.AddToEnum = &AddToEnum;
  neighbours.RemoveFromEnum = &RemoveFromEnum;
  // The slot has four parameters and QueryEnum is called with eight, so this adapter fixes a
  // lookup by key, passes the third argument as missing and hands on name, key, entry and index.
  neighbours.QueryEnum = [](const std::string& EnumName, const std::string& Key, Variant& Entry,
                            std::int32_t index) {
    return QueryEnum(EnumName, Key, Variant::Missing(), Entry, enum_query::kByKey, 5, -1, index);
  };
  neighbours.GetDocTypeByExtension = &GetDocTypeByExtension;
  neighbours.GetExtensionByDocType = &GetExtensionByDocType;
  neighbours.GetDocTypeFlag = &GetDocTypeFlag;
  neighbours.GetSelectViewByDocType = &GetSelectViewByDocType;
}

}  // namespace nrvsw
