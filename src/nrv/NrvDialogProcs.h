#pragma once
// The new-record dialog belongs to the dialogs, which build on this layer; the connection object's
// finish drops it. Declared here, defined by the dialogs (dialogs/mdlDialogs.cpp), resolved when
// the library links.

namespace nrvsw {

// Unloads the new-record dialog when it is loaded and drops the library's form object.
void DropNrvNewForm();

}  // namespace nrvsw
