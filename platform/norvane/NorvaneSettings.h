#pragma once
// The settings of the simulated Norvane, kept in the workspace (all files Windows-1252):
//
//   norvane/norvane.ini
//     [Norvane]
//     MainVersion=5                    4 or 5: the expression forms and the DDE service
//     ExtendedVersion=560              _NRVXVER; above 559 the main window says "Brisvale"
//     Jobserver=0                      IsJobserver (0 or 1)
//     Program=C:\Norvane\bin\Norvane.exe
//     WindowTitle=                     empty: the title word and the extended version
//     Database=                        main version 4: the database topic of the DDE server
//     [Variables]                      Norvane's variables, e.g. WSPATH=C:\Work
//     [Type SOLIDWORKS]                configuration values of a document type (#(DTYID:...))
//     LogPath=C:\Logs
//     [Ini NRVSW]                      configuration values of an ini section (#(INI:...))
//
//   norvane/texts/sldw.txt             the text file "sldw" (#Tx...): lines "index=text", the text
//                                      kept exactly as it stands; ";" lines are comments
//
// The variables _NRVHVER, _NRVXVER and IsJobserver follow from [Norvane]; an entry of the same
// name under [Variables] replaces them (a Norvane that answers oddly).
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform::norvane {

// Orders texts without regard to case, as Norvane finds its names.
struct NoCaseLess {
  bool operator()(const std::string& a, const std::string& b) const;
};
using NoCaseMap = std::map<std::string, std::string, NoCaseLess>;

struct NorvaneSettings {
  int mainVersion = 5;
  int extendedVersion = 560;
  bool jobserver = false;
  std::string program = "C:\\Norvane\\bin\\Norvane.exe";
  std::string windowTitle;  // empty: TitleWord() and the extended version
  std::string database;
  NoCaseMap variables;
  // Configuration values: document type (or section) -> key -> value.
  std::map<std::string, NoCaseMap, NoCaseLess> types;
  std::map<std::string, NoCaseMap, NoCaseLess> iniSections;
  // Text files: base name -> index -> text.
  std::map<std::string, std::map<std::int32_t, std::string>, NoCaseLess> texts;

  // "Brisvale" above extended version 559, else "NORVANE".
  std::string TitleWord() const;
  std::string MainWindowTitle() const;
  // "ORX.NORVANE5.DDE" for main version 5, "ORX.NORVANE.DDE" for 4; empty for another.
  std::string DdeService() const;
  // The variables as Norvane starts with them: the version variables, then [Variables].
  NoCaseMap InitialVariables() const;
};

// Reads norvane.ini text; std::invalid_argument ("norvane.ini line N: ...") for a line or value it
// cannot use.
NorvaneSettings ParseNorvaneSettings(std::string_view iniText);
// Reads a text file's lines ("index=text") into `texts`; std::invalid_argument ("line N: ...") for
// a bad line.
void ParseNorvaneTextFile(std::string_view text, std::map<std::int32_t, std::string>& texts);
// The settings of the workspace at `root` (norvane/norvane.ini and norvane/texts/*.txt);
// std::runtime_error when it has no norvane.ini; the std::invalid_argument of a bad file names it
// from the norvane folder ("norvane.ini line 3: ...", "texts/sldw.txt line 7: ...").
NorvaneSettings LoadNorvaneSettings(const std::filesystem::path& root);

}  // namespace platform::norvane
