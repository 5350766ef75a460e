// What the run does after each pass: after a check pass the user sees what Norvane does not know
// and decides, after the save pass the references are replaced, the start document is reopened
// under its new name and the closing steps follow.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "components/mdlswCompFuncs.h"
#include "foundation/Existing.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "saveas/mdlswSaveAs_run.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswEnums.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// Decides after each pass whether the run ends, asks the user, checks again or finishes.
// EvaluatePass compares AllDocsKnown with the mode, then sends a check pass to EvaluateCheckPass
// and a save pass to FinishSavePass. No pass is started here: the outcome is left in the shared
// SaveAsRun, where LoopEnds stops the caller's loop, DoSaveAsNone chooses between checking and
// saving, and the bits added to ComponentLoadMode carry over to the next walk.
constexpr const char* kProc = "SW_SaveAsToNorvane";
constexpr std::int32_t kYes = 6;
// By the Windows message box convention 292 is 36 + 256, where 256 makes the second button the
// default, so that Enter answers No.
constexpr std::int32_t kButtonsOkInfo = 64, kButtonsYesNo = 36, kButtonsYesNoSecond = 292;
const std::string kBr = kCrLf;
// Must stay below kBr, because strings at namespace scope are initialized in the order of their
// definitions.
const std::string kBr2 = kBr + kBr;

std::int32_t Ask(const std::string& message, std::int32_t buttons, const std::string& title) {
  return Existing(ThisApp).MsgToUser(Variant(message), kSaveAsModule, kProc, buttons,
                                     Variant(title));
}

// Documents come first, then components, with a blank line between them only when both exist. An
// empty result means that the walk listed nothing unknown, and AnswerCheckPass branches on that.
std::string UnknownList(const SaveAsRun& run) {
  std::string list;
  if (!run.walk.UnknownDocs.empty()) {
    std::vector<Variant> names(run.walk.UnknownDocs.begin(), run.walk.UnknownDocs.end());
    list = SaveAsText(465) + " " + SaveAsText(467) + kBr2 +
           ArgsEnumToString(Variant(SafeArray::Of(std::move(names))), true, true, false, "\"", "\"",
                            kBr);
  }
  if (!run.walk.CompInfos.empty()) {
    if (!list.empty()) list += kBr2;
    list += SaveAsText(466) + " " + SaveAsText(467) + kBr2 +
            GetComponentsStringList(run.walk.CompInfos, true, false, false, false, false, false,
                                    false, false, false, kBr);
  }
  return list;
}

// With DoSaveAsNone cleared, the next turn of the loop is a save pass. Load bit 1 joins the bits
// already set: 8 becomes 9, and 40 becomes 41.
void GoToSavePass(SaveAsRun& run) {
  run.DoSaveAsNone = false;
  run.walk.ComponentLoadMode |= 1;
}

// The list of what Norvane does not know, with the question, notice or failure of the mode.
void AnswerCheckPass(SaveAsRun& run, bool mode20) {
  std::string message = UnknownList(run);
  if (!message.empty()) {
    message += run.ParentSuccess
                   ? kBr2
                   : kBr + SaveAsText(649) + kBr + SaveAsText(650) + kBr + SaveAsText(651) + kBr2;
    if (run.DoSaveAsCopy()) {
      Ask(message + SaveAsText(mode20 ? 469 : 470), kButtonsOkInfo, SaveAsText(202));
      run.LoopEnds = true;
    } else if (run.CheckKnownOnly) {
      Ask(message + SaveAsText(469), kButtonsOkInfo, SaveAsText(5));
      run.LoopEnds = true;
    } else if (Ask(message + SaveAsText(468), kButtonsYesNo, SaveAsText(5)) == kYes) {
      GoToSavePass(run);
    } else {
      run.LoopEnds = true;
    }
  } else if (run.ParentSuccess) {
    // With nothing unknown and no failure, a copy run goes on to its save pass without a question,
    // while other runs end.
    if (run.DoSaveAsCopy())
      run.DoSaveAsNone = false;
    else
      run.LoopEnds = true;
  } else {
    message = SaveAsText(645);
    if (run.CheckKnownOnly) {
      Ask(message + kBr + SaveAsText(652) + kBr + SaveAsText(653), kButtonsOkInfo,
          run.MessageTitle);
      run.LoopEnds = true;
    } else if (Ask(message + kBr + SaveAsText(646) + kBr + SaveAsText(647) + kBr2 + SaveAsText(648),
                   kButtonsYesNoSecond, run.MessageTitle) == kYes) {
      // DoSaveAsNone stays set, so Yes leads to another check pass with load bit 1 and not to
      // saving.
      run.walk.ComponentLoadMode |= 1;
    } else {
      run.LoopEnds = true;
    }
  }
}

void EvaluateCheckPass(SaveAsRun& run, bool mode20) {
  const std::int32_t load = run.walk.ComponentLoadMode;
  // Tested first, so a lightweight component takes precedence over a suppressed one and over the
  // list of unknown files.
  if (run.walk.AnyLightweightCompFound && (load & 8)) {
    run.RunMessage = SaveAsText(622) + kBr2 + SaveAsText(623) + kBr2;
    run.LoopEnds = true;
  } else if (run.walk.AnySuppressedCompFound && (load & 8) && !(load & 32)) {
    const std::string question =
        SaveAsText(685) + kBr2 + SaveAsText(686) + kBr2 + SaveAsText(687) + kBr;
    // Yes turns load mode 8 into 40. With bit 32 set, a following check pass skips this branch and
    // does not ask again.
    if (Ask(question, kButtonsYesNoSecond, run.MessageTitle) == kYes)
      run.walk.ComponentLoadMode |= 32;
    else
      run.LoopEnds = true;
  } else {
    AnswerCheckPass(run, mode20);
  }
  // An empty value reads as "not all known" in AllKnownMatchesMode; StartPass sets true again.
  run.walk.AllDocsKnown = Variant();
}

void NothingToDo(SaveAsRun& run, bool mode20) {
  run.LoopEnds = true;
  if (run.SuppressAllOKMsg) return;
  if (mode20)
    run.RunMessage = SaveAsText(run.DoSaveAsCopy() ? 108 : 107) + kBr;
  else
    run.RunMessage = SaveAsText(97) + kBr + SaveAsText(run.DoSaveAsCopy() ? 99 : 98) + kBr;
  if (run.DoSaveAsNone && !run.ParentSuccess)
    run.RunMessage += kBr + SaveAsText(652) + kBr + SaveAsText(653) + kBr2;
}

// A copy run goes on when all files are known, other runs when they are not. With AllDocsKnown
// true the result is true for a copy run and false otherwise; with false or a value that is not
// Boolean it is the reverse.
bool AllKnownMatchesMode(const SaveAsRun& run) {
  const Variant& known = run.walk.AllDocsKnown;
  const bool allKnown = known.Kind() == platform::automation::VarType::Boolean && known.AsBool();
  return allKnown == run.DoSaveAsCopy();
}

}  // namespace

void EvaluatePass(SaveAsRun& run, bool mode20) {
  // DoSaveAsAll goes on whatever AllDocsKnown says, since its passes take both known and unknown
  // files.
  if (!AllKnownMatchesMode(run) && !run.DoSaveAsAll()) {
    NothingToDo(run, mode20);
  } else if (run.DoSaveAsNone) {
    EvaluateCheckPass(run, mode20);
  } else {
    FinishSavePass(run, mode20);
  }
}

}  // namespace nrvsw::detail
