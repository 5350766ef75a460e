/*
 * Stores a function pointer in the shared seams table, through which the definitions reach the
 * call-string evaluator.
 */
#include "callstring/CallStringEvaluator.h"

#include "callstring/mdlswDocInfos_callstrings.h"
#include "definitions/DefinitionsSeams.h"

namespace nrvsw {

void InstallCallStringEvaluator() {
  TheDefinitionsSeams().ObjectValueByCallString = &SW_GetObjectValueByCallString;
}

}  // namespace nrvsw
