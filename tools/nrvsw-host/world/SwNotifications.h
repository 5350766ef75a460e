#pragma once
// The notifications that SolidWorks raised, as a person reads them: the event's name, its
// document, its arguments and what the listeners answered.
#include <deque>
#include <iosfwd>
#include <string>

#include "platform/sldworks/SldWorksApp.h"

namespace nrvhost {

// The published name of a raised event ("FileOpenNotify2", "AddItemNotify", ...); "event N" for
// one the stand-in does not raise.
std::string NotificationName(const platform::sldworks::RaisedEvent& raised);
// One line each:  notification NAME [of DOCUMENT] (ARGS) -> ANSWERS ("no listener" without one).
void PrintNotifications(const std::deque<platform::sldworks::RaisedEvent>& raised,
                        std::ostream& out);

}  // namespace nrvhost
