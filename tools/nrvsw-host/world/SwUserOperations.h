#pragma once
// What a user does in the running world's SolidWorks (platform/sldworks/UserActions.h), as the
// host's `sw` command runs it:
//   open FILE | new TEMPLATE | activate DOCUMENT | save | saveas FILE | close [DOCUMENT] |
//   config add NAME [PARENT] | config rename NAME NEWNAME | config delete NAME | drop FILE |
//   component rename NAME NEWNAME | component delete NAME |
//   prop set CONFIGURATION NAME VALUE | prop delete CONFIGURATION NAME | exit | hang [MEMBER] |
//   start
// (hang: SolidWorks stops answering, its process and window stay; with a member, when that member
// of its objects is next called; start: the user starts SolidWorks from its program file, also
// while one runs)
// A document is named by its path or title; save, saveas, config, drop, component and prop act on
// the active document, close too when none is named; CONFIGURATION "" is the document's own
// properties. After the operation the notifications SolidWorks raised for it are printed, then
// the lines the add-in logged meanwhile, so that a person sees the handlers follow the operation.
#include <iosfwd>
#include <string>
#include <vector>

#include "world/HostWorld.h"

namespace nrvhost {

// The operations' forms ("open FILE", "config add NAME [PARENT]", ...), in the order of the help.
std::vector<std::string> SwOperationForms();
// What is wrong with the words after `sw`; empty when they name an operation with its arguments.
std::string SwOperationError(const std::vector<std::string>& words);
// Runs the operation; false when SolidWorks is not running or refused it (no such document, a
// name taken, a cancelled save, ...), said in a line on `err`.
bool RunSwOperation(HostWorld& world, const std::vector<std::string>& words, std::ostream& out,
                    std::ostream& err);
// Opens a document as the user does, telling only whether SolidWorks opened it (not what it
// raised nor what the add-in logged meanwhile); why not goes to `err`.
bool OpenAsUser(HostWorld& world, const std::string& file, std::ostream& out, std::ostream& err);
inline bool OpenAsUser(HostWorld& world, const std::string& file, std::ostream& out) {
  return OpenAsUser(world, file, out, out);
}

}  // namespace nrvhost
