#pragma once
// The mass properties of one configuration of a document (MassProperty), computed from the mass
// data that the file keeps for it: the mass is density x volume; a configuration without mass
// data (and a drawing) answers 0 throughout.
#include <memory>
#include <string>

#include "platform/sldworks/DocumentModel.h"
#include "platform/sldworks/SwObject.h"

namespace platform::sldworks {

class ModelDoc2;

class MassProperty : public SwObject {
 public:
  static constexpr automation::Guid kIid = iid::kMassProperty;

  MassProperty(std::shared_ptr<ModelDoc2> doc, std::string configuration)
      : doc_(std::move(doc)), configuration_(std::move(configuration)) {}

  double Mass() const;         // kg
  double Density() const;      // kg/m^3
  double Volume() const;       // m^3
  double SurfaceArea() const;  // m^2
  // Whether values are in system units (SI) or the document's; the stand-in's documents use SI.
  bool UseSystemUnits() const;
  void SetUseSystemUnits(bool value);

  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;

 private:
  model::MassData Data() const;
  std::shared_ptr<ModelDoc2> doc_;
  std::string configuration_;
  bool useSystemUnits_ = true;
};

}  // namespace platform::sldworks
