// Network names over the machine settings: mapped drives, their shares, local shares at both
// information levels.
#include <gtest/gtest.h>

#include "platform/win/Network.h"
#include "support/temp_workspace.h"

namespace pw = platform::win;

namespace {

// Checks how mapped drives and shares are looked up on a machine described entirely by this
// settings text. The fixture loads it anew for each test and the calls answer from it: X: stands
// for a share on srv, C: for a local folder, and WS-CAD01 is the computer itself. Where a caller
// has to supply room for a result, a first call fails but reports the size, and a second call with
// that size succeeds.
constexpr const char* kMachine =
    "[Machine]\nComputerName=WS-CAD01\n"
    "[Drives]\nC=drives/C\nX=\\\\srv\\data\n"
    "[Shares]\n\\\\srv\\data=srv/data\n\\\\WS-CAD01\\C$=C:\\\n\\\\WS-CAD01\\DATA=C:\\DATA\n";

class Network : public ::testing::Test {
 protected:
  // Runs while ws_ still exists. The share test leaves level 2 denied, so the reset belongs here
  // and not at the end of one test.
  void TearDown() override { pw::ResetNetwork(); }
  nrvtest::TempWorkspace ws_{kMachine};
};

TEST_F(Network, UniversalNameOfAMappedDriveAsksForItsSizeFirst) {
  std::uint32_t size = 0;
  EXPECT_EQ(
      pw::WNetGetUniversalNameA("x:\\cad\\a.sldprt", pw::REMOTE_NAME_INFO_LEVEL, nullptr, size),
      234u);
  EXPECT_EQ(size, 12u + 23 + 1 + 10 + 1 + 13 + 1) << "the record and its three texts";
  pw::RemoteNameInfo info;
  ASSERT_EQ(pw::WNetGetUniversalNameA("x:\\cad\\a.sldprt", pw::REMOTE_NAME_INFO_LEVEL, &info, size),
            0u);
  EXPECT_EQ(info.universalName, "\\\\srv\\data\\cad\\a.sldprt");
  EXPECT_EQ(info.connectionName, "\\\\srv\\data");
  EXPECT_EQ(info.remainingPath, "\\cad\\a.sldprt");

  EXPECT_EQ(pw::WNetGetUniversalNameA("C:\\DATA\\a", 2, nullptr, size), 2250u) << "a local drive";
  EXPECT_EQ(pw::WNetGetUniversalNameA("relative\\a", 2, nullptr, size), 1200u);
}

TEST_F(Network, ConnectionOfADrive) {
  std::string remote;
  std::uint32_t chars = 5;
  EXPECT_EQ(pw::WNetGetConnectionA("X:", remote, chars), 234u);
  // The ten characters of the share name and a closing NUL make 11, and the next call passes that
  // count back as its room.
  EXPECT_EQ(chars, 11u);
  EXPECT_EQ(pw::WNetGetConnectionA("X:\\", remote, chars), 0u);
  EXPECT_EQ(remote, "\\\\srv\\data");
  EXPECT_EQ(pw::WNetGetConnectionA("C:", remote, chars), 2250u);
}

TEST_F(Network, SharesOfThisComputerAtBothLevels) {
  std::vector<pw::ShareInfo> shares;
  ASSERT_EQ(pw::NetShareEnum("", 2, shares), 0u);
  ASSERT_EQ(shares.size(), 2u);
  EXPECT_EQ(shares[0].netName, "C$");
  EXPECT_EQ(shares[0].type, pw::STYPE_SPECIAL);
  EXPECT_EQ(shares[0].path, "C:\\");
  EXPECT_EQ(shares[1].netName, "DATA");
  EXPECT_EQ(shares[1].type, pw::STYPE_DISKTREE);
  EXPECT_EQ(shares[1].path, "C:\\DATA");
  // The list is replaced, not added to: 2 entries again, not 4.
  ASSERT_EQ(pw::NetShareEnum("\\\\ws-cad01", 1, shares), 0u);
  EXPECT_EQ(shares.size(), 2u);
  EXPECT_EQ(shares[1].path, "") << "level 1 has no path";

  pw::SetShareLevel2Denied(true);
  EXPECT_EQ(pw::NetShareEnum("", 2, shares), 5u);
  // The denial touches level 2 only, so a caller refused there can still get the names from level
  // 1.
  EXPECT_EQ(pw::NetShareEnum("", 1, shares), 0u);
  EXPECT_EQ(pw::NetShareEnum("srv", 1, shares), 0u);
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(pw::NetShareEnum("nobody", 1, shares), 53u);
}

}  // namespace
