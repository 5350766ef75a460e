// Reference marks: whether the references to an original follow the file found or saved for it,
// the filing of saved-as entries in the save-as lists and the collection of the externally
// referenced files of documents.
#include "app/clsApp.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "session/mdlswEnums.h"
#include "structure/mdlswDocStructure_children.h"

namespace nrvsw {

using namespace detail;
using platform::automation::Args;
using platform::automation::ArrayBound;
using platform::automation::CallByName;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// Decides whether references to an original move to the file found or saved for it, and files that
// decision in named lists. ReplaceOrigWithSavedAsFile gets a yes from the configuration or the
// user, notes the referencing document in the entry, merges it with one already filed and passes
// it to MarkForReplaceReferences. That function picks the list and can also collect a document's
// external references in ExtRefsTempEnum, from which SaveAsExtRefdFiles later works. Entries are
// arrays read by position, so their element order is shared with FoundRecordEntry.
constexpr const char* kSilentKey = "ImportChangeReferenceSilent";
// Message box flags: Yes/No/Cancel (3) plus the question icon (32).
constexpr std::int32_t kYesNoCancelQuestion = 35;
// Yes/No (4), the question icon (32) and the second button as default (256), so pressing Enter
// answers No.
constexpr std::int32_t kYesNoQuestionSecondDefault = 292;
constexpr std::int32_t kAnswerYes = 6;
constexpr std::int32_t kAnswerNo = 7;
// FoundRecordEntry creates elements 0 to 8 only; this one exists once AddReferencingDoc has run.
constexpr std::int32_t kReferencingDocsElement = 9;
constexpr const char* kTab = "\t";

// The silent rule: the global variable, then the document key in the found record's context.
bool AnswersSilently(const SafeArray& entry) {
  // Element 8, the record key, is needed for the document lookup below. A shorter entry is never
  // answered silently, so the user is asked.
  if (entry.ElementCount() < 9) return false;
  if (IsTrueValue(gNRV4CAD3D->ConfigValue(kSilentKey, NrvGlobalVar, "", "", false))) return true;
  return IsTrueValue(gNRV4CAD3D->ConfigValue(kSilentKey, NrvDocument, "SOLIDWORKS_COMMON",
                                             CStr(entry.At(8)), true));
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The three flags are tested in order and the first one set chooses the wording: external
// reference, component, document. With none set, the message goes straight from the original's
// name to the proposed file.
std::string Question(const std::string& OrigFile, const std::string& SavedAsFile,
                     const std::string& ReferencingDoc, bool AskForExtRefdFile,
                     bool AskForComponent, bool AskForDocument) {
  const std::string br = kCrLf;
  std::string message = Quoted(OrigFile);
  const auto referencedBy = [&](std::int32_t kindText, const std::string& breaks) {
    return "," + breaks + kTab + SaveAsText(kindText) + br + kTab + Quoted(ReferencingDoc) + "," +
           br + br + SaveAsText(476) + br + br + SaveAsText(477) + br;
  };
  if (AskForExtRefdFile) {
    message += referencedBy(473, br);
  } else if (AskForComponent) {
    message += referencedBy(474, br + br);
  } else if (AskForDocument) {
    message +=
        ":" + br + br + SaveAsText(475) + " " + SaveAsText(476) + br + br + SaveAsText(478) + br;
  }
  // With equal file names the base name would look the same for both files, so SavedAsFile is
  // shown as passed in. Part1.sldprt in two folders is such a case.
  const bool sameFileName =
      platform::automation::EqualsNoCase(GetFileName(SavedAsFile), GetFileName(OrigFile));
  const std::string shown = sameFileName ? SavedAsFile : GetFileBaseName(SavedAsFile);
  return message + " (" + Quoted(shown) + ")?" + br + br + SaveAsText(625) + br + br +
         SaveAsText(626) + br;
}

// Yes (true), No (ReplaceRefused) or Cancel; after Yes the user may make later answers silent.
bool AskUser(const std::string& message, bool& ReplaceRefused) {
  const Variant title(SaveAsText(472));
  const std::int32_t answer = ThisApp->MsgToUser(
      Variant(message), kSaveAsModule, "ReplaceOrigWithSavedAsFile", kYesNoCancelQuestion, title);
  // Cancel also returns false but leaves ReplaceRefused alone, which is how the caller tells the
  // two apart. The flag is never cleared here, so it must be initialised by the caller.
  if (answer == kAnswerNo) ReplaceRefused = true;
  if (answer != kAnswerYes) return false;
  // Asked only after a Yes, so a No or Cancel can never become the silent rule. Setting the key
  // does not change the present answer.
  if (ThisApp->MsgToUser(Variant(SaveAsText(688) + kCrLf), kSaveAsModule,
                         "ReplaceOrigWithSavedAsFile", kYesNoQuestionSecondDefault,
                         title) == kAnswerYes)
    NrvSetEnvVar(kSilentKey, "1");
  return true;
}

// Lists the referencing document in element 9 of the entry (extended to 10 elements), once.
void AddReferencingDoc(SafeArray& entry, const std::string& ReferencingDoc) {
  // An entry of 9 elements grows to 10 and keeps its values; one that already has the element is
  // left at its size.
  if (entry.ElementCount() < kReferencingDocsElement + 1)
    entry.ReDimPreserve({ArrayBound{0, kReferencingDocsElement + 1}});
  // In a fresh entry this is Empty, so the array test comes first and keeps IsItemInArray from
  // being given something that is no list.
  Variant list = entry.At(kReferencingDocsElement);
  std::int32_t index = -1;
  if (!ReferencingDoc.empty() &&
      !(list.IsArray() && IsItemInArray(Variant(ReferencingDoc), list, index, true, false, false)))
    AddItemToArray(list, Variant(ReferencingDoc));
  // The list was changed in a local variable and has to be written back. An empty ReferencingDoc
  // adds no item, but the element exists afterwards.
  entry.Set(kReferencingDocsElement, std::move(list));
}

// An entry already filed in SavedAsFiles for the same original keeps its own values and learns
// the new referencing document, so that its references are replaced too.
Variant EntryToFile(const Variant& entry, const std::string& ReferencingDoc, bool& replaceFiled) {
  Variant filed;
  // The lookup key is the trimmed original file name in element 2. The flag is true only if an
  // array was found, and it later tells AddToEnum to replace that entry instead of adding a second
  // one for the same original.
  replaceFiled = QueryEnum("SavedAsFiles", platform::automation::Trim(CStr(entry.AsArray().At(2))),
                           Variant(), filed, enum_query::kByKey, 5, -1, 0) &&
                 filed.IsArray();
  if (!replaceFiled) return entry;
  AddReferencingDoc(filed.AsArray(), ReferencingDoc);
  return filed;
}

// Copy is tested before failure, and failure before new. A new document that failed goes to
// SavedAsFailedFiles, while a copy stays in the copy lists even if it is new.
const char* SaveAsList(bool SaveAsCopy, bool SaveAsFailed, bool IsNewDocument) {
  if (SaveAsCopy) return SaveAsFailed ? "SavedAsCopyFailedFiles" : "SavedAsCopyFiles";
  if (SaveAsFailed) return "SavedAsFailedFiles";
  return IsNewDocument ? "SavedAsNewFiles" : "SavedAsFiles";
}

}  // namespace

bool ReplaceOrigWithSavedAsFile(const std::string& OrigFile, const std::string& SavedAsFile,
                                Variant& SavedAsInfo, bool SaveAsCopy, bool IsNewVersion,
                                bool AskForExtRefdFile, bool AskForComponent, bool AskForDocument,
                                bool MarkExtRefs, const ObjectRef& Document,
                                const std::string& ReferencingDoc, bool& ReplaceRefused) {
  ProcScope scope(kSaveAsModule, "ReplaceOrigWithSavedAsFile",
                  {{"OrigFile", OrigFile},
                   {"SavedAsFile", SavedAsFile},
                   {"SaveAsCopy", SaveAsCopy},
                   {"IsNewVersion", IsNewVersion},
                   {"AskForExtRefdFile", AskForExtRefdFile},
                   {"AskForComponent", AskForComponent},
                   {"AskForDocument", AskForDocument},
                   {"MarkExtRefs", MarkExtRefs},
                   {"ReferencingDoc", ReferencingDoc}});
  bool result = false;
  try {
    // A copy leaves the references on the original, and without an entry there is nothing to file,
    // so neither case asks the user.
    if (SaveAsCopy || !SavedAsInfo.IsArray()) return false;
    result = AnswersSilently(SavedAsInfo.AsArray());
    if (!result) {
      result = AskUser(Question(OrigFile, SavedAsFile, ReferencingDoc, AskForExtRefdFile,
                                AskForComponent, AskForDocument),
                       ReplaceRefused);
    }
    if (!result) return false;
    // Must come before EntryToFile, which returns this entry unchanged when none is filed yet; the
    // referencing document would otherwise be lost.
    AddReferencingDoc(SavedAsInfo.AsArray(), ReferencingDoc);

    bool replaceFiled = false;
    const Variant entry = EntryToFile(SavedAsInfo, ReferencingDoc, replaceFiled);
    const Variant extRefsInfo = GetAllExtRefsInfo(Document);
    // The three false values for copy, failed and new select SavedAsFiles, the same list that
    // EntryToFile searched.
    MarkForReplaceReferences(OrigFile, SavedAsFile, entry, false, false, false, MarkExtRefs,
                             replaceFiled, extRefsInfo, Document);
    scope.Var("Result", result);
    return true;
  } catch (...) {
    scope.ReportError();
    // Holds the decision reached so far: false if the error came before an answer, true if it came
    // after a Yes.
    return result;
  }
}

void MarkForReplaceReferences(const std::string& OrigFile, const std::string& SavedAsFile,
                              const Variant& SavedAsInfo, bool SaveAsCopy, bool SaveAsFailed,
                              bool IsNewDocument, bool MarkExtRefs, bool ReplaceExisting,
                              const Variant& ExtRefsInfo, const ObjectRef& /*Document*/) {
  ProcScope scope(kSaveAsModule, "MarkForReplaceReferences",
                  {{"OrigFile", OrigFile},
                   {"SavedAsFile", SavedAsFile},
                   {"SaveAsCopy", SaveAsCopy},
                   {"SaveAsFailed", SaveAsFailed},
                   {"IsNewDocument", IsNewDocument},
                   {"MarkExtRefs", MarkExtRefs},
                   {"ReplaceExisting", ReplaceExisting}});
  try {
    // GetAllExtRefsInfo returns Empty after an error, which this test turns into no collection at
    // all.
    if (MarkExtRefs && ExtRefsInfo.IsArray()) {
      const Variant name = ExtRefsInfo.AsArray().At(0);
      const Variant list = ExtRefsInfo.AsArray().At(1);
      // Either a name or a list is enough to collect; only a document with neither is left out.
      // The name goes first because SaveAsExtRefdFiles takes the first element as its file name.
      if (!(list.IsEmpty() && CStr(name).empty()))
        AddToEnum("ExtRefsTempEnum", enum_item::kFileAndList2,
                  Variant(SafeArray::Of({name, list, Variant(OrigFile)})), false, 0);
    }
    // Placed after the collection, so a call without an entry still records the external
    // references.
    if (SavedAsInfo.IsEmpty()) return;
    AddToEnum(SaveAsList(SaveAsCopy, SaveAsFailed, IsNewDocument), enum_item::kSaveAsRecord,
              SavedAsInfo, ReplaceExisting, 0);
  } catch (...) {
    scope.ReportError();
  }
}

Variant GetAllExtRefsInfo(const ObjectRef& Document) {
  ProcScope scope(kSaveAsModule, "GetAllExtRefsInfo", {});
  try {
    std::string name;
    Variant files;
    if (Document) {
      name = CStr(CallMethod(Document, "GetExternalReferenceName"));
      // Without references the call is skipped and files stays Empty, which
      // MarkForReplaceReferences checks for.
      if (CLng(CallMethod(Document, "ListExternalFileReferencesCount")) != 0) {
        // The call returns its results through seven arguments. Lists 0 and 1 are each filtered by
        // the status list in 4, keeping status 0, and then joined into one.
        Args lists(7);
        CallByName(Document, "ListExternalFileReferences", InvokeKind::Method, lists);
        files = JoinArrays(FilterReferencesByStatus(lists[0], lists[4], 0),
                           FilterReferencesByStatus(lists[1], lists[4], 0));
      }
    }
    return Variant(SafeArray::Of({Variant(name), files}));
  } catch (...) {
    scope.ReportError();
    return Variant();
  }
}

}  // namespace nrvsw
