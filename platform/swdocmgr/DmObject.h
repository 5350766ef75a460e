#pragma once
// The base of the Document Manager stand-in's automation objects: the class and interface ids by
// which the system creates and asks for them, and the one entry check of every member (injected
// failures, shared with the SolidWorks stand-in).
#include <string_view>

#include "platform/automation/Guid.h"
#include "platform/automation/Members.h"

namespace platform::swdocmgr {

namespace clsid {
inline constexpr automation::Guid kClassFactory =
    automation::Guid::Literal("{00AB5D8D-2B8F-416B-9761-92FACC8872BE}");
}  // namespace clsid

// The ids of the Document Manager's interfaces that the system asks objects for.
namespace iid {
using automation::Guid;
inline constexpr Guid kClassFactory = Guid::Literal("{BDF10361-1191-42F8-80D7-55B86EBC9EDD}");
inline constexpr Guid kApplication = Guid::Literal("{EC65A486-E0E8-42CD-BF7D-272911B2B9E0}");
inline constexpr Guid kApplication2 = Guid::Literal("{AF440CC2-2659-4C6C-8C09-EFD1AEF89836}");
inline constexpr Guid kSearchOption = Guid::Literal("{794F2612-9F3D-45B9-8149-FFEBFDAA710D}");
// The document: the base interface and four later generations, each extending the one before.
inline constexpr Guid kDocument = Guid::Literal("{9563DEA3-1ABB-4C3E-A5FD-983F8F1A2489}");
inline constexpr Guid kDocument1 = Guid::Literal("{A43F6D6A-D940-4E0B-9B9D-7CDB535D773E}");
inline constexpr Guid kDocument2 = Guid::Literal("{A247843D-B85D-4D38-82BC-AF99F2E408C2}");
inline constexpr Guid kDocument3 = Guid::Literal("{BD539FDC-36C9-4679-BE8F-25BF8765F447}");
inline constexpr Guid kDocument4 = Guid::Literal("{0245EA0B-3622-428B-A7A6-896B512DC2B9}");
inline constexpr Guid kConfigurationMgr = Guid::Literal("{6C2E5743-A4D8-49F9-8DBD-86C53B68C01D}");
// The configuration: a base interface, a middle one and the one the system holds.
inline constexpr Guid kConfigurationBase = Guid::Literal("{CE19D710-941C-45A7-8C95-10346B6C81F0}");
inline constexpr Guid kConfigurationMiddle =
    Guid::Literal("{E237BC11-A80A-499D-A2CB-5E69E75849CA}");
inline constexpr Guid kConfiguration = Guid::Literal("{F5EE7D1E-C1D2-4BCE-8ABE-5B5E9E6358CA}");
inline constexpr Guid kComponent = Guid::Literal("{1F0EBC89-538C-4534-92A9-3316C9A7008A}");
}  // namespace iid

class DmObject : public automation::AutomationObject {
 protected:
  // Every member calls this first, so that a test can make any member fail.
  void Enter(std::string_view member) const;
  // Raised by an object whose document is closed or whose element is gone.
  [[noreturn]] static void Gone();
};

}  // namespace platform::swdocmgr
