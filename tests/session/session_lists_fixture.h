#pragma once
// The started add-in library for the session's procedures: the application core with doubles of
// its Norvane connection and session object, its texts still unread (text n reads "Text_n"), the
// log written to a file in layout 0, the named run-time lists empty, and a scripted user.
#include "app/app_core2_fixture.h"
#include "support/small_world.h"

namespace nrvtest {

class SessionListsTest : public ::testing::Test, protected world::StartedWorld {};

}  // namespace nrvtest
