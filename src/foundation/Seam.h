#pragma once
// How a lower layer calls code above it late-bound: a seam table, for procedures a test replaces
// or the two deliverables fill differently. A procedure with one provider and no double is
// instead declared in the lower layer and defined above, resolved when the library links
// (docs/ARCHITECTURE.md lists those headers). A table is a struct owned by the lower folder that
// calls through it, with one entry per procedure, reached through its The...() accessor. Its
// entries are listed once, in the table's .def file, one NRV_SEAM(Name, signature) line each; the
// table's header generates its members from that list and src/seam_tables.cpp the list that the
// start's check reads. NRV_SEAM_ADDIN_ONLY marks an entry that only the add-in fills: the
// Norvane-side library leaves it empty on purpose.
//
// The library's start (InstallSharedClasses, src/library_load.h) fills every entry the library
// uses and then logs each one still empty that is not left empty on purpose. A call through an
// empty entry raises error 438 naming it, as a member the object does not offer; the error's
// source is the table's kErrorSource. Tests put doubles in single entries through
// nrvtest::RestoreOnExit.
#include <functional>
#include <utility>

namespace nrvsw {

// One entry of the seam table Table: a std::function of the procedure's own signature that knows
// its table.
template <typename Table, typename Signature>
class SeamFunction : public std::function<Signature> {
 public:
  using std::function<Signature>::function;
  using std::function<Signature>::operator=;
  SeamFunction() = default;
};

// One entry of a seam table as the start's check sees it.
struct SeamEntry {
  const char* name;
  bool filled;
  bool addInOnly;  // filled by the add-in only; empty on purpose in the Norvane-side library
};

namespace detail {
[[noreturn]] void RaiseEmptySeam(const char* source, const char* entry);
}  // namespace detail

// The procedure of a filled entry; error 438 naming the entry for an empty one. A table whose
// kErrorSource is null gives the entry's name as the error's source.
template <typename Table, typename Signature>
const SeamFunction<Table, Signature>& Seam(const SeamFunction<Table, Signature>& entry,
                                           const char* name) {
  if (!entry) detail::RaiseEmptySeam(Table::kErrorSource ? Table::kErrorSource : name, name);
  return entry;
}

}  // namespace nrvsw

// The members of a seam table, generated from its .def list inside the table's struct:
//   struct XSeams {
//     static constexpr const char* kErrorSource = "...";
//   #define NRV_SEAM(Name, ...) NRV_SEAM_MEMBER(XSeams, Name, __VA_ARGS__)
//   #include "folder/XSeams.def"
//   #undef NRV_SEAM
//   };
// Each entry also names its function type, NameSignature, through which the procedure that fills
// it is declared above (Table::NameSignature Name;), so that its signature is written in the .def
// line and in the definition only. A procedure declared beside its table, with its callers'
// defaults, gives the entry its type instead: NRV_SEAM(Name, decltype(::nrvsw::Name)).
#define NRV_SEAM_MEMBER(Table, Name, ...) \
  using Name##Signature = __VA_ARGS__;    \
  ::nrvsw::SeamFunction<Table, Name##Signature> Name;
// An entry only the add-in fills is a member like any other; src/seam_tables.cpp reads the mark.
#define NRV_SEAM_ADDIN_ONLY(...) NRV_SEAM(__VA_ARGS__)
