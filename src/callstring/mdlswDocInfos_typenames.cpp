// The type name of an object in the call-string vocabulary, and GetObjectName.
#include <utility>

#include "callstring/mdlswDocInfos_callstrings.h"
#include "callstring/mdlswDocInfos_detail.h"
#include "docmgr/DmScope.h"
#include "docmgr/DmWrapperIids.h"
#include "platform/sldworks/SwObject.h"

namespace nrvsw {

using platform::automation::Guid;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace detail {

namespace {

// The types in the order in which an object without usable type information is asked for them:
// the SolidWorks interfaces, then the system's own Document Manager wrappers by their interfaces.
const std::pair<const char*, Guid> kRecognisedTypes[] = {
    {"SldWorks", platform::sldworks::iid::kSldWorks},
    {"ModelDoc2", platform::sldworks::iid::kModelDoc2},
    {"PartDoc", platform::sldworks::iid::kPartDoc},
    {"AssemblyDoc", platform::sldworks::iid::kAssemblyDoc},
    {"DrawingDoc", platform::sldworks::iid::kDrawingDoc},
    {"ModelDocExtension", platform::sldworks::iid::kModelDocExtension},
    {"MassProperty", platform::sldworks::iid::kMassProperty},
    {"Configuration", platform::sldworks::iid::kConfiguration},
    {"Component2", platform::sldworks::iid::kComponent2},
    {"Sheet", platform::sldworks::iid::kSheet},
    {"SwDMApplication", wrapper_iid::kApplication},
    {"SwDMDocument", wrapper_iid::kDocument},
    {"SwDMConfigurationMgr", wrapper_iid::kConfigurationMgr},
    {"SwDMConfiguration", wrapper_iid::kConfiguration},
};

// A type test that fails counts as a no.
bool Answers(const ObjectRef& object, const Guid& iid) {
  try {
    return object->QueryInterface(iid) != nullptr;
  } catch (...) {
    return false;
  }
}

}  // namespace

ObjectTypeNames TypeNamesOf(const ObjectRef& object, InterfaceTests tests) {
  ObjectTypeNames names{object->TypeName(), {}};
  if (names.typeInfoName != "Object" && names.typeInfoName != "Unknown") {
    names.typeName = names.typeInfoName;
    return names;
  }
  for (const auto& [name, iid] : kRecognisedTypes) {
    if (tests == InterfaceTests::WithoutSldWorks && std::string_view(name) == "SldWorks") continue;
    if (Answers(object, iid)) {
      names.typeName = name;
      break;
    }
  }
  return names;
}

std::string ObjectNameLogged(std::string_view module, const Variant& Obj, InterfaceTests tests) {
  bool nothing = false;
  try {
    nothing = IsNothingObject(Obj);
  } catch (...) {
    ReportWithoutLines("GetObjectName", module);
    return "";
  }
  DmScope scope(std::string(module), "GetObjectName", DmMessage().Flag("ObjectIsNothing", nothing));
  ObjectTypeNames names;
  scope.Run([&] {
    if (!nothing) names = TypeNamesOf(Obj.AsObject(), tests);
  });
  scope.Exit(DmMessage()
                 .Flag("ObjectIsNothing", nothing)
                 .Text("ObjectTypeName", names.typeInfoName)
                 .Text("ObjectName", names.typeName));
  return names.typeName;
}

}  // namespace detail

std::string GetObjectName(const Variant& Obj) {
  return detail::ObjectNameLogged(detail::kDocInfosModule, Obj, detail::InterfaceTests::All);
}

}  // namespace nrvsw
