#pragma once
// The procedure scope of the Document Manager wrappers: an entry line at level 8 and an exit line
// at level 16 through the application log, each with a message and never with lists, and errors
// reported to the central error handler under the class and procedure name, without lists, so
// that no error leaves a wrapper member.
//
//   std::string SwDMComponent::Name() {
//     DmScope scope(kClass, PropertyGet("Name"));
//     std::string result;
//     scope.Run([&] { if (held) result = ...; });
//     scope.Exit(DmMessage().Text("Name", result));
//     return result;
//   }
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/ProcScope.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// Procedure names of property accessors: the property's name and the accessor's suffix.
std::string PropertyGet(std::string_view property);
std::string PropertyLet(std::string_view property);
std::string PropertySet(std::string_view property);

// "Nothing" for an empty reference, else the class name of the kind it refers to; the same word
// for a Document Manager object and for its wrapper.
template <typename Ref>
std::string PresenceWord(const Ref& reference, std::string_view kind) {
  return reference ? std::string(kind) : std::string("Nothing");
}

// A log message: items joined by CR LF.
class DmMessage {
 public:
  DmMessage& Text(std::string_view label, std::string_view value);        // label="value"
  DmMessage& Number(std::string_view label, std::int32_t value);          // label=42
  DmMessage& Flag(std::string_view label, bool value);                    // label=True
  DmMessage& Ref(std::string_view label, std::string_view presenceWord);  // label=[word]
  // typeLabel=Variant/String() and countLabel=3: an array's type name and element count.
  DmMessage& Array(std::string_view typeLabel, std::string_view countLabel,
                   const platform::automation::Variant& value);
  DmMessage& Item(std::string_view item);
  operator std::string() const { return text_; }

 private:
  std::string text_;
};

// The number of elements of the first dimension; 0 for a value that is no array.
std::int32_t ArrayItemsCount(const platform::automation::Variant& value);

// True while lines of the level are written (clsApp.NeedLog).
bool DmNeedLog(std::int32_t level);

class DmScope {
 public:
  // Writes the entry line under `proc`.
  DmScope(std::string module, std::string proc, const std::string& entryMessage = {});
  // Writes the entry line under `entryProc` (the bare name of some string properties); the exit
  // line and the error report name `proc`.
  DmScope(std::string module, std::string proc, const std::string& entryProc,
          const std::string& entryMessage);
  ~DmScope();
  DmScope(const DmScope&) = delete;
  DmScope& operator=(const DmScope&) = delete;

  // The message of the exit line, written when the scope ends.
  void Exit(std::string message) { exitMessage_ = std::move(message); }
  // An exit line written only while level 16 is, its message built only then.
  void ExitWhenLogged(const std::function<std::string()>& build);
  // The exit line of a member that logs an array result.
  void ExitWithArrayLine(const platform::automation::Variant& result);

  // Runs the member's work; an error goes to the central error handler and the member goes on.
  // Returns true when the work raised nothing.
  bool Run(const std::function<void()>& work);
  // Inside a catch block: reports the error in flight.
  void ReportError();

 private:
  ProcScope proc_;  // the procedure and the error report; the lines are this scope's own
  std::string exitMessage_;
  bool exitLine_ = true;
};

}  // namespace nrvsw
