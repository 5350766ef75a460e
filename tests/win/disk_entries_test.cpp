// Attributes, times, listings and changes of entries, and locks between parties.
#include "machine_fixture.h"
#include "platform/automation/OleDate.h"
#include "platform/win/Disk.h"
#include "platform/win/FileStatements.h"
#include "platform/win/Workspace.h"

namespace nrvtest {
namespace {

using namespace platform::win;
using platform::automation::PartsFromOleDate;

using DiskEntryTest = MachineTest;

TEST_F(DiskEntryTest, AttributesAreKeptByTheDiskAndSurviveAReload) {
  EXPECT_EQ(TheDisk().Attributes("C:\\missing.txt"), -1);
  EXPECT_EQ(TheDisk().Attributes("C:\\"), attr::kDirectory);
  workspace_.WriteFile("C:\\Work\\a.txt", "a");
  EXPECT_EQ(TheDisk().Attributes("C:\\Work\\a.txt"), attr::kArchive);
  EXPECT_EQ(GetAttr("C:\\Work"), vbattr::kDirectory);
  // This replaces the whole set of bits: the archive bit the file got when written is gone, so the
  // reload below finds read-only and hidden alone.
  SetAttr("C:\\Work\\a.txt", vbattr::kReadOnly | vbattr::kHidden);
  // Normal: no bit left; Windows shows 128, the runtime 0.
  workspace_.WriteFile("C:\\Work\\n.txt", "n");
  TheDisk().SetAttributes("C:\\Work\\n.txt", attr::kNormal);
  EXPECT_EQ(TheDisk().Attributes("C:\\Work\\n.txt"), attr::kNormal);
  EXPECT_EQ(GetAttr("C:\\Work\\n.txt"), 0);

  LoadWorkspace(Workspace::Open(workspace_.Root()));
  EXPECT_EQ(TheDisk().Attributes("c:\\work\\A.TXT"), attr::kReadOnly | attr::kHidden);
  // A rename carries the attributes along; a delete forgets them.
  Name("C:\\Work", "C:\\Moved");
  EXPECT_EQ(TheDisk().Attributes("C:\\Moved\\a.txt"), attr::kReadOnly | attr::kHidden);
  // The read-only bit has to go first, or Kill would raise 75.
  SetAttr("C:\\Moved\\a.txt", 0);
  Kill("C:\\Moved\\a.txt");
  workspace_.WriteFile("C:\\Moved\\a.txt", "again");
  // The deleted file had no bits left. Had its entry outlived the delete, the new file would show
  // 128 here instead of the archive bit.
  EXPECT_EQ(TheDisk().Attributes("C:\\Moved\\a.txt"), attr::kArchive);
  EXPECT_EQ(ErrorOf([] { GetAttr("C:\\Moved\\none.txt"); }), 53);
}

TEST_F(DiskEntryTest, ReadOnlyFileRefusesWritesAndDeletes) {
  workspace_.WriteFile("C:\\ro.txt", "keep");
  SetAttr("C:\\ro.txt", vbattr::kReadOnly);
  EXPECT_EQ(ErrorOf([] { TheDisk().WriteBytes("C:\\ro.txt", "lost"); }), 75);
  EXPECT_EQ(ErrorOf([] { Kill("C:\\ro.txt"); }), 75);
  workspace_.WriteFile("C:\\other.txt", "o");
  // The target in capitals is still C:\ro.txt, so a copy over it is refused like a direct write.
  EXPECT_EQ(ErrorOf([] { FileCopy("C:\\other.txt", "C:\\RO.TXT"); }), 75);
  EXPECT_EQ(TheDisk().ReadBytes("C:\\ro.txt"), "keep");
  // Renaming a read-only file is allowed, as on Windows; the copy keeps the bit.
  Name("C:\\ro.txt", "C:\\ro2.txt");
  FileCopy("C:\\ro2.txt", "C:\\copy.txt");
  // SetAttr had left read-only alone on the source, so the archive bit was added on the way to the
  // copy.
  EXPECT_EQ(TheDisk().Attributes("C:\\copy.txt"), attr::kReadOnly | attr::kArchive);
}

TEST_F(DiskEntryTest, TimesComeFromTheMachineClock) {
  workspace_.WriteFile("C:\\t.txt", "1");
  // The clock starts at 09:00 local time, so 90 minutes and 500 ms lead to the time given here.
  runtime_.Clock().AdvanceMillis(90 * 60 * 1000 + 500);  // 10:30:00.5 local
  TheDisk().WriteBytes("C:\\t.txt", "2");
  auto parts = PartsFromOleDate(FileDateTime("C:\\t.txt"));
  EXPECT_EQ(parts.year, 2026);
  EXPECT_EQ(parts.month, 1);
  EXPECT_EQ(parts.day, 5);
  EXPECT_EQ(parts.hour, 10);
  EXPECT_EQ(parts.minute, 30);
  EXPECT_EQ(parts.second, 0);
  // The half second of the clock is dropped: the file's time comes back in whole seconds.
  EXPECT_EQ(parts.millisecond, 0);
  // A copy keeps the source's time, as Windows' copy does.
  runtime_.Clock().AdvanceMillis(60 * 60 * 1000);
  // The clock now stands an hour later, so a copy stamped with the current time would read 11:30
  // and fail the comparison.
  FileCopy("C:\\t.txt", "C:\\u.txt");
  EXPECT_EQ(FileDateTime("C:\\u.txt"), FileDateTime("C:\\t.txt"));
  EXPECT_EQ(FileLen("C:\\u.txt"), 1);
  EXPECT_EQ(ErrorOf([] { FileLen("C:\\none.txt"); }), 53);
  // A missing folder on the way gives 76, a missing file in an existing folder 53.
  EXPECT_EQ(ErrorOf([] { FileDateTime("C:\\none\\x.txt"); }), 76);
}

TEST_F(DiskEntryTest, DirListsMatchingNamesSortedAndHidesWhatWasNotAskedFor) {
  for (const char* name : {"b.SLDPRT", "a.sldprt", "c.sldasm", "noext", "h.sldprt"}) {
    workspace_.WriteFile(std::string("C:\\Lib\\") + name, "x");
  }
  SetAttr("C:\\Lib\\h.sldprt", vbattr::kHidden);
  workspace_.MakeFolders("C:\\Lib\\Sub.sldprt");
  // The argument has already started the search, and Dir() without arguments continues it until it
  // returns an empty name. There must be at least one match: after an empty first result, Dir()
  // raises error 5.
  auto all = [](std::string first) {
    std::string names = first;
    for (std::string next = Dir(); !next.empty(); next = Dir()) names += "|" + next;
    return names;
  };
  // h.sldprt and the folder Sub.sldprt match the pattern too, but hidden entries and folders are
  // listed only when asked for. The flags below add them to the plain files instead of replacing
  // those.
  EXPECT_EQ(all(Dir("c:\\lib\\*.SLDPRT")), "a.sldprt|b.SLDPRT");
  EXPECT_EQ(all(Dir("C:\\Lib\\*.sldprt", vbattr::kHidden)), "a.sldprt|b.SLDPRT|h.sldprt");
  EXPECT_EQ(all(Dir("C:\\Lib\\*.sldprt", vbattr::kDirectory)), "a.sldprt|b.SLDPRT|Sub.sldprt");
  // A path ending in a backslash lists the whole folder. Asking for folders also brings "." and
  // "..", while h.sldprt stays out because hidden was not asked for.
  EXPECT_EQ(all(Dir("C:\\Lib\\", vbattr::kDirectory)),
            ".|..|a.sldprt|b.SLDPRT|c.sldasm|noext|Sub.sldprt");
  // A pattern ending in a dot matches names without an extension.
  EXPECT_EQ(all(Dir("C:\\Lib\\*.")), "noext");
  EXPECT_EQ(all(Dir("C:\\Lib\\?.sldasm")), "c.sldasm");
  EXPECT_EQ(Dir("C:\\Lib\\A.SLDPRT"), "a.sldprt");
  EXPECT_EQ(Dir("C:\\Missing\\*.*"), "");
  EXPECT_EQ(ErrorOf([] { Dir(); }), 5);  // the search has ended
  // Kill with wildcards deletes the matching plain files only.
  Kill("C:\\Lib\\*.sldprt");
  // h.sldprt and Sub.sldprt both matched the Kill pattern and are still there: the first is
  // hidden, the second a folder.
  EXPECT_EQ(all(Dir("C:\\Lib\\*", vbattr::kHidden | vbattr::kDirectory)),
            ".|..|c.sldasm|h.sldprt|noext|Sub.sldprt");
  EXPECT_EQ(ErrorOf([] { Kill("C:\\Lib\\*.none"); }), 53);
}

TEST_F(DiskEntryTest, FoldersAndRenamesRaiseTheRuntimesErrors) {
  MkDir("C:\\A");
  EXPECT_EQ(ErrorOf([] { MkDir("c:\\a"); }), 75);
  EXPECT_EQ(ErrorOf([] { MkDir("C:\\None\\B"); }), 76);
  workspace_.WriteFile("C:\\A\\f.txt", "f");
  EXPECT_EQ(ErrorOf([] { RmDir("C:\\A"); }), 75);  // not empty
  EXPECT_EQ(ErrorOf([] { RmDir("C:\\None"); }), 76);
  workspace_.WriteFile("C:\\A\\g.txt", "g");
  // G.TXT is the existing g.txt in another case, so the target counts as taken.
  EXPECT_EQ(ErrorOf([] { Name("C:\\A\\f.txt", "C:\\A\\G.TXT"); }), 58);
  EXPECT_EQ(ErrorOf([] { Name("C:\\A\\none.txt", "C:\\A\\x.txt"); }), 53);
  EXPECT_EQ(ErrorOf([] { Name("C:\\A\\f.txt", "C:\\None\\f.txt"); }), 76);
  // A folder can move neither into itself (75) nor to another drive (74), though a file can do the
  // latter, as shown below.
  EXPECT_EQ(ErrorOf([] { Name("C:\\A", "C:\\A\\Inner"); }), 75);
  EXPECT_EQ(ErrorOf([] { Name("C:\\A", "D:\\A"); }), 74);
  // Only the case changes: the same entry gets the new name.
  Name("C:\\A\\f.txt", "C:\\A\\F.TXT");
  EXPECT_EQ(Dir("C:\\A\\f.*"), "F.TXT");
  // A file moves across drives.
  Name("C:\\A\\F.TXT", "X:\\F.TXT");
  // X: is mapped to this share in kMachineIni, so the moved file can be read by its UNC name.
  EXPECT_EQ(TheDisk().ReadBytes("\\\\fileserver\\cad\\f.txt"), "f");
  // This empties the folder, so the 75 below can only come from its being the current folder.
  Kill("C:\\A\\g.txt");
  ChDir("C:\\A");
  ChDrive("C");
  EXPECT_EQ(ErrorOf([] { RmDir("C:\\A"); }), 75);  // the current folder
  ChDir("C:\\");
  RmDir("C:\\A");
  EXPECT_FALSE(TheDisk().Exists("C:\\A"));
}

TEST_F(DiskEntryTest, LockOfOnePartyRefusesAnotherPartysWritesAndDeletes) {
  workspace_.WriteFile("X:\\asm.sldasm", "v1");
  FileLock lock;
  {
    // Calls made inside this scope act as party 100. The lock is kept in the outer variable, so it
    // still holds after the scope ends and party 200 takes over.
    PartyScope cad(100);
    lock = TheDisk().Lock("X:\\asm.sldasm", LockMode::DenyWrite);
    TheDisk().WriteBytes("X:\\asm.sldasm", "v2");  // the holder itself may write
  }
  PartyScope pdm(200);
  // The UNC form names the same file and is refused just the same.
  EXPECT_EQ(ErrorOf([] { TheDisk().WriteBytes("\\\\fileserver\\cad\\ASM.sldasm", "v3"); }), 70);
  EXPECT_EQ(ErrorOf([] { Kill("X:\\asm.sldasm"); }), 70);
  EXPECT_EQ(ErrorOf([] { Name("X:\\asm.sldasm", "X:\\b.sldasm"); }), 70);
  EXPECT_EQ(ErrorOf([] { TheDisk().Lock("X:\\asm.sldasm", LockMode::DenyWrite); }), 70);
  EXPECT_EQ(TheDisk().ReadBytes("X:\\asm.sldasm"), "v2");  // reading is still allowed
  EXPECT_TRUE(TheDisk().IsLockedByOther("X:\\asm.sldasm"));
  // Releasing works through the lock object, even though party 200 is now the acting one and party
  // 100 took the lock.
  lock.Release();
  TheDisk().WriteBytes("X:\\asm.sldasm", "v3");
  EXPECT_EQ(TheDisk().ReadBytes("X:\\asm.sldasm"), "v3");
}

TEST_F(DiskEntryTest, ExclusiveLockRefusesReadsToo) {
  workspace_.WriteFile("C:\\x.txt", "x");
  FileLock lock;
  {
    PartyScope one(1);
    lock = TheDisk().Lock("C:\\x.txt", LockMode::DenyReadWrite);
  }
  PartyScope two(2);
  EXPECT_EQ(ErrorOf([] { TheDisk().ReadBytes("C:\\x.txt"); }), 70);
  // The copy has to read its source, so it fails on the lock although C:\y.txt is free.
  EXPECT_EQ(ErrorOf([] { FileCopy("C:\\x.txt", "C:\\y.txt"); }), 70);
  EXPECT_EQ(ErrorOf([] { TheDisk().Lock("C:\\missing.txt", LockMode::DenyWrite); }), 53);
}

}  // namespace
}  // namespace nrvtest
