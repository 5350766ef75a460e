#pragma once
// The three groups of the file, reference and Document Manager rows; the
// installer of the function-name table registers all of them at once.
namespace nrvsw::detail {

// Creating documents and drawings, loading, closing and updating files.
void InstallDocumentFileRows();
// References and the bookkeeping of a save into Norvane.
void InstallReferenceFileRows();
// The functions on a file opened through the Document Manager.
void InstallDocMgrFileRows();

}  // namespace nrvsw::detail
