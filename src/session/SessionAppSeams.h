#pragma once
// Fills the application core's slots for the session's named run-time lists and file-type helpers;
// and the entries that the session object answers in the definitions' and the connection layer's
// seam tables: the call into the CAD-side add-in and the function dispatch.
namespace nrvsw {

void InstallSessionProcedures();
void InstallSessionSeams();

}  // namespace nrvsw
