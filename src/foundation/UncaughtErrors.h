#pragma once
// How many errors are passing through the current thread (std::uncaught_exceptions), read where
// the C++ runtime keeps the count. Every procedure scope asks at entry, and the standard call
// reaches the thread's count through two calls and a thread-local look-up each time; here the
// thread finds it once and each scope then reads one field.
#include <exception>

#if defined(__GLIBCXX__) || defined(_LIBCPPABI_VERSION)
#define NRV_ITANIUM_EH_GLOBALS 1
#endif

namespace nrvsw::detail {

#ifdef NRV_ITANIUM_EH_GLOBALS
// The head of the thread's exception globals as the Itanium C++ ABI lays them out.
struct ThreadEhGlobals {
  void* caughtExceptions;
  unsigned int uncaughtExceptions;
};
inline thread_local constinit const ThreadEhGlobals* threadEhGlobals = nullptr;
// Finds the current thread's globals and keeps them for the thread.
const ThreadEhGlobals* FindThreadEhGlobals();
#endif

inline int UncaughtErrors() {
#ifdef NRV_ITANIUM_EH_GLOBALS
  const ThreadEhGlobals* globals = threadEhGlobals;
  if (globals == nullptr) [[unlikely]]
    globals = FindThreadEhGlobals();
  return static_cast<int>(globals->uncaughtExceptions);
#else
  return std::uncaught_exceptions();
#endif
}

}  // namespace nrvsw::detail
