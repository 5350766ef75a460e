// Error lines of failed Windows and network calls with the system's texts.
#include <gtest/gtest.h>

#include "foundation/library_fixture.h"
#include "foundation/mdlWinApiErrorHandler.h"
#include "platform/win/SystemMessages.h"
#include "platform/win/WinError.h"

namespace {

using namespace nrvsw;
using nrvtest::Fields;

// Checks how error codes become texts and log lines. Each test sets the simulated system's error
// state, calls the library and compares either the returned text or what was written to a log file
// opened in the constructor.
class WinApiErrorTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {
 protected:
  WinApiErrorTest() {
    App_SetLogMode(0);
    workspace_.MakeFolders("C:\\Logs");
    OpenLog("C:\\Logs\\log.txt");
  }
  // The error states are global to the simulated system, so they are put back here to keep them
  // out of later tests.
  ~WinApiErrorTest() override {
    platform::win::SetNetworkMessageModuleMissing(false);
    platform::win::SetWNetGetLastErrorFailure(0);
    platform::win::SetWNetLastError(0, "", "");
    platform::win::SetLastError(0);
  }
  // Returns everything from the first error marker to the end of the file, so an exact comparison
  // also shows that nothing was logged after that error.
  std::string Message() const {
    const std::string log = FileText("C:\\Logs\\log.txt");
    const std::string marker = "[Error -X-]" + nrvtest::kSep;
    const auto pos = log.find(marker);
    return pos == std::string::npos ? "<none>" : log.substr(pos + marker.size());
  }
};

TEST_F(WinApiErrorTest, NetworkTextsComeFromTheNetworkModule) {
  EXPECT_EQ(GetApiErrorText(2250), "The network connection could not be found.\r\n");
  EXPECT_EQ(GetApiErrorText(5), "Access is denied.\r\n");
  platform::win::SetNetworkMessageModuleMissing(true);
  // Without the network module the system's own text is used, which words 2250 differently and has
  // none for 2102.
  EXPECT_EQ(GetApiErrorText(2250), "This network connection does not exist.\r\n");
  EXPECT_EQ(GetApiErrorText(2102), "");
}

TEST_F(WinApiErrorTest, WindowsErrorLineWithCallerPairs) {
  platform::win::SetLastError(5);
  WinApiErrorHandler("mdlX", "DoIt");
  EXPECT_EQ(Message(), Fields({"WinApiError 5: Access is denied.", "", "CallModuleName=\"mdlX\"",
                               "CallProcName=\"DoIt\"", ""}) +
                           "\r\n");
}

TEST_F(WinApiErrorTest, ExtendedNetworkError) {
  platform::win::SetWNetLastError(17, "Server offline", "Acme Net");
  EXPECT_FALSE(IsWNetSuccess(1208));
  // Built by count, because a "\0" literal would end at once and give an empty string.
  const std::string nul(1, '\0');
  // The texts come back in blank-filled buffers of fixed size: 14 characters, the null and 241
  // blanks make 256, and 8 characters, the null and 21 blanks make 30.
  EXPECT_EQ(Message(),
            Fields({"WNetErrorReturn 1208: Extended Error Information", "", "Error Code: 17",
                    "Error Description: Server offline" + nul + std::string(241, ' '),
                    "Network Provider: Acme Net" + nul + std::string(21, ' ')}) +
                "\r\n");
}

TEST_F(WinApiErrorTest, ExtendedErrorThatCannotBeRead) {
  platform::win::SetWNetGetLastErrorFailure(487);
  EXPECT_EQ(GetWNetExtendedError(), "Unable To Process Extended Error!");
  // Code 0 counts as success although reading the extended error is still set to fail.
  EXPECT_TRUE(IsWNetSuccess(0));
}

}  // namespace
