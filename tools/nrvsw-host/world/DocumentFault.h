#pragma once
// Why SolidWorks cannot open a document file, in a few words for one line: the file is missing or
// its text is no document.
#include <string>

namespace nrvhost {

// "no such file", "not a document file (...)" with the place or the member at fault, or empty
// when the file of the simulated disk reads as a document.
std::string DocumentFault(const std::string& file);

}  // namespace nrvhost
