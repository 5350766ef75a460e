#pragma once
// What SolidWorks keeps of a loaded document while the user works with it and never writes to
// its file: the selection, the component edited in the context of an assembly and a drawing's
// insertion point.
#include <string>
#include <vector>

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
  // The component replacements asked of an assembly, one line per call (ComponentReplace.cpp),
  // and the code that its components' older replace call answers (1 done; tests set another).
  std::vector<std::string> replaceCalls;
  int replaceComponentAnswer = 1;
};

}  // namespace platform::sldworks
