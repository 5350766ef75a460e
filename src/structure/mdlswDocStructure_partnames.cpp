// From the names of a derived part's stock features to its parent part files.
#include <optional>
#include <vector>

#include "app/mdlAppGlobals.h"
#include "components/mdlswCompFuncs.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "session/mdlswEnums.h"
#include "session/mdlswFileFuncs.h"
#include "structure/mdlswDocStructure_children.h"
#include "structure/mdlswDocStructure_features.h"

namespace nrvsw {

using detail::kDocStructureModule;
using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::InStr;
using platform::automation::InStrRev;
using platform::automation::Left;
using platform::automation::Len;
using platform::automation::Mid;
using platform::automation::ObjectRef;
using platform::automation::Right;
using platform::automation::SafeArray;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kAssemblyType = 2;
constexpr std::int32_t kPartType = 1;

// A file name as given, its name with extension, its base name and its extension.
struct NameParts {
  std::string full, name, base, extension;

  bool Names(const std::string& text) const { return text == full || text == name || text == base; }
};

NameParts PartsOf(const std::string& fileName) {
  bool folder = false, name = true, base = true, extension = true, all = false;
  const SafeArray parts =
      SplitFileName(fileName, folder, name, base, extension, all, false).AsArray();
  return {CStr(parts.At(0)), CStr(parts.At(1)), CStr(parts.At(2)), CStr(parts.At(3))};
}

// A referenced file, with an earlier name of it once one is known.
struct ReferencedFile {
  NameParts current;
  std::optional<NameParts> earlier;

  bool Matches(const std::string& text) const {
    return current.Names(text) || (earlier && earlier->Names(text));
  }
};

struct ResolvedRow {
  std::string name, file, newName;
};

// What one call collects: the referenced files and assemblies and the features resolved so far.
struct Resolution {
  std::vector<ReferencedFile> files;
  std::vector<NameParts> assemblies;
  std::vector<ResolvedRow> resolved;

  bool HasFile(const std::string& full) const {
    for (const ReferencedFile& f : files)
      if (f.current.full == full) return true;
    return false;
  }
};

// The text of a list element; "" for anything that is no plain value.
std::string TextOf(const Variant& value) {
  if (value.IsNull() || value.IsArray() || value.IsObject() || IsEmptyOrUnDim(value)) return "";
  return CStr(value);
}

void AddExternalReference(Resolution& r, const std::string& ExternalReferenceName) {
  if (Trim(ExternalReferenceName).empty()) return;
  const NameParts parts = PartsOf(ExternalReferenceName);
  if (parts.full.empty()) return;
  r.files.push_back({parts, std::nullopt});
  if (GetDocTypeByExtension(parts.extension) == kAssemblyType) r.assemblies.push_back(parts);
}

void AddReferences(Resolution& r, const Variant& References) {
  if (IsEmptyOrUnDim(References) || !References.IsArray()) return;
  for (const Variant& reference : References.AsArray().Elements()) {
    const std::string text = TextOf(reference);
    if (Trim(text).empty()) continue;
    const NameParts parts = PartsOf(text);
    if (!parts.full.empty() && !r.HasFile(parts.full)) r.files.push_back({parts, std::nullopt});
  }
}

// A file that this run saved under a new name (or, for a copy, kept while saving a copy) stands
// for its reference, with the other name as its earlier one.
void ApplySaveAsRecords(Resolution& r) {
  const bool copies = EnumExists("SavedAsCopyFiles");
  if (!copies && !EnumExists("SavedAsFiles")) return;
  for (const Variant& item : EnumItems(copies ? "SavedAsCopyFiles" : "SavedAsFiles")) {
    if (!item.IsArray() || IsEmptyOrUnDim(item)) continue;
    const SafeArray& record = item.AsArray();
    if (record.LBound() != 0 || record.UBound() < 7) continue;
    const std::string original = TextOf(record.At(2));
    const std::string savedAs = TextOf(record.At(5));
    if (original.empty() || savedAs.empty()) continue;
    const NameParts current = PartsOf(copies ? original : savedAs);
    const NameParts earlier = PartsOf(copies ? savedAs : original);
    if (current.full.empty()) continue;
    for (ReferencedFile& file : r.files) {
      if (file.current.full != current.full && file.current.full != earlier.full) continue;
      file = {current, earlier};
      break;
    }
  }
}

// Norvane's original file name of a record, without the date that a save appends after "_".
std::string EarlierNameInNorvane(const std::string& file) {
  std::string value =
      Existing(gNRV4CAD3D)
          .Prep("FILE_ORIG_NAME", "#", NrvRecord, false, file, "", NrvFolderAllDoc, "", "");
  const bool pointBeforeExtension = Len(value) >= 7 && Mid(value, Len(value) - 6, 1) == ".";
  if (!pointBeforeExtension && InStr(value, "_") > 0) value = Left(value, InStrRev(value, "_") - 1);
  return value;
}

void AddEarlierNamesFromNorvane(Resolution& r) {
  for (ReferencedFile& file : r.files) {
    if (file.earlier) continue;
    const std::string earlier = EarlierNameInNorvane(file.current.full);
    if (!earlier.empty()) file.earlier = PartsOf(earlier);
  }
}

void CollectAssemblies(Resolution& r) {
  for (const ReferencedFile& file : r.files)
    if (GetDocTypeByExtension(file.current.extension) == kAssemblyType)
      r.assemblies.push_back(file.current);
}

// The dependency list of the assembly: of its open document, else of its file.
Variant DependenciesOf(const std::string& assembly) {
  const Variant open = CallMethod(gSwApp, "GetOpenDocumentByName", assembly);
  if (open.IsObject() && open.AsObject())
    return CallMethod(open.AsObject(), "GetDependencies2", true, true, false);
  return CallMethod(gSwApp, "GetDocumentDependencies2", assembly, false, false, false);
}

// What one pass over a feature name found.
struct Found {
  std::string partFile, asmRef, instance, newName;
  const NameParts* assembly = nullptr;
};

// A file that the assembly depends on, named by the feature.
bool FindInDependencies(const std::string& Name, const NameParts& assembly, Found& found) {
  const Variant list = DependenciesOf(assembly.full);
  if (!list.IsArray() || IsEmptyOrUnDim(list)) return false;
  const SafeArray& files = list.AsArray();
  for (std::int32_t i = 1; i <= files.UBound(); i += 2) {
    const NameParts dependency = PartsOf(TextOf(files.At(i)));
    if (!dependency.Names(Name)) continue;
    found.partFile = dependency.full;
    found.assembly = &assembly;
    return true;
  }
  return false;
}

bool FindComponent(const NameParts& assembly, const std::string& CompName, Found& found) {
  found.asmRef = assembly.full;
  found.partFile = GetComponentsPathNameFromAssembly(found.asmRef, CompName);
  if (found.partFile.empty()) return false;
  found.assembly = &assembly;
  return true;
}

// One pass: earlier rows, the referenced files, then the referenced assemblies.
Found ResolvePass(const Resolution& r, const std::string& Name) {
  Found found;
  const bool hasAt = InStr(Name, "@") > 0;
  if (!hasAt) {
    for (const ResolvedRow& row : r.resolved) {
      if (row.name != Name) continue;
      found.partFile = row.file;
      found.newName = row.newName;
      return found;
    }
  }
  for (const ReferencedFile& file : r.files) {
    if (!file.Matches(Name)) continue;
    found.partFile = file.current.full;
    return found;
  }
  std::string CompName;
  if (hasAt) {
    const std::int32_t at = InStrRev(Name, "@");
    found.asmRef = Mid(Name, at + 1);
    CompName = CutInstanceNumber(Left(Name, at - 1), true, found.instance);
  }
  if (found.asmRef.empty()) {
    for (const NameParts& assembly : r.assemblies) {
      found.asmRef = assembly.full;
      if (FindInDependencies(Name, assembly, found)) return found;
    }
    return found;
  }
  for (const NameParts& assembly : r.assemblies) {
    if (assembly.Names(found.asmRef)) {
      FindComponent(assembly, CompName, found);
      return found;
    }
  }
  for (const NameParts& assembly : r.assemblies)
    if (FindComponent(assembly, CompName, found)) return found;
  found.partFile.clear();
  return found;
}

// The name without the first of the suffixes that a mirrored or copied feature gets.
std::string WithoutCopySuffix(const std::string& Name) {
  for (const char* suffix : {"-", "_Gespiegelt", "_Mirrored"}) {
    const std::int32_t length = Len(suffix);
    if (Len(Name) > length && Right(Name, length) == suffix) return Left(Name, Len(Name) - length);
  }
  return Name;
}

Variant RowOf(const ResolvedRow& row) {
  return Variant(SafeArray::Of({Variant(row.name), Variant(row.file), Variant(row.newName)}));
}

// Resolves one feature; a row for a parent that was found, and in the result for a part.
void ResolveFeature(Resolution& r, std::string Name, Variant& result) {
  Found found = ResolvePass(r, Name);
  bool secondPass = false;
  if (found.partFile.empty()) {
    Name = WithoutCopySuffix(Name);
    found = ResolvePass(r, Name);
    secondPass = true;
  }
  if (found.partFile.empty()) return;
  if (secondPass) Name += "-";
  std::string NewName = found.newName;
  if (NewName.empty()) {
    NewName = GetFileBaseName(GetFileName(found.partFile));
    if (!found.asmRef.empty() && found.assembly)
      NewName += found.instance + "@" + found.assembly->base;
  }
  const ResolvedRow row{Name, found.partFile, NewName};
  r.resolved.push_back(row);
  if (GetDocTypeByFileName(found.partFile) == kPartType) AddItemToArray(result, RowOf(row));
}

}  // namespace

Variant GetPartNamesFromFeatureNames(const Variant& FeatureInfos, const Variant& References,
                                     const std::string& ExternalReferenceName) {
  ProcScope scope(kDocStructureModule, "GetPartNamesFromFeatureNames", {}, ScopeLines::None);
  Variant result;
  try {
    Resolution r;
    AddExternalReference(r, ExternalReferenceName);
    AddReferences(r, References);
    if (!r.files.empty()) ApplySaveAsRecords(r);
    AddEarlierNamesFromNorvane(r);
    CollectAssemblies(r);
    if (FeatureInfos.IsArray() && !IsEmptyOrUnDim(FeatureInfos)) {
      for (const Variant& row : FeatureInfos.AsArray().Elements())
        ResolveFeature(r, CStr(row.AsArray().At(0)), result);
    }
  } catch (...) {
    scope.ReportError();
    return Variant();
  }
  return result;
}

}  // namespace nrvsw
