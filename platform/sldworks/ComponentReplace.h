#pragma once
// Replacing components of an assembly by another model file: the assembly's newer call, which
// acts on the components selected at that moment, and the component's older call, which answers
// a result code. Both rewrite the component entries (model file, referenced configuration) in the
// document that holds them; the component names stay. The assembly records every call in its
// user state (`replaceCalls`), and its `replaceComponentAnswer` makes the older call answer
// another code, as SolidWorks does for the failures it knows (0, 2 to 7).
#include <string>

#include "platform/automation/Members.h"

namespace platform::sldworks {

class ModelDoc2;
class AssemblyDoc;
class Component2;

namespace replace_result {
inline constexpr int kFailed = 0;
inline constexpr int kDone = 1;
}  // namespace replace_result

// AssemblyDoc.ReplaceComponents: each selected component, or with `allInstances` every component
// of the same file beside it, refers to `file` in `configuration` (empty: the model's active one)
// afterwards. False when nothing is selected, or the file is no part or assembly that loads.
bool ReplaceComponents(ModelDoc2& assembly, const std::string& file,
                       const std::string& configuration, bool allInstances, bool reAttachMates);

void AddComponentReplaceMembers(automation::MemberList<AssemblyDoc>& m);
void AddComponentReplaceMembers(automation::MemberList<Component2>& m);

}  // namespace platform::sldworks
