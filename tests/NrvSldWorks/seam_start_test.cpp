// The Norvane-side library's start fills every seam entry it uses; the entries it leaves empty on
// purpose (the add-in's GUI and event classes and procedures, src/seam_tables.cpp) are not named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppSeams.h"
#include "foundation/served_classes.h"
#include "library_load.h"

namespace {

TEST(SeamStartTest, LeavesOnlyTheDeliberateEmpties) {
  const nrvsw::AppSeams saved = nrvsw::TheAppSeams();
  nrvsw::TheAppSeams() = nrvsw::AppSeams();
  nrvsw::RunSharedInstalls();
  EXPECT_FALSE(nrvsw::NewServedObject(""));
  EXPECT_EQ(nrvsw::EmptySeamEntries(), std::vector<std::string>());
  nrvsw::TheAppSeams() = saved;
}

}  // namespace
