// The Norvane-side library's start fills every seam entry it uses; the entries only the add-in
// fills (marked NRV_SEAM_ADDIN_ONLY in the tables' lists) are not named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/served_classes.h"
#include "library_load.h"
#include "seam_tables.h"
#include "support/restore_on_exit.h"

namespace {

TEST(SeamStartTest, LeavesOnlyTheAddInsEntriesEmpty) {
  nrvtest::RestoreOnExit restore;
#define NRV_EMPTY_TABLE(Table, Accessor) restore.Keep(nrvsw::Accessor()) = nrvsw::Table();
  NRV_SEAM_TABLES(NRV_EMPTY_TABLE)
#undef NRV_EMPTY_TABLE
  nrvsw::RunSharedInstalls();
  nrvsw::InstallOwnClasses();
  EXPECT_EQ(nrvsw::EmptySeamEntries(), std::vector<std::string>());
  EXPECT_EQ(nrvsw::TheAppSeams().NewSwEvents, nullptr);
  EXPECT_EQ(nrvsw::TheSessionFunctionSeams().SW_OnFileSave, nullptr);
}

}  // namespace
