// The application object's members for the definitions: each hands its arguments unchanged to the
// definitions store or its helpers.
#include "app/clsApp.h"
#include "definitions/mdlAppDefs.h"
#include "definitions/mdlAppIniFile.h"
#include "nrv/INRV4CAD3D.h"

namespace nrvsw {

using platform::automation::Variant;

// DefsVersion is a plain reference, so the caller supplies a double variable and finds there
// whatever version the reader leaves.
Variant clsApp::ReadFromIniFile(const std::string& IniFile, const Variant& ReadSections,
                                const Variant& StartIgnoreStrings, double& DefsVersion) {
  return AppReadFromIniFile(IniFile, ReadSections, StartIgnoreStrings, DefsVersion);
}

// SelectedSection can change during the call; a caller that still needs its own choice of section
// keeps a copy.
Variant clsApp::ExtractDefs(const Variant& DefsByLines, const Variant& AllSections,
                            std::string& SelectedSection) {
  return AppExtractDefs(DefsByLines, AllSections, SelectedSection);
}

// The patterns go from main key to sub-sub key, followed by two flags. Neighbours share a type, so
// a swapped pair still compiles and selects other definitions.
Variant clsApp::GetSpecificDefs(const Variant& Defs, const Variant& PatternMainKeys,
                                const Variant& PatternSubKeys, const Variant& PatternSubSubKeys,
                                bool JoinByCommonKey, bool CutMainLevel) {
  return AppGetSpecificDefs(Defs, PatternMainKeys, PatternSubKeys, PatternSubSubKeys,
                            JoinByCommonKey, CutMainLevel);
}

// All five arguments are changeable references, so file names and ignore strings may differ
// afterwards. The old file's name comes last, apart from the other two.
bool clsApp::ConvertDefFile(std::string& IniDefsFile, std::string& GuiDefsFile,
                            Variant& StartIgnoreStrings, double& IsVersion,
                            std::string& OldDefsFile) {
  return AppConvertDefFile(IniDefsFile, GuiDefsFile, StartIgnoreStrings, IsVersion, OldDefsFile);
}

// Each argument needs a variable, as literals do not bind to these references. Inside this body
// ReloadIniDefs means the flag, not the member function of that name.
Variant clsApp::Defs(std::int32_t& CADDocType, std::int32_t& DefsAction, std::int32_t& DefsType,
                     std::int32_t& DefsObjectType, std::string& TempDefsFile, bool& ReloadIniDefs) {
  return AppGetDefs(CADDocType, DefsAction, DefsType, DefsObjectType, TempDefsFile, ReloadIniDefs);
}

// Unlike in Defs, the object type and document type come by value, so the caller's variables for
// them stay as they were. BrowserName uses the same procedure directly for its call strings.
Variant clsApp::Def(const std::string& MainKey, const std::string& SubKey,
                    const std::string& SubSubKey, std::int32_t& DefsAction, std::int32_t& DefsType,
                    std::int32_t DefsObjectType, std::int32_t CADDocType, bool ReloadIniDefs) {
  return AppGetValueDef(MainKey, SubKey, SubSubKey, DefsAction, DefsType, DefsObjectType,
                        CADDocType, ReloadIniDefs);
}

// Takes the three keys of Def plus the document and its context. Without swObject the procedure
// receives a Missing variant, which differs from an empty one.
Variant clsApp::GetInfo(const std::string& MainKey, const std::string& SubKey,
                        const std::string& SubSubKey, std::int32_t& DefsAction,
                        std::int32_t& DefsType, std::int32_t DefsObjectType,
                        std::int32_t CADDocType, bool NrvIsInContext,
                        const std::string& DocFullName, const std::string& DocORXKEY,
                        const Variant& swObject, bool ReloadIniDefs) {
  return AppGetInfo(MainKey, SubKey, SubSubKey, DefsAction, DefsType, DefsObjectType, CADDocType,
                    NrvIsInContext, DocFullName, DocORXKEY, swObject, ReloadIniDefs);
}

// Here the document type comes first, while GetInfo has it after the object type. All four numbers
// are of one type, so an order copied from GetInfo compiles unnoticed. Action and type come by
// value, so literals are allowed.
Variant clsApp::GetInfos(std::int32_t CADDocType, std::int32_t DefsAction, std::int32_t DefsType,
                         std::int32_t DefsObjectType, bool IsInContext,
                         const std::string& DocFullName, const std::string& DocORXKEY,
                         const Variant& swObject, bool ReloadIniDefs) {
  return AppGetInfos(CADDocType, DefsAction, DefsType, DefsObjectType, IsInContext, DocFullName,
                     DocORXKEY, swObject, ReloadIniDefs);
}

Variant clsApp::SelectSimpleDefsByDLL(const Variant& SimpleDefs) {
  return AppSelectSimpleDefsByDLL(SimpleDefs);
}

// The result is wrapped in a Variant for the caller. Call strings that BrowserName has already
// read are not cleared here and stay in use as long as this object lives.
Variant clsApp::ReloadIniDefs(bool& BlockForwarding) {
  return Variant(AppReloadIniDefs(BlockForwarding));
}

}  // namespace nrvsw
