// Loading a library installs the shared classes that the application core creates.
#include <gtest/gtest.h>

#include "app/AppNeighbours.h"
#include "library_load.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Dispatch.h"

namespace {

TEST(LibraryLoadTest, InstallsTheConnectionObjectAndItsListener) {
  nrvsw::AppNeighbours saved = nrvsw::TheAppNeighbours();
  nrvsw::InstallSharedClasses();
  auto connection = nrvsw::detail::NewNRV4CAD3D();
  ASSERT_TRUE(connection);
  auto object = std::dynamic_pointer_cast<platform::automation::Dispatch>(connection);
  ASSERT_TRUE(object);
  EXPECT_EQ(object->TypeName(), "NRV4CAD3D");
  EXPECT_TRUE(nrvsw::detail::NewNrvEventListener(connection));
  connection->Finish();
  nrvsw::TheAppNeighbours() = saved;
}

}  // namespace
