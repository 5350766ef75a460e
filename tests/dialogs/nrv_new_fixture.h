#pragma once
// The new-record dialog over the real call layer and a scripted Norvane (connected by callback
// object or DDE, main version 4 or 5), with the CAD initials "SW" and the connection texts at the
// application core's offset 500: connection text n reads "T<n>". The user acts line by line; what
// the user saw before each line is kept.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/frmNrvNew.h"
#include "dialogs/mdlDialogs.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/call_layer_fixture.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormUser.h"

namespace nrvnewtest {

// What the user sees of the dialog, and the results it holds.
struct View {
  std::string freeName, docId, fileName, comment, focus;
  std::int32_t caret = -1;  // in the focused box
  std::string newBezeichnung, newDocId, newFullFileName;
};

class NrvNewTest : public nrvcallstest::CallLayerTest {
 protected:
  static constexpr const char* kFile = "C:\\Work\\4711.sldprt";
  static constexpr const char* kKey = "815";

  NrvNewTest() {
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    State().globals.CAD_ID = "SW";
    State().globals.TxNrvOffset = 500;
    SafeArray table(platform::automation::VarType::Variant, {{0, 700}});
    for (std::int32_t n = 13; n <= 53; ++n) table.Set(500 + n, Variant("T" + std::to_string(n)));
    State().globals.TxTable = Variant(std::move(table));
    nrvsw::gNRV4CAD3D = connection;
  }
  ~NrvNewTest() override {
    platform::ui::SetFormAnswerer(nullptr);
    nrvsw::UnloadDialog("frmNrvNew");
    nrvsw::gNRV4CAD3D.reset();
  }

  static nrvsw::frmNrvNew& Dialog() { return nrvsw::NrvNewForm(); }

  static View Seen() {
    const nrvsw::frmNrvNew& dialog = Dialog();
    auto text = [&](const char* name) { return dialog.Named(name).Caption(); };
    const auto* focus = dialog.ActiveControl();
    const auto* box = dynamic_cast<const platform::ui::TextBox*>(focus);
    return {text("TxtNrvFreeName"),
            text("TxtNrvDocID"),
            text("TxtNrvFileName"),
            text("LblComment"),
            focus ? focus->Name() : std::string(),
            box ? box->SelStart() : -1,
            dialog.NewNrvBezeichnung,
            dialog.NewNrvDocId,
            dialog.NewNrvFullFileName};
  }

  // Sets the record up and shows the dialog to a user with these lines; views_ holds what the
  // user saw before each line and once more when the lines had run out (the close box follows).
  void Show(std::vector<std::string> actions, const std::string& name = {},
            const std::string& docId = "4711") {
    std::deque<std::string> lines(actions.begin(), actions.end());
    views_.clear();
    platform::ui::ClearShownForms();
    platform::ui::SetFormAnswerer([&](const platform::ui::Form&) -> std::optional<std::string> {
      views_.push_back(Seen());
      if (lines.empty()) return std::nullopt;
      std::string line = lines.front();
      lines.pop_front();
      return line;
    });
    Dialog().SetForm(kFile, docId, name, kKey);
    Dialog().Show(true);
    platform::ui::SetFormAnswerer(nullptr);
  }

  static const platform::ui::ShownForm& LastShown() { return platform::ui::ShownForms().back(); }

  std::vector<View> views_;
};

}  // namespace nrvnewtest
