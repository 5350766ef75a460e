/*
 * Counts the points passed per kind, records them if asked, and decides whether the current one
 * fails. PassFaultPoint does this work on one process-wide Numbering, and the other functions set
 * up or read that state. StartFaultPoints resets the counters and the armed point, so ArmFault has
 * to come after it, while a hook or an answer set earlier survives the start.
 */
#include "platform/automation/FaultPoints.h"

#include <optional>

namespace platform::automation {

FaultPointsState theFaultPoints;

namespace {

struct Numbering {
  // The next ordinal of each kind, indexed by the enum's value, so a new FaultKind also needs
  // kFaultKindCount raised.
  std::array<std::uint32_t, kFaultKindCount> passed{};
  bool record = false;
  std::vector<FaultPoint> recorded;
  // Also holds the fired point: once `fired` is set, its name and detail are filled in.
  std::optional<FaultPoint> armed;
  bool fired = false;
  std::function<bool(const FaultPoint&)> hook;
  FaultAnswer answer = FaultAnswer::Refused;
};

Numbering& TheNumbering() {
  static auto* numbering = new Numbering();  // a platform singleton, never destroyed
  return *numbering;
}

}  // namespace

const char* FaultKindName(FaultKind kind) {
  switch (kind) {
    case FaultKind::SolidWorksMember: return "SolidWorks member";
    case FaultKind::NorvaneCall: return "Norvane call";
    case FaultKind::NorvaneExpression: return "Norvane expression";
    case FaultKind::DdeTransaction: return "DDE transaction";
    case FaultKind::DiskWrite: return "disk write";
    case FaultKind::DiskRename: return "disk rename";
    case FaultKind::DiskCopy: return "disk copy";
    case FaultKind::DiskDelete: return "disk delete";
    case FaultKind::DocMgrMember: return "Document Manager member";
    case FaultKind::NorvaneRecordWrite: return "Norvane record write";
    case FaultKind::SolidWorksAnswer: return "SolidWorks answer";
    case FaultKind::NorvaneErrorLevel: return "Norvane errorlevel";
  }
  return "?";
}

void StartFaultPoints(bool record) {
  Numbering& numbering = TheNumbering();
  // Taken out first, because assigning a fresh Numbering clears every field at once.
  auto hook = std::move(numbering.hook);
  const FaultAnswer answer = numbering.answer;
  numbering = Numbering{};
  numbering.record = record;
  numbering.hook = std::move(hook);  // a hook set before the start stays
  numbering.answer = answer;
  theFaultPoints.active = true;
}

// Ordinals count from 0, so ordinal 2 is the third point of its kind after the start. Clearing
// `fired` lets a newly armed point fail after an earlier one has.
void ArmFault(FaultKind kind, std::uint32_t ordinal) {
  FaultPoint point;
  point.kind = kind;
  point.ordinal = ordinal;
  TheNumbering().armed = point;
  TheNumbering().fired = false;
}

void StopFaultPoints() {
  theFaultPoints.active = false;
  TheNumbering().armed.reset();
  TheNumbering().hook = nullptr;
  TheNumbering().answer = FaultAnswer::Refused;
}

void SetFaultPointHook(std::function<bool(const FaultPoint&)> hook) {
  TheNumbering().hook = std::move(hook);
}
void SetFaultAnswer(FaultAnswer answer) { TheNumbering().answer = answer; }
FaultAnswer CurrentFaultAnswer() { return TheNumbering().answer; }

const std::vector<FaultPoint>& RecordedFaultPoints() { return TheNumbering().recorded; }

bool ArmedFaultFired() { return TheNumbering().fired; }

const FaultPoint& FiredFaultPoint() {
  static const FaultPoint none;
  const Numbering& numbering = TheNumbering();
  // StopFaultPoints clears `armed` but leaves `fired`, so the fired point has to be read before
  // stopping; afterwards this answers the empty point.
  return numbering.fired && numbering.armed ? *numbering.armed : none;
}

bool PassFaultPoint(FaultKind kind, std::string_view name, std::string_view detail) {
  Numbering& numbering = TheNumbering();
  // Counted before any decision, so a failing call uses up its ordinal like any other.
  const std::uint32_t ordinal = numbering.passed[static_cast<std::size_t>(kind)]++;
  if (numbering.record)
    numbering.recorded.push_back({kind, ordinal, std::string(name), std::string(detail)});
  const bool armedHere = numbering.armed && !numbering.fired && numbering.armed->kind == kind &&
                         numbering.armed->ordinal == ordinal;
  if (!armedHere) {
    if (!numbering.hook) return false;
    // The hook may fork the process: what it is handed is its own.
    const auto hook = numbering.hook;
    if (!hook(FaultPoint{kind, ordinal, std::string(name), std::string(detail)})) return false;
    if (numbering.fired) return true;
    // The hook's choice replaces an armed point not yet reached: with disk write 5 armed, a hook
    // that fails disk write 2 leaves 2 as the fired point, and 5 no longer fails by itself.
    numbering.armed = FaultPoint{kind, ordinal, {}, {}};
  }
  numbering.fired = true;
  // ArmFault knows only kind and ordinal; what was called is known only here.
  numbering.armed->name = name;
  numbering.armed->detail = detail;
  return true;
}

}  // namespace platform::automation
