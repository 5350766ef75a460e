#pragma once
// Helpers that the procedures of mdlDDE share.
#include <cstdint>
#include <string>

#include "dde/mdlDDE_state.h"
#include "dde/mdlDdeLogHandler.h"
#include "foundation/ProcScope.h"

namespace nrvsw::detail {

// An array, not a pointer: the procedure scope keeps a literal name where it stands.
inline constexpr char kDdeModule[] = "mdlDDE";

// Whether the lines of a procedure reach someone as it starts; a base of its scope, so that it is
// known before the entry line.
struct DdeHeardAtEntry {
  bool heardAtEntry = DdeLinesHeard();
};

// The scope of a procedure of mdlDDE with entry and exit lines. Each line is made only when it
// reaches someone at its time (DdeLinesHeard): a request makes about ten of them, mostly for a
// tracer that does not take them.
class DdeProcScope : private DdeHeardAtEntry, public ProcScope {
 public:
  DdeProcScope(ScopeName proc, std::initializer_list<ScopeArg> args)
      : ProcScope(kDdeModule, proc, args, Lines(), DdeLogChannel()) {}
  DdeProcScope(ScopeName proc, const NameValues& args)
      : ProcScope(kDdeModule, proc, args, Lines(), DdeLogChannel()) {}
  // Runs just before the scope would write its exit line.
  ~DdeProcScope() {
    if (!exitDecided_ && !DdeLinesHeard()) SkipExitLine();
  }
  DdeProcScope(const DdeProcScope&) = delete;
  DdeProcScope& operator=(const DdeProcScope&) = delete;

  // For a return that follows at once: whether its exit line reaches anyone. When it does not,
  // the line is skipped now and the variables that only it shows need not be set.
  bool ExitLineHeard() { return Decide(DdeLinesHeard()); }
  // The same for a procedure that has run nothing since it started that could change who hears
  // its lines (no messages, events, boxes or error reports): lines not heard at the entry are not
  // heard now either. An entry line that was heard went to listeners, which may change anything.
  bool ExitLineHeardAsAtEntry() { return heardAtEntry ? ExitLineHeard() : Decide(false); }

 private:
  ScopeLines Lines() const {
    return heardAtEntry ? ScopeLines::EntryAndExit : ScopeLines::ExitOnly;
  }
  bool Decide(bool heard) {
    exitDecided_ = true;
    if (!heard) SkipExitLine();
    return heard;
  }
  bool exitDecided_ = false;
};

// A note of a procedure (condition DdeLogAnyMsg); the text is read where it stands.
void DdeNote(const std::string& procName, const LogText& message);
// The text of a string handle of the library's instance (in UTF-8); empty for an unknown handle.
std::string DdeHandleText(std::uint32_t hsz);
// The same text as DDEML holds it, in the code page.
std::string DdeHandleAnsi(std::uint32_t hsz);
// The text of a data handle: its bytes without the last one (the terminating NUL), from ANSI.
std::string DdeDataText(std::uint32_t hData);

// Marks one client transaction as waiting for DDEML, on every path.
class TransactionPendingScope {
 public:
  TransactionPendingScope() { Dde().transactionPending = true; }
  ~TransactionPendingScope() { Dde().transactionPending = false; }
  TransactionPendingScope(const TransactionPendingScope&) = delete;
  TransactionPendingScope& operator=(const TransactionPendingScope&) = delete;
};

// Frees the string handle of an item when the transaction is done, on every path.
class ItemHandleScope {
 public:
  explicit ItemHandleScope(const std::string& item);
  ~ItemHandleScope();
  ItemHandleScope(const ItemHandleScope&) = delete;
  ItemHandleScope& operator=(const ItemHandleScope&) = delete;
  std::uint32_t Handle() const { return handle_; }

 private:
  std::uint32_t handle_ = 0;
};

}  // namespace nrvsw::detail
