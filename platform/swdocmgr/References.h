#pragma once
// External references as the Document Manager lists and replaces them. The library lists a
// reference in the form the file stores it, without drive letter and colon ("\Work\Bolt.sldprt"
// for "C:\Work\Bolt.sldprt"); a UNC path stays as it is.
#include <string>
#include <string_view>
#include <vector>

#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/DocumentModel.h"
#include "platform/win/WindowsPath.h"

namespace platform::swdocmgr::refs {

std::string WithoutDrive(std::string_view path);

struct ListedReference {
  std::string listed;  // as the library lists it
  std::string stored;  // as the file stores it
};
// The distinct referenced files of a document (distinct in their listed form), in the model's
// order.
std::vector<ListedReference> Listed(const sldworks::model::Document& doc);
// Whether a stored reference is the one a caller names, without regard to case: a name with a
// drive must match the whole stored path, a name without one the stored path without its drive.
bool Names(std::string_view stored, std::string_view name);
// Points every reference that `oldName` names (components, derived features, drawing views) at
// `newName`, stored as given. Returns whether anything changed.
bool Replace(sldworks::model::Document& doc, std::string_view oldName, const std::string& newName);
// The same in a text the codec wrote.
bool Replace(sldworks::model::WrittenText& text, std::string_view oldName,
             const std::string& newName);
// Whether a referenced file is there: at its stored path, or by its file name in a search folder.
bool Found(std::string_view stored, const std::vector<std::string>& searchFolders);
// Whether two Windows paths reach one file (a mapped drive and its share are one).
bool SameFile(std::string_view a, std::string_view b);
using win::FileNameOf;

}  // namespace platform::swdocmgr::refs
