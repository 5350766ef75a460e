// The clean-up run when a scope ends: its error never leaves the destructor (which would end the
// process) and lands where its rule puts it, also while another error leaves the scope.
#include <gtest/gtest.h>

#include "foundation/Err.h"
#include "foundation/ScopeGuards.h"
#include "foundation/library_fixture.h"
#include "platform/automation/Error.h"

namespace {

using namespace nrvsw;
using platform::automation::Raise;
using platform::automation::RuntimeError;

class ScopeGuardsTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {};

TEST_F(ScopeGuardsTest, ACleanUpThatRaisesLeavesItsErrorWhereTheRulePutsIt) {
  ResumeNext([] { Raise(5); });  // an error a step before kept for a later read
  {
    const CleanUpOnExit dropped(CleanUpError::Dropped, [] { Raise(9); });
  }
  EXPECT_EQ(Err().Number(), 5);
  {
    const CleanUpOnExit kept(CleanUpError::IntoErr, [] { Raise(9); });
  }
  EXPECT_EQ(Err().Number(), 9);
}

TEST_F(ScopeGuardsTest, ACleanUpThatRaisesWhileAnErrorLeavesTheScopeLetsThatErrorOn) {
  for (const CleanUpError rule : {CleanUpError::IntoErr, CleanUpError::Dropped}) {
    bool ran = false;
    try {
      const CleanUpOnExit cleanUp(rule, [&ran] {
        ran = true;
        Raise(9);
      });
      Raise(13);
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 13);
    }
    EXPECT_TRUE(ran);
  }
}

TEST_F(ScopeGuardsTest, ADroppedErrorLeavesErrAsItWas) {
  EXPECT_FALSE(DropError([] { Raise(9); }));
  EXPECT_EQ(Err().Number(), 0);
  EXPECT_TRUE(DropError([] {}));
}

}  // namespace
