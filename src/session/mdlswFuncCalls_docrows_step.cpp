// The sequence that the document rows of the function-name table share.
#include <string>

#include "app/clsApp.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls_docrows.h"

namespace nrvsw::detail {

using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kReadOnlyBit = 1;
constexpr std::int32_t kSilentBit = 1;
constexpr std::int32_t kReadOnlyOpen = 2;
constexpr std::int32_t kViewOnlyOpen = 4;

// Gives a file back the attributes that the call changed, on every way out: a released
// read-only document must not stay writable because the call ended early.
class ReadOnlyBitGuard {
 public:
  ReadOnlyBitGuard() = default;
  ReadOnlyBitGuard(const ReadOnlyBitGuard&) = delete;
  ReadOnlyBitGuard& operator=(const ReadOnlyBitGuard&) = delete;
  ~ReadOnlyBitGuard() {
    if (changed_) RunCleanUp(CleanUpError::IntoErr, [this] { Restore(); });
  }

  // Clears the read-only bit; true when the file took the change.
  bool Clear(const std::string& file, std::int32_t attributes) {
    file_ = file;
    attributes_ = attributes;
    changed_ = SetWinFileAttributes(file, attributes & ~kReadOnlyBit) != 0;
    return changed_;
  }
  void Restore() {
    if (!changed_) return;
    changed_ = false;
    SetWinFileAttributes(file_, attributes_);
  }

 private:
  std::string file_;
  std::int32_t attributes_ = 0;
  bool changed_ = false;
};

clsISldWorks4EDM& Session() { return Existing(gSldWorks4EDM); }

void ApplySettings(const DocOpenSettings& settings, DocWork& work) {
  work.Visible = settings.Visible;
  work.GetOnlyOpenDoc = settings.GetOnlyOpenDoc;
  work.ForceNoUpDates = settings.ForceNoUpDates;
  work.UpDateInfos = settings.UpDateInfos;
  work.UpDateComps = settings.UpDateComps;
  work.SelectConfig = settings.SelectConfig;
  work.GetNewDoc = settings.GetNewDoc;
  work.ForceLocalExecute = settings.ForceLocalExecute;
  work.Options = settings.Options;
}

// Elements 1 to 3 where the row takes them.
void ReadOpenElements(const DocRow& row, DocWork& work) {
  const FuncCall& call = work.call;
  if (row.optionsElement && call.Has(1)) {
    if (ElementIsNumeric(call, 1)) {
      work.Options = call.Int32(1, work.Options);
    } else {
      work.Visible = true;
      if (call.Bool(1, false)) work.Options |= kViewOnlyOpen;
    }
    if (row.silentFromOptions) work.Silent = (work.Options & kSilentBit) != 0;
  }
  if (row.config != ConfigElement::None && call.Has(2)) {
    work.Config = call.Text(2);
    if (row.config == ConfigElement::ClearsSelect && !work.Config.empty()) {
      work.SelectConfig = false;
    }
  }
  if (row.checkOpenElement) {
    work.CheckOpenByOtherUser = NumberOrBool(call, 3, work.CheckOpenByOtherUser);
  }
}

// The user picks the document in Norvane's print window; a file name part (a pattern when it
// holds "*") narrows the choice.
void ChooseInNorvane(DocWork& work) {
  const std::string namePart = GetFileName(work.FullFileName);
  if (namePart.empty() || namePart.find('*') != std::string::npos) work.FullFileName.clear();
  if (!work.FullFileName.empty()) return;
  std::int32_t templateTypes = 0;
  work.FullFileName = Existing(ThisApp).EDM_SelectDocument(
      1, namePart, templateTypes, true, true, 2, "", "PRINTDOC", work.call.Args(), work.Config);
}

void NoteReadOnly(ReadOnlyRule rule, DocWork& work, ReadOnlyBitGuard& guard) {
  if (rule == ReadOnlyRule::None) return;
  const std::int32_t attributes = GetWinFileAttributes(work.FullFileName);
  // A missing file has nothing to protect.
  work.ReadOnlyFile = attributes != -1 && (attributes & kReadOnlyBit) != 0;
  work.Writable = !work.ReadOnlyFile;
  if (!work.ReadOnlyFile) return;
  const bool opensReadOnly = (work.Options & (kReadOnlyOpen | kViewOnlyOpen)) != 0;
  if (rule == ReadOnlyRule::Clear ||
      (rule == ReadOnlyRule::ClearUnlessReadOnlyOpen && !opensReadOnly)) {
    work.Writable = guard.Clear(work.FullFileName, attributes);
  }
}

// The document step: the caller's document, or the one the session finds or opens.
void FindOrOpen(bool alwaysOpen, DocWork& work) {
  if (work.Doc() && !alwaysOpen) {
    work.WasOpenBefore = true;
    work.WasVisibleBefore =
        platform::automation::CBool(platform::automation::GetProperty(work.Doc(), "Visible"));
    return;
  }
  if (IsJobServer()) {
    work.Silent = true;
    work.Options |= kSilentBit;
    work.RebuildDoc = true;
  }
  Variant dependencies = Variant::Missing();
  Variant extReferences = Variant::Missing();
  work.Doc() = Session().OpenDoc(
      work.FullFileName, work.Config, work.Options, work.Visible, work.Activate, false, false,
      work.WasOpenBefore, work.WasVisibleBefore, work.GetOnlyOpenDoc, work.ForceNoUpDates,
      work.UpDateInfos, work.UpDateComps, work.SelectConfig, false, dependencies, extReferences,
      work.GetNewDoc, work.RebuildDoc, work.CheckOpenByOtherUser, work.ForceLocalExecute, true);
}

// Saves what the row changed, gives the file its attributes back and closes or hides the
// document that the function opened or showed.
void AfterStep(DocWork& work, ReadOnlyBitGuard& guard) {
  FuncCall& call = work.call;
  if (work.SaveAfter && call.Success) {
    call.Success = false;
    if (work.Writable) {
      std::int32_t saveError = 0;
      std::int32_t saveWarning = 0;
      const std::int32_t options = IsJobServer() || work.Silent ? kSilentBit : 0;
      call.Success = Session().SaveDoc(work.Doc(), options, saveError, saveWarning);
    }
  }
  guard.Restore();
  if (!work.WasOpenBefore) {
    Session().CloseDoc(work.FullFileName, work.Doc());
  } else if (!work.WasVisibleBefore && work.Doc()) {
    platform::automation::SetProperty(work.Doc(), "Visible", false);
  }
}

}  // namespace

bool IsJobServer() { return Existing(gNRV4CAD3D).IsJobserver(); }

bool ElementIsNumeric(const FuncCall& call, int index) {
  return call.Has(index) && Existing(ThisApp).IsNumeric(Variant(call.Text(index)));
}

bool NumberOrBool(const FuncCall& call, int index, bool fallback) {
  if (!call.Has(index)) return fallback;
  if (ElementIsNumeric(call, index)) return call.Double(index, 0) != 0;
  return call.Bool(index, fallback, ArgWhen::IfGiven);
}

void RunDocRow(const DocRow& row, FuncCall& call) {
  DocWork work(call);
  ApplySettings(row.settings, work);
  work.FullFileName = call.Text(0);
  if (row.admit && !row.admit(work)) return;
  ReadOpenElements(row, work);
  if (row.choosesDocument && !work.Doc()) ChooseInNorvane(work);
  ReadOnlyBitGuard guard;
  NoteReadOnly(row.readOnly, work, guard);
  FindOrOpen(!row.operation, work);
  call.Success = work.Doc() != nullptr;
  if (!row.operation) return;
  try {
    row.operation(work);
    if (row.afterStep && !work.ClosingLeftToSender &&
        !(work.WasOpenBefore && work.WasVisibleBefore))
      AfterStep(work, guard);
  } catch (...) {
    // A found document is no success when its operation broke off.
    call.Success = false;
    throw;
  }
}

}  // namespace nrvsw::detail
