#pragma once
// The two ways a step may end in an error and the caller still go on: the error kept in Err for
// a later read ("resume next"), or dropped where the rules drop it.
#include <functional>

namespace nrvsw {

// Runs a step as "On Error Resume Next" runs a statement: an error sets the library's Err and the
// caller goes on. Returns true when the step raised nothing.
bool ResumeNext(const std::function<void()>& step);

// Runs a step whose error the rules drop on purpose: the error is swallowed and Err keeps what it
// held. Every such step names its rule beside the call. Returns true when the step raised nothing.
bool DropError(const std::function<void()>& step) noexcept;

}  // namespace nrvsw
