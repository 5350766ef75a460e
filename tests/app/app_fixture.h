#pragma once
// The add-in library with doubles in place of the classes of later subsystems (world::AppObject):
// each object the application core creates is kept, and what it clears, unloads and ends is
// written into one journal in its order.
#include "foundation/library_fixture.h"
#include "support/small_world.h"

namespace nrvtest {

class AppTest : public ::testing::Test, protected world::AppWorld {};

}  // namespace nrvtest
