#pragma once
// The time the simulated Norvane spends answering its callback object, over every Norvane process,
// while a benchmark asks for it: Norvane's own cost, which the benchmark keeps apart from the
// system's. One test of a flag per answer while nobody times.
#include <time.h>

#include <chrono>

namespace platform::norvane {

struct NorvaneAnswerTime {
  bool timed = false;
  std::chrono::nanoseconds total{0};
  std::chrono::nanoseconds cpu{
      0};  // the answering thread's processor time, which other load leaves out
};

// The calling thread's processor time so far.
inline std::chrono::nanoseconds ThreadCpuTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

extern NorvaneAnswerTime theNorvaneAnswerTime;

// Adds the time of the answer it spans while Norvane is timed. A call that Norvane makes while
// answering another is part of the outer one.
class NorvaneAnswerTimer {
 public:
  NorvaneAnswerTimer() {
    if (theNorvaneAnswerTime.timed && depth_++ == 0) {
      start_ = std::chrono::steady_clock::now();
      cpuStart_ = ThreadCpuTime();
    }
  }
  ~NorvaneAnswerTimer() {
    if (theNorvaneAnswerTime.timed && --depth_ == 0) {
      theNorvaneAnswerTime.total += std::chrono::steady_clock::now() - start_;
      theNorvaneAnswerTime.cpu += ThreadCpuTime() - cpuStart_;
    }
  }
  NorvaneAnswerTimer(const NorvaneAnswerTimer&) = delete;
  NorvaneAnswerTimer& operator=(const NorvaneAnswerTimer&) = delete;

 private:
  static inline int depth_ = 0;
  std::chrono::steady_clock::time_point start_;
  std::chrono::nanoseconds cpuStart_{0};
};

}  // namespace platform::norvane
