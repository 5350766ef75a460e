#pragma once
// The dialogs that the document functions open, over SolidWorks' stand-in: the library of the
// dialog fixture with SolidWorks' application as the session's CAD application, inside its process
// and of a revision that draws previews, and the dialog texts a test gives.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "platform/automation/Dispatch.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/ui/FormUser.h"
#include "support/session_double.h"

namespace nrvtest {

// The session double with what these dialogs ask of it besides: SolidWorks' revision and the
// session's Document Manager access object.
class CadSessionDouble : public SessionDouble {
 public:
  using SessionDouble::SessionDouble;
  std::string revision = "17.0.0";
  platform::automation::ObjectRef documentManager =
      std::make_shared<platform::automation::Dispatch>();
  int documentManagerCalls = 0;
  std::string RevisionNumber() override { return revision; }
  platform::automation::ObjectRef DocumentManager() override {
    ++documentManagerCalls;
    return documentManager;
  }
};

// The world: the library with its dialogs' neighbours (as DialogTest), SolidWorks' application as
// the session's CAD application.
class CadDialogTest : public ::testing::Test,
                      protected world::LibraryWorld,
                      protected DialogLibrary {
 protected:
  CadDialogTest() : DialogLibrary(workspace_) {
    nrvsw::gSwApp = app;
    session_->cadApp = app;
    session_->addInSession = true;
    session_->window = cadWindow_;
    nrvsw::gSldWorks4EDM = session_;
  }

  static void UseTexts(const std::vector<std::pair<std::int32_t, std::string>>& texts) {
    for (const auto& [index, text] : texts) nrvsw::AppSetText(index, text);
  }
  const platform::ui::ShownForm& LastShown() const { return platform::ui::ShownForms().back(); }

  std::shared_ptr<platform::sldworks::SldWorksApp> app = platform::sldworks::SldWorksApp::Create();
  std::shared_ptr<CadSessionDouble> session_ = std::make_shared<CadSessionDouble>(journal_);
};

}  // namespace nrvtest
