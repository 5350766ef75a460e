// The results of saving a document (new document, save, save as).
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "session/mdlswDocErrors.h"
#include "session/mdlswDocErrors_state.h"

namespace nrvsw {

namespace {

constexpr char kQuote = '"';

// A save error's reason: the lead-in text 275, then the reason's text.
std::string Reason(detail::ResumingSteps& steps, std::int32_t number) {
  return std::string(kCrLf) + kCrLf + steps.Text(275) + " " + kCrLf + steps.Text(number) + kCrLf;
}

}  // namespace

void FileSaveErrorHandler(std::int32_t Errors, std::int32_t Options, const std::string& DocFile,
                          const std::string& TargetFile, const std::string& CallerName) {
  detail::ResumingSteps steps("FileSaveErrorHandler");
  const std::string heading = steps.Text(270);
  std::string msg = steps.Text(271) + kCrLf + kQuote + steps.Shown(DocFile) + kQuote + kCrLf;
  if (!TargetFile.empty()) {
    msg += steps.Text(272) + kCrLf + kQuote + GetFileName(TargetFile) + kQuote + kCrLf;
  }
  msg += steps.Text(273);
  if (Errors & 0x1) msg = steps.Text(274) + " " + msg + kCrLf;
  // Bit 0x40 has no text of its own; 0x20 comes last.
  constexpr std::pair<std::int32_t, std::int32_t> kReasons[] = {
      {0x2, 276}, {0x4, 277}, {0x8, 278}, {0x10, 296}, {0x80, 297}, {0x100, 298}, {0x20, 299}};
  for (const auto& [bit, text] : kReasons) {
    if (Errors & bit) msg += Reason(steps, text);
  }
  // A generic failure alone is only logged.
  const bool silent = Errors == 1 || (Options & detail::kSilentOption) != 0;
  steps.Finish(silent, heading, msg, detail::ProcField("FileSaveErrorHandler", CallerName),
               vbCritical);
}

void FileSaveWarningHandler(std::int32_t Warnings, std::int32_t Options, const std::string& DocFile,
                            const std::string& TargetFile, const std::string& CallerName) {
  detail::ResumingSteps steps("FileSaveWarningHandler");
  // The box puts its ":" under the heading, on a line of its own.
  const std::string heading = steps.Text(288) + kCrLf;
  std::string msg = kQuote + steps.Shown(DocFile) + kQuote;
  if (!TargetFile.empty()) {
    msg += steps.Text(272) + kCrLf + kQuote + GetFileName(TargetFile) + kQuote;
  }
  msg += std::string(":") + kCrLf + kCrLf;
  const std::string warning = std::string(kCrLf) + kCrLf + "Warnung" + " " + kCrLf;
  if (Warnings & 0x1) msg += steps.Text(289) + kCrLf;
  if (Warnings & 0x2) msg += warning + steps.Text(290) + kCrLf;
  if (Warnings & 0x4) msg += warning + steps.Text(295) + kCrLf;
  steps.Finish((Options & detail::kSilentOption) != 0, heading, msg,
               detail::ProcField("FileSaveWarningHandler", CallerName), vbExclamation);
}

}  // namespace nrvsw
