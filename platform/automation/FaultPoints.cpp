#include "platform/automation/FaultPoints.h"

#include <optional>

namespace platform::automation {

FaultPointsState theFaultPoints;

namespace {

struct Numbering {
  std::array<std::uint32_t, kFaultKindCount> passed{};
  bool record = false;
  std::vector<FaultPoint> recorded;
  std::optional<FaultPoint> armed;
  bool fired = false;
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
  }
  return "?";
}

void StartFaultPoints(bool record) {
  Numbering& numbering = TheNumbering();
  numbering = Numbering{};
  numbering.record = record;
  theFaultPoints.active = true;
}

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
}

const std::vector<FaultPoint>& RecordedFaultPoints() { return TheNumbering().recorded; }

bool ArmedFaultFired() { return TheNumbering().fired; }

const FaultPoint& FiredFaultPoint() {
  static const FaultPoint none;
  const Numbering& numbering = TheNumbering();
  return numbering.fired && numbering.armed ? *numbering.armed : none;
}

bool PassFaultPoint(FaultKind kind, std::string_view name, std::string_view detail) {
  Numbering& numbering = TheNumbering();
  const std::uint32_t ordinal = numbering.passed[static_cast<std::size_t>(kind)]++;
  if (numbering.record) numbering.recorded.push_back({kind, ordinal, std::string(name), std::string(detail)});
  if (!numbering.armed || numbering.fired || numbering.armed->kind != kind || numbering.armed->ordinal != ordinal)
    return false;
  numbering.fired = true;
  numbering.armed->name = name;
  numbering.armed->detail = detail;
  return true;
}

}  // namespace platform::automation
