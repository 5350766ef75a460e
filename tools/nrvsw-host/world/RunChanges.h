#pragma once
// What a step changed in the world, for a person to read after it: the SolidWorks processes
// started and ended, Norvane's records (new ones, changed fields, changed structure and
// relations) and the files of the simulated disk (new and gone, which is how a renamed file
// shows).
#include <iosfwd>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/norvane/NorvaneRecords.h"
#include "world/HostWorld.h"

namespace nrvhost {

class RunChanges {
 public:
  // Takes the state before the step.
  explicit RunChanges(const HostWorld& world);
  // Prints what differs now: "SolidWorks started (process N)", "SolidWorks ended (process N)",
  // "record KEY new", "record KEY FIELD: OLD -> NEW",
  // "record KEY structure: CHILD x QUANTITY ['CONFIGURATION']", "record KEY KIND relation: CHILD",
  // "file new: PATH",
  // "file gone: PATH"; nothing when nothing changed.
  void PrintSince(std::ostream& out) const;

 private:
  struct Record {
    platform::norvane::NorvaneRecords::FieldValues fields;
    std::vector<platform::norvane::StructureChild> structure;
    std::map<std::string, std::vector<std::string>> relations;  // children by kind
  };
  using Records = std::map<std::string, Record>;
  static Records RecordsOf(const HostWorld& world);
  static std::set<std::string> Files();
  static std::set<std::int32_t> RunningSolidWorks();
  static std::size_t StartedSolidWorks();

  const HostWorld& world_;
  Records records_;
  std::set<std::string> files_;
  std::size_t startedSolidWorks_;
  std::set<std::int32_t> runningSolidWorks_;
};

}  // namespace nrvhost
