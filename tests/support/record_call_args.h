/*
 * Names the arguments of four record calls, in the order in which the entry passes them. The
 * reference fields are bound to the caller's variables, so a body must not keep the struct beyond
 * the call.
 */
#pragma once
// The arguments of the record functions that make new records and copies
// (nrv/NrvRecordSeams.def) as named fields, for doubles made with NamedArgsDouble
// (support/named_args_double.h).
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvtest {

// The non-const references, from ShortDescription on, are where a body can leave the new record's
// values for the caller.
struct NewDocumentArgs {
  using Variant = platform::automation::Variant;
  std::int32_t DlgStyle;
  const std::string& OrigFileName;
  const std::string& FileTypes;
  const std::string& DefaultFileType;
  std::string& ShortDescription;
  std::string& LongDescription;
  std::string& DocumentIdent;
  std::string& ORXKEY;
  Variant& CustomSetFields;
};

struct CopyDocumentArgs {
  using Variant = platform::automation::Variant;
  std::int32_t DlgStyle;
  const std::string& OrigFileName;
  const std::string& OrigConfigName;
  std::string& OrigORXKEY;
  bool IsLibraryPart;
  std::string& CopyShortDescription;
  std::string& CopyLongDescription;
  std::string& CopyDocumentIdent;
  std::string& CopyORXKEY;
  const Variant& SysSetFields;
  const Variant& ApiSetFields;
  const Variant& ApiCopyFields;
  // The only one of the five field Variants that a body can write to; the others are const.
  Variant& CustomSetFields;
  const Variant& CopiedFields;
  const std::string& DefBasedFullName;
};

// Has the fields of CopyDocumentArgs in the same order, with FileTypes and DefaultFileType put in
// after OrigFileName.
struct CopyDatasheetArgs {
  using Variant = platform::automation::Variant;
  std::int32_t DlgStyle;
  const std::string& OrigFileName;
  const std::string& FileTypes;
  const std::string& DefaultFileType;
  const std::string& OrigConfigName;
  std::string& OrigORXKEY;
  bool IsLibraryPart;
  std::string& CopyShortDescription;
  std::string& CopyLongDescription;
  std::string& CopyDocumentIdent;
  std::string& CopyORXKEY;
  const Variant& SysSetFields;
  const Variant& ApiSetFields;
  const Variant& ApiCopyFields;
  Variant& CustomSetFields;
  const Variant& CopiedFields;
  const std::string& DefBasedFullName;
};

// Takes no configuration name, and a single writable SetFields stands where the copies have
// several field Variants.
struct NewVersionArgs {
  using Variant = platform::automation::Variant;
  std::int32_t DlgStyle;
  const std::string& OrigFileName;
  std::string& OrigORXKEY;
  std::string& CopyShortDescription;
  std::string& CopyLongDescription;
  std::string& CopyDocumentIdent;
  std::string& CopyORXKEY;
  Variant& SetFields;
};

}  // namespace nrvtest
