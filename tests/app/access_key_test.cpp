// The access key: read at start from the machine setting, and matched only exactly and only while
// one is held.
#include <gtest/gtest.h>

#include "app/AccessKey.h"
#include "app/mdlAppGlobals.h"
#include "platform/win/Registry.h"

namespace {

class AccessKeyTest : public ::testing::Test {
 protected:
  AccessKeyTest() { platform::win::Registry::Machine().Clear(); }
  ~AccessKeyTest() override {
    platform::win::Registry::Machine().Clear();
    nrvsw::gAccessKey.clear();
  }
};

TEST_F(AccessKeyTest, TheSettingIsReadAndMatchedExactly) {
  platform::win::Registry::Machine().SetText(nrvsw::kAccessKeyRegistryKey,
                                             nrvsw::kAccessKeyValueName, "Nrv-7f3A");
  nrvsw::detail::ReadAccessKey();
  EXPECT_TRUE(nrvsw::IsAccessKey("Nrv-7f3A"));
  EXPECT_FALSE(nrvsw::IsAccessKey("nrv-7f3a"));
  EXPECT_FALSE(nrvsw::IsAccessKey(""));
}

TEST_F(AccessKeyTest, WithoutTheSettingNoKeyIsHeldAndNoneMatches) {
  nrvsw::gAccessKey = "left over";
  nrvsw::detail::ReadAccessKey();
  EXPECT_TRUE(nrvsw::gAccessKey.empty());
  EXPECT_FALSE(nrvsw::IsAccessKey(""));
}

}  // namespace
