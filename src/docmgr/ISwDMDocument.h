#pragma once
// The own interface of the document wrapper: 68 slots in their order (an accessor pair takes two
// slots, get before let). Its bodies return empty values and leave by-reference arguments alone;
// the wrapper gives the behaviour.
#include <cstdint>
#include <memory>
#include <string>

#include "docmgr/DmWrapperIids.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

class ISwDMApplication;
class ISwDMConfigurationMgr;
class ISwDMSearchOption;

class ISwDMDocument {
 public:
  static constexpr platform::automation::Guid kIid = wrapper_iid::kDocument;
  virtual ~ISwDMDocument() = default;

  // Slots 1 to 8.
  virtual std::shared_ptr<ISwDMApplication> Application() { return nullptr; }
  virtual std::string FullName() { return {}; }
  virtual platform::automation::Variant GetAllExternalReferences(
      std::shared_ptr<ISwDMSearchOption>& /*pSrcOption*/) {
    return {};
  }
  virtual platform::automation::Variant WhereUsed(
      std::shared_ptr<ISwDMSearchOption>& /*pSrcOption*/) {
    return {};
  }
  virtual std::shared_ptr<ISwDMConfigurationMgr> ConfigurationManager() { return nullptr; }
  virtual std::int32_t GetEDrawingsData(const std::string& /*eModelFileName*/) { return 0; }
  virtual void ReplaceReference(const std::string& /*OriginalReference*/,
                                const std::string& /*ReplacementReference*/) {}
  virtual std::int32_t GetLastUpdateStamp() { return 0; }

  // Slots 9 to 16.
  virtual bool AddCustomProperty(const std::string& /*FieldName*/, std::int32_t /*FieldType*/,
                                 const std::string& /*FieldValue*/) {
    return false;
  }
  virtual std::string GetCustomProperty(const std::string& /*FieldName*/,
                                        std::int32_t& /*InfoType*/) {
    return {};
  }
  virtual void SetCustomProperty(const std::string& /*FieldName*/,
                                 const std::string& /*newValue*/) {}
  virtual bool DeleteCustomProperty(const std::string& /*FieldName*/) { return false; }
  virtual std::int32_t GetCustomPropertyCount() { return 0; }
  virtual platform::automation::Variant GetCustomPropertyNames() { return {}; }
  virtual std::int32_t GetVersion() { return 0; }
  virtual void CloseDoc() {}

  // Slots 17 to 26: the summary information.
  virtual std::string Title() { return {}; }
  virtual void SetTitle(const std::string& /*Title*/) {}
  virtual std::string Subject() { return {}; }
  virtual void SetSubject(const std::string& /*subj*/) {}
  virtual std::string Author() { return {}; }
  virtual void SetAuthor(const std::string& /*Author*/) {}
  virtual std::string Keywords() { return {}; }
  virtual void SetKeywords(const std::string& /*Keywords*/) {}
  virtual std::string Comments() { return {}; }
  virtual void SetComments(const std::string& /*Comments*/) {}

  // Slots 27 to 38.
  virtual std::string LastSavedBy() { return {}; }
  virtual std::string CreationDate() { return {}; }
  virtual std::string LastSavedDate() { return {}; }
  virtual std::int32_t GetHyperLinksCount() { return 0; }
  virtual std::string GetHyperLinkAt(std::int32_t /*at*/) { return {}; }
  virtual void ModifyHyperLinkAt(std::int32_t /*at*/, const std::string& /*newlink*/) {}
  virtual bool IsDetachedDrawing() { return false; }
  virtual std::int32_t Save() { return 0; }
  virtual std::int32_t SaveAs(const std::string& /*saveName*/) { return 0; }
  virtual std::int32_t ToolboxPart() { return 0; }
  virtual void SetToolboxPart(std::int32_t /*bRet*/) {}
  virtual void GetXmlStream(const std::string& /*xmlFileName*/, std::int32_t& /*result*/) {}

  // Slots 39 to 45: invisible custom properties and the combined query.
  virtual bool AddInvisibleCustomProperty(const std::string& /*FieldName*/,
                                          std::int32_t /*FieldType*/,
                                          const std::string& /*FieldValue*/) {
    return false;
  }
  virtual std::string GetInvisibleCustomProperty(const std::string& /*FieldName*/,
                                                 std::int32_t& /*InfoType*/) {
    return {};
  }
  virtual void SetInvisibleCustomProperty(const std::string& /*FieldName*/,
                                          const std::string& /*newValue*/) {}
  virtual bool DeleteInvisibleCustomProperty(const std::string& /*FieldName*/) { return false; }
  virtual std::int32_t GetInvisibleCustomPropertyCount() { return 0; }
  virtual platform::automation::Variant GetInvisibleCustomPropertyNames() { return {}; }
  virtual void GetAllCustomPropertyNamesAndValues(platform::automation::Variant& /*names*/,
                                                  platform::automation::Variant& /*types*/,
                                                  platform::automation::Variant& /*linkedTo*/,
                                                  platform::automation::Variant& /*values*/) {}

  // Slots 46 to 56.
  virtual std::int32_t GetSheetCount() { return 0; }
  virtual std::string GetActiveSheetName() { return {}; }
  virtual std::string GetCustomPropertyValues(const std::string& /*FieldName*/,
                                              std::int32_t& /*InfoType*/,
                                              std::string& /*linkedTo*/) {
    return {};
  }
  virtual platform::automation::Variant GetLinkedAttachments() { return {}; }
  // Takes the Document Manager's own search option, not a wrapper.
  virtual platform::automation::Variant GetAllExternalReferences2(
      const platform::automation::ObjectRef& /*pSrcOption*/,
      platform::automation::Variant& /*brokenRefVar*/) {
    return {};
  }
  virtual platform::automation::Variant GetSheetNames() { return {}; }
  virtual bool IsSmartComponentDocument() { return false; }
  virtual void GetChangedReferences(platform::automation::Variant& /*originalreferences*/,
                                    platform::automation::Variant& /*newreferences*/) {}
  virtual std::int32_t GetKeyWordStream(const std::string& /*xmlFileName*/) { return 0; }
  virtual std::int32_t GetComponentCount() { return 0; }
  virtual std::int32_t GetKeyWordStream2(platform::automation::ObjectRef& /*xmlStream*/) {
    return 0;
  }

  // Slots 57 to 68: previews, tables, views, sheets, cut lists.
  virtual std::string PreviewStreamName() { return {}; }
  virtual platform::automation::ObjectRef GetPreviewBitmap(std::int32_t& /*result*/) {
    return nullptr;
  }
  virtual std::string PreviewPNGStreamName() { return {}; }
  virtual platform::automation::ObjectRef GetPreviewPNGBitmap(std::int32_t& /*result*/) {
    return nullptr;
  }
  virtual platform::automation::Variant GetTableNames(std::int32_t /*TableType*/) { return {}; }
  virtual platform::automation::ObjectRef GetTable(const std::string& /*NameIn*/) {
    return nullptr;
  }
  virtual platform::automation::Variant GetViews() { return {}; }
  virtual platform::automation::Variant GetSheets() { return {}; }
  virtual platform::automation::Variant GetCutListItems() { return {}; }
  virtual platform::automation::Variant GetPreviewPNGBitmapBytes(std::int32_t& /*result*/) {
    return {};
  }
  virtual platform::automation::Variant GetPreviewBitmapBytes(std::int32_t& /*result*/) {
    return {};
  }
  virtual platform::automation::Variant GetAllExternalReferences3(
      const platform::automation::ObjectRef& /*pSrcOption*/,
      platform::automation::Variant& /*brokenRefVar*/,
      platform::automation::Variant& /*IsVirtual*/) {
    return {};
  }
};

}  // namespace nrvsw
