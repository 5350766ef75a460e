#pragma once
// A wrapper below a document (configuration manager, configuration): besides its held object it
// keeps the application wrapper (MyApp) and the document wrapper (MyDoc) that made it alive, and
// hands them out as they are, without reaching the Document Manager through them.
#include <memory>
#include <string>

#include "docmgr/DmWrapper.h"

namespace nrvsw {

class ISwDMApplication;
class ISwDMDocument;

class DmChildWrapper : public DmWrapper {
 public:
  // The internal accessors Application (set) and Document (set).
  void SetApplication(const ObjectRef& application);
  void SetDocument(const ObjectRef& document);

 protected:
  using DmWrapper::DmWrapper;

  // The members Application and Document (get): the parents themselves.
  ObjectRef ApplicationObject();
  ObjectRef DocumentObject();
  std::shared_ptr<ISwDMApplication> ParentApplication();
  std::shared_ptr<ISwDMDocument> ParentDocument();

  const ObjectRef& App() const { return app_; }
  const ObjectRef& Doc() const { return doc_; }

  // The held object and MyApp on both lines; the parents are let go through their accessors.
  void Class_Terminate() override;

 private:
  std::string EndMessage() const;

  ObjectRef app_;
  ObjectRef doc_;
};

}  // namespace nrvsw
