#pragma once
// The connection text table of the connection module: Norvane's texts, the built-in German
// connection texts, and the texts the connect steps and the DDE client object take from it.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// One text of Norvane's text file (TxFileName: a name or path whose base name is used).
std::string NrvGetText(const std::string& TxFileName, std::int32_t Index);
// TxArray filled with Norvane's texts (from the cached table where it can); Null when TxArray
// is no array, has no elements, or TxFileName is empty.
platform::automation::Variant NrvGetTextArray(const std::string& TxFileName,
                                              const platform::automation::Variant& TxArray);
// Sets up the text table once per process: the caller's table when it fits, else 100 slots.
void InitStrings(const std::string& TexFileName, std::int32_t TexNrvOffset,
                 const platform::automation::Variant& TexArray);
// Fills the table: from Norvane when the table came from the caller and the connection stands,
// else the built-in connection texts into its empty slots.
void LoadStrings();

// Norvane's work, program and template folders, icon and help file; its version level; and the
// test of the connection that stands for the settings.
void LoadPaths();
void LoadInfos();
void LoadSettings();

// The definition files that Norvane names per document type.
std::string GetBOMDefinitionFile(const std::string& DrawingDocType);
std::string GetDefineGuiFile(const std::string& DocumentType);
std::string GetTransferDataFile(const std::string& DocumentType);

namespace detail {
// The text of the connection table at Index ("" outside the table).
std::string TxText(std::int32_t Index);
// The connection text i at TxNrvOffset + i; texts past 12 come from Norvane's text file.
std::string ConnText(std::int32_t i);
}  // namespace detail

}  // namespace nrvsw
