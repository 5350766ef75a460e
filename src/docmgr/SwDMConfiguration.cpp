/*
 * Forwards the members of one configuration to the held Document Manager object and writes their
 * arguments and answers to the log. Simple getters use the inherited one-line helpers. Members
 * with arguments follow one pattern: open a scope with the entry message, pack the arguments into
 * Args, call ForwardValue, convert the answer inside scope.Run, then write the exit message.
 * GetComponents departs from it, because it wraps the elements of the answer in new SwDMComponent
 * objects. The application and document come from the parent fields of DmChildWrapper and are not
 * asked of the held object.
 */
#include "docmgr/SwDMConfiguration.h"

#include "docmgr/ISwDMApplication.h"
#include "docmgr/ISwDMDocument.h"
#include "docmgr/SwDMComponent.h"
#include "platform/automation/Convert.h"
#include "platform/swdocmgr/DmObject.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
using platform::automation::VarType;

namespace {
constexpr const char* kClass = "SwDMConfiguration";
}  // namespace

SwDMConfiguration::SwDMConfiguration()
    : DmChildWrapper(kClass, "MyCfg", platform::swdocmgr::iid::kConfiguration) {}

// The constructor is private; the friend declaration for DmWrapper is what lets Make reach it.
std::shared_ptr<SwDMConfiguration> SwDMConfiguration::New() { return Make<SwDMConfiguration>(); }

std::shared_ptr<ISwDMApplication> SwDMConfiguration::Application() { return ParentApplication(); }

std::shared_ptr<ISwDMDocument> SwDMConfiguration::Document() { return ParentDocument(); }

std::string SwDMConfiguration::Name() {
  return ForwardText(PropertyGet("Name"), "Name", InvokeKind::PropertyGet, "Name");
}

std::string SwDMConfiguration::StreamName() {
  return ForwardText(PropertyGet("StreamName"), "StreamName", InvokeKind::PropertyGet,
                     "StreamName");
}

std::int32_t SwDMConfiguration::GetLastUpdateStamp() {
  return ForwardNumber("GetLastUpdateStamp", "GetLastUpdateStamp", "GetLastUpdateStamp");
}

platform::automation::Variant SwDMConfiguration::GetMassProperties(std::int32_t& bRet) {
  DmScope scope(kClass, "GetMassProperties", DmMessage().Number("bRet", bRet));
  // The slot starts with the caller's number. If the call leaves it alone, the caller gets the
  // same number back: 5 in, 5 out.
  Args args{Variant(bRet)};
  const Variant result = ForwardValue(scope, "GetMassProperties", InvokeKind::Method, args);
  scope.Run([&] { bRet = CLng(args[0]); });
  // The exit line carries only bRet; the mass properties themselves are returned but not logged
  // here.
  scope.Exit(DmMessage().Number("bRet", bRet));
  return result;
}

bool SwDMConfiguration::AddCustomProperty(const std::string& FieldName,
                                          std::int32_t SwDmCustomInfoType,
                                          const std::string& FieldValue) {
  DmScope scope(kClass, "AddCustomProperty",
                DmMessage()
                    .Text("FieldName", FieldName)
                    .Number("SwDmCustomInfoType", SwDmCustomInfoType)
                    .Text("FieldValue", FieldValue));
  Args args{Variant(FieldName), Variant(SwDmCustomInfoType), Variant(FieldValue)};
  const Variant answer = ForwardValue(scope, "AddCustomProperty", InvokeKind::Method, args);
  // Starts as false, so a failed conversion of the answer leaves false and not an undefined value.
  bool result = false;
  scope.Run([&] { result = CBool(answer); });
  scope.Exit(DmMessage().Flag("AddCustomProperty", result));
  return result;
}

std::string SwDMConfiguration::GetCustomProperty(const std::string& FieldName,
                                                 std::int32_t& InfoType) {
  DmScope scope(kClass, "GetCustomProperty",
                DmMessage().Text("FieldName", FieldName).Number("CustomInfoType", InfoType));
  Args args{Variant(FieldName), Variant(InfoType)};
  const Variant answer = ForwardValue(scope, "GetCustomProperty", InvokeKind::Method, args);
  std::string result;
  scope.Run([&] {
    // The type is stored before the text is converted. If CStr fails, InfoType already has its new
    // value while result is still empty.
    InfoType = CLng(args[1]);
    result = CStr(answer);
  });
  // Only the text is written; the type that came back in InfoType does not appear in the exit
  // message.
  scope.Exit(DmMessage().Text("GetCustomProperty", result));
  return result;
}

void SwDMConfiguration::SetCustomProperty(const std::string& FieldName,
                                          const std::string& newValue) {
  // Built once and used for both the entry and the exit line, since this member has no answer to
  // report.
  const std::string message = DmMessage().Text("FieldName", FieldName).Text("newValue", newValue);
  DmScope scope(kClass, "SetCustomProperty", message);
  Args args{Variant(FieldName), Variant(newValue)};
  ForwardValue(scope, "SetCustomProperty", InvokeKind::Method, args);
  scope.Exit(message);
}

bool SwDMConfiguration::DeleteCustomProperty(const std::string& FieldName) {
  const std::string message = DmMessage().Text("FieldName", FieldName);
  DmScope scope(kClass, "DeleteCustomProperty", message);
  Args args{Variant(FieldName)};
  const Variant answer = ForwardValue(scope, "DeleteCustomProperty", InvokeKind::Method, args);
  bool result = false;
  scope.Run([&] { result = CBool(answer); });
  // The exit line repeats the field name. Whether the deletion succeeded is known only from the
  // return value, not from this message.
  scope.Exit(message);
  return result;
}

std::int32_t SwDMConfiguration::GetCustomPropertyCount() {
  return ForwardNumber("GetCustomPropertyCount", "GetCustomPropertyCount",
                       "GetCustomPropertyCount");
}

platform::automation::Variant SwDMConfiguration::GetCustomPropertyNames() {
  DmScope scope(kClass, "GetCustomPropertyNames");
  return ForwardValue(scope, "GetCustomPropertyNames", InvokeKind::Method);
}

platform::automation::ObjectRef SwDMConfiguration::GetPreviewBitmap(std::int32_t& result) {
  DmScope scope(kClass, "GetPreviewBitmap", DmMessage().Number("Result", result));
  Args args{Variant(result)};
  const Variant answer = ForwardValue(scope, "GetPreviewBitmap", InvokeKind::Method, args);
  ObjectRef picture;
  scope.Run([&] {
    // Read before the picture, so that a failure in AsObject still leaves the caller with the
    // number the call gave.
    result = CLng(args[0]);
    // An empty answer means no picture: the reference stays null and AsObject is not asked.
    if (!answer.IsEmpty()) picture = answer.AsObject();
  });
  scope.Exit(DmMessage().Number("Result", result));
  return picture;
}

std::int32_t SwDMConfiguration::GetBodiesCount() {
  return ForwardNumber("GetBodiesCount", "GetBodiesCount", "GetBodiesCount");
}

std::int32_t SwDMConfiguration::GetBody(std::int32_t Index, const std::string& fileName) {
  DmScope scope(kClass, "GetBody", DmMessage().Number("Index", Index).Text("FileName", fileName));
  // Both arguments go in one way only; the slots are not read back after the call. The one number
  // that returns is the answer itself.
  Args args{Variant(Index), Variant(fileName)};
  const Variant answer = ForwardValue(scope, "GetBody", InvokeKind::Method, args);
  std::int32_t result = 0;
  scope.Run([&] { result = CLng(answer); });
  scope.Exit(DmMessage().Number("GetBody", result));
  return result;
}

std::string SwDMConfiguration::PreviewStreamName() {
  return ForwardText(PropertyGet("PreviewStreamName"), "PreviewStreamName", InvokeKind::PropertyGet,
                     "PreviewStreamName");
}

std::string SwDMConfiguration::Description() {
  return ForwardText(PropertyGet("Description"), "Description", InvokeKind::PropertyGet,
                     "Description");
}

void SwDMConfiguration::SetDescription(const std::string& desc) {
  const std::string message = DmMessage().Text("Description", desc);
  DmScope scope(kClass, PropertyLet("Description"), message);
  // A property put takes the new value as its single argument. The call has no answer to convert,
  // so no Run follows it.
  Args args{Variant(desc)};
  ForwardValue(scope, "Description", InvokeKind::PropertyPut, args);
  scope.Exit(message);
}

std::string SwDMConfiguration::GetParentConfigurationName() {
  return ForwardText("GetParentConfigurationName", "GetParentConfigurationName", InvokeKind::Method,
                     "GetParentConfigurationName");
}

std::string SwDMConfiguration::PartitionStreamName() {
  return ForwardText(PropertyGet("PartitionStreamName"), "PartitionStreamName",
                     InvokeKind::PropertyGet, "PartitionStreamName");
}

std::int32_t SwDMConfiguration::GetPartitionStream(const std::string& fileName) {
  DmScope scope(kClass, "GetPartitionStream", DmMessage().Text("FileName", fileName));
  Args args{Variant(fileName)};
  const Variant answer = ForwardValue(scope, "GetPartitionStream", InvokeKind::Method, args);
  std::int32_t result = 0;
  scope.Run([&] { result = CLng(answer); });
  scope.Exit(DmMessage().Number("GetPartitionStream", result));
  return result;
}

platform::automation::Variant SwDMConfiguration::GetComponents() {
  DmScope scope(kClass, "GetComponents");
  Variant result;
  // Without a held object the caller gets an empty Variant, not an array with no elements. An
  // answer that is no array ends the same way, so callers must test for an array before asking for
  // bounds.
  if (!Held()) return result;
  scope.Run([&] {
    Args none;
    const Variant answer = CallHeld("GetComponents", InvokeKind::Method, none);
    if (!answer.IsArray()) return;
    // A reference into answer, which therefore has to live until the loop is done.
    const SafeArray& components = answer.AsArray();
    const std::int32_t lower = components.LBound();
    const std::int32_t upper = components.UBound();
    // The bounds are given as lower bound and element count: 1 to 3 gives {1, 3}, and 0 to -1
    // gives a count of 0, for which the loop does not run. The array is put into result before the
    // loop, which is why the elements already stored survive a later failure.
    result = Variant(SafeArray(VarType::Variant, {{lower, upper - lower + 1}}));
    // Wrappers made before an element that is no component stay in the result.
    for (std::int32_t i = lower; i <= upper; ++i) {
      // Asks the element for the component interface first, so no wrapper is made for an element
      // that is refused.
      const ObjectRef component =
          DmInterface(components.At(i), platform::swdocmgr::iid::kComponent);
      std::shared_ptr<SwDMComponent> wrapper = SwDMComponent::New();
      wrapper->SetHeldObject(component);
      // Writes into the array inside result. The index is the one used in the answer, so both
      // arrays line up even when the lower bound is not 0.
      result.AsArray().Set(i, Variant(ObjectRef(wrapper)));
    }
  });
  return result;
}

void* SwDMConfiguration::QueryInterface(const platform::automation::Guid& iid) {
  // The cast selects the interface part of the object. A plain void pointer to this could give the
  // address of the other base.
  if (iid == ISwDMConfiguration::kIid) return static_cast<ISwDMConfiguration*>(this);
  return DmWrapper::QueryInterface(iid);
}

}  // namespace nrvsw
