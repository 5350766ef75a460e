// The creation and last-saved dates of SolidWorks files, read through the Document Manager as
// date numbers, and their comparison.
#include "docmgr/ISwDMDocument.h"
#include "docmgr/clsSwDocMgr.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

// Reads a file's creation or last-saved date through the Document Manager and turns it into number
// text that can be compared with another file's. GetCreateDate and GetSaveDate differ only in the
// document member they hand to ReadDateNumber, and the two IsSame functions hand those readers on
// to IsSameDate. Document and access object travel by reference through these calls, so what the
// first read obtains is there for the next one and is left for the caller to close. Without a
// session there is no access object, and the dates come back empty.
DocMgrRef detail::SessionDocumentManager() {
  if (!gSldWorks4EDM) return nullptr;
  return std::dynamic_pointer_cast<clsSwDocMgr>(gSldWorks4EDM->DocumentManager());
}

using detail::kSaveAsModule;
using detail::SessionDocumentManager;
using platform::automation::Variant;

namespace {

using DateMember = std::string (ISwDMDocument::*)();
using DateReader = std::string (*)(const std::string&, DmDocumentRef&, DocMgrRef&);

std::string ObjectState(bool given, const char* typeName) {
  return given ? std::string("[") + typeName + "]" : "[Nothing]";
}

// The date text becomes a general date, then a date value, then number text. The result is
// assigned only in the last step, so a missing document, an empty text on the way or an exception
// gives an empty string.
std::string ReadDateNumber(const char* procName, DateMember member, const std::string& FullFileName,
                           DmDocumentRef& Document, DocMgrRef& SwDocumentMgr) {
  ProcScope scope(kSaveAsModule, procName,
                  {{"FullFileName", FullFileName},
                   {"Document", ObjectState(Document != nullptr, "ISwDMDocument")},
                   {"SwDocumentMgr", ObjectState(SwDocumentMgr != nullptr, "clsSwDocMgr")}});
  std::string dateNumber;
  std::string dateText;
  try {
    // Each reference is filled only when it is null. A Document already set is used as it stands,
    // with no check against FullFileName, so a caller that moves on to another file must reset it
    // first.
    if (!SwDocumentMgr) SwDocumentMgr = SessionDocumentManager();
    if (!Document && SwDocumentMgr) Document = SwDocumentMgr->GetDocument(FullFileName, true);
    if (Document) {
      dateText = ((*Document).*member)();
      const std::string generalDate =
          dateText.empty() ? std::string() : GetVbGeneralDateFromLongDateTime(dateText);
      // CDate cannot convert an empty text; the test keeps an absent date from being reported as
      // an error.
      if (!generalDate.empty())
        dateNumber = GetNumberFromDateTime(platform::automation::CDate(Variant(generalDate)));
    }
  } catch (...) {
    scope.ReportError();
  }
  // Logged after the try block, so the lines show what the references hold even when the read
  // failed.
  scope.Var("DateNumber", dateNumber);
  scope.Var("DateText", dateText);
  scope.Var("FullFileName", FullFileName);
  scope.Var("Document", ObjectState(Document != nullptr, "ISwDMDocument"));
  scope.Var("SwDocumentMgr", ObjectState(SwDocumentMgr != nullptr, "clsSwDocMgr"));
  return dateNumber;
}

bool IsSameDate(const char* procName, DateReader read, const std::string& FoundFile,
                const std::string& CheckFileDateNumber, DocMgrRef& SwDocumentMgr,
                DmDocumentRef& FoundDocument, std::string& FoundFileDateNumber) {
  ProcScope scope(kSaveAsModule, procName,
                  {{"FoundFile", FoundFile}, {"CheckFileDateNumber", CheckFileDateNumber}});
  bool same = false;
  try {
    // Read even when CheckFileDateNumber is empty, because the caller gets the found file's number
    // whatever the comparison yields.
    FoundFileDateNumber = read(FoundFile, FoundDocument, SwDocumentMgr);
    // Two unreadable dates must not count as a match: "" against "" gives false, though the
    // strings are equal.
    same = !CheckFileDateNumber.empty() && !FoundFileDateNumber.empty() &&
           CheckFileDateNumber == FoundFileDateNumber;
  } catch (...) {
    scope.ReportError();
    same = false;
  }
  scope.Var("Return", same);
  scope.Var("FoundFileDateNumber", FoundFileDateNumber);
  return same;
}

}  // namespace

std::string GetCreateDate(const std::string& FullFileName, DmDocumentRef& Document,
                          DocMgrRef& SwDocumentMgr) {
  return ReadDateNumber("GetCreateDate", &ISwDMDocument::CreationDate, FullFileName, Document,
                        SwDocumentMgr);
}

std::string GetSaveDate(const std::string& FullFileName, DmDocumentRef& Document,
                        DocMgrRef& SwDocumentMgr) {
  return ReadDateNumber("GetSaveDate", &ISwDMDocument::LastSavedDate, FullFileName, Document,
                        SwDocumentMgr);
}

// The comparison is one of text, so CheckFileCreateDateNumber has to come from GetCreateDate or be
// formed the same way.
bool IsSameCreateDate(const std::string& FoundFile, const std::string& CheckFileCreateDateNumber,
                      DocMgrRef& SwDocumentMgr, DmDocumentRef& FoundDocument,
                      std::string& FoundFileCreateDateNumber) {
  return IsSameDate("IsSameCreateDate", &GetCreateDate, FoundFile, CheckFileCreateDateNumber,
                    SwDocumentMgr, FoundDocument, FoundFileCreateDateNumber);
}

bool IsSameSaveDate(const std::string& FoundFile, const std::string& CheckFileSaveDateNumber,
                    DocMgrRef& SwDocumentMgr, DmDocumentRef& FoundDocument,
                    std::string& FoundFileSaveDateNumber) {
  return IsSameDate("IsSameSaveDate", &GetSaveDate, FoundFile, CheckFileSaveDateNumber,
                    SwDocumentMgr, FoundDocument, FoundFileSaveDateNumber);
}

}  // namespace nrvsw
