#include "dde/ErrRefObject.h"

#include <memory>

#include "foundation/Err.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::MemberList;
using platform::automation::MemberTable;
using platform::automation::ObjectRef;
using platform::automation::Variant;

ObjectRef ErrRefObject::New() { return std::make_shared<ErrRefObject>(); }

const MemberTable& ErrRefObject::Members() const {
  static const MemberTable table =
      MemberList<ErrRefObject>("ErrObject")
          .Get("Number", [](ErrRefObject&, Args&) { return Variant(Err().Number()); })
          .Default()
          .Get("Source", [](ErrRefObject&, Args&) { return Variant(Err().Source()); })
          .Get("Description", [](ErrRefObject&, Args&) { return Variant(Err().Description()); })
          .Get("HelpFile", [](ErrRefObject&, Args&) { return Variant(Err().HelpFile()); })
          .Get("HelpContext", [](ErrRefObject&, Args&) { return Variant(Err().HelpContext()); })
          .Get("LastDllError", [](ErrRefObject&, Args&) { return Variant(Err().LastDllError()); })
          .Method("Clear", [](ErrRefObject&, Args&) { Err().Clear(); });
  return table;
}

}  // namespace nrvsw
