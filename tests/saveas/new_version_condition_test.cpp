// The condition under which a copy becomes a new version of its record, evaluated by Norvane on
// the record of the original.
#include <gtest/gtest.h>

#include "saveas/mdlswSaveAs_records.h"
#include "saveas/saveas_world.h"
#include "support/error_of.h"

namespace saveastest {
namespace {

constexpr const char* kBolt = "C:\\Vault\\Bolt.sldprt";  // IDENT B-3001

class NewVersionCondition : public SaveAsWorld {};

TEST_F(NewVersionCondition, TheFieldMustEqualOneOfTheValues) {
  ASSERT_TRUE(connected);
  struct Case {
    const char* condition;
    bool met;
  } cases[] = {
      {"", true},
      {"IDENT = A-1, B-3001", true},
      {"  IDENT=B-3001 ,A-1", true},
      {"IDENT = b-3001", false},
      {"IDENT = A-1, B-30", false},
      {"IDENT =", true},
      {" = A-1", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(nrvsw::detail::NewVersionConditionMet(c.condition, kBolt), c.met) << c.condition;
}

TEST_F(NewVersionCondition, WithoutEqualsSignItIsMalformed) {
  EXPECT_EQ(nrvtest::ErrorOf([] { nrvsw::detail::NewVersionConditionMet("IDENT", kBolt); }), 5);
}

}  // namespace
}  // namespace saveastest
