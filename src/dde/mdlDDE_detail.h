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

// The scope of a procedure of mdlDDE with entry and exit lines. Each line is made only when it
// reaches someone at its time (DdeLinesHeard): a request makes about ten of them, mostly for a
// tracer that does not take them.
class DdeProcScope : public ProcScope {
 public:
  DdeProcScope(ScopeName proc, std::initializer_list<ScopeArg> args)
      : ProcScope(kDdeModule, proc, args, Lines(), DdeLogChannel()) {}
  DdeProcScope(ScopeName proc, const NameValues& args)
      : ProcScope(kDdeModule, proc, args, Lines(), DdeLogChannel()) {}
  // Runs just before the scope would write its exit line.
  ~DdeProcScope() {
    if (!DdeLinesHeard()) SkipExitLine();
  }
  DdeProcScope(const DdeProcScope&) = delete;
  DdeProcScope& operator=(const DdeProcScope&) = delete;

 private:
  static ScopeLines Lines() {
    return DdeLinesHeard() ? ScopeLines::EntryAndExit : ScopeLines::ExitOnly;
  }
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
