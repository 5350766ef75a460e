// The member table entries of the document wrapper's members 39 to 68: out-arguments go back to
// the caller by reference, search options and streams are the Document Manager's own objects.
#include "docmgr/SwDMDocument.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
using D = SwDMDocument;

// A member whose only argument is a result code written back to the caller.
template <typename Result>
auto WithResultCode(Result (D::*member)(std::int32_t&)) {
  // The member pointer is captured by value, so one template serves four table entries. Their
  // answers differ in type, an object for the pictures and a variant for the bytes, and both fit
  // into the Variant built below.
  return [member](D& d, Args& a) {
    std::int32_t result = CLng(a[0]);
    // The call has to finish before the slot is written, because it changes the local result. If
    // the caller passes 0 and the member sets 2, a[0] becomes 2 while the picture or the bytes are
    // returned as the answer.
    Variant answer((d.*member)(result));
    a[0] = Variant(result);
    return answer;
  };
}
}  // namespace

// Adds its entries to a list the caller has already begun, so Members() can put them behind the
// earlier members before the table is handed out.
void SwDMDocument::AddLaterMembers(platform::automation::MemberList<D>& m) {
  // The first number in the braces equals the number of slots the entry reads from a. The two must
  // be changed together, because the functions index a without checking its size.
  m.Method("AddInvisibleCustomProperty", {3, 0},
           [](D& d, Args& a) {
             // Arguments arrive as variants and are converted here: the name and the value to
             // text, the field type to a number.
             return Variant(d.AddInvisibleCustomProperty(CStr(a[0]), CLng(a[1]), CStr(a[2])));
           })
      .Method("GetInvisibleCustomProperty", {2, 0},
              [](D& d, Args& a) {
                // The member needs a real integer to write to, so the slot is converted into a
                // local first and refilled from it after the call.
                std::int32_t infoType = CLng(a[1]);
                Variant result(d.GetInvisibleCustomProperty(CStr(a[0]), infoType));
                a[1] = Variant(infoType);
                return result;
              })
      .Method("SetInvisibleCustomProperty", {2, 0},
              [](D& d, Args& a) { d.SetInvisibleCustomProperty(CStr(a[0]), CStr(a[1])); })
      .Method("DeleteInvisibleCustomProperty", {1, 0},
              [](D& d, Args& a) { return Variant(d.DeleteInvisibleCustomProperty(CStr(a[0]))); })
      .Method("GetInvisibleCustomPropertyCount",
              [](D& d, Args&) { return Variant(d.GetInvisibleCustomPropertyCount()); })
      .Method("GetInvisibleCustomPropertyNames",
              [](D& d, Args&) { return d.GetInvisibleCustomPropertyNames(); })
      .Method("GetAllCustomPropertyNamesAndValues", {4, 0},
              [](D& d, Args& a) { d.GetAllCustomPropertyNamesAndValues(a[0], a[1], a[2], a[3]); })
      .Method("GetSheetCount", [](D& d, Args&) { return Variant(d.GetSheetCount()); })
      .Method("GetActiveSheetName", [](D& d, Args&) { return Variant(d.GetActiveSheetName()); })
      .Method("GetCustomPropertyValues", {3, 0},
              [](D& d, Args& a) {
                // Both out-arguments pass through locals. Slot 0, the field name, is input only
                // and is not written back.
                std::int32_t infoType = CLng(a[1]);
                std::string linkedTo = CStr(a[2]);
                Variant result(d.GetCustomPropertyValues(CStr(a[0]), infoType, linkedTo));
                // Written back whether or not a document is held. Without one the locals still
                // hold the caller's values, so at most the variant's type changes, for instance
                // from the text "3" to the number 3.
                a[1] = Variant(infoType);
                a[2] = Variant(linkedTo);
                return result;
              })
      .Method("GetLinkedAttachments", [](D& d, Args&) { return d.GetLinkedAttachments(); })
      .Method("GetAllExternalReferences2", {2, 0},
              [](D& d, Args& a) { return d.GetAllExternalReferences2(DmObjectArg(a[0]), a[1]); })
      .Method("GetSheetNames", [](D& d, Args&) { return d.GetSheetNames(); })
      .Method("IsSmartComponentDocument",
              [](D& d, Args&) { return Variant(d.IsSmartComponentDocument()); })
      .Method("GetChangedReferences", {2, 0},
              [](D& d, Args& a) { d.GetChangedReferences(a[0], a[1]); })
      .Method("GetKeyWordStream", {1, 0},
              [](D& d, Args& a) { return Variant(d.GetKeyWordStream(CStr(a[0]))); })
      .Method("GetComponentCount", [](D& d, Args&) { return Variant(d.GetComponentCount()); })
      .Method("GetKeyWordStream2", {1, 0},
              [](D& d, Args& a) {
                // Starts from the caller's object, so when the call does not complete the same
                // object goes back into the slot.
                ObjectRef stream = DmObjectArg(a[0]);
                Variant code(d.GetKeyWordStream2(stream));
                // Needed because the member fills the local reference and not the slot itself; the
                // return value carries only the code.
                a[0] = Variant(stream);
                return code;
              })
      .Get("PreviewStreamName", [](D& d, Args&) { return Variant(d.PreviewStreamName()); })
      .Method("GetPreviewBitmap", {1, 0}, WithResultCode(&D::GetPreviewBitmap))
      .Get("PreviewPNGStreamName", [](D& d, Args&) { return Variant(d.PreviewPNGStreamName()); })
      .Method("GetPreviewPNGBitmap", {1, 0}, WithResultCode(&D::GetPreviewPNGBitmap))
      .Method("GetTableNames", {1, 0}, [](D& d, Args& a) { return d.GetTableNames(CLng(a[0])); })
      .Method("GetTable", {1, 0}, [](D& d, Args& a) { return Variant(d.GetTable(CStr(a[0]))); })
      .Method("GetViews", [](D& d, Args&) { return d.GetViews(); })
      .Method("GetSheets", [](D& d, Args&) { return d.GetSheets(); })
      .Method("GetCutListItems", [](D& d, Args&) { return d.GetCutListItems(); })
      .Method("GetPreviewPNGBitmapBytes", {1, 0}, WithResultCode(&D::GetPreviewPNGBitmapBytes))
      .Method("GetPreviewBitmapBytes", {1, 0}, WithResultCode(&D::GetPreviewBitmapBytes))
      .Method("GetAllExternalReferences3", {3, 0}, [](D& d, Args& a) {
        // Slots 1 and 2 are passed by reference as variants, so the member empties and fills them
        // directly and no copying back is needed here.
        return d.GetAllExternalReferences3(DmObjectArg(a[0]), a[1], a[2]);
      });
}

}  // namespace nrvsw
