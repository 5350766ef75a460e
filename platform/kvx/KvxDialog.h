#pragma once
// The publisher's dialog: a top-level window in front that takes keys (characters fill the file
// name, BS removes one, ENTER confirms, ESC or Alt+F4 cancels). A name of an existing file first
// asks in a confirmation window with Yes and No, No focused (LEFT moves to Yes, RIGHT to No, ENTER
// presses the focused button). After writing, a result window stays in front. When nothing
// arrives for the dialog time-out the dialog closes as cancelled.
#include <string>

#include "platform/automation/Variant.h"

namespace platform::kvx {

inline constexpr const char* kDialogTitle = "KVX Publisher";
inline constexpr const char* kConfirmTitle = "KVX Publisher - Confirm";
inline constexpr const char* kResultTitle = "KVX Publisher - Result";

enum class DialogOutcome { Written, Cancelled, TimedOut, WriteFailed };

// Opens the dialog for `document` and processes messages until it has closed.
DialogOutcome RunPublisherDialog(const automation::ObjectRef& document);

}  // namespace platform::kvx
