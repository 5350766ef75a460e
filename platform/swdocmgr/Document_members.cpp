// The document's late-bound members, all generations in one table; a member of a generation the
// document does not offer raises 438 from its typed member.
#include "platform/automation/Convert.h"
#include "platform/swdocmgr/Application.h"
#include "platform/swdocmgr/ConfigurationMgr.h"
#include "platform/swdocmgr/Document.h"
#include "platform/swdocmgr/SearchOption.h"

namespace platform::swdocmgr {

using automation::Args;
using automation::CLng;
using automation::CStr;
using automation::ObjectRef;
using automation::Variant;

namespace {

using D = SwDMDocument;
using List = automation::MemberList<D>;

// A summary text property: get and let.
void SummaryText(List& m, const char* name, std::string (DmDocument::*get)() const,
                 void (DmDocument::*let)(const std::string&)) {
  // Both lambdas keep their member pointer by value, since they run long after this function has
  // returned. The pointers belong to DmDocument, but apply to a SwDMDocument because it derives
  // from it. An assigned value arrives as a[0] and is converted to text before the setter runs.
  m.Get(name, [get](D& d, Args&) { return Variant((d.*get)()); }).Let(name, [let](D& d, Args& a) {
    (d.*let)(CStr(a[0]));
  });
}

// A member with one by-reference result code in argument `slot`.
template <typename F>
Variant WithCode(Args& a, std::size_t slot, F call) {
  // The caller's value seeds the code, so a member that left it alone would hand the same number
  // back, now as a Long.
  std::int32_t code = CLng(a[slot]);
  Variant value = call(code);
  // Writing back comes after the call: when the member raises, this line is not reached and the
  // argument keeps what the caller passed. The lambda can also still read its other arguments as
  // they came in.
  a[slot] = Variant(code);
  return value;
}

// The lambdas only convert arguments and results; the checks for a closed document are left to the
// typed members, so early and late binding behave alike. Where a method has a pair such as {2, 0},
// its first number equals the count of arguments the lambda reads, here a[0] and a[1]. A changed
// signature needs both adjusted.
void BaseMembers(List& m) {
  m.Get("FullName", [](D& d, Args&) { return Variant(d.FullName()); })
      .Method("GetAllExternalReferences", {1, 0},
              [](D& d, Args& a) { return d.GetAllExternalReferences(SearchOptionArg(a[0])); })
      .Method("WhereUsed", {1, 0}, [](D& d, Args& a) { return d.WhereUsed(SearchOptionArg(a[0])); })
      .Get("ConfigurationManager",
           [](D& d, Args&) { return Variant(ObjectRef(d.ConfigurationManager())); })
      .Method("GetEDrawingsData", {1, 0},
              [](D& d, Args& a) { return Variant(d.GetEDrawingsData(CStr(a[0]))); })
      .Method("ReplaceReference", {2, 0},
              [](D& d, Args& a) { d.ReplaceReference(CStr(a[0]), CStr(a[1])); })
      .Method("GetLastUpdateStamp", [](D& d, Args&) { return Variant(d.GetLastUpdateStamp()); })
      .Method("AddCustomProperty", {3, 0},
              [](D& d, Args& a) {
                // The conversions run before the typed member is entered, so an argument that
                // fails to convert is reported ahead of a closed document. C++ does not fix the
                // order among the three.
                return Variant(d.AddCustomProperty(CStr(a[0]), CLng(a[1]), CStr(a[2])));
              })
      .Method("GetCustomProperty", {2, 0},
              [](D& d, Args& a) {
                // The property's type takes the place of the result code: the value is the return
                // value, and a[1] receives the type as a Long.
                return WithCode(a, 1, [&](std::int32_t& type) {
                  return Variant(d.GetCustomProperty(CStr(a[0]), type));
                });
              })
      .Method("SetCustomProperty", {2, 0},
              [](D& d, Args& a) { d.SetCustomProperty(CStr(a[0]), CStr(a[1])); })
      .Method("DeleteCustomProperty", {1, 0},
              [](D& d, Args& a) { return Variant(d.DeleteCustomProperty(CStr(a[0]))); })
      .Method("GetCustomPropertyCount",
              [](D& d, Args&) { return Variant(d.GetCustomPropertyCount()); })
      .Method("GetCustomPropertyNames", [](D& d, Args&) { return d.GetCustomPropertyNames(); })
      .Method("GetVersion", [](D& d, Args&) { return Variant(d.GetVersion()); })
      .Method("CloseDoc", [](D& d, Args&) { d.CloseDoc(); });
  // These five texts can be read and assigned, so each gets a getter and a setter under one name.
  SummaryText(m, "Title", &DmDocument::Title, &DmDocument::SetTitle);
  SummaryText(m, "Subject", &DmDocument::Subject, &DmDocument::SetSubject);
  SummaryText(m, "Author", &DmDocument::Author, &DmDocument::SetAuthor);
  SummaryText(m, "Keywords", &DmDocument::Keywords, &DmDocument::SetKeywords);
  SummaryText(m, "Comments", &DmDocument::Comments, &DmDocument::SetComments);
  // LastSavedBy and the two dates are registered with Get alone, which leaves them without a
  // setter.
  m.Get("LastSavedBy", [](D& d, Args&) { return Variant(d.LastSavedBy()); })
      .Get("CreationDate", [](D& d, Args&) { return Variant(d.CreationDate()); })
      .Get("LastSavedDate", [](D& d, Args&) { return Variant(d.LastSavedDate()); })
      .Method("GetHyperLinksCount", [](D& d, Args&) { return Variant(d.GetHyperLinksCount()); })
      .Method("GetHyperLinkAt", {1, 0},
              [](D& d, Args& a) { return Variant(d.GetHyperLinkAt(CLng(a[0]))); })
      .Method("ModifyHyperLinkAt", {2, 0},
              [](D& d, Args& a) { d.ModifyHyperLinkAt(CLng(a[0]), CStr(a[1])); })
      .Method("IsDetachedDrawing", [](D& d, Args&) { return Variant(d.IsDetachedDrawing()); })
      .Method("Save", [](D& d, Args&) { return Variant(d.Save()); })
      .Method("SaveAs", {1, 0}, [](D& d, Args& a) { return Variant(d.SaveAs(CStr(a[0]))); })
      .Get("ToolboxPart", [](D& d, Args&) { return Variant(d.ToolboxPart()); })
      .Let("ToolboxPart", [](D& d, Args& a) { d.SetToolboxPart(CLng(a[0])); })
      .Method("GetXmlStream", {2, 0}, [](D& d, Args& a) {
        // GetXmlStream returns nothing itself, so the inner lambda supplies an empty Variant only
        // to fit WithCode. That value is discarded; what counts is the code written to a[1].
        WithCode(a, 1, [&](std::int32_t& result) {
          d.GetXmlStream(CStr(a[0]), result);
          return Variant();
        });
      });
}

// Outputs that are Variants in the typed member, such as the four property arrays, are passed as
// the argument slots themselves and written in place. Numbers and strings need a typed local and a
// write-back, which WithCode does for the numbers.
void FirstGeneration(List& m) {
  m.Method("AddInvisibleCustomProperty", {3, 0},
           [](D& d, Args& a) {
             return Variant(d.AddInvisibleCustomProperty(CStr(a[0]), CLng(a[1]), CStr(a[2])));
           })
      .Method("GetInvisibleCustomProperty", {2, 0},
              [](D& d, Args& a) {
                // The slot for the type is overwritten here too: the typed member sets the unknown
                // type on every call that passes its entry check.
                return WithCode(a, 1, [&](std::int32_t& type) {
                  return Variant(d.GetInvisibleCustomProperty(CStr(a[0]), type));
                });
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
                // WithCode serves one output only, so the linked text is carried by hand in this
                // local, which the inner lambda fills by reference.
                std::string linkedTo = CStr(a[2]);
                Variant value = WithCode(a, 1, [&](std::int32_t& type) {
                  return Variant(d.GetCustomPropertyValues(CStr(a[0]), type, linkedTo));
                });
                // Like the type, the linked text is stored only after the member has returned, so
                // an error leaves both arguments as they were. For a linked property that
                // evaluates to "12.5" the caller gets "12.5" as the result, the type in a[1] and
                // the expression in a[2]; for a plain one a[2] becomes an empty string.
                a[2] = Variant(linkedTo);
                return value;
              })
      .Method("GetLinkedAttachments", [](D& d, Args&) { return d.GetLinkedAttachments(); })
      .Method(
          "GetAllExternalReferences2", {2, 0},
          [](D& d, Args& a) { return d.GetAllExternalReferences2(SearchOptionArg(a[0]), a[1]); })
      .Method("GetSheetNames", [](D& d, Args&) { return d.GetSheetNames(); });
}

// Holds the second to fourth generations together. The order of entries says nothing about the
// generation, as GetAllExternalReferences3 of the third stands after the byte members of the
// fourth; what decides is the number the typed member passes to Enter. A new member needs both its
// entry here and that number.
void LaterGenerations(List& m) {
  m.Method("IsSmartComponentDocument",
           [](D& d, Args&) { return Variant(d.IsSmartComponentDocument()); })
      .Method("GetChangedReferences", {2, 0},
              [](D& d, Args& a) { d.GetChangedReferences(a[0], a[1]); })
      .Method("GetKeyWordStream", {1, 0},
              [](D& d, Args& a) { return Variant(d.GetKeyWordStream(CStr(a[0]))); })
      .Method("GetComponentCount", [](D& d, Args&) { return Variant(d.GetComponentCount()); })
      .Method("GetKeyWordStream2", {1, 0},
              [](D& d, Args& a) {
                // An argument that holds no object is passed on as a null reference instead of
                // being converted.
                ObjectRef stream = a[0].IsObject() ? a[0].AsObject() : nullptr;
                std::int32_t code = d.GetKeyWordStream2(stream);
                // Only a real object is written back. An argument that came in as a number or
                // Empty therefore keeps its value and is not turned into Nothing, while the "no
                // data" code goes out as the return value.
                if (stream) a[0] = Variant(stream);
                return Variant(code);
              })
      .Get("PreviewStreamName", [](D& d, Args&) { return Variant(d.PreviewStreamName()); })
      .Method("GetPreviewBitmap", {1, 0},
              [](D& d, Args& a) {
                // The sole argument is the result code, in slot 0; the picture object is the
                // return value.
                return WithCode(a, 0, [&](std::int32_t& result) {
                  return Variant(d.GetPreviewBitmap(result));
                });
              })
      .Get("PreviewPNGStreamName", [](D& d, Args&) { return Variant(d.PreviewPNGStreamName()); })
      .Method("GetPreviewPNGBitmap", {1, 0},
              [](D& d, Args& a) {
                return WithCode(a, 0, [&](std::int32_t& result) {
                  return Variant(d.GetPreviewPNGBitmap(result));
                });
              })
      .Method("GetTableNames", {1, 0}, [](D& d, Args& a) { return d.GetTableNames(CLng(a[0])); })
      .Method("GetTable", {1, 0}, [](D& d, Args& a) { return Variant(d.GetTable(CStr(a[0]))); })
      .Method("GetViews", [](D& d, Args&) { return d.GetViews(); })
      .Method("GetSheets", [](D& d, Args&) { return d.GetSheets(); })
      .Method("GetCutListItems", [](D& d, Args&) { return d.GetCutListItems(); })
      .Method("GetPreviewPNGBitmapBytes", {1, 0},
              [](D& d, Args& a) {
                // The byte members already return a Variant, so the lambda passes it through
                // without wrapping it again.
                return WithCode(a, 0,
                                [&](std::int32_t& r) { return d.GetPreviewPNGBitmapBytes(r); });
              })
      .Method("GetPreviewBitmapBytes", {1, 0},
              [](D& d, Args& a) {
                return WithCode(a, 0, [&](std::int32_t& r) { return d.GetPreviewBitmapBytes(r); });
              })
      .Method("GetAllExternalReferences3", {3, 0}, [](D& d, Args& a) {
        // Both flag arrays are written straight into a[1] and a[2]. They match the returned names
        // index by index, and all three are Empty when there are no references.
        return d.GetAllExternalReferences3(SearchOptionArg(a[0]), a[1], a[2]);
      });
}

}  // namespace

// One table serves all documents: the lambdas receive the document as an argument and keep no
// state of any single one. It is built on the first call, and C++ guarantees that a local static
// is initialised once even when threads arrive together. The returned reference stays valid until
// the program shuts down its statics.
const automation::MemberTable& SwDMDocument::Members() const {
  // The table is filled inside a lambda so that it can be const afterwards; the three builders
  // need it changeable, and nothing can be added once this has run.
  static const List table = [] {
    List m("SwDMDocument");
    BaseMembers(m);
    FirstGeneration(m);
    LaterGenerations(m);
    return m;
  }();
  return table;
}

}  // namespace platform::swdocmgr
