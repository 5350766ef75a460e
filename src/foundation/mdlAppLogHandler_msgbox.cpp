// App_MsgToUser: every message the library shows to the user.
#include <array>

#include "foundation/Err.h"
#include "foundation/FoundationSeams.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlAppLogHandler_state.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Unicode.h"
#include "platform/ui/MessageBox.h"
#include "foundation/SessionCadApp.h"

namespace nrvsw {

using detail::kLogHandlerModule;
using detail::LogHandler;
using platform::automation::Variant;

namespace {
// Counted in decoded characters, not in UTF-8 bytes.
constexpr std::size_t kMaxBoxChars = 1024;

// The answer of the default button when nobody may be asked, by button set and default button.
std::int32_t UnattendedAnswer(std::int32_t buttons, std::int32_t defaultButton) {
  // The row is the button set and the column the default button: vbYesNo (4) with vbDefaultButton2
  // (256 >> 8 = 1) gives vbNo.
  static constexpr std::array<std::array<std::int32_t, 4>, 6> kAnswers = {{
      {vbOK, vbOK, vbOK, vbOK},
      {vbOK, vbCancel, vbCancel, vbCancel},
      {vbAbort, vbRetry, vbIgnore, vbAbort},
      {vbYes, vbNo, vbCancel, vbCancel},
      {vbYes, vbNo, vbNo, vbNo},
      {vbRetry, vbCancel, vbCancel, vbCancel},
  }};
  if (buttons < 0 || buttons > 5) return 0;
  return kAnswers[static_cast<std::size_t>(buttons)][static_cast<std::size_t>(defaultButton >> 8)];
}

// The CAD message function's numbers (its published button, icon and result values).
std::int32_t CadButtons(std::int32_t buttons) {
  // The caller masks the button set with 7, so the index can reach 7; the last two entries cover
  // the values 6 and 7, which name no set.
  static constexpr std::array<std::int32_t, 8> kMap = {2, 3, 1, 6, 5, 4, 0, 0};
  return kMap[static_cast<std::size_t>(buttons)];
}

// The icon mask also lets through values such as 80 that are no icon; these give 0.
std::int32_t CadIcon(std::int32_t icon) {
  switch (icon) {
    case vbCritical: return 4;
    case vbQuestion: return 3;
    case vbExclamation: return 1;
    case vbInformation: return 2;
    default: return 0;
  }
}

std::int32_t AnswerOfCad(std::int32_t cadAnswer) {
  // Indexed by the CAD answer from 1 to 7; entry 0 is only a filler, and any number outside that
  // range becomes 0, meaning no answer.
  static constexpr std::array<std::int32_t, 8> kMap = {0,    vbAbort, vbIgnore, vbNo,
                                                       vbOK, vbRetry, vbYes,    vbCancel};
  return cadAnswer >= 1 && cadAnswer <= 7 ? kMap[static_cast<std::size_t>(cadAnswer)] : 0;
}

std::string AnswerName(std::int32_t answer) {
  const auto& state = LogHandler();
  // The loaded texts have an order of their own, so each answer names its index; until a full set
  // is loaded the English word is used.
  const auto text = [&](std::size_t index, const char* builtIn) {
    return state.textsLoaded ? state.LogTexts[index] : std::string(builtIn);
  };
  switch (answer) {
    case vbOK: return text(3, "OK");
    case vbCancel: return text(6, "Cancel");
    case vbRetry: return text(7, "Retry");
    case vbIgnore: return text(8, "Ignore");
    case vbYes: return text(4, "Yes");
    case vbNo: return text(5, "No");
    default: return {};
  }
}

std::string StyleText(std::int32_t buttons, std::int32_t icon, std::int32_t defaultButton,
                      std::int32_t flags) {
  // The two empty names keep the values 6 and 7 inside the array.
  static constexpr std::array<const char*, 8> kButtons = {"vbOKOnly",
                                                          "vbOKCancel",
                                                          "vbAbortRetryIgnore",
                                                          "vbYesNoCancel",
                                                          "vbYesNo",
                                                          "vbRetryCancel",
                                                          "",
                                                          ""};
  std::string text = kButtons[static_cast<std::size_t>(buttons)];
  if (icon != 0) {
    text += "+";
    switch (icon) {
      case vbCritical: text += "vbCritical"; break;
      case vbQuestion: text += "vbQuestion"; break;
      case vbExclamation: text += "vbExclamation"; break;
      case vbInformation: text += "vbInformation"; break;
      default: break;
    }
  }
  // The style word counts default buttons from 0 in steps of 256, the names from 1: 256 becomes
  // vbDefaultButton2.
  text += "+vbDefaultButton" + std::to_string((defaultButton >> 8) + 1);
  text += (flags & vbSystemModal) ? "+vbSystemModal" : "+vbApplicationModal";
  if (flags & vbMsgBoxHelpButton) text += "+vbMsgBoxHelpButton";
  if (flags & vbMsgBoxSetForeground) text += "+vbMsgBoxSetForeground";
  if (flags & vbMsgBoxRight) text += "+vbMsgBoxRight";
  if (flags & vbMsgBoxRtlReading) text += "+vbMsgBoxRtlReading";
  return text;
}

bool Given(const Variant& v) { return !v.IsNull() && !IsEmptyOrUnDim(v); }

// A Windows box; a prompt too long for one box goes out in OK-only pieces cut after a line end.
std::int32_t ShowInWindowsBoxes(const std::string& prompt, const std::string& caption,
                                std::int32_t style, const std::string& helpFile,
                                std::int32_t context) {
  using platform::automation::DecodeUtf8;
  using platform::automation::EncodeUtf8;
  // Decoded first, so that a cut cannot fall inside a multi-byte character.
  std::u32string rest = DecodeUtf8(prompt);
  while (rest.size() > kMaxBoxChars) {
    std::u32string piece = rest.substr(0, kMaxBoxChars);
    // The cut comes after the last line end in the piece, which keeps its CR LF: with 1500
    // characters and that line end at 1000, the first box takes 1002 and the last one 498. Without
    // a line end the piece is cut at the full 1024.
    const auto lineEnd = piece.rfind(U"\r\n");
    if (lineEnd != std::u32string::npos) piece.resize(lineEnd + 2);
    // The answers to these pieces are dropped; only the last box has the requested buttons and
    // decides the result.
    platform::ui::ShowMessageBox(EncodeUtf8(piece), caption, vbMsgBoxSetForeground, helpFile,
                                 context);
    rest.erase(0, piece.size());
  }
  return platform::ui::ShowMessageBox(EncodeUtf8(rest), caption, style, helpFile, context);
}
}  // namespace

// Builds the prompt, gets an answer from the default button, a Windows box or the CAD system, and
// then logs message, style and answer. Errors are reported here and do not reach the caller, who
// gets 0 if the failure came before an answer.
std::int32_t App_MsgToUser(const Variant& Msg, const std::string& Module, const std::string& Proc,
                           std::int32_t Buttons, const Variant& Title, const Variant& Helpfile,
                           const Variant& Context, std::int32_t MsgBoxType) {
  std::int32_t answer = 0;
  try {
    const bool addInSession = AppIsAddInSession();
    const std::string caption = AppGetText(addInSession ? 93 : 92);

    const std::string message = platform::automation::CStr(Msg);
    std::string prompt = message;
    if (Given(Title)) {
      std::string heading = platform::automation::CStr(Title);
      std::erase(heading, '&');
      prompt = heading + ":\r\n\r\n" + message;
    }

    // The style word is split by masks: 292 gives the buttons 4 (vbYesNo), the icon 32
    // (vbQuestion) and the default button 256. The flag mask is the sum of the five modal, help
    // and layout flags that StyleText names.
    const std::int32_t buttons = Buttons & 0x7;
    const std::int32_t icon = Buttons & 0x70;
    const std::int32_t defaultButton = Buttons & 0x300;
    const std::int32_t flags = Buttons & 0x195000;

    // Nothing is shown in an unattended run, but the message and the assumed answer are still
    // logged below.
    if (AppIsUnattended()) {
      answer = UnattendedAnswer(buttons, defaultButton);
    } else {
      std::int32_t type = MsgBoxType == 0 ? MsgBoxTypeWindows : MsgBoxType;
      const platform::automation::ObjectRef cadApp = SessionCadApp();
      // Without a CAD object the message falls back to a Windows box, so it is still shown.
      if (type == MsgBoxTypeCad && !cadApp) type = MsgBoxTypeWindows;
      if (type == MsgBoxTypeWindows) {
        const std::string helpFile = Given(Helpfile) ? platform::automation::CStr(Helpfile) : "";
        const std::int32_t context = Given(Context) ? platform::automation::CLng(Context) : 0;
        answer =
            ShowInWindowsBoxes(prompt, caption, Buttons | vbMsgBoxSetForeground, helpFile, context);
      } else if (type == MsgBoxTypeCad) {
        // The caption goes in front of the text, and only icon and buttons are translated; the
        // default button and the flags do not reach the CAD system.
        answer = AnswerOfCad(CadSendMsgToUser2(cadApp, caption + ":\r\n\r\n" + prompt,
                                               CadIcon(icon), CadButtons(buttons)));
      }
    }

    // Messages raised under App_LogMsg's own name are not logged, which would lead back into it.
    // The mode is asked here so that the text is built only when needed.
    if (!(Module == kLogHandlerModule && Proc == "App_LogMsg") && App_NeedLog(NrvLogMsgToUser)) {
      App_LogMsg(NrvLogMsgToUser,
                 message + "\r\nMsgBoxStyle=" + StyleText(buttons, icon, defaultButton, flags) +
                     "\r\nMsgBoxResult=" + AnswerName(answer),
                 Module, Proc);
    }
  } catch (...) {
    ReportCaughtError(kLogHandlerModule, "App_MsgToUser");
  }
  return answer;
}

}  // namespace nrvsw
