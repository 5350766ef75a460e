// The member table of SwDMDocument: the call-string evaluators call a document wrapper by name,
// and a call by name gives what the call through ISwDMDocument gives.
#include "docmgr/DmCustomPropertyMembers.h"
#include "docmgr/ISwDMApplication.h"
#include "docmgr/ISwDMSearchOption.h"
#include "docmgr/SwDMConfigurationMgr.h"
#include "docmgr/SwDMDocument.h"
#include "docmgr/SwDMSearchOption.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
using D = SwDMDocument;

// A member that takes a search option wrapper by reference.
template <typename Member>
auto WithSearchOption(Member member) {
  // Like the templates for result codes, this returns a function that holds only the member
  // pointer; the document comes in with each call.
  return [member](D& d, Args& a) {
    // The member takes its option by non-const reference to a shared pointer, so the pointer needs
    // a named local. The slot a[0] is not written again afterwards.
    std::shared_ptr<ISwDMSearchOption> option = SwDMSearchOption::FromArg(a[0]);
    return (d.*member)(option);
  };
}

// A summary property: get and let.
void Summary(platform::automation::MemberList<D>& m, const char* name, std::string (D::*get)(),
             void (D::*let)(const std::string&)) {
  // One name gets two entries, a read and a write. The write converts slot 0 to text, so a number
  // given for a title arrives as its text form.
  m.Get(name, [get](D& d, Args&) { return Variant((d.*get)()); }).Let(name, [let](D& d, Args& a) {
    (d.*let)(CStr(a[0]));
  });
}
}  // namespace

// Built on the first call and then shared by all documents. This works because the entries take
// the document as a parameter and keep no state of one document in the table.
const platform::automation::MemberTable& SwDMDocument::Members() const {
  static const platform::automation::MemberList<D> table = [] {
    platform::automation::MemberList<D> m("SwDMDocument");
    // Application and ConfigurationManager go through the private helpers and not the public
    // members of those names, because a variant needs an object reference and the public ones
    // return interface pointers.
    m.Get("Application", [](D& d, Args&) { return Variant(d.ApplicationObject()); })
        .Get("FullName", [](D& d, Args&) { return Variant(d.FullName()); })
        .Method("GetAllExternalReferences", {1, 0}, WithSearchOption(&D::GetAllExternalReferences))
        .Method("WhereUsed", {1, 0}, WithSearchOption(&D::WhereUsed))
        .Get("ConfigurationManager",
             [](D& d, Args&) { return Variant(ObjectRef(d.NewConfigurationManager())); })
        .Method("GetEDrawingsData", {1, 0},
                [](D& d, Args& a) { return Variant(d.GetEDrawingsData(CStr(a[0]))); })
        .Method("ReplaceReference", {2, 0},
                [](D& d, Args& a) { d.ReplaceReference(CStr(a[0]), CStr(a[1])); })
        .Method("GetLastUpdateStamp", [](D& d, Args&) { return Variant(d.GetLastUpdateStamp()); });
    // The custom-property members are registered by a helper from a shared header, which receives
    // the list by reference and extends it in place.
    AddCustomPropertyMembers(m);
    m.Method("GetVersion", [](D& d, Args&) {
       return Variant(d.GetVersion());
     }).Method("CloseDoc", [](D& d, Args&) { d.CloseDoc(); });
    // The five properties registered here can be read and written. The save and creation details
    // that follow have a read entry only, as the class offers no setter for them.
    Summary(m, "Title", &D::Title, &D::SetTitle);
    Summary(m, "Subject", &D::Subject, &D::SetSubject);
    Summary(m, "Author", &D::Author, &D::SetAuthor);
    Summary(m, "Keywords", &D::Keywords, &D::SetKeywords);
    Summary(m, "Comments", &D::Comments, &D::SetComments);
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
          // The second argument is the result code and goes both ways, while the method itself
          // returns nothing. Without the write-back below, a caller by name would never see the
          // code.
          std::int32_t result = CLng(a[1]);
          d.GetXmlStream(CStr(a[0]), result);
          a[1] = Variant(result);
        });
    // Has to run before the list is returned, since the finished table is const and takes no
    // further entries.
    AddLaterMembers(m);
    return m;
  }();
  // A reference is enough, because the static table outlives the call.
  return table;
}

}  // namespace nrvsw
