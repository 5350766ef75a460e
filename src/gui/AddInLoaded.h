#pragma once
// Whether the add-in class's ConnectToSW ran its connection steps (cleared when its last object
// goes). The add-in class (NrvSWAddIn/clsSW4NRV) keeps it; the GUI's wake-up function reads it.

namespace nrvsw {

extern bool gAddInLoaded;

}  // namespace nrvsw
