/*
 * Lists the add-in's GUI and picks items from it, both through the view functions of
 * platform/sldworks. Each entry point first makes sure that SolidWorks is running, since the
 * application is dereferenced right after. PrintGui treats a stopped SolidWorks as something to
 * report on the normal output, PickGui as a failure.
 */
#include "world/GuiListing.h"

#include <ostream>

#include "platform/automation/Unicode.h"
#include "platform/sldworks/AppGuiView.h"
#include "platform/sldworks/SldWorksApp.h"

namespace nrvhost {

using platform::sldworks::SldWorksApp;

namespace {

// The add-in's enable methods of a fixed state that is never checked: their rows show no box.
bool CanBeChecked(const std::string& enableMethod) {
  return !platform::automation::EqualsNoCase(enableMethod, "UncheckedAndEnabled") &&
         !platform::automation::EqualsNoCase(enableMethod, "UncheckedAndDisabled");
}

void PrintType(SldWorksApp& app, int docType, std::ostream& out) {
  const auto view = platform::sldworks::ViewAppGui(app, docType, CanBeChecked);
  bool any = false;
  for (const auto& line : view.lines) {
    out << line << "\n";
    // A view can hold lines without offering anything to pick, so the note below depends on the "
    // pick " marker and not on the view being empty.
    any = any || line.find("  pick ") != std::string::npos;
  }
  if (!any)
    out << "  Nothing of the add-in for this type: it builds a type's menus, pop-up rows and "
           "toolbars\n"
           "  when a document of the type first becomes active, from its definitions for the "
           "type.\n";
  if (view.failedEnableMethods > 0) out << view.failedEnableMethods << " enable method(s) failed\n";
}

}  // namespace

void PrintGui(const HostWorld& world, const std::string& which, std::ostream& out) {
  if (!world.SolidWorks() || !world.SolidWorks()->IsRunning()) {
    out << "SolidWorks is not running.\n";
    return;
  }
  SldWorksApp& app = *world.SolidWorks()->App();
  if (!platform::sldworks::HasAddedGui(app)) {
    out << "SolidWorks shows no menus, pop-up menus or toolbars of the add-in.\n";
    return;
  }
  if (which == "all") {
    for (int docType = 0; docType <= 3; ++docType) PrintType(app, docType, out);
  } else {
    // Text other than "all" or empty goes to std::stoi, which throws when it does not begin with a
    // number, so callers should pass a checked value.
    PrintType(app, which.empty() ? platform::sldworks::ActiveDocumentType(app) : std::stoi(which),
              out);
  }
}

bool PickGui(const HostWorld& world, const std::string& address, std::ostream& out,
             std::ostream& err) {
  if (!world.SolidWorks() || !world.SolidWorks()->IsRunning()) {
    err << "SolidWorks is not running.\n";
    return false;
  }
  SldWorksApp& app = *world.SolidWorks()->App();
  const auto pick = platform::sldworks::PickAppGui(app, address);
  if (!pick.found) {
    err << "SolidWorks shows nothing at " << address << "\n";
    return false;
  }
  // Pending messages are processed before the result is printed. A callback that was found but did
  // not run still returns true; only the text tells the difference.
  HostWorld::ProcessMessages();
  out << address << " -> " << pick.callback << (pick.ran ? ": ran" : ": did not run") << "\n";
  return true;
}

}  // namespace nrvhost
