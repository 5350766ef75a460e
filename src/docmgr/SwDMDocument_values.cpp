// The document wrapper's members 6 to 38: custom properties, summary information, hyperlinks,
// saving and closing, each handed on to MyDoc while it is held.
#include "docmgr/SwDMDocument.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CLng;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;

namespace {
// Handed to every DmScope opened in this file, including those of the helpers that the later
// members also use.
constexpr const char* kClass = "SwDMDocument";
}  // namespace

std::string SwDMDocument::TextProperty(const char* property) {
  // Properties of the first generation go through MyDoc; the two preview stream names use the
  // other overload with MyDoc3.
  return TextProperty(property, Held());
}

std::string SwDMDocument::TextProperty(const char* property, const ObjectRef& through) {
  // PropertyGet turns the name into the form the log uses for a property read, while the entry
  // message carries the bare property name.
  DmScope scope(kClass, PropertyGet(property), property, "");
  Args none;
  // The name is used twice, once as the property to read and once as the label of the text that
  // came back.
  return ForwardText(scope, through, property, InvokeKind::PropertyGet, none, property);
}

// Serves the methods of each interface generation that return an array; the caller chooses the
// generation with through. The arguments come by reference because the call may write to them.
platform::automation::Variant SwDMDocument::ArrayResult(const char* member,
                                                        const ObjectRef& through, Args& args,
                                                        const std::string& entryMessage) {
  DmScope scope(kClass, member, entryMessage);
  const Variant result = ForwardValue(scope, through, member, InvokeKind::Method, args);
  // Written after the call, because the line describes the array that was returned.
  scope.ExitWithArrayLine(result);
  return result;
}

platform::automation::Variant SwDMDocument::ArrayResult(const char* member,
                                                        const ObjectRef& through) {
  // An empty list still has to be a named variable, since the other overload takes it by non-const
  // reference.
  Args none;
  return ArrayResult(member, through, none);
}

void SwDMDocument::LetProperty(const char* property, const std::string& entryMessage,
                               const Variant& value) {
  // The entry message is built by the caller, because the value may be text, as for the summary
  // fields, or a number, as for ToolboxPart.
  DmScope scope(kClass, PropertyLet(property), entryMessage);
  // A property is written by passing its new value as the single argument of a PropertyPut call.
  Args args{value};
  ForwardValue(scope, property, InvokeKind::PropertyPut, args);
}

std::int32_t SwDMDocument::GetEDrawingsData(const std::string& eModelFileName) {
  DmScope scope(kClass, "GetEDrawingsData", DmMessage().Text("eModelFileName", eModelFileName));
  Args args{Variant(eModelFileName)};
  // The first name is the member to call and the last one the label of the number that is
  // returned.
  return ForwardNumber(scope, "GetEDrawingsData", InvokeKind::Method, args, "GetEDrawingsData");
}

void SwDMDocument::ReplaceReference(const std::string& OriginalReference,
                                    const std::string& ReplacementReference) {
  DmScope scope(kClass, "ReplaceReference",
                DmMessage()
                    .Text("OriginalReference", OriginalReference)
                    .Text("ReplacementReference", ReplacementReference));
  // The order matters: the reference to look for comes first, its replacement second. Swapped, the
  // call would search for the new name.
  Args args{Variant(OriginalReference), Variant(ReplacementReference)};
  // The value handed back by ForwardValue is dropped, so a caller of this member gets no sign of
  // whether the replacement took place.
  ForwardValue(scope, "ReplaceReference", InvokeKind::Method, args);
}

std::int32_t SwDMDocument::GetLastUpdateStamp() {
  return ForwardNumber("GetLastUpdateStamp", "GetLastUpdateStamp", "GetLastUpdateStamp");
}

// ---------------------------------------------------------------- custom properties

bool SwDMDocument::AddProperty(const char* member, const std::string& FieldName,
                               std::int32_t FieldType, const std::string& FieldValue) {
  // The entry line is written from the caller's values before the call, so a failed attempt still
  // shows what was to be added.
  DmScope scope(kClass, member,
                DmMessage()
                    .Text("FieldName", FieldName)
                    .Number("FieldType", FieldType)
                    .Text("FieldValue", FieldValue));
  Args args{Variant(FieldName), Variant(FieldType), Variant(FieldValue)};
  // The same name is passed as the member to call and as the label of the flag. This is how one
  // body serves both the visible and the invisible properties.
  return ForwardFlag(scope, member, args, member);
}

std::string SwDMDocument::PropertyValue(const char* member, const std::string& FieldName,
                                        std::int32_t& InfoType) {
  // The line shows InfoType as the caller passed it; the type found by the call arrives only
  // afterwards.
  DmScope scope(kClass, member,
                DmMessage().Text("FieldName", FieldName).Number("CustomInfoType", InfoType));
  // Slot 1 carries InfoType in and out. If the caller passes 0 and the call stores 30 there,
  // InfoType ends up as 30 while the text is the return value.
  Args args{Variant(FieldName), Variant(InfoType)};
  const std::string result = ForwardText(scope, member, InvokeKind::Method, args, member);
  // Unchanged without MyDoc: the argument still holds what the caller gave.
  scope.Run([&] { InfoType = CLng(args[1]); });
  return result;
}

void SwDMDocument::SetProperty(const char* member, const std::string& FieldName,
                               const std::string& newValue) {
  DmScope scope(kClass, member,
                DmMessage().Text("FieldName", FieldName).Text("newValue", newValue));
  Args args{Variant(FieldName), Variant(newValue)};
  // No result is passed on, so a caller who must know whether the value was stored has to read the
  // property again.
  ForwardValue(scope, member, InvokeKind::Method, args);
}

bool SwDMDocument::DeleteProperty(const char* member, const std::string& FieldName) {
  DmScope scope(kClass, member, DmMessage().Text("FieldName", FieldName));
  Args args{Variant(FieldName)};
  // The flag is the Document Manager's answer, handed on as it is; nothing here looks first
  // whether the property exists.
  return ForwardFlag(scope, member, args, member);
}

bool SwDMDocument::AddCustomProperty(const std::string& FieldName, std::int32_t FieldType,
                                     const std::string& FieldValue) {
  return AddProperty("AddCustomProperty", FieldName, FieldType, FieldValue);
}

std::string SwDMDocument::GetCustomProperty(const std::string& FieldName, std::int32_t& InfoType) {
  // InfoType is an in-out argument here too and keeps the caller's value when no document is held.
  return PropertyValue("GetCustomProperty", FieldName, InfoType);
}

void SwDMDocument::SetCustomProperty(const std::string& FieldName, const std::string& newValue) {
  SetProperty("SetCustomProperty", FieldName, newValue);
}

bool SwDMDocument::DeleteCustomProperty(const std::string& FieldName) {
  return DeleteProperty("DeleteCustomProperty", FieldName);
}

std::int32_t SwDMDocument::GetCustomPropertyCount() {
  return ForwardNumber("GetCustomPropertyCount", "GetCustomPropertyCount",
                       "GetCustomPropertyCount");
}

platform::automation::Variant SwDMDocument::GetCustomPropertyNames() {
  // The names come back as one variant holding an array, the same form the invisible properties
  // use.
  return ArrayResult("GetCustomPropertyNames", Held());
}

std::int32_t SwDMDocument::GetVersion() {
  return ForwardNumber("GetVersion", "GetVersion", "GetVersion");
}

void SwDMDocument::CloseDoc() {
  DmScope scope(kClass, "CloseDoc");
  // Only the call is handed on. The wrapper does not drop its held interfaces here, so a member
  // called afterwards still goes to the same document object.
  ForwardValue(scope, "CloseDoc", InvokeKind::Method);
}

// ---------------------------------------------------------------- summary information

std::string SwDMDocument::Title() { return TextProperty("Title"); }
void SwDMDocument::SetTitle(const std::string& Title) {
  // The three parts are the property to write, the line for the log and the value itself. The
  // parameter hides the member function of the same name, which is harmless as only the text is
  // needed.
  LetProperty("Title", DmMessage().Text("Title", Title), Variant(Title));
}
std::string SwDMDocument::Subject() { return TextProperty("Subject"); }
void SwDMDocument::SetSubject(const std::string& subj) {
  // The log names the property, Subject, and not the parameter, so the entry line reads like those
  // of the other summary fields.
  LetProperty("Subject", DmMessage().Text("Subject", subj), Variant(subj));
}
std::string SwDMDocument::Author() { return TextProperty("Author"); }
void SwDMDocument::SetAuthor(const std::string& Author) {
  LetProperty("Author", DmMessage().Text("Author", Author), Variant(Author));
}
std::string SwDMDocument::Keywords() { return TextProperty("Keywords"); }
void SwDMDocument::SetKeywords(const std::string& Keywords) {
  LetProperty("Keywords", DmMessage().Text("Keywords", Keywords), Variant(Keywords));
}
std::string SwDMDocument::Comments() { return TextProperty("Comments"); }
void SwDMDocument::SetComments(const std::string& Comments) {
  LetProperty("Comments", DmMessage().Text("Comments", Comments), Variant(Comments));
}
// This and the two dates below have no matching setter. The dates are handed on as the text the
// Document Manager gives, without parsing.
std::string SwDMDocument::LastSavedBy() { return TextProperty("LastSavedBy"); }
std::string SwDMDocument::CreationDate() { return TextProperty("CreationDate"); }
std::string SwDMDocument::LastSavedDate() { return TextProperty("LastSavedDate"); }

// ---------------------------------------------------------------- hyperlinks

std::int32_t SwDMDocument::GetHyperLinksCount() {
  return ForwardNumber("GetHyperLinksCount", "GetHyperLinksCount", "GetHyperLinksCount");
}

std::string SwDMDocument::GetHyperLinkAt(std::int32_t at) {
  DmScope scope(kClass, "GetHyperLinkAt", DmMessage().Number("at", at));
  // The index is handed on unchanged, with no range check and no shift, so its base and limits are
  // the Document Manager's. ModifyHyperLinkAt treats its index the same way.
  Args args{Variant(at)};
  return ForwardText(scope, "GetHyperLinkAt", InvokeKind::Method, args, "HyperLinkAt");
}

void SwDMDocument::ModifyHyperLinkAt(std::int32_t at, const std::string& newlink) {
  DmScope scope(kClass, "ModifyHyperLinkAt", DmMessage().Number("at", at).Text("newlink", newlink));
  // Position first, new link second, the order in which the member takes them.
  Args args{Variant(at), Variant(newlink)};
  ForwardValue(scope, "ModifyHyperLinkAt", InvokeKind::Method, args);
}

bool SwDMDocument::IsDetachedDrawing() {
  return ForwardFlag("IsDetachedDrawing", "IsDetachedDrawing", "DetachedDrawing");
}

// ---------------------------------------------------------------- saving, toolbox, XML

std::int32_t SwDMDocument::Save() { return ForwardNumber("Save", "Save", "Save"); }

std::int32_t SwDMDocument::SaveAs(const std::string& saveName) {
  DmScope scope(kClass, "SaveAs", DmMessage().Text("saveName", saveName));
  Args args{Variant(saveName)};
  // As with Save, the outcome is in the returned number. The wrapper keeps its held document and
  // does not reopen anything under the new name.
  return ForwardNumber(scope, "SaveAs", InvokeKind::Method, args, "SaveAs");
}

std::int32_t SwDMDocument::ToolboxPart() {
  // No entry message is given here, unlike TextProperty, and the value is read as a number, so
  // this property has its own body.
  DmScope scope(kClass, PropertyGet("ToolboxPart"));
  Args none;
  return ForwardNumber(scope, "ToolboxPart", InvokeKind::PropertyGet, none, "ToolboxPart");
}

void SwDMDocument::SetToolboxPart(std::int32_t bRet) {
  // The value is written as the number it is, despite the parameter's name; it is not reduced to
  // true or false.
  LetProperty("ToolboxPart", DmMessage().Number("ToolboxPart", bRet), Variant(bRet));
}

void SwDMDocument::GetXmlStream(const std::string& xmlFileName, std::int32_t& result) {
  DmScope scope(kClass, "GetXmlStream", DmMessage().Text("xmlFileName", xmlFileName));
  // The second slot carries the result code in and out, and the call writes its answer there.
  Args args{Variant(xmlFileName), Variant(result)};
  ForwardValue(scope, "GetXmlStream", InvokeKind::Method, args);
  // Has to come before the exit line, which reports result. Without a held document the slot still
  // holds the caller's value, so a 5 passed in stays 5 and is logged as 5.
  scope.Run([&] { result = CLng(args[1]); });
  scope.Exit(DmMessage().Number("result", result));
}

}  // namespace nrvsw
