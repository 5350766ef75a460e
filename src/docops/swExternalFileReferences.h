#pragma once
// The record that SW_OpenDoc hands back for a document's external file references: the
// document's external reference name and, when it has external file references, the seven lists
// of SolidWorks' ListExternalFileReferences. Auxiliary stays Empty. Callers read its fields by
// name, as any record held in a Variant.
#include "platform/automation/Members.h"

namespace nrvsw {

class swExternalFileReferences : public platform::automation::AutomationObject {
 public:
  using Variant = platform::automation::Variant;

  Variant ExternalReferenceName;
  Variant Model;
  Variant Component;
  Variant Feature;
  Variant DataType;
  Variant Status;
  Variant Entity;
  Variant FeatComp;
  Variant Auxiliary;

  const platform::automation::MemberTable& Members() const override;
};

}  // namespace nrvsw
