// The suite runs once as the processor reads texts and once more for each narrower way the scans
// can read (NRV_BLOCK_SCANS=scalar or sse2, set by the suite's entries), so that every path of
// the text functions runs every test, also on a processor whose default never takes it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "automation/utf8_edge_texts.h"

namespace {

using platform::automation::BlockScans;

class ForcedBlockScans : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* wanted = std::getenv("NRV_BLOCK_SCANS");
    if (wanted == nullptr || *wanted == '\0') return;
    for (const BlockScans scans : {BlockScans::Scalar, BlockScans::Sse2, BlockScans::Avx2}) {
      if (std::string_view(wanted) != nrvtest::ScanPathName(scans)) continue;
      // A way the processor cannot read is a run that tests nothing new: said, not failed.
      if (platform::automation::UseBlockScans(scans) != scans)
        std::printf("NRV_BLOCK_SCANS=%s: not read by this processor\n", wanted);
      return;
    }
    ADD_FAILURE() << "NRV_BLOCK_SCANS=" << wanted << " names no way the scans read";
  }
};

[[maybe_unused]] const auto* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new ForcedBlockScans);

}  // namespace
