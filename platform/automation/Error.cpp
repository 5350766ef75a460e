/*
 * Turns error numbers into exceptions, and caught exceptions back into state that a procedure can
 * read. Raise and RaiseNotSupported throw a RuntimeError, whose constructor takes a missing
 * description from the text table. Inside a catch block, CurrentError maps whatever is in flight
 * to a RuntimeError, and ErrObject copies its fields. ErrObject can later rebuild and throw that
 * error, so Set and ToError have to carry the same fields.
 */
#include "platform/automation/Error.h"

#include <unordered_map>

namespace platform::automation {

std::string ErrorDescription(std::int32_t number) {
  // Built once, on the first call, and only read afterwards.
  static const std::unordered_map<std::int32_t, const char*> kTexts = {
      {3, "Return without GoSub"},
      {5, "Invalid procedure call or argument"},
      {6, "Overflow"},
      {7, "Out of memory"},
      {9, "Subscript out of range"},
      {10, "This array is fixed or temporarily locked"},
      {11, "Division by zero"},
      {13, "Type mismatch"},
      {14, "Out of string space"},
      {16, "Expression too complex"},
      {17, "Can't perform requested operation"},
      {18, "User interrupt occurred"},
      {20, "Resume without error"},
      {28, "Out of stack space"},
      {35, "Sub or Function not defined"},
      {48, "Error in loading DLL"},
      {51, "Internal error"},
      {52, "Bad file name or number"},
      {53, "File not found"},
      {54, "Bad file mode"},
      {55, "File already open"},
      {57, "Device I/O error"},
      {58, "File already exists"},
      {59, "Bad record length"},
      {61, "Disk full"},
      {62, "Input past end of file"},
      {63, "Bad record number"},
      {67, "Too many files"},
      {68, "Device unavailable"},
      {70, "Permission denied"},
      {71, "Disk not ready"},
      {74, "Can't rename with different drive"},
      {75, "Path/File access error"},
      {76, "Path not found"},
      {91, "Object variable or With block variable not set"},
      {92, "For loop not initialized"},
      {93, "Invalid pattern string"},
      {94, "Invalid use of Null"},
      {424, "Object required"},
      {429, "ActiveX component can't create object"},
      {430, "Class does not support Automation or does not support expected interface"},
      {438, "Object doesn't support this property or method"},
      {440, "Automation error"},
      {445, "Object doesn't support this action"},
      {446, "Object doesn't support named arguments"},
      {448, "Named argument not found"},
      {449, "Argument not optional"},
      {450, "Wrong number of arguments or invalid property assignment"},
      {451,
       "Property let procedure not defined and property get procedure did not return an object"},
      {457, "This key is already associated with an element of this collection"},
      {458, "Variable uses an Automation type not supported in Visual Basic"},
      {459, "Object or class does not support the set of events"},
      {462, "The remote server machine does not exist or is unavailable"},
  };
  // A number without an entry is not a failure: 13 gives "Type mismatch", while 1000 gives the
  // general text.
  auto it = kTexts.find(number);
  return it != kTexts.end() ? it->second : "Application-defined or object-defined error";
}

// An empty description counts as not given and is replaced by the number's text, so what() has
// something to show. The DLL error is no parameter; it starts at 0 and is set through
// SetLastDllError.
RuntimeError::RuntimeError(std::int32_t number, std::string source, std::string description,
                           std::string helpFile, std::int32_t helpContext)
    : number_(number),
      source_(std::move(source)),
      description_(description.empty() ? ErrorDescription(number) : std::move(description)),
      helpFile_(std::move(helpFile)),
      helpContext_(helpContext) {}

void Raise(std::int32_t number, std::string source, std::string description) {
  throw RuntimeError(number, std::move(source), std::move(description));
}

// Builds the text itself because a description passed to the constructor replaces the standard
// one. A member Foo gives "Object doesn't support this property or method: Foo".
void RaiseNotSupported(std::string source, const std::string& member) {
  throw RuntimeError(err::kObjectDoesNotSupportProperty, std::move(source),
                     ErrorDescription(err::kObjectDoesNotSupportProperty) + ": " + member);
}

RuntimeError CurrentError() {
  try {
    // Rethrows the exception in flight so that the handlers below can sort it by type. With none
    // in flight, a bare throw ends the program through std::terminate.
    throw;
  } catch (const RuntimeError& e) {
    // This handler has to come before the one for std::exception, the base class, which would
    // otherwise catch it and reduce it to error 51. The copy keeps every field, the DLL error
    // included.
    return e;
  } catch (const std::exception& e) {
    // An empty what() ends up as "Internal error", since the constructor fills in empty
    // descriptions.
    return RuntimeError(err::kInternalError, {}, e.what());
  } catch (...) {
    return RuntimeError(err::kInternalError);
  }
}

// Replaces all fields at once, so nothing of an earlier error remains mixed with the new one.
void ErrObject::Set(const RuntimeError& error) {
  number_ = error.Number();
  source_ = error.Source();
  description_ = error.Description();
  helpFile_ = error.HelpFile();
  helpContext_ = error.HelpContext();
  lastDllError_ = error.LastDllError();
}

void ErrObject::SetFromCurrentException() { Set(CurrentError()); }

// Assigning a fresh object resets every field to its default, including fields added later.
void ErrObject::Clear() { *this = ErrObject(); }

RuntimeError ErrObject::ToError() const {
  RuntimeError e(number_, source_, description_, helpFile_, helpContext_);
  // Set separately because the constructor does not take it; without this line a raised copy would
  // report 0.
  e.SetLastDllError(lastDllError_);
  return e;
}

void ErrObject::Raise() const { throw ToError(); }

}  // namespace platform::automation
