#pragma once
// What a save into Norvane left for a person to check: the records the run created (as
// `records` lists them), the save-as report and ReplacedReferences.txt in Norvane's work path, and
// the files that were saved under their records' names.
#include <iosfwd>
#include <string>

#include "world/HostWorld.h"

namespace nrvhost {

class SaveRunListing {
 public:
  // Notes Norvane's highest record key before the run.
  explicit SaveRunListing(const HostWorld& world);
  void Print(std::ostream& out) const;

 private:
  const HostWorld& world_;
  long long lastKeyBefore_ = 0;
};

}  // namespace nrvhost
