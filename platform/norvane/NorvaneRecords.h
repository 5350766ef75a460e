#pragma once
// What the simulated Norvane asks of its database: the records of a folder that a condition
// selects, a field of a record and a record's document type. The database comes with the record
// functions; without one Norvane knows no records, so record contexts select nothing and fields
// read empty.
#include <string>
#include <vector>

namespace platform::norvane {

class NorvaneRecords {
 public:
  virtual ~NorvaneRecords() = default;
  // The keys (ORXKEY) of the records of `folder` (empty: every folder) that satisfy `condition`
  // (Norvane's condition syntax, e.g. "ORXKEY=815"; empty: all records).
  virtual std::vector<std::string> Select(const std::string& folder,
                                          const std::string& condition) = 0;
  virtual std::string Field(const std::string& key, const std::string& name) = 0;
  // The document type whose configuration values apply to the record ("SLDPRT", ...).
  virtual std::string DocumentType(const std::string& key) = 0;
};

}  // namespace platform::norvane
