#pragma once
// What SolidWorks keeps of a loaded document while the user works with it and never writes to
// its file: the selection, the component edited in the context of an assembly and a drawing's
// insertion point.
#include <string>

#include "platform/automation/Variant.h"
#include "platform/sldworks/Selection.h"

namespace platform::sldworks {

struct DocumentUserState {
  Selection selection;
  // The component whose part is edited in the context of the assembly; empty while the assembly
  // itself is edited.
  std::string editedComponent;
  // DrawingDoc.GetInsertionPoint: x, y, z, or Empty (the default) while none is set.
  automation::Variant insertionPoint;
};

}  // namespace platform::sldworks
