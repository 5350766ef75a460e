#pragma once
// The line work of the conversion of older definition files: the kinds of lines, the rewrites of
// keys and values, and the routing of the lines of a 1.x file into the two current files.
#include <string>
#include <vector>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// The version line the conversion writes: "<NORVANE-SOLIDWORKS-Defs Version=1.1 Date='yyyymmdd'
// Time='hhmmss'>", the version with a decimal point in every locale, date and time now.
std::string DefsVersionLine(double version);

// How a line of an old file is judged: tabs as eight blanks, trimmed, and for an item the text
// before the first comment marker.
struct ConvertLine {
  std::string raw;
  bool isVersion = false;  // the first line, holding the version tag
  bool isSection = false;
  bool isEmpty = false;
  bool hasKey = false;  // the text before the comment holds an "="...
  std::string key;      // ...and this text before it, trimmed
  std::string value;    // the text after the first "=", trimmed
};
ConvertLine AnalyseLine(std::string raw, bool firstLine, const std::vector<std::string>& markers);
// The trimmed comment markers.
std::vector<std::string> CommentMarkers(const platform::automation::Variant& StartIgnoreStrings);

// First step: PropertyType.<name> and PropertyValue.<name> become <name>.PropertyType and
// <name>.PropertyValue; other lines stay.
std::string RewriteToVersion1_1(const ConvertLine& line);

// Second step: an item line with its key in the current form, its value quoted where it is text,
// and " = " between key and value. isGuiItem tells into which file it goes.
std::string RewriteToVersion2(const ConvertLine& line, bool& isGuiItem);

// Routes the lines of a 1.x file into the transfer-data and the GUI file.
class DefsLineRouter {
 public:
  void Version();
  void Section(std::string raw);
  void Item(std::string raw, bool isGuiItem);
  void Other(std::string raw, bool isEmpty);
  // Lines still held back at the end (after an empty line behind the last item or section) have
  // no later line to decide their file: they go into both files, so nothing is lost.
  void Finish();

  const std::vector<std::string>& IniLines() const { return ini_; }
  const std::vector<std::string>& GuiLines() const { return gui_; }

 private:
  enum class Anchor { None, Version, Section, IniItem, GuiItem };
  void Flush(bool toIni, bool toGui);
  void Place(std::string raw, bool toIni, bool toGui);
  void SetAnchor(Anchor anchor);

  std::vector<std::string> ini_;
  std::vector<std::string> gui_;
  std::vector<std::string> pending_;
  Anchor anchor_ = Anchor::None;
  bool blankSeen_ = false;
  bool blankRun_ = false;
};

}  // namespace nrvsw::detail
