// The numbering of fault points: per kind, in the order passed, anew at each start; only the
// armed point fails, once; nothing is numbered while the points are off.
#include <gtest/gtest.h>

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

}  // namespace
