// The procedure scope and the log: a scope at a log mode that writes nothing, a line the mode
// filters out against a bare call, and a written line against the same bytes written to a file of
// the same simulated disk with one write system call per line.
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "foundation/ProcScope.h"
#include "foundation/library_fixture.h"
#include "platform/win/Disk.h"
#include "ratio_rows.h"

namespace {

using namespace nrvsw;

constexpr char kModule[] = "mdlBench";
constexpr const char* kLog = "C:\\Logs\\NrvSW-AddIn-ErrLog.txt";
const std::string kDoc = "C:\\Work\\Welle-0815.sldprt";

struct LogWorld : nrvtest::LibraryTest {
  LogWorld() { workspace_.MakeFolders("C:\\Logs"); }
  void TestBody() override {}
  void Open() { OpenLog(kLog); }
  const std::filesystem::path& Root() const { return workspace_.Root(); }
};

[[gnu::noinline]] void BareProc(const std::string& doc, int count) {
  benchmark::DoNotOptimize(doc.data());
  benchmark::DoNotOptimize(count);
}

[[gnu::noinline]] void BareLogMsg(std::int32_t condition, const char* text,
                                  const std::string& module, const std::string& proc) {
  benchmark::DoNotOptimize(condition);
  benchmark::DoNotOptimize(text);
  benchmark::DoNotOptimize(module.data());
  benchmark::DoNotOptimize(proc.data());
}

void ScopeSystem(benchmark::State& state) {
  LogWorld world;
  App_SetLogMode(0);
  for (auto _ : state) {
    ProcScope scope(kModule, "Bench_Proc", {{"Doc", kDoc}, {"Count", 3}});
    benchmark::DoNotOptimize(&scope);
  }
}

// What a scope records of itself before any value: its module and procedure, its channel and
// lines, the thread's count of errors in flight, and the mode read at entry and exit.
void ScopeWithoutValues(benchmark::State& state) {
  LogWorld world;
  App_SetLogMode(0);
  for (auto _ : state) {
    ProcScope scope(kModule, "Bench_Proc");
    benchmark::DoNotOptimize(&scope);
  }
}

void ScopeBare(benchmark::State& state) {
  for (auto _ : state) BareProc(kDoc, 3);
}

// What a scope cannot leave out: a copy of its text values (the report shows them as they were
// at entry, and the caller's texts may be temporaries) and its numbers, the thread's count of
// errors passing through (an error passing through skips the exit line), and the log mode, read
// for the entry line and again for the exit line (a procedure may change it). Literal names are
// kept where they stand and cost nothing.
[[gnu::noinline]] void ScopeFloorProc(const std::string& doc, int count) {
  char copy[64];
  if (doc.size() >= 16 && doc.size() <= 32) {  // the scope's copy of such a text: two moves
    std::memcpy(copy, doc.data(), 16);
    std::memcpy(copy + doc.size() - 16, doc.data() + doc.size() - 16, 16);
  }
  std::memcpy(copy + 40, &count, sizeof count);
  benchmark::DoNotOptimize(copy);
  benchmark::DoNotOptimize(detail::UncaughtErrors());
  benchmark::DoNotOptimize(detail::appLogMode);
  benchmark::DoNotOptimize(detail::appLogMode);
}

void ScopeFloor(benchmark::State& state) {
  for (auto _ : state) ScopeFloorProc(kDoc, 3);
}

void FilteredSystem(benchmark::State& state) {
  LogWorld world;
  App_SetLogMode(0);
  const std::string module = kModule, proc = "Bench_Proc";
  for (auto _ : state) App_LogMsg(NrvLogHiddenMsg, "Datei gelesen", module, proc);
}

void FilteredBare(benchmark::State& state) {
  const std::string module = kModule, proc = "Bench_Proc";
  for (auto _ : state) BareLogMsg(NrvLogHiddenMsg, "Datei gelesen", module, proc);
}

// The bytes of one written line, as the log writes them in layout 0.
const std::string kLine = std::string(
    "[032]\0"
    "05.01.2026 09:00:00,000\0"
    "[NrvSWAddIn]\0"
    "mdlBench.Bench_Proc\0"
    "Datei gelesen\0\r\n",
    79);

// Every level, the file kept open between lines (mode 127 would also reopen it after each line).
void WrittenSystem(benchmark::State& state) {
  LogWorld world;
  App_SetLogMode(63);
  world.Open();
  const std::string module = kModule, proc = "Bench_Proc";
  for (auto _ : state) App_LogMsg(NrvLogHiddenMsg, "Datei gelesen", module, proc);
}

// The host file behind a file of the simulated disk, made empty there.
std::filesystem::path HostFileOf(const LogWorld& world, const std::string& windowsPath,
                                 const std::string& name) {
  platform::win::TheDisk().WriteBytes(windowsPath, "");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(world.Root()))
    if (entry.path().filename() == name) return entry.path();
  throw std::runtime_error("no host file for " + windowsPath);
}

// The same bytes written to the same host file with one write system call per line: the
// durability a log needs (a line is in the file once written), which a buffered writer lacks.
void WrittenBare(benchmark::State& state) {
  LogWorld world;
  const int fd = ::open(HostFileOf(world, "C:\\Logs\\bare-log.txt", "bare-log.txt").c_str(),
                        O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("bare log not opened");
  for (auto _ : state) {
    if (::write(fd, kLine.data(), kLine.size()) != static_cast<ssize_t>(kLine.size())) {
      state.SkipWithError("write failed");
      break;
    }
  }
  ::close(fd);
}

// The stand-in's own share: the line through a file of the simulated disk that stays open.
void DiskWriteSystem(benchmark::State& state) {
  LogWorld world;
  auto file = platform::win::TheDisk().OpenForWrite("C:\\Logs\\bare-log.txt", true);
  for (auto _ : state) file->Write(kLine);
  file->Close();
}

const int kRows =
    (nrvbench::Row("procedure scope, text and number, log mode 0", 3, ScopeSystem, ScopeBare),
     nrvbench::Row("floor: the scope's copies and reads / bare call", 0, ScopeFloor, ScopeBare),
     nrvbench::Row("a scope without values / bare call", 0, ScopeWithoutValues, ScopeBare),
     // A filtered line costs at most 5 % more than a bare call, or at most 1 ns more.
     nrvbench::Row("log line filtered out by the mode / bare call", 1.05, FilteredSystem,
                   FilteredBare, 1.0),
     // Written lines reach a third of the rate of bare writes, one system call a line, or more.
     nrvbench::Row("written log line / write call, simulated disk", 3, WrittenSystem, WrittenBare),
     nrvbench::Row("stand-in: simulated disk's open file / write call", 0, DiskWriteSystem,
                   WrittenBare),
     0);

}  // namespace
