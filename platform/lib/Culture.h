#pragma once
// Number and date conventions of one culture. The client formats with the
// invariant/en-US culture unless told otherwise; the device culture is a setting
// that tests change to check decimal-comma devices.
//
// The figures are those of the Mono 6.8 runtime's culture data, so text matches
// what .NET prints on the devices (including its oddities, e.g. en-US percent
// text "15 %" and fr-FR's percent sign U+066A).
// Only the Gregorian calendar exists: "ar"/"th" devices format dates with it.
// Cultures whose Mono data is incomplete (ar-SA, th-TH: empty day names) are not
// in the table; Get() rejects them and the caller falls back to en-US.
#include <array>
#include <string>
#include <vector>

#include "platform/lib/Exceptions.h"

namespace pf {

PF_DECLARE_EXCEPTION(CultureNotFoundException, ArgumentException, "System.Globalization.CultureNotFoundException");

struct NumberFormatInfo {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::vector<int> groupSizes = {3};
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string percentSymbol = "%";
    std::string percentDecimalSeparator = ".";
    std::string percentGroupSeparator = ",";
    int percentPositivePattern = 0; // 0 "n %", 1 "n%", 2 "%n", 3 "% n"
    int percentNegativePattern = 0; // 0 "-n %", 1 "-n%", 2 "-%n", ... (the runtime's 12 patterns)
    int numberNegativePattern = 1;  // 0 "(n)", 1 "-n", 2 "- n", 3 "n-", 4 "n -"
    int numberDecimalDigits = 2;
    int percentDecimalDigits = 2;
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";
    std::vector<int> percentGroupSizes = {3};
    std::string perMilleSymbol = "\u2030";
    std::string currencySymbol = "\u00a4";
    std::string currencyDecimalSeparator = ".";
    std::string currencyGroupSeparator = ",";
    std::vector<int> currencyGroupSizes = {3};
    int currencyPositivePattern = 0; // 0 "$n", 1 "n$", 2 "$ n", 3 "n $"
    int currencyNegativePattern = 0; // 0 "($n)", 1 "-$n", ... 8 "-n $" (the runtime's 16 patterns)
    int currencyDecimalDigits = 2;
};

struct DateTimeFormatInfo {
    std::array<std::string, 12> monthNames{};
    std::array<std::string, 12> abbreviatedMonthNames{};
    std::array<std::string, 7> dayNames{};            // Sunday first
    std::array<std::string, 7> abbreviatedDayNames{}; // Sunday first
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string shortDatePattern = "M/d/yyyy";
    std::string longDatePattern = "dddd, MMMM d, yyyy";
    std::string shortTimePattern = "h:mm tt";
    std::string longTimePattern = "h:mm:ss tt";
    std::string fullDateTimePattern = "dddd, MMMM d, yyyy h:mm:ss tt";
    std::string monthDayPattern = "MMMM d";
    std::string yearMonthPattern = "MMMM yyyy";
    // Month names as they stand after a day number ("d MMMM"); differ from
    // monthNames in e.g. ru-RU.
    std::array<std::string, 12> monthGenitiveNames{};
    std::array<std::string, 12> abbreviatedMonthGenitiveNames{};
    std::array<std::string, 7> shortestDayNames{}; // Sunday first
    int firstDayOfWeek = 0;                        // 0 Sunday ... 6 Saturday
};

class Culture {
public:
    std::string name; // "" for the invariant culture, else "en-US", "de-DE", ...
    std::string twoLetterLanguageName; // "iv" for the invariant culture, "en", "de", ...
    std::string englishName;
    NumberFormatInfo number;
    DateTimeFormatInfo dateTime;

    static const Culture& Invariant();
    static const Culture& EnUS();
    // Known cultures by name ("en-US", "de-DE", "fr-FR", "ko-KR", ...; case does
    // not matter, "" is the invariant culture); throws CultureNotFoundException
    // (an ArgumentException) naming the culture when it is not known.
    static const Culture& Get(const std::string& name);
    // Like Get, but nullptr when not known.
    static const Culture* Find(const std::string& name);
    // Names of every known culture, the invariant ("") first.
    static std::vector<std::string> Names();

    // The device culture (CurrentCulture). en-US until a test or the app sets it.
    // SetCurrent keeps its own copy of a culture that is not one of the known
    // ones, so the argument may be a temporary; references returned earlier by
    // Current() stay valid.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
    static void SetCurrent(const std::string& name);
};

} // namespace pf
