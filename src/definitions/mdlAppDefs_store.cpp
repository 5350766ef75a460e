// The definitions store: finding, reading and converting the definition files, sorting what they
// define by section, action, type and object type once, and answering each request by index.
#include <vector>

#include "definitions/DefinitionsSeams.h"
#include "definitions/AppDefinitionMembers.h"
#include "definitions/DefsShapes.h"
#include "definitions/mdlAppDefs.h"
#include "definitions/mdlAppDefs_state.h"
#include "definitions/mdlAppIniFile.h"
#include "foundation/Err.h"
#include "foundation/FoundationSeams.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"

namespace nrvsw {

using detail::DefsStore;
using detail::DefsStoreState;
using detail::Vocabulary;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "AppGetDefs";
constexpr const char* kDocumentType = "SOLIDWORKS_COMMON";
constexpr const char* kOldDefsFileName = "NrvSW.Def";
// A conversion that succeeds is followed by a new read; a file that still reads as old after
// that does not start the conversion over and over.
constexpr int kMaxConversionsPerRequest = 2;

using detail::App;

// The index is a position in the table, so a caller that looks up a type passes type - 1.
std::string Name(const Variant& table, std::int32_t index) {
  return CStr(detail::At(table, index));
}
// Makes a table of one text, the shape in which GetSpecificDefs gets its name filters here.
Variant Patterns(const std::string& name) { return detail::TextTable({name}); }

// Setup (6) is left out: AppGetDefs tests it in a branch of its own, because its definitions may
// come from a temporary file.
bool IsTransferType(std::int32_t type) { return type >= 1 && type <= 5; }
bool IsGuiType(std::int32_t type) { return type >= 9 && type <= 11; }
bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) {
  return value >= low && value <= high;
}

// Each object type's print groups become 14 rows (paper names) of 29 values (print keys).
void RefinePrintGrid(Variant& entry) {
  if (!entry.IsArray()) return;
  const auto& v = Vocabulary();
  auto& objects = entry.AsArray();
  for (std::int32_t o = objects.LBound(); o <= objects.UBound(); ++o) {
    // The first pass sorts the Setup groups by their qualifier, the paper name. A group qualified
    // swDwgPaperA4size goes to row 7, because that name is entry 7 of PaperNames.
    Variant rows = GetCategoryDefsByIndex(objects.At(o), "Setup", v.PaperNames);
    auto& grid = rows.AsArray();
    for (std::int32_t r = grid.LBound(); r <= grid.UBound(); ++r) {
      // The second pass sorts a row by the names of its items, so Copies lands in column 3. A row
      // without any group still becomes 29 Empty slots, which lets a reader index every row and
      // column without testing for gaps.
      grid.Set(r, GetCategoryDefsByIndex(grid.At(r), "", v.PrintKeys));
    }
    // The rows are moved away here, so grid, which refers into them, must not be used after this
    // line.
    objects.Set(o, std::move(rows));
  }
}

// The four object types of one (section, action, type) entry: the groups of the action sorted by
// object type; for printing each object type refined into 14 rows of 29 print keys.
Variant ExtractTransferEntry(const Variant& defs, std::int32_t action, std::int32_t type) {
  // The action chooses both the groups to look for and the keys expected inside them. For action 2
  // and type 4 the filters are UpDate and CustomInfo with the attribute keys, and the result has
  // four slots, EngDoc to StdConfig.
  const auto& v = Vocabulary();
  const std::string actionName = Name(v.ActionNames, action);
  const Variant selection =
      App().GetSpecificDefs(defs, Patterns(actionName), Patterns(Name(v.TypeNames, type - 1)),
                            v.SubSubKeysByAction[static_cast<std::size_t>(action)], true, false);
  Variant entry = GetCategoryDefsByIndex(selection, actionName, v.ObjectTypeNames);
  // Entries other than the print setup keep a plain list of items for each object type.
  if (action == DefsActionPrint && type == DefsTypeSetup) RefinePrintGrid(entry);
  return entry;
}

// The print grid of one section of a temporary print-definition file (object types 0..3).
Variant TempPrintGrid(const Variant& tempDefs, std::int32_t section) {
  // Takes the same steps as ExtractTransferEntry does for action Print and type Setup, but on the
  // temporary file's definitions. The result therefore has the same shape and can replace a stored
  // entry directly.
  const auto& v = Vocabulary();
  std::string sectionName = Name(v.SectionNames, section);
  const Variant defs = App().ExtractDefs(tempDefs, v.SectionNames, sectionName);
  const Variant selection =
      App().GetSpecificDefs(defs, Patterns("Print"), Patterns("Setup"), v.PrintKeys, true, false);
  Variant entry = GetCategoryDefsByIndex(selection, "Print", v.ObjectTypeNames);
  RefinePrintGrid(entry);
  return entry;
}

// The paths that one request used, for its exit line, and the file that read as older than the
// current version.
struct RequestFiles {
  // The paths start empty and are filled as the request needs them. They outlast a round of
  // ReadDefinitionFiles, so a path found in one round is still there after a conversion.
  std::string IniDefsFile;
  std::string GuiDefsFile;
  std::string OldDefsFile;
  // Names the file that was really read, which may be the current file or the old combined one.
  std::string ReadAsOld;
};

bool Connected() {
  std::int32_t connectType = Seam(TheDefinitionsSeams().ConnectType, "ConnectType")();
  bool silent = true;
  // The connection is asked for first and the interface pointer tested after it; both must be
  // there before a path is located.
  return App().EDM_GetConnection(connectType, silent) && gNRV4CAD3D;
}

// Has the same signature as DefineGuiFile, so that ReadDefinitionKind can take either one as its
// locate function. Without the interface object the path is empty, which callers treat as not
// found.
std::string TransferDataFile() {
  if (!gNRV4CAD3D) return {};
  std::string documentType = kDocumentType;
  return gNRV4CAD3D->TransferDataFile(documentType);
}

std::string DefineGuiFile() {
  if (!gNRV4CAD3D) return {};
  std::string documentType = kDocumentType;
  return gNRV4CAD3D->DefineGuiFile(documentType);
}

std::string OldDefsFileBeside(const std::string& iniDefsFile) {
  // The name is appended without a separator, so the path from GetFilePath has to end in one.
  return GetFilePath(iniDefsFile, true) + kOldDefsFileName;
}

Variant ReadDefsFile(const std::string& path, DefsStoreState& store) {
  const auto& v = Vocabulary();
  // All reads pass the same store.DefsVersion, whichever file they are for. The store keeps one
  // version, not one for each file.
  return App().ReadFromIniFile(path, v.SectionNames, v.StartIgnoreStrings, store.DefsVersion);
}

// Reads one kind of definitions (transfer data or GUI): its current file, else the old combined
// file beside the transfer-data file. Returns whether what it read asks for a conversion.
bool ReadDefinitionKind(std::string& currentFile, std::string (*locate)(), Variant& defs,
                        bool& readed, RequestFiles& files) {
  auto& store = DefsStore();
  if (Connected()) currentFile = locate();
  // No path means nothing is read and no conversion is asked for. The readed flag stays false, so
  // the next request that needs this kind tries again.
  if (currentFile.empty()) return false;
  std::string readFrom;
  if (FileExists(currentFile)) {
    readFrom = currentFile;
  } else {
    // The address tells which kind is being read. For the transfer data, currentFile is
    // files.IniDefsFile itself and already set; for the GUI definitions that path must be located
    // first, because the old file is looked for beside it.
    if (&currentFile != &files.IniDefsFile) files.IniDefsFile = TransferDataFile();
    if (files.IniDefsFile.empty()) return false;
    files.OldDefsFile = OldDefsFileBeside(files.IniDefsFile);
    if (!FileExists(files.OldDefsFile)) return false;
    readFrom = files.OldDefsFile;
  }
  // The definitions are stored even when they turn out to be old. They are not extracted then,
  // since AppGetDefs requires the readed flag, and the next read replaces them.
  defs = ReadDefsFile(readFrom, store);
  // A file newer than the current version also counts as read; a lower version alone asks for a
  // conversion.
  readed = store.DefsVersion >= CurrentDefsVersion;
  if (!readed) files.ReadAsOld = readFrom;
  return !readed;
}

// The conversion reads the old file first and would find nothing: a current file that reads as
// old (a file without a version line, say) with no old combined file beside it. Converting that
// file itself would overwrite the other current file without a backup.
bool NothingToConvertFrom(const RequestFiles& files, double version) {
  // All three paths must be known for this answer. With a path missing, or a version above the
  // last convertible one, the decision is left to ConvertDefFile.
  return !files.IniDefsFile.empty() && !files.GuiDefsFile.empty() && !files.OldDefsFile.empty() &&
         version <= LastConvertibleDefsVersion && !FileExists(files.OldDefsFile);
}

// Reported as the conversion reports an old file that it cannot find (the error line and the
// file-error box), naming both files, so that the user learns which file to mend.
void ReportNothingToConvertFrom(const RequestFiles& files, double version) {
  using platform::automation::err::kFileNotFound;
  // No exception is being handled here, so Err is filled directly instead of through
  // ReportDefsError, which is meant for catch blocks. Nothing is thrown, and the caller goes on
  // after the report.
  Err().Set(platform::automation::RuntimeError(
      kFileNotFound, {},
      platform::automation::ErrorDescription(kFileNotFound) + ": \"" + files.OldDefsFile +
          "\", to convert \"" + files.ReadAsOld + "\" (" + detail::Part("DefsVersion", version) +
          ")"));
  CentralErrorHandler(detail::kDefsModule, kProc);
}

// Finds and reads the files that the request needs, converting old ones; repeats after each
// successful conversion, a bounded number of times.
void ReadDefinitionFiles(bool needIni, bool needGui, RequestFiles& files) {
  // A round reads what is still unread and ends the loop unless a file read as old. After a
  // successful conversion the next round reads again, and a kind already marked as read is
  // skipped.
  auto& store = DefsStore();
  for (int conversions = 0;;) {
    bool convertDue = false;
    if (needIni && !store.IniDefsFileReaded) {
      convertDue = ReadDefinitionKind(files.IniDefsFile, &TransferDataFile, store.AllIniDefs,
                                      store.IniDefsFileReaded, files);
    }
    // When the transfer data already asks for a conversion, the GUI file waits for the next round:
    // the conversion is given both paths, so reading it now could be wasted.
    if (needGui && !store.GuiDefsFileReaded && !convertDue) {
      convertDue = ReadDefinitionKind(files.GuiDefsFile, &DefineGuiFile, store.AllGuiDefs,
                                      store.GuiDefsFileReaded, files);
    }
    if (!convertDue) return;
    // With the limit of 2, the count is 0 and 1 when the first two old reads come here, and both
    // may convert. A third old read finds 2, is logged and ends the request's reading, so there
    // are at most two conversions and three rounds.
    if (conversions++ >= kMaxConversionsPerRequest) {
      detail::DefsLog(NrvLogHiddenMsg,
                      detail::JoinParts({"Converted definitions still read as an older version",
                                         detail::Part("DefsVersion", store.DefsVersion)}),
                      detail::kDefsModule, kProc);
      return;
    }
    // The conversion needs all three paths, but a request for one kind may have located just one.
    // The old file's path is derived from IniDefsFile, so that one must be filled first.
    if (files.IniDefsFile.empty()) files.IniDefsFile = TransferDataFile();
    if (files.GuiDefsFile.empty()) files.GuiDefsFile = DefineGuiFile();
    if (files.OldDefsFile.empty()) files.OldDefsFile = OldDefsFileBeside(files.IniDefsFile);
    if (NothingToConvertFrom(files, store.DefsVersion)) {
      ReportNothingToConvertFrom(files, store.DefsVersion);
      return;
    }
    Variant markers = Vocabulary().StartIgnoreStrings;
    // The conversion works with a local version number, so store.DefsVersion stays as the last
    // read left it.
    double isVersion = store.DefsVersion;
    // A failed conversion ends the reading with the flags still false, so a later request starts
    // again from the files.
    if (!App().ConvertDefFile(files.IniDefsFile, files.GuiDefsFile, markers, isVersion,
                              files.OldDefsFile)) {
      return;
    }
  }
}

void ExtractIniDefs(DefsStoreState& store) {
  const auto& v = Vocabulary();
  for (std::int32_t s = 0; s < detail::kSections; ++s) {
    std::string sectionName = Name(v.SectionNames, s);
    const Variant defs = App().ExtractDefs(store.AllIniDefs, v.SectionNames, sectionName);
    // With no name filters given, the selection is kept as the section's simple definitions, which
    // AppGetDefs later joins with those of the GUI file.
    store.SimpleIniDefs[static_cast<std::size_t>(s)] = App().GetSpecificDefs(
        defs, Variant::Missing(), Variant::Missing(), Variant::Missing(), true, false);
    // The session section has no entries by action and type. That is why SpecificIniDefs starts at
    // the part section and is indexed by s - 1.
    if (s == DefsDocSession) continue;
    for (std::int32_t a = 0; a < detail::kActions; ++a) {
      // Fills 3 x 4 x 6 = 72 entries. The print setup of drawings (section 3, action 3, type 6) is
      // stored at [2][3][5].
      for (std::int32_t t = 1; t <= detail::kTransferTypes; ++t) {
        store.SpecificIniDefs[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(a)]
                             [static_cast<std::size_t>(t - 1)] = ExtractTransferEntry(defs, a, t);
      }
    }
  }
  // Set last, so that an error on the way leaves the flag false and the next request that needs
  // these definitions extracts them again.
  store.SpecificIniDefsExtracted = true;
}

void ExtractGuiDefs(DefsStoreState& store) {
  const auto& v = Vocabulary();
  // Unlike the transfer data, menus and toolbars are extracted for the session section as well, so
  // these arrays are indexed by the section number itself.
  for (std::int32_t s = 0; s < detail::kSections; ++s) {
    const auto i = static_cast<std::size_t>(s);
    std::string sectionName = Name(v.SectionNames, s);
    const Variant defs = App().ExtractDefs(store.AllGuiDefs, v.SectionNames, sectionName);
    store.SimpleGuiDefs[i] = App().GetSpecificDefs(defs, Variant::Missing(), Variant::Missing(),
                                                   Variant::Missing(), true, false);
    store.PDMenuDefs[i] = App().GetSpecificDefs(defs, Patterns("PD-Menu"), v.PDMenuKeys,
                                                v.PDMenuItemKeys, true, false);
    store.PUMenuDefs[i] = App().GetSpecificDefs(defs, Patterns("PU-Menu"), v.PUMenuKeys,
                                                v.PUMenuItemKeys, true, false);
    store.ToolBarDefs[i] = App().GetSpecificDefs(defs, Patterns("ToolBar"), v.ToolBarKeys,
                                                 v.ToolBarButtonKeys, true, false);
  }
  // Set after the last section for the same reason as in ExtractIniDefs: a partial extraction must
  // not pass for a finished one.
  store.SpecificGuiDefsExtracted = true;
}

// The reload takes the transfer-data definitions back to unread; the GUI definitions stay.
void ForgetIniDefs(DefsStoreState& store) {
  store.IniDefsFileReaded = false;
  store.SpecificIniDefsExtracted = false;
  // The joined lists contain transfer-data items, so they must go too. SimpleGuiDefs is kept, and
  // the next join takes the GUI items from there.
  store.JoinedSimpleDefs = false;
  store.DefsVersion = 0.0;
  store.AllIniDefs = Variant();
  store.SimpleIniDefs = {};
  store.SectionSimpleDefs = {};
  // This also drops print grids that a temporary file had put in place of the stored ones.
  store.SpecificIniDefs = {};
}

std::string Flags(const DefsStoreState& store) {
  // Used for the entry line, so it shows the store as the previous request left it, before this
  // one reads or forgets anything.
  return detail::JoinParts(
      {detail::Part("blnInit", store.blnInit),
       detail::Part("IniDefsFileReaded", store.IniDefsFileReaded),
       detail::Part("GuiDefsFileReaded", store.GuiDefsFileReaded),
       detail::Part("SpecificIniDefsExtracted", store.SpecificIniDefsExtracted),
       detail::Part("SpecificGuiDefsExtracted", store.SpecificGuiDefsExtracted),
       detail::Part("JoinedSimpleDefs", store.JoinedSimpleDefs),
       detail::Part("DefsVersion", store.DefsVersion),
       detail::Part("CurrentDefsVersion", CurrentDefsVersion)});
}

}  // namespace

bool AppIniDefsFileRead() { return DefsStore().IniDefsFileReaded; }

// Works in stages: read the files needed, extract what was newly read, join the simple lists, then
// pick the answer by index. Each stage is guarded by a flag in the store, so a repeated request
// normally goes straight to the last one. Errors in these stages are reported and give Empty.
Variant AppGetDefs(std::int32_t& CADDocType, std::int32_t& DefsAction, std::int32_t& DefsType,
                   std::int32_t& DefsObjectType, std::string& TempDefsFile, bool& ReloadIniDefs) {
  auto& store = DefsStore();
  // The parameters are references, so the request is copied once. Selection and both log lines
  // then speak of the same values.
  const std::int32_t doc = CADDocType;
  const std::int32_t action = DefsAction;
  const std::int32_t type = DefsType;
  const std::int32_t object = DefsObjectType;
  detail::DefsLog(
      NrvLogProcEntry,
      detail::JoinParts({detail::Part("CADDocType", doc), detail::Part("DefsAction", action),
                         detail::Part("DefsType", type), detail::Part("DefsObjectType", object),
                         Flags(store)}),
      detail::kDefsModule, kProc);
  Variant answer;
  RequestFiles files;
  const bool readTemp = !TempDefsFile.empty();
  bool tempRead = false;
  bool tempExtracted = false;
  bool needIni = false;
  bool needGui = false;
  try {
    if (!store.blnInit) {
      Vocabulary();
      store.blnInit = true;
    }
    // When nothing has been read yet there is nothing to forget, and the normal path reads the
    // file anyway.
    if (ReloadIniDefs && store.IniDefsFileReaded) ForgetIniDefs(store);
    Variant tempDefs;
    if (readTemp) {
      // If the file is missing, tempDefs stays Empty and a setup request answers Empty; it does
      // not fall back to the stored print grid, because readTemp remains true.
      if (FileExists(TempDefsFile)) {
        tempDefs = ReadDefsFile(TempDefsFile, store);
        tempRead = true;
      } else {
        detail::DefsLog(NrvLogErrMsg, "\"" + TempDefsFile + "\"does not exist!",
                        detail::kDefsModule, kProc);
      }
    } else {
      // Reached without a temporary file only. With one, both needs stay false, so neither
      // definition file is read or extracted in that request.
      needIni = type == DefsTypeSimple || IsTransferType(type);
      // Simple definitions take in the GUI file just in an add-in session; elsewhere a type 0
      // request reads the transfer data alone.
      needGui = (type == DefsTypeSimple && App().CAD_IsAddInSession()) || IsGuiType(type);
      ReadDefinitionFiles(needIni, needGui, files);
    }

    // Stays true for types that no branch below knows, such as 7 and 8, so they answer Empty.
    bool empty = true;
    if (type == DefsTypeSimple) {
      // One filled source is enough here, because the joined list can be made from either.
      empty = IsEmptyOrUnDim(store.AllIniDefs) && IsEmptyOrUnDim(store.AllGuiDefs);
    } else if (IsTransferType(type)) {
      empty = IsEmptyOrUnDim(store.AllIniDefs);
    } else if (type == DefsTypeSetup) {
      empty = IsEmptyOrUnDim(readTemp ? tempDefs : store.AllIniDefs);
    } else if (IsGuiType(type)) {
      empty = IsEmptyOrUnDim(store.AllGuiDefs);
    }

    if (!empty) {
      // The simple definitions are joined again after each extraction, so that the answer to
      // type 0 holds both files' items whichever kind was asked for first.
      if (needIni && store.IniDefsFileReaded && !store.SpecificIniDefsExtracted) {
        ExtractIniDefs(store);
        store.JoinedSimpleDefs = false;
      }
      if (needGui && store.GuiDefsFileReaded && !store.SpecificGuiDefsExtracted) {
        ExtractGuiDefs(store);
        store.JoinedSimpleDefs = false;
      }
      // A temporary print-definition file takes the place of the three document sections'
      // print grids; later requests answer from it until the next extraction or temporary file.
      if (tempRead) {
        for (std::int32_t section = 1; section <= 3; ++section) {
          // Written to the same place that ExtractIniDefs uses for the print setup, so the lookup
          // below needs no special case for temporary files.
          store.SpecificIniDefs[static_cast<std::size_t>(section - 1)][DefsActionPrint]
                               [DefsTypeSetup - 1] = TempPrintGrid(tempDefs, section);
        }
        tempExtracted = true;
      }
      if (!store.JoinedSimpleDefs) {
        for (std::size_t s = 0; s < store.SectionSimpleDefs.size(); ++s) {
          // Transfer-data items are passed first and GUI items second. An unread kind contributes
          // an Empty value, and its later extraction clears the flag so that the join is repeated.
          store.SectionSimpleDefs[s] = JoinArrays(store.SimpleIniDefs[s], store.SimpleGuiDefs[s]);
        }
        store.JoinedSimpleDefs = true;
      }

      // A section outside 0 to 3 leaves the answer Empty; the test also protects the array indexes
      // below.
      if (InRange(doc, 0, 3)) {
        const auto s = static_cast<std::size_t>(doc);
        if (type == DefsTypeSimple) {
          answer = store.SectionSimpleDefs[s];
        } else if (type == DefsTypePDMenu) {
          answer = store.PDMenuDefs[s];
        } else if (type == DefsTypePUMenu) {
          answer = store.PUMenuDefs[s];
        } else if (type == DefsTypeToolBar) {
          answer = store.ToolBarDefs[s];
        } else if (InRange(type, 1, 6) && InRange(doc, 1, 3) && InRange(object, 0, 3)) {
          if (readTemp && (action != DefsActionPrint || type != DefsTypeSetup)) {
            // A request with a temporary file answers only its print settings.
          } else if (InRange(action, 0, 3)) {
            // Section and type are stored from 0 but requested from 1. Assembly (2), UpDate (2),
            // CustomInfo (4) reads [1][2][3], and the object type then picks one of that entry's
            // four slots.
            const Variant& entry = store.SpecificIniDefs[s - 1][static_cast<std::size_t>(action)]
                                                        [static_cast<std::size_t>(type - 1)];
            // An entry that was never extracted is not an array, and the answer then remains
            // Empty.
            if (entry.IsArray()) answer = detail::At(entry, object);
          }
        }
      }
    }
  } catch (...) {
    detail::ReportDefsError(detail::kDefsModule, kProc);
    // An error may come after the answer was set, so it is cleared. What earlier stages stored
    // stays for later requests.
    answer = Variant();
  }

  // A value that is neither Empty nor an array is logged with no text after ReturnDefs=.
  const std::string returned = answer.IsEmpty() ? "[Empty]" : answer.IsArray() ? "[Array]" : "";
  detail::DefsLog(
      NrvLogProcExit,
      detail::JoinParts({"ReturnDefs=" + returned,
                         detail::Part("CADDocType", doc),
                         detail::Part("DefsAction", action),
                         detail::Part("DefsType", type),
                         detail::Part("DefsObjectType", object),
                         detail::Part("blnInit", store.blnInit),
                         detail::Part("ReadIniDefsFile", needIni),
                         detail::Part("ReadGuiDefsFile", needGui),
                         detail::Part("ReadTempDefsFile", readTemp),
                         detail::Part("IniDefsFileReaded", store.IniDefsFileReaded),
                         detail::Part("GuiDefsFileReaded", store.GuiDefsFileReaded),
                         detail::Part("TempDefsFileReaded", tempRead),
                         detail::Part("SpecificIniDefsExtracted", store.SpecificIniDefsExtracted),
                         detail::Part("SpecificGuiDefsExtracted", store.SpecificGuiDefsExtracted),
                         detail::Part("SpecificTempDefsExtracted", tempExtracted),
                         detail::Part("JoinedSimpleDefs", store.JoinedSimpleDefs),
                         detail::Part("DefsVersion", store.DefsVersion),
                         detail::Part("CurrentDefsVersion", CurrentDefsVersion),
                         detail::QuotedPart("IniDefsFile", files.IniDefsFile),
                         detail::QuotedPart("GuiDefsFile", files.GuiDefsFile),
                         detail::QuotedPart("OldDefsFile", files.OldDefsFile)}),
      detail::kDefsModule, kProc);
  return answer;
}

// Matches each group to a slot by name and puts the group's items there. With Category Import and
// the object type names, a group named Import with qualifier StdPart goes to slot 2. With an empty
// Category the group's own name is looked up instead.
Variant GetCategoryDefsByIndex(const Variant& Defs, const std::string& Category,
                               const Variant& CategoryNames) {
  Variant result;
  try {
    if (!CategoryNames.IsArray() || IsEmptyOrUnDim(CategoryNames)) return Variant();
    const std::int32_t lower = detail::Lower(CategoryNames);
    const std::int32_t upper = detail::Upper(CategoryNames);
    // The result has the bounds of the name table, given as lower bound and count: names 0 to 3
    // give {0, 4}. A slot no group matches stays Empty.
    result =
        Variant(SafeArray(platform::automation::VarType::Variant, {{lower, upper - lower + 1}}));
    // Missing definitions still give a full set of Empty slots. RefinePrintGrid relies on this
    // when it takes the result as an array.
    if (!Defs.IsArray() || IsEmptyOrUnDim(Defs)) return result;
    for (std::int32_t i = detail::Lower(Defs); i <= detail::Upper(Defs); ++i) {
      const Variant& group = detail::At(Defs, i);
      if (!group.IsArray() || IsEmptyOrUnDim(group)) continue;
      Variant name;
      Variant qualifier;
      Variant value;
      // The first element of a group is its heading, from which name and qualifier are taken; the
      // items follow it.
      if (IsParentDefItem(detail::At(group, detail::Lower(group)), name, qualifier, value, true)) {
        continue;
      }
      const std::string nameText = name.IsEmpty() ? std::string() : CStr(name);
      std::string wanted;
      if (!Category.empty()) {
        if (!platform::automation::EqualsNoCase(nameText, Category)) continue;
        wanted = qualifier.IsEmpty() ? std::string() : CStr(qualifier);
      } else {
        wanted = nameText;
      }
      // One below the lower bound means not found, which no real slot can equal whatever bound the
      // table has.
      std::int32_t slot = lower - 1;
      for (std::int32_t k = lower; k <= upper; ++k) {
        if (platform::automation::EqualsNoCase(CStr(detail::At(CategoryNames, k)), wanted)) {
          slot = k;
          // The first matching name wins, so a name repeated in the table would leave its later
          // slot Empty.
          break;
        }
      }
      if (slot < lower) continue;
      auto& slots = result.AsArray();
      // Starts one past the lower bound to leave out the heading. A group with a heading alone
      // adds nothing.
      for (std::int32_t k = detail::Lower(group) + 1; k <= detail::Upper(group); ++k) {
        if (Category.empty()) {
          // Each item overwrites the one before, so two Copies groups leave the value of the later
          // one.
          slots.Set(slot, detail::At(group, k));
        } else {
          // Items are collected instead of replaced, so several groups with the same qualifier
          // share one list in the order of Defs.
          AddItemToArray(slots.Ref(slot), detail::At(group, k));
        }
      }
    }
    return result;
  } catch (...) {
    detail::ReportDefsError(detail::kDefsModule, "GetCategoryDefsByIndex");
    // Returns the slots filled before the error, or Empty if it came before the result was made.
    return result;
  }
}

}  // namespace nrvsw
