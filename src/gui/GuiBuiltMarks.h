#pragma once
// The built marks of a GUI kind: one per document type 0 to 3, set when the kind was built for
// that type, so that it is built once per run of the application.
#include <array>
#include <cstdint>

namespace nrvsw::detail {

class GuiBuiltMarks {
 public:
  // Error 9 for a document type outside 0 to 3.
  bool& operator[](std::int32_t DocType);
  void Clear() { marks_ = {}; }

 private:
  std::array<bool, 4> marks_{};
};

GuiBuiltMarks& PullDownMenusBuilt();
GuiBuiltMarks& PopUpMenusBuilt();

}  // namespace nrvsw::detail
