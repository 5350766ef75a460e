// The GUI definitions (NrvSW.mnu) read into the records of pull-down menus, pop-up menus and
// toolbars for every document type: any file the definitions' reader takes gives records that
// are lists based at 0 with every field of their kind, the item's groups after them; and a menu
// path in the CAD system's form ("c@b@a") is the file's path ("a\b\c") turned round.
#include <algorithm>
#include <string>

#include "app/clsApp.h"
#include "definitions/mdlAppDefs.h"
#include "definitions/mdlAppDefs_state.h"
#include "fuzz/DefsStoreSteps.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/QuietLibrary.h"
#include "fuzz/ShowVariant.h"
#include "fuzz/SimulatedMachine.h"
#include "gui/mdlswPopUpMenus.h"
#include "gui/mdlswPullDownMenus.h"
#include "gui/mdlswToolBars.h"

namespace {

using platform::automation::Variant;

// Each record a list based at 0 of at least `fields` values; each value after the first `fields`
// (the item's groups) a list of `groupFields` values.
void CheckRecords(const char* kind, const Variant& records, std::int32_t fields,
                  std::int32_t groupFields) {
  if (records.IsEmpty()) return;
  if (!records.IsArray())
    nrvfuzz::Broken(std::string(kind) + " are no list", nrvfuzz::Show(records));
  for (const Variant& record : records.AsArray().Elements()) {
    if (!record.IsArray() || record.AsArray().LBound() != 0 ||
        record.AsArray().UBound() + 1 < fields)
      nrvfuzz::Broken(std::string(kind) + ": a record lacks fields", nrvfuzz::Show(record));
    const auto& values = record.AsArray();
    for (std::int32_t g = fields; g <= values.UBound(); ++g) {
      const Variant& group = values.At(g);
      if (!group.IsArray() || group.AsArray().LBound() != 0 ||
          group.AsArray().UBound() + 1 != groupFields)
        nrvfuzz::Broken(std::string(kind) + ": a group has other fields", nrvfuzz::Show(group));
    }
  }
}

// The path of the file's form from the CAD system's: its parts turned round.
std::string FilePath(const std::string& converted) {
  std::string path;
  std::size_t end = converted.size();
  for (std::size_t at = converted.rfind('@'); at != std::string::npos;
       at = converted.rfind('@', end - 1)) {
    path += converted.substr(at + 1, end - at - 1) + "\\";
    end = at;
    if (end == 0) break;
  }
  return path + converted.substr(0, end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const nrvfuzz::SimulatedMachine machine;
  static const nrvfuzz::QuietLibrary quiet;
  if (!nrvsw::ThisApp) nrvsw::ThisApp = std::make_shared<nrvsw::clsApp>();
  machine.ClearFolder();
  machine.ForgetShown();
  // The store as it is once it has read the GUI file, its sections not yet selected.
  double version = 0;
  const Variant read = nrvfuzz::defs::Read(
      nrvfuzz::SimulatedMachine::WriteFile("NrvSW.mnu", nrvfuzz::Bytes(data, size)), version);
  if (version < nrvsw::CurrentDefsVersion) return 0;
  auto& store = nrvsw::detail::DefsStore();
  store = {};
  store.AllGuiDefs = read;
  store.GuiDefsFileReaded = true;
  for (std::int32_t doc = 0; doc < nrvsw::detail::kSections; ++doc) {
    // The identifier and five keys, then items of six.
    CheckRecords("pull-down menus", nrvsw::PD_GetMenuInfo(doc), 6, 6);
    CheckRecords("pop-up menus", nrvsw::PU_GetMenuInfo(doc), 1, 4);
    const Variant toolbars = nrvsw::TB_GetInfo(doc);
    if (!toolbars.IsEmpty() && !toolbars.IsArray())
      nrvfuzz::Broken("toolbars are no list", nrvfuzz::Show(toolbars));
  }
  // A path of the file's form without "@", converted and turned round again, is the same.
  const std::string path(nrvfuzz::Bytes(data, std::min<std::size_t>(size, 64)));
  if (path.find('@') == std::string::npos)
    nrvfuzz::ExpectSame("a menu path", path, FilePath(nrvsw::PD_ConvertMenuPath(path)));
  store = {};
  return 0;
}
