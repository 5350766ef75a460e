#pragma once
// A page set-up object: the application's, a document's or a drawing sheet's. Every value is read
// and set as given; a change marks the document that keeps the set-up as changed.
#include <functional>
#include <memory>

#include "platform/sldworks/DocumentModel.h"
#include "platform/sldworks/SwObject.h"

namespace platform::sldworks {

class ModelDoc2;

class PageSetup : public SwObject {
 public:
  // `values` finds the set-up at each use (its document may change meanwhile); `owner` is the
  // document that keeps it, null for the application's.
  PageSetup(std::function<model::PageSetup&()> values, std::shared_ptr<ModelDoc2> owner);

  // The values, as the member of that name reads them.
  const model::PageSetup& Read(std::string_view member) const;
  // Applies the member's change and marks the owner changed.
  void Change(std::string_view member, const std::function<void(model::PageSetup&)>& change);

  int PrintResolution() const;
  // The first argument is unused; a resolution of 0 or less is refused (false).
  bool SetPrintResolution(int unused, int resolution);

  const automation::MemberTable& Members() const override;

 private:
  std::function<model::PageSetup&()> values_;
  std::shared_ptr<ModelDoc2> owner_;
};

}  // namespace platform::sldworks
