// Identification by file name: Norvane's record of a file of the same name (a library part's
// standard part by its link name), confirmed or rejected by the files' dates, else decided by
// the user or the silent rule.
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Unicode.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

using namespace detail;
using platform::automation::CStr;
using platform::automation::Variant;

namespace {

// Looks up a record of the same file name and decides whether it stands for the given file.
// IsSameFileNameKnown reads the file's own dates, searches by link name or by name and extension,
// and then sorts the find into identical, different or uncertain. An identical find is only
// logged, a different one is dropped, and an uncertain one goes to AnswerUncertainFind. The
// document manager and the two opened documents are shared by the date calls and handed to
// CloseIdentifyDocuments at the end. The date switches are local copies, lowered when a date
// cannot be read.
struct FileParts {
  std::string fileName;  // with extension
  std::string baseName;
  std::string extension;
};

// False when the name does not split or has no extension.
bool SplitWithExtension(const std::string& fullName, FileParts& parts) {
  bool folder = false, name = false, base = false, ext = false, all = true;
  const Variant split = SplitFileName(fullName, folder, name, base, ext, all, true);
  // Elements 2 to 4 are read below, so a shorter array counts as a name that does not split.
  if (!split.IsArray() || split.AsArray().ElementCount() < 5) return false;
  // Assigned before the extension is tested, so parts is overwritten even when the result is false
  // for a missing extension.
  parts = {CStr(split.AsArray().At(2)), CStr(split.AsArray().At(3)), CStr(split.AsArray().At(4))};
  return !parts.extension.empty();
}

// The found file named as the head of every message; n names the kind of find.
std::string Head(const std::string& foundFile, std::int32_t n, const std::string& fullFileName) {
  return SaveAsText(684) + kCrLf + " " + ParenQuoted(foundFile) + kCrLf + SaveAsText(n) + kCrLf +
         SaveAsText(104) + kCrLf + ParenQuoted(fullFileName) + ",";
}

}  // namespace

// Callers must go by the return value. NrvFoundFile is set only when it is true, but FoundFileInfo
// and the create dates may already be filled for a find that was then rejected.
bool IsSameFileNameKnown(const std::string& FullFileName, bool IsLibraryPart,
                         bool IdentifyInFileByCreateDate, std::int32_t IdentifyInFileBySaveDateMode,
                         std::string& NrvFoundFile, Variant& FoundFileInfo,
                         std::string& FoundFileCreateDateNumber, DmDocumentRef& CheckDocument,
                         std::string& CheckFileCreateDateNumber, bool CloseCheckDocument) {
  ProcScope scope(kSaveAsModule, "IsSameFileNameKnown",
                  {{"FullFileName", FullFileName},
                   {"IsLibraryPart", IsLibraryPart},
                   {"IdentifyInFileByCreateDate", IdentifyInFileByCreateDate},
                   {"IdentifyInFileBySaveDateMode", IdentifyInFileBySaveDateMode},
                   {"CloseCheckDocument", CloseCheckDocument}});
  bool found = false;
  bool isIdentical = false;
  bool notIdenticalByCreateDate = false;
  bool notIdenticalBySaveDate = false;
  bool silentMode = false;
  bool byCreateDate = IdentifyInFileByCreateDate;
  // Modes 1 and 2 differ only when the save dates do: 1 asks, 2 rejects. With 0 the save dates are
  // not read.
  bool bySaveDate = IdentifyInFileBySaveDateMode > 0;
  std::string whereClause, foundFile, checkFileSaveDateNumber, foundFileSaveDateNumber, message;
  DocMgrRef docMgr;
  DmDocumentRef foundDocument;
  try {
    FileParts parts;
    if (!FullFileName.empty() && SplitWithExtension(FullFileName, parts)) {
      if (byCreateDate)
        CheckFileCreateDateNumber = GetCreateDate(FullFileName, CheckDocument, docMgr);
      // Gets the same CheckDocument and docMgr as the create date call, so a document opened there
      // can be used again.
      if (bySaveDate) checkFileSaveDateNumber = GetSaveDate(FullFileName, CheckDocument, docMgr);
      // Without the document neither date can be compared, and the find is judged by its name
      // alone.
      if (!CheckDocument) {
        byCreateDate = bySaveDate = false;
      } else if (CheckFileCreateDateNumber.empty()) {
        // The save date needs no switch of its own here, because it is compared only while
        // byCreateDate holds.
        byCreateDate = false;
      } else if (checkFileSaveDateNumber.empty()) {
        bySaveDate = false;
      }

      // Names keep their "_" and "%" as wildcards of the pattern.
      std::string field, folder;
      if (IsLibraryPart) {
        // The backslash before the name marks the start of a path element: a search for
        // bolt.sldprt does not find bigbolt.sldprt. Records whose type ends in CONFIG are left
        // out.
        whereClause = "UPPER(FILE_LINKNAME) LIKE N'%\\" + WhereName(parts.fileName) +
                      "' AND FILE_TYPE LIKE 'STD%' AND FILE_TYPE NOT LIKE '%CONFIG'";
        field = "FILE_LINKNAME";
        folder = "Folder_StandardPart";
      } else {
        whereClause = "UPPER(FILE_NAME) LIKE N'%\\" + WhereName(parts.baseName) +
                      "' AND UPPER(FILE_EXT) LIKE '%\\" + WhereName(parts.extension) +
                      "' AND FILE_TYPE NOT LIKE '%CONFIG'";
        field = "DOCNAME0";
        folder = "Folder_EngineeringDocument";
      }
      foundFile = CStr(NrvGetRecordField(field, whereClause, folder));
      FileParts foundParts;
      // A record whose name has no extension is passed over, since the document type is derived
      // from it.
      if (!foundFile.empty() && SplitWithExtension(foundFile, foundParts)) {
        const std::int32_t docType = GetDocTypeByExtension(foundParts.extension);
        if (NorvaneMainVersion() == 5) {
          // A separate copy goes into the key call, so foundFile cannot change before it is
          // compared and reported.
          std::string keyFile = foundFile;
          const std::string orxKey = NrvGetORXKEY(keyFile, false);
          FoundFileInfo = FoundRecordEntry(docType, FullFileName, foundFile,
                                           FoundRecordField("IDENT", foundFile, orxKey), orxKey);
        }
        found = true;
      }
    }

    if (found) {
      // The same full path needs no create date to count as identical. Case is ignored, as Windows
      // does for file names.
      if (platform::automation::EqualsNoCase(foundFile, FullFileName)) {
        isIdentical = true;
        message = Head(foundFile, 101, FullFileName);
      } else if (byCreateDate) {
        isIdentical = IsSameCreateDate(foundFile, CheckFileCreateDateNumber, docMgr, foundDocument,
                                       FoundFileCreateDateNumber);
        // When the found file cannot be opened, its date proves nothing; the message says so, and
        // the find is not rejected as different.
        if (!foundDocument) {
          message = SaveAsText(627) + kCrLf + SaveAsText(628) + kCrLf + kCrLf +
                    Head(foundFile, 103, FullFileName) + kCrLf;
        } else if (isIdentical) {
          message = Head(foundFile, 103, FullFileName);
        } else {
          // Different create dates mean two different files in spite of the name, so the find is
          // dropped below without a question.
          notIdenticalByCreateDate = true;
        }
      } else {
        message = Head(foundFile, 103, FullFileName);
      }

      const bool identicalBefore = isIdentical;
      // The save date is a second test for a find already taken as identical. It can withdraw that
      // verdict but cannot establish it.
      if (isIdentical && byCreateDate && bySaveDate) {
        isIdentical = IsSameSaveDate(foundFile, checkFileSaveDateNumber, docMgr, foundDocument,
                                     foundFileSaveDateNumber);
        if (!foundDocument) {
          message += QuestionTail();
        } else if (!isIdentical) {
          message += std::string(kCrLf) + kCrLf + SaveAsText(629);
          // For example, with equal create dates but different save dates, mode 1 adds the
          // question and leaves the decision to AnswerUncertainFind, while mode 2 ends with found
          // false.
          if (IdentifyInFileBySaveDateMode == 1) {
            message += QuestionTail();
          } else if (IdentifyInFileBySaveDateMode == 2) {
            notIdenticalBySaveDate = true;
          }
        }
      }
      // Applies to a find under another path that no create date could confirm. An identical path
      // needs no question.
      if (!identicalBefore && !byCreateDate) message += QuestionTail();

      if (isIdentical) {
        LogHiddenMessage(message, "IsSameFileNameKnown");
      } else if (notIdenticalByCreateDate || notIdenticalBySaveDate) {
        // Must be tested before the uncertain case, or a find already disproved by its dates would
        // still be put to the user.
        found = false;
      } else {
        // The answer replaces found, so a No makes the file count as unknown by name.
        const bool answer = AnswerUncertainFind(message, "IsSameFileNameKnown", silentMode);
        found = answer;
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  // Set after the decision, so a rejected find leaves the caller's value as it was.
  if (found) NrvFoundFile = foundFile;
  scope.Var("Return", found);
  scope.Var("FullFileName", FullFileName);
  scope.Var("FileSameNameFound", found);
  scope.Var("IsIdentical", isIdentical);
  scope.Var("SilentMode", silentMode);
  scope.Var("WhereClause", whereClause);
  scope.Var("NrvFoundFile", foundFile);
  scope.Var("IdentifyInFileByCreateDate", byCreateDate);
  scope.Var("IdentifyInFileBySaveDate", bySaveDate);
  scope.Var("CheckFileCreateDateNumber", CheckFileCreateDateNumber);
  scope.Var("FoundFileCreateDateNumber", FoundFileCreateDateNumber);
  scope.Var("CheckFileSaveDateNumber", checkFileSaveDateNumber);
  scope.Var("FoundFileSaveDateNumber", foundFileSaveDateNumber);
  scope.Var("CloseCheckDocument", CloseCheckDocument);
  // Stands after the catch block, because inside the try an exception would skip it and leave the
  // documents open. CloseCheckDocument is passed along because CheckDocument belongs to the
  // caller's parameters and may be wanted after the return.
  CloseIdentifyDocuments(docMgr, CheckDocument, CloseCheckDocument, foundDocument);
  return found;
}

}  // namespace nrvsw
