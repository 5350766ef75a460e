/*
 * Puts the configuration procedures into the session's shared slot table; until InstallConfigFuncs
 * has run, these six slots keep whatever they held before.
 */
#include "configs/mdlswConfigFuncs.h"
#include "session/SessionFunctionSeams.h"

namespace nrvsw {

void InstallConfigFuncs() {
  SessionFunctionSeams& slots = TheSessionFunctionSeams();
  slots.SW_GetActiveConfigurationName = SW_GetActiveConfigurationName;
  slots.SW_SelectConfiguration = SW_SelectConfiguration;
  slots.SW_DocConfigsAllNewToNorvane = SW_DocConfigsAllNewToNorvane;
  slots.SW_DocConfigStoreSingleChange = SW_DocConfigStoreSingleChange;
  slots.SW_DocConfigsStoredChangesToNORVANE = SW_DocConfigsStoredChangesToNORVANE;
  slots.SW_GetConfigurationCount = SW_GetConfigurationCount;
}

}  // namespace nrvsw
