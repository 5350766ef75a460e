#pragma once
// Forked runs of a campaign: a run goes on in a process of its own, which sends what it found
// back through a pipe and ends; the process that forked it waits for it, so that a crash or a hang
// (its watchdog) ends only that run.
#include <string>

namespace nrvtest::faults {

// Forks. In the new process: true, with its watchdog set (none for 0); it ends with SendAndEnd.
// In this one: false once the new process ended, with what it sent and how it ended (empty when
// it ended well, else "the run hung" or "the run crashed (...)").
bool ForkRun(std::string& sent, std::string& ending, unsigned watchdogSeconds);

// In a forked process: sends `text` to the process that forked it and ends this one (the world is
// the process's own: nothing to tear down).
[[noreturn]] void SendAndEnd(const std::string& text);

// `text` on one line: line ends and tabs as blanks.
std::string OneLine(std::string text);

}  // namespace nrvtest::faults
