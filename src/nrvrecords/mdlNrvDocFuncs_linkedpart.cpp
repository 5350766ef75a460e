// The part record linked to a document or configuration record: its number and revision, and
// fields written into it.
#include "foundation/ProcScope.h"
#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_detail.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/mdlNrvDocFuncs_newmodal.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::kNrvDocFuncsModule;
using platform::automation::Variant;

namespace {

void TraceEntry(const char* procName, const std::string& key, std::int32_t folder) {
  NRV_LogMsg(NrvLogProcEntry,
             "DocConfigORXKEY=" + key + kCrLf + "NrvDocFolder=" + std::to_string(folder),
             kNrvDocFuncsModule, procName);
}

// A where-clause literal: apostrophes inside are doubled.
std::string Literal(const std::string& text) {
  // The doubling keeps an apostrophe in a value from ending the literal early: A'1 becomes 'A''1'.
  return "'" + platform::automation::Replace(text, "'", "''") + "'";
}

}  // namespace

std::string NrvGetLinkedPartNumber(const std::string& DocConfigORXKEY, std::int32_t NrvDocFolder,
                                   std::string* PartRevision) {
  constexpr const char* kProc = "NrvGetLinkedPartNumber";
  ProcScope scope(kNrvDocFuncsModule, kProc, {}, ScopeLines::None, NrvLogChannel());
  TraceEntry(kProc, DocConfigORXKEY, NrvDocFolder);
  std::string localRevision;
  // Binding to a local string when no target is given lets the code below write and trace the
  // revision without a null check.
  std::string& revision = PartRevision ? *PartRevision : localRevision;
  std::string number;
  try {
    // Each call starts from a fresh copy of the key, so the first cannot change the record the
    // second one asks about.
    auto partFunction = [&](const char* expression) {
      std::string key = DocConfigORXKEY;
      return NrvPrep(expression, "@", NrvRecord, false, {}, &key, NrvDocFolder);
    };
    number = partFunction("(=GetPartIdent():r)");
    // Asked only for a found part; otherwise the caller's string keeps what it held before. If
    // this second call raises an error, the number already found is still returned.
    if (!number.empty()) revision = partFunction("(=GetPartRevision():r)");
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  NRV_LogMsg(NrvLogProcExit, "PartNumber=" + number + kCrLf + "PartRevision=" + revision,
             kNrvDocFuncsModule, kProc);
  return number;
}

// Looks up the linked part's number and revision first, then writes the fields to the part record
// those two select. An error is reported to the scope and not passed on to the caller.
void NrvSetLinkedPartFields(const Variant& FieldsArray, const std::string& DocConfigORXKEY,
                            std::int32_t NrvDocFolder) {
  constexpr const char* kProc = "NrvSetLinkedPartFields";
  ProcScope scope(kNrvDocFuncsModule, kProc, {}, ScopeLines::None, NrvLogChannel());
  TraceEntry(kProc, DocConfigORXKEY, NrvDocFolder);
  std::string number;
  std::string revision;
  try {
    // Anything but an array leaves the number empty, which skips both the lookup and the write.
    if (FieldsArray.IsArray()) {
      // As the connection object's clients ask for the linked part.
      number = Seam(TheNrvRecordFuncs().NrvGetLinkedPartNumber, "NrvGetLinkedPartNumber")(
          DocConfigORXKEY, NrvDocFolder, &revision);
    }
    if (!number.empty()) {
      // The part is addressed by a condition, not by a key. Number P-100 with revision B gives
      // IDENT='P-100' AND REVISION='B'; without a revision the number alone selects.
      std::string where = "IDENT=" + Literal(number);
      if (!revision.empty()) where += " AND REVISION=" + Literal(revision);
      NrvSetRecordFields(FieldsArray, {}, NrvFolderPart, {}, where);
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  NRV_LogMsg(NrvLogProcExit, "PartNo=" + number + kCrLf + "PartRev=" + revision, kNrvDocFuncsModule,
             kProc);
}

}  // namespace nrvsw
