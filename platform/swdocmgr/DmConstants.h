#pragma once
// Result codes of the Document Manager stand-in. 0 always means success.

namespace platform::swdocmgr {

// Document types of GetDocument (the SolidWorks document type numbers).
namespace doc_type {
inline constexpr int kPart = 1;
inline constexpr int kAssembly = 2;
inline constexpr int kDrawing = 3;
}  // namespace doc_type

// The result code of GetDocument and GetDocument2.
namespace open_error {
inline constexpr int kNone = 0;
inline constexpr int kFail = 1;  // the type asked for is not the file's, or no document source
inline constexpr int kNonSolidWorks = 2;  // the file holds no SolidWorks document
inline constexpr int kFileNotFound = 3;
inline constexpr int kFileReadOnly = 4;   // read-only or locked by another party
inline constexpr int kFutureVersion = 6;  // newer than the latest supported file version
}  // namespace open_error

// The result of Save and SaveAs.
namespace save_error {
inline constexpr int kNone = 0;
inline constexpr int kFail = 1;      // the file could not be written
inline constexpr int kReadOnly = 2;  // the document was opened read-only
}  // namespace save_error

// The result of CopyDocument and MoveDocument.
namespace copy_error {
inline constexpr int kNone = 0;
inline constexpr int kFail = 1;
inline constexpr int kSourceNotFound = 2;
inline constexpr int kTargetExists = 3;
}  // namespace copy_error
// CopyDocument and MoveDocument options.
namespace copy_option {
inline constexpr int kOverwriteExisting = 1;
}  // namespace copy_option

// The result of members that hand out data the files of the simulated machine do not hold (XML and
// keyword streams, eDrawings data, bodies, partition streams, mass properties).
namespace data_error {
inline constexpr int kNone = 0;
inline constexpr int kNoData = 2;
}  // namespace data_error

// The result of the preview members.
namespace preview_error {
inline constexpr int kNone = 0;
}  // namespace preview_error

// Table types of GetTableNames.
namespace table_type {
inline constexpr int kBillOfMaterials = 2;
}  // namespace table_type

}  // namespace platform::swdocmgr
