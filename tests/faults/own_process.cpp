/*
 * Forks a run and collects its text and its ending through a pipe. The child leaves ForkRun at
 * once and keeps the write end in theSendEnd for SendAndEnd; the parent reads to the end of the
 * pipe before it waits for the status, since a child with more text than the pipe holds would
 * otherwise block.
 */
#include "faults/own_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace nrvtest::faults {

namespace {

int theSendEnd = -1;  // the pipe's write end in a forked run

void WriteAll(int fd, const std::string& text) {
  for (std::size_t written = 0; written < text.size();) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n <= 0) return;
    written += static_cast<std::size_t>(n);
  }
}

}  // namespace

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  return text;
}

bool ForkRun(std::string& sent, std::string& ending, unsigned watchdogSeconds) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    close(pipeEnds[0]);
    // A run forked from a run drops the inherited end, or the outer reader would wait for it too.
    if (theSendEnd >= 0) close(theSendEnd);
    theSendEnd = pipeEnds[1];
    alarm(watchdogSeconds);
    return true;
  }
  // While this copy is open, the read loop below never sees the end.
  close(pipeEnds[1]);
  sent.clear();
  char buffer[65536];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    sent.append(buffer, static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ending.clear();
  if (WIFSIGNALED(status)) {
    ending = WTERMSIG(status) == SIGALRM
                 ? "the run hung"
                 : "the run crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ending = "the run crashed (exit " + std::to_string(WEXITSTATUS(status)) + ")";
  }
  return false;
}

void SendAndEnd(const std::string& text) {
  if (theSendEnd >= 0) {
    WriteAll(theSendEnd, text);
    close(theSendEnd);
  }
  _exit(0);
}

}  // namespace nrvtest::faults
