#pragma once
// What a step changed in the documents, for a person to read after a call: each document that
// SolidWorks has loaded, and each document file of the disk, as a list of named values (summary
// fields, custom properties of the document and of each configuration, the active configuration,
// each sheet's format, paper and size, the active sheet). A document whose values differ afterwards
// shows one line per value: "document PATH: NAME: OLD -> NEW" (an empty value shows as "", one
// that is new or gone as "(none)" on its side). The loaded document counts over its file.
#include <iosfwd>
#include <map>
#include <string>

#include "world/HostWorld.h"

namespace nrvhost {

class DocumentChanges {
 public:
  // Takes the documents' values before the step.
  explicit DocumentChanges(const HostWorld& world);
  void PrintSince(std::ostream& out) const;

 private:
  using Values = std::map<std::string, std::string>;
  using Documents = std::map<std::string, Values>;  // by path
  static Documents Take(const HostWorld& world);

  const HostWorld& world_;
  Documents before_;
};

}  // namespace nrvhost
