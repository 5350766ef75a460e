/*
 * Gives automation access to a set of page values that lives elsewhere. The object keeps a
 * function that finds the values and, where there is one, the document that owns them. Reads go
 * through Read and writes through Change, which both announce the member by name first; Change
 * then marks the owner as changed. The member table ties most names directly to a field, while the
 * print resolution has its own checked setter.
 */
#include "platform/sldworks/PageSetup.h"

#include "platform/automation/Convert.h"
#include "platform/sldworks/ModelDoc2.h"

namespace platform::sldworks {

using automation::Args;
using automation::MemberList;
using automation::Params;
using automation::Variant;
using Values = model::PageSetup;

PageSetup::PageSetup(std::function<model::PageSetup&()> values, std::shared_ptr<ModelDoc2> owner)
    : values_(std::move(values)), owner_(std::move(owner)) {}

// The result refers to the live values, not a copy, so use it at once and do not keep it.
const model::PageSetup& PageSetup::Read(std::string_view member) const {
  Enter(member);
  return values_();
}

// The owner is marked after the change has run, so a change that throws leaves it unmarked.
// Setting a value equal to the old one still marks it.
void PageSetup::Change(std::string_view member,
                       const std::function<void(model::PageSetup&)>& change) {
  Enter(member);
  change(values_());
  if (owner_) owner_->MarkDirty();
}

int PageSetup::PrintResolution() const { return Read("PrintResolution").resolution; }

bool PageSetup::SetPrintResolution(int /*unused*/, int resolution) {
  // A refused value never reaches Change, so the call is announced here and the document stays
  // unmarked.
  if (resolution <= 0) {
    Enter("SetPrintResolution");
    return false;
  }
  Change("SetPrintResolution", [resolution](model::PageSetup& p) { p.resolution = resolution; });
  return true;
}

namespace {

// A property read and set as given: `read` turns the field into a variant, `write` a variant into
// the field's type.
template <typename T>
void Property(MemberList<PageSetup>& m, const char* name, T Values::*field,
              T (*write)(const Variant&)) {
  m.Get(name, [name, field](PageSetup& p, Args&) {
     return Variant(p.Read(name).*field);
   }).Let(name, [name, field, write](PageSetup& p, Args& a) {
    // Converted before Change is called, so a failing conversion touches neither the field nor the
    // owner. Capturing the value by reference is enough, as Change runs the function before it
    // returns.
    T value = write(a[0]);
    p.Change(name, [field, &value](Values& v) { v.*field = value; });
  });
}

// Plain functions, because Property deduces T from both the field and the converter; a pair that
// disagrees does not compile.
bool ToBool(const Variant& v) { return automation::CBool(v); }
int ToLong(const Variant& v) { return automation::CLng(v); }
double ToDouble(const Variant& v) { return automation::CDbl(v); }
std::string ToText(const Variant& v) { return automation::CStr(v); }

}  // namespace

const automation::MemberTable& PageSetup::Members() const {
  static const MemberList<PageSetup> table = [] {
    MemberList<PageSetup> m("PageSetup");
    Property(m, "ScaleToFit", &Values::scaleToFit, ToBool);
    Property(m, "Scale2", &Values::scale, ToDouble);
    Property(m, "Orientation", &Values::orientation, ToLong);
    Property(m, "LeftHeader", &Values::leftHeader, ToText);
    Property(m, "CenterHeader", &Values::centerHeader, ToText);
    Property(m, "RightHeader", &Values::rightHeader, ToText);
    Property(m, "LeftFooter", &Values::leftFooter, ToText);
    Property(m, "CenterFooter", &Values::centerFooter, ToText);
    Property(m, "RightFooter", &Values::rightFooter, ToText);
    Property(m, "PrinterPaperSize", &Values::paperSize, ToLong);
    Property(m, "PrinterPaperLength", &Values::paperLength, ToDouble);
    Property(m, "PrinterPaperWidth", &Values::paperWidth, ToDouble);
    Property(m, "PrinterPaperSource", &Values::paperSource, ToLong);
    // Has no plain setter: the value is set through the two-argument method, which keeps the range
    // check in force.
    m.Get("PrintResolution", [](PageSetup& p, Args&) {
       return Variant(p.PrintResolution());
     }).Method("SetPrintResolution", Params{2, 0}, [](PageSetup& p, Args& a) {
      return Variant(p.SetPrintResolution(ToLong(a[0]), ToLong(a[1])));
    });
    return m;
  }();
  return table;
}

}  // namespace platform::sldworks
