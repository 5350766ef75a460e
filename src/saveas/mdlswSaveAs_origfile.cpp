// Identification of save-as originals: the file from which another was saved under a new name,
// searched in six levels from the exact path to the file name alone, in this run's save-as list
// (levels 1, 3, 5) and by the records' FILE_ORIG_NAME (levels 2, 4, 6). The first level with a
// candidate ends the search, also when the dates reject it.
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswEnums.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

using namespace detail;
using platform::automation::CStr;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "IsSaveAsOrigFile";

// The CAD application's current working folder; empty without a CAD session.
std::string CadWorkingFolder() {
  if (!gSldWorks4EDM) return {};
  const auto cadApp = gSldWorks4EDM->Session();
  if (!cadApp) return {};
  return CStr(platform::automation::CallMethod(cadApp, "GetCurrentWorkingDirectory"));
}

bool QueryList(const std::string& listName, const std::string& key, Variant& entry,
               std::int32_t mode) {
  // An empty key counts as a miss without a query, so QueryListByKey may pass on a path form that
  // GetAllPaths left empty.
  return !key.empty() && QueryEnum(listName, key, Variant::Missing(), entry, mode, 5, -1, 0);
}

// Level 1: the key itself, else its UNC form, else (only without one) its drive-based form.
bool QueryListByKey(const std::string& listName, const std::string& fullFileName, Variant& entry) {
  if (QueryList(listName, fullFileName, entry, enum_query::kByKey)) return true;
  std::string root = CadWorkingFolder();
  std::string unc, driveBased, drive, remoteName, server, share, remaining;
  GetAllPaths(fullFileName, root, unc, driveBased, drive, remoteName, server, share, remaining);
  if (!unc.empty()) return QueryList(listName, unc, entry, enum_query::kByKey);
  return QueryList(listName, driveBased, entry, enum_query::kByKey);
}

// "Text 100 (A) / text 105 / (B) ": a certain find.
std::string IdentifiedBlock(const std::string& orig, const std::string& found) {
  return SaveAsText(100) + " " + ParenQuoted(orig) + kCrLf + SaveAsText(105) + kCrLf +
         ParenQuoted(found) + " ";
}

std::string QuestionBlock(const std::string& orig, std::int32_t n, const std::string& found,
                          const std::string& fullFileName) {
  return SaveAsText(100) + " " + ParenQuoted(orig) + kCrLf + SaveAsText(n) + kCrLf +
         SaveAsText(104) + kCrLf + ParenQuoted(fullFileName) + "," + kCrLf + SaveAsText(105) +
         kCrLf + ParenQuoted(found) + " ";
}

// Used when the found file could not be opened to compare creation dates; texts 627 and 628 stand
// before the same question that an undated find gets.
std::string DateWarning(const std::string& orig, std::int32_t n, const std::string& found,
                        const std::string& fullFileName) {
  return SaveAsText(627) + kCrLf + SaveAsText(628) + kCrLf + kCrLf +
         QuestionBlock(orig, n, found, fullFileName);
}

// A FILE_ORIG_NAME with the creation date number appended: the name before the last "_". A
// value ending in a dot and six characters is a plain file name of the older form.
std::string CutOrigNameDate(const std::string& origName) {
  const std::int32_t length = platform::automation::Len(origName);
  // In "part_1.SLDPRT", 13 characters long, position 7 is the dot, so the name stays whole instead
  // of being cut to "part". In "part.SLDPRT_123" position 9 holds a P, the last underscore is at
  // 12, and the first 11 characters, "part.SLDPRT", remain. The length test keeps the start
  // position of Mid at 1 or more.
  if (length >= 7 && platform::automation::Mid(origName, length - 6, 1) == ".") return origName;
  const std::int32_t underscore = platform::automation::InStrRev(origName, "_");
  return underscore > 0 ? platform::automation::Left(origName, underscore - 1) : origName;
}

}  // namespace

// Works in three steps: read the dates of FullFileName, walk the levels until one has a candidate,
// then accept, reject or ask about it. SavedAsFile and IsSavedAsInCurrentRun are written only for
// an accepted find and otherwise keep the caller's values. FoundFileInfo is filled as soon as a
// record is found under main version 5, so it can be set even though the function returns false; a
// list find leaves it alone.
bool IsSaveAsOrigFile(const std::string& FullFileName, bool QueryEnums, bool QueryEDM,
                      bool SaveAsCopy, bool IdentifyInDatabaseByCreateDate,
                      bool IdentifyInFileByCreateDate, std::int32_t IdentifyInFileBySaveDateMode,
                      bool IsSaveAsEvent, bool& IsSavedAsInCurrentRun, std::string& SavedAsFile,
                      Variant& FoundFileInfo, std::string& FoundFileCreateDateNumber,
                      DmDocumentRef& CheckDocument, std::string& CheckFileCreateDateNumber,
                      bool CloseCheckDocument) {
  ProcScope scope(kSaveAsModule, kProc,
                  {{"FullFileName", FullFileName},
                   {"QueryEnums", QueryEnums},
                   {"QueryEDM", QueryEDM},
                   {"SaveAsCopy", SaveAsCopy},
                   {"IdentifyInDatabaseByCreateDate", IdentifyInDatabaseByCreateDate},
                   {"IdentifyInFileByCreateDate", IdentifyInFileByCreateDate},
                   {"IdentifyInFileBySaveDateMode", IdentifyInFileBySaveDateMode},
                   {"IsSaveAsEvent", IsSaveAsEvent},
                   {"CloseCheckDocument", CloseCheckDocument}});
  // The switches are copied because a date that cannot be read turns them off; the exit log then
  // shows what was really used, beside the caller's values logged on entry.
  bool byDbCreateDate = IdentifyInDatabaseByCreateDate;
  bool byFileCreateDate = IdentifyInFileByCreateDate;
  bool bySaveDate = IdentifyInFileBySaveDateMode > 0;
  bool found = false;
  bool isIdentical = false;
  bool silentMode = false;
  // Last level really searched. Its parity later tells the source of a find: odd for this run's
  // list, even for a record.
  std::int32_t searchLevel = 0;
  std::string message, enumOrigFile, enumFoundFile, nrvOrigFile, nrvFoundFile;
  std::string whereClauses[3];  // levels 2, 4, 6
  std::string checkFileSaveDateNumber, foundFileSaveDateNumber;
  DocMgrRef docMgr;
  DmDocumentRef foundDocument;
  try {
    if (!FullFileName.empty() && !GetFileExtension(FullFileName).empty()) {
      if (byDbCreateDate || byFileCreateDate || bySaveDate) {
        if (byDbCreateDate || byFileCreateDate)
          CheckFileCreateDateNumber = GetCreateDate(FullFileName, CheckDocument, docMgr);
        if (bySaveDate) checkFileSaveDateNumber = GetSaveDate(FullFileName, CheckDocument, docMgr);
        // Without the document no date can be compared, so the search falls back to names alone. A
        // missing creation date has the same effect, because saved dates are compared further down
        // only while byFileCreateDate is on.
        if (!CheckDocument) {
          byDbCreateDate = byFileCreateDate = bySaveDate = false;
        } else if (CheckFileCreateDateNumber.empty()) {
          byDbCreateDate = byFileCreateDate = false;
        } else if (checkFileSaveDateNumber.empty()) {
          bySaveDate = false;
        }
      }

      const std::string listName = SaveAsCopy ? "SavedAsCopyFiles" : "SavedAsFiles";
      // In a LIKE pattern the date's "_" stays a wildcard, as do those of the name.
      const std::string dateSuffix = byDbCreateDate ? "_" + CheckFileCreateDateNumber : "";
      for (std::int32_t level = 1; level <= 6 && !found; ++level) {
        const bool inList = level % 2 == 1;
        // Skipped levels leave searchLevel untouched. With QueryEnums false and QueryEDM true,
        // levels 2, 4 and 6 are searched.
        if (inList ? !QueryEnums : !QueryEDM) continue;
        searchLevel = level;
        if (inList) {
          Variant entry;
          const bool hit =
              level == 1 ? QueryListByKey(listName, FullFileName, entry)
              : level == 3
                  ? QueryList(listName, FullFileName, entry, enum_query::kByPathWithoutDrive)
                  : QueryList(listName, FullFileName, entry, enum_query::kByFileName);
          if (!hit) continue;
          found = true;
          // The positions follow the saved-as entry that the notification files: 5 holds the new
          // name, 2 the original.
          enumFoundFile = CStr(entry.AsArray().At(5));
          enumOrigFile = CStr(entry.AsArray().At(2));
          // Only the key search of level 1 makes a list find certain. At levels 3 and 5
          // isIdentical stays false, so the find goes on to AnswerUncertainFind, also when the
          // level 5 text is that of an identified file.
          if (level == 1) {
            isIdentical = true;
            message = IdentifiedBlock(FullFileName, enumFoundFile);
          } else if (level == 5 && platform::automation::EqualsNoCase(enumOrigFile, FullFileName)) {
            message = IdentifiedBlock(FullFileName, enumFoundFile);
          } else {
            message =
                QuestionBlock(enumOrigFile, level == 3 ? 102 : 103, enumFoundFile, FullFileName);
          }
          continue;
        }

        std::string& where = whereClauses[level / 2 - 1];
        // Starts with the quote that closes the name literal opened in each clause, and leaves out
        // records whose file type ends in CONFIG.
        const std::string typeCondition = "' AND FILE_TYPE NOT LIKE '%CONFIG'";
        // For D:\p\a.SLDPRT and date number 123, level 2 wants the whole value, level 4 a value
        // ending in the path without its drive and _123, and level 6 one ending in \a.SLDPRT_123.
        // The backslash at level 6 keeps a search for a.SLDPRT from matching ba.SLDPRT.
        if (level == 2) {
          where = "UPPER(FILE_ORIG_NAME)=N'" + WhereName(FullFileName + dateSuffix) + typeCondition;
        } else if (level == 4) {
          where = "UPPER(FILE_ORIG_NAME) LIKE N'%" +
                  WhereName(CutDriveFromPath(FullFileName) + dateSuffix) + typeCondition;
        } else {
          where = "UPPER(FILE_ORIG_NAME) LIKE N'%\\" +
                  WhereName(GetFileName(FullFileName) + dateSuffix) + typeCondition;
        }
        nrvFoundFile = CStr(NrvGetRecordField("DOCNAME0", where, "Folder_EngineeringDocument"));
        if (nrvFoundFile.empty()) continue;
        if (level == 2) nrvOrigFile = FullFileName;
        const std::int32_t docType = GetDocTypeByFileName(nrvFoundFile);
        if (NorvaneMainVersion() == 5) {
          std::string keyFile = nrvFoundFile;
          const std::string orxKey = NrvGetORXKEY(keyFile, false);
          const std::string ident = FoundRecordField("IDENT", nrvFoundFile, orxKey);
          // At level 2 the original is the searched file itself; at levels 4 and 6 its drive or
          // folder may differ, so it is read from the record. The number is cut off only when the
          // search was made with it.
          if (level != 2) {
            nrvOrigFile = FoundRecordField("FILE_ORIG_NAME", nrvFoundFile, orxKey);
            if (byDbCreateDate) nrvOrigFile = CutOrigNameDate(nrvOrigFile);
          }
          FoundFileInfo = FoundRecordEntry(docType, nrvOrigFile, nrvFoundFile, ident, orxKey);
        }
        found = true;
        isIdentical = level == 2 || platform::automation::EqualsNoCase(nrvFoundFile, FullFileName);
        // The creation date overrides the comparison by name, so even an exact level 2 match can
        // turn out to be a different file.
        if (byFileCreateDate) {
          isIdentical = IsSameCreateDate(nrvFoundFile, CheckFileCreateDateNumber, docMgr,
                                         foundDocument, FoundFileCreateDateNumber);
        }
        const std::int32_t n = level == 2 ? 101 : level == 4 ? 102 : 103;
        // A creation date that was compared and differs gets no message here, because the find is
        // rejected below without a question.
        if (byFileCreateDate && !foundDocument) {
          message =
              DateWarning(nrvOrigFile, n, nrvFoundFile, FullFileName) + (level == 2 ? kCrLf : "");
        } else if (isIdentical) {
          message = IdentifiedBlock(nrvOrigFile, nrvFoundFile);
        } else if (!byDbCreateDate && !byFileCreateDate) {
          message = QuestionBlock(nrvOrigFile, n, nrvFoundFile, FullFileName);
        }
      }

      if (found) {
        // Kept from before the saved-date check, so that a find which only that check turned down
        // skips the block for uncertain finds. In mode 1 with a different saved date, that block
        // would set rejected, and the question just prepared would not be asked.
        const bool identicalBefore = isIdentical;
        bool rejected = false;
        if (isIdentical && byFileCreateDate && bySaveDate && searchLevel % 2 == 0) {
          isIdentical = IsSameSaveDate(nrvFoundFile, checkFileSaveDateNumber, docMgr, foundDocument,
                                       foundFileSaveDateNumber);
          if (!foundDocument) {
            message += QuestionTail();
          } else if (!isIdentical) {
            message += SaveAsText(629) + kCrLf + kCrLf;
            if (IdentifyInFileBySaveDateMode == 1) {
              message += QuestionTail();
            } else if (IdentifyInFileBySaveDateMode == 2) {
              rejected = true;
            }
          }
        }
        if (!identicalBefore) {
          if (!foundDocument || (!byDbCreateDate && !byFileCreateDate)) {
            message += QuestionTail();
          } else {
            rejected = true;
          }
        }

        // A certain find is logged and a rejected one dropped, both without asking; the rest
        // depend on the answer of AnswerUncertainFind.
        if (isIdentical) {
          LogHiddenMessage(message, kProc);
        } else if (rejected) {
          found = false;
        } else {
          const bool answer = AnswerUncertainFind(message, kProc, silentMode);
          found = answer;
        }
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  if (found) {
    IsSavedAsInCurrentRun = searchLevel % 2 == 1;
    SavedAsFile = IsSavedAsInCurrentRun ? enumFoundFile : nrvFoundFile;
  }
  scope.Var("Return", found);
  scope.Var("FullFileName", FullFileName);
  scope.Var("IsIdentical", isIdentical);
  scope.Var("IsSavedAsInCurrentRun", IsSavedAsInCurrentRun);
  scope.Var("SilentMode", silentMode);
  scope.Var("SearchLevel", searchLevel);
  scope.Var("L2_WhereClause", whereClauses[0]);
  scope.Var("L4_WhereClause", whereClauses[1]);
  scope.Var("L6_WhereClause", whereClauses[2]);
  scope.Var("EnumOrigFile", enumOrigFile);
  scope.Var("EnumFoundFile", enumFoundFile);
  scope.Var("NrvOrigFile", nrvOrigFile);
  scope.Var("NrvFoundFile", nrvFoundFile);
  scope.Var("IdentifyInDatabaseByCreateDate", byDbCreateDate);
  scope.Var("IdentifyInFileByCreateDate", byFileCreateDate);
  scope.Var("CheckFileCreateDateNumber", CheckFileCreateDateNumber);
  scope.Var("FoundFileCreateDateNumber", FoundFileCreateDateNumber);
  scope.Var("IdentifyInFileBySaveDate", bySaveDate);
  scope.Var("CheckFileSaveDateNumber", checkFileSaveDateNumber);
  scope.Var("FoundFileSaveDateNumber", foundFileSaveDateNumber);
  scope.Var("CloseCheckDocument", CloseCheckDocument);
  // Stands behind the catch, so documents opened before an error are handed over for closing too.
  CloseIdentifyDocuments(docMgr, CheckDocument, CloseCheckDocument, foundDocument);
  return found;
}

}  // namespace nrvsw
