#pragma once
// The started add-in library with SolidWorks' application attached to the real session object,
// the document primitives and property readers in the session's slots, and document files written
// per test.
#include "session/file_helpers_fixture.h"
#include "support/small_world.h"

namespace nrvtest {

class CadDocumentsTest : public ::testing::Test, protected world::CadDocumentsWorld {};

}  // namespace nrvtest
