#pragma once
// A reference to the library's pending run-time error (Err) as an object, the way an error
// handler hands it to event listeners: Number, Source, Description, HelpFile and HelpContext to
// read, Clear to mark the error as handled.
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"

namespace nrvsw {

class ErrRefObject : public platform::automation::AutomationObject {
 public:
  static platform::automation::ObjectRef New();
  const platform::automation::MemberTable& Members() const override;
};

// The error that an error object (an ErrRefObject or a listener's copy) holds.
platform::automation::RuntimeError ErrorHeldBy(const platform::automation::ObjectRef& errObject);

// The end of an error handler that raised its error event (the DDE client's and the document-
// management layer's, one algorithm on two channels): clears Err and raises the error that the
// event's error object holds again, unless a listener dropped the object or cleared its number.
void RaiseErrorLeftByListeners(const platform::automation::Variant& errObject);

}  // namespace nrvsw
