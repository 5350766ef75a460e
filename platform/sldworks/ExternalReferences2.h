#pragma once
// The newer external-reference lists of a document: the same seven lists as the older query, with
// each reference's own status as the feature that holds it keeps it in the file. Reached by name.
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/ModelDoc2.h"

namespace platform::sldworks {

int ListExternalFileReferencesCount2(const ModelDoc2& doc);
ModelDoc2::ExternalFileReferences ListExternalFileReferences2(const ModelDoc2& doc);

template <typename Self>
void AddExternalReferences2Members(automation::MemberList<Self>& m) {
  using automation::Args;
  using automation::Variant;
  m.Method("ListExternalFileReferencesCount2",
           [](Self& d, Args&) { return Variant(ListExternalFileReferencesCount2(d)); })
      .Method("ListExternalFileReferences2", automation::Params{7, 0}, [](Self& d, Args& a) {
        auto lists = ListExternalFileReferences2(d);
        a[0] = lists.model;
        a[1] = lists.component;
        a[2] = lists.feature;
        a[3] = lists.dataType;
        a[4] = lists.status;
        a[5] = lists.entity;
        a[6] = lists.featComp;
      });
}

}  // namespace platform::sldworks
