// The document wrapper's members 39 to 68: invisible custom properties, the combined property
// query, sheets, references with the Document Manager's own search option, changed references,
// keyword streams, previews, tables, views and cut lists. Each goes through the interface
// generation it needs (MyDoc to MyDoc4); without that reference it calls nothing and returns its
// empty value. What these members hand out is the Document Manager's own, never wrapped.
#include "docmgr/SwDMDocument.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/swdocmgr/DmObject.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::InvokeKind;
using platform::automation::ObjectIn;
using platform::automation::ObjectRef;

namespace {
// Handed to every DmScope opened in this file. Members that go through AddProperty, TextProperty
// or ArrayResult get the same class name from the file that defines those helpers.
constexpr const char* kClass = "SwDMDocument";
}  // namespace

// ---------------------------------------------------------------- invisible custom properties

bool SwDMDocument::AddInvisibleCustomProperty(const std::string& FieldName, std::int32_t FieldType,
                                              const std::string& FieldValue) {
  // AddProperty uses this one name for the log scope, for the member called on the held document
  // and for the label of the result, so it has to match the Document Manager's spelling exactly.
  return AddProperty("AddInvisibleCustomProperty", FieldName, FieldType, FieldValue);
}

std::string SwDMDocument::GetInvisibleCustomProperty(const std::string& FieldName,
                                                     std::int32_t& InfoType) {
  // InfoType goes both ways: PropertyValue sends it in as the second argument and afterwards reads
  // it back from there.
  return PropertyValue("GetInvisibleCustomProperty", FieldName, InfoType);
}

void SwDMDocument::SetInvisibleCustomProperty(const std::string& FieldName,
                                              const std::string& newValue) {
  SetProperty("SetInvisibleCustomProperty", FieldName, newValue);
}

bool SwDMDocument::DeleteInvisibleCustomProperty(const std::string& FieldName) {
  return DeleteProperty("DeleteInvisibleCustomProperty", FieldName);
}

std::int32_t SwDMDocument::GetInvisibleCustomPropertyCount() {
  // The last name labels the result and drops the leading Get here, while GetCustomPropertyCount
  // keeps it in its label.
  return ForwardNumber("GetInvisibleCustomPropertyCount", "GetInvisibleCustomPropertyCount",
                       "InvisibleCustomPropertyCount");
}

platform::automation::Variant SwDMDocument::GetInvisibleCustomPropertyNames() {
  // Held() is the document's first interface generation. ArrayResult takes the reference as a
  // parameter so that members of later generations can share it.
  return ArrayResult("GetInvisibleCustomPropertyNames", Held());
}

void SwDMDocument::GetAllCustomPropertyNamesAndValues(Variant& names, Variant& types,
                                                      Variant& linkedTo, Variant& values) {
  // The descriptions of the arrays are built only while their lines are written.
  DmMessage entry;
  if (DmNeedLog(NrvLogProcEntry)) {
    // These three arrays are described as the caller passed them, so the entry has to be built
    // before they are emptied below. The fourth array, values, is left to the exit line.
    entry.Array("namesArrayItemsType", "namesArrayItemsCount", names)
        .Array("typesArrayItemsType", "typesArrayItemsCount", types)
        .Array("linkedToArrayItemsType", "linkedToArrayItemsCount", linkedTo);
  }
  DmScope scope(kClass, "GetAllCustomPropertyNamesAndValues", entry);
  if (Held()) {
    // Emptied before the call, so a call that fails leaves four empty variants and not the
    // caller's old arrays. Without a held document this block is skipped and the caller's variants
    // stay as they were.
    names = types = linkedTo = values = Variant();
    // Four empty slots for the call to fill, in the member's own order: names at 0, types at 1,
    // linkedTo at 2, values at 3.
    Args args{Variant(), Variant(), Variant(), Variant()};
    // The slots are copied out only when Run reports that the call completed, so the four results
    // change together or stay empty together.
    if (scope.Run(
            [&] { CallHeld("GetAllCustomPropertyNamesAndValues", InvokeKind::Method, args); })) {
      names = args[0];
      types = args[1];
      linkedTo = args[2];
      values = args[3];
    }
  }
  // Reached on each path, with or without a document. The lambda puts off describing the array
  // until the line is really written, and by then values holds its final content.
  scope.ExitWhenLogged([&] {
    return std::string(DmMessage().Array("valuesArrayItemsType", "valuesArrayItemsCount", values));
  });
}

// ---------------------------------------------------------------- sheets, values, attachments

std::int32_t SwDMDocument::GetSheetCount() {
  return ForwardNumber("GetSheetCount", "GetSheetCount", "SheetCount");
}

std::string SwDMDocument::GetActiveSheetName() {
  // Called as a method, although it takes no arguments and reads like a property; the invoke kind
  // has to agree with how the Document Manager declares the member.
  return ForwardText("GetActiveSheetName", "GetActiveSheetName", InvokeKind::Method,
                     "ActiveSheetName");
}

std::string SwDMDocument::GetCustomPropertyValues(const std::string& FieldName,
                                                  std::int32_t& InfoType, std::string& linkedTo) {
  DmScope scope(kClass, "GetCustomPropertyValues", DmMessage().Number("InfoType", InfoType));
  // This has to come before args is built, because args copies linkedTo. With a document the call
  // starts from an empty text; without one, a caller's "A" goes into args[2] and comes back as
  // "A".
  if (Held()) linkedTo.clear();
  Args args{Variant(FieldName), Variant(InfoType), Variant(linkedTo)};
  const std::string result = ForwardText(scope, "GetCustomPropertyValues", InvokeKind::Method, args,
                                         "CustomPropertyValues");
  // Without MyDoc the arguments still hold what the caller gave.
  scope.Run([&] {
    // InfoType is converted first. If that conversion fails, the next line is not reached and
    // linkedTo keeps what it held before this block.
    InfoType = CLng(args[1]);
    linkedTo = CStr(args[2]);
  });
  return result;
}

platform::automation::Variant SwDMDocument::GetLinkedAttachments() {
  return ArrayResult("GetLinkedAttachments", Held());
}

platform::automation::Variant SwDMDocument::GetSheetNames() {
  return ArrayResult("GetSheetNames", Held());
}

// ---------------------------------------------------------------- references with a search option

platform::automation::Variant SwDMDocument::ReferencesWithOption(
    const char* member, const ObjectRef& through, const ObjectRef& pSrcOption,
    std::initializer_list<Variant*> outs) {
  // Shared by the second and third form of the external reference query. They differ only in the
  // member name, the interface they go through and the number of out-arguments.
  DmScope scope(kClass, member);
  Variant result;
  if (through) {
    // Emptied only when there is an interface to call. A call that fails therefore leaves the
    // out-arguments empty, while without the interface they keep the caller's values.
    for (Variant* out : outs) *out = Variant();
    // Converting the option, calling and copying back share one Run, so a failure in any of them
    // skips the rest.
    scope.Run([&] {
      // The Document Manager's own option; a wrapper of ours fails here with a type mismatch.
      const ObjectRef option =
          DmInterface(Variant(pSrcOption), platform::swdocmgr::iid::kSearchOption);
      Args args{Variant(option)};
      // One empty slot for each out-argument behind the option: GetAllExternalReferences2 sends
      // two arguments in all, GetAllExternalReferences3 sends three.
      for (std::size_t i = 0; i < outs.size(); ++i) args.emplace_back();
      result = platform::automation::CallByName(through, member, InvokeKind::Method, args);
      // Copying starts at 1 because slot 0 holds the option. For GetAllExternalReferences3,
      // brokenRefVar takes args[1] and IsVirtual takes args[2].
      std::size_t at = 1;
      for (Variant* out : outs) *out = args[at++];
    });
  }
  scope.ExitWithArrayLine(result);
  return result;
}

platform::automation::Variant SwDMDocument::GetAllExternalReferences2(const ObjectRef& pSrcOption,
                                                                      Variant& brokenRefVar) {
  // The braces list the out-arguments in the order in which the Document Manager's member takes
  // them. The list holds pointers, so the caller's own variant is filled.
  return ReferencesWithOption("GetAllExternalReferences2", Held(), pSrcOption, {&brokenRefVar});
}

platform::automation::Variant SwDMDocument::GetAllExternalReferences3(const ObjectRef& pSrcOption,
                                                                      Variant& brokenRefVar,
                                                                      Variant& IsVirtual) {
  // This form goes through MyDoc3. A document held only under earlier generations gets an empty
  // result, and both out-arguments stay as they were.
  return ReferencesWithOption("GetAllExternalReferences3", myDoc3_, pSrcOption,
                              {&brokenRefVar, &IsVirtual});
}

// ---------------------------------------------------------------- second generation

bool SwDMDocument::IsSmartComponentDocument() {
  DmScope scope(kClass, "IsSmartComponentDocument");
  Args none;
  // The interface is passed explicitly, because the shorter ForwardFlag overload used by
  // IsDetachedDrawing names none.
  return ForwardFlag(scope, myDoc2_, "IsSmartComponentDocument", none, "SmartComponentDocument");
}

void SwDMDocument::GetChangedReferences(Variant& originalreferences, Variant& newreferences) {
  DmMessage entry;
  if (DmNeedLog(NrvLogProcEntry))
    entry.Array("originalreferencesType", "originalreferencesCount", originalreferences);
  DmScope scope(kClass, "GetChangedReferences", entry);
  if (myDoc2_) {
    // Both variants are cleared after the entry line has described the old originalreferences and
    // before the call, so a failed call cannot leave stale lists behind.
    originalreferences = newreferences = Variant();
    Args args{Variant(), Variant()};
    if (scope.Run([&] {
          platform::automation::CallByName(myDoc2_, "GetChangedReferences", InvokeKind::Method,
                                           args);
        })) {
      // Slot 0 is the list of original references and slot 1 the list of new ones. Both are taken
      // only after a completed call.
      originalreferences = args[0];
      newreferences = args[1];
    }
  }
  scope.ExitWhenLogged([&] {
    return std::string(DmMessage().Array("newreferencesType", "newreferencesCount", newreferences));
  });
}

std::int32_t SwDMDocument::GetKeyWordStream(const std::string& xmlFileName) {
  DmScope scope(kClass, "GetKeyWordStream", DmMessage().Text("xmlFileName", xmlFileName));
  Args args{Variant(xmlFileName)};
  // The number handed back is labelled as an error code in the log, under the same label
  // GetKeyWordStream2 uses.
  return ForwardNumber(scope, myDoc2_, "GetKeyWordStream", InvokeKind::Method, args,
                       "XmlDataError");
}

std::int32_t SwDMDocument::GetComponentCount() {
  DmScope scope(kClass, "GetComponentCount");
  Args none;
  return ForwardNumber(scope, myDoc2_, "GetComponentCount", InvokeKind::Method, none,
                       "ComponentCount");
}

// ---------------------------------------------------------------- third and fourth generation

std::int32_t SwDMDocument::GetKeyWordStream2(ObjectRef& xmlStream) {
  DmScope scope(kClass, "GetKeyWordStream2");
  // A stream argument of its own: the caller's keeps its value unless the call completes.
  Args args{Variant::Nothing()};
  // This 0 is also what the caller gets when MyDoc3 is not held or the call fails, so 0 alone does
  // not prove that a stream was delivered.
  std::int32_t result = 0;
  if (myDoc3_) {
    scope.Run([&] {
      // The code is converted before the stream is taken over. If the call or this conversion
      // fails, the line below is not reached and xmlStream keeps the caller's object.
      result = CLng(
          platform::automation::CallByName(myDoc3_, "GetKeyWordStream2", InvokeKind::Method, args));
      xmlStream = ObjectIn(args[0]);
    });
  }
  scope.Exit(DmMessage().Number("XmlDataError", result));
  return result;
}

// Read as a property, unlike the preview pictures, which are methods with a result code.
std::string SwDMDocument::PreviewStreamName() { return TextProperty("PreviewStreamName", myDoc3_); }

std::string SwDMDocument::PreviewPNGStreamName() {
  return TextProperty("PreviewPNGStreamName", myDoc3_);
}

// Both picture formats share this path: the member name selects the format and label names the
// picture on the exit line.
ObjectRef SwDMDocument::Preview(const char* member, const char* label, std::int32_t& result) {
  DmScope scope(kClass, member);
  // The caller's result travels in as the only argument, and the call can overwrite it in place.
  Args args{Variant(result)};
  const ObjectRef picture =
      ObjectIn(ForwardValue(scope, myDoc3_, member, InvokeKind::Method, args));
  // Copied back before the exit line is written, so the line shows the new code. Without MyDoc3
  // the argument is untouched: a 7 passed in comes back as 7.
  scope.Run([&] { result = CLng(args[0]); });
  // The presence word of a picture is its automation type name.
  scope.Exit(DmMessage()
                 .Ref(label, platform::automation::TypeName(Variant(picture)))
                 .Number("Result", result));
  return picture;
}

ObjectRef SwDMDocument::GetPreviewBitmap(std::int32_t& result) {
  return Preview("GetPreviewBitmap", "PreviewBitmap", result);
}

ObjectRef SwDMDocument::GetPreviewPNGBitmap(std::int32_t& result) {
  return Preview("GetPreviewPNGBitmap", "PreviewPNGBitmap", result);
}

platform::automation::Variant SwDMDocument::GetTableNames(std::int32_t TableType) {
  Args args{Variant(TableType)};
  // The table type appears on the entry line as the plain number the caller gave; no range is
  // checked here before it is handed on.
  return ArrayResult("GetTableNames", myDoc3_, args, DmMessage().Number("TableType", TableType));
}

platform::automation::Variant SwDMDocument::GetViews() { return ArrayResult("GetViews", myDoc3_); }

platform::automation::Variant SwDMDocument::GetSheets() {
  return ArrayResult("GetSheets", myDoc3_);
}

platform::automation::Variant SwDMDocument::GetCutListItems() {
  return ArrayResult("GetCutListItems", myDoc3_);
}

platform::automation::Variant SwDMDocument::PreviewBytes(const char* member, std::int32_t& result) {
  DmScope scope(kClass, member);
  Args args{Variant(result)};
  // The same round trip as in Preview, but through MyDoc4 and with an array as the answer, so the
  // exit line gives the array's type and item count and no type name of an object.
  const Variant bytes = ForwardValue(scope, myDoc4_, member, InvokeKind::Method, args);
  scope.Run([&] { result = CLng(args[0]); });
  scope.ExitWhenLogged([&] {
    return std::string(DmMessage()
                           .Array("ReturnArrayTypeName", "ReturnArrayItemsCount", bytes)
                           .Number("Result", result));
  });
  return bytes;
}

platform::automation::Variant SwDMDocument::GetPreviewPNGBitmapBytes(std::int32_t& result) {
  return PreviewBytes("GetPreviewPNGBitmapBytes", result);
}

platform::automation::Variant SwDMDocument::GetPreviewBitmapBytes(std::int32_t& result) {
  return PreviewBytes("GetPreviewBitmapBytes", result);
}

}  // namespace nrvsw
