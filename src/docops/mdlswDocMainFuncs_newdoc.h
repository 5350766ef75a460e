#pragma once
// One call of SW_NewDoc or SW_NewDoc2: its arguments (written back when it returns), its working
// values and the phases that run one after the other. Each phase returns false when the call
// ends there.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

struct NewDocRun {
  // --- which procedure runs: SW_NewDoc2 has no type mask, no RapidDraft and no version gate, and
  // asks SolidWorks itself for the template
  bool isNewDoc2 = false;
  const char* Proc() const { return isNewDoc2 ? "SW_NewDoc2" : "SW_NewDoc"; }

  // --- the arguments
  std::string FullFileName;
  std::int32_t DocType = 0;
  bool SelectTemplate = false;
  std::int32_t DocTemplateTypes = 0;
  std::string DocTemplate;
  std::int32_t DwgTemplateType = 0;
  std::string CustomDwgTemplate;
  std::int32_t DwgPaperSize = 0;
  double DwgPaperWidth = 0;
  double DwgPaperHeight = 0;
  bool RapidDraft = false;

  // --- the working values
  platform::automation::ObjectRef doc;
  std::int32_t TemplateDocType = 0;
  bool AlwaysUseDefaultTemplates = false;  // SolidWorks' preference; False while not read
  std::int32_t DocTemplateType = 0;        // the type bit of the last file pattern
  bool SelectDwgTemplate = false;
  double ScaleNumerator = 1;
  double ScaleDenominator = 1;
  bool FirstAngle = false;
  std::string DocTitle;
  std::string ORXKEY;
};

// The document type and template from the file name and the template (patterns, a template of
// another type).
void TakeTypeFromNames(NewDocRun& r);
// Norvane versions that make no new records make no new document either; false then.
bool PassesVersionGate(NewDocRun& r);
// Whether the template must be chosen, from SolidWorks' default-template preference.
void DecideTemplateChoice(NewDocRun& r);
// The template dialog or SolidWorks' template choice when it is needed; false when cancelled.
bool ChooseTemplate(NewDocRun& r);
// Creates the document by its type and gives a new drawing a usable sheet format; false when
// nothing was created.
bool CreateDocument(NewDocRun& r);
// Norvane's record, the save under its file name, the RapidDraft reopen, user and date, the
// property update and the activation; false when the call ends before the activation.
bool RegisterAndSave(NewDocRun& r);

}  // namespace nrvsw::detail
