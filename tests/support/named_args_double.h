#pragma once
// A double for a seam entry with many parameters, written against a struct of named fields:
// NamedArgsDouble<Args>(body) is a callable for the entry that binds the call's arguments to the
// fields of one Args, in the entry's order, and hands it to body. Fields declared as references
// refer to the caller's arguments, so what body writes into them goes back to the caller.
#include <utility>

namespace nrvtest {

template <typename Args, typename Body>
auto NamedArgsDouble(Body body) {
  return [body = std::move(body)](auto&&... arguments) {
    Args args{arguments...};
    return body(args);
  };
}

}  // namespace nrvtest
