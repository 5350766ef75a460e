#pragma once
// The time the simulated Norvane spends answering its callback object, over every Norvane process,
// while a benchmark asks for it: Norvane's own cost, which the benchmark keeps apart from the
// system's. One test of a flag per answer while nobody times.
#include <chrono>

namespace platform::norvane {

struct NorvaneAnswerTime {
  bool timed = false;
  std::chrono::nanoseconds total{0};
};

extern NorvaneAnswerTime theNorvaneAnswerTime;

// Adds the time of the answer it spans while Norvane is timed. A call that Norvane makes while
// answering another is part of the outer one.
class NorvaneAnswerTimer {
 public:
  NorvaneAnswerTimer() {
    if (theNorvaneAnswerTime.timed && depth_++ == 0) start_ = std::chrono::steady_clock::now();
  }
  ~NorvaneAnswerTimer() {
    if (theNorvaneAnswerTime.timed && --depth_ == 0)
      theNorvaneAnswerTime.total += std::chrono::steady_clock::now() - start_;
  }
  NorvaneAnswerTimer(const NorvaneAnswerTimer&) = delete;
  NorvaneAnswerTimer& operator=(const NorvaneAnswerTimer&) = delete;

 private:
  static inline int depth_ = 0;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace platform::norvane
