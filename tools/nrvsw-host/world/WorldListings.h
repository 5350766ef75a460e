#pragma once
// What a person looks at in a running world besides the add-in's GUI (GuiListing.h): Norvane's
// records and the add-in's log.
#include <iosfwd>
#include <string>

#include "world/HostWorld.h"

namespace nrvhost {

// The records that satisfy the where clause (empty: all), as Norvane lists them: key, folder,
// file, ident, then the fields and the structure's children (child key, quantity, configuration).
// Throws Norvane's refusal of a clause it cannot read.
void PrintRecords(const HostWorld& world, const std::string& condition, std::ostream& out);
// The add-in's log file: in Norvane's log folder once the add-in connected, else its interim
// file in the library's folder; empty when neither exists.
std::string AddInLogFile(const HostWorld& world);
// The log's text so far; empty when there is none.
std::string AddInLogText(const HostWorld& world);
// A log's text as the host prints it: U+0000 shown as "\0", lines ended.
void PrintLogText(const std::string& text, std::ostream& out);
// The log's text, with U+0000 shown as "\0"; a line saying so when there is no log.
void PrintAddInLog(const HostWorld& world, std::ostream& out);
// The log's error and warning lines as a table (LogErrorLines.h); a line saying so when there is
// no log.
void PrintAddInErrorTable(const HostWorld& world, std::ostream& out);
// A file of the simulated disk with its length and, `withText`, its text (UTF-8 as it stands, else
// read as Windows-1252; U+0000 shown as "\0").
void PrintFile(const std::string& file, std::ostream& out, bool withText = true);
// The files of a Windows folder of the simulated disk and of its subfolders, sorted by name, each
// with its length and its text (as PrintFile); a document's text only `withDocumentTexts`; a line
// saying so when there are none. False, with a line on `err`, for a folder that does not exist.
bool PrintFiles(const std::string& folder, bool withDocumentTexts, std::ostream& out,
                std::ostream& err);

}  // namespace nrvhost
