#pragma once
// The seam tables of the shared code (foundation/Seam.h) as the start's check sees them: each
// table's name, size and entries, and the entries this library leaves empty on purpose.
#include <cstddef>
#include <string>
#include <vector>

#include "foundation/Seam.h"

namespace nrvsw {

struct SeamTable {
  const char* name;
  std::size_t size;  // sizeof the table: its entries are all std::function members
  std::vector<SeamEntry> entries;
  std::vector<std::string> deliberateEmpties = {};  // left empty on purpose in this library
};

// Every table with its entries, from the ground layer up.
std::vector<SeamTable> SeamTables();

}  // namespace nrvsw
