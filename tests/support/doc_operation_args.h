#pragma once
// The arguments of the document operations that make, insert and reload documents
// (session/DocOperationSeams.def) as named fields, for doubles made with NamedArgsDouble
// (support/named_args_double.h). SW_OpenDoc's are in support/open_doc_double.h.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvtest {

struct NewDoc2Args {
  std::string& FullFileName;
  std::int32_t& DocType;
  bool& SelectTemplate;
  std::string& DocTemplate;
  std::int32_t& DwgTemplateType;
  std::string& CustomDwgTemplate;
  std::int32_t& DwgPaperSize;
  double& DwgPaperWidth;
  double& DwgPaperHeight;
};

struct InsertDocArgs {
  using ObjectRef = platform::automation::ObjectRef;
  std::string& InsertDocFullName;
  std::string& ConfigName;
  const ObjectRef& DocToInsert;
  const ObjectRef& TargetDoc;
  bool NamedView;
  bool& SelectConfig;
  bool InsertNewDoc;
  bool UseAlwaysDefaultInsertionPoint;
};

struct ReloadDrawingTemplateArgs {
  using ObjectRef = platform::automation::ObjectRef;
  const ObjectRef& Document;
  std::string& DocFullName;
  std::string& CustomDwgTemplate;
  std::int32_t& DwgTemplateType;
  std::int32_t& DwgPaperSize;
  double& DwgPaperWidth;
  double& DwgPaperHeight;
  bool Silent;
};

}  // namespace nrvtest
