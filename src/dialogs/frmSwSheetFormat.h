#pragma once
// The sheet-format choice for a new drawing: one of SolidWorks' sheet-format files (the standard
// formats first, under their display names), another file typed or browsed for, or no sheet
// format and a paper size of the user's own in millimetres. The opener sets the type and size
// fields, shows the dialog modally and reads the fields back when CancelDlg is False.
#include <cstdint>
#include <string>

#include "foundation/LogText.h"
#include "platform/automation/Variant.h"
#include "platform/ui/Form.h"

namespace platform::ui {
class CheckBox;
class CommandButton;
class CommonDialog;
class Frame;
class Image;
class Label;
class ListBox;
class OptionButton;
class TextBox;
}  // namespace platform::ui

namespace nrvsw {

// The template types the dialog hands back.
inline constexpr std::int32_t kSheetFormatFromFile = 12;
inline constexpr std::int32_t kSheetFormatNone = 13;
// SolidWorks' paper-size code of a size that is none of the standard ones.
inline constexpr std::int32_t kPaperSizeUserDefined = 12;

// A length in metres as the dialog shows it: millimetres with two decimals in the user's locale
// and "mm" ("297,00mm").
std::string SizeText(double metres);

class frmSwSheetFormat : public platform::ui::Form {
 public:
  frmSwSheetFormat();

  // The chosen sheet-format file; kept between showings.
  std::string DwgTemplateFile;
  // 12 a file, 13 no sheet format; at an opening 0 to 12 ask for the standard-size mode, 13 for
  // the user-defined one. While open it may hold the standard code of the entry taken.
  std::int32_t DwgTemplateType = 0;
  std::int32_t DwgPaperSize = 0;
  double DwgPaperHeight = 0;  // metres
  double DwgPaperWidth = 0;
  bool CancelDlg = false;
  platform::automation::Variant SheetFormatPaths;
  // The files in the order of the list's entries.
  platform::automation::Variant SheetFormats;
  platform::automation::Variant StdSheetFormats;
  platform::automation::Variant StdSheetFormatNames;
  bool PaperHeightInvalid = false;
  bool PaperWidthInvalid = false;

  // Puts the standard formats among the files first, in code order under their display names,
  // the others after them under their base names, into the list (item datum: the standard code,
  // 12 for others) and the two standard arrays. Returns the files in list order; Empty when no
  // entry was added.
  static platform::automation::Variant GetSheetFormatsSorted(
      const platform::automation::Variant& SheetFormats, platform::ui::ListBox& list,
      platform::automation::Variant& StdSheetFormats,
      platform::automation::Variant& StdSheetFormatNames);
  // The code, width and height (metres) of the standard format of that display name; 12, 0, 0
  // for a name that is none.
  static platform::automation::Variant GetStdSheetFormatPaperSizes(
      const std::string& StdSheetFormatName);

 protected:
  void BuildLayout() override;
  void Form_Initialize() override;
  void Form_Load() override;
  void Form_QueryUnload(std::int32_t& Cancel, std::int32_t UnloadMode) override;
  void Form_Terminate() override;

 private:
  void OptSheetFormatType_Click(std::int32_t Index);
  void LstSheetFormats_Click();
  void TxtSheetFormat_Change();
  void CmdCustomSheetFormat_Click();
  void CmdOK_Click();
  void CmdCancel_Click();
  void CmdHelp_Click();
  bool ShowPreview(const std::string& DocFullName);
  bool OnOK();
  bool CheckPaperSizeInput();
  void ResetDlgResults();

  // The name handling's steps.
  void TakeSheetFormatName(const std::string& text);
  void ShowSheetFormatSizes(bool standardEntry, std::int32_t entry);
  // The current choice as the log lines show it.
  NameValues DlgValues(NameValues first = {}) const;
  // Tells the user and gives the dialog back the foreground.
  void WarnUser(const std::string& message);

  platform::ui::OptionButton* optStandard_ = nullptr;  // OptSheetFormatType(0)
  platform::ui::OptionButton* optUserSize_ = nullptr;  // OptSheetFormatType(1)
  platform::ui::ListBox* lstSheetFormats_ = nullptr;
  platform::ui::TextBox* txtSheetFormat_ = nullptr;
  platform::ui::CommandButton* cmdCustomSheetFormat_ = nullptr;
  platform::ui::CheckBox* chkShowSheetFormat_ = nullptr;
  platform::ui::Label* lblPaperWidth_ = nullptr;
  platform::ui::TextBox* txtPaperWidth_ = nullptr;
  platform::ui::Label* lblPaperHeight_ = nullptr;
  platform::ui::TextBox* txtPaperHeight_ = nullptr;
  platform::ui::CommandButton* cmdOK_ = nullptr;
  platform::ui::CommandButton* cmdCancel_ = nullptr;
  platform::ui::CommandButton* cmdHelp_ = nullptr;
  platform::ui::Label* lblPreview_ = nullptr;
  platform::ui::Frame* fraPreview_ = nullptr;
  platform::ui::Image* imgPreview_ = nullptr;
  platform::ui::Label* lblSheetFormatWidthCaption_ = nullptr;
  platform::ui::Label* lblSheetFormatWidth_ = nullptr;
  platform::ui::Label* lblSheetFormatHeightCaption_ = nullptr;
  platform::ui::Label* lblSheetFormatHeight_ = nullptr;
  platform::ui::CommonDialog* comDlg_ = nullptr;
};

}  // namespace nrvsw
