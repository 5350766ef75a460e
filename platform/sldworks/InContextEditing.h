#pragma once
// Editing a part in the context of an assembly: EditPart2 opens the selected component's part for
// editing inside the assembly, EditAssembly goes back to editing the assembly itself.
#include <string>

namespace platform::sldworks {

class ModelDoc2;

// EditPart2's status.
namespace edit_part {
inline constexpr int kSuccessful = 0;
inline constexpr int kNoComponentSelected = 1;  // nothing, or no part component, is selected
inline constexpr int kReadOnly = 2;             // the part is read-only and that was not allowed
}  // namespace edit_part

// Edits the part of the first selected component in the context of `assembly`. `info` receives
// 0; `silent` is accepted (the stand-in asks nothing).
int EditPart2(ModelDoc2& assembly, bool silent, bool allowReadOnly, int& info);
void EditAssembly(ModelDoc2& assembly);
// The Name2 of the component being edited in context; empty while the assembly itself is edited.
std::string EditedComponent(ModelDoc2& assembly);

}  // namespace platform::sldworks
