// The user's choice of a document in Norvane.
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_connect.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvConnect_texttable.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "mdlNrvDocFuncs";

// The parts of a text split at `separator`, as texts; with `quoted`, a part in double quotes
// stays whole and the rest is one part once no further quote follows.
std::vector<std::string> Parts(std::string text, const char* separator, bool quoted) {
  const Variant parts = GetEnumFromString(text, separator, quoted, "\"", "\"", 8, 8, quoted);
  std::vector<std::string> result;
  // A result that is not an array gives an empty list, which SelectModal takes as no choice.
  if (!parts.IsArray()) return result;
  const auto& list = parts.AsArray();
  for (std::int32_t i = list.LBound(1); i <= list.UBound(1); ++i)
    result.push_back(CStr(list.At(i)));
  return result;
}

// The record window's filter: one clause per file type, joined by OR.
std::string FileTypeFilter(const std::string& fileTypes) {
  std::string filter;
  for (const std::string& type : Parts(fileTypes, "|", false)) {
    if (!filter.empty()) filter += " OR ";
    // The types PRT|ASM give ELEMENT_TEXT like'%PRT' OR ELEMENT_TEXT like'%ASM'. A single quote
    // inside a type is doubled, as it would otherwise end the literal early.
    filter += "ELEMENT_TEXT like'%" + platform::automation::Replace(type, "'", "''") + "'";
  }
  return filter;
}

std::string ModalTitle(std::int32_t modalWndType, const std::string& customTitle) {
  if (!customTitle.empty()) return customTitle;
  // The text table holds one title per window type, in the order of the types; a type outside this
  // range gets an empty title.
  if (modalWndType >= NrvOpenWnd && modalWndType <= NrvCompReplaceWnd) {
    return detail::ConnText(36 + modalWndType);
  }
  return {};
}

std::string SelectModal(const std::string& fileTypes, std::int32_t modalWndType,
                        const std::string& customTitle, std::string& selectedConfig) {
  if (detail::NrvState().globals.NrvXVersion <= 521) return {};
  const std::string title = ModalTitle(modalWndType, customTitle);
  // Empties the variable before the dialog opens, so that a cancelled dialog is not answered with
  // an earlier choice.
  NrvCallFunc("___Environment", Variant(std::string("choosenDocument=")), NrvGlobal, false);
  std::string allRecords = "*";
  NrvCallFunc("SelectDocument",
              Variant("\"" + title + "\" " + platform::automation::Replace(fileTypes, "|", " ")),
              NrvRecord, false, {}, &allRecords);
  const std::string answer = NrvPrep("choosenDocument", "$", NrvGlobal, false);
  // The answer is the file name, then perhaps a configuration. Quotes keep a name with spaces
  // whole: "C:\my files\a.doc" Config A splits into the file name and Config A.
  const std::vector<std::string> parts = Parts(answer, " ", true);
  if (parts.empty()) return {};
  // Without a second part selectedConfig stays empty, as NrvSelectDocument cleared it beforehand.
  if (parts.size() > 1) selectedConfig = parts[1];
  return parts[0];
}

void ShowRecordWindow(const std::string& fileTypes, const std::string& folderName,
                      const std::string& viewConfigId) {
  // Comes before the version check, so Norvane is brought to the front even where no record window
  // is opened.
  NrvToFront();
  if (detail::NrvState().globals.NrvMainVersion != 5) return;
  NrvCallFunc("___ForRela",
              Variant("\"db=" + folderName + "\" \"" + FileTypeFilter(fileTypes) +
                      "\" ___RecordBuffer edit __CURRENT__ " + viewConfigId),
              NrvGlobal, false);
}

}  // namespace

// A custom function goes before WndStyle. Only the modal choice returns a file name; the custom
// function and the record window return an empty one, as their calls bring back no choice here.
std::string NrvSelectDocument(std::int32_t WndStyle, const std::string& FileTypes,
                              std::int32_t ModalWndType, const std::string& ModalWndCustomTitle,
                              const std::string& ModelessWndCustomFunc,
                              const Variant& ModelessWndCustFnArgs,
                              std::int32_t ModelessWndCustFnContext,
                              const std::string& ModelessWndFolderName,
                              const std::string& ModelessWndGUIViewConfigId,
                              std::string* SelectedConfig) {
  ProcScope scope(kModule, "NrvSelectDocument", {}, ScopeLines::None, NrvLogChannel());
  std::string localConfig;
  // SelectedConfig may be null; a local text then takes its place, so the code below can write
  // without checking.
  std::string& selectedConfig = SelectedConfig ? *SelectedConfig : localConfig;
  selectedConfig.clear();
  std::string fullName;
  try {
    // A name made up of blanks counts as no custom function.
    if (!platform::automation::Trim(ModelessWndCustomFunc).empty()) {
      NrvToFront();
      NrvCallFunc(ModelessWndCustomFunc, ModelessWndCustFnArgs, ModelessWndCustFnContext, false);
    } else if (WndStyle == NrvModeless) {
      ShowRecordWindow(FileTypes, ModelessWndFolderName, ModelessWndGUIViewConfigId);
    } else if (WndStyle == NrvModal) {
      fullName = SelectModal(FileTypes, ModalWndType, ModalWndCustomTitle, selectedConfig);
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return fullName;
}

}  // namespace nrvsw
