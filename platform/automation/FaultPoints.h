#pragma once
// Fault points for fault campaigns. Every call of a stand-in that the real host can fail passes a
// point where the stand-ins count their calls: each member of the SolidWorks and the Document
// Manager stand-ins, each function (Call) and expression (Prep) of Norvane's callback object and
// each write of its record store, each client transaction of the DDEML, and each write, rename,
// copy and delete of the simulated disk; the saves of SolidWorks and Norvane's functions also pass
// a point where they answer a failure as a value. Once started, the points are numbered per kind
// in the order they are passed; a campaign records them, makes the n-th point of one kind fail, or
// decides at each point through a hook, and that stand-in then fails the call as its real host
// fails it: refusing the call, or, while the host is gone, as a server that no longer answers.
// Off (the default) a point costs one test of a flag.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::automation {

enum class FaultKind : std::uint8_t {
  SolidWorksMember,    // a COM error of SolidWorks (E_FAIL) at the member's entry
  NorvaneCall,         // Norvane refuses the function
  NorvaneExpression,   // Norvane refuses the expression
  DdeTransaction,      // Norvane's DDE server does not process the transaction
  DiskWrite,           // the disk is full (61) before the file is created or truncated
  DiskRename,          // the file is locked by another party (70)
  DiskCopy,            // the disk is full (61) before the target is written
  DiskDelete,          // the file is read-only (75)
  DocMgrMember,        // a COM error of the Document Manager (E_FAIL) at the member's entry
  NorvaneRecordWrite,  // Norvane's record store refuses a write
  SolidWorksAnswer,    // a save of SolidWorks answers False with a generic save error
  NorvaneErrorLevel,   // Norvane's function does nothing and answers a non-zero errorlevel
};
inline constexpr std::size_t kFaultKindCount = 12;
inline constexpr std::array<FaultKind, kFaultKindCount> kFaultKinds = {
    FaultKind::SolidWorksMember,   FaultKind::NorvaneCall,      FaultKind::NorvaneExpression,
    FaultKind::DdeTransaction,     FaultKind::DiskWrite,        FaultKind::DiskRename,
    FaultKind::DiskCopy,           FaultKind::DiskDelete,       FaultKind::DocMgrMember,
    FaultKind::NorvaneRecordWrite, FaultKind::SolidWorksAnswer, FaultKind::NorvaneErrorLevel};
const char* FaultKindName(FaultKind kind);
inline bool IsDiskFault(FaultKind kind) {
  return kind == FaultKind::DiskWrite || kind == FaultKind::DiskRename ||
         kind == FaultKind::DiskCopy || kind == FaultKind::DiskDelete;
}

// How a failing point fails: its host refuses the call, or its host is gone (a server that no
// longer answers: RPC_E_DISCONNECTED from SolidWorks, RPC_S_SERVER_UNAVAILABLE from Norvane).
enum class FaultAnswer : std::uint8_t { Refused, HostGone };

// One point passed: its kind, its number among the points of its kind, what was called (member,
// function, expression, transaction, path) and on what (the class of the SolidWorks object, the
// DDE topic, the target of a rename or copy).
struct FaultPoint {
  FaultKind kind = FaultKind::SolidWorksMember;
  std::uint32_t ordinal = 0;
  std::string name;
  std::string detail;
};

struct FaultPointsState {
  bool active = false;
};
extern FaultPointsState theFaultPoints;

// Numbers the points anew from here on; with `record` each point passed is kept.
void StartFaultPoints(bool record);
// The `ordinal`-th point of the kind (counted from the start) fails, once.
void ArmFault(FaultKind kind, std::uint32_t ordinal);
// Nothing is numbered, recorded or failed any more; the recording stays readable.
void StopFaultPoints();
const std::vector<FaultPoint>& RecordedFaultPoints();
// The armed point was reached (and failed); what it was.
bool ArmedFaultFired();
const FaultPoint& FiredFaultPoint();

// Asked at every point passed (after its numbering) that is not the armed one: true makes it fail.
// The first point that fails stands as the fired one. An empty hook asks nothing.
void SetFaultPointHook(std::function<bool(const FaultPoint&)> hook);
void SetFaultAnswer(FaultAnswer answer);
FaultAnswer CurrentFaultAnswer();

bool PassFaultPoint(FaultKind kind, std::string_view name, std::string_view detail);
// At a stand-in's counting point: true when this call is the one to fail.
inline bool FaultPointFails(FaultKind kind, std::string_view name, std::string_view detail = {}) {
  return theFaultPoints.active && PassFaultPoint(kind, name, detail);
}

}  // namespace platform::automation
