// The callback object for key holders: the library's connection object and CAD functions run by
// name, only for the held key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "nrv/INRV4CAD3D.h"
#include "nrvaddin/clsNrvAddInCallbacks.h"
#include "app/clsISldWorks4EDM.h"
#include "support/app_connection_double.h"
#include "support/app_session_double.h"

namespace {

using platform::automation::Variant;

constexpr const char* kKey = "k3y-Held";

// The connection object as the library holds it: an object of its own.
class HeldConnection : public platform::automation::Dispatch, public nrvtest::AppConnectionDouble {
 public:
  using AppConnectionDouble::AppConnectionDouble;
};

class AddInCallbacksTest : public ::testing::Test {
 protected:
  AddInCallbacksTest() {
    nrvsw::ThisApp = nullptr;
    nrvsw::gAccessKey = kKey;
    session = std::make_shared<nrvtest::AppSessionDouble>(journal);
    nrvsw::gSldWorks4EDM = session;
  }
  ~AddInCallbacksTest() override {
    nrvsw::gAccessKey.clear();
    nrvsw::gNRV4CAD3D = nullptr;
    nrvsw::gSldWorks4EDM = nullptr;
  }

  nrvtest::Journal journal = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<nrvtest::AppSessionDouble> session;
  std::shared_ptr<nrvsw::clsNrvAddInCallbacks> callbacks = nrvsw::clsNrvAddInCallbacks::New();
};

TEST_F(AddInCallbacksTest, TheConnectionObjectOnlyForTheHeldKey) {
  EXPECT_EQ(callbacks->NrvAPI(kKey), nullptr);  // not connected yet
  auto connection = std::make_shared<HeldConnection>(journal);
  nrvsw::gNRV4CAD3D = connection;
  EXPECT_EQ(callbacks->NrvAPI(kKey).get(),
            static_cast<platform::automation::Dispatch*>(connection.get()));
  EXPECT_EQ(callbacks->NrvAPI("K3Y-HELD"), nullptr);
  // Late-bound, as callers outside reach it.
  const Variant got = platform::automation::GetProperty(callbacks, "NrvAPI", Variant(kKey));
  EXPECT_EQ(got.AsObject().get(), static_cast<platform::automation::Dispatch*>(connection.get()));

  nrvsw::gAccessKey.clear();  // the setting is missing: no key opens the door
  EXPECT_EQ(callbacks->NrvAPI(""), nullptr);
}

TEST_F(AddInCallbacksTest, FunctionsRunForTheHeldKeyExceptOxaCallNames) {
  session->callFuncResult = 3;
  const struct {
    const char* key;
    const char* name;
    std::int32_t result;
    bool runs;
  } cases[] = {
      {kKey, "OpenDoc", 3, true},
      {kKey, "OXA", 3, true},  // shorter than the prefix: compared whole
      {kKey, "oxa_call_x", 0, false},
      {kKey, "OXA_CALL", 0, false},
      {"K3Y-HELD", "OpenDoc", -1, false},
      {"", "OpenDoc", -1, false},
  };
  for (const auto& c : cases) {
    journal->clear();
    Variant args("a");
    EXPECT_EQ(callbacks->CallAddInFunc(c.key, c.name, args), c.result) << c.key << " " << c.name;
    const std::vector<std::string> ran{std::string("CallFunc ") + c.name + " 5 False   0"};
    EXPECT_EQ(*journal, c.runs ? ran : std::vector<std::string>{}) << c.name;
  }
  nrvsw::gAccessKey.clear();
  Variant args;
  EXPECT_EQ(callbacks->CallAddInFunc("", "OpenDoc", args), -1);
}

}  // namespace
