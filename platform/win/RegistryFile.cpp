// The REGEDIT4 text of a hive:
//
//   REGEDIT4
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Example]
//   @="default text"
//   "Name"="C:\\Path with \"quotes\""
//   "Count"=dword:0000000a
//   "Raw"=hex:01,ff
//   "Expand"=hex(2):25,00
//
// Texts escape backslash and double quote with a backslash. Types other than text and 32-bit
// number are written as hex bytes (hex: for binary, hex(type): for the others); a long hex line may
// continue on the next line after a trailing backslash. Lines starting with ";" are comments.
#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/automation/HexDigit.h"
#include "platform/automation/Unicode.h"
#include "platform/win/RegistryTree.h"

namespace platform::win::detail {

namespace {

constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::string_view kCrLf = "\r\n";

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// Carriage returns go too, because SplitLines cuts at the line feed alone and leaves them on the
// line.
std::string_view Trim(std::string_view s) {
  s = TrimLeft(s);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      // A last line without a line feed still counts, while a text ending in one yields no extra
      // empty line. The views point into the text, which must outlive them.
      if (start < text.size()) lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Reads a hive text line by line into the tree. Run hands the lines to Section, which sets the
// current key, or to ValueLine, which adds to that key; HexValue may move Run's index on over
// continuation lines. Keys are added as they are met, so a failure leaves the tree partly filled
// and the caller must be ready to discard it. The text and label are borrowed and must outlive the
// parser.
class HiveParser {
 public:
  HiveParser(std::string_view text, std::string_view label, RegistryHives& into)
      : lines_(SplitLines(text)), label_(label), hives_(into) {}

  void Run() {
    std::size_t i = 0;
    while (i < lines_.size() && Trim(lines_[i]).empty()) ++i;
    if (i == lines_.size() || Trim(lines_[i]) != kHeader) {
      lineNo_ = i + 1;
      Fail("the file does not begin with REGEDIT4");
    }
    for (++i; i < lines_.size(); ++i) {
      lineNo_ = i + 1;
      std::string_view line = Trim(lines_[i]);
      if (line.empty() || line.front() == ';') continue;
      if (line.front() == '[') {
        Section(line);
      } else if (line.front() == '"' || line.front() == '@') {
        if (!key_) Fail("a value before the first key");
        ValueLine(line, i);
      } else {
        Fail("neither a key nor a value");
      }
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(std::string(label_) + " line " + std::to_string(lineNo_) + ": " +
                             what);
  }

  void Section(std::string_view line) {
    if (line.back() != ']') Fail("a key line must end with ]");
    // The line starts with [ and ends with ], so it has at least two characters and size - 2
    // cannot wrap.
    std::string_view path = line.substr(1, line.size() - 2);
    if (!path.empty() && path.front() == '-') Fail("deleting keys is not supported in a hive file");
    auto parsed = ParseKeyPath(path);
    if (!parsed) Fail("not a key of HKEY_CLASSES_ROOT, HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER");
    // CreateKey also makes missing parents, which the writer leaves out. The pointer stays good
    // while later sections add keys, as sub-key nodes are held by unique_ptr.
    key_ = &CreateKey(hives_, *parsed);
  }

  // A quoted text starting at `s[0] == '"'`; returns what follows the closing quote.
  std::string_view QuotedText(std::string_view s, std::string& out) const {
    // Index 0 is the opening quote. For "a\\b\"c"=1 the loop adds a\b"c to out and returns =1.
    // Characters are appended, so out must come in empty.
    for (std::size_t i = 1; i < s.size(); ++i) {
      char c = s[i];
      if (c == '"') return s.substr(i + 1);
      if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) {
        out += s[++i];
      } else {
        out += c;  // another backslash stays as written
      }
    }
    Fail("a text without its closing quote");
  }

  void ValueLine(std::string_view line, std::size_t& index) {
    RegistryValue value;
    std::string_view rest;
    // An @ leaves the name empty, which is how the default value is stored.
    if (line.front() == '@') {
      rest = line.substr(1);
    } else {
      rest = QuotedText(line, value.name);
    }
    rest = TrimLeft(rest);
    if (rest.empty() || rest.front() != '=') Fail("a value name must be followed by =");
    rest = TrimLeft(rest.substr(1));

    if (!rest.empty() && rest.front() == '"') {
      value.type = regtype::kSz;
      if (!Trim(QuotedText(rest, value.text)).empty()) Fail("text after the closing quote");
    } else if (rest.starts_with("dword:")) {
      std::string_view digits = Trim(rest.substr(6));
      std::uint32_t number = 0;
      // The conversion stops at the first character it cannot use, so end must reach the end of
      // the digits: 0000000a gives 10, while 0x0a stops at the x and fails.
      auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
      if (digits.empty() || digits.size() > 8 || ec != std::errc() ||
          end != digits.data() + digits.size())
        Fail("a dword needs up to 8 hexadecimal digits");
      value.type = regtype::kDword;
      value.number = number;
    } else if (rest.starts_with("hex")) {
      HexValue(rest, index, value);
    } else if (rest == "-") {
      Fail("deleting values is not supported in a hive file");
    } else {
      Fail("a value must be a quoted text, dword: or hex:");
    }
    // A name repeated under the same key replaces the earlier value but keeps its place and
    // spelling.
    key_->PutValue(std::move(value));
  }

  void HexValue(std::string_view rest, std::size_t& index, RegistryValue& value) {
    rest.remove_prefix(3);
    std::uint32_t type = regtype::kBinary;
    if (!rest.empty() && rest.front() == '(') {
      std::size_t close = rest.find(')');
      if (close == std::string_view::npos) Fail("hex( without )");
      // For (2):25,00 the closing bracket is at position 2, so one digit is taken and :25,00
      // remains.
      std::string_view digits = rest.substr(1, close - 1);
      auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), type, 16);
      if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        Fail("a hex type must be a hexadecimal number");
      rest = rest.substr(close + 1);
    }
    if (rest.empty() || rest.front() != ':') Fail("hex data must follow a colon");
    std::string data(Trim(rest.substr(1)));
    while (!data.empty() && data.back() == '\\') {  // continues on the next line
      data.pop_back();
      // The index belongs to Run's loop; moving it here keeps continuation lines from being read
      // again as lines of their own. lineNo_ follows, so an error names the line reached.
      if (++index >= lines_.size()) Fail("hex data continues past the end of the file");
      lineNo_ = index + 1;
      data += Trim(lines_[index]);
    }

    std::vector<std::uint8_t> bytes;
    std::string_view d = data;
    // A comma at the very end is accepted, and so is missing data, which gives no bytes.
    while (!(d = TrimLeft(d)).empty()) {
      if (d.size() < 2 || automation::HexDigitValue(d[0]) < 0 ||
          automation::HexDigitValue(d[1]) < 0)
        Fail("hex data must be two-digit bytes separated by commas");
      bytes.push_back(static_cast<std::uint8_t>(automation::HexDigitValue(d[0]) * 16 +
                                                automation::HexDigitValue(d[1])));
      d = TrimLeft(d.substr(2));
      if (!d.empty()) {
        if (d.front() != ',') Fail("hex data must be two-digit bytes separated by commas");
        d.remove_prefix(1);
      }
    }

    // Texts and numbers written in hex form are held as such, like every other text and number.
    // A text ends at its terminating zero alone: zeros inside it are part of the text.
    if (type == regtype::kSz) {
      // Bytes 61 00 62 00 become a text of three characters: a, zero, b.
      if (!bytes.empty() && bytes.back() == 0) bytes.pop_back();
      value.type = regtype::kSz;
      value.text = automation::FromWindows1252(std::string(bytes.begin(), bytes.end()));
    } else if (type == regtype::kDword) {
      if (bytes.size() != 4) Fail("a hex(4) value needs four bytes");
      value.type = regtype::kDword;
      // The lowest byte comes first: 0a,01,00,00 gives 10 + 256 = 266.
      value.number =
          bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (std::uint32_t{bytes[3]} << 24);
    } else {
      value.type = type;
      value.bytes = std::move(bytes);
    }
  }

  std::vector<std::string_view> lines_;
  std::string_view label_;
  RegistryHives& hives_;
  // Null until the first section. Run refuses a value line before that, so ValueLine can use it
  // unchecked.
  RegistryNode* key_ = nullptr;
  std::size_t lineNo_ = 0;
};

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    // The reader would accept most lone backslashes, but one at the end of a text would hide the
    // closing quote, so each is doubled.
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  out += '"';
}

void AppendHex(std::string& out, std::uint32_t type, const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  if (type == regtype::kBinary) {
    out += "hex:";
  } else {
    char buffer[16];
    // A 32-bit number has at most 8 hexadecimal digits, so 16 characters suffice and the result
    // code needs no check.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, type, 16);
    out += "hex(";
    out.append(buffer, end);
    out += "):";
  }
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += ',';
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
}

void AppendValue(std::string& out, const RegistryValue& value) {
  if (value.name.empty()) {
    out += '@';
  } else {
    AppendQuoted(out, value.name);
  }
  out += '=';
  if (value.type == regtype::kSz) {
    if (value.text.find_first_of("\r\n") == std::string::npos) {
      AppendQuoted(out, value.text);
    } else {
      // A quoted text cannot span lines; such a text keeps its line breaks in hex form.
      std::string ansi = automation::ToWindows1252(value.text);
      std::vector<std::uint8_t> bytes(ansi.begin(), ansi.end());
      // The reader drops one closing zero, so one is added: the letter a and a line feed are
      // written as hex(1):61,0a,00 and read back without the zero.
      bytes.push_back(0);
      AppendHex(out, regtype::kSz, bytes);
    }
  } else if (value.type == regtype::kDword) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += "dword:";
    // Takes four bits at a time from the top, which gives eight digits with leading zeros: 10
    // becomes 0000000a.
    for (int shift = 28; shift >= 0; shift -= 4) out += kDigits[(value.number >> shift) & 15];
  } else {
    AppendHex(out, value.type, value.bytes);
  }
  out += kCrLf;
}

// A key gets a section when it has values or no sub-keys; keys above others are implied by them.
void AppendKey(std::string& out, const RegistryNode& node, const std::string& fullName,
               bool isRoot) {
  // Leaving out a key with sub-keys but no values loses nothing, since reading a sub-key creates
  // it. An empty key without sub-keys must be written or it would vanish; an empty root needs no
  // section, as the roots exist from the start.
  bool implied = !node.subKeys.empty() && node.values.empty();
  bool emptyRoot = isRoot && node.subKeys.empty() && node.values.empty();
  if (!implied && !emptyRoot) {
    out += '[';
    out += fullName;
    out += ']';
    out += kCrLf;
    for (const auto& value : node.values) AppendValue(out, value);
    out += kCrLf;
  }
  // Sub-keys follow their parent in their stored name order, and the full path is carried down
  // because a section heading names its key from the root.
  for (const auto& sub : node.subKeys) AppendKey(out, *sub, fullName + '\\' + sub->name, false);
}

}  // namespace

void ParseHiveFile(std::string_view text, std::string_view label, RegistryHives& into) {
  HiveParser(text, label, into).Run();
}

std::string FormatHiveFile(const RegistryNode& root, std::string_view rootName) {
  std::string out(kHeader);
  out += kCrLf;
  out += kCrLf;
  AppendKey(out, root, std::string(rootName), true);
  return out;
}

}  // namespace platform::win::detail
