/*
 * Holds the fixed vocabulary of records, meaning the base folders and the standard fields with
 * their types and lengths, and checks whether text fits a field type. Both tables are built on
 * first use and then only read. Folder names match exactly, while field names match in any case.
 * Type letters tie the parts together: N, D and C choose a field's default length and the check
 * its values go through.
 */
#include "platform/norvane/RecordFields.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/automation/Unicode.h"

namespace platform::norvane {

const std::vector<std::string>& BaseFolders() {
  // Allocated once and not freed, so references to it stay valid even while other statics are
  // destroyed at exit.
  static const auto* folders = new std::vector<std::string>{"Folder_EngineeringDocument",
                                                            "Folder_StandardPart", "Folder_Part"};
  return *folders;
}

// Expands a folder to the base folders it covers, picking them by position, so the order in
// BaseFolders matters. Standard parts come under Folder_All_Document, not Folder_All_Part. An
// unknown name gives an empty list.
std::vector<std::string> BaseFoldersOf(std::string_view folder) {
  if (folder == "Folder_All_Document") return {BaseFolders()[0], BaseFolders()[1]};
  if (folder == "Folder_All_Part") return {BaseFolders()[2]};
  for (const std::string& base : BaseFolders()) {
    if (folder == base) return {base};
  }
  return {};
}

const std::vector<FieldDef>& StandardFields() {
  static const auto* fields = [] {
    auto* list = new std::vector<FieldDef>{
        {"ORXKEY", 'N'},           {"ENTITY_TYPE", 'C'},     {"FILE_TYPE", 'C'},
        {"ELEMENT_TEXT", 'C'},     {"IDENT", 'C'},           {"REVISION", 'C'},
        {"SHORT_DESC", 'C'},       {"LONG_DESC", 'C'},       {"DOCNAME0", 'C'},
        {"FILE_NAME", 'C'},        {"FILE_EXT", 'C'},        {"FILE_ORIG_NAME", 'C'},
        {"FILE_LINKNAME", 'C'},    {"FKORXKEY", 'N'},        {"CONFIG_NAME", 'C'},
        {"COPY_OF_ORXKEY", 'C'},   {"OLD_DOC_ORXKEY", 'C'},  {"HasPart", 'C'},
        {"OWNER_GROUP", 'C'},      {"STATUS_CHG_USER", 'C'}, {"CREATE_USER", 'C'},
        {"CHANGE_USER", 'C'},      {"CHECKED_1_BY", 'C'},    {"CHECKED_2_BY", 'C'},
        {"DELETE_INITIATOR", 'C'}, {"USERNAME", 'C'},        {"IMPORT_USER", 'C'},
        {"STATUS_CHG_DATE", 'D'},  {"CREATE_DATE", 'D'},     {"CHANGE_DATE", 'D'},
        {"CHECKED_1_DATE", 'D'},   {"CHECKED_2_DATE", 'D'},  {"S_DATE", 'D'},
        {"DELETE_DATE", 'D'},      {"FILE_UTC", 'D'},        {"IMPORT_DATE", 'D'},
        {"USERDATE", 'D'},         {"STATUSKEY", 'N'},       {"RIGHTS", 'N'},
        {"FILE_SIZE", 'N'},        {"WEIGHT", 'N'},          {"CUSTOM_1_NUM", 'N'},
        {"CUSTOM_2_NUM", 'N'},     {"CUSTOM_3_NUM", 'N'}};
    for (FieldDef& f : *list) f.length = DefaultFieldLength(f.type);
    return list;
  }();
  return *fields;
}

int DefaultFieldLength(char type) {
  switch (type) {
    case 'N': return 20;
    case 'D': return 10;
    default: return 80;
  }
}

// The result carries the table's spelling, so "ident" comes back as IDENT.
std::optional<FieldDef> StandardField(std::string_view name) {
  for (const FieldDef& f : StandardFields()) {
    if (automation::EqualsNoCase(f.name, name)) return f;
  }
  return std::nullopt;
}

namespace {

bool IsDigits(std::string_view s) {
  // Refusing an empty run is what makes IsNumber reject "5.", ".5" and a lone sign.
  if (s.empty()) return false;
  for (char c : s) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

// Within a double's normal range too: the database binds the number as one.
bool IsNumber(std::string_view s) {
  // Only one sign is dropped, and from_chars would not accept a leading plus.
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
  const std::size_t point = s.find('.');
  const bool digits = point == std::string_view::npos
                          ? IsDigits(s)
                          : IsDigits(s.substr(0, point)) && IsDigits(s.substr(point + 1));
  if (!digits) return false;
  double value = 0;
  return std::from_chars(s.data(), s.data() + s.size(), value).ec == std::errc() &&
         std::fpclassify(value) != FP_SUBNORMAL;
}

bool IsDate(std::string_view s) {
  if (s.size() != 10 || s[2] != '.' || s[5] != '.') return false;
  // Must come before std::stoi, which throws on text that is not a number.
  if (!IsDigits(s.substr(0, 2)) || !IsDigits(s.substr(3, 2)) || !IsDigits(s.substr(6))) {
    return false;
  }
  const int day = std::stoi(std::string(s.substr(0, 2)));
  const int month = std::stoi(std::string(s.substr(3, 2)));
  const int year = std::stoi(std::string(s.substr(6)));
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked first because it indexes kDays, where February has 29 days.
  if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return false;
  // 29.02.2000 passes because 2000 divides by 400; 29.02.1900 fails.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return !(month == 2 && day == 29 && !leap);
}

}  // namespace

bool FitsFieldType(char type, std::string_view value) {
  // Empty fits every type, even an unknown letter. Length is not checked here.
  if (value.empty()) return true;
  switch (type) {
    case 'N': return IsNumber(value);
    case 'D': return IsDate(value);
    case 'C': return true;
    default: return false;
  }
}

}  // namespace platform::norvane
