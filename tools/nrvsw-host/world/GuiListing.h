#pragma once
// The add-in's GUI as a person sees it in the running world's SolidWorks, and picking from it
// (platform/sldworks/AppGuiView.h describes the view and the pick addresses).
#include <iosfwd>
#include <string>

#include "world/HostWorld.h"

namespace nrvhost {

// `which`: a document type 0 to 3, "all" for the four, empty for the active document's type.
// Prints that SolidWorks shows nothing when no add-in has put anything into its window.
void PrintGui(const HostWorld& world, const std::string& which, std::ostream& out);
// Picks the item at the address and prints what it called and whether that ran; false, with a
// line on `err`, when the address names nothing shown.
bool PickGui(const HostWorld& world, const std::string& address, std::ostream& out,
             std::ostream& err);

}  // namespace nrvhost
