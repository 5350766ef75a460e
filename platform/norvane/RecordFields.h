#pragma once
// The folders and fields of the simulated Norvane's records. Three base folders hold the records;
// Folder_All_Document spans the first two, Folder_All_Part the third. Every folder has the
// standard fields; a seed may declare more per base folder. Field types: C (text), N (number),
// D (date "dd.mm.yyyy"); empty C and D fields hold the empty text, an empty N field no value.
// Each field has a length in characters; the standard fields and fields declared without one have
// the default length of their type.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::norvane {

struct FieldDef {
  std::string name;
  char type = 'C';
  int length = 0;  // 0 until given: DefaultFieldLength(type)
};

// 80 for C, 20 for N, 10 for D.
int DefaultFieldLength(char type);

// "Folder_EngineeringDocument", "Folder_StandardPart", "Folder_Part".
const std::vector<std::string>& BaseFolders();
// The base folders a folder name stands for (a base folder itself, or the two spanning ones);
// empty for a name Norvane does not know. Names compare exactly.
std::vector<std::string> BaseFoldersOf(std::string_view folder);
const std::vector<FieldDef>& StandardFields();
std::optional<FieldDef> StandardField(std::string_view name);

// Whether a value fits a field type: any text for C; digits with an optional sign and decimal
// point for N; a real calendar day "dd.mm.yyyy" for D. The empty text fits every type.
bool FitsFieldType(char type, std::string_view value);

}  // namespace platform::norvane
