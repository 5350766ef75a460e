#pragma once
// The call-string evaluator as the definitions reach it (definitions/DefinitionsSeams.h).
namespace nrvsw {

// Fills the definitions' entry ObjectValueByCallString with SW_GetObjectValueByCallString; the
// library does so when it loads.
void InstallCallStringEvaluator();

}  // namespace nrvsw
