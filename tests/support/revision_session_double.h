#pragma once
// A session object that answers only its CAD revision, for the Document Manager wrappers that
// choose their interfaces by it (header only).
#include <string>
#include <utility>

#include "app/clsISldWorks4EDM.h"

namespace nrvtest {

class RevisionSessionDouble : public nrvsw::clsISldWorks4EDM {
 public:
  explicit RevisionSessionDouble(std::string revision) : revision_(std::move(revision)) {}
  std::string RevisionNumber() override { return revision_; }

 private:
  std::string revision_;
};

}  // namespace nrvtest
