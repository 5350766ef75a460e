#pragma once
// The lines of a log that a person looks for: those that report an error (the procedure field
// marked "[Error -X-]") and the messages shown to the user (level 1), less the lines that every
// start of the example writes without a fault (docs/nrvsw-host.md names them).
#include <iosfwd>
#include <string>
#include <vector>

namespace nrvhost {

// A text as it is printed: U+0000 shown as "\0", carriage returns left out.
std::string Visible(const std::string& text);

// The error and warning lines of a log's text, in order, U+0000 shown as "\0"; the known start-up
// lines are left out and counted in `knownStartLines` when given.
std::vector<std::string> ErrorAndWarningLines(const std::string& logText,
                                              std::size_t* knownStartLines = nullptr);
// The last line of a log's text that reports an error, less the known start-up lines; empty when
// there is none.
std::string LastErrorLine(const std::string& logText);
// Whether a log's text holds the line that the save into Norvane writes at its end when it did
// not succeed (an error-level line of SW_SaveAsToNorvane): its answer, which the menu drops.
bool ReportsFailedSave(const std::string& logText);
// The error and warning lines as a table: time, procedure, message; then one line that counts the
// known start-up lines, when there are any.
void PrintErrorTable(const std::string& logText, std::ostream& out);

// The text a log has grown by since `before` was read (all of it when the log started anew).
std::string LogTextSince(const std::string& before, const std::string& now);

}  // namespace nrvhost
