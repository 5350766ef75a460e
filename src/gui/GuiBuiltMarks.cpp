/*
 * Holds one set of built marks for pull-down menus and one for pop-up menus, both kept until the
 * process ends, and checks the document type on each access.
 */
#include "gui/GuiBuiltMarks.h"

#include "platform/automation/Error.h"

namespace nrvsw::detail {

bool& GuiBuiltMarks::operator[](std::int32_t DocType) {
  if (DocType < 0 || DocType > 3) {
    platform::automation::Raise(platform::automation::err::kSubscriptOutOfRange);
  }
  return marks_[static_cast<std::size_t>(DocType)];
}

GuiBuiltMarks& PullDownMenusBuilt() {
  static GuiBuiltMarks marks;
  return marks;
}

GuiBuiltMarks& PopUpMenusBuilt() {
  static GuiBuiltMarks marks;
  return marks;
}

}  // namespace nrvsw::detail
