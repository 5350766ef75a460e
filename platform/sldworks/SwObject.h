#pragma once
// The base of the SolidWorks stand-in's automation objects: the interface ids by which the system
// recognises them, and the one entry check of every member (injected failures).
#include <string_view>

#include "platform/automation/Guid.h"
#include "platform/automation/Members.h"

namespace platform::sldworks {

// The ids of SolidWorks' published automation interfaces that the system asks objects for.
namespace iid {
using automation::Guid;
inline constexpr Guid kSldWorks = Guid::Literal("{83A33D22-27C5-11CE-BFD4-00400513BB57}");
inline constexpr Guid kModelDoc2 = Guid::Literal("{B90793FB-EF3D-4B80-A5C4-99959CDB6CEB}");
inline constexpr Guid kPartDoc = Guid::Literal("{83A33D32-27C5-11CE-BFD4-00400513BB57}");
inline constexpr Guid kAssemblyDoc = Guid::Literal("{83A33D35-27C5-11CE-BFD4-00400513BB57}");
inline constexpr Guid kDrawingDoc = Guid::Literal("{83A33D33-27C5-11CE-BFD4-00400513BB57}");
inline constexpr Guid kModelDocExtension = Guid::Literal("{99F4D4AF-F268-4EE1-8C55-041F7BECF879}");
inline constexpr Guid kMassProperty = Guid::Literal("{158BAD02-D515-4400-ADA4-F9941C974DC1}");
inline constexpr Guid kConfiguration = Guid::Literal("{83A33D98-27C5-11CE-BFD4-00400513BB57}");
inline constexpr Guid kComponent2 = Guid::Literal("{655D6F2A-5441-45D1-8CBA-D35FB26988E4}");
inline constexpr Guid kSheet = Guid::Literal("{83A33D80-27C5-11CE-BFD4-00400513BB57}");
}  // namespace iid

class SwObject : public automation::AutomationObject {
 protected:
  // Every member calls this first, so that a test can make any member fail.
  void Enter(std::string_view member) const;
  // Raised by an object whose document element is gone (closed document, removed entry).
  [[noreturn]] static void Gone();
};

}  // namespace platform::sldworks
