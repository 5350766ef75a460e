#pragma once
// What the simulated Norvane asks of its database (RecordDatabase): the records of a folder that a
// where clause selects, fields of a record to read and write, the key of a file, and Norvane's
// current record. Without a database Norvane knows no records, so record contexts select nothing
// and fields read empty.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/norvane/RecordFields.h"

namespace platform::norvane {

// A request the database refuses: an unreadable where clause, an unknown folder or field, a value
// that does not fit its field.
class RecordsRefused : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// One line of a record's bill of materials: its fields and values in the order they came.
using BomLine = std::vector<std::pair<std::string, std::string>>;
// One child of a record's structure.
struct StructureChild {
  std::string child;
  std::string quantity;
  std::string configuration;
  friend bool operator==(const StructureChild&, const StructureChild&) = default;
};

class NorvaneRecords {
 public:
  virtual ~NorvaneRecords() = default;
  // The keys (ORXKEY) of the records of `folder` (empty: every folder) that satisfy the where
  // clause `condition` (empty: all records), in key order. RecordsRefused for an unreadable
  // clause or an unknown folder.
  virtual std::vector<std::string> Select(const std::string& folder,
                                          const std::string& condition) = 0;
  // A field's value as text; empty for an unknown record or field.
  virtual std::string Field(const std::string& key, const std::string& name) = 0;
  // Writes a field of each record exactly as given: every record or, when one refuses, none.
  virtual void SetField(const std::vector<std::string>& keys, const std::string& name,
                        const std::string& value) = 0;
  // The document type whose configuration values apply to the record ("SLDPRT", ...).
  virtual std::string DocumentType(const std::string& key) = 0;
  virtual bool Exists(const std::string& key) = 0;
  // The definition of a field in the folder of the record; none for an unknown record or a field
  // its folder lacks.
  virtual std::optional<FieldDef> FieldDefinition(const std::string& key, const std::string& name) {
    (void)key;
    (void)name;
    return std::nullopt;
  }
  // The key of the newest non-configuration record whose DOCNAME0 is the path, case ignored;
  // empty when there is none.
  virtual std::string KeyFromPath(const std::string& path) = 0;
  // Norvane's current record; empty when there is none.
  virtual std::string CurrentRecord() = 0;
  // The user chose a record in one of Norvane's dialogs: it becomes the current record. A
  // database without a current record has nothing to change.
  virtual void SetCurrentRecord(const std::string& key) { (void)key; }
  // New records and their relations (the record buffer). A database that cannot make records
  // refuses them and knows no relations.
  using FieldValues = std::vector<std::pair<std::string, std::string>>;
  // The record's non-empty fields in the schema's spelling, ORXKEY first; none for an unknown key.
  virtual FieldValues Fields(const std::string& key) {
    (void)key;
    return {};
  }
  // The field names of the record's folder in schema order (the standard fields, then the
  // folder's own); none for an unknown key.
  virtual std::vector<std::string> FieldNames(const std::string& key) {
    (void)key;
    return {};
  }
  // Whether the records of `folder` have the field (standard or declared).
  virtual bool HasField(const std::string& folder, const std::string& name) {
    (void)folder, (void)name;
    return false;
  }
  // The key the next new record gets.
  virtual std::string NewKey() { throw RecordsRefused("Norvane cannot make records here"); }
  // Makes the record `key` in a base folder with the fields: all of them or, when one refuses,
  // no record at all.
  virtual void CreateRecord(const std::string& key, const std::string& folder,
                            const FieldValues& fields) {
    (void)key, (void)folder, (void)fields;
    throw RecordsRefused("Norvane cannot make records here");
  }
  // Relations by kind ("Structure", "Part", "DataSheet") from a parent record to a child.
  virtual void AddRelation(const std::string& kind, const std::string& parent,
                           const std::string& child) {
    (void)kind, (void)parent, (void)child;
    throw RecordsRefused("Norvane cannot make relations here");
  }
  // The children of the parent's relations of that kind, in the order they were made.
  virtual std::vector<std::string> RelatedRecords(const std::string& kind,
                                                  const std::string& parent) {
    (void)kind, (void)parent;
    return {};
  }
  // Norvane ends: the database closes and knows no records from then on.
  virtual void Close() = 0;
  // The reads and writes between these two belong to one answer of Norvane's and are one
  // transaction: a database may lock its file once for them instead of once per read. Answers
  // nest (a call made while answering another is part of it). EndAnswer keeps the writes, as
  // each would have been kept on its own; it raises when they cannot be kept.
  virtual void BeginAnswer() {}
  virtual void EndAnswer() {}

  // Imports. A database that keeps none of these refuses them.
  // The record's bill of materials: all lines replaced at once.
  virtual void ReplaceBillOfMaterials(const std::string& key, const std::vector<BomLine>& lines) {
    (void)key, (void)lines;
    throw RecordsRefused("Norvane keeps no bills of materials");
  }
  virtual std::vector<BomLine> BillOfMaterials(const std::string& key) {
    (void)key;
    return {};
  }
  // The record's Structure relations: all children replaced at once.
  virtual void ReplaceStructure(const std::string& parent,
                                const std::vector<StructureChild>& children) {
    (void)parent, (void)children;
    throw RecordsRefused("Norvane keeps no structures");
  }
  virtual std::vector<StructureChild> Structure(const std::string& parent) {
    (void)parent;
    return {};
  }
  // A new record in a base folder with the fields given; its new key.
  virtual std::string AddRecord(const std::string& folder,
                                const std::vector<std::pair<std::string, std::string>>& fields) {
    (void)folder, (void)fields;
    throw RecordsRefused("Norvane makes no records");
  }
  // The base folder of a record; empty for an unknown key.
  virtual std::string FolderOfRecord(const std::string& key) {
    (void)key;
    return {};
  }
  // Deletes the record with its relations and bill of materials.
  virtual void DeleteRecord(const std::string& key) {
    (void)key;
    throw RecordsRefused("Norvane deletes no records");
  }
};

}  // namespace platform::norvane
