// The entries of every seam table, generated from the tables' .def lists.
#include "seam_tables.h"

namespace nrvsw {

namespace {

#undef NRV_SEAM_ADDIN_ONLY
// Turns a .def line into one braced SeamEntry: the slot's name as text, whether the slot is filled
// now, and false for the add-in-only flag. It reads a variable called table, so each overload
// below has to keep that parameter name.
#define NRV_SEAM(Name, ...) SeamEntry{#Name, static_cast<bool>(table.Name), false},
#define NRV_SEAM_ADDIN_ONLY(Name, ...) SeamEntry{#Name, static_cast<bool>(table.Name), true},

// The overloads differ only in table type and list. A further table needs its own overload here as
// well as a row in NRV_SEAM_TABLES.
std::vector<SeamEntry> EntriesOf(const DefinitionsSeams& table) {
  return {
#include "definitions/DefinitionsSeams.def"
  };
}
std::vector<SeamEntry> EntriesOf(const NrvCallLayerSeams& table) {
  return {
#include "nrv/NrvCallLayerSeams.def"
  };
}
std::vector<SeamEntry> EntriesOf(const NrvRecordSeams& table) {
  return {
#include "nrv/NrvRecordSeams.def"
  };
}
std::vector<SeamEntry> EntriesOf(const AppSeams& table) {
  return {
#include "app/AppSeams.def"
  };
}
std::vector<SeamEntry> EntriesOf(const SessionFunctionSeams& table) {
  return {
#include "session/SessionFunctionSeams.def"
  };
}
std::vector<SeamEntry> EntriesOf(const DocOperationSeams& table) {
  return {
#include "session/DocOperationSeams.def"
  };
}
std::vector<SeamEntry> EntriesOf(const PropertyAndComponentSeams& table) {
  return {
#include "session/PropertyAndComponentSeams.def"
  };
}
std::vector<SeamEntry> EntriesOf(const FileRowSeams& table) {
  return {
#include "session/FileRowSeams.def"
  };
}
std::vector<SeamEntry> EntriesOf(const ConfigsSeams& table) {
  return {
#include "configs/ConfigsSeams.def"
  };
}
std::vector<SeamEntry> EntriesOf(const DocOpsSeams& table) {
  return {
#include "docops/DocOpsSeams.def"
  };
}
std::vector<SeamEntry> EntriesOf(const TraversalSeams& table) {
  return {
#include "structure/TraversalSeams.def"
  };
}
std::vector<SeamEntry> EntriesOf(const DocMgrOpenSeams& table) {
  return {
#include "docmgrfuncs/DocMgrOpenSeams.def"
  };
}

#undef NRV_SEAM
#undef NRV_SEAM_ADDIN_ONLY
// From here on an add-in-only slot expands to whatever NRV_SEAM means at that point, so a list
// included later need define only NRV_SEAM.
#define NRV_SEAM_ADDIN_ONLY(...) NRV_SEAM(__VA_ARGS__)

}  // namespace

std::vector<SeamTable> SeamTables() {
#define NRV_LIST_TABLE(Table, Accessor) SeamTable{#Table, EntriesOf(Accessor())},
  // The row X(AppSeams, TheAppSeams) becomes SeamTable{"AppSeams", EntriesOf(TheAppSeams())}; the
  // accessor's return type picks the overload. The filled flags are a snapshot: a slot set
  // afterwards shows only in a new call.
  return {NRV_SEAM_TABLES(NRV_LIST_TABLE)};
#undef NRV_LIST_TABLE
}

}  // namespace nrvsw
