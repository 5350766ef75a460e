// Administrator procedures: a call string with placeholders for the record, run over the
// callback object.
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "nrvrecords/mdlNrvUseFuncs_detail.h"
#include "nrvrecords/mdlNrvUsePairs.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using platform::automation::CompareMode;
using platform::automation::InStr;
using platform::automation::Left;
using platform::automation::Mid;
using platform::automation::Replace;
using platform::automation::Trim;

namespace {

// Start 1 and count -1 cover the whole text and every occurrence.
void ReplaceAll(std::string& text, const char* find, const std::string& by, CompareMode mode) {
  text = Replace(text, find, by, 1, -1, mode);
}

// Only NrvFolderByName uses the caller's folder text; for other types contextFolder is ignored.
std::string BaseFolder(std::int32_t folderType, const std::string& contextFolder) {
  if (folderType == NrvFolderByName) return contextFolder;
  return NrvFolderName(folderType);
}

}  // namespace

std::string NrvIdentityFolder(const std::string& FolderName) {
  if (FolderName == "Folder_All_Document" || FolderName == "Folder_EngineeringDocument" ||
      FolderName == "Folder_StandardPart") {
    return "Folder_All_Document";
  }
  return FolderName == "Folder_Part" ? "Folder_All_Part" : "";
}

// Splits the call string into a name and arguments, fills the placeholders in the arguments only,
// and runs the result through CbCall. Errors are reported here and do not reach the caller.
void NrvCallProc(const std::string& CallString, const std::string& ReturnValue,
                 const std::string& ORXKEY, std::int32_t RecordFolderContext,
                 const std::string& ContextFolder) {
  ProcScope scope(detail::kNrvUseFuncsModule, "NrvCallProc", {}, ScopeLines::None, NrvLogChannel());
  try {
    // InStr counts from 1 and gives 0 when nothing is found.
    const std::int32_t blank = InStr(CallString, " ");
    const std::int32_t paren = InStr(CallString, "(");
    std::string name;
    std::string args;
    // When the blank comes first, the rest is taken whole: "Run (a b)" gives the name "Run" and
    // the arguments "(a b)", parentheses included.
    if (blank > 0 && (paren == 0 || blank < paren)) {
      name = Left(CallString, blank - 1);
      args = Mid(CallString, blank + 1);
    } else if (blank == 0 && paren == 0) {
      name = CallString;
    } else {
      name = Left(CallString, paren - 1);
      // In "Copy(#(ORXKEY), 1)" the opening parenthesis is at 5 and its partner at 18, so Mid
      // takes 12 characters from 6: "#(ORXKEY), 1". The inner pair must not end the arguments.
      // Without a partner the arguments stay empty and the call still goes out.
      const std::int32_t close = GetEncloseCharPair(CallString, "(", ")", paren);
      if (close > 0) args = Mid(CallString, paren + 1, close - paren - 1);
    }
    name = Trim(name);
    args = Trim(args);
    if (name.empty()) return;
    if (!args.empty()) {
      // This runs first, so placeholders inside ReturnValue are filled by the steps below as well.
      ReplaceAll(args, "$(Return)", ReturnValue, CompareMode::Text);
      for (const char* key : {"#(ORXKEY)", "#ORXKEY", "@(ORXKEY)", "@ORXKEY"}) {
        // The key placeholders must match in exact case, unlike the others here, which ignore it.
        ReplaceAll(args, key, ORXKEY, CompareMode::Binary);
      }
      const std::string base = BaseFolder(RecordFolderContext, ContextFolder);
      ReplaceAll(args, "#(ETYPE BaseFolder)", base, CompareMode::Text);
      ReplaceAll(args, "@(ETYPE BaseFolder)", base, CompareMode::Text);
      // A base folder without an identity folder gives an empty text, which removes the
      // placeholder from the arguments.
      const std::string identity = NrvIdentityFolder(base);
      ReplaceAll(args, "#(ETYPE IdentityFolder)", identity, CompareMode::Text);
      ReplaceAll(args, "@(ETYPE IdentityFolder)", identity, CompareMode::Text);
    }
    // Stands outside the block above because a procedure without arguments is called too.
    CbCall(name, args, "");
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
}

void NrvCallProcs(const Variant& Pairs, const std::string& ORXKEY, std::int32_t RecordFolderContext,
                  const std::string& ContextFolder) {
  // In each pair the name is the call string and the value replaces $(Return). NrvCallProc catches
  // its own errors, so one failed call does not stop the rest.
  detail::ForEachPair(Pairs, [&](const std::string& call, const std::string& value) {
    NrvCallProc(call, value, ORXKEY, RecordFolderContext, ContextFolder);
  });
}

}  // namespace nrvsw
