/*
 * Checks that a Guid survives the way from text to value and back, and that Parse answers
 * malformed text with an empty optional.
 */
#include "platform/automation/Guid.h"

#include <gtest/gtest.h>

namespace platform::automation {
namespace {

TEST(Guid, PrintsBracedUpperCaseAndParsesBack) {
  constexpr Guid kId = Guid::Literal("{83a33d22-27c5-11ce-bfd4-00400513bb57}");
  EXPECT_EQ(kId.ToString(), "{83A33D22-27C5-11CE-BFD4-00400513BB57}");
  EXPECT_EQ(kId.data1, 0x83A33D22u);
  // The last eight bytes keep the order of the text, so its final pair stands at index 7.
  EXPECT_EQ(kId.data4[7], 0x57);
  EXPECT_EQ(Guid::Parse(kId.ToString()), kId);
  EXPECT_EQ(Guid::Parse("83A33D22-27C5-11CE-BFD4-00400513BB57"), kId);  // braces optional
  EXPECT_TRUE(Guid{}.IsNull());
  EXPECT_EQ(Guid{}.ToString(), "{00000000-0000-0000-0000-000000000000}");
}

TEST(Guid, RejectsMalformedText) {
  // Among them a digit short, a brace missing at one end, and one character too many.
  for (const char* text :
       {"", "{}", "{83A33D22-27C5-11CE-BFD4-00400513BB5}", "{83A33D22-27C5-11CE-BFD4-00400513BB57",
        "(83A33D22-27C5-11CE-BFD4-00400513BB57)", "{83A33D22_27C5-11CE-BFD4-00400513BB57}",
        "{83A33D2G-27C5-11CE-BFD4-00400513BB57}", "{83A33D22-27C5-11CE-BFD4-00400513BB57}x"}) {
    EXPECT_FALSE(Guid::Parse(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace platform::automation
