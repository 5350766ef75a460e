#pragma once
// Fills the application core's slots for the session's named run-time lists and file-type helpers.
// (What the session object answers to the definitions and the connection layer, the call into the
// CAD-side add-in and the function dispatch, is declared in nrv/NrvAppProcs.h.)
namespace nrvsw {

void InstallSessionProcedures();

}  // namespace nrvsw
