#pragma once
// Number and date conventions of one culture. The client formats with the
// invariant/en-US culture unless told otherwise; the device culture is a setting
// that tests change to check decimal-comma devices.
#include <array>
#include <string>
#include <vector>

namespace pf {

struct NumberFormatInfo {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::vector<int> groupSizes = {3};
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string percentSymbol = "%";
    std::string percentDecimalSeparator = ".";
    std::string percentGroupSeparator = ",";
    int percentPositivePattern = 1; // 0 "n %", 1 "n%", 2 "%n", 3 "% n"
    int percentNegativePattern = 1; // 0 "-n %", 1 "-n%", 2 "-%n", ...
    int numberNegativePattern = 1;  // 0 "(n)", 1 "-n", 2 "- n", 3 "n-", 4 "n -"
    int numberDecimalDigits = 2;
    int percentDecimalDigits = 2;
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";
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
};

class Culture {
public:
    std::string name; // "" for the invariant culture, else "en-US", "de-DE", ...
    NumberFormatInfo number;
    DateTimeFormatInfo dateTime;

    static const Culture& Invariant();
    static const Culture& EnUS();
    // Known cultures by name ("en-US", "de-DE", "fr-FR", "ko-KR", ...); throws
    // pf::ArgumentException naming the culture when it is not known.
    static const Culture& Get(const std::string& name);

    // The device culture (CurrentCulture). en-US until a test or the app sets it.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
};

} // namespace pf
