/*
 * Gives the KVX procedures their common steps: passing a call to the other library, finding the
 * publisher add-in, completing a document name and escaping text for keystroke senders. The
 * functions keep no state between calls, and errors pass through to the caller.
 */
#include "foundation/Existing.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/kvx/KvxPublisher.h"
#include "print/mdlswSaveAs_kvx.h"
#include "print/mdlswSaveAs_kvx_detail.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace detail {

namespace {
constexpr std::int32_t kEngineeringDocument = 5;
}  // namespace

bool HandOverKvx(const std::string& FnName, std::initializer_list<Variant> args) {
  Variant FnArgs(SafeArray::Of(args));
  // CallFunc answers 0 for success, the reverse of the OxaCall answer that HandOverSaveAsAny
  // tests.
  return Existing(gSldWorks4EDM)
             .CallFunc(FnName, FnArgs, nullptr, kEngineeringDocument, false, "", "", 0) == 0;
}

ObjectRef LookUpKvxPublisher() {
  const ObjectRef addIn =
      Existing(gSldWorks4EDM).GetAddInObject(platform::kvx::kKvxPublisherClsid.ToString());
  // Taken through the publisher's interface: an object without it is no publisher.
  return platform::automation::Query<platform::kvx::IKvxPublisher>(addIn) ? addIn : nullptr;
}

void FillNameFromDoc(const ObjectRef& doc, std::string& name) {
  if (name.empty() && doc) name = CStr(CallMethod(doc, "GetPathName"));
}

}  // namespace detail

std::string KeystrokesTyping(const std::string& text) {
  static const std::string kSpecial = "+^%~(){}[]";
  std::string keys;
  for (const char c : text) {
    // Each special character gets its own pair of braces, so a+b becomes a{+}b, and a brace in the
    // text is itself enclosed: { becomes {{}.
    if (kSpecial.find(c) != std::string::npos) {
      keys += '{';
      keys += c;
      keys += '}';
    } else {
      keys += c;
    }
  }
  return keys;
}

}  // namespace nrvsw
