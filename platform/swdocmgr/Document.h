#pragma once
// A SolidWorks file opened through the Document Manager. One object answers the base document
// interface and the later generations that its file version offers (capped by the latest version
// the library supports): the first from 3100, the second from 3400, the third and fourth from
// 3800. Each generation extends the one before; a member of a generation the document does not
// offer raises error 438, as its interface is missing.
//
// The document reads its file once when opened and writes it only on Save or SaveAs. Opened
// writable (read-only not allowed) it locks the file against other parties (DenyWrite) until it is
// closed; opened with read-only allowed it reads the file and cannot save it. After CloseDoc every
// member raises an automation error.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/automation/Variant.h"
#include "platform/sldworks/DocumentModel.h"
#include "platform/swdocmgr/DmObject.h"
#include "platform/win/FileLocks.h"

namespace platform::swdocmgr {

class SwDMConfigurationMgr;
class SwDMSearchOption;
class SwDMDocument;

// The base interface and the state every generation shares.
class DmDocument : public DmObject {
 public:
  static constexpr automation::Guid kIid = iid::kDocument;

  std::string FullName() const;
  // The referenced files in their stored form without drive (strings from 0), or Empty.
  automation::Variant GetAllExternalReferences(
      const std::shared_ptr<SwDMSearchOption>& option) const;
  // The documents in the option's folders (without option or folders: this file's folder) that
  // refer to this file, as full paths; Empty when none.
  automation::Variant WhereUsed(const std::shared_ptr<SwDMSearchOption>& option) const;
  std::shared_ptr<SwDMConfigurationMgr> ConfigurationManager();
  std::int32_t GetEDrawingsData(const std::string& eModelFileName) const;
  // Points every reference that `original` names at `replacement`; the next read shows it.
  void ReplaceReference(const std::string& original, const std::string& replacement);
  std::int32_t GetLastUpdateStamp() const;

  // --- the document's own custom properties (of no configuration)
  bool AddCustomProperty(const std::string& name, std::int32_t type, const std::string& value);
  // The value; `type` receives the property's type (0 when there is no such property).
  std::string GetCustomProperty(const std::string& name, std::int32_t& type) const;
  // Writes an existing property; a missing one is added with AddCustomProperty, not written.
  void SetCustomProperty(const std::string& name, const std::string& value);
  bool DeleteCustomProperty(const std::string& name);
  std::int32_t GetCustomPropertyCount() const;
  automation::Variant GetCustomPropertyNames() const;  // strings from 0, or Empty

  std::int32_t GetVersion() const;  // the file version
  void CloseDoc();

  // --- summary information
  std::string Title() const;
  void SetTitle(const std::string& value);
  std::string Subject() const;
  void SetSubject(const std::string& value);
  std::string Author() const;
  void SetAuthor(const std::string& value);
  std::string Keywords() const;
  void SetKeywords(const std::string& value);
  std::string Comments() const;
  void SetComments(const std::string& value);
  std::string LastSavedBy() const;
  // The long date and long time of the user's locale ("Montag, 3. November 2025 08:15:00"); empty
  // when the file holds no such date.
  std::string CreationDate() const;
  std::string LastSavedDate() const;

  // --- hyperlinks: the files of the simulated machine hold none
  std::int32_t GetHyperLinksCount() const;
  std::string GetHyperLinkAt(std::int32_t at) const;  // error 5: no link there
  void ModifyHyperLinkAt(std::int32_t at, const std::string& newLink);
  bool IsDetachedDrawing() const;

  std::int32_t Save();                               // save_error
  std::int32_t SaveAs(const std::string& saveName);  // save_error; the document becomes that file
  std::int32_t ToolboxPart() const;
  void SetToolboxPart(std::int32_t state);
  void GetXmlStream(const std::string& xmlFileName, std::int32_t& result) const;

  // --- for the configurations and components of this document
  // The file's contents; raises when the document is closed.
  sldworks::model::Document& Data();
  const sldworks::model::Document& Data() const;
  const std::string& Path() const { return path_; }
  std::shared_ptr<SwDMDocument> SharedSelf();
  // The interface generations offered: 0 (base only) to 4.
  int OfferedGeneration() const;

 protected:
  DmDocument(std::string path, sldworks::model::Document model, bool readOnly, win::FileLock lock);

  // The entry check of a member of the given generation: raises when the document is closed or
  // does not offer the generation, then the injected failures.
  void Enter(std::string_view member, int generation = 0) const;
  std::vector<std::pair<std::string, std::string>>& ChangedReferences() { return changed_; }
  const std::vector<std::pair<std::string, std::string>>& ChangedReferences() const {
    return changed_;
  }

 private:
  std::string path_;
  sldworks::model::Document model_;
  bool readOnly_ = false;
  bool closed_ = false;
  win::PartyId party_ = 0;
  win::FileLock lock_;
  // Replacements since the document was opened: original and new reference.
  std::vector<std::pair<std::string, std::string>> changed_;
};

// The first generation: invisible custom properties, the combined property query, sheets and
// references with their broken flags.
class DmDocument1 : public DmDocument {
 public:
  static constexpr automation::Guid kIid = iid::kDocument1;

  // Invisible properties are not kept in the files of the simulated machine: adding one fails.
  bool AddInvisibleCustomProperty(const std::string& name, std::int32_t type,
                                  const std::string& value);
  std::string GetInvisibleCustomProperty(const std::string& name, std::int32_t& type) const;
  void SetInvisibleCustomProperty(const std::string& name, const std::string& value);
  bool DeleteInvisibleCustomProperty(const std::string& name);
  std::int32_t GetInvisibleCustomPropertyCount() const;
  automation::Variant GetInvisibleCustomPropertyNames() const;
  // Four arrays from 0 in property order: names, types, linked texts (the expression of a linked
  // value, else empty) and values; all Empty for a document without properties.
  void GetAllCustomPropertyNamesAndValues(automation::Variant& names, automation::Variant& types,
                                          automation::Variant& linkedTo,
                                          automation::Variant& values) const;
  std::int32_t GetSheetCount() const;
  std::string GetActiveSheetName() const;
  // The value, its type and, for a linked value, the expression it comes from.
  std::string GetCustomPropertyValues(const std::string& name, std::int32_t& type,
                                      std::string& linkedTo) const;
  automation::Variant GetLinkedAttachments() const;  // none: Empty
  // The references with, in `broken`, a Boolean per reference: True when its file is neither at its
  // stored path nor, by file name, in one of the option's folders.
  automation::Variant GetAllExternalReferences2(const std::shared_ptr<SwDMSearchOption>& option,
                                                automation::Variant& broken) const;
  automation::Variant GetSheetNames() const;  // strings from 0, or Empty

 protected:
  using DmDocument::DmDocument;
};

// The second generation.
class DmDocument2 : public DmDocument1 {
 public:
  static constexpr automation::Guid kIid = iid::kDocument2;

  bool IsSmartComponentDocument() const;
  // The replacements made since the document was opened, as two arrays from 0; Empty for none.
  void GetChangedReferences(automation::Variant& originalReferences,
                            automation::Variant& newReferences) const;
  std::int32_t GetKeyWordStream(const std::string& xmlFileName) const;
  // The components of the active configuration (assemblies; 0 for others).
  std::int32_t GetComponentCount() const;

 protected:
  using DmDocument1::DmDocument1;
};

// The third generation: previews, tables, views, sheets as objects.
class DmDocument3 : public DmDocument2 {
 public:
  static constexpr automation::Guid kIid = iid::kDocument3;

  std::int32_t GetKeyWordStream2(automation::ObjectRef& xmlStream) const;
  std::string PreviewStreamName() const;
  automation::ObjectRef GetPreviewBitmap(std::int32_t& result) const;
  std::string PreviewPNGStreamName() const;
  automation::ObjectRef GetPreviewPNGBitmap(std::int32_t& result) const;
  // The names of the tables of a type on every sheet (strings from 0), or Empty.
  automation::Variant GetTableNames(std::int32_t tableType) const;
  // A table by name (without regard to case), or Nothing.
  automation::ObjectRef GetTable(const std::string& name) const;
  automation::Variant GetViews() const;   // view objects of every sheet, from 0; Empty for none
  automation::Variant GetSheets() const;  // sheet objects from 0; Empty for none
  automation::Variant GetCutListItems() const;  // none: Empty
  automation::Variant GetAllExternalReferences3(const std::shared_ptr<SwDMSearchOption>& option,
                                                automation::Variant& broken,
                                                automation::Variant& isVirtual) const;

 protected:
  using DmDocument2::DmDocument2;
};

// The fourth generation: preview bytes.
class DmDocument4 : public DmDocument3 {
 public:
  static constexpr automation::Guid kIid = iid::kDocument4;

  automation::Variant GetPreviewPNGBitmapBytes(std::int32_t& result) const;
  automation::Variant GetPreviewBitmapBytes(std::int32_t& result) const;

 protected:
  using DmDocument3::DmDocument3;
};

class SwDMDocument final : public DmDocument4 {
 public:
  // Opens a file as the application's GetDocument does; null with the reason in `result`.
  static std::shared_ptr<SwDMDocument> Open(const std::string& path, std::int32_t docType,
                                            bool allowReadOnly, std::int32_t& result);

  SwDMDocument(std::string path, sldworks::model::Document model, bool readOnly,
               win::FileLock lock);

  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;
};

}  // namespace platform::swdocmgr
