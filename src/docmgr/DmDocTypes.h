#pragma once
// Document types by file extension, one table for the access object and the document functions.
#include <cstdint>
#include <string>

namespace nrvsw {

// 1 part, 2 assembly, 3 drawing; 0 for any other extension, with the hidden-message text that
// says why in `refusal` (empty for a supported type). Compared without regard to case.
std::int32_t DmDocTypeOfExtension(const std::string& FileExt, std::string& refusal);

}  // namespace nrvsw
