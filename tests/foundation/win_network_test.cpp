// A path in its drive-based and UNC forms and back, over mapped drives and local shares.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "foundation/winservices_fixture.h"

namespace {

using namespace nrvsw;
namespace pw = platform::win;

// Gathers the parts that GetAllPaths returns for one path, so that a test case can state and
// compare them as a whole. The fixture sets up a mapped drive and the shares of this computer, and
// the path tests translate between drive-based and UNC forms through them. The other tests cover
// what is left when the share records lack their local paths, and GetRemoteName, which splits a
// UNC path into server, share and rest and changes its arguments in place.
struct Paths {
  std::string unc, driveBased, drive, remoteName, server, share, remaining;
  bool operator==(const Paths&) const = default;
};
// Lets a failed comparison print the parts by name order instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Paths& p) {
  return os << "{" << p.unc << " | " << p.driveBased << " | " << p.drive << " | " << p.remoteName
            << " | " << p.server << " | " << p.share << " | " << p.remaining << "}";
}

class WinNetworkTest : public nrvtest::WinServicesTest {
 protected:
  // Drive X is \\srv\data; this computer shares C:\DAT, C:\DATA and its drive root, in that order.
  WinNetworkTest() {
    // The share record names this folder relative to the workspace root, so it has to exist there.
    std::filesystem::create_directories(workspace_.Root() / "srv" / "data");
    ChangeSettings([](pw::MachineSettings& s) {
      s.computerName = "WS-CAD01";
      s.shares.push_back({"srv", "data", "srv/data", "", ""});
      // DAT stands before DATA, so a plain prefix comparison would pick the wrong share for
      // C:\DATA\x. The drive root comes last and covers what neither of them does, such as
      // c:\Temp.
      s.shares.push_back({"WS-CAD01", "DAT", "", "C:\\DAT", ""});
      s.shares.push_back({"WS-CAD01", "DATA", "", "C:\\DATA", ""});
      s.shares.push_back({"WS-CAD01", "C$", "", "C:\\", ""});
      s.drives.push_back({'X', "", "\\\\srv\\data", pw::DriveType::Remote});
    });
  }
  // The parts start out empty, so an empty part in the result means that nothing was found for it.
  static Paths All(const std::string& path, std::string root = "") {
    Paths p;
    GetAllPaths(path, root, p.unc, p.driveBased, p.drive, p.remoteName, p.server, p.share,
                p.remaining);
    return p;
  }
};

TEST_F(WinNetworkTest, BothFormsOfAPath) {
  struct Case {
    const char* path;
    // Used for a path that begins with a single backslash. Only the drive or share of the root
    // counts: "\cad\a.sldprt" with "X:\base" becomes "X:\cad\a.sldprt", without "base". A UNC path
    // is not turned back into a drive letter, even though X is mapped to that share.
    const char* root;
    Paths expected;
  } cases[] = {
      {"X:\\cad\\a.sldprt",
       "",
       {"\\\\srv\\data\\cad\\a.sldprt", "X:\\cad\\a.sldprt", "X:\\", "\\\\srv\\data", "srv", "data",
        "\\cad\\a.sldprt"}},
      {"\\\\srv\\data\\cad\\a.sldprt",
       "",
       {"\\\\srv\\data\\cad\\a.sldprt", "", "", "\\\\srv\\data", "srv", "data", "\\cad\\a.sldprt"}},
      // A share matches at a backslash only: C:\DAT does not cover C:\DATA.
      {"C:\\DATA\\x\\a.txt",
       "",
       {"\\\\WS-CAD01\\DATA\\x\\a.txt", "C:\\DATA\\x\\a.txt", "C:\\", "\\\\WS-CAD01\\DATA",
        "WS-CAD01", "DATA", "\\x\\a.txt"}},
      {"C:\\DAT",
       "",
       {"\\\\WS-CAD01\\DAT", "C:\\DAT", "C:\\", "\\\\WS-CAD01\\DAT", "WS-CAD01", "DAT", ""}},
      {"c:\\Temp\\a.txt",
       "",
       {"\\\\WS-CAD01\\C$\\Temp\\a.txt", "c:\\Temp\\a.txt", "c:\\", "\\\\WS-CAD01\\C$", "WS-CAD01",
        "C$", "\\Temp\\a.txt"}},
      {"\\cad\\a.sldprt",
       "\\\\srv\\data\\base",
       {"\\\\srv\\data\\cad\\a.sldprt", "", "", "\\\\srv\\data", "srv", "data", "\\cad\\a.sldprt"}},
      {"\\cad\\a.sldprt",
       "X:\\base",
       {"\\\\srv\\data\\cad\\a.sldprt", "X:\\cad\\a.sldprt", "X:\\", "\\\\srv\\data", "srv", "data",
        "\\cad\\a.sldprt"}},
      {"  ", "", {"", "", "", "", "", "", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(All(c.path, c.root), c.expected) << c.path;
}

TEST_F(WinNetworkTest, WithoutFullShareRecordsALocalPathHasNoUncFormAndTheFailureIsLogged) {
  pw::SetShareLevel2Denied(true);
  std::vector<ShareInfo> shares;
  // This computer has three shares, the one on srv not counted. The count comes back negated
  // because only the lesser records, without local paths, could be read.
  EXPECT_EQ(EnumShares(shares, ""), -3);
  EXPECT_EQ(shares[1].NetName, "DATA");
  EXPECT_EQ(shares[1].Path, "");
  // Without the local paths no share can be matched to the folder, so the UNC form stays empty,
  // while the drive-based parts come from the path itself.
  auto p = All("C:\\DATA\\a.txt");
  EXPECT_EQ(p.unc, "");
  EXPECT_EQ(p.driveBased, "C:\\DATA\\a.txt");
  EXPECT_EQ(p.drive, "C:\\");
  EXPECT_NE(KeptLog().find("WNetErrorReturn 2250"), std::string::npos) << KeptLog();
}

TEST_F(WinNetworkTest, RemoteNameKeepsWhatItCannotFind) {
  // Recognizable start values show which arguments the call leaves alone. A path with a server but
  // no share changes none of them.
  std::string server = "s0", share = "h0", rest = "r0";
  std::string unc = "  \\\\srv  ";
  EXPECT_EQ(GetRemoteName(unc, server, share, rest), "\\\\s0\\h0")
      << "built from the values passed";
  EXPECT_EQ(unc, "\\\\srv") << "trimmed in place";
  EXPECT_EQ(server + share + rest, "s0h0r0");
  unc = "\\\\srv\\data";
  EXPECT_EQ(GetRemoteName(unc, server, share, rest), "\\\\srv\\data");
  EXPECT_EQ(share, "data");
  // A complete path does overwrite the old values, here with an empty rest in place of "r0".
  EXPECT_EQ(rest, "");
}

TEST_F(WinNetworkTest, LogLinesShowTheValuesBare) {
  App_SetLogMode(NrvLogProcEntry + NrvLogProcExit);
  workspace_.MakeFolders("C:\\Logs");
  OpenLog("C:\\Logs\\log.txt");
  std::string server, share, rest;
  std::string unc = "\\\\srv\\data\\cad";
  GetRemoteName(unc, server, share, rest);
  // The virtual clock does not move during the call, so the entry and exit lines carry the same
  // time.
  const std::string time = "05.01.2026 09:00:00,000";
  // The entry line shows the path passed in, the exit line the result and the three parts filled
  // by the call. The whole file is compared, so an extra line would fail the test too.
  EXPECT_EQ(
      FileText("C:\\Logs\\log.txt"),
      nrvtest::Fields({"[008]", time, "[NrvSWAddIn]",
                       "mdlCommonWinAPI32Funcs.GetRemoteName[begin ->]",
                       "UNC_Path=\\\\srv\\data\\cad"}) +
          "\r\n" +
          nrvtest::Fields(
              {"[016]", time, "[NrvSWAddIn]", "mdlCommonWinAPI32Funcs.GetRemoteName[done <--]",
               "RemoteName=\\\\srv\\data", "Server=srv", "Share=data", "RemainingPath=\\cad"}) +
          "\r\n");
}

}  // namespace
