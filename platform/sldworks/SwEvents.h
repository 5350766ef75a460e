#pragma once
// SolidWorks' event interfaces as the stand-in raises them: the application's and one per kind of
// document, each a connection point of its source. Listeners are called by dispatch id with the
// event's arguments in their published order; what a listener answers goes back to SolidWorks.
#include <cstdint>

#include "platform/automation/Guid.h"

namespace platform::sldworks {

namespace event_iid {
using automation::Guid;
inline constexpr Guid kSldWorksEvents = Guid::Literal("{29073676-D76F-4622-99A2-D3BD26EB7922}");
inline constexpr Guid kPartDocEvents = Guid::Literal("{7B7AD5E8-5CBC-44BA-BF1E-43754A82067E}");
inline constexpr Guid kAssemblyDocEvents = Guid::Literal("{52EB9D04-3255-4E08-9A68-9ED0C483AFFC}");
inline constexpr Guid kDrawingDocEvents = Guid::Literal("{C2962BA1-58DC-416B-AF75-B429F6B91EBD}");
}  // namespace event_iid

// Application events (DSldWorksEvents); arguments in brackets.
namespace app_event {
inline constexpr std::int32_t kFileOpenNotify = 1;              // (FileName)
inline constexpr std::int32_t kFileNewNotify = 2;               // (NewDoc, DocType)
inline constexpr std::int32_t kDestroyNotify = 3;               // ()
inline constexpr std::int32_t kActiveDocChangeNotify = 4;       // ()
inline constexpr std::int32_t kActiveModelDocChangeNotify = 5;  // ()
inline constexpr std::int32_t kDocumentLoadNotify = 11;         // (docTitle, docPath)
inline constexpr std::int32_t kFileNewNotify2 = 12;             // (NewDoc, DocType, TemplateName)
inline constexpr std::int32_t kFileOpenNotify2 = 13;            // (FileName)
inline constexpr std::int32_t kReferenceNotFoundNotify = 14;    // (FileName)
inline constexpr std::int32_t kPromptForFilenameNotify =
    15;  // (OpenOrSave, SuggestedFileName, DocType, Cause)
}  // namespace app_event

// Document events: the same notification has its own dispatch id in each kind of document.
struct DocEventIds {
  std::int32_t destroyNotify;            // ()
  std::int32_t fileSaveNotify;           // (FileName)
  std::int32_t addItemNotify;            // (EntityType, ItemName)
  std::int32_t renameItemNotify;         // (EntityType, OldName, NewName)
  std::int32_t deleteItemNotify;         // (EntityType, ItemName)
  std::int32_t addCustomPropertyNotify;  // (propName, Configuration, Value, valueType)
  std::int32_t
      changeCustomPropertyNotify;  // (propName, Configuration, oldValue, newValue, valueType)
  std::int32_t deleteCustomPropertyNotify;  // (propName, Configuration, Value, valueType)
  std::int32_t fileSaveAsNotify2;           // (FileName)
  std::int32_t fileSavePostNotify;          // (saveType, FileName)
};
inline constexpr DocEventIds kPartDocEventIds{2, 6, 16, 17, 18, 21, 22, 23, 26, 31};
inline constexpr DocEventIds kAssemblyDocEventIds{2, 6, 18, 19, 20, 26, 27, 28, 31, 39};
inline constexpr DocEventIds kDrawingDocEventIds{2, 6, 15, 16, 17, 20, 21, 22, 23, 26};
namespace assembly_event {
inline constexpr std::int32_t kFileDropNotify = 23;     // (FileName)
inline constexpr std::int32_t kFileDropPreNotify = 38;  // (FileName)
}  // namespace assembly_event

// What an item notification is about (swNotifyEntityType_e).
namespace notify_entity {
inline constexpr std::int32_t kConfiguration = 1;
inline constexpr std::int32_t kComponent = 2;
inline constexpr std::int32_t kFeature = 3;
}  // namespace notify_entity

// The kind of save that FileSavePostNotify reports (swFileSaveTypes_e).
namespace save_type {
inline constexpr std::int32_t kSave = 1;
inline constexpr std::int32_t kSaveAs = 2;
inline constexpr std::int32_t kSaveAsCopy = 3;
}  // namespace save_type

// What PromptForFilenameNotify asks for (OpenOrSave) and why (Cause).
namespace prompt_for_filename {
inline constexpr std::int32_t kOpen = 0;
inline constexpr std::int32_t kSave = 1;
inline constexpr std::int32_t kCauseUserSave = 0;  // the user saves a document that has no file yet
}  // namespace prompt_for_filename

}  // namespace platform::sldworks
