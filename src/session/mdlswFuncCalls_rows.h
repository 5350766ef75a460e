#pragma once
// The rows of the function-name table: each group of names registers its rows
// in a file of its own; the table's frame finds a row by the upper-cased name
// and hands it one FuncCall, which reads the argument array by position and
// carries the outcome.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/SharedNames.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// When an element is converted: always, only when the application object's
// numeric test accepts it, or only when it is not empty (both after trimming);
// otherwise the default stays.
enum class ArgWhen { Always, IfNumeric, IfGiven };

class FuncCall {
 public:
  using Variant = platform::automation::Variant;
  using ObjectRef = platform::automation::ObjectRef;
  using Long = nrvsw::Long;

  // The arguments and the document are the caller's: they must outlive the
  // call.
  FuncCall(const std::string& FnName, const Variant& FnArgs, ObjectRef& swDoc, Long FuncReturn)
      : FuncReturn(FuncReturn), name_(FnName), args_(FnArgs), swDoc_(swDoc) {}

  // The name as the caller wrote it.
  const std::string& Name() const { return name_; }
  // The document the caller holds; a row may put the document it opened here.
  ObjectRef& Document() { return swDoc_; }
  const Variant& Args() const { return args_; }

  // Whether element `index` is read: the arguments are an array and the index
  // is within it.
  bool Has(int index) const;
  // The element with leading and trailing blanks removed (as it stands when
  // `trim` is false).
  std::string Text(int index, const std::string& fallback = "", bool trim = true) const;
  // Conversions of the trimmed element; one that does not convert raises (type
  // mismatch).
  bool Bool(int index, bool fallback, ArgWhen when = ArgWhen::Always) const;
  Long Int32(int index, Long fallback, ArgWhen when = ArgWhen::Always) const;
  std::int16_t Int16(int index, std::int16_t fallback, ArgWhen when = ArgWhen::Always) const;
  double Double(int index, double fallback, ArgWhen when = ArgWhen::Always) const;

  bool Success = false;
  Long FuncReturn;
  // Run by the table's end steps on every way out (a Document Manager document
  // released).
  std::function<void()> OnEnd;

 private:
  // The trimmed element when it is read and `when` admits it; Empty otherwise.
  Variant Element(int index, ArgWhen when) const;

  std::string name_;
  const Variant& args_;
  ObjectRef& swDoc_;
};

using FuncRow = std::function<void(FuncCall&)>;

// Registers the row of an upper-case name (a later registration replaces an
// earlier one).
void RegisterFuncRow(const std::string& UpperName, FuncRow row);

// Register the rows of the session, add-in and application names, of the document names, and of
// the file, reference and Document Manager names.
void InstallSessionFuncRows();
void InstallDocFuncRows();
void InstallFileFuncRows();

}  // namespace nrvsw
