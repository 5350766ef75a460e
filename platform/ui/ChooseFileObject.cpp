// The file-choice automation object of the machine.
#include "platform/ui/ChooseFileObject.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/com/ClassRegistry.h"
#include "platform/ui/FileNameDialog.h"

namespace platform::ui {

namespace {

using automation::Args;
using automation::AutomationObject;
using automation::CBool;
using automation::CStr;
using automation::MemberList;
using automation::MemberTable;
using automation::Variant;

// Holds the filter strings in the order in which Add received them; ChooseFile::Show joins them in
// that order.
class FilterList final : public AutomationObject {
 public:
  std::vector<std::string> filters;
  const MemberTable& Members() const override {
    static const MemberTable table =
        MemberList<FilterList>("Filters")
            .Method("Add", {1, 0}, [](FilterList& f, Args& a) { f.filters.push_back(CStr(a[0])); })
            .Get("Count", [](FilterList& f, Args&) {
              return Variant(static_cast<std::int32_t>(f.filters.size()));
            });
    return table;
  }
};

// Keeps the property values between calls. Show passes on the title, the current fileName and the
// joined filters, and writes its result back into fileName and directory, so a second Show starts
// from the file chosen before.
class ChooseFile final : public AutomationObject {
 public:
  std::string title, directory, fileName;
  std::int32_t hwnd = 0;
  bool save = false, overwritePrompt = false, fileMustExist = false, readOnly = false,
       hideReadOnly = false, multiSelect = false, center = false;
  // Created with the object and handed out by the Filters property as the same list each time, so
  // whatever a caller adds there is what Show reads.
  std::shared_ptr<FilterList> filters = std::make_shared<FilterList>();

  // Asks the answerer; a confirmed answer with a folder sets Directory, its last part fileName.
  bool Show() {
    std::string filter;
    // The separator goes in only once the text is non-empty: "Parts|*.sldprt" and "All|*.*" become
    // "Parts|*.sldprt|All|*.*".
    for (const std::string& f : filters->filters) filter += (filter.empty() ? "" : "|") + f;
    const auto answer = ShowChooseFileNameDialog(title, fileName, filter, std::nullopt);
    // No answer and an empty answer both count as not confirmed, and return before fileName or
    // directory is touched.
    if (!answer || answer->empty()) return false;
    // "C:\Work\Bolt.sldprt" splits into directory "C:\Work" and fileName "Bolt.sldprt", the
    // backslash belonging to neither. An answer without a backslash leaves the earlier directory
    // in place.
    const auto cut = answer->find_last_of('\\');
    if (cut == std::string::npos) {
      fileName = *answer;
    } else {
      directory = answer->substr(0, cut);
      fileName = answer->substr(cut + 1);
    }
    return true;
  }

  const MemberTable& Members() const override {
    static const MemberTable table = [] {
      MemberList<ChooseFile> m("ChooseFile");
      // Adds a Get and a Let for one string field. The inner lambdas outlive this helper, so they
      // capture the member pointer by value; the reference to m is used only while the table is
      // being built. A Let finds the assigned value as the last argument.
      const auto text = [&m](const char* name, std::string ChooseFile::*field) {
        m.Get(name, [field](ChooseFile& c, Args&) {
           return Variant(c.*field);
         }).Let(name, [field](ChooseFile& c, Args& a) { c.*field = CStr(a.back()); });
      };
      const auto flag = [&m](const char* name, bool ChooseFile::*field) {
        m.Get(name, [field](ChooseFile& c, Args&) {
           return Variant(c.*field);
         }).Let(name, [field](ChooseFile& c, Args& a) { c.*field = CBool(a.back()); });
      };
      text("Title", &ChooseFile::title);
      text("Directory", &ChooseFile::directory);
      text("fileName", &ChooseFile::fileName);
      flag("Save", &ChooseFile::save);
      flag("OverwritePrompt", &ChooseFile::overwritePrompt);
      flag("FileMustExist", &ChooseFile::fileMustExist);
      flag("ReadOnly", &ChooseFile::readOnly);
      flag("HideReadOnly", &ChooseFile::hideReadOnly);
      flag("MultiSelect", &ChooseFile::multiSelect);
      flag("Center", &ChooseFile::center);
      m.Get("hwnd", [](ChooseFile& c, Args&) { return Variant(c.hwnd); })
          .Let("hwnd", [](ChooseFile& c, Args& a) { c.hwnd = automation::CLng(a.back()); })
          .Get("Filters",
               [](ChooseFile& c, Args&) { return Variant(automation::ObjectRef(c.filters)); })
          .Method("Show", [](ChooseFile& c, Args&) { return Variant(c.Show()); });
      return MemberTable(m);
    }();
    return table;
  }
};

// Runs during static initialization and ties the class id to a factory that makes a new ChooseFile
// on each call. The constant exists for that side effect. Registration is a separate step that
// waits for a call of RegisterChooseFileClass.
const bool kProvided = [] {
  com::ProvideMachineClass(kChooseFileClsid, [] { return std::make_shared<ChooseFile>(); });
  return true;
}();

}  // namespace

// Uses the same class id as the factory above; the two have to stay equal for a registered class
// to lead to ChooseFile.
void RegisterChooseFileClass() {
  com::RegisterClass({kChooseFileClsid, kChooseFileProgId, "Choose File Dialog Object",
                      "C:\\Windows\\System32\\DlgObjs.dll", ""});
}

void UnregisterChooseFileClass() { com::UnregisterClass(kChooseFileClsid); }

}  // namespace platform::ui
