#pragma once
// The newer external-reference lists of a document: the same seven lists as the older query, with
// each reference's own status as the feature that holds it keeps it in the file (0 for a
// reference that the system drops). Reached by name.
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/ModelDoc2.h"

namespace platform::sldworks {

int ListExternalFileReferencesCount2(const ModelDoc2& doc);
ModelDoc2::ExternalFileReferences ListExternalFileReferences2(const ModelDoc2& doc);
// Writes the seven lists into the by-reference arguments of a call, in their published order.
void HandOutExternalFileReferences(const ModelDoc2::ExternalFileReferences& lists,
                                   automation::Args& a);

template <typename Self>
void AddExternalReferences2Members(automation::MemberList<Self>& m) {
  using automation::Args;
  using automation::Variant;
  m.Method("ListExternalFileReferencesCount2", [](Self& d, Args&) {
     return Variant(ListExternalFileReferencesCount2(d));
   }).Method("ListExternalFileReferences2", automation::Params{7, 0}, [](Self& d, Args& a) {
    HandOutExternalFileReferences(ListExternalFileReferences2(d), a);
  });
}

}  // namespace platform::sldworks
