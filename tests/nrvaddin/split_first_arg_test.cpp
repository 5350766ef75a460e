// The split of Norvane's Run arguments into the trimmed first element and the others.
#include <gtest/gtest.h>

#include "nrvaddin/SplitFirstArg.h"

namespace {

using platform::automation::SafeArray;
using platform::automation::Variant;

// Splits an argument array into its trimmed first element and a zero-based array of the others,
// and checks what is left when there are no others or no usable array.
TEST(SplitFirstArg, NameTrimmedAndTheOthersBasedAtZero) {
  Variant rest;
  EXPECT_EQ(nrvsw::SplitFirstArg(
                Variant(SafeArray::Of({Variant(" Fn "), Variant(1), Variant("b")})), rest),
            "Fn");
  ASSERT_TRUE(rest.IsArray());
  EXPECT_EQ(rest.AsArray().LBound(), 0);
  EXPECT_EQ(rest.AsArray().UBound(), 1);
  EXPECT_EQ(rest.AsArray().At(1).AsString(), "b");

  EXPECT_EQ(nrvsw::SplitFirstArg(Variant(SafeArray::Of({Variant("Only")})), rest), "Only");
  EXPECT_TRUE(rest.IsEmpty());

  // Null marks unusable input, Empty a lone name, so a caller can tell the two apart.
  for (const Variant& unusable : {Variant(), Variant("x"), Variant(SafeArray())}) {
    EXPECT_EQ(nrvsw::SplitFirstArg(unusable, rest), "");
    EXPECT_TRUE(rest.IsNull());
  }
}

}  // namespace
