#pragma once
// The older log files that go along when a log moves into another folder.
#include <string>

namespace nrvsw {

// Every file of oldFolder matching baseName*extension: the plain base name always moves, under the
// smallest free "(n)" name of newFolder; another log moves so only when its name is taken in
// newFolder (else it stays).
void MoveOlderLogs(const std::string& oldFolder, const std::string& newFolder,
                   const std::string& baseName, const std::string& extension);

}  // namespace nrvsw
