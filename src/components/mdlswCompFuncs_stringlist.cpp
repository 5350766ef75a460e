// Component records as a text list for messages, grouped by the document they are seen from.
#include "app/clsApp.h"
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_detail.h"
#include "foundation/Existing.h"
#include "foundation/SharedNames.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Unicode.h"

namespace nrvsw {

using detail::kCompFuncsModule;
using platform::automation::EqualsNoCase;

namespace {

std::string Quoted(const std::string& value) { return "\"" + value + "\""; }

}  // namespace

// Each pass takes the document of the first remaining record, writes the records seen from it and
// keeps the rest for the next pass. Groups thus come in order of first appearance and records keep
// their order within a group: with the documents A, B, A the first pass writes records 1 and 3,
// the second record 2.
std::string GetComponentsStringList(const swComponentInfos& CompInfos, bool ShowFullName,
                                    bool ShowCustomName, bool ShowFullFileName, bool ShowFileName,
                                    bool ShowBaseName, bool TopDocFullFileName, bool TopDocFileName,
                                    bool TopDocBaseName, bool WithHeadings,
                                    const std::string& /*LineSeparator*/) {
  ProcScope scope(kCompFuncsModule, "GetComponentsStringList", {}, ScopeLines::None);
  std::string text;
  try {
    swComponentInfos todo = CompInfos;
    while (!todo.empty()) {
      const std::string groupDoc = todo.front().TopDocument;
      std::string display;
      // The last flag set wins: with all three set the base name is shown, with none an empty pair
      // of quotes.
      if (TopDocFullFileName) display = groupDoc;
      if (TopDocFileName) display = GetFileName(groupDoc);
      if (TopDocBaseName) display = GetFileBaseName(groupDoc);
      if (!text.empty()) text += std::string(kCrLf) + kCrLf + kCrLf;
      if (WithHeadings) text += Existing(ThisApp).Text(471) + " " + Quoted(display) + ":" + kCrLf;
      swComponentInfos later;
      for (const swComponentInfo& info : todo) {
        // The comparison ignores case, so two spellings of one path share a group. The first
        // record matches itself, so the list shrinks with each pass and the loop ends.
        if (!EqualsNoCase(info.TopDocument, groupDoc)) {
          later.push_back(info);
          continue;
        }
        std::string line;
        if (ShowFullName) line += "\t" + Quoted(info.FullName);
        if (ShowCustomName) line += "\t" + Quoted(info.CustomName);
        if (ShowFullFileName) line += "\t" + Quoted(info.FullFileName);
        if (ShowFileName) line += "\t" + Quoted(GetFileName(info.FullFileName));
        if (ShowBaseName) line += "\t" + Quoted(GetFileBaseName(info.FullFileName));
        if (!WithHeadings) line += "\t[" + Quoted(display) + "]";
        // After a heading the text is no longer empty, so a blank line separates the heading from
        // its first record.
        if (!text.empty()) text += kCrLf;
        text += line;
      }
      todo = std::move(later);
    }
  } catch (...) {
    scope.ReportError();
  }
  // After an error this is the text gathered up to then.
  return text;
}

}  // namespace nrvsw
