/*
 * Converts between the printer sections of machine.ini and a list of printer records. Reading
 * takes each section whose name starts with the printer prefix, parses the keys it knows and skips
 * others. A malformed value throws std::invalid_argument with the section, key and value in its
 * message. The default printer is checked last, when all sections have been read. Writing produces
 * values in the form the reader accepts, with the papers numbered from 1 in list order.
 */
#include "platform/win/PrinterSettings.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/win/IniDocument.h"
#include "platform/win/IniLines.h"

namespace platform::win {

using automation::EqualsNoCase;

namespace {

constexpr auto kPrinters = "Printers";
constexpr auto kDefault = "Default";
// The trailing space keeps the section [Printers], which names the default, from being read as a
// printer.
constexpr std::string_view kPrinterPrefix = "Printer ";
constexpr std::string_view kPaperPrefix = "Paper";

// Gives one part more than there are commas, each trimmed: "1, 2" gives "1" and "2", and an empty
// text gives one empty part.
std::vector<std::string> SplitAtCommas(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    parts.push_back(automation::Trim(
        text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

// One entry of a printer section, for the message that refuses it.
class Entry {
 public:
  Entry(std::string section, std::string key, std::string value, int line)
      : section_(std::move(section)), key_(std::move(key)), value_(std::move(value)), line_(line) {}
  const std::string& Value() const { return value_; }

  // Never returns, so the parsers can go on after a call to it as if the check had passed.
  [[noreturn]] void Invalid(const std::string& what) const {
    throw std::invalid_argument(
        AtLine("machine.ini", line_, "[" + section_ + "] " + key_ + "=" + value_ + ": " + what));
  }

  // The whole text must be a number that fits the type and is not below `lowest`. For a 16-bit
  // number both "12x" and "40000" are refused. from_chars skips no blanks, so callers trim the
  // text first.
  template <typename Int>
  Int Number(const std::string& text, Int lowest = std::numeric_limits<Int>::min()) const {
    Int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < lowest) {
      Invalid("\"" + text + "\" is no number in range");
    }
    return value;
  }

 private:
  std::string section_, key_, value_;
  int line_;
};

PrinterPaper ParsePaper(const Entry& entry) {
  // The form name may hold commas: the number comes first, the two sizes last.
  const std::string& value = entry.Value();
  std::size_t first = value.find(',');
  std::size_t last = value.rfind(',');
  // The test for 0 keeps last - 1 from wrapping round to npos, which would search the whole text
  // again.
  std::size_t beforeLast =
      last == std::string::npos || last == 0 ? std::string::npos : value.rfind(',', last - 1);
  // Fewer than three commas end here: with two, the last but one is also the first.
  if (first == std::string::npos || beforeLast == std::string::npos || beforeLast <= first) {
    entry.Invalid("paper number, form name, width and length expected");
  }
  PrinterPaper paper;
  paper.number = entry.Number<std::int16_t>(automation::Trim(value.substr(0, first)), 1);
  // In "5, Legal, long, 2159, 3556" the name is what lies between the first comma and the last but
  // one: "Legal, long". The width is 2159 and the length 3556.
  paper.formName = automation::Trim(value.substr(first + 1, beforeLast - first - 1));
  paper.width = entry.Number<std::int32_t>(
      automation::Trim(value.substr(beforeLast + 1, last - beforeLast - 1)), 0);
  paper.length = entry.Number<std::int32_t>(automation::Trim(value.substr(last + 1)), 0);
  if (paper.formName.empty()) entry.Invalid("the paper has no form name");
  // Measured in code page bytes, so "ä" counts once although it takes two bytes in UTF-8.
  if (automation::ToWindows1252(paper.formName).size() > kFormNameLength) {
    entry.Invalid("a form name has at most 64 characters");
  }
  return paper;
}

// Takes exactly two numbers, each from 0 to 32767.
void ParseExtent(const Entry& entry, std::int16_t& width, std::int16_t& length) {
  std::vector<std::string> parts = SplitAtCommas(entry.Value());
  if (parts.size() != 2) entry.Invalid("width and length expected");
  width = entry.Number<std::int16_t>(parts[0], 0);
  length = entry.Number<std::int16_t>(parts[1], 0);
}

// The paper's place in the list: the number after "Paper", 0 for another key.
int PaperIndex(const std::string& key, const Entry& entry) {
  if (key.size() <= kPaperPrefix.size() ||
      !EqualsNoCase(key.substr(0, kPaperPrefix.size()), kPaperPrefix))
    return 0;
  // "Paper12" gives 12. A key that starts with "Paper" but goes on with something other than a
  // number from 1 up is refused, not skipped.
  return entry.Number<int>(key.substr(kPaperPrefix.size()), 1);
}

PrinterSetting ParsePrinter(const IniDocument& ini, const std::string& section,
                            const IniLines* lines) {
  PrinterSetting printer;
  printer.deviceName = automation::Trim(std::string_view(section).substr(kPrinterPrefix.size()));
  if (printer.deviceName.empty()) {
    throw std::invalid_argument("machine.ini: [" + section + "] names no printer");
  }
  std::vector<std::pair<int, PrinterPaper>> papers;
  for (const auto& key : ini.KeyNames(section)) {
    Entry entry(section, key, ini.Value(section, key).value_or(""),
                lines ? lines->LineOf(section, key) : 0);
    if (EqualsNoCase(key, "Port")) {
      printer.port = entry.Value();
    } else if (EqualsNoCase(key, "Bins")) {
      // An empty value means no bins; splitting it would give one empty part, which Number
      // refuses.
      if (automation::Trim(entry.Value()).empty()) continue;
      for (const auto& part : SplitAtCommas(entry.Value()))
        printer.bins.push_back(entry.Number<std::int16_t>(part));
    } else if (EqualsNoCase(key, "MinExtent")) {
      ParseExtent(entry, printer.minWidth, printer.minLength);
    } else if (EqualsNoCase(key, "MaxExtent")) {
      ParseExtent(entry, printer.maxWidth, printer.maxLength);
    } else if (int index = PaperIndex(key, entry); index > 0) {
      papers.emplace_back(index, ParsePaper(entry));
    }
  }
  // Orders by number, not by text, so Paper2 comes before Paper10 wherever they stand in the
  // section. Gaps in the numbering vanish, and keys with equal numbers, such as Paper1 and
  // Paper01, keep the order in which they were read.
  std::stable_sort(papers.begin(), papers.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [index, paper] : papers) printer.papers.push_back(std::move(paper));
  return printer;
}

// Puts ", " between the parts; the reader trims the blank away again.
std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const auto& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

}  // namespace

std::vector<PrinterSetting> ReadPrinterSettings(const IniDocument& ini, std::string& defaultPrinter,
                                                const IniLines* lines) {
  defaultPrinter = ini.Value(kPrinters, kDefault).value_or("");
  std::vector<PrinterSetting> printers;
  for (const auto& section : ini.SectionNames()) {
    if (section.size() < kPrinterPrefix.size() ||
        !EqualsNoCase(section.substr(0, kPrinterPrefix.size()), kPrinterPrefix)) {
      continue;
    }
    printers.push_back(ParsePrinter(ini, section, lines));
  }
  // An empty default is accepted, but a default that is named must match one of the sections read,
  // without regard to case.
  if (!defaultPrinter.empty() &&
      std::none_of(printers.begin(), printers.end(), [&](const PrinterSetting& p) {
        return EqualsNoCase(p.deviceName, defaultPrinter);
      })) {
    throw std::invalid_argument(AtLine("machine.ini",
                                       lines ? lines->LineOf("Printers", "Default") : 0,
                                       "[Printers] Default=" + defaultPrinter + ": no [Printer " +
                                           defaultPrinter + "] section lists it"));
  }
  return printers;
}

// Only sets values and removes none, so entries already in `ini` stay unless they are overwritten.
// An empty default or an empty bin list writes nothing.
void WritePrinterSettings(IniDocument& ini, const std::vector<PrinterSetting>& printers,
                          const std::string& defaultPrinter) {
  if (!defaultPrinter.empty()) ini.SetValue(kPrinters, kDefault, defaultPrinter);
  for (const auto& printer : printers) {
    std::string section = std::string(kPrinterPrefix) + printer.deviceName;
    ini.SetValue(section, "Port", printer.port);
    int index = 0;
    for (const auto& paper : printer.papers) {
      ini.SetValue(section, std::string(kPaperPrefix) + std::to_string(++index),
                   Joined({std::to_string(paper.number), paper.formName,
                           std::to_string(paper.width), std::to_string(paper.length)}));
    }
    std::vector<std::string> bins;
    for (auto bin : printer.bins) bins.push_back(std::to_string(bin));
    if (!bins.empty()) ini.SetValue(section, "Bins", Joined(bins));
    ini.SetValue(section, "MinExtent",
                 Joined({std::to_string(printer.minWidth), std::to_string(printer.minLength)}));
    ini.SetValue(section, "MaxExtent",
                 Joined({std::to_string(printer.maxWidth), std::to_string(printer.maxLength)}));
  }
}

}  // namespace platform::win
