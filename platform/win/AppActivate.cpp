/*
 * Finds a window by title in one pass over the windows, comparing in upper case, and brings it to
 * the foreground; an exact match wins over a title that only begins with the text.
 */
#include "platform/win/AppActivate.h"

#include <string>

#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/win/WindowTable.h"

namespace platform::win {

namespace {
struct TitleSearch {
  std::string wanted;  // upper case
  Hwnd exact = 0;
  Hwnd beginning = 0;
};

bool MatchTitle(Hwnd window, std::intptr_t lParam) {
  auto& search = *reinterpret_cast<TitleSearch*>(lParam);
  std::string title;
  GetWindowTextA(window, title, GetWindowTextLengthA(window) + 1);
  title = automation::UCase(title);
  if (title == search.wanted) {
    search.exact = window;
    return false;
  }
  // Keeps the first such window but goes on, since an exact match may still follow.
  if (search.beginning == 0 && title.starts_with(search.wanted)) search.beginning = window;
  return true;
}
}  // namespace

Hwnd AppActivate(std::string_view title) {
  TitleSearch search{automation::UCase(title)};
  EnumWindows(&MatchTitle, reinterpret_cast<std::intptr_t>(&search));
  const Hwnd window = search.exact != 0 ? search.exact : search.beginning;
  // Every title begins with the empty string, so an empty request is refused explicitly.
  if (window == 0 || title.empty()) automation::Raise(automation::err::kInvalidProcedureCall);
  SetForegroundWindow(window);
  return window;
}

}  // namespace platform::win
