// The structure of one document (a parent and its direct children) handed to Norvane: as a text
// file that Norvane 4 reads, or as a sequence of calls to Norvane 5.
#include "foundation/ProcScope.h"
#include "foundation/SharedNames.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvConnect_texttable.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/mdlNrvUseFuncs_detail.h"
#include "platform/automation/Convert.h"
#include "platform/win/NumberedFiles.h"

namespace nrvsw {

using detail::ConnText;
using detail::CurrentNrvMainVersion;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "mdlNrvDocFuncs";

const SafeArray& Element(const SafeArray& document, std::int32_t index) {
  return document.At(index).AsArray();
}

// A call in the context of the parent's record.
std::int32_t ParentCall(const char* function, const std::string& arguments,
                        const std::string& parentKey, std::int32_t callReturn) {
  std::string key = parentKey;
  return NrvCallFunc(function, Variant(arguments), NrvRecord, false, {}, &key, callReturn,
                     NrvFolderAllDoc);
}

// Main version 4: the structure text file in Norvane's work folder, read by AssMgr2ReadStructure.
bool ReadStructure(const Variant& Document) {
  ProcScope scope(kModule, "ReadStructure", {}, ScopeLines::None, NrvLogChannel());
  if (CurrentNrvMainVersion() != 4) return false;
  std::int16_t fileNo = 0;
  try {
    const SafeArray& document = Document.AsArray();
    const std::string parentName = CStr(Element(document, 0).At(2));
    const std::string fileName = detail::NrvState().globals.NrvWorkPath + parentName + ".txt";
    fileNo = platform::win::FreeFile();
    platform::win::Open(fileName, platform::win::OpenMode::Output, fileNo);
    for (std::int32_t i = 1; i <= document.UBound(1); ++i) {
      const SafeArray& child = Element(document, i);
      platform::win::PrintLine(fileNo, parentName + "," + CStr(child.At(2)) + "," +
                                           std::to_string(CLng(child.At(3))) + "," +
                                           CStr(child.At(4)) + "," + CStr(child.At(0)));
    }
    platform::win::Close(fileNo);
    fileNo = 0;
    NrvCallFunc("AssMgr2ReadStructure", Variant(parentName), NrvEngDoc, false, {}, nullptr,
                NrvCbCallReturn, NrvFolderAllDoc);
    return true;
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    // The lines written so far stay in the file.
    if (fileNo != 0) ResumeNext([fileNo] { platform::win::Close(fileNo); });
    return false;
  }
}

// Main version 5: DocumentStructureStart, one DocumentStructureElement per child,
// DocumentStructureEnd; true when every child and the end were taken.
bool DocumentStructure(const Variant& Document) {
  ProcScope scope(kModule, "DocumentStructure", {}, ScopeLines::None, NrvLogChannel());
  if (CurrentNrvMainVersion() != 5) return false;
  std::string parentKey;
  bool started = false;
  try {
    const SafeArray& document = Document.AsArray();
    parentKey = CStr(Element(document, 0).At(1));
    if (parentKey.empty()) return false;
    bool result = true;
    std::string errorFlag = "0";
    ParentCall("DocumentStructureStart", parentKey, parentKey, NrvCbCallReturn);
    started = true;
    std::string unanswered;
    const std::int32_t last = document.UBound(1);
    for (std::int32_t i = 1; i <= last; ++i) {
      const SafeArray& child = Element(document, i);
      const std::string childKey = CStr(child.At(1));
      const std::string quantity = CStr(child.At(3));
      const std::int32_t upper = child.UBound(1);
      if (upper > 4) continue;
      std::string arguments = parentKey + " " + childKey + " " + quantity;
      if (upper == 4) arguments += " '" + CStr(child.At(4)) + "'";
      const std::int32_t answer =
          ParentCall("DocumentStructureElement", arguments, parentKey, NrvErrorlevelReturn);
      if (answer == NrvEmptyStringReturn) {
        unanswered += ConnText(21) + "(" + std::to_string(i) + "/" + std::to_string(last) + ")" +
                      " = \"" + childKey + "\"" + kCrLf;
      } else if (answer != 0) {
        errorFlag = "1";
        result = false;
      }
    }
    if (!unanswered.empty()) {
      NRV_LogMsg(NrvLogHiddenMsg,
                 ConnText(13) + kCrLf + ConnText(35) + " " + ConnText(14) +
                     " = $NrvErrorlevelReturn" + kCrLf + ConnText(20) + " = \"" + parentKey + "\"" +
                     kCrLf + unanswered,
                 kModule, "DocumentStructure");
    }
    // Norvane keeps the elements only when it takes the end: a refused end loses them all.
    if (ParentCall("DocumentStructureEnd", parentKey + " " + errorFlag, parentKey,
                   NrvCbCallReturn) != 0)
      result = false;
    return result;
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    if (started) ParentCall("DocumentStructureEnd", parentKey + " 1", parentKey, NrvCbCallReturn);
    return false;
  }
}

}  // namespace

bool NrvImportStructure(const Variant& Document) {
  switch (CurrentNrvMainVersion()) {
    case 4: return ReadStructure(Document);
    case 5: return DocumentStructure(Document);
    default: return false;
  }
}

}  // namespace nrvsw
