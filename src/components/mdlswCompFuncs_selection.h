#pragma once
// What the commands on a document's selection share: the selected components or configurations
// that a selection type takes from a document, a record's keys as Norvane knows them, and the
// closing of a document that a property update opened on the way.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Collection.h"
#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// Selection types.
inline constexpr std::int32_t kSelDocument = 0;
inline constexpr std::int32_t kSelComponents = 20;
inline constexpr std::int32_t kSelConfigurations = 47;
// Document types.
inline constexpr std::int32_t kPartDoc = 1;
inline constexpr std::int32_t kAssemblyDoc = 2;
// MsgBox: OK button, exclamation icon.
inline constexpr std::int32_t kOkExclamation = 48;
// Texts: a selection type that the command refuses.
inline constexpr std::int32_t kRefusedSelTypeText = 413;
inline constexpr const char* kNoConfigNameMessage = "Kein Konfiguartionsname!";

inline const char* BoolText(bool value) { return value ? "True" : "False"; }

// The selected components (20) of an assembly, or the selected configurations (47) of a part or
// assembly with the component owning each (Nothing for the document's own); empty for another
// document type or when nothing of the kind is selected.
class SelectedItems {
 public:
  static SelectedItems Take(const platform::automation::ObjectRef& SuperDoc, std::int32_t SelType,
                            std::int32_t DocType);
  std::int32_t Count() const { return objects_ ? objects_->Count() : 0; }
  // The object at the 1-based position (Nothing when it holds none).
  platform::automation::ObjectRef Object(std::int32_t index) const;
  // The owning component at the position; Nothing when the owners list is shorter.
  platform::automation::ObjectRef Owner(std::int32_t index) const;
  // Empties and drops both lists.
  void Release();

 private:
  std::shared_ptr<platform::automation::Collection> objects_;
  std::shared_ptr<platform::automation::Collection> owners_;
};

// Norvane's record of a file: the document's key, the configuration's key and whether it is a
// library part.
struct RecordKeys {
  bool Known = false;
  std::string ORXKEY;
  std::string ConfigORXKEY;
  bool IsLibraryPart = false;
};
RecordKeys KnownRecord(const std::string& FileName, const std::string& ConfigName);

// The name a model's component refers to: its path name.
std::string ModelPathOf(const platform::automation::ObjectRef& Component);
// The component's model document; Nothing while the component is suppressed.
platform::automation::ObjectRef ModelOfComponent(const platform::automation::ObjectRef& Component);
std::string NameOf(const platform::automation::ObjectRef& Configuration);
std::int32_t DocTypeOf(const platform::automation::ObjectRef& Document);
std::string ActiveConfigOf(const platform::automation::ObjectRef& Document);

// Notes whether a file is open in the CAD session now; CloseIfOpenedSince closes it when it was
// not open then and is now (a property update opened it), and tells whether it did.
class OpenedOnTheWay {
 public:
  explicit OpenedOnTheWay(std::string FileName);
  bool CloseIfOpenedSince() const;

 private:
  std::string fileName_;
  bool wasOpen_;
};

}  // namespace nrvsw::detail
