#pragma once
// The processes of the simulated machine: a table of processes (id, threads, program file, loaded
// modules, main window), the current process and thread context, and the Windows calls that read
// and end them: the tool-help snapshots, the process-status calls, process handles, exit codes and
// termination. Ended processes keep their exit code for the handles that still refer to them.
//
// All code runs in one OS process; the context says which simulated process and thread is running.
// A host sets it when it calls into a library (ProcessContextScope) and every call from one
// simulated process into another switches it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/WinHandles.h"

namespace platform::win {

// ---------------------------------------------------------------- the table (hosts and tests)

struct ModuleSpec {
  std::string fileName;         // Windows path of the module file
  std::int32_t size = 0x10000;  // image size in bytes
};

struct ProcessSpec {
  std::string exeFileName;          // Windows path of the program file
  std::vector<ModuleSpec> modules;  // modules loaded after the program file, in load order
  std::int32_t parentId = -1;       // -1: the current process
  int threadCount = 1;
  std::int32_t basePriority = 8;
  // A process of another user or of the system: it cannot be opened for reading or terminating.
  bool accessDenied = false;
  // Told when the process ends by TerminateProcess or ExitSimulatedProcess (its exit code), so
  // that the host that owns it can drop its state.
  std::function<void(std::uint32_t exitCode)> onEnd;
};

struct ModuleRecord {
  HModule handle = 0;         // load address in the process
  std::int32_t moduleId = 0;  // machine-wide module id (tool-help)
  std::string fileName;
  std::int32_t size = 0;
  std::int32_t entryPoint = 0;
  std::int32_t globalUsage = 1;
  std::int32_t processUsage = 1;
};

struct ProcessRecord {
  std::int32_t id = 0;
  std::int32_t parentId = 0;
  std::vector<std::int32_t> threadIds;  // the first is the main thread
  std::string exeFileName;
  // The program file first, then the further modules in load order.
  std::vector<ModuleRecord> modules;
  Hwnd mainWindow = 0;
  std::int32_t basePriority = 8;
  std::int32_t defaultHeapId = 0;
  bool accessDenied = false;
  bool running = true;
  std::uint32_t exitCode = kStillActive;
};

// Starts a process; returns its id. Ids of processes and threads share one number space.
std::int32_t StartSimulatedProcess(ProcessSpec details);
// Loads a further module into a running process; returns its handle.
HModule LoadSimulatedModule(std::int32_t processId, ModuleSpec module);
// The process ends itself (a crash or a normal exit); its owner is told. False when not running.
bool ExitSimulatedProcess(std::int32_t processId, std::uint32_t exitCode);
// A copy of the process's record (running or ended); none for an unknown id.
std::optional<ProcessRecord> FindSimulatedProcess(std::int32_t processId);
// The running processes in start order.
std::vector<std::int32_t> RunningProcessIds();
bool IsProcessRunning(std::int32_t processId);
void SetProcessMainWindow(std::int32_t processId, Hwnd window);
// The process a thread belongs to; 0 for an unknown thread (and for the machine's own thread 0).
std::int32_t ProcessOfThread(std::int32_t threadId);
// Empties the table; the context goes back to process 0, thread 0 (no simulated process).
void ResetProcesses();

// ---------------------------------------------------------------- the current context

std::int32_t GetCurrentProcessId();
std::int32_t GetCurrentThreadId();

// Switches the context for its lifetime; thread 0 means the process's main thread.
class ProcessContextScope {
 public:
  explicit ProcessContextScope(std::int32_t processId, std::int32_t threadId = 0);
  ~ProcessContextScope();
  ProcessContextScope(const ProcessContextScope&) = delete;
  ProcessContextScope& operator=(const ProcessContextScope&) = delete;

 private:
  std::int32_t savedProcess_;
  std::int32_t savedThread_;
};

// ---------------------------------------------------------------- kernel handles

bool CloseHandle(KernelHandle handle);
// Handles open now (snapshots and processes); lets tests see that none is left behind.
int OpenKernelHandleCount();

// ---------------------------------------------------------------- tool-help snapshots

inline constexpr std::uint32_t TH32CS_SNAPPROCESS = 2;
inline constexpr std::uint32_t TH32CS_SNAPMODULE = 8;

struct ProcessEntry32 {
  std::uint32_t dwSize = 0;  // must be 296 before the first call
  std::int32_t cntUsage = 0;
  std::int32_t th32ProcessID = 0;
  std::int32_t th32DefaultHeapID = 0;
  std::int32_t th32ModuleID = 0;
  std::int32_t cntThreads = 0;
  std::int32_t th32ParentProcessID = 0;
  std::int32_t pcPriClassBase = 0;
  std::int32_t dwFlags = 0;
  std::string szExeFile;  // the program file with its folder
};

struct ModuleEntry32 {
  std::uint32_t dwSize = 0;  // must be 548 before the first call
  std::int32_t th32ModuleID = 0;
  std::int32_t th32ProcessID = 0;
  std::int32_t GlblcntUsage = 0;
  std::int32_t ProccntUsage = 0;
  std::int32_t modBaseAddr = 0;
  std::int32_t modBaseSize = 0;
  HModule hModule = 0;
  std::string szModule;   // file name without folder
  std::string szExePath;  // file name with folder
};

// A snapshot of the running processes (TH32CS_SNAPPROCESS) or of one process's modules, the
// program file first (TH32CS_SNAPMODULE with its id; 0 is the current process). 0 when the
// process is unknown or may not be read.
KernelHandle CreateToolhelp32Snapshot(std::uint32_t flags, std::int32_t processId);
bool Process32First(KernelHandle snapshot, ProcessEntry32& entry);
bool Process32Next(KernelHandle snapshot, ProcessEntry32& entry);
bool Module32First(KernelHandle snapshot, ModuleEntry32& entry);
bool Module32Next(KernelHandle snapshot, ModuleEntry32& entry);

// ---------------------------------------------------------------- process-status calls

inline constexpr std::uint32_t PROCESS_TERMINATE = 0x0001;
inline constexpr std::uint32_t PROCESS_VM_READ = 0x0010;
inline constexpr std::uint32_t PROCESS_QUERY_INFORMATION = 0x0400;

// Fills `ids` with at most bufferBytes / 4 process ids and sets bytesReturned to the bytes filled.
bool EnumProcesses(std::vector<std::int32_t>& ids, std::uint32_t bufferBytes,
                   std::uint32_t& bytesReturned);
// A handle to a process (running or ended while handles refer to it); 0 when it is unknown or
// its access is denied.
KernelHandle OpenProcess(std::uint32_t access, bool inheritHandle, std::int32_t processId);
// The module handles of the process, the program file first: at most bufferBytes / 4 of them in
// `modules`; bytesNeeded is the size all of them need. False for an ended process.
bool EnumProcessModules(KernelHandle process, std::vector<HModule>& modules,
                        std::uint32_t bufferBytes, std::uint32_t& bytesNeeded);
// The module's file name with folder or without; empty (0 returned) for an unknown module. The
// text is cut to bufferChars - 1 characters, as the calls cut it.
std::uint32_t GetModuleFileNameExA(KernelHandle process, HModule module, std::string& name,
                                   std::uint32_t bufferChars);
std::uint32_t GetModuleBaseNameA(KernelHandle process, HModule module, std::string& name,
                                 std::uint32_t bufferChars);
struct ModuleInformation {
  std::int32_t lpBaseOfDll = 0;
  std::int32_t SizeOfImage = 0;
  std::int32_t EntryPoint = 0;
};
bool GetModuleInformation(KernelHandle process, HModule module, ModuleInformation& info);
// The file name of a module of the calling process; 0 returned for an unknown module.
std::uint32_t GetModuleFileNameA(HModule module, std::string& name, std::uint32_t bufferChars);

// Ends the process with the exit code (its owner is told). False without terminate right or when
// it has ended already.
bool TerminateProcess(KernelHandle process, std::uint32_t exitCode);
// 259 (kStillActive) while the process runs, else the code it ended with.
bool GetExitCodeProcess(KernelHandle process, std::uint32_t& exitCode);
// The process a process handle refers to; 0 for no such handle.
std::int32_t GetProcessId(KernelHandle process);

}  // namespace platform::win
