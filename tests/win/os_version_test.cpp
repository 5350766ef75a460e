// GetVersionExA over the machine settings.
#include <gtest/gtest.h>

#include "platform/win/OsVersion.h"
#include "support/temp_workspace.h"

namespace pw = platform::win;

namespace {

// Fills a version record from the settings text, where 5.1.2600 splits into major, minor and build
// number, but only after the caller has set the record's size.
TEST(OsVersion, ReadsTheSettingsAndNeedsTheRecordSize) {
  nrvtest::TempWorkspace ws("[Machine]\nWindowsVersion=5.1.2600\nServicePack=Service Pack 3\n");
  pw::OsVersionInfoA info;
  EXPECT_EQ(pw::GetVersionExA(info), 0);
  // Five 4-byte numbers and a text of 128 bytes: 20 + 128.
  info.dwOSVersionInfoSize = 148;
  ASSERT_NE(pw::GetVersionExA(info), 0);
  EXPECT_EQ(info.dwPlatformId, pw::VER_PLATFORM_WIN32_NT);
  EXPECT_EQ(info.dwMajorVersion, 5u);
  EXPECT_EQ(info.dwMinorVersion, 1u);
  EXPECT_EQ(info.dwBuildNumber, 2600u);
  EXPECT_EQ(info.szCSDVersion, "Service Pack 3");
  pw::SetVersionQueryFails(true);
  EXPECT_EQ(pw::GetVersionExA(info), 0);
  pw::ResetOsVersion();
}

}  // namespace
