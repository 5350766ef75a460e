#pragma once
// The interface ids of the own Document Manager interfaces. A wrapper carries the same class name
// as the Document Manager object it stands for ("SwDMConfiguration" for both), so a kind test that
// must tell the two apart asks for one of these ids.
#include "platform/automation/Guid.h"

namespace nrvsw::wrapper_iid {

using platform::automation::Guid;
inline constexpr Guid kApplication = Guid::Literal("{9ADBA71A-169E-4439-B82A-EE85957C0BA0}");
inline constexpr Guid kDocument = Guid::Literal("{50452321-0D1A-45F4-B8FA-B056637D6F51}");
inline constexpr Guid kConfigurationMgr = Guid::Literal("{4C5F39FE-487D-4695-BAF1-927CD5DF90CC}");
inline constexpr Guid kConfiguration = Guid::Literal("{4BD85239-AE9D-470B-B462-1C622B3A791C}");
inline constexpr Guid kSearchOption = Guid::Literal("{9A8094BC-4E6F-491F-A636-276CE4E644CE}");
inline constexpr Guid kComponent = Guid::Literal("{975B9759-F84F-45B1-8C98-E79939FC2B19}");

}  // namespace nrvsw::wrapper_iid
