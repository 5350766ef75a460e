#pragma once
// The user's locale as the runtime's conversions and formats see it. A setting of the simulated
// machine; tests pin it with a preset.
#include <array>
#include <string>

namespace platform::automation {

struct Locale {
  std::string name;                // "de-DE", "en-US"
  std::string decimalSeparator;    // "," or "."
  std::string thousandsSeparator;  // "." or ","
  std::string dateSeparator;       // "." or "/"
  std::string timeSeparator;       // ":"
  std::string listSeparator;       // ";" or ","
  std::string shortDatePattern;    // Windows picture: "dd.MM.yyyy", "M/d/yyyy"
  std::string longDatePattern;     // "dddd, d. MMMM yyyy", "dddd, MMMM d, yyyy"
  std::string longTimePattern;     // "HH:mm:ss", "h:mm:ss tt"
  std::string amDesignator;        // "" or "AM"
  std::string pmDesignator;        // "" or "PM"
  std::array<std::string, 12> monthNames;
  std::array<std::string, 12> monthAbbreviations;
  std::array<std::string, 7> dayNames;          // Sunday first
  std::array<std::string, 7> dayAbbreviations;  // Sunday first
  std::string currencySymbol;                   // "€", "$"
  int currencyPositiveFormat = 0;  // Windows LOCALE_ICURRENCY: 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
  int currencyNegativeFormat = 0;  // Windows LOCALE_INEGCURR (0 "($1)", 1 "-$1", 8 "-1 $", ...)
  int currencyDigits = 2;
  int numberDigits = 2;
  bool leadingZero = true;
  int firstDayOfWeek = 1;  // runtime numbering: 1 Sunday, 2 Monday

  static Locale German();
  static Locale English();
};

// The locale in force for this process (default: German, as the system's users have it).
const Locale& CurrentLocale();
void SetCurrentLocale(const Locale& locale);

}  // namespace platform::automation
