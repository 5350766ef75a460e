#pragma once
// The procedure scope: a procedure's entry line when it starts, its exit line when it returns, and
// its error report, written once here instead of in every procedure.
//
//   bool SW_Example(const Variant& doc) {
//     ProcScope scope(kModule, "SW_Example", {{"doc", doc}});
//     try {
//       ...
//       scope.Var("Success", true);
//       return true;
//     } catch (...) {
//       scope.ReportError();
//       return false;
//     }
//   }
//
// The entry line shows the arguments, the exit line the variables, each as "name=value" lines
// joined by CR LF (texts in double quotes, or bare where the procedure's log shows them so). The
// lines are made by the log only when it admits them. An error that leaves the procedure without
// passing its error branch skips the exit line, as it skips the rest of the procedure.
//
// Every procedure opens a scope, so a scope whose lines the log mode rejects must cost about what
// the call itself costs: the names and values are copied as they stand into a buffer of the
// scope's own (nothing allocated while they fit), and become Variants and texts only for a line
// or an error report.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/LogText.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// Where a scope writes its lines and reports its errors: each subsystem with a log or handler of
// its own (the DDE client, the tracer, the add-in manager) gives its own channel.
struct LogChannel {
  void (*logMsg)(std::int32_t condition, const LogText& msg, const std::string& module,
                 const std::string& proc);
  void (*reportError)(const std::string& module, const std::string& proc,
                      const platform::automation::Variant& args,
                      const platform::automation::Variant& vars);
  // The log mode of a channel whose log takes a line only when its condition is 0 or shares a
  // bit with the mode: the scope asks it before making a line. Null: every line goes to logMsg.
  const std::int32_t* mode = nullptr;
};

// The application log (clsApp.LogMsg, App_LogMsg while there is no application object) and the
// central error handler.
const LogChannel& AppLogChannel();

// The runtime's name/value list (an array of two-element arrays); Missing for no pairs.
platform::automation::Variant NameValueList(const NameValues& pairs);

// Which of the two lines a procedure writes.
enum class ScopeLines { EntryAndExit, ExitOnly, None };
// Whether an error report carries the argument and variable lists.
enum class ReportLists { With, Without };

// One name and value of a scope's list as the caller writes it ({"Doc", doc}): the value is only
// referred to until the scope copies it, so that a text is not copied twice.
class ScopeArg {
 public:
  enum class Kind : std::uint8_t { Boolean, Long, Double, Text, Variant, Other };

  template <class T>
    requires std::is_constructible_v<platform::automation::Variant, T&&>
  ScopeArg(std::string_view name, T&& value) : name_(name) {  // NOLINT: the list's own form
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
      kind_ = Kind::Text;
      text_ = value;
    } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
      Other(value);
    } else if constexpr (std::is_convertible_v<T&&, const char*>) {
      kind_ = Kind::Text;
      text_ = static_cast<const char*>(value);
    } else if constexpr (std::is_same_v<D, bool>) {
      kind_ = Kind::Boolean;
      number_ = value ? 1 : 0;
    } else if constexpr (std::is_floating_point_v<D>) {
      kind_ = Kind::Double;
      real_ = value;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
      // The Variant takes these as int: a Long.
      kind_ = Kind::Long;
      number_ = static_cast<int>(value);
    } else if constexpr (std::is_same_v<D, platform::automation::Variant>) {
      kind_ = Kind::Variant;
      variant_ = &value;
    } else {
      Other(value);
    }
  }

  std::string_view Name() const { return name_; }
  Kind ValueKind() const { return kind_; }
  std::int32_t Number() const { return number_; }
  double Real() const { return real_; }
  std::string_view Text() const { return text_; }
  const platform::automation::Variant& VariantValue() const { return *variant_; }
  platform::automation::Variant MakeOther() const { return make_(object_); }

 private:
  template <class U>
  void Other(const U& value) {
    kind_ = Kind::Other;
    object_ = &value;
    make_ = [](const void* object) { return platform::automation::Variant(*static_cast<const U*>(object)); };
  }

  std::string_view name_;
  Kind kind_ = Kind::Long;
  std::int32_t number_ = 0;
  double real_ = 0;
  std::string_view text_;
  const platform::automation::Variant* variant_ = nullptr;
  const void* object_ = nullptr;
  platform::automation::Variant (*make_)(const void*) = nullptr;
};

// The names and values of a scope's two lists and its own names, copied into a buffer inside the
// scope; only values without a fixed-size form (objects, arrays, decimals) are kept as Variants.
class ScopeValues {
 public:
  enum class List : std::uint8_t { Args, Vars };

  ScopeValues() = default;
  ScopeValues(const ScopeValues&) = delete;
  ScopeValues& operator=(const ScopeValues&) = delete;
  ~ScopeValues();

  // Copies the bytes of a text; returns where they stand.
  std::uint32_t AddText(std::string_view text);
  std::string_view TextAt(std::uint32_t at, std::uint32_t length) const {
    return {bytes_ + at, length};
  }
  // Adds a value to a list, or replaces the value of that name in it.
  void Put(List list, const ScopeArg& arg, bool replace);
  NameValues Pairs(List list) const;

 private:
  enum class Kind : std::uint8_t { Empty, Null, Boolean, Integer, Long, Single, Double, Currency,
                                   Date, Error, Byte, Text, Kept };
  // Filled by Put before use: left unset until then, so that a scope clears no slot it never uses.
  struct Slot {
    std::uint32_t name;
    std::uint16_t nameLength;
    Kind kind;
    List list;
    std::uint32_t textLength;  // Text: the bytes at `number`
    std::int64_t number;       // Boolean .. Byte, Text's offset, Kept's index
    double real;               // Single, Double, Date
  };
  static constexpr std::uint32_t kInlineBytes = 192;
  static constexpr std::uint16_t kInlineSlots = 6;

  void Store(Slot& slot, const ScopeArg& arg);
  void StoreVariant(Slot& slot, const platform::automation::Variant& value);
  void Keep(Slot& slot, platform::automation::Variant value);
  platform::automation::Variant ValueOf(const Slot& slot) const;
  Slot& NewSlot();

  char inlineBytes_[kInlineBytes];
  Slot inlineSlots_[kInlineSlots];
  char* bytes_ = inlineBytes_;
  std::uint32_t byteCount_ = 0;
  std::uint32_t byteCapacity_ = kInlineBytes;
  Slot* slots_ = inlineSlots_;
  std::uint16_t slotCount_ = 0;
  std::uint16_t slotCapacity_ = kInlineSlots;
  std::vector<platform::automation::Variant> kept_;
};

class ProcScope {
 public:
  ProcScope(std::string_view module, std::string_view proc, std::initializer_list<ScopeArg> args = {},
            ScopeLines lines = ScopeLines::EntryAndExit,
            const LogChannel& channel = AppLogChannel(), ValueQuotes quotes = ValueQuotes::Quoted);
  // A list built beforehand.
  ProcScope(std::string_view module, std::string_view proc, const NameValues& args,
            ScopeLines lines = ScopeLines::EntryAndExit,
            const LogChannel& channel = AppLogChannel(), ValueQuotes quotes = ValueQuotes::Quoted);
  ~ProcScope();
  ProcScope(const ProcScope&) = delete;
  ProcScope& operator=(const ProcScope&) = delete;

  // Adds a variable to the exit line, or replaces its value.
  template <class T>
    requires std::is_constructible_v<platform::automation::Variant, T&&>
  void Var(std::string_view name, T&& value) {
    values_.Put(ScopeValues::List::Vars, ScopeArg(name, std::forward<T>(value)), true);
  }
  void Var(std::string_view name, const platform::automation::Variant& value) {
    values_.Put(ScopeValues::List::Vars, ScopeArg(name, value), true);
  }
  // Replaces an argument's value (an argument passed by reference that the procedure changed).
  template <class T>
    requires std::is_constructible_v<platform::automation::Variant, T&&>
  void Arg(std::string_view name, T&& value) {
    values_.Put(ScopeValues::List::Args, ScopeArg(name, std::forward<T>(value)), true);
  }
  void Arg(std::string_view name, const platform::automation::Variant& value) {
    values_.Put(ScopeValues::List::Args, ScopeArg(name, value), true);
  }
  // This return writes no exit line.
  void SkipExitLine() { exitLine_ = false; }

  // Inside a catch block: sets the library's Err from the error in flight and hands it to the
  // channel's handler under this procedure's name (or `procName`).
  void ReportError(ReportLists lists = ReportLists::With);
  void ReportErrorAs(const std::string& procName, ReportLists lists = ReportLists::With);

  std::string Module() const { return std::string(values_.TextAt(0, moduleLength_)); }
  std::string Proc() const { return std::string(values_.TextAt(moduleLength_, procLength_)); }
  NameValues Args() const { return values_.Pairs(ScopeValues::List::Args); }
  NameValues Vars() const { return values_.Pairs(ScopeValues::List::Vars); }

 private:
  void TakeNames(std::string_view module, std::string_view proc);
  bool Admits(std::int32_t condition) const {
    return channel_.mode == nullptr || condition == 0 || (condition & *channel_.mode) != 0;
  }
  void WriteEntryLine(ScopeLines lines);

  ScopeValues values_;
  std::uint32_t moduleLength_ = 0;
  std::uint32_t procLength_ = 0;
  const LogChannel& channel_;
  ValueQuotes quotes_;
  bool exitLine_;
  int uncaughtAtEntry_;
};

// Runs a step as "On Error Resume Next" runs a statement: an error sets the library's Err and the
// caller goes on. Returns true when the step raised nothing.
bool ResumeNext(const std::function<void()>& step);

}  // namespace nrvsw
