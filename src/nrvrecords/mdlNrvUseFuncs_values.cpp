// Environment variables, free expressions and the in-use question.
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "nrvrecords/mdlNrvUsePairs.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

// The question is sent as an expression: for a.doc the text is (=fileinuse("a.doc")), and the text
// that comes back is turned into a Boolean.
bool NrvIsFileInUse(const std::string& FullFileName) {
  const std::string answer =
      NrvPrep("(=fileinuse(\"" + FullFileName + "\"))", "#", NrvAllDoc, false);
  return platform::automation::CBool(Variant(answer));
}

// Name and value travel as one text joined by "=", so A and 1 are sent as A=1.
void NrvSetEnvVar(const std::string& Name, const std::string& Value) {
  NrvCallFunc("___Environment", Variant(Name + "=" + Value), NrvGlobal, false);
}

// Pairs that ForEachPair skips set nothing; the others are set one at a time in list order.
void NrvSetEnvVars(const Variant& Pairs) {
  detail::ForEachPair(
      Pairs, [](const std::string& name, const std::string& value) { NrvSetEnvVar(name, value); });
}

std::string NrvPrepExpression(const std::string& Expression) {
  return NrvPrep(Expression, "*", NrvGlobal, false);
}

}  // namespace nrvsw
