#pragma once
// The readable seed from which the simulated Norvane makes its database (norvane/records.ini,
// Windows-1252, read by the machine's ini reader):
//   [Folder Folder_Part]        Fields=WEIGHT:N, MATERIAL:C:20  fields beyond the standard ones,
//                               each NAME:TYPE with an optional length
//   [Record 815]                Folder=Folder_EngineeringDocument, then FIELD=value
//   [Relation 1]                Kind=Structure|Part|DataSheet, Parent=, Child=, Quantity=,
//                               Configuration=
//   [Current]                   Record=815
// The whole seed is checked before anything is made of it: a bad seed is refused whole with a
// RecordSeedError that names its line.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/norvane/RecordFields.h"

namespace platform::norvane {

class RecordSeedError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

struct RecordSeed {
  struct FolderFields {
    std::string folder;
    std::vector<FieldDef> fields;
  };
  struct Record {
    std::string key;
    std::string folder;
    std::vector<std::pair<std::string, std::string>> fields;  // the schema's field names
  };
  struct Relation {
    std::string kind, parent, child, quantity, configuration;
  };
  std::vector<FolderFields> folders;
  std::vector<Record> records;
  std::vector<Relation> relations;
  std::string current;

  // The field of a base folder (standard or declared), in the schema's own spelling; none when the
  // folder lacks it.
  std::optional<FieldDef> FieldOf(std::string_view folder, std::string_view name) const;
};

// Reads seed text (UTF-8, as the ini reader hands it over).
RecordSeed ParseRecordSeed(std::string_view text);

}  // namespace platform::norvane
