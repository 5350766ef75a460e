#pragma once
// A drawing sheet and a drawing view. The first view of a sheet is the sheet itself (a view with
// the sheet's name and no model); the drawing views follow it.
#include <memory>
#include <string>

#include "platform/automation/Variant.h"
#include "platform/sldworks/DocumentModel.h"
#include "platform/sldworks/SwObject.h"

namespace platform::sldworks {

class ModelDoc2;
class PageSetup;

class Sheet : public SwObject {
 public:
  static constexpr automation::Guid kIid = iid::kSheet;

  Sheet(std::shared_ptr<ModelDoc2> drawing, std::size_t index);

  std::string GetName() const;
  // Seven numbers in this order: paper size, template type, scale numerator, scale denominator,
  // first-angle projection (1 or 0), width, height.
  automation::Variant GetProperties() const;
  std::string GetTemplateName() const;
  // The sheet's own page set-up, kept in the file (ModelDoc2_printing.cpp).
  std::shared_ptr<PageSetup> GetPageSetup();

  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;

 private:
  const model::Sheet& Data() const;
  std::shared_ptr<ModelDoc2> drawing_;
  std::size_t index_;
};

class View : public SwObject {
 public:
  // `view` -1 is the sheet's own view.
  View(std::shared_ptr<ModelDoc2> drawing, std::size_t sheet, int view);

  std::string GetName2() const;
  std::shared_ptr<View> GetNextView();  // null after the last view of the sheet
  std::string GetReferencedModelName() const;
  std::string ReferencedConfiguration() const;
  // A drawing view shows that configuration of its model; the sheet ignores it
  // (DrawingViewCreation.cpp).
  void SetReferencedConfiguration(const std::string& configuration);
  automation::Variant Position() const;  // x, y
  int Type() const;                      // swDrawingViewTypes_e; 1 for the sheet
  // The display mode (swDisplayMode_e); 0 for the sheet.
  int GetDisplayMode2() const;
  // A drawing view takes the mode and marks the drawing changed; the sheet refuses (false).
  bool SetDisplayMode3(bool useParent, int mode, bool facetted, bool edges);
  // Where the view stands, for the members that list its tables (BomTables.cpp).
  std::shared_ptr<ModelDoc2> Drawing() const { return drawing_; }
  std::size_t SheetIndex() const { return sheet_; }
  int ViewIndex() const { return view_; }

  const automation::MemberTable& Members() const override;

 private:
  const model::Sheet& SheetData() const;
  const model::View* Data() const;  // null for the sheet's own view
  std::shared_ptr<ModelDoc2> drawing_;
  std::size_t sheet_;
  int view_;
};

}  // namespace platform::sldworks
