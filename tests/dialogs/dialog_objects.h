#pragma once
// Whether the library makes a dialog's object anew on its next use, that is whether its former
// object was dropped. The object made here stays the library's dialog.
#include <memory>
#include <string>

#include "dialogs/mdlDialogs.h"

namespace nrvtest {

template <typename Dialog>
bool MadeAnewOnNextUse(const std::string& formName) {
  bool made = false;
  nrvsw::DialogForm(formName, [&made]() -> std::unique_ptr<platform::ui::Form> {
    made = true;
    return std::make_unique<Dialog>();
  });
  return made;
}

}  // namespace nrvtest
