// The numbering of fault points: per kind, in the order passed, anew at each start; only the
// armed point fails, once, or those a hook chooses, the first of them standing as the fired one;
// nothing is numbered while the points are off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/automation/FaultPoints.h"

namespace {

using platform::automation::FaultKind;
namespace fp = platform::automation;

TEST(FaultPoints, OnlyTheArmedPointOfItsKindFailsAndOnlyOnce) {
  fp::StartFaultPoints(true);
  fp::ArmFault(FaultKind::DiskWrite, 1);
  EXPECT_FALSE(fp::FaultPointFails(FaultKind::DiskWrite, "C:\\a"));
  EXPECT_FALSE(fp::FaultPointFails(FaultKind::DiskDelete, "C:\\b"));  // another kind counts apart
  EXPECT_FALSE(fp::ArmedFaultFired());
  EXPECT_TRUE(fp::FaultPointFails(FaultKind::DiskWrite, "C:\\c", "detail"));
  EXPECT_FALSE(fp::FaultPointFails(FaultKind::DiskWrite, "C:\\c"));
  ASSERT_TRUE(fp::ArmedFaultFired());
  EXPECT_EQ(fp::FiredFaultPoint().name, "C:\\c");
  EXPECT_EQ(fp::FiredFaultPoint().detail, "detail");
  fp::StopFaultPoints();

  const auto& recorded = fp::RecordedFaultPoints();
  ASSERT_EQ(recorded.size(), 4u);
  EXPECT_EQ(recorded[1].kind, FaultKind::DiskDelete);
  EXPECT_EQ(recorded[1].ordinal, 0u);
  EXPECT_EQ(recorded[3].ordinal, 2u);
}

TEST(FaultPoints, NothingIsNumberedOrFailedWhileOff) {
  fp::StartFaultPoints(true);
  fp::ArmFault(FaultKind::NorvaneCall, 0);
  fp::StopFaultPoints();
  EXPECT_FALSE(fp::FaultPointFails(FaultKind::NorvaneCall, "NewRecord"));
  EXPECT_TRUE(fp::RecordedFaultPoints().empty());
  // A new start numbers from zero again and forgets the earlier recording.
  fp::StartFaultPoints(false);
  fp::ArmFault(FaultKind::NorvaneCall, 0);
  EXPECT_TRUE(fp::FaultPointFails(FaultKind::NorvaneCall, "NewRecord"));
  fp::StopFaultPoints();
}

TEST(FaultPoints, AHookChoosesThePointsThatFailAndTheFirstStandsAsFired) {
  std::vector<std::string> asked;
  fp::SetFaultPointHook([&](const fp::FaultPoint& point) {
    asked.push_back(point.name + "#" + std::to_string(point.ordinal));
    return point.kind == FaultKind::NorvaneCall &&
           point.ordinal >= 1;  // Norvane gone from its second call on
  });
  fp::SetFaultAnswer(fp::FaultAnswer::HostGone);
  fp::StartFaultPoints(false);  // the hook set before the start stays
  EXPECT_FALSE(fp::FaultPointFails(FaultKind::NorvaneCall, "A"));
  EXPECT_FALSE(fp::FaultPointFails(FaultKind::DiskWrite, "C:\\x"));
  EXPECT_TRUE(fp::FaultPointFails(FaultKind::NorvaneCall, "B", "args"));
  EXPECT_TRUE(fp::FaultPointFails(FaultKind::NorvaneCall, "C"));
  EXPECT_EQ(fp::FiredFaultPoint().name, "B");
  EXPECT_EQ(fp::FiredFaultPoint().detail, "args");
  EXPECT_EQ(fp::CurrentFaultAnswer(), fp::FaultAnswer::HostGone);
  EXPECT_EQ(asked, (std::vector<std::string>{"A#0", "C:\\x#0", "B#1", "C#2"}));
  // Stopped, the hook and the way points fail are gone.
  fp::StopFaultPoints();
  EXPECT_EQ(fp::CurrentFaultAnswer(), fp::FaultAnswer::Refused);
  fp::StartFaultPoints(false);
  EXPECT_FALSE(fp::FaultPointFails(FaultKind::NorvaneCall, "D"));
  EXPECT_EQ(asked.size(), 4u);
  fp::StopFaultPoints();
}

}  // namespace
