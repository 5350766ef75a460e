#pragma once
// The engine of the record creation functions: Norvane's new-record buffer opened, filled with
// set items, finished by its dialog or silently, and the new record read back.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

inline constexpr char kNrvDocFuncsModule[] = "mdlNrvDocFuncs";

// Runs one creation through Norvane's record buffer (a new record, or a copy, a data sheet or a
// new version of the record ORXKEY); returns the new full file name, empty when nothing was
// saved. After a save ORXKEY, FileType, the descriptions and the pairs of SetFields hold the new
// record's values.
std::string ORX_NewModalDialog(const std::string& FileTypes, std::string& FileType,
                               std::string& ShortDescription, std::string& LongDescription,
                               std::string& DocumentIdent, std::string& ORXKEY,
                               platform::automation::Variant& SetFields, bool ShowDialog,
                               bool IsCopy, bool IsCopyDatasheet, bool IsNewVersion,
                               const std::string& ContextFileName, std::string& DefBasedFullName);

// How many creations Norvane refused so far (the buffer not opened, an item, the dialog or the
// silent save refused): each came back empty, as a cancelled dialog does, but did not save what
// was asked. A caller compares the count before and after its creations.
std::uint32_t CreationsRefusedByNorvane();
// Counts a creation given up before Norvane was asked, because a value it needs could not be read.
void CountCreationRefused();

// The set items: the pairs of SetFields in single quotes, then FILE_TYPE, SHORT_DESC, LONG_DESC
// and IDENT in double quotes unless empty or given as a pair of that exact name. Empty when
// there are none.
platform::automation::Variant GetSetArray(const std::string& FileType,
                                          const std::string& ShortDescription,
                                          const std::string& LongDescription,
                                          const std::string& DocumentIdent,
                                          const platform::automation::Variant& SetFields);

// A field pair: [name, value] with bounds 0 and 1, neither of them an array.
bool IsFieldPair(const platform::automation::Variant& element);

// The file type preselected: DefaultFileType, else the first of FileTypes.
std::string PreselectedFileType(const std::string& FileTypes, const std::string& DefaultFileType);

}  // namespace nrvsw::detail
