/*
 * Looks up enumeration values by name in a fixed table and makes the traced objects that stand for
 * the class. The lookup is static and reads only constant data, so it needs no object and no
 * earlier call. Objects come from New alone, which ties a deleter to each one so that its start
 * and its end both reach the log.
 */
#include "nrv/NRVconst.h"

#include <utility>

#include "foundation/ErrorSteps.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvLogHandler.h"

namespace nrvsw {

namespace {

constexpr char kModule[] = "NRVconst";

// One name and its number. The name only points at its text, which is fine for the string literals
// used here. The brace form makes the compiler reject an enumerator that does not fit into 32
// bits.
struct Named {
  std::string_view name;
  std::int32_t value;
};

// Every published member of the twelve enumerations.
constexpr Named kMembers[] = {
    {"NrvLogNoMsg", NrvLogNoMsg},
    {"NrvLogErrMsg", NrvLogErrMsg},
    {"NrvLogMsgToUser", NrvLogMsgToUser},
    {"NrvLogCalls", NrvLogCalls},
    {"NrvLogPreps", NrvLogPreps},
    {"NrvLogProcEntry", NrvLogProcEntry},
    {"NrvLogProcExit", NrvLogProcExit},
    {"NrvLogHiddenMsg", NrvLogHiddenMsg},
    {"NrvLogAnyMsg", NrvLogAnyMsg},
    {"NrvLogShowInMsgBox", NrvLogShowInMsgBox},
    {"NrvLogRaiseEvent", NrvLogRaiseEvent},
    {"NrvNoConnection", NrvNoConnection},
    {"NrvCbConnection", NrvCbConnection},
    {"NrvDdeConnection", NrvDdeConnection},
    {"NrvCurConnection", NrvCurConnection},
    {"NrvIllegal", NrvIllegal},
    {"NrvUnknown", NrvUnknown},
    {"NrvGlobal", NrvGlobal},
    {"NrvFolder", NrvFolder},
    {"NrvRecord", NrvRecord},
    {"NrvAllDoc", NrvAllDoc},
    {"NrvEngDoc", NrvEngDoc},
    {"NrvStdPart", NrvStdPart},
    {"NrvPart", NrvPart},
    {"NrvFolderByName", NrvFolderByName},
    {"NrvFolderAllDoc", NrvFolderAllDoc},
    {"NrvFolderEngDoc", NrvFolderEngDoc},
    {"NrvFolderStdPart", NrvFolderStdPart},
    {"NrvFolderPart", NrvFolderPart},
    {"NrvCbCallReturn", NrvCbCallReturn},
    {"NrvErrorlevelReturn", NrvErrorlevelReturn},
    {"NrvStrVarReturn", NrvStrVarReturn},
    {"NrvNoneCbCallReturn", NrvNoneCbCallReturn},
    {"NrvNoneCbPrepReturn", NrvNoneCbPrepReturn},
    {"NrvRunTimeError", NrvRunTimeError},
    {"NrvEmptyStringReturn", NrvEmptyStringReturn},
    {"NrvNonNumericReturn", NrvNonNumericReturn},
    {"NrvGlobalVar", NrvGlobalVar},
    {"NrvDocument", NrvDocument},
    {"NrvApplication", NrvApplication},
    {"NrvIniSection", NrvIniSection},
    {"NrvOpenWnd", NrvOpenWnd},
    {"NrvInsertWnd", NrvInsertWnd},
    {"NrvPrintWnd", NrvPrintWnd},
    {"NrvCompReplaceWnd", NrvCompReplaceWnd},
    {"NrvCustomWnd", NrvCustomWnd},
    {"NrvModeless", NrvModeless},
    {"NrvModal", NrvModal},
    {"NrvNoDialog", NrvNoDialog},
    {"NrvAutomaticPropertyUpdate", NrvAutomaticPropertyUpdate},
    {"NrvAutomaticBrowserNameUpdate", NrvAutomaticBrowserNameUpdate},
    {"NrvBrowserNamePattern", NrvBrowserNamePattern},
    {"NrvObjectErrNumb", NrvObjectErrNumb},
    {"NrvErrNoConnNumb", NrvErrNoConnNumb},
    {"NrvErrNoDdeChannelNumb", NrvErrNoDdeChannelNumb},
    {"NrvErrLessParamNumb", NrvErrLessParamNumb},
    {"NrvUpDateReferencedDocs", NrvUpDateReferencedDocs},
    {"NrvSaveUpDateDocs", NrvSaveUpDateDocs},
};

// A tracer line's failure stays out of Err: the tracer reports its own.
void TracerLine(const char* procName) noexcept {
  // Entry and exit flags are joined, so one line stands for both. The enclosing function is
  // noexcept because it also runs in the deleter; an exception leaving it would end the program.
  DropError([procName] { NRV_LogMsg(NrvLogProcEntry | NrvLogProcExit, "", kModule, procName); });
}

}  // namespace

// The constructor is private, so std::make_shared could not reach it; the object is created with
// new inside the member instead.
std::shared_ptr<NRVconst> NRVconst::New() {
  TracerLine("Class_Initialize");
  return std::shared_ptr<NRVconst>(new NRVconst(), [](NRVconst* self) {
    // Runs when the last shared owner lets go, and logs before the object is deleted.
    TracerLine("Class_Terminate");
    delete self;
  });
}

const platform::automation::MemberTable& NRVconst::Members() const {
  // Built once, on the first call, and shared by all instances, so the returned reference outlives
  // any single object.
  static const platform::automation::MemberTable table("NRVconst");
  return table;
}

// When false is returned, value keeps what it held before, so test the result first. The
// comparison is exact and covers the whole name: "NrvFolder" does not match the entry
// "NrvFolderPart", and "nrvmodal" finds nothing.
bool NRVconst::ValueOf(std::string_view name, std::int32_t& value) {
  for (const auto& member : kMembers) {
    if (member.name == name) {
      value = member.value;
      return true;
    }
  }
  return false;
}

}  // namespace nrvsw
