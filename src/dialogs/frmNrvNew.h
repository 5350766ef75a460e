#pragma once
// The new-record dialog: the user settles the free name, the document id and thereby the file
// name of a record Norvane has just made. Each change goes to Norvane at once, in the vocabulary
// of its main version (4: the record by its file name; 5: by its key); the comment line tells
// the outcome, and the final values are left in public fields whenever the dialog is asked to
// close.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/Form.h"

namespace platform::ui {
class CommandButton;
class Frame;
class Label;
class TextBox;
}  // namespace platform::ui

namespace nrvsw {

class frmNrvNew : public platform::ui::Form {
 public:
  frmNrvNew();

  // The results, written at every close request, refused or not.
  std::string NewNrvFullFileName;
  std::string NewNrvDocId;
  std::string NewNrvBezeichnung;  // empty while Norvane accepted no free name
  // True while the pending close must be refused.
  bool UnloadCancel = false;

  // The record as it stands, each value trimmed; the free name is tried once at loading. To be
  // called before the dialog is shown.
  void SetForm(const std::string& setNrvFullFileName, const std::string& setNrvDocId,
               const std::string& setBezeichnung, const std::string& setORXKEY);
  // The record's long description: written (the answer not read) and read.
  void SetComment(const std::string& NewComment);
  std::string GetComment();

 protected:
  void BuildLayout() override;
  void Form_Load() override;
  void Form_QueryUnload(std::int32_t& Cancel, std::int32_t UnloadMode) override;

 private:
  // Where a request addresses the record.
  struct RecordAddress {
    std::string fileName;
    std::string orxKey;
  };
  RecordAddress ByFile() const { return {currentFullFileName_, {}}; }
  RecordAddress ByKey() const { return {{}, orxKey_}; }

  // Runs a procedure's body; a failure goes to the connection layer's error handler under the
  // procedure's name, and the procedure is left.
  static void RunGuarded(const char* procName, const std::function<void()>& body);

  void CmdClose_Click();
  void TxtNrvFreeName_Validate(bool& Cancel);
  void TxtNrvDocID_Validate(bool& Cancel);
  void CloseRequested();
  void CopyResults();
  void ShowFileName();

  // The Norvane side (frmNrvNew_requests.cpp).
  void NrvChangeBezeich(const std::string& NewBezeichnung);
  void NrvChangeDocID(const std::string& NewDocId);
  std::string RequestDocIdV4(const std::string& NewDocId);
  std::string RequestDocIdV5(const std::string& NewDocId);
  void TakeDocIdResult(std::string result, const std::string& NewDocId, const std::string& oldDocId,
                       const std::string& oldFullFileName);
  static std::int32_t Call(const std::string& function, const std::string& argumentText,
                           std::int32_t context, RecordAddress address, std::int32_t callReturn);
  static std::string Read(const std::string& expression, const char* requestChar,
                          std::int32_t context, RecordAddress address);

  std::string orxKey_;
  std::string currentDocId_;
  std::string currentFullFileName_;
  std::string acceptedBezeichnung_;
  std::string requestedBezeichnung_;
  // A close request failed: the next one goes through, so a failing Norvane cannot hold the user.
  bool closeFailed_ = false;

  platform::ui::Label* lblBezeichnung_ = nullptr;
  platform::ui::TextBox* txtNrvFreeName_ = nullptr;
  platform::ui::Label* lblDocID_ = nullptr;
  platform::ui::TextBox* txtNrvDocID_ = nullptr;
  platform::ui::Label* lblFileName_ = nullptr;
  platform::ui::TextBox* txtNrvFileName_ = nullptr;
  platform::ui::CommandButton* cmdClose_ = nullptr;
  platform::ui::Frame* fraComment_ = nullptr;
  platform::ui::Label* lblComment_ = nullptr;
};

}  // namespace nrvsw
