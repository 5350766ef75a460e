// Windows' file and drive calls: failure as a return value with the last error.
#include "machine_fixture.h"
#include "platform/win/Disk.h"
#include "platform/win/WinError.h"
#include "platform/win/WinFileApi.h"

namespace nrvtest {
namespace {

using namespace platform::win;

using WinFileApiTest = MachineTest;

TEST_F(WinFileApiTest, MissingEntriesGiveMinusOneAndTheReason) {
  workspace_.WriteFile("C:\\Work\\a.txt", "a");
  struct Case {
    const char* path;
    std::int32_t lastError;
  };
  // A missing file in an existing folder, a missing folder, a drive that is not there and an
  // unknown server each have their own reason, though all return -1.
  const Case cases[] = {
      {"C:\\Work\\none.txt", winerr::kFileNotFound},
      {"C:\\None\\a.txt", winerr::kPathNotFound},
      {"C:\\Work\\a|b.txt", winerr::kInvalidName},
      {"C:\\Work\\Ж.txt", winerr::kInvalidName},  // arrives as "?" through the code page
      {"Q:\\a.txt", winerr::kPathNotFound},
      {"\\\\nowhere\\share\\a.txt", winerr::kBadNetPath},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Resets the last error so that the code left by the previous case cannot make this one pass.
    SetLastError(0);
    EXPECT_EQ(GetFileAttributesA(c.path), -1);
    EXPECT_EQ(GetLastError(), c.lastError);
  }
  EXPECT_EQ(GetFileAttributesA("\\\\fileserver\\cad"), attr::kDirectory);
}

TEST_F(WinFileApiTest, DrivesAndTheirTypes) {
  // Bit n stands for the nth letter counted from A as 0, so C, D and X are bits 2, 3 and 23.
  EXPECT_EQ(GetLogicalDrives(), (1u << 2) | (1u << 3) | (1u << 23));
  std::string buffer;
  // With no room the call returns the size needed: three entries of four characters, "C:\", a zero
  // and so on, and one more closing zero make 13. With enough room it returns 12, without that
  // last zero.
  EXPECT_EQ(GetLogicalDriveStringsA(0, buffer), 13u);
  EXPECT_EQ(GetLogicalDriveStringsA(255, buffer), 12u);
  EXPECT_EQ(buffer.substr(0, 13), std::string("C:\\\0D:\\\0X:\\\0\0", 13));
  EXPECT_EQ(GetDriveTypeA("C:\\"), static_cast<int>(DriveType::Fixed));
  EXPECT_EQ(GetDriveTypeA("d:\\"), static_cast<int>(DriveType::CdRom));
  EXPECT_EQ(GetDriveTypeA("X:\\"), static_cast<int>(DriveType::Remote));
  EXPECT_EQ(GetDriveTypeA("Q:\\"), static_cast<int>(DriveType::NoRootDir));
  EXPECT_EQ(TheDisk().RemoteNameOfDrive('x'), "\\\\fileserver\\cad");
}

TEST_F(WinFileApiTest, FailuresAreReturnedNotRaised) {
  workspace_.WriteFile("C:\\a.txt", "a");
  workspace_.WriteFile("C:\\b.txt", "b");
  // The last argument asks the copy to fail if the target exists; with false the same copy
  // overwrites it.
  EXPECT_EQ(CopyFileA("C:\\a.txt", "C:\\b.txt", true), 0);
  EXPECT_EQ(GetLastError(), winerr::kFileExists);
  EXPECT_NE(CopyFileA("C:\\a.txt", "C:\\b.txt", false), 0);
  // "B.TXT" is the existing b.txt, since names are compared without case.
  EXPECT_EQ(MoveFileA("C:\\a.txt", "C:\\B.TXT"), 0);
  EXPECT_EQ(GetLastError(), winerr::kAlreadyExists);
  EXPECT_EQ(CreateDirectoryA("C:\\a.txt"), 0);
  EXPECT_EQ(GetLastError(), winerr::kAlreadyExists);
  FileLock lock;
  {
    // The lock is taken as party 42. It outlives this scope, so the deletion below runs as the
    // test's own party and meets a foreign lock.
    PartyScope other(42);
    lock = TheDisk().Lock("C:\\a.txt", LockMode::DenyWrite);
  }
  EXPECT_EQ(DeleteFileA("C:\\a.txt"), 0);
  EXPECT_EQ(GetLastError(), winerr::kSharingViolation);
  // Has to come before the read-only check, so that the next refusal is due to the attribute and
  // not to the lock.
  lock.Release();
  EXPECT_NE(SetFileAttributesA("C:\\a.txt", attr::kReadOnly), 0);
  EXPECT_EQ(DeleteFileA("C:\\a.txt"), 0);
  EXPECT_EQ(GetLastError(), winerr::kAccessDenied);
  EXPECT_EQ(RemoveDirectoryA("C:\\None"), 0);
  EXPECT_EQ(GetLastError(), winerr::kFileNotFound);
  EXPECT_EQ(SetCurrentDirectoryA("\\\\WS-CAD01\\DATA"), 0);  // the shared folder does not exist yet
  EXPECT_EQ(GetLastError(), winerr::kPathNotFound);
}

}  // namespace
}  // namespace nrvtest
