#pragma once
// Components in their assembly's tree and selection: a component's parent and its own select
// calls, the assembly's check of its component tree, and the extension's select-by-id of a
// component named level by level.
#include "platform/automation/Members.h"

namespace platform::sldworks {

class Component2;
class AssemblyDoc;
class ModelDocExtension;

void AddComponentSelectionMembers(automation::MemberList<Component2>& m);
// IsComponentTreeValid: the stand-in's trees are always whole.
void AddComponentTreeMembers(automation::MemberList<AssemblyDoc>& m);
// CompConfigProperties4 of the selected component (ComponentConfigProperties.cpp).
void AddComponentConfigPropertiesMembers(automation::MemberList<AssemblyDoc>& m);
void AddExtensionSelectionMembers(automation::MemberList<ModelDocExtension>& m);

}  // namespace platform::sldworks
