// The CAD system's add-in registrations read from the registry: COM add-ins and add-ins registered
// as applications, of the machine and of the user's start-up list, completed from the registered
// classes. Everything goes through the registry reader, which only the document-management-side
// library creates; without it every list stays empty.
#include "app/mdlAppMainFuncs.h"

#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

// These handles may be null, and a null one means "nothing there" rather than an error:
// RegKeyFromString tests RegistryAccess, HiveKeyName tests the two hive keys and
// AddClassInfosToAddIns tests RegClassesRoot before use.
ObjectRef RegistryAccess;
ObjectRef RegClassesRoot;
ObjectRef RegLocalMachine;
ObjectRef RegCurrentUser;

namespace {
constexpr char kModule[] = "mdlAppMainFuncs";
constexpr std::int32_t kRegText = 1;
constexpr std::int32_t kRegNumber = 4;

Variant Get(const ObjectRef& object, const char* member) {
  platform::automation::Args none;
  return object->Invoke(member, platform::automation::InvokeKind::PropertyGet, none);
}
// A property that holds no object comes back as a null handle, just as in Item.
ObjectRef GetObject(const ObjectRef& object, const char* member) {
  const Variant value = Get(object, member);
  return value.IsObject() ? value.AsObject() : nullptr;
}
std::int32_t Count(const ObjectRef& collection) {
  return platform::automation::CLng(Get(collection, "Count"));
}
// The index counts from 1, as both loops below pass it.
ObjectRef Item(const ObjectRef& collection, std::int32_t index) {
  platform::automation::Args args{Variant(index)};
  const Variant item =
      collection->Invoke("Item", platform::automation::InvokeKind::PropertyGet, args);
  return item.IsObject() ? item.AsObject() : nullptr;
}
std::string Text(const ObjectRef& object, const char* member) {
  return platform::automation::CStr(Get(object, member));
}

// The hive's key of the table, or an empty text without reader or root key.
std::string HiveKeyName(std::int32_t hive, const char* machineKey, const char* userKey) {
  // The paths are appended straight to the root's FullName, so they have to begin with a
  // backslash. Machine and user paths differ because the user's hive holds a start-up list, not
  // the registrations themselves.
  if (hive == kHKEY_LOCAL_MACHINE && RegLocalMachine) {
    return Text(RegLocalMachine, "FullName") + machineKey;
  }
  if (hive == kHKEY_CURRENT_USER && RegCurrentUser)
    return Text(RegCurrentUser, "FullName") + userKey;
  // Another hive number ends here too. ReadSubKeys takes the empty name as nothing to read and
  // hands its list back unchanged.
  return {};
}

void ParseClassId(CAD_AddIn& addIn) {
  if (addIn.CLSID.String.empty()) return;
  bool valid = false;
  const auto guid = GUIDFromString(addIn.CLSID.String, valid);
  // A text that is no valid class id leaves the GUID field alone. The text itself stays in place,
  // and it is the text that matching and the class lookups use.
  if (valid) addIn.CLSID.GUID = guid;
}

// The status number of a default value: a 32-bit number as it is, a text by its number (0 when
// empty or not numeric). Any other type is no status (0) rather than the previous add-in's.
std::int32_t StatusOf(const ObjectRef& value) {
  // The type decides how the value is read: the text "1" gives 1, the text "abc" gives 0, and a
  // value that is neither text nor 32-bit number gives 0 without being converted.
  const std::int32_t type = platform::automation::CLng(Get(value, "Type"));
  const Variant data = Get(value, "Value");
  if (type == kRegNumber) return platform::automation::CLng(data);
  if (type != kRegText) return 0;
  const std::string text = platform::automation::CStr(data);
  if (text.empty() || !platform::automation::IsNumeric(Variant(text))) return 0;
  return platform::automation::CLng(Variant(text));
}

// Reads the sub-keys of `keyName` into new entries after the given ones; each entry and each step
// of it on its own, as a failing one leaves its fields as they are.
template <typename ReadEntry>
CadAddInList ReadSubKeys(const std::string& keyName, CadAddInList list, const ReadEntry& read) {
  // With no key name, no such key or no sub-keys the given list goes back as it came, so a list
  // without value stays without value and the overlay can tell "nothing registered" from a filled
  // list.
  if (keyName.empty()) return list;
  const ObjectRef key = RegKeyFromString(keyName);
  if (!key) return list;
  const ObjectRef subKeys = GetObject(key, "SubKeys");
  const std::int32_t count = Count(subKeys);
  if (count <= 0) return list;
  if (!list) list.emplace();
  // New entries follow those already held, which lets the application add-ins be appended to the
  // COM ones. With 3 entries held and 2 sub-keys, j = 1 and 2 fill the indexes 3 and 4.
  const std::size_t first = list->size();
  // The list gets its full size before the loop, so the reference to an entry stays valid while
  // its fields are being read.
  list->resize(first + static_cast<std::size_t>(count));
  for (std::int32_t j = 1; j <= count; ++j) {
    CAD_AddIn& addIn = (*list)[first + static_cast<std::size_t>(j - 1)];
    ObjectRef subKey;
    // A sub-key that can't be fetched leaves a default entry in its place. Its class id is empty,
    // so AddClassInfosToAddIns passes over it later.
    if (!ResumeNext([&] { subKey = Item(subKeys, j); }) || !subKey) continue;
    read(addIn, subKey);
  }
  return list;
}

// Each value of the key with its name, in order.
template <typename OnValue>
void ForEachValue(const ObjectRef& key, const OnValue& onValue) {
  ObjectRef values;
  std::int32_t count = 0;
  // The collection and its count are read as one step: if either fails there is nothing to loop
  // over, and the entry keeps what it has so far.
  if (!ResumeNext([&] {
        values = GetObject(key, "Values");
        count = Count(values);
      })) {
    return;
  }
  for (std::int32_t i = 1; i <= count; ++i) {
    // The guard also covers the handler, so an error while one value is converted loses that value
    // and the loop goes on with the next.
    ResumeNext([&] {
      const ObjectRef value = Item(values, i);
      if (value) onValue(Text(value, "Name"), value);
    });
  }
}

const CAD_AddIn* FindByClassId(const std::vector<CAD_AddIn>& list, const std::string& clsid) {
  for (const auto& entry : list) {
    // The comparison is exact, including upper and lower case, and the first match wins. The
    // pointer leads into the caller's list and holds until that list grows.
    if (entry.CLSID.String == clsid) return &entry;
  }
  return nullptr;
}

// The folder one level above `folder` (which ends with a backslash), with its backslash.
std::string ParentFolder(const std::string& folder) {
  std::string trimmed = folder;
  // The closing backslash has to go first, or the search would find it again: "C:\CAD\bin\" gives
  // "C:\CAD\". A drive root such as "C:\" has no parent and gives an empty text.
  if (!trimmed.empty() && trimmed.back() == '\\') trimmed.pop_back();
  const auto cut = trimmed.find_last_of('\\');
  return cut == std::string::npos ? std::string() : trimmed.substr(0, cut + 1);
}

// A library path relative to the CAD program's folder (".\" and "..\") made absolute.
std::string ResolveServerPath(std::string path, const std::string& DefaultPath) {
  std::string base;
  if (!path.empty() && path.front() == '.') {
    // Each "..\" takes one folder off the base. With DefaultPath "C:\CAD\" the path "..\lib\a.dll"
    // leaves the base "C:\" and the rest "lib\a.dll", so "C:\lib\a.dll" results. Base and rest are
    // joined without a separator, so DefaultPath must end with a backslash.
    base = DefaultPath;
    while (!path.empty() && path.front() == '.') {
      if (path.rfind(".\\", 0) == 0) {
        path.erase(0, 2);
      } else if (path.rfind("..\\", 0) == 0) {
        base = ParentFolder(base);
        path.erase(0, 3);
      } else {
        // A leading dot that belongs to a name, as in ".tools\a.dll", is no relative step. The
        // loop must stop here, since nothing would be erased and it would not end.
        base.clear();
        break;
      }
    }
  }
  path = base + path;
  // The caller gets either a path that FileExists accepted or an empty text.
  return FileExists(path) ? path : std::string();
}
}  // namespace

ObjectRef RegKeyFromString(const std::string& KeyName) {
  ProcScope scope(kModule, "RegKeyFromString", {{"KeyName", KeyName}});
  ObjectRef key;
  // There is no catch here, so an error raised by the reader reaches the caller. The callers in
  // this namespace run it inside their own try block or ResumeNext.
  if (RegistryAccess) {
    platform::automation::Args args{Variant(KeyName)};
    const Variant found =
        RegistryAccess->Invoke("RegKeyFromString", platform::automation::InvokeKind::Method, args);
    if (found.IsObject()) key = found.AsObject();
  }
  scope.Var("KeyName", KeyName);
  scope.Var("Success", static_cast<bool>(key));
  return key;
}

CadAddInList Get_SW_COM_AddIns(std::int32_t hive, CadAddInList list) {
  ProcScope scope(kModule, "Get_SW_COM_AddIns", {{"hive", hive}});
  try {
    const std::string keyName = HiveKeyName(hive, "\\SOFTWARE\\SolidWorks\\AddIns",
                                            "\\Software\\SolidWorks\\AddInsStartup");
    list = ReadSubKeys(keyName, std::move(list), [](CAD_AddIn& addIn, const ObjectRef& subKey) {
      addIn.IsCOM = true;
      // The sub-key's name is the class id and serves as the entry's key as well. It is read in a
      // step of its own, so the values below are still read when this fails.
      ResumeNext([&] {
        addIn.key = addIn.CLSID.String = Text(subKey, "Name");
        ParseClassId(addIn);
      });
      ForEachValue(subKey, [&](const std::string& name, const ObjectRef& value) {
        // The value without a name is the key's default value and carries the start-up status. A
        // status other than 0 means that the add-in loads at start-up.
        if (name.empty()) {
          addIn.Status = StatusOf(value);
          addIn.LoadOnStartUp = addIn.Status != 0;
        } else if (name == "Description") {
          addIn.Description = Text(value, "Value");
        } else if (name == "Title") {
          addIn.Title = Text(value, "Value");
        }
      });
    });
  } catch (...) {
    scope.ReportError();
  }
  return list;
}

CadAddInList Get_SW_C_AddIns(std::int32_t hive, CadAddInList list) {
  ProcScope scope(kModule, "Get_SW_C_AddIns", {{"hive", hive}});
  try {
    const std::string keyName = HiveKeyName(hive, "\\SOFTWARE\\SolidWorks\\Applications",
                                            "\\Software\\SolidWorks\\Startup\\Applications");
    list = ReadSubKeys(keyName, std::move(list), [hive](CAD_AddIn& addIn, const ObjectRef& subKey) {
      addIn.IsCOM = false;
      // No status is read for this kind: being listed counts as loading. For machine entries
      // OverlayAddInInfos revises this against the user's list, if there is one.
      addIn.LoadOnStartUp = true;
      ResumeNext([&] { addIn.key = addIn.Title = Text(subKey, "Name"); });
      // The two hives keep the class id in different places: the user's list in the sub-key's own
      // value, the machine's registration in a value named "CLSID".
      if (hive == kHKEY_CURRENT_USER) {
        ResumeNext([&] { addIn.CLSID.String = Text(subKey, "Value"); });
      } else {
        ForEachValue(subKey, [&](const std::string& name, const ObjectRef& value) {
          if (name == "CLSID") addIn.CLSID.String = Text(value, "Value");
        });
      }
      ParseClassId(addIn);
    });
  } catch (...) {
    scope.ReportError();
  }
  return list;
}

CadAddInList OverlayAddInInfos(CadAddInList CU, CadAddInList LM, std::int32_t baseHive) {
  ProcScope scope(kModule, "OverlayAddInInfos", {{"baseHive", baseHive}});
  try {
    if (baseHive == kHKEY_CURRENT_USER) {
      // The base list decides whether there is a result: without it none is returned, even if the
      // other list has entries.
      if (!CU) return std::nullopt;
      if (!LM) return CU;
      for (auto& entry : *CU) {
        const CAD_AddIn* match = FindByClassId(*LM, entry.CLSID.String);
        if (!match) continue;
        // The user's own texts win and the machine's fill gaps. Descriptions are filled for COM
        // add-ins here, because AddClassInfosToAddIns reads those of the other kind from the class
        // key.
        if (entry.Title.empty()) entry.Title = match->Title;
        if (entry.IsCOM && entry.Description.empty()) entry.Description = match->Description;
      }
      for (const auto& entry : *LM) {
        // Machine-wide COM add-ins that load at start-up belong to the result even if the user's
        // list lacks them. The search runs over the growing list, so a class id that occurs twice
        // in LM is appended once.
        if (entry.IsCOM && entry.LoadOnStartUp && !FindByClassId(*CU, entry.CLSID.String)) {
          CU->push_back(entry);
        }
      }
      return CU;
    }
    if (baseHive == kHKEY_LOCAL_MACHINE) {
      if (!LM) return std::nullopt;
      // Without a user list the machine's own start-up flags stand as they were read.
      if (!CU) return LM;
      for (auto& entry : *LM) {
        // The user's list decides what loads. A COM add-in with status 1 on the machine and 0 for
        // the user ends with status 0 and does not load; one that the user's list lacks is
        // switched off.
        if (const CAD_AddIn* match = FindByClassId(*CU, entry.CLSID.String)) {
          if (entry.IsCOM) {
            entry.Status = match->Status;
            entry.LoadOnStartUp = match->LoadOnStartUp;
          } else {
            entry.LoadOnStartUp = true;
          }
        } else {
          entry.LoadOnStartUp = false;
          if (entry.IsCOM) entry.Status = 0;
        }
      }
      return LM;
    }
  } catch (...) {
    scope.ReportError();
  }
  // Reached after an error or with a base hive that is neither of the two.
  return std::nullopt;
}

void AddClassInfosToAddIns(CadAddInList& list, const std::string& DefaultPath) {
  ProcScope scope(kModule, "AddClassInfosToAddIns", {{"DefaultPath", DefaultPath}});
  try {
    if (!RegClassesRoot || !list) return;
    const std::string classes = Text(RegClassesRoot, "FullName") + "\\CLSID\\";
    for (auto& entry : *list) {
      if (entry.CLSID.String.empty()) continue;
      ResumeNext([&] {
        if (const ObjectRef server =
                RegKeyFromString(classes + entry.CLSID.String + "\\InprocServer32")) {
          entry.InProcServer32 = ResolveServerPath(Text(server, "Value"), DefaultPath);
          // The class key is reached as the parent of the server key, so an application add-in
          // gets its description only when "InprocServer32" exists.
          const ObjectRef classKey = GetObject(server, "Parent");
          if (classKey && !entry.IsCOM) entry.Description = Text(classKey, "Value");
        }
      });
      if (!entry.IsCOM) continue;
      // A step of its own, so a failed server lookup doesn't cost the entry its ProgID.
      ResumeNext([&] {
        if (const ObjectRef progId = RegKeyFromString(classes + entry.CLSID.String + "\\ProgID")) {
          entry.ProgID = Text(progId, "Value");
        }
      });
    }
  } catch (...) {
    scope.ReportError();
  }
}

CadAddInList AppCAD_GetAddIns2(const std::string& DefaultPath, bool OnlyStartUp_COM_AddIns,
                               bool OnlyStartUp_C_AddIns) {
  ProcScope scope(kModule, "AppCAD_GetAddIns2",
                  {{"DefaultPath", DefaultPath},
                   {"OnlyStartUp_COM_AddIns", OnlyStartUp_COM_AddIns},
                   {"OnlyStartUp_C_AddIns", OnlyStartUp_C_AddIns}});
  try {
    CadAddInList LM;
    // A start-up flag leaves the machine's registrations of that kind unread. The user's lists are
    // read in each case, since they either are the result or decide what loads.
    if (!OnlyStartUp_COM_AddIns) LM = Get_SW_COM_AddIns(kHKEY_LOCAL_MACHINE);
    if (!OnlyStartUp_C_AddIns) LM = Get_SW_C_AddIns(kHKEY_LOCAL_MACHINE, std::move(LM));
    CadAddInList CU = Get_SW_COM_AddIns(kHKEY_CURRENT_USER);
    CU = Get_SW_C_AddIns(kHKEY_CURRENT_USER, std::move(CU));
    CadAddInList result;
    // With both flags LM is empty and the user's list is the result. With one flag the user's list
    // is the base and LM holds the other kind only. With none the machine's list is the base.
    if (OnlyStartUp_COM_AddIns && OnlyStartUp_C_AddIns) {
      result = std::move(CU);
    } else if (OnlyStartUp_COM_AddIns || OnlyStartUp_C_AddIns) {
      result = OverlayAddInInfos(std::move(CU), std::move(LM), kHKEY_CURRENT_USER);
    } else {
      result = OverlayAddInInfos(std::move(CU), std::move(LM), kHKEY_LOCAL_MACHINE);
    }
    // Runs last, so that entries which the overlay appended from the machine's list are completed
    // too.
    AddClassInfosToAddIns(result, DefaultPath);
    return result;
  } catch (...) {
    scope.ReportError();
  }
  return std::nullopt;
}

}  // namespace nrvsw
