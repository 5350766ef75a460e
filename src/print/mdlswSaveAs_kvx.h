#pragma once
// KVX publication: parts and assemblies directly through the publisher add-in or through its
// dialog (filled and closed by keystroke senders), drawings printed by the print definitions of
// PrintKVX.ini, and automatically into the target Norvane names for a known document.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"
#include "session/DocOperationProcs.h"
#include "session/DocOperationSeams.h"

namespace nrvsw {

DocOperationSeams::SW_AutoPublishKVXSignature SW_AutoPublishKVX;

// A file name as keystrokes that type it literally: each character the keystroke notation treats
// as special is enclosed in braces.
std::string KeystrokesTyping(const std::string& text);

// Fills the session's five slots.
void InstallKvxPublication();

}  // namespace nrvsw
