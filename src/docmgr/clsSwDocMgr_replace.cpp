// ReplaceReference: the replacement of one file reference, its check against the document's
// reference list read before and after, and the report line in Norvane's work folder.
#include "docmgr/DmScope.h"
#include "docmgr/clsSwDocMgr.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/DateTime.h"
#include "platform/automation/Format.h"
#include "platform/automation/Strings.h"
#include "platform/win/NumberedFiles.h"

namespace nrvsw {

using platform::automation::Len;
using platform::automation::Mid;
using platform::automation::UCase;
using platform::automation::Variant;

namespace {
constexpr const char* kClass = "clsSwDocMgr";

// What the replacement found out; the exit line shows all of it.
struct ReplaceOutcome {
  bool Success = false;
  bool OldRefExists = false;
  bool NewRefExists = false;
  std::int32_t OldRefIndex = 0;
  std::int32_t NewRefIndex = 0;
  std::int32_t oldCount = 0;  // entries of the lists, 0 while a list was not read
  std::int32_t newCount = 0;
};

// "OldReferences:" and one line per entry, "OldReference(0)=..." (the new list is worded
// "NewReferences(0)=...").
std::string ListText(const char* heading, const char* entryLabel, const Variant& list) {
  std::string text = std::string(heading) + ":\r\n";
  const auto& array = list.AsArray();
  for (std::int32_t i = array.LBound(); i <= array.UBound(); ++i) {
    text += std::string(entryLabel) + "(" + std::to_string(i) + ")=\"" +
            platform::automation::CStr(array.At(i)) + "\"\r\n";
  }
  return text;
}

void LogDetail(const std::string& message) {
  AppLogChannel().logMsg(NrvLogHiddenMsg, message, kClass, "ReplaceReference");
}

// The first entry that occurs, ignoring case, anywhere inside `name`.
bool FindInList(const std::string& name, const Variant& list, std::int32_t& index) {
  return IsItemInArray(Variant(name), list, index, true, true, true);
}

// The report line: date, time, origin, check flag, the old name, the arrow, the new name.
std::string ReportLine(bool CheckSuccess, bool Success, const std::string& OldReference,
                       const std::string& NewReference) {
  const std::string date = platform::automation::Format(platform::automation::Now(), "dd.mm.yyyy");
  return date + " " + GetTime(true, true) + "    SW_ReplaceReferences    [" +
         std::string(DmMessage().Flag("CheckSuccess", CheckSuccess)) + "]    \"" + OldReference +
         "\"" + (Success ? " ---> " : " -X-> ") + "\"" + NewReference + "\"";
}

std::string WorkPath() { return gNRV4CAD3D ? gNRV4CAD3D->WorkPath() : std::string(); }
}  // namespace

bool clsSwDocMgr::ReplaceReference(const std::shared_ptr<ISwDMDocument>& Document,
                                   std::string& OldReference, const std::string& NewReference,
                                   bool CheckSuccess, const Variant& OldReferences) {
  DmScope scope(kClass, "ReplaceReference",
                DmMessage()
                    .Text("OldReference", OldReference)
                    .Text("NewReference", NewReference)
                    .Flag("CheckSuccess", CheckSuccess));
  ReplaceOutcome out;
  std::shared_ptr<ISwDMSearchOption> option;
  std::int16_t fileNo = 0;
  scope.Run([&] {
    if (CheckSuccess) {
      option = GetSearchOptionObject();
      if (option) option->SetSearchFilters(48);
    }
    // Nothing to replace: no report either.
    if (!Document || UCase(NewReference) == UCase(OldReference)) return;

    std::string oldListText;
    if (CheckSuccess) {
      const Variant oldList =
          OldReferences.IsMissing() ? Document->GetAllExternalReferences(option) : OldReferences;
      if (!oldList.IsEmpty()) {
        if (oldList.IsArray()) {
          out.oldCount = ArrayItemsCount(oldList);
          if (DmNeedLog(NrvLogHiddenMsg))
            oldListText = ListText("OldReferences", "OldReference", oldList);
        }
        out.OldRefExists = FindInList(OldReference, oldList, out.OldRefIndex);
        // The file stores the name without its drive: hand it over in that form.
        if (out.OldRefExists) {
          const std::string hit = platform::automation::CStr(oldList.AsArray().At(out.OldRefIndex));
          if (UCase(hit) != UCase(OldReference) && Len(OldReference) == Len(hit) + 2 &&
              Mid(OldReference, 3) == hit && Mid(OldReference, 2, 1) == ":") {
            OldReference = hit;
          }
        }
      }
    } else if (Mid(OldReference, 2, 1) == ":") {
      OldReference = Mid(OldReference, 3);
    }

    Document->ReplaceReference(OldReference, NewReference);

    if (CheckSuccess) {
      const Variant newList = Document->GetAllExternalReferences(option);
      if (!newList.IsEmpty()) {
        if (newList.IsArray()) {
          out.newCount = ArrayItemsCount(newList);
          if (DmNeedLog(NrvLogHiddenMsg)) {
            LogDetail(oldListText);
            LogDetail(ListText("NewReferences", "NewReferences", newList));
          }
        }
        out.NewRefExists = FindInList(NewReference, newList, out.NewRefIndex);
      }
      out.Success =
          out.NewRefExists && (out.OldRefIndex == out.NewRefIndex || out.OldRefIndex == -1);
    } else {
      out.Success = true;
    }

    const std::string report = ReportLine(CheckSuccess, out.Success, OldReference, NewReference);
    fileNo = platform::win::FreeFile();
    platform::win::Open(
        WorkPath() + (out.Success ? "ReplacedReferences" : "ReplaceFailedReferences") + ".txt",
        platform::win::OpenMode::Append, fileNo);
    // Each record is followed by an empty line.
    platform::win::PrintLine(fileNo, report + "\r\n");
    platform::win::Close(fileNo);
  });
  option.reset();
  if (fileNo != 0) platform::win::Close(fileNo);
  scope.Exit(DmMessage()
                 .Text("OldReference", OldReference)
                 .Text("NewReference", NewReference)
                 .Flag("CheckSuccess", CheckSuccess)
                 .Flag("Success", out.Success)
                 .Flag("OldRefExists", out.OldRefExists)
                 .Flag("NewRefExists", out.NewRefExists)
                 .Number("OldRefIndex", out.OldRefIndex)
                 .Number("NewRefIndex", out.NewRefIndex)
                 .Number("OldReferencesCount", out.oldCount)
                 .Number("NewReferencesCount", out.newCount));
  return out.Success;
}

}  // namespace nrvsw
