// The Windows version's name, the running processes and their modules (by the tool-help snapshots
// on the 9x family, by the process-status calls on the NT family), module file names, and ending
// a process.
#include <algorithm>

#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "foundation/mdlCommonWinAPI32Funcs_version.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "platform/win/Processes.h"

namespace nrvsw {

namespace pw = platform::win;
using detail::ForwardWinApi32Error;
using detail::kWinApi32Module;

namespace {

constexpr std::uint32_t kNameBufferChars = 260;
// Upper bound on the modules looked at per process; at 4 bytes a handle this is a 4096-byte
// request.
constexpr std::size_t kMaxModuleHandles = 1024;

std::string Trimmed(const std::string& text) {
  return platform::automation::CStr(TrimNullChars(text));
}

enum class ProcessWay { None, ToolHelp, ProcessStatus };

// Chooses the enumeration way from the platform id and major version: 4 on the 9x family, 3 to 6
// on the NT family. Any other reported version, or one that cannot be read, gives None, and the
// callers then return empty results.
ProcessWay WayForThisWindows() {
  if (!detail::ReadOsVersion()) return ProcessWay::None;
  const auto& v = detail::OsVersion().record;
  if (v.dwPlatformId == pw::VER_PLATFORM_WIN32_WINDOWS && v.dwMajorVersion == 4)
    return ProcessWay::ToolHelp;
  if (v.dwPlatformId == pw::VER_PLATFORM_WIN32_NT && v.dwMajorVersion >= 3 && v.dwMajorVersion <= 6)
    return ProcessWay::ProcessStatus;
  return ProcessWay::None;
}

ProcInfo FromProcessEntry(const pw::ProcessEntry32& e) {
  ProcInfo info;
  info.ParentProcessID = e.th32ParentProcessID;
  info.ProcessID = e.th32ProcessID;
  info.ExeModuleID = e.th32ModuleID;
  info.ExeFileName = Trimmed(e.szExeFile);
  info.ExeName = GetFileName(info.ExeFileName);
  info.DefaultHeapID = e.th32DefaultHeapID;
  info.BasePriority = e.pcPriClassBase;
  info.Threads = e.cntThreads;
  info.Usage = e.cntUsage;
  return info;
}

// The modules of one process from a tool-help module snapshot, in snapshot order.
ModList ToolHelpModules(std::int32_t processId) {
  ModList modules;
  auto snapshot = pw::CreateToolhelp32Snapshot(pw::TH32CS_SNAPMODULE, processId);
  if (snapshot == 0) return modules;
  pw::ModuleEntry32 e;
  // The tool-help calls require the record's size to be set before the first call and fail without
  // it.
  e.dwSize = 548;
  for (bool more = pw::Module32First(snapshot, e); more; more = pw::Module32Next(snapshot, e)) {
    ModInfo m;
    m.ProcessID = e.th32ProcessID;
    m.ModuleID = e.th32ModuleID;
    m.ModuleHandle = e.hModule;
    m.ModuleBaseName = Trimmed(e.szModule);
    m.ModuleFileName = Trimmed(e.szExePath);
    m.BaseAddress = e.modBaseAddr;
    m.Usage = e.GlblcntUsage;
    m.UsageInProc = e.ProccntUsage;
    m.Size = e.modBaseSize;
    modules.push_back(std::move(m));
  }
  pw::CloseHandle(snapshot);
  return modules;
}

// One process by the process-status calls: its record and its modules without the program file.
// False when it cannot be opened or its modules cannot be listed.
bool ProcessStatusProcess(std::int32_t processId, ProcInfo& info, ModList& modules) {
  auto process =
      pw::OpenProcess(pw::PROCESS_QUERY_INFORMATION | pw::PROCESS_VM_READ, false, processId);
  if (process == 0) return false;
  std::vector<pw::HModule> handles;
  std::uint32_t needed = 0;
  // The first call passes 1024 bytes, room for 256 handles, and learns the size really needed; the
  // second asks for that size up to the cap. With 300 modules, `needed` is 1200 and the second
  // call requests 1200 bytes.
  bool listed =
      pw::EnumProcessModules(process, handles, 1024, needed) &&
      pw::EnumProcessModules(process, handles,
                             std::min<std::uint32_t>(needed, kMaxModuleHandles * 4), needed);
  if (!listed) {
    pw::CloseHandle(process);
    return false;
  }
  info = ProcInfo{};
  info.ProcessID = processId;
  modules.clear();
  // `needed` is in bytes and can exceed what was fetched: 5000 bytes mean 1250 modules, but 1024
  // are read at most, and never more than the vector holds.
  auto count = std::min<std::size_t>({needed / 4, kMaxModuleHandles, handles.size()});
  for (std::size_t i = 0; i < count; ++i) {
    ModInfo m;
    m.ProcessID = processId;
    m.ModuleHandle = handles[i];
    std::string name;
    // A failed query leaves just its own fields empty; the module is still processed.
    if (pw::GetModuleFileNameExA(process, handles[i], name, kNameBufferChars) > 0)
      m.ModuleFileName = platform::automation::Trim(name);
    name.clear();
    if (pw::GetModuleBaseNameA(process, handles[i], name, kNameBufferChars) > 0)
      m.ModuleBaseName = platform::automation::Trim(name);
    pw::ModuleInformation mi;
    if (pw::GetModuleInformation(process, handles[i], mi)) {
      m.BaseAddress = mi.lpBaseOfDll;
      m.Size = mi.SizeOfImage;
      m.EntryPoint = mi.EntryPoint;
    }
    if (i == 0) {
      // The first module is the program file: it names the process and is not listed.
      info.ExeName = m.ModuleBaseName;
      info.ExeFileName = m.ModuleFileName;
      continue;
    }
    // Meeting the program's base name again ends the listing, and whatever follows is left out.
    // Two empty names count as equal too.
    if (m.ModuleBaseName == info.ExeName) break;
    if (!m.ModuleBaseName.empty()) modules.push_back(std::move(m));
  }
  pw::CloseHandle(process);
  return true;
}

// Rule of GetModuleFileFullName/GetModuleFileBaseName for a handle of the calling process.
std::string OwnModuleFileName(std::int32_t moduleHandle, bool& found) {
  std::string buffer(kNameBufferChars, '\0');
  found = pw::GetModuleFileNameA(moduleHandle, buffer, kNameBufferChars) != 0;
  return found ? Trimmed(buffer) : std::string();
}

// Searches the module list for the entry named like the program, which a tool-help list can
// contain, and takes its full path.
std::string ProgramFileOf(std::int32_t processId) {
  ModList modules;
  auto info = GetProcessInfo(processId, &modules);
  for (const auto& m : modules)
    if (m.ModuleBaseName == info.ExeName) return m.ModuleFileName;
  // The process-status way never lists the program file's module; its record names the file.
  return info.ExeFileName;
}

}  // namespace

std::string GetOsVersionName() {
  std::string name;
  try {
    // A failed version query gives an empty name, unlike an unknown platform, which gets a text of
    // its own.
    if (!detail::ReadOsVersion()) return name;
    const auto& v = detail::OsVersion().record;
    auto major = v.dwMajorVersion, minor = v.dwMinorVersion;
    if (v.dwPlatformId == pw::VER_PLATFORM_WIN32_WINDOWS) {
      if (major == 4 && minor == 0) name = "Windows 95";
      if (major == 4 && minor == 10) name = "Windows 98";
      if (major == 4 && minor == 90) name = "Windows Millennium";
    } else if (v.dwPlatformId == pw::VER_PLATFORM_WIN32_NT) {
      if (major == 3) name = "Windows NT 3." + std::to_string(minor);
      if (major == 4) name = "Windows NT 4.0";
      if (major == 5 && minor == 0) name = "Windows 2000";
      if (major == 5 && minor == 1) name = "Windows XP";
      if (major == 5 && minor == 2) name = "Microsoft Windows Server 2003";
      if (major == 6 && minor == 0) name = "Windows Vista";
      // Only NT names carry service pack and build: version 5.1 with "Service Pack 3" and build
      // 2600 becomes "Windows XP (Service Pack 3), Build 2600".
      name += " (" + Trimmed(v.szCSDVersion) + "), Build " + std::to_string(v.dwBuildNumber);
    } else {
      name = "Operating system not recognized!";
    }
  } catch (...) {
    ForwardWinApi32Error("GetOsVersionName");
  }
  return name;
}

// Hands over to the procedure for the running Windows family. With ProcessWay::None neither is
// called, so Modules is not even cleared.
std::vector<ProcInfo> GetProcessList(std::vector<ModList>* Modules) {
  std::vector<ProcInfo> list;
  try {
    switch (WayForThisWindows()) {
      case ProcessWay::ToolHelp: list = GetProcessList95(Modules); break;
      case ProcessWay::ProcessStatus: list = GetProcessListNT(Modules); break;
      case ProcessWay::None: break;
    }
  } catch (...) {
    ForwardWinApi32Error("GetProcessList");
  }
  return list;
}

std::vector<ProcInfo> GetProcessList95(std::vector<ModList>* Modules) {
  std::vector<ProcInfo> list;
  try {
    if (Modules) Modules->clear();
    auto snapshot = pw::CreateToolhelp32Snapshot(pw::TH32CS_SNAPPROCESS, 0);
    if (snapshot == 0) return list;
    pw::ProcessEntry32 e;
    // As with module records, the size must be set before Process32First.
    e.dwSize = 296;
    for (bool more = pw::Process32First(snapshot, e); more; more = pw::Process32Next(snapshot, e)) {
      list.push_back(FromProcessEntry(e));
      auto modules = ToolHelpModules(e.th32ProcessID);
      // A list is added even if it is empty because the module snapshot failed; otherwise the
      // indexes of Modules and the result would drift apart.
      if (Modules) Modules->push_back(std::move(modules));
    }
    pw::CloseHandle(snapshot);
  } catch (...) {
    ForwardWinApi32Error("GetProcessList95");
  }
  return list;
}

std::vector<ProcInfo> GetProcessListNT(std::vector<ModList>* Modules) {
  std::vector<ProcInfo> list;
  try {
    if (Modules) Modules->clear();
    std::vector<std::int32_t> ids;
    // EnumProcesses does not report a buffer that is too small; it just fills it. The buffer is
    // therefore doubled until the bytes returned are strictly fewer than its size. The start
    // values only get the loop going: with 50 processes (200 bytes) the sizes run 16, 32, 64, 128,
    // 256, and 200 < 256 ends it.
    std::uint32_t bufferSize = 8, needed = 96;
    while (bufferSize <= needed) {
      bufferSize *= 2;
      pw::EnumProcesses(ids, bufferSize, needed);
    }
    // `needed` counts bytes, 4 for each id; the second bound holds when `ids` has fewer entries
    // than that.
    for (std::uint32_t i = 0; i < needed / 4 && i < ids.size(); ++i) {
      ProcInfo info;
      ModList modules;
      // A process that cannot be opened or listed is missing from both the result and Modules,
      // which keeps them parallel.
      if (!ProcessStatusProcess(ids[i], info, modules)) continue;
      list.push_back(std::move(info));
      if (Modules) Modules->push_back(std::move(modules));
    }
  } catch (...) {
    ForwardWinApi32Error("GetProcessListNT");
  }
  return list;
}

ProcInfo GetProcessInfo(std::int32_t ProcessID, ModList* Modules) {
  ProcInfo info;
  try {
    switch (WayForThisWindows()) {
      case ProcessWay::ToolHelp: info = GetProcessInfo95(ProcessID, Modules); break;
      case ProcessWay::ProcessStatus: info = GetProcessInfoNT(ProcessID, Modules); break;
      case ProcessWay::None: break;
    }
  } catch (...) {
    ForwardWinApi32Error("GetProcessInfo");
  }
  return info;
}

// Walks a snapshot of the whole system to the matching id and takes modules for that process
// alone. An id that is not found leaves the record at its defaults and Modules cleared.
ProcInfo GetProcessInfo95(std::int32_t ProcessID, ModList* Modules) {
  ProcInfo info;
  try {
    if (Modules) Modules->clear();
    auto snapshot = pw::CreateToolhelp32Snapshot(pw::TH32CS_SNAPPROCESS, 0);
    if (snapshot == 0) return info;
    pw::ProcessEntry32 e;
    e.dwSize = 296;
    for (bool more = pw::Process32First(snapshot, e); more; more = pw::Process32Next(snapshot, e)) {
      if (e.th32ProcessID != ProcessID) continue;
      info = FromProcessEntry(e);
      auto modules = ToolHelpModules(ProcessID);
      if (Modules) *Modules = std::move(modules);
      break;
    }
    pw::CloseHandle(snapshot);
  } catch (...) {
    ForwardWinApi32Error("GetProcessInfo95");
  }
  return info;
}

ProcInfo GetProcessInfoNT(std::int32_t ProcessID, ModList* Modules) {
  ProcInfo info;
  try {
    if (Modules) Modules->clear();
    ModList modules;
    // Modules was cleared first and is filled only on success, so a process that cannot be read
    // gives an empty list, not an old one.
    if (ProcessStatusProcess(ProcessID, info, modules) && Modules) *Modules = std::move(modules);
  } catch (...) {
    ForwardWinApi32Error("GetProcessInfoNT");
  }
  return info;
}

// The arguments are tried in a fixed order: a module handle of the calling process, then the
// program file of ProcessID, then the calling process's own program file. With OwnProcess and a
// positive handle, ProcessID is ignored; if nothing applies, the name stays empty.
std::string GetModuleFileFullName(std::int32_t ProcessID, bool OwnProcess,
                                  std::int32_t ModuleHandle) {
  std::string name;
  try {
    if (OwnProcess && ModuleHandle > 0) {
      bool found = false;
      name = OwnModuleFileName(ModuleHandle, found);
    } else if (ProcessID > 0) {
      name = ProgramFileOf(ProcessID);
    } else if (OwnProcess) {
      name = ProgramFileOf(pw::GetCurrentProcessId());
    }
  } catch (...) {
    ForwardWinApi32Error("GetModuleFileFullName");
  }
  return name;
}

// Follows the same order of arguments as GetModuleFileFullName. For a handle the base name is cut
// from the full path; for a process it is the ExeName of its record, so no module list is
// requested.
std::string GetModuleFileBaseName(std::int32_t ProcessID, bool OwnProcess,
                                  std::int32_t ModuleHandle) {
  std::string name;
  try {
    if (OwnProcess && ModuleHandle > 0) {
      bool found = false;
      auto full = OwnModuleFileName(ModuleHandle, found);
      if (found) name = GetFileName(full);
    } else if (ProcessID > 0) {
      name = GetProcessInfo(ProcessID).ExeName;
    } else if (OwnProcess) {
      name = GetProcessInfo(pw::GetCurrentProcessId()).ExeName;
    }
  } catch (...) {
    ForwardWinApi32Error("GetModuleFileBaseName");
  }
  return name;
}

// Looks the id up in a fresh process snapshot and ends the process only if it is listed there.
// This uses tool-help directly, without the choice made by WayForThisWindows.
bool KillProcess(std::int32_t ProcessID) {
  ProcScope scope(kWinApi32Module, "KillProcess", {{"ProcessID", ProcessID}});
  bool killed = false;
  try {
    // Zero and negative ids are turned down before a snapshot is taken, and the result is false.
    if (ProcessID > 0) {
      auto snapshot = pw::CreateToolhelp32Snapshot(pw::TH32CS_SNAPPROCESS, 0);
      if (snapshot != 0) {
        pw::ProcessEntry32 e;
        e.dwSize = 296;
        for (bool more = pw::Process32First(snapshot, e); more;
             more = pw::Process32Next(snapshot, e)) {
          if (e.th32ProcessID != ProcessID) continue;
          auto process = pw::OpenProcess(pw::PROCESS_TERMINATE, false, ProcessID);
          // TerminateProcess starts the ending and returns without waiting, so the process may
          // still exist for a moment after true is returned.
          killed = pw::TerminateProcess(process, 0);
          pw::CloseHandle(process);
          break;
        }
        pw::CloseHandle(snapshot);
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  scope.Var("Return", killed);
  return killed;
}

}  // namespace nrvsw
