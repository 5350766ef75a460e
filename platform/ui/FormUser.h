#pragma once
// Who acts on the forms, set like the answerer of the message boxes: a test's script, the
// terminal user of the command-line host, or nobody (every modal form is closed by its close box).
// The user gives one action line at a time in the words of FormActions.h ("click CmdOK",
// "select LstConfigNames 2"); nothing means the user has nothing more to do, and the form is
// closed by its close box. Every form shown is recorded with its snapshots at showing and closing.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

class Form;

struct ShownForm {
  std::string name;
  std::string atShowing;  // the snapshots
  std::string atClosing;
  std::vector<std::string> actions;      // what the user did, in order
  std::vector<std::string> rejected;     // lines the form could not read
  std::optional<std::int32_t> closedBy;  // the unload mode that closed it
};

using FormAnswerer = std::function<std::optional<std::string>(const Form& form)>;
void SetFormAnswerer(FormAnswerer answerer);
const FormAnswerer& CurrentFormAnswerer();

const std::vector<ShownForm>& ShownForms();
void ClearShownForms();
// The form's record (for the form's own bookkeeping).
std::size_t RecordShownForm(const std::string& name, const std::string& snapshot);
ShownForm& ShownFormRecord(std::size_t index);

// A test's user: acts on each form by its name with the lines given for that name, in order,
// across showings; a form whose lines have run out is closed by its close box. Installs itself
// and clears the record while it lives.
class FormScript {
 public:
  explicit FormScript(std::map<std::string, std::vector<std::string>> actions = {});
  FormScript(const std::string& formName, std::vector<std::string> actions)
      : FormScript(
            std::map<std::string, std::vector<std::string>>{{formName, std::move(actions)}}) {}
  ~FormScript();
  FormScript(const FormScript&) = delete;
  FormScript& operator=(const FormScript&) = delete;

  void Add(const std::string& formName, std::vector<std::string> actions);
  const std::vector<ShownForm>& Shown() const { return ShownForms(); }
  // The lines not yet used for the form.
  std::size_t Unused(const std::string& formName) const;

 private:
  std::map<std::string, std::deque<std::string>> actions_;
};

}  // namespace platform::ui
