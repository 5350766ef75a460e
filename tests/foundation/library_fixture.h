#pragma once
// A library as the foundation's tests need it: the runtime pinned (German locale, local time
// 2026-01-05 09:00:00), a small workspace with drive C, the library's module registered, a
// scripted user for message boxes, and every module state of the library back at its load state.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "nrv/INRV4CAD3D.h"
#include "support/small_world.h"

namespace nrvtest {

inline const std::string kSep(1, '\0');

// Fields of a log line joined by the U+0000 separator.
inline std::string Fields(std::initializer_list<std::string> fields) {
  std::string line;
  bool first = true;
  for (const auto& field : fields) {
    if (!first) line += kSep;
    line += field;
    first = false;
  }
  return line;
}

// The connection object as far as the log asks it: its work folder, its "LogPath" and the mode
// the log hands its tracer.
class FakeConnection : public nrvsw::INRV4CAD3D {
 public:
  std::string workPath;
  std::string logPath;
  std::int32_t tracerMode = -1;
  void SetLogMode(std::int32_t& mode) override { tracerMode = mode; }
  std::string WorkPath() override { return workPath; }
  platform::automation::Variant ConfigValue(const std::string& key, std::int32_t,
                                            const std::string& parent, const std::string&,
                                            bool) override {
    if (key == "LogPath" && parent == "SOLIDWORKS" && !logPath.empty()) {
      return platform::automation::Variant(logPath);
    }
    return platform::automation::Variant();
  }
};

class LibraryTest : public ::testing::Test, protected world::LibraryWorld {};

}  // namespace nrvtest
