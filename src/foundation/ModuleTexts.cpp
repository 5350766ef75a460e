/*
 * Checks the whole index range before copying the first text, so an array that is too short leaves
 * the caller's texts as they were.
 */
#include "foundation/ModuleTexts.h"

#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

bool TakeModuleTexts(const platform::automation::Variant& TextArray, std::int32_t FirstIndex,
                     ModuleTexts& texts, const char* procName) {
  if (!TextArray.IsArray() || IsEmptyOrUnDim(TextArray, procName)) return false;
  const auto& table = TextArray.AsArray();
  const auto count = static_cast<std::int32_t>(texts.size());
  // With FirstIndex 10 and nine texts, the array must reach from 10 or lower to 18 or higher.
  if (table.LBound() > FirstIndex || table.UBound() < FirstIndex + count - 1) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    texts[static_cast<std::size_t>(i)] = platform::automation::CStr(table.At(FirstIndex + i));
  }
  return true;
}

}  // namespace nrvsw
