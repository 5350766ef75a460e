#pragma once
// The application core with doubles of its neighbours as the connection step, the notices, the
// add-in lists and the rules ask them (world::AppCore): the connection object, the session object,
// the run-time lists and file-type helpers, and Norvane's file types.
#include "app/app_fixture.h"
#include "support/small_world.h"

namespace nrvtest {

class AppCoreTest : public ::testing::Test, protected world::AppCoreWorld {};

}  // namespace nrvtest
