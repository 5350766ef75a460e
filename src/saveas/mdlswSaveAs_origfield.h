#pragma once
// The original-name field FILE_ORIG_NAME of an engineering-document record: its older form (the
// original's file name alone) and its completion with a creation date number, which the
// identification of save-as originals searches for. Also the two things the reference update and
// the save-as notification share: the identification mode and the hand-over to the other library.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// Not empty, with an extension, and the extension holds no "_".
bool IsOlderOrigNameForm(const std::string& value);
// The field of the record (ORXKEY, in the context of FullFileName).
std::string ReadOrigNameField(const std::string& orxKey, const std::string& fullFileName);
void WriteOrigNameField(const std::string& orxKey, const std::string& fullFileName,
                        const std::string& value);
// The value with "_" and the date number; empty when either is empty.
std::string CompletedOrigName(const std::string& value, const std::string& createDateNumber);

// Whether Norvane has a record of the file (no configuration, no document); its key and whether
// it is a library part come back.
bool IsKnownRecord(const std::string& fullFileName, std::string& orxKey, bool& isLibraryPart);
// A record key as text; empty for Empty or Null.
std::string RecordKeyText(const platform::automation::Variant& key);

// Norvane's TransferCheckAction: 1 compares last-saved dates (mode 1), anything else not (0).
std::int32_t TransferCheckMode();

// Whether the named function runs in the other library; then CallFunc runs it there with these
// arguments (no document, engineering-document context, not in context) and the answer is given.
bool RunsElsewhere(const std::string& fnName);
std::int32_t CallElsewhere(const std::string& fnName, platform::automation::Variant fnArgs,
                           std::int32_t returnType);

}  // namespace nrvsw::detail
