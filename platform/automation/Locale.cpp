/*
 * Builds two locale presets and holds the one locale that the whole process shares. Each preset
 * starts from a default Locale and overwrites fields, so whatever it does not assign keeps the
 * header's default, such as two currency digits. CurrentLocale and SetCurrentLocale both go
 * through LocaleSlot, which starts out German on first use. No lock guards the slot, so a change
 * must not overlap reads on other threads.
 */
#include "platform/automation/Locale.h"

namespace platform::automation {

Locale Locale::German() {
  Locale l;
  l.name = "de-DE";
  l.decimalSeparator = ",";
  l.thousandsSeparator = ".";
  l.dateSeparator = ".";
  l.timeSeparator = ":";
  l.listSeparator = ";";
  l.shortDatePattern = "dd.MM.yyyy";
  l.longDatePattern = "dddd, d. MMMM yyyy";
  l.longTimePattern = "HH:mm:ss";
  l.monthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                  "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  l.monthAbbreviations = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                          "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  l.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
  l.dayAbbreviations = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  l.currencySymbol = "€";
  // Format 3 puts the sign after the amount, as in "1 €", and 8 below gives "-1 €".
  l.currencyPositiveFormat = 3;
  l.currencyNegativeFormat = 8;
  l.firstDayOfWeek = 2;
  return l;
}

Locale Locale::English() {
  Locale l;
  l.name = "en-US";
  l.decimalSeparator = ".";
  l.thousandsSeparator = ",";
  l.dateSeparator = "/";
  l.timeSeparator = ":";
  l.listSeparator = ",";
  l.shortDatePattern = "M/d/yyyy";
  l.longDatePattern = "dddd, MMMM d, yyyy";
  l.longTimePattern = "h:mm:ss tt";
  l.amDesignator = "AM";
  l.pmDesignator = "PM";
  l.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                  "July",    "August",   "September", "October", "November", "December"};
  l.monthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  l.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  l.dayAbbreviations = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  l.currencySymbol = "$";
  l.currencyPositiveFormat = 0;
  // Format 0 puts a negative amount in parentheses, as in "($1)".
  l.currencyNegativeFormat = 0;
  l.firstDayOfWeek = 1;
  return l;
}

namespace {
Locale& LocaleSlot() {
  static Locale* locale = new Locale(Locale::German());  // never destroyed: read during shutdown
  return *locale;
}
}  // namespace

const Locale& CurrentLocale() { return LocaleSlot(); }
// Assigns into the existing object, so references from CurrentLocale stay valid but show the new
// values.
void SetCurrentLocale(const Locale& locale) { LocaleSlot() = locale; }

}  // namespace platform::automation
