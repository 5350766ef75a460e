/*
 * Maps an extension to a type number and words the refusal when there is none.
 */
#include "docmgr/DmDocTypes.h"

#include <initializer_list>

#include "app/clsApp.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

namespace {
// Without an application object the text is a placeholder, for example "Text_182".
std::string AppText(std::int32_t index) {
  return ThisApp ? ThisApp->Text(index) : "Text_" + std::to_string(index);
}
}  // namespace

std::int32_t DmDocTypeOfExtension(const std::string& FileExt, std::string& refusal) {
  refusal.clear();
  const std::string ext = platform::automation::UCase(FileExt);
  const auto is = [&ext](std::initializer_list<const char*> names) {
    for (const char* name : names)
      if (ext == name) return true;
    return false;
  };
  if (is({"SLDPRT", "PRT"})) return 1;
  if (is({"SLDASM", "ASM"})) return 2;
  if (is({"SLDDRW", "DRW"})) return 3;
  // These extensions get a refusal text of their own, apart from unknown ones; the result is 0 for
  // both. A leading dot is not stripped, so ".SLDPRT" counts as unknown.
  if (is({"DXF", "DWG", "IGS", "SAT", "STEP", "VDA", "WRL", "DLL"})) {
    refusal = AppText(182) + ": " + FileExt;
  } else if (ext.empty()) {
    refusal = AppText(184);
  } else {
    refusal = AppText(183) + ": " + FileExt;
  }
  return 0;
}

}  // namespace nrvsw
