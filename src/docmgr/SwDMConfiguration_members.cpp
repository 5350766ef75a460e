// The member table of SwDMConfiguration: the call-string evaluators call a configuration wrapper
// by name, and a call by name gives what the call through ISwDMConfiguration gives.
#include "docmgr/DmCustomPropertyMembers.h"
#include "docmgr/SwDMConfiguration.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::Variant;

// Maps member names to lambdas that unpack the arguments, call the C++ member and pack its answer
// into a Variant. A member added to the interface can be called by name only after it has an entry
// here or in the shared custom property function.
const platform::automation::MemberTable& SwDMConfiguration::Members() const {
  using C = SwDMConfiguration;
  // Initialised once, at the first call, and constant from then on, so the returned reference
  // stays valid for later callers.
  static const platform::automation::MemberList<C> table = [] {
    platform::automation::MemberList<C> m("SwDMConfiguration");
    // Uses ApplicationObject and DocumentObject and not Application and Document, which return
    // interface pointers. A property that can be written has a Get and a Let entry under one name,
    // and the Let entry finds the new value in a[0].
    m.Get("Application", [](C& c, Args&) { return Variant(c.ApplicationObject()); })
        .Get("Document", [](C& c, Args&) { return Variant(c.DocumentObject()); })
        .Get("Name", [](C& c, Args&) { return Variant(c.Name()); })
        .Get("StreamName", [](C& c, Args&) { return Variant(c.StreamName()); })
        .Method("GetLastUpdateStamp", [](C& c, Args&) { return Variant(c.GetLastUpdateStamp()); })
        .Method("GetMassProperties", {1, 0}, [](C& c, Args& a) {
          // A by-reference number needs a typed local, since the slot itself is a Variant. CLng
          // runs before the call, so an argument that cannot be converted stops the member before
          // it starts.
          std::int32_t bRet = CLng(a[0]);
          Variant result = c.GetMassProperties(bRet);
          // Stores the number back into the caller's slot; without this line a caller by name
          // would keep the value it passed in.
          a[0] = Variant(bRet);
          return result;
        });
    // The chain breaks here because this function takes the list itself. It stands where the
    // header has the custom property members, and names such as GetCustomProperty get no entry in
    // the rest of this table. The next statement goes on with the same list.
    AddCustomPropertyMembers(m);
    m.Method("GetPreviewBitmap", {1, 0},
             [](C& c, Args& a) {
               std::int32_t result = CLng(a[0]);
               // The picture is kept in a local so that the number can be stored in a[0] after the
               // call has set it and before the lambda returns.
               Variant picture(c.GetPreviewBitmap(result));
               a[0] = Variant(result);
               return picture;
             })
        .Method("GetBodiesCount", [](C& c, Args&) { return Variant(c.GetBodiesCount()); })
        .Method("GetBody", {2, 0},
                [](C& c, Args& a) { return Variant(c.GetBody(CLng(a[0]), CStr(a[1]))); })
        .Get("PreviewStreamName", [](C& c, Args&) { return Variant(c.PreviewStreamName()); })
        .Get("Description", [](C& c, Args&) { return Variant(c.Description()); })
        .Let("Description", [](C& c, Args& a) { c.SetDescription(CStr(a[0])); })
        .Method("GetParentConfigurationName",
                [](C& c, Args&) { return Variant(c.GetParentConfigurationName()); })
        .Get("PartitionStreamName", [](C& c, Args&) { return Variant(c.PartitionStreamName()); })
        .Method("GetPartitionStream", {1, 0},
                [](C& c, Args& a) { return Variant(c.GetPartitionStream(CStr(a[0]))); })
        .Method("GetComponents", [](C& c, Args&) { return c.GetComponents(); })
        // The later members give fixed values and leave their arguments alone.
        .Method("GetImportedBodiesCount",
                [](C& c, Args&) { return Variant(c.GetImportedBodiesCount()); })
        .Method("GetImportedBody", {2, 0},
                [](C& c, Args& a) { return Variant(c.GetImportedBody(CLng(a[0]), CStr(a[1]))); })
        .Method("GetAllCustomPropertyNamesAndValues", {4, 0},
                [](C& c, Args& a) { c.GetAllCustomPropertyNamesAndValues(a[0], a[1], a[2], a[3]); })
        .Get("Comment", [](C& c, Args&) { return Variant(c.Comment()); })
        .Get("AlternateName", [](C& c, Args&) { return Variant(c.AlternateName()); })
        .Method("GetCustomPropertyValues", {3, 0},
                [](C& c, Args& a) {
                  // These locals exist because the call takes typed values and the slots hold
                  // Variants. They are not stored back, in contrast to GetMassProperties and
                  // GetPreviewBitmap. Both conversions still run, so a slot that cannot be
                  // converted fails even though the answer is fixed.
                  std::int32_t infoType = CLng(a[1]);
                  std::string linkedTo = CStr(a[2]);
                  return Variant(c.GetCustomPropertyValues(CStr(a[0]), infoType, linkedTo));
                })
        .Method("GetReferencesInformation", {3, 0},
                [](C& c, Args& a) { c.GetReferencesInformation(a[0], a[1], a[2]); })
        .Get("Name2", [](C& c, Args&) { return Variant(c.Name2()); })
        .Let("Name2", [](C& c, Args& a) { c.SetName2(CStr(a[0])); })
        .Get("Comment2", [](C& c, Args&) { return Variant(c.Comment2()); })
        .Let("Comment2", [](C& c, Args& a) { c.SetComment2(CStr(a[0])); })
        .Get("AlternateName2", [](C& c, Args&) { return Variant(c.AlternateName2()); })
        .Let("AlternateName2", [](C& c, Args& a) { c.SetAlternateName2(CStr(a[0])); })
        .Get("Delete", [](C& c, Args&) { return Variant(c.Delete()); })
        .Let("Delete", [](C& c, Args& a) { c.SetDelete(CBool(a[0])); })
        .Get("PreviewPNGStreamName", [](C& c, Args&) { return Variant(c.PreviewPNGStreamName()); })
        .Method("GetPreviewPNGBitmap", {1, 0},
                [](C& c, Args& a) {
                  // Converted for the call only: slot 0 keeps what the caller put there.
                  std::int32_t result = CLng(a[0]);
                  return Variant(c.GetPreviewPNGBitmap(result));
                })
        .Method("GetReferencesInformation2", {4, 0},
                [](C& c, Args& a) { c.GetReferencesInformation2(a[0], a[1], a[2], a[3]); });
    return m;
  }();
  return table;
}

}  // namespace nrvsw
