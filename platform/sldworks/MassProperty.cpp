/*
 * Answers the mass figures of one configuration, looked up by name in the document's model. The
 * number getters go through Data(), which searches again on each call, so they follow later
 * changes to the model. Nothing is cached here; the only state of its own is the units flag.
 */
#include "platform/sldworks/MassProperty.h"

#include "platform/automation/Convert.h"
#include "platform/sldworks/ModelDoc2.h"

namespace platform::sldworks {

using automation::Args;
using automation::Variant;

model::MassData MassProperty::Data() const {
  const model::Configuration* config = model::FindConfiguration(doc_->Model(), configuration_);
  // A missing configuration and one without mass data are treated alike: both give a default
  // MassData instead of an error.
  return config && config->mass ? *config->mass : model::MassData{};
}

double MassProperty::Mass() const {
  Enter("Mass");
  const model::MassData data = Data();
  // For example, 7850 kg/m^3 times 0.002 m^3 gives 15.7 kg.
  return data.density * data.volume;
}

double MassProperty::Density() const {
  Enter("Density");
  return Data().density;
}

double MassProperty::Volume() const {
  Enter("Volume");
  return Data().volume;
}

double MassProperty::SurfaceArea() const {
  Enter("SurfaceArea");
  return Data().surfaceArea;
}

bool MassProperty::UseSystemUnits() const {
  Enter("UseSystemUnits");
  return useSystemUnits_;
}

void MassProperty::SetUseSystemUnits(bool value) {
  Enter("UseSystemUnits");
  // The flag is only remembered and read back; the figures above do not depend on it.
  useSystemUnits_ = value;
}

void* MassProperty::QueryInterface(const automation::Guid& iid) {
  // The result travels as void*, so the cast fixes the exact type that the caller must cast it
  // back to.
  if (iid == kIid) return static_cast<MassProperty*>(this);
  return SwObject::QueryInterface(iid);
}

const automation::MemberTable& MassProperty::Members() const {
  using M = MassProperty;
  static const automation::MemberList<M> table = [] {
    automation::MemberList<M> m("MassProperty");
    m.Get("Mass", [](M& p, Args&) { return Variant(p.Mass()); })
        .Get("Density", [](M& p, Args&) { return Variant(p.Density()); })
        .Get("Volume", [](M& p, Args&) { return Variant(p.Volume()); })
        .Get("SurfaceArea", [](M& p, Args&) { return Variant(p.SurfaceArea()); })
        .Get("UseSystemUnits", [](M& p, Args&) { return Variant(p.UseSystemUnits()); })
        .Let("UseSystemUnits", [](M& p, Args& a) { p.SetUseSystemUnits(automation::CBool(a[0])); });
    return m;
  }();
  return table;
}

}  // namespace platform::sldworks
