/*
 * Keeps the simulated machine's processes, handles and current context in one shared in-memory
 * table that all functions here read and change. Hosts start processes and load modules. The
 * Windows-style calls then reach them through numeric handles, which lead either to a copied
 * snapshot or to a process id that is looked up again on each use. Both ways of ending a process
 * run through End, which clears up its windows and thread work before it tells the owner. Nothing
 * here takes a lock.
 */
#include "platform/win/Processes.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <variant>

#include "platform/win/MessageLoop.h"
#include "platform/win/WindowTable.h"
#include "platform/win/WindowsPath.h"

namespace platform::win {
namespace {

constexpr HModule kExeLoadAddress = 0x00400000;
constexpr HModule kFirstDllLoadAddress = 0x10000000;
// The dwSize values a caller must present, as the ANSI structures of Windows have them. They are
// not the sizeof of the structs used here, which hold std::string.
constexpr std::uint32_t kProcessEntrySize = 296;
constexpr std::uint32_t kModuleEntrySize = 548;

// The entries are copies made when the snapshot is taken, so processes that start or end later do
// not change a walk. The index `next` is the walk's position.
struct ProcessSnapshot {
  std::vector<ProcessEntry32> entries;
  std::size_t next = 0;
};
struct ModuleSnapshot {
  std::vector<ModuleEntry32> entries;
  std::size_t next = 0;
};
// Holds the id rather than a pointer, because the process table moves its records when it grows.
// The access bits are those asked for in OpenProcess.
struct ProcessHandle {
  std::int32_t processId = 0;
  std::uint32_t access = 0;
};
using HandleObject = std::variant<ProcessSnapshot, ModuleSnapshot, ProcessHandle>;

// The end callbacks sit in `owners`, apart from the records, so copies of a record handed out do
// not carry them. An entry exists only for a process that was given a callback and has not ended.
struct Machine {
  std::vector<ProcessRecord> processes;  // start order, ended ones included
  std::map<std::int32_t, std::function<void(std::uint32_t)>> owners;
  std::map<KernelHandle, HandleObject> handles;
  std::int32_t nextId = 1000;  // process and thread ids, multiples of 4
  std::int32_t nextModuleId = 1;
  KernelHandle nextHandle = 0x100;
  std::int32_t currentProcess = 0;
  std::int32_t currentThread = 0;
};

Machine& TheMachine() {
  static Machine* machine = new Machine;  // never destroyed: shared by whoever loads the platform
  return *machine;
}

// Finds ended processes too, so callers test `running` where it matters. The pointer holds only
// until a process is added or the table is reset.
ProcessRecord* Find(std::int32_t processId) {
  for (auto& p : TheMachine().processes)
    if (p.id == processId) return &p;
  return nullptr;
}

std::int32_t NewId() {
  auto& m = TheMachine();
  auto id = m.nextId;
  m.nextId += 4;
  return id;
}

// Each call uses up a module id, so the same file loaded in two processes has two ids. The entry
// point is simply 0x1000 past the load address, 0x00401000 for a program file.
ModuleRecord MakeModule(HModule handle, const ModuleSpec& details) {
  ModuleRecord module;
  module.handle = handle;
  module.moduleId = TheMachine().nextModuleId++;
  module.fileName = details.fileName;
  module.size = details.size;
  module.entryPoint = handle + 0x1000;
  return module;
}

// Handle values rise by 4 (0x100, 0x104, ...) and a closed one is not given out again before a
// reset, so a stale handle does not reach a newer object.
KernelHandle NewHandle(HandleObject object) {
  auto& m = TheMachine();
  auto handle = m.nextHandle;
  m.nextHandle += 4;
  m.handles.emplace(handle, std::move(object));
  return handle;
}

// Null both for a handle that is not open and for one of another kind, so a snapshot handle passed
// to a process call simply fails.
template <typename T>
T* HandleAs(KernelHandle handle) {
  auto& handles = TheMachine().handles;
  auto it = handles.find(handle);
  return it == handles.end() ? nullptr : std::get_if<T>(&it->second);
}

// All the needed bits must be present: a handle opened with 0x0400 fails a call needing 0x0410.
// The process returned may have ended already.
ProcessRecord* ProcessOf(KernelHandle handle, std::uint32_t neededAccess) {
  auto* h = HandleAs<ProcessHandle>(handle);
  if (!h || (h->access & neededAccess) != neededAccess) return nullptr;
  return Find(h->processId);
}

const ModuleRecord* ModuleOf(const ProcessRecord& process, HModule module) {
  for (auto& m : process.modules)
    if (m.handle == module) return &m;
  return nullptr;
}

// Leaves room for the terminating NUL: "user32.dll" with bufferChars 8 becomes "user32." and
// returns 7. Zero is handled first, since 0 - 1 would wrap to a huge length; `out` then stays as
// it was.
std::uint32_t CopyCut(const std::string& text, std::string& out, std::uint32_t bufferChars) {
  if (bufferChars == 0) return 0;
  out = text.substr(0, std::min<std::size_t>(text.size(), bufferChars - 1));
  return static_cast<std::uint32_t>(out.size());
}

void End(ProcessRecord& process, std::uint32_t exitCode) {
  // Marked as ended before anything else, so an attempt to end it again during the steps below is
  // refused and the first exit code stays.
  process.running = false;
  process.exitCode = exitCode;
  // An ended process leaves no windows, timers or queued messages behind.
  DestroyWindowsOfProcess(process.id);
  for (auto thread : process.threadIds) DiscardThreadWork(thread);
  auto& owners = TheMachine().owners;
  auto it = owners.find(process.id);
  if (it == owners.end()) return;
  // Taken out of the map before the call, so the callback can start processes or reset the table
  // without destroying the function that is running.
  auto tell = std::move(it->second);
  owners.erase(it);
  if (tell) tell(exitCode);  // may touch the table: nothing of `process` is used afterwards
}

}  // namespace

// ---------------------------------------------------------------- the table

std::int32_t StartSimulatedProcess(ProcessSpec details) {
  auto& m = TheMachine();
  ProcessRecord p;
  // The process takes its id before its threads do. In a fresh table a process with one thread
  // gets 1000 and its thread 1004, and the next process gets 1008.
  p.id = NewId();
  p.parentId = details.parentId < 0 ? m.currentProcess : details.parentId;
  // At least one thread is made even for a count of 0 or less, so a process has a main thread for
  // ProcessContextScope to pick.
  for (int i = 0; i < std::max(1, details.threadCount); ++i) p.threadIds.push_back(NewId());
  p.exeFileName = details.exeFileName;
  p.basePriority = details.basePriority;
  p.defaultHeapId = 0x00130000;
  p.accessDenied = details.accessDenied;
  p.modules.push_back(MakeModule(kExeLoadAddress, ModuleSpec{details.exeFileName, 0x80000}));
  HModule next = kFirstDllLoadAddress;
  for (auto& module : details.modules) {
    p.modules.push_back(MakeModule(next, module));
    // Rounds the size up to whole 64 KB blocks and takes at least one, so modules do not overlap
    // and an empty one still gets its own address. A size of 0x12345 advances by 0x20000.
    next += std::max<std::int32_t>(0x10000, (module.size + 0xFFFF) & ~0xFFFF);
  }
  if (details.onEnd) m.owners[p.id] = std::move(details.onEnd);
  m.processes.push_back(std::move(p));
  return m.processes.back().id;
}

HModule LoadSimulatedModule(std::int32_t processId, ModuleSpec module) {
  auto* p = Find(processId);
  if (!p || !p->running) return 0;
  // Places the module behind the highest one loaded. The program file at 0x00400000 lies below the
  // start value and does not count; after a single DLL of 0x10000 bytes the next goes to
  // 0x10010000.
  HModule next = kFirstDllLoadAddress;
  for (auto& m : p->modules)
    if (m.handle >= next)
      next = m.handle + std::max<std::int32_t>(0x10000, (m.size + 0xFFFF) & ~0xFFFF);
  p->modules.push_back(MakeModule(next, module));
  return next;
}

bool ExitSimulatedProcess(std::int32_t processId, std::uint32_t exitCode) {
  auto* p = Find(processId);
  // Refusing an ended process keeps its owner from being told twice.
  if (!p || !p->running) return false;
  End(*p, exitCode);
  return true;
}

std::optional<ProcessRecord> FindSimulatedProcess(std::int32_t processId) {
  if (auto* p = Find(processId)) return *p;
  return std::nullopt;
}

std::vector<std::int32_t> RunningProcessIds() {
  std::vector<std::int32_t> ids;
  for (auto& p : TheMachine().processes)
    if (p.running) ids.push_back(p.id);
  return ids;
}

bool IsProcessRunning(std::int32_t processId) {
  auto* p = Find(processId);
  return p && p->running;
}

void SetProcessMainWindow(std::int32_t processId, Hwnd window) {
  if (auto* p = Find(processId)) p->mainWindow = window;
}

std::int32_t ProcessOfThread(std::int32_t threadId) {
  // Threads of ended processes are still found, as their records stay in the table.
  for (auto& p : TheMachine().processes)
    if (std::find(p.threadIds.begin(), p.threadIds.end(), threadId) != p.threadIds.end())
      return p.id;
  return 0;
}

// Drops the end callbacks without calling them and closes all handles. Ids and handle values start
// over, so numbers kept from before may come to mean new objects.
void ResetProcesses() {
  auto& m = TheMachine();
  m = Machine{};
}

// ---------------------------------------------------------------- context

std::int32_t GetCurrentProcessId() { return TheMachine().currentProcess; }
std::int32_t GetCurrentThreadId() { return TheMachine().currentThread; }

// The old context is saved before the switch. An unknown process id is still made current, with
// thread 0. Scopes may nest but must end in reverse order, since each puts back what it found.
ProcessContextScope::ProcessContextScope(std::int32_t processId, std::int32_t threadId)
    : savedProcess_(TheMachine().currentProcess), savedThread_(TheMachine().currentThread) {
  if (threadId == 0) {
    auto* p = Find(processId);
    threadId = p && !p->threadIds.empty() ? p->threadIds.front() : 0;
  }
  TheMachine().currentProcess = processId;
  TheMachine().currentThread = threadId;
}

ProcessContextScope::~ProcessContextScope() {
  TheMachine().currentProcess = savedProcess_;
  TheMachine().currentThread = savedThread_;
}

// ---------------------------------------------------------------- handles

bool CloseHandle(KernelHandle handle) { return TheMachine().handles.erase(handle) > 0; }
int OpenKernelHandleCount() { return static_cast<int>(TheMachine().handles.size()); }

// ---------------------------------------------------------------- tool-help

KernelHandle CreateToolhelp32Snapshot(std::uint32_t flags, std::int32_t processId) {
  // Tested first, so flags with both bits set (10) give a process snapshot and processId is
  // ignored.
  if (flags & TH32CS_SNAPPROCESS) {
    ProcessSnapshot snap;
    for (auto& p : TheMachine().processes) {
      if (!p.running) continue;
      ProcessEntry32 e;
      e.cntUsage = 1;
      e.th32ProcessID = p.id;
      e.th32DefaultHeapID = p.defaultHeapId;
      // front() relies on StartSimulatedProcess putting the program file's module into each
      // record.
      e.th32ModuleID = p.modules.front().moduleId;
      e.cntThreads = static_cast<std::int32_t>(p.threadIds.size());
      e.th32ParentProcessID = p.parentId;
      e.pcPriClassBase = p.basePriority;
      e.szExeFile = p.exeFileName;
      snap.entries.push_back(std::move(e));
    }
    return NewHandle(std::move(snap));
  }
  if (flags & TH32CS_SNAPMODULE) {
    auto* p = Find(processId == 0 ? TheMachine().currentProcess : processId);
    // An ended process gives no module snapshot, though its record still lists the modules.
    if (!p || !p->running || p->accessDenied) return 0;
    ModuleSnapshot snap;
    for (auto& m : p->modules) {
      ModuleEntry32 e;
      e.th32ModuleID = m.moduleId;
      e.th32ProcessID = p->id;
      e.GlblcntUsage = m.globalUsage;
      e.ProccntUsage = m.processUsage;
      e.modBaseAddr = m.handle;
      e.modBaseSize = m.size;
      e.hModule = m.handle;
      e.szModule = FileNameOf(m.fileName);
      e.szExePath = m.fileName;
      snap.entries.push_back(std::move(e));
    }
    return NewHandle(std::move(snap));
  }
  return 0;
}

namespace {
// Serves the four First and Next calls. First rewinds, so a snapshot can be walked repeatedly;
// Next on a fresh snapshot also begins with the first entry. At the end, or when dwSize is wrong,
// `entry` is left unchanged.
template <typename Snapshot, typename Entry>
bool Walk(KernelHandle handle, Entry& entry, std::uint32_t size, bool first) {
  auto* snap = HandleAs<Snapshot>(handle);
  if (!snap || entry.dwSize != size) return false;
  if (first) snap->next = 0;
  if (snap->next >= snap->entries.size()) return false;
  entry = snap->entries[snap->next++];
  // The stored entries have dwSize 0, so without this the copy above would make the caller's
  // following Next call fail.
  entry.dwSize = size;
  return true;
}
}  // namespace

bool Process32First(KernelHandle s, ProcessEntry32& e) {
  return Walk<ProcessSnapshot>(s, e, kProcessEntrySize, true);
}
bool Process32Next(KernelHandle s, ProcessEntry32& e) {
  return Walk<ProcessSnapshot>(s, e, kProcessEntrySize, false);
}
bool Module32First(KernelHandle s, ModuleEntry32& e) {
  return Walk<ModuleSnapshot>(s, e, kModuleEntrySize, true);
}
bool Module32Next(KernelHandle s, ModuleEntry32& e) {
  return Walk<ModuleSnapshot>(s, e, kModuleEntrySize, false);
}

// ---------------------------------------------------------------- process status

bool EnumProcesses(std::vector<std::int32_t>& ids, std::uint32_t bufferBytes,
                   std::uint32_t& bytesReturned) {
  auto running = RunningProcessIds();
  // Only whole ids count: with three processes running, a 10-byte buffer gets two ids and
  // bytesReturned is 8. The call succeeds even when the list is cut, so a completely filled buffer
  // may mean there are more.
  auto room = std::min<std::size_t>(running.size(), bufferBytes / 4);
  ids.assign(running.begin(), running.begin() + static_cast<std::ptrdiff_t>(room));
  bytesReturned = static_cast<std::uint32_t>(room * 4);
  return true;
}

KernelHandle OpenProcess(std::uint32_t access, bool /*inheritHandle*/, std::int32_t processId) {
  auto* p = Find(processId);
  // The requested access is stored without a check; later calls compare it with what they need.
  if (!p || p->accessDenied) return 0;
  // An ended process can be opened only while a handle keeps it; the table keeps it anyway.
  return NewHandle(ProcessHandle{processId, access});
}

bool EnumProcessModules(KernelHandle process, std::vector<HModule>& modules,
                        std::uint32_t bufferBytes, std::uint32_t& bytesNeeded) {
  auto* p = ProcessOf(process, PROCESS_QUERY_INFORMATION | PROCESS_VM_READ);
  if (!p || !p->running) return false;
  // Counts all modules even when fewer fit: three modules and 8 bytes of room give two handles and
  // a bytesNeeded of 12, from which the caller can size a second call.
  bytesNeeded = static_cast<std::uint32_t>(p->modules.size() * 4);
  modules.clear();
  for (std::size_t i = 0; i < p->modules.size() && i < bufferBytes / 4; ++i)
    modules.push_back(p->modules[i].handle);
  return true;
}

std::uint32_t GetModuleFileNameExA(KernelHandle process, HModule module, std::string& name,
                                   std::uint32_t bufferChars) {
  // There is no test for `running`, so names of an ended process's modules can still be read,
  // unlike with EnumProcessModules.
  auto* p = ProcessOf(process, PROCESS_QUERY_INFORMATION | PROCESS_VM_READ);
  const ModuleRecord* m = p ? ModuleOf(*p, module) : nullptr;
  if (!m) return 0;
  return CopyCut(m->fileName, name, bufferChars);
}

std::uint32_t GetModuleBaseNameA(KernelHandle process, HModule module, std::string& name,
                                 std::uint32_t bufferChars) {
  auto* p = ProcessOf(process, PROCESS_QUERY_INFORMATION | PROCESS_VM_READ);
  const ModuleRecord* m = p ? ModuleOf(*p, module) : nullptr;
  if (!m) return 0;
  return CopyCut(FileNameOf(m->fileName), name, bufferChars);
}

bool GetModuleInformation(KernelHandle process, HModule module, ModuleInformation& info) {
  auto* p = ProcessOf(process, PROCESS_QUERY_INFORMATION | PROCESS_VM_READ);
  const ModuleRecord* m = p ? ModuleOf(*p, module) : nullptr;
  if (!m) return false;
  info = ModuleInformation{m->handle, m->size, m->entryPoint};
  return true;
}

std::uint32_t GetModuleFileNameA(HModule module, std::string& name, std::uint32_t bufferChars) {
  // Takes no handle and checks no access: the module is looked up in whichever process the context
  // names. With no simulated process current it returns 0.
  auto* p = Find(TheMachine().currentProcess);
  const ModuleRecord* m = p ? ModuleOf(*p, module) : nullptr;
  if (!m) return 0;
  return CopyCut(m->fileName, name, bufferChars);
}

bool TerminateProcess(KernelHandle process, std::uint32_t exitCode) {
  auto* p = ProcessOf(process, PROCESS_TERMINATE);
  // A second call fails and leaves the first exit code in place.
  if (!p || !p->running) return false;
  End(*p, exitCode);
  return true;
}

bool GetExitCodeProcess(KernelHandle process, std::uint32_t& exitCode) {
  // Looks the handle up directly instead of through ProcessOf, so any process handle will do,
  // whatever access it was opened with.
  auto* h = HandleAs<ProcessHandle>(process);
  auto* p = h ? Find(h->processId) : nullptr;
  if (!p) return false;
  exitCode = p->exitCode;
  return true;
}

std::int32_t GetProcessId(KernelHandle process) {
  auto* h = HandleAs<ProcessHandle>(process);
  return h ? h->processId : 0;
}

}  // namespace platform::win
