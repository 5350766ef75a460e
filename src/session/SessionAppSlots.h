#pragma once
// Fills the application core's slots for the session's named run-time lists and file-type helpers.
namespace nrvsw {

void InstallSessionProcedures();

}  // namespace nrvsw
