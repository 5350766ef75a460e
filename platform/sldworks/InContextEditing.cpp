/*
 * Tracks which component of an assembly is being edited in place. The whole state is the
 * editedComponent name in the assembly's user state: EditPart2 sets it from the selection,
 * EditAssembly empties it and EditedComponent reads it.
 */
#include "platform/sldworks/InContextEditing.h"

#include "platform/sldworks/Component2.h"
#include "platform/sldworks/DocumentUserState.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/win/Disk.h"

namespace platform::sldworks {

namespace {
bool IsReadOnly(ModelDoc2& part) {
  if (part.ReadOnly()) return true;
  const std::string& path = part.Path();
  if (path.empty()) return false;
  const std::int32_t attributes = win::TheDisk().Attributes(path);
  // kInvalid is ruled out before the bit test, so a path without attributes does not count as
  // read-only.
  return attributes != win::attr::kInvalid && (attributes & win::attr::kReadOnly) != 0;
}
}  // namespace

int EditPart2(ModelDoc2& assembly, bool /*silent*/, bool allowReadOnly, int& info) {
  info = 0;
  DocumentUserState& state = assembly.UserState();
  if (state.selection.items.empty()) return edit_part::kNoComponentSelected;
  // Only the first selected item counts. The refusals here return before editedComponent is
  // written, so an earlier edit stays in force.
  const auto component = FindComponent(assembly, state.selection.items.front().component);
  const auto part = component ? component->GetModelDoc2() : nullptr;
  if (!part || part->Model().type != model::DocType::Part) return edit_part::kNoComponentSelected;
  if (!allowReadOnly && IsReadOnly(*part)) return edit_part::kReadOnly;
  state.editedComponent = component->Name2();
  return edit_part::kSuccessful;
}

void EditAssembly(ModelDoc2& assembly) { assembly.UserState().editedComponent.clear(); }

std::string EditedComponent(ModelDoc2& assembly) { return assembly.UserState().editedComponent; }

}  // namespace platform::sldworks
