#pragma once
// The extension of a document (ModelDocExtension): members that SolidWorks added to the general
// document later, reached through ModelDoc2.Extension.
#include <memory>
#include <string>

#include "platform/sldworks/SwObject.h"

namespace platform::sldworks {

class ModelDoc2;
class MassProperty;
class PageSetup;

class ModelDocExtension : public SwObject {
 public:
  static constexpr automation::Guid kIid = iid::kModelDocExtension;

  explicit ModelDocExtension(std::shared_ptr<ModelDoc2> doc) : doc_(std::move(doc)) {}

  // The mass properties of the document's active configuration.
  std::shared_ptr<MassProperty> CreateMassProperty();
  std::shared_ptr<ModelDoc2> Document();
  // Which page setup printing uses (swPageSetupInUse_e); kept by the document while it is loaded.
  // Only 0 to 3 are taken.
  int UsePageSetup() const;
  void SetUsePageSetup(int value);

  // --- selection (ModelDocExtension_selection.cpp)
  // Type "COMPONENT": the id names each level of the component's full name with "@" and the base
  // name of the document that holds that level ("Frame-1@Machine/Bolt-3@Frame"). Without append
  // the component becomes the whole selection. False (selection unchanged) when a level does not
  // fit or for another type.
  bool SelectByID2(const std::string& name, const std::string& type, double x, double y, double z,
                   bool append, int mark, const automation::Variant& callout, int selectOption);

  // --- printing (ModelDoc2_printing.cpp)
  // The application's page set-up, one for the session.
  std::shared_ptr<PageSetup> AppPageSetup();
  // `pages`: Empty for all, one page number, or first and last pages laid flat in pairs.
  bool PrintOut2(const automation::Variant& pages, int copies, bool collate,
                 const std::string& printer, const std::string& printToFileName);
  // Pages `from` to `to`; all when `from` is below 1.
  bool PrintOut(int from, int to, int copies, bool collate, const std::string& printer,
                const std::string& printToFileName);

  // --- persistent references (ModelDocExtension_persist.cpp): the document itself, its
  // configurations and its features have identifiers that stay valid across a save and reopen.
  // The identifier of an object of this document as a variant array of Byte; Empty for another
  // object. A configuration without one gets one, kept in the model (and so in the next save).
  automation::Variant GetPersistReference3(const automation::ObjectRef& object);
  // The object the identifier stands for, or null; errorCode 0 found, 1 not an identifier of this
  // document, 2 the object is gone.
  automation::ObjectRef GetObjectFromPersistReference3(const automation::Variant& persistId,
                                                       int& errorCode);

  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;

 private:
  std::shared_ptr<ModelDoc2> doc_;
};

}  // namespace platform::sldworks
