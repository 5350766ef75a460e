// A drawing printed by print definitions: the sheets chosen by the general row, gathered into one
// job per paper-size row that has sheets and a general job for the rest, the views switched to
// the general row's display mode, then the jobs printed in the order of their rows.
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "print/mdlswDocMainFuncs_print.h"
#include "print/mdlswDocMainFuncs_detail.h"
#include "print/mdlswDocMainFuncs_printbyini.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// A job's setup; its slot 2 gathers the job's page ranges.
using PrintJobs = std::array<std::optional<PrintSetup>, kPrintRowCount>;

// The row a sheet's paper goes to: that of its paper-size row when there is one, else the general.
std::size_t JobOfSheet(const ObjectRef& drawing, const std::string& sheetName,
                       const PrintRows& rows) {
  CallMethod(drawing, "ActivateSheet", sheetName);
  const Variant sheet = CallMethod(drawing, "GetCurrentSheet");
  const Variant properties = CallMethod(sheet.AsObject(), "GetProperties");
  const std::int32_t paper = CLng(properties.AsArray().At(properties.AsArray().LBound()));
  if (paper < 0 || paper + 1 >= static_cast<std::int32_t>(kPrintRowCount)) return 0;
  const auto row = static_cast<std::size_t>(paper + 1);
  return rows.paperRows[row] ? row : 0;
}

PrintSetup NewJob(std::size_t row, const PrintRows& rows) {
  PrintSetup setup = rows.general;
  if (row != 0) OverlayFilledSlots(setup, *rows.paperRows[row]);
  setup[kSlotPagesArray] = Variant();
  return setup;
}

// Definitions without any paper-size row put every chosen sheet into the general job.
PrintJobs FormJobs(const ObjectRef& drawing, const Variant& sheetNames, const PrintRows& rows) {
  PrintJobs jobs;
  if (!sheetNames.IsArray()) return jobs;
  const Variant& chosen = rows.general[kSlotPagesArray];
  std::int32_t page = 0;
  for (const Variant& name : sheetNames.AsArray().Elements()) {
    ++page;
    if (!IsPageInRanges(page, chosen)) continue;
    const std::size_t row = JobOfSheet(drawing, CStr(name), rows);
    if (!jobs[row]) jobs[row] = NewJob(row, rows);
    AddPageToRanges(page, (*jobs[row])[kSlotPagesArray]);
  }
  return jobs;
}

}  // namespace

bool PrintDrawingJobs(const ObjectRef& drawing, const std::string& drawingFullName, PrintRows& rows,
                      const std::string& callerPrintToFile) {
  PrintSetup& general = rows.general;
  const Variant sheetNames = CallMethod(drawing, "GetSheetNames");
  general[kSlotPagesArray] =
      ChooseSheetRanges(sheetNames, CStr(general[kSlotPages]), CStr(general[kSlotSheetNameInclude]),
                        CStr(general[kSlotSheetNameExclude]));
  const PrintJobs jobs = FormJobs(drawing, sheetNames, rows);
  if (HoldsValue(general[kSlotViewDisplayMode])) {
    SetDrwViewsDisplayMode(Variant(drawing), drawingFullName, CLng(general[kSlotViewDisplayMode]));
  }
  bool printedAny = false;
  bool anyFailed = false;
  for (const auto& job : jobs) {
    if (!job || NoList((*job)[kSlotPagesArray])) continue;
    printedAny = true;
    if (!PrintBySetup(drawing, drawingFullName, *job, callerPrintToFile)) anyFailed = true;
  }
  return printedAny && !anyFailed;
}

}  // namespace nrvsw::detail
