#include "dde/clsDDEconst.h"

#include "dde/mdlDdeLogHandler.h"
#include "foundation/ErrorSteps.h"

namespace nrvsw {

namespace {
constexpr std::int32_t kEntryAndExit = DdeLogProcEntry | DdeLogProcExit;  // 24
}

std::shared_ptr<clsDDEconst> clsDDEconst::New() {
  DDE_LogMsg(kEntryAndExit, "", "clsDDEconst", "Class_Initialize");
  return std::shared_ptr<clsDDEconst>(new clsDDEconst(), [](clsDDEconst* object) {
    delete object;
    // The DDE log reports its own failures; a terminate line that cannot go out is lost.
    DropError([] { DDE_LogMsg(kEntryAndExit, "", "clsDDEconst", "Class_Terminate"); });
  });
}

}  // namespace nrvsw
