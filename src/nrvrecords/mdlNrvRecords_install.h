#pragma once
namespace nrvsw {

// Fills the record-function slots through which the connection layer and the application core
// reach the record functions. Slots that a test already filled with doubles stay as they are.
void InstallNrvRecordFunctions();

}  // namespace nrvsw
