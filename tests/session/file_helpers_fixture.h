#pragma once
// The file helpers of the CAD session against the SolidWorks stand-in: the add-in library started
// (texts read "Text_n", a scripted user), SolidWorks' application as the session, the real session
// object, and the document operations that the helpers call as doubles over the stand-in.
#include "session/session_lists_fixture.h"
#include "support/small_world.h"

namespace nrvtest {

class FileHelpersTest : public ::testing::Test, protected world::CadSessionWorld {};

}  // namespace nrvtest
