// The results of activating and of opening a document, and the rebuilds they call for.
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "session/mdlswDocErrors.h"
#include "session/mdlswDocErrors_state.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// An activation result is one code compared for equality, whereas an open result is a set of bits
// tested with a mask, so the two rebuild constants are not interchangeable.
constexpr std::int32_t kActivateNeedsRebuild = 2;
constexpr std::int32_t kOpenNeedsRebuild = 0x20;
constexpr char kQuote = '"';

// Dereferences the document without a test, so each caller checks the reference first.
Variant CallDocument(const ObjectRef& document, const char* member, Args args = {}) {
  return document->Invoke(member, InvokeKind::Method, args);
}

// Advice n: the lead-in text 249, a blank and text n.
std::string Advice(detail::ResumingSteps& steps, std::int32_t number) {
  // A text that cannot be fetched comes back empty, and the line break is still added, so the next
  // warning starts on its own line.
  return steps.Text(249) + " " + steps.Text(number) + kCrLf;
}

}  // namespace

// Showing the message and rebuilding are separate steps, so a box that fails does not keep the
// document from being rebuilt. A code other than 1 and 2 leaves the message empty, and the box
// call is still made with the heading.
void FileActivateErrorHandler(std::int32_t ErrorCode, const ObjectRef& Document,
                              const std::string& FileName, std::int32_t& DocType, bool RebuildFlag,
                              std::int32_t& RebuildOptions, const std::string& Heading) {
  constexpr auto kProc = "FileActivateErrorHandler";
  detail::ResumingSteps steps(kProc);
  const std::string heading = Heading + ": " + steps.Text(245) + " " + steps.Shown(FileName);
  std::string msg;
  if (ErrorCode == 1) msg = steps.Text(246);
  if (ErrorCode == kActivateNeedsRebuild) msg = steps.Text(247);
  steps.Step([&] { detail::ShowDocMessage(heading, msg, kProc, vbCritical); });
  if (ErrorCode != kActivateNeedsRebuild || !RebuildFlag || !Document) return;
  // DocType is written before the range test and the rebuild, so the caller has the type even when
  // the rebuild fails. If reading the type fails, DocType and RebuildOptions keep the caller's
  // values.
  steps.Step([&] {
    DocType = platform::automation::CLng(CallDocument(Document, "GetType"));
    // Leaves the lambda only; RebuildOptions stays as the caller passed it for other document
    // types.
    if (DocType < 1 || DocType > 3) return;
    RebuildOptions = 0;
    CallDocument(Document, "Rebuild", {Variant(RebuildOptions)});
  });
}

void FileOpenErrorHandler(std::int32_t Errors, std::int32_t Options, const ObjectRef& /*Document*/,
                          const std::string& FileName, const std::string& CallerName) {
  detail::ResumingSteps steps("FileOpenErrorHandler");
  const std::string shown = steps.Shown(FileName);
  const std::string heading = steps.Text(185) + " " + shown;
  // Each bit set replaces what the bits before it wrote: the last one is reported.
  std::string msg;
  const auto withAdvice = [&](std::string text) {
    return text + steps.Text(249) + " " + steps.Text(250) + kCrLf;
  };
  // The order of these tests is the order of precedence. With Errors 0x2001, bit 0x1 first writes
  // text 186, then bit 0x2000 overwrites it with text 189 and the advice.
  if (Errors & 0x1) msg = steps.Text(186) + kCrLf;
  if (Errors & 0x2) {
    msg = withAdvice(steps.Text(187) + " [" + kQuote + shown + kQuote + "].");
  }
  if (Errors & 0x400) msg = withAdvice(steps.Text(188));
  if (Errors & 0x2000) msg = withAdvice(steps.Text(189));
  if (Errors & 0x10000) msg = withAdvice(steps.Text(190));
  steps.Finish((Options & detail::kSilentOption) != 0, heading, msg,
               detail::ProcField("FileOpenErrorHandler", CallerName), vbCritical);
}

// Unlike the error handler, this one appends a passage for each bit it knows. Warnings 0x22 gives
// text 254 with advice 255, then text 261 with advice 262, and in a silent open also the outcome
// of the rebuild.
void FileOpenWarningHandler(std::int32_t Warnings, std::int32_t Options, const ObjectRef& Document,
                            const std::string& FileName, const std::string& CallerName) {
  detail::ResumingSteps steps("FileOpenWarningHandler");
  const bool silent = (Options & detail::kSilentOption) != 0;
  const std::string shown = steps.Shown(FileName);
  const std::string heading = steps.Text(248) + " " + shown;
  std::string msg;
  if (Warnings & 0x1) {
    msg += steps.Text(251) + " [" + kQuote + shown + kQuote + "]" + steps.Text(252) +
           Advice(steps, 253);
  }
  if (Warnings & 0x2) msg += steps.Text(254) + Advice(steps, 255);
  if (Warnings & 0x4) msg += steps.Text(256) + Advice(steps, 255);
  if (Warnings & 0x8) msg += steps.Text(257) + Advice(steps, 258);
  if (Warnings & 0x10) msg += steps.Text(259) + Advice(steps, 260);
  if (Warnings & kOpenNeedsRebuild) {
    msg += steps.Text(261) + Advice(steps, 262);
    // Rebuilding has to come before Finish, because its outcome becomes part of the logged
    // message.
    if (silent && Document) {
      steps.Step([&] {
        // The call is completed before msg is touched: if it throws, the step is reported, no
        // outcome line is added, and the remaining bits are still handled.
        const bool rebuilt =
            platform::automation::CBool(CallDocument(Document, "ForceRebuild3", {Variant(false)}));
        msg += std::string(rebuilt ? "Force Rebuild successful"
                                   : "Force Rebuild returned rebuild errors") +
               kCrLf;
      });
    }
  }
  if (Warnings & 0x40) msg += steps.Text(263) + Advice(steps, 264);
  if (Warnings & 0x80) msg += steps.Text(266) + Advice(steps, 267);
  // From this bit on, a warning has its own text without advice.
  if (Warnings & 0x100) msg += steps.Text(268) + kCrLf;
  if (Warnings & 0x200) msg += steps.Text(269) + kCrLf;
  if (Warnings & 0x400) msg += steps.Text(196) + kCrLf;
  if (Warnings & 0x800) msg += steps.Text(197) + kCrLf;
  if (Warnings & 0x1000) msg += steps.Text(198) + kCrLf;
  if (Warnings & 0x2000) msg += steps.Text(199) + kCrLf;
  steps.Finish(silent, heading, msg, detail::ProcField("FileOpenWarningHandler", CallerName),
               vbExclamation);
}

}  // namespace nrvsw
