// Windows paths on the simulated disk: both path forms, case, the limits of a drive, bad names,
// relative paths and the current folders.
#include <filesystem>

#include "machine_fixture.h"
#include "platform/win/Disk.h"
#include "platform/win/FileStatements.h"

namespace nrvtest {
namespace {

using namespace platform::win;
namespace fs = std::filesystem;

using DiskPathTest = MachineTest;

TEST_F(DiskPathTest, MappedDriveAndItsShareReachOneFile) {
  workspace_.WriteFile("X:\\cad\\a.sldprt", "part");
  EXPECT_EQ(TheDisk().ReadBytes("\\\\FILESERVER\\Cad\\cad\\A.SLDPRT"), "part");
  TheDisk().WriteBytes("\\\\fileserver\\cad\\cad\\a.sldprt", "changed");
  EXPECT_EQ(TheDisk().ReadBytes("X:\\cad\\a.sldprt"), "changed");
  // Both forms of either path.
  EXPECT_EQ(TheDisk().UncForm("x:\\CAD\\a.sldprt"), "\\\\fileserver\\cad\\cad\\a.sldprt");
  EXPECT_EQ(TheDisk().DriveForm("\\\\fileserver\\cad\\cad\\a.sldprt"), "X:\\cad\\a.sldprt");
  EXPECT_TRUE(fs::exists(workspace_.Root() / "servers/fileserver/cad/cad/a.sldprt"));
}

TEST_F(DiskPathTest, LocalShareAndTheFolderItSharesAreOneFolder) {
  workspace_.WriteFile("C:\\DATA\\sub\\b.txt", "b");
  EXPECT_EQ(TheDisk().ReadBytes("\\\\ws-cad01\\data\\SUB\\b.txt"), "b");
  EXPECT_EQ(TheDisk().UncForm("c:\\data\\sub\\b.txt"), "\\\\WS-CAD01\\DATA\\sub\\b.txt");
  EXPECT_EQ(TheDisk().DriveForm("\\\\WS-CAD01\\DATA\\sub\\b.txt"), "C:\\DATA\\sub\\b.txt");
  // Outside the shared folder a local path has no UNC form.
  EXPECT_EQ(TheDisk().UncForm("C:\\Work\\x.txt"), "");
  // ".." on the share stops at the share: it never reaches C:\ above DATA.
  workspace_.WriteFile("C:\\secret.txt", "s");
  EXPECT_EQ(TheDisk().Attributes("\\\\WS-CAD01\\DATA\\..\\secret.txt"), -1);
}

TEST_F(DiskPathTest, NamesAreFoundWithoutRegardToCaseAndCreatedInTheCaseGiven) {
  TheDisk().MakeDirectory("C:\\Work");
  TheDisk().WriteBytes("c:\\WORK\\Stückliste.TXT", "x");
  EXPECT_EQ(TheDisk().FullPath("C:\\work\\STÜCKLISTE.txt"), "C:\\Work\\Stückliste.TXT");
  EXPECT_TRUE(fs::exists(workspace_.Root() / "drives/C/Work/Stückliste.TXT"));
  // Writing under another case rewrites the same file and keeps its name.
  TheDisk().WriteBytes("C:\\work\\stückliste.txt", "y");
  EXPECT_EQ(Dir("C:\\Work\\*"), "Stückliste.TXT");
  EXPECT_EQ(Dir(), "");
  EXPECT_EQ(TheDisk().ReadBytes("C:\\Work\\Stückliste.TXT"), "y");
}

// A host that tells case apart may hold names that differ only in case: the name given exactly
// reaches its own entry.
TEST_F(DiskPathTest, ANameGivenExactlyReachesItsOwnEntryAmongCaseVariants) {
  workspace_.WriteFile("C:\\Work\\teil.txt", "lower");
  {
    std::FILE* f = std::fopen((workspace_.Root() / "drives/C/Work/TEIL.txt").c_str(), "w");
    std::fputs("upper", f);
    std::fclose(f);
  }
  EXPECT_EQ(TheDisk().ReadBytes("C:\\Work\\teil.txt"), "lower");
  EXPECT_EQ(TheDisk().ReadBytes("C:\\Work\\TEIL.txt"), "upper");
  EXPECT_EQ(TheDisk().FullPath("c:\\work\\TEIL.txt"), "C:\\Work\\TEIL.txt");
}

// A folder once searched is not read again, yet what a test or another program changes on the host
// directly is seen at once: new, renamed and deleted names, and a folder replaced by another.
TEST_F(DiskPathTest, NamesChangedOnTheHostDirectlyAreFoundAtOnce) {
  workspace_.WriteFile("C:\\Work\\a.txt", "a");
  const fs::path work = workspace_.Root() / "drives/C/Work";
  EXPECT_EQ(TheDisk().FullPath("c:\\work\\A.TXT"), "C:\\Work\\a.txt");
  EXPECT_EQ(TheDisk().Attributes("C:\\Work\\neu.txt"), -1);
  {
    std::FILE* f = std::fopen((work / "Neu.txt").c_str(), "w");
    std::fclose(f);
  }
  EXPECT_EQ(TheDisk().FullPath("C:\\WORK\\NEU.TXT"), "C:\\Work\\Neu.txt");
  fs::rename(work / "a.txt", work / "B.txt");
  EXPECT_EQ(TheDisk().Attributes("C:\\Work\\a.txt"), -1);
  EXPECT_EQ(TheDisk().ReadBytes("C:\\Work\\b.TXT"), "a");
  fs::remove(work / "Neu.txt");
  EXPECT_EQ(TheDisk().Attributes("C:\\Work\\neu.txt"), -1);
  // The folder moves away and another takes its place: the names are the new folder's.
  fs::rename(work, workspace_.Root() / "drives/C/Old");
  fs::create_directory(work);
  {
    std::FILE* f = std::fopen((work / "Other.txt").c_str(), "w");
    std::fclose(f);
  }
  EXPECT_EQ(TheDisk().Attributes("C:\\Work\\b.txt"), -1);
  EXPECT_EQ(TheDisk().FullPath("C:\\work\\other.TXT"), "C:\\Work\\Other.txt");
  EXPECT_EQ(TheDisk().ReadBytes("C:\\old\\B.TXT"), "a");
  // The disk's own writes, renames and deletes are found the same way.
  TheDisk().WriteBytes("C:\\Work\\Eigen.txt", "e");
  EXPECT_EQ(TheDisk().FullPath("c:\\work\\eigen.txt"), "C:\\Work\\Eigen.txt");
}

// The folders' indexes also tell what an entry is (file, folder, link), so what changes that on
// the host behind the disk's back must be seen too.
TEST_F(DiskPathTest, WhatAnEntryIsFollowsTheHost) {
  workspace_.WriteFile("C:\\Work\\x.txt", "file");
  workspace_.WriteFile("C:\\Work\\real\\f.txt", "f");
  workspace_.WriteFile("C:\\Work\\other\\g.txt", "g");
  const fs::path work = workspace_.Root() / "drives/C/Work";
  EXPECT_EQ(TheDisk().ReadBytes("C:\\Work\\x.txt"), "file");
  // A file becomes a folder: no longer read as one, and names below it are found.
  fs::remove(work / "x.txt");
  fs::create_directory(work / "x.txt");
  {
    std::FILE* f = std::fopen((work / "x.txt/in.txt").c_str(), "w");
    std::fclose(f);
  }
  EXPECT_EQ(TheDisk().Attributes("C:\\Work\\X.TXT") & attr::kDirectory, attr::kDirectory);
  EXPECT_EQ(ErrorOf([] { TheDisk().ReadBytes("C:\\Work\\x.txt"); }), 53);
  EXPECT_EQ(TheDisk().FullPath("C:\\work\\x.txt\\IN.TXT"), "C:\\Work\\x.txt\\in.txt");
  // And back again: the folder's names are gone with it.
  fs::remove_all(work / "x.txt");
  {
    std::FILE* f = std::fopen((work / "x.txt").c_str(), "w");
    std::fputs("again", f);
    std::fclose(f);
  }
  EXPECT_EQ(TheDisk().ReadBytes("C:\\Work\\x.txt"), "again");
  EXPECT_EQ(TheDisk().Attributes("C:\\Work\\x.txt\\in.txt"), -1);
  EXPECT_EQ(ErrorOf([] { TheDisk().WriteBytes("C:\\Work\\x.txt\\in.txt", "no"); }), 76);
  // A rename that changes only the case, and a delete.
  fs::rename(work / "x.txt", work / "X.Txt");
  EXPECT_EQ(TheDisk().FullPath("c:\\work\\x.txt"), "C:\\Work\\X.Txt");
  fs::remove(work / "X.Txt");
  EXPECT_EQ(TheDisk().Attributes("C:\\Work\\x.txt"), -1);
  EXPECT_EQ(ErrorOf([] { TheDisk().ReadBytes("C:\\Work\\x.txt"); }), 53);
  // A link to a folder pointed elsewhere: its names are the new target's.
  fs::create_directory_symlink(work / "real", work / "alias");
  EXPECT_EQ(TheDisk().ReadBytes("C:\\Work\\alias\\F.TXT"), "f");
  fs::remove(work / "alias");
  fs::create_directory_symlink(work / "other", work / "alias");
  EXPECT_EQ(TheDisk().Attributes("C:\\Work\\alias\\f.txt"), -1);
  EXPECT_EQ(TheDisk().FullPath("C:\\Work\\alias\\G.TXT"), "C:\\Work\\alias\\g.txt");
  // A lock taken through the link holds the file it reaches.
  auto lock = TheDisk().Lock("C:\\Work\\alias\\g.txt", LockMode::DenyReadWrite);
  {
    PartyScope other(77);
    EXPECT_EQ(ErrorOf([] { TheDisk().ReadBytes("C:\\Work\\other\\g.txt"); }), 70);
    EXPECT_EQ(TheDisk().ReadBytes("C:\\Work\\real\\f.txt"), "f");
  }
  // A link renamed over a file: the name leads into a folder now.
  fs::create_directory_symlink(work / "real", work / "link");
  {
    std::FILE* f = std::fopen((work / "y.txt").c_str(), "w");
    std::fclose(f);
  }
  EXPECT_EQ(TheDisk().Attributes("C:\\Work\\y.txt\\f.txt"), -1);
  fs::rename(work / "link", work / "y.txt");
  EXPECT_EQ(TheDisk().ReadBytes("C:\\Work\\Y.TXT\\F.TXT"), "f");
}

TEST_F(DiskPathTest, NoWayOutOfADrivesFolder) {
  fs::path outside = workspace_.Root() / "outside.txt";
  {
    std::FILE* f = std::fopen(outside.c_str(), "w");
    std::fclose(f);
  }
  // ".." at the root stays at the root.
  EXPECT_EQ(TheDisk().FullPath("C:\\..\\..\\outside.txt"), "C:\\outside.txt");
  EXPECT_EQ(TheDisk().Attributes("C:\\..\\..\\outside.txt"), -1);
  // A link that leads out of the drive is not followed, not even for writing.
  fs::create_symlink(workspace_.Root(), workspace_.Root() / "drives/C/escape");
  EXPECT_EQ(TheDisk().Attributes("C:\\escape\\outside.txt"), -1);
  EXPECT_EQ(ErrorOf([] { TheDisk().WriteBytes("C:\\escape\\outside.txt", "x"); }), 75);
  // A link inside the drive is fine.
  workspace_.WriteFile("C:\\real\\f.txt", "f");
  fs::create_directory_symlink(workspace_.Root() / "drives/C/real",
                               workspace_.Root() / "drives/C/alias");
  EXPECT_EQ(TheDisk().ReadBytes("C:\\alias\\f.txt"), "f");
}

TEST_F(DiskPathTest, ForbiddenCharactersRaise52) {
  for (const char* bad : {"C:\\a<b.txt", "C:\\a>b", "C:\\a|b", "C:\\a\"b", "C:\\a?b", "C:\\a*b",
                          "C:\\x\\a:b", "C:\\a\tb", "1:\\a"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ErrorOf([&] { TheDisk().WriteBytes(bad, "x"); }), 52);
    EXPECT_EQ(ErrorOf([&] { TheDisk().Attributes(bad); }), 52);
  }
  // Wildcards are a listing's business only.
  EXPECT_EQ(ErrorOf([] { Dir("C:\\*.txt"); }), 0);
  EXPECT_EQ(ErrorOf([] { Dir("C:\\a*\\b.txt"); }), 52);
  // Unknown drives and shares.
  EXPECT_EQ(ErrorOf([] { TheDisk().ReadBytes("Q:\\a.txt"); }), 68);
  EXPECT_EQ(ErrorOf([] { TheDisk().ReadBytes("\\\\nowhere\\x\\a.txt"); }), 76);
  EXPECT_EQ(TheDisk().Attributes("Q:\\a.txt"), -1);
}

TEST_F(DiskPathTest, RelativePathsFollowTheCurrentFolders) {
  workspace_.MakeFolders("C:\\Work\\Sub");
  workspace_.MakeFolders("D:\\Cd");
  EXPECT_EQ(CurDir(), "C:\\");
  ChDir("c:\\work");
  EXPECT_EQ(CurDir(), "C:\\Work");
  // ChDir on another drive sets that drive's folder but keeps the current drive.
  ChDir("D:\\cd");
  EXPECT_EQ(CurDir(), "C:\\Work");
  EXPECT_EQ(CurDir("d"), "D:\\Cd");
  EXPECT_EQ(TheDisk().FullPath("sub\\x.txt"), "C:\\Work\\Sub\\x.txt");
  EXPECT_EQ(TheDisk().FullPath("D:y.txt"), "D:\\Cd\\y.txt");
  EXPECT_EQ(TheDisk().FullPath("\\z.txt"), "C:\\z.txt");
  ChDrive("D");
  EXPECT_EQ(CurDir(), "D:\\Cd");
  EXPECT_EQ(TheDisk().FullPath("..\\y.txt"), "D:\\y.txt");
  EXPECT_EQ(ErrorOf([] { ChDir("C:\\Missing"); }), 76);
  EXPECT_EQ(ErrorOf([] { ChDrive("Q"); }), 68);
  // Windows' SetCurrentDirectory changes drive and folder at once.
  TheDisk().SetCurrentDirectory("\\\\fileserver\\cad");
  EXPECT_EQ(CurDir(), "\\\\fileserver\\cad");
  EXPECT_EQ(TheDisk().CurrentDrive(), 0);
}

}  // namespace
}  // namespace nrvtest
