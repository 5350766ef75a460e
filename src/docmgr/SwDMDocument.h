#pragma once
// The logging wrapper of one SolidWorks file opened through the Document Manager. It holds the
// document under up to four interface generations (MyDoc to MyDoc4), chosen by the CAD revision
// or, without a CAD session, by the Document Manager's latest supported file version, and the
// application wrapper that made it (MyApp), which it keeps alive. Only the application wrapper
// makes one: Application first, then the document (SetHeldObject), which runs the choice.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "docmgr/DmWrapper.h"
#include "docmgr/ISwDMDocument.h"

namespace nrvsw {

class SwDMConfigurationMgr;

class SwDMDocument : public DmWrapper, public ISwDMDocument {
 public:
  static std::shared_ptr<SwDMDocument> New();

  // The internal accessor Application (set).
  void SetApplication(const ObjectRef& application);

  // Members 1 to 38; members 39 to 68 follow below, GetTable keeping the interface's empty body.
  std::shared_ptr<ISwDMApplication> Application() override;
  std::string FullName() override;
  Variant GetAllExternalReferences(std::shared_ptr<ISwDMSearchOption>& pSrcOption) override;
  Variant WhereUsed(std::shared_ptr<ISwDMSearchOption>& pSrcOption) override;
  std::shared_ptr<ISwDMConfigurationMgr> ConfigurationManager() override;
  std::int32_t GetEDrawingsData(const std::string& eModelFileName) override;
  void ReplaceReference(const std::string& OriginalReference,
                        const std::string& ReplacementReference) override;
  std::int32_t GetLastUpdateStamp() override;

  bool AddCustomProperty(const std::string& FieldName, std::int32_t FieldType,
                         const std::string& FieldValue) override;
  std::string GetCustomProperty(const std::string& FieldName, std::int32_t& InfoType) override;
  void SetCustomProperty(const std::string& FieldName, const std::string& newValue) override;
  bool DeleteCustomProperty(const std::string& FieldName) override;
  std::int32_t GetCustomPropertyCount() override;
  Variant GetCustomPropertyNames() override;
  std::int32_t GetVersion() override;
  void CloseDoc() override;

  std::string Title() override;
  void SetTitle(const std::string& Title) override;
  std::string Subject() override;
  void SetSubject(const std::string& subj) override;
  std::string Author() override;
  void SetAuthor(const std::string& Author) override;
  std::string Keywords() override;
  void SetKeywords(const std::string& Keywords) override;
  std::string Comments() override;
  void SetComments(const std::string& Comments) override;

  std::string LastSavedBy() override;
  std::string CreationDate() override;
  std::string LastSavedDate() override;
  std::int32_t GetHyperLinksCount() override;
  std::string GetHyperLinkAt(std::int32_t at) override;
  void ModifyHyperLinkAt(std::int32_t at, const std::string& newlink) override;
  bool IsDetachedDrawing() override;
  std::int32_t Save() override;
  std::int32_t SaveAs(const std::string& saveName) override;
  std::int32_t ToolboxPart() override;
  void SetToolboxPart(std::int32_t bRet) override;
  void GetXmlStream(const std::string& xmlFileName, std::int32_t& result) override;

  // Members 39 to 68 (SwDMDocument_later.cpp): through MyDoc, MyDoc2, MyDoc3 or MyDoc4. The
  // Document Manager's own objects (pictures, streams, views, sheets) are handed out unwrapped.
  bool AddInvisibleCustomProperty(const std::string& FieldName, std::int32_t FieldType,
                                  const std::string& FieldValue) override;
  std::string GetInvisibleCustomProperty(const std::string& FieldName,
                                         std::int32_t& InfoType) override;
  void SetInvisibleCustomProperty(const std::string& FieldName,
                                  const std::string& newValue) override;
  bool DeleteInvisibleCustomProperty(const std::string& FieldName) override;
  std::int32_t GetInvisibleCustomPropertyCount() override;
  Variant GetInvisibleCustomPropertyNames() override;
  void GetAllCustomPropertyNamesAndValues(Variant& names, Variant& types, Variant& linkedTo,
                                          Variant& values) override;
  std::int32_t GetSheetCount() override;
  std::string GetActiveSheetName() override;
  std::string GetCustomPropertyValues(const std::string& FieldName, std::int32_t& InfoType,
                                      std::string& linkedTo) override;
  Variant GetLinkedAttachments() override;
  Variant GetAllExternalReferences2(const ObjectRef& pSrcOption, Variant& brokenRefVar) override;
  Variant GetSheetNames() override;
  bool IsSmartComponentDocument() override;
  void GetChangedReferences(Variant& originalreferences, Variant& newreferences) override;
  std::int32_t GetKeyWordStream(const std::string& xmlFileName) override;
  std::int32_t GetComponentCount() override;
  std::int32_t GetKeyWordStream2(ObjectRef& xmlStream) override;
  std::string PreviewStreamName() override;
  ObjectRef GetPreviewBitmap(std::int32_t& result) override;
  std::string PreviewPNGStreamName() override;
  ObjectRef GetPreviewPNGBitmap(std::int32_t& result) override;
  Variant GetTableNames(std::int32_t TableType) override;
  Variant GetViews() override;
  Variant GetSheets() override;
  Variant GetCutListItems() override;
  Variant GetPreviewPNGBitmapBytes(std::int32_t& result) override;
  Variant GetPreviewBitmapBytes(std::int32_t& result) override;
  Variant GetAllExternalReferences3(const ObjectRef& pSrcOption, Variant& brokenRefVar,
                                    Variant& IsVirtual) override;

  void* QueryInterface(const platform::automation::Guid& iid) override;
  const platform::automation::MemberTable& Members() const override;

 private:
  friend class DmWrapper;
  SwDMDocument();

  // The choice of the held interfaces for the document object D (none empties them).
  void HoldObject(const ObjectRef& document) override;
  // How many of MyDoc, MyDoc2, MyDoc4, MyDoc3 the CAD revision or the file version asks for.
  int ChosenInterfaceCount() const;
  // MyDoc and MyApp with their presence words.
  std::string EndMessage() const;
  void Class_Terminate() override;

  ObjectRef ApplicationObject();
  // A new configuration manager wrapper over the document's, or none.
  std::shared_ptr<SwDMConfigurationMgr> NewConfigurationManager();
  // The members that take a search option wrapper and log an array result.
  Variant ReferenceList(const char* member, std::shared_ptr<ISwDMSearchOption>& pSrcOption);
  // A string property: its entry line under the bare name.
  std::string TextProperty(const char* property);
  std::string TextProperty(const char* property, const ObjectRef& through);
  // The custom-property members shared by the visible and the invisible properties.
  bool AddProperty(const char* member, const std::string& FieldName, std::int32_t FieldType,
                   const std::string& FieldValue);
  std::string PropertyValue(const char* member, const std::string& FieldName,
                            std::int32_t& InfoType);
  void SetProperty(const char* member, const std::string& FieldName, const std::string& newValue);
  bool DeleteProperty(const char* member, const std::string& FieldName);
  // A member whose exit line is the array line of its result.
  Variant ArrayResult(const char* member, const ObjectRef& through,
                      platform::automation::Args& args, const std::string& entryMessage = {});
  Variant ArrayResult(const char* member, const ObjectRef& through);
  // A preview picture through MyDoc3 with its result code.
  ObjectRef Preview(const char* member, const char* label, std::int32_t& result);
  // Preview bytes through MyDoc4: the array line and the result code.
  Variant PreviewBytes(const char* member, std::int32_t& result);
  // GetAllExternalReferences2 and 3: the Document Manager's own search option, the variant
  // out-arguments (in the member's order) emptied first and filled by the call.
  Variant ReferencesWithOption(const char* member, const ObjectRef& through,
                               const ObjectRef& pSrcOption, std::initializer_list<Variant*> outs);
  // The later members by name (SwDMDocument_latermembers.cpp).
  static void AddLaterMembers(platform::automation::MemberList<SwDMDocument>& m);
  // A property let of the summary information or of ToolboxPart.
  void LetProperty(const char* property, const std::string& entryMessage, const Variant& value);

  ObjectRef myDoc2_;
  ObjectRef myDoc3_;
  ObjectRef myDoc4_;
  ObjectRef app_;
};

}  // namespace nrvsw
