/*
 * Holds the formatting data of a fixed set of cultures and the process-wide choice of the current
 * one. The table is built on first use and only read afterwards, so references and pointers to its
 * rows stay good while the program runs. Lookups by name walk the rows in order. The current
 * culture is an atomic pointer to a table row or to a kept copy of a custom culture; until one is
 * set, it reads as en-US.
 */
#include "platform/lib/Culture.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "platform/lib/Ascii.h"
#include "platform/lib/Exceptions.h"

namespace pf {
namespace {

// Figures read from the Mono 6.8 runtime (CultureInfo.NumberFormat and
// DateTimeFormat of each culture, Gregorian calendar).
std::vector<Culture> BuildTable() {
    // Each block builds one culture in its own scope and moves it into the table. The first two
    // blocks must stay where they are, because Invariant() and EnUS() take rows 0 and 1 by
    // position; the order of the others shows only in Names().
    std::vector<Culture> table;
    {
        Culture c;
        c.name = "";
        c.twoLetterLanguageName = "iv";
        c.englishName = "Invariant Language (Invariant Country)";
        // n is a reference into c, as d is below, so the assignments fill the culture itself.
        auto& n = c.number;
        // Separators are strings, not characters, since some rows need more than one byte. In .NET
        // the last group size repeats, so {3} turns 1234567 into 1,234,567.
        n.decimalSeparator = "."; n.groupSeparator = ","; n.groupSizes = {3};
        n.negativeSign = "-"; n.positiveSign = "+";
        n.percentSymbol = "%"; n.perMilleSymbol = "‰";
        n.percentDecimalSeparator = "."; n.percentGroupSeparator = ","; n.percentGroupSizes = {3};
        // The pattern numbers are .NET's layout codes. Percent pattern 0 puts a space before the
        // symbol, "5 %" and "-5 %"; number pattern 1 puts the sign directly in front, "-5".
        n.percentPositivePattern = 0; n.percentNegativePattern = 0; n.numberNegativePattern = 1;
        n.numberDecimalDigits = 2; n.percentDecimalDigits = 2;
        n.nanSymbol = "NaN"; n.positiveInfinitySymbol = "Infinity"; n.negativeInfinitySymbol = "-Infinity";
        n.currencySymbol = "¤"; n.currencyDecimalSeparator = "."; n.currencyGroupSeparator = ","; n.currencyGroupSizes = {3};
        // Positive pattern 0 gives "¤5.00"; negative pattern 0 uses parentheses instead of a sign,
        // "(¤5.00)".
        n.currencyPositivePattern = 0; n.currencyNegativePattern = 0; n.currencyDecimalDigits = 2;
        auto& d = c.dateTime;
        // Twelve entries from January on, so month m is at index m - 1. The arrays in .NET have a
        // thirteenth, empty entry, which is not kept here.
        d.monthNames = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"};
        d.abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        // Genitive names are the forms .NET uses when a pattern shows the month together with a
        // day number. They equal the plain names in many languages, but both lists are filled in
        // each row.
        d.monthGenitiveNames = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"};
        d.abbreviatedMonthGenitiveNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        // The three day lists start with Sunday in each row, whatever firstDayOfWeek says, so a
        // .NET DayOfWeek value indexes them directly.
        d.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        d.abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        d.shortestDayNames = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
        d.amDesignator = "AM"; d.pmDesignator = "PM";
        d.dateSeparator = "/"; d.timeSeparator = ":";
        // In these patterns MM is the month and mm the minutes, and "/" and ":" stand for the date
        // and time separators. 3 April 2024 gives "04/03/2024" and "Wednesday, 03 April 2024".
        d.shortDatePattern = "MM/dd/yyyy"; d.longDatePattern = "dddd, dd MMMM yyyy";
        d.shortTimePattern = "HH:mm"; d.longTimePattern = "HH:mm:ss";
        // In each row this is the long date pattern, one space and the long time pattern, so a
        // change to either of those belongs here too.
        d.fullDateTimePattern = "dddd, dd MMMM yyyy HH:mm:ss";
        d.monthDayPattern = "MMMM dd"; d.yearMonthPattern = "yyyy MMMM";
        // 0 is Sunday and 1 is Monday, the same numbering as the day lists.
        d.firstDayOfWeek = 0;
        // c is moved from after this, so n and d must not be read below this line.
        table.push_back(std::move(c));
    }
    {
        Culture c;
        // This row is also what Current() returns as long as no culture has been set.
        c.name = "en-US";
        c.twoLetterLanguageName = "en";
        c.englishName = "English (United States)";
        auto& n = c.number;
        n.decimalSeparator = "."; n.groupSeparator = ","; n.groupSizes = {3};
        n.negativeSign = "-"; n.positiveSign = "+";
        n.percentSymbol = "%"; n.perMilleSymbol = "‰";
        n.percentDecimalSeparator = "."; n.percentGroupSeparator = ","; n.percentGroupSizes = {3};
        n.percentPositivePattern = 0; n.percentNegativePattern = 0; n.numberNegativePattern = 1;
        n.numberDecimalDigits = 2; n.percentDecimalDigits = 2;
        n.nanSymbol = "NaN"; n.positiveInfinitySymbol = "Infinity"; n.negativeInfinitySymbol = "-Infinity";
        n.currencySymbol = "$"; n.currencyDecimalSeparator = "."; n.currencyGroupSeparator = ","; n.currencyGroupSizes = {3};
        // A negative amount is written in parentheses: -5 becomes "($5.00)".
        n.currencyPositivePattern = 0; n.currencyNegativePattern = 0; n.currencyDecimalDigits = 2;
        auto& d = c.dateTime;
        d.monthNames = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"};
        d.abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        d.monthGenitiveNames = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"};
        d.abbreviatedMonthGenitiveNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        d.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        d.abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        // Tuesday and Thursday share "T", Saturday and Sunday share "S", so a day cannot be read
        // back from these.
        d.shortestDayNames = {"S", "M", "T", "W", "T", "F", "S"};
        d.amDesignator = "AM"; d.pmDesignator = "PM";
        d.dateSeparator = "/"; d.timeSeparator = ":";
        // Single M and d are not padded, and the month comes first: 3 April 2024 is "4/3/2024".
        d.shortDatePattern = "M/d/yyyy"; d.longDatePattern = "dddd, MMMM d, yyyy";
        // h is the 12-hour clock and tt the AM/PM text, so 15:05 is "3:05 PM".
        d.shortTimePattern = "h:mm tt"; d.longTimePattern = "h:mm:ss tt";
        d.fullDateTimePattern = "dddd, MMMM d, yyyy h:mm:ss tt";
        d.monthDayPattern = "MMMM d"; d.yearMonthPattern = "MMMM yyyy";
        d.firstDayOfWeek = 0;
        table.push_back(std::move(c));
    }
    {
        Culture c;
        c.name = "en-GB";
        // The two-letter code is the same as for en-US, so it does not identify a row; the full
        // name does.
        c.twoLetterLanguageName = "en";
        c.englishName = "English (United Kingdom)";
        auto& n = c.number;
        n.decimalSeparator = "."; n.groupSeparator = ","; n.groupSizes = {3};
        n.negativeSign = "-"; n.positiveSign = "+";
        n.percentSymbol = "%"; n.perMilleSymbol = "‰";
        n.percentDecimalSeparator = "."; n.percentGroupSeparator = ","; n.percentGroupSizes = {3};
        // Percent pattern 1 has no space: "5%" and "-5%".
        n.percentPositivePattern = 1; n.percentNegativePattern = 1; n.numberNegativePattern = 1;
        n.numberDecimalDigits = 2; n.percentDecimalDigits = 2;
        n.nanSymbol = "NaN"; n.positiveInfinitySymbol = "Infinity"; n.negativeInfinitySymbol = "-Infinity";
        n.currencySymbol = "£"; n.currencyDecimalSeparator = "."; n.currencyGroupSeparator = ","; n.currencyGroupSizes = {3};
        // Negative pattern 1 puts the sign before the symbol, "-£5.00", where en-US uses
        // parentheses.
        n.currencyPositivePattern = 0; n.currencyNegativePattern = 1; n.currencyDecimalDigits = 2;
        auto& d = c.dateTime;
        d.monthNames = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"};
        d.abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        d.monthGenitiveNames = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"};
        d.abbreviatedMonthGenitiveNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        d.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        d.abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        d.shortestDayNames = {"S", "M", "T", "W", "T", "F", "S"};
        // The time patterns of this row use the 24-hour clock and have no tt, so these texts
        // appear only with a pattern that asks for them.
        d.amDesignator = "am"; d.pmDesignator = "pm";
        d.dateSeparator = "/"; d.timeSeparator = ":";
        // The day comes first and is padded: 3 April 2024 is "03/04/2024", which en-US would read
        // as 4 March.
        d.shortDatePattern = "dd/MM/yyyy"; d.longDatePattern = "dd MMMM yyyy";
        d.shortTimePattern = "HH:mm"; d.longTimePattern = "HH:mm:ss";
        d.fullDateTimePattern = "dd MMMM yyyy HH:mm:ss";
        // The day is a single d here although the long date pads it: "3 April" beside "03 April
        // 2024".
        d.monthDayPattern = "d MMMM"; d.yearMonthPattern = "MMMM yyyy";
        d.firstDayOfWeek = 1;
        table.push_back(std::move(c));
    }
    {
        Culture c;
        c.name = "de-DE";
        c.twoLetterLanguageName = "de";
        c.englishName = "German (Germany)";
        auto& n = c.number;
        // Comma and point swap roles against the English rows: 1234.5 with two decimals is
        // "1.234,50". Text written this way and read with an English culture gives a different
        // number.
        n.decimalSeparator = ","; n.groupSeparator = "."; n.groupSizes = {3};
        n.negativeSign = "-"; n.positiveSign = "+";
        n.percentSymbol = "%"; n.perMilleSymbol = "‰";
        n.percentDecimalSeparator = ","; n.percentGroupSeparator = "."; n.percentGroupSizes = {3};
        n.percentPositivePattern = 0; n.percentNegativePattern = 0; n.numberNegativePattern = 1;
        n.numberDecimalDigits = 2; n.percentDecimalDigits = 2;
        // The positive text carries its own plus sign, so a formatter must not add another.
        n.nanSymbol = "NaN"; n.positiveInfinitySymbol = "+unendlich"; n.negativeInfinitySymbol = "-unendlich";
        n.currencySymbol = "€"; n.currencyDecimalSeparator = ","; n.currencyGroupSeparator = "."; n.currencyGroupSizes = {3};
        // Positive pattern 3 and negative pattern 8 put the symbol last, after a space: "5,00 €"
        // and "-5,00 €".
        n.currencyPositivePattern = 3; n.currencyNegativePattern = 8; n.currencyDecimalDigits = 2;
        auto& d = c.dateTime;
        d.monthNames = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember"};
        // These have three letters but not always three bytes: "Mär" takes four in UTF-8, so
        // padding or cutting by size() goes wrong.
        d.abbreviatedMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
        d.monthGenitiveNames = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember"};
        d.abbreviatedMonthGenitiveNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
        d.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
        d.abbreviatedDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
        d.shortestDayNames = {"S", "M", "D", "M", "D", "F", "S"};
        // Kept although the patterns below run on the 24-hour clock and never show them.
        d.amDesignator = "vorm."; d.pmDesignator = "nachm.";
        d.dateSeparator = "."; d.timeSeparator = ":";
        // The point after d is plain text and marks the ordinal: "Mittwoch, 3. April 2024".
        d.shortDatePattern = "dd.MM.yyyy"; d.longDatePattern = "dddd, d. MMMM yyyy";
        d.shortTimePattern = "HH:mm"; d.longTimePattern = "HH:mm:ss";
        d.fullDateTimePattern = "dddd, d. MMMM yyyy HH:mm:ss";
        d.monthDayPattern = "d. MMMM"; d.yearMonthPattern = "MMMM yyyy";
        d.firstDayOfWeek = 1;
        table.push_back(std::move(c));
    }
    {
        Culture c;
        c.name = "fr-FR";
        c.twoLetterLanguageName = "fr";
        c.englishName = "French (France)";
        auto& n = c.number;
        // The group separator is a no-break space, written as an escape because it looks like an
        // ordinary space in an editor. It keeps 1 234,50 on one line, takes two bytes in UTF-8 and
        // does not match ' ' in a comparison.
        n.decimalSeparator = ","; n.groupSeparator = "\u00a0"; n.groupSizes = {3};
        n.negativeSign = "-"; n.positiveSign = "+";
        // These are U+066A and U+0609, different characters from the "%" and "‰" of the other
        // European rows, so a search for '%' in French output finds nothing.
        n.percentSymbol = "٪"; n.perMilleSymbol = "؉";
        n.percentDecimalSeparator = ","; n.percentGroupSeparator = "\u00a0"; n.percentGroupSizes = {3};
        n.percentPositivePattern = 0; n.percentNegativePattern = 0; n.numberNegativePattern = 1;
        n.numberDecimalDigits = 2; n.percentDecimalDigits = 2;
        n.nanSymbol = "NaN"; n.positiveInfinitySymbol = "+Infini"; n.negativeInfinitySymbol = "-Infini";
        n.currencySymbol = "€"; n.currencyDecimalSeparator = ","; n.currencyGroupSeparator = "\u00a0"; n.currencyGroupSizes = {3};
        n.currencyPositivePattern = 3; n.currencyNegativePattern = 8; n.currencyDecimalDigits = 2;
        auto& d = c.dateTime;
        // Month and day names are in lower case, as French writes them; text that starts with one
        // is not capitalised by the table.
        d.monthNames = {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre", "décembre"};
        // Only shortened names end in a point; "mars", "mai", "juin" and "août" are whole words
        // and have none.
        d.abbreviatedMonthNames = {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."};
        d.monthGenitiveNames = {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre", "décembre"};
        d.abbreviatedMonthGenitiveNames = {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."};
        d.dayNames = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
        d.abbreviatedDayNames = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
        d.shortestDayNames = {"D", "L", "M", "M", "J", "V", "S"};
        d.amDesignator = "AM"; d.pmDesignator = "PM";
        d.dateSeparator = "/"; d.timeSeparator = ":";
        // The long date has no commas: "mercredi 3 avril 2024".
        d.shortDatePattern = "dd/MM/yyyy"; d.longDatePattern = "dddd d MMMM yyyy";
        d.shortTimePattern = "HH:mm"; d.longTimePattern = "HH:mm:ss";
        d.fullDateTimePattern = "dddd d MMMM yyyy HH:mm:ss";
        d.monthDayPattern = "d MMMM"; d.yearMonthPattern = "MMMM yyyy";
        d.firstDayOfWeek = 1;
        table.push_back(std::move(c));
    }
    {
        Culture c;
        c.name = "es-ES";
        c.twoLetterLanguageName = "es";
        c.englishName = "Spanish (Spain)";
        auto& n = c.number;
        n.decimalSeparator = ","; n.groupSeparator = "."; n.groupSizes = {3};
        n.negativeSign = "-"; n.positiveSign = "+";
        n.percentSymbol = "%"; n.perMilleSymbol = "‰";
        n.percentDecimalSeparator = ","; n.percentGroupSeparator = "."; n.percentGroupSizes = {3};
        n.percentPositivePattern = 0; n.percentNegativePattern = 0; n.numberNegativePattern = 1;
        n.numberDecimalDigits = 2; n.percentDecimalDigits = 2;
        // Positive infinity has no plus sign here, unlike in the German, French and Italian rows.
        n.nanSymbol = "NaN"; n.positiveInfinitySymbol = "Infinito"; n.negativeInfinitySymbol = "-Infinito";
        n.currencySymbol = "€"; n.currencyDecimalSeparator = ","; n.currencyGroupSeparator = "."; n.currencyGroupSizes = {3};
        n.currencyPositivePattern = 3; n.currencyNegativePattern = 8; n.currencyDecimalDigits = 2;
        auto& d = c.dateTime;
        d.monthNames = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
        // Short names differ in length, "sept." having one letter more than the others, so columns
        // cannot count on a fixed width.
        d.abbreviatedMonthNames = {"ene.", "feb.", "mar.", "abr.", "may.", "jun.", "jul.", "ago.", "sept.", "oct.", "nov.", "dic."};
        d.monthGenitiveNames = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
        d.abbreviatedMonthGenitiveNames = {"ene.", "feb.", "mar.", "abr.", "may.", "jun.", "jul.", "ago.", "sept.", "oct.", "nov.", "dic."};
        d.dayNames = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
        d.abbreviatedDayNames = {"dom.", "lun.", "mar.", "mié.", "jue.", "vie.", "sáb."};
        // Wednesday is "X", which keeps miércoles apart from martes, "M".
        d.shortestDayNames = {"D", "L", "M", "X", "J", "V", "S"};
        d.amDesignator = "a. m."; d.pmDesignator = "p. m.";
        d.dateSeparator = "/"; d.timeSeparator = ":";
        // The quotes mark plain text: without them the d of "de" would be read as the day number.
        // The spaces sit inside the quotes, and the result is "miércoles, 3 de abril de 2024".
        d.shortDatePattern = "dd/MM/yyyy"; d.longDatePattern = "dddd, d' de 'MMMM' de 'yyyy";
        // A single H leaves the hour unpadded: five past nine is "9:05", not "09:05".
        d.shortTimePattern = "H:mm"; d.longTimePattern = "H:mm:ss";
        d.fullDateTimePattern = "dddd, d' de 'MMMM' de 'yyyy H:mm:ss";
        // The spaces stand outside the quotes here, which gives the same kind of text: "3 de
        // abril".
        d.monthDayPattern = "d 'de' MMMM"; d.yearMonthPattern = "MMMM' de 'yyyy";
        d.firstDayOfWeek = 1;
        table.push_back(std::move(c));
    }
    {
        Culture c;
        c.name = "it-IT";
        c.twoLetterLanguageName = "it";
        c.englishName = "Italian (Italy)";
        auto& n = c.number;
        n.decimalSeparator = ","; n.groupSeparator = "."; n.groupSizes = {3};
        n.negativeSign = "-"; n.positiveSign = "+";
        n.percentSymbol = "%"; n.perMilleSymbol = "‰";
        n.percentDecimalSeparator = ","; n.percentGroupSeparator = "."; n.percentGroupSizes = {3};
        // No space before the percent sign, "5%", unlike the German, French and Spanish rows.
        n.percentPositivePattern = 1; n.percentNegativePattern = 1; n.numberNegativePattern = 1;
        n.numberDecimalDigits = 2; n.percentDecimalDigits = 2;
        n.nanSymbol = "NaN"; n.positiveInfinitySymbol = "+Infinito"; n.negativeInfinitySymbol = "-Infinito";
        n.currencySymbol = "€"; n.currencyDecimalSeparator = ","; n.currencyGroupSeparator = "."; n.currencyGroupSizes = {3};
        // Positive pattern 2 and negative pattern 9 put the symbol first, with a space after it:
        // "€ 5,00" and "-€ 5,00". The other euro rows put it last.
        n.currencyPositivePattern = 2; n.currencyNegativePattern = 9; n.currencyDecimalDigits = 2;
        auto& d = c.dateTime;
        d.monthNames = {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre", "novembre", "dicembre"};
        d.abbreviatedMonthNames = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};
        d.monthGenitiveNames = {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre", "novembre", "dicembre"};
        d.abbreviatedMonthGenitiveNames = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};
        d.dayNames = {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"};
        d.abbreviatedDayNames = {"dom", "lun", "mar", "mer", "gio", "ven", "sab"};
        // "M" stands for both martedì and mercoledì, so this list is for display and not for
        // lookup.
        d.shortestDayNames = {"D", "L", "M", "M", "G", "V", "S"};
        d.amDesignator = "AM"; d.pmDesignator = "PM";
        d.dateSeparator = "/"; d.timeSeparator = ":";
        d.shortDatePattern = "dd/MM/yyyy"; d.longDatePattern = "dddd d MMMM yyyy";
        d.shortTimePattern = "HH:mm"; d.longTimePattern = "HH:mm:ss";
        d.fullDateTimePattern = "dddd d MMMM yyyy HH:mm:ss";
        d.monthDayPattern = "d MMMM"; d.yearMonthPattern = "MMMM yyyy";
        d.firstDayOfWeek = 1;
        table.push_back(std::move(c));
    }
    {
        Culture c;
        c.name = "pt-BR";
        c.twoLetterLanguageName = "pt";
        c.englishName = "Portuguese (Brazil)";
        auto& n = c.number;
        n.decimalSeparator = ","; n.groupSeparator = "."; n.groupSizes = {3};
        n.negativeSign = "-"; n.positiveSign = "+";
        n.percentSymbol = "%"; n.perMilleSymbol = "‰";
        n.percentDecimalSeparator = ","; n.percentGroupSeparator = "."; n.percentGroupSizes = {3};
        n.percentPositivePattern = 1; n.percentNegativePattern = 1; n.numberNegativePattern = 1;
        n.numberDecimalDigits = 2; n.percentDecimalDigits = 2;
        n.nanSymbol = "NaN"; n.positiveInfinitySymbol = "+Infinito"; n.negativeInfinitySymbol = "-Infinito";
        // The symbol has two characters, so nothing may treat it as a single one; with pattern 2
        // below, 1234.5 is "R$ 1.234,50".
        n.currencySymbol = "R$"; n.currencyDecimalSeparator = ","; n.currencyGroupSeparator = "."; n.currencyGroupSizes = {3};
        n.currencyPositivePattern = 2; n.currencyNegativePattern = 9; n.currencyDecimalDigits = 2;
        auto& d = c.dateTime;
        d.monthNames = {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"};
        d.abbreviatedMonthNames = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
        d.monthGenitiveNames = {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"};
        d.abbreviatedMonthGenitiveNames = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
        // The hyphen belongs to the name, so splitting a formatted date at "-" would cut the
        // weekday in two.
        d.dayNames = {"domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado"};
        d.abbreviatedDayNames = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
        // "S" stands for Monday, Friday and Saturday and "Q" for Wednesday and Thursday; only the
        // index tells them apart.
        d.shortestDayNames = {"D", "S", "T", "Q", "Q", "S", "S"};
        d.amDesignator = "AM"; d.pmDesignator = "PM";
        d.dateSeparator = "/"; d.timeSeparator = ":";
        // As in Spanish, the quotes keep the d of "de" from being read as a day: "quarta-feira, 3
        // de abril de 2024".
        d.shortDatePattern = "dd/MM/yyyy"; d.longDatePattern = "dddd, d' de 'MMMM' de 'yyyy";
        d.shortTimePattern = "HH:mm"; d.longTimePattern = "HH:mm:ss";
        d.fullDateTimePattern = "dddd, d' de 'MMMM' de 'yyyy HH:mm:ss";
        d.monthDayPattern = "d 'de' MMMM"; d.yearMonthPattern = "MMMM' de 'yyyy";
        // The week starts on Sunday, unlike in the European rows above.
        d.firstDayOfWeek = 0;
        table.push_back(std::move(c));
    }
    {
        Culture c;
        c.name = "ru-RU";
        c.twoLetterLanguageName = "ru";
        c.englishName = "Russian (Russia)";
        auto& n = c.number;
        // Grouped by a no-break space, as in French: 1234.5 is "1 234,50" and stays on one line.
        n.decimalSeparator = ","; n.groupSeparator = "\u00a0"; n.groupSizes = {3};
        n.negativeSign = "-"; n.positiveSign = "+";
        n.percentSymbol = "%"; n.perMilleSymbol = "‰";
        n.percentDecimalSeparator = ","; n.percentGroupSeparator = "\u00a0"; n.percentGroupSizes = {3};
        n.percentPositivePattern = 1; n.percentNegativePattern = 1; n.numberNegativePattern = 1;
        n.numberDecimalDigits = 2; n.percentDecimalDigits = 2;
        n.nanSymbol = "не\u00a0число"; n.positiveInfinitySymbol = "бесконечность"; n.negativeInfinitySymbol = "-бесконечность";
        n.currencySymbol = "₽"; n.currencyDecimalSeparator = ","; n.currencyGroupSeparator = "\u00a0"; n.currencyGroupSizes = {3};
        n.currencyPositivePattern = 3; n.currencyNegativePattern = 8; n.currencyDecimalDigits = 2;
        auto& d = c.dateTime;
        // The form for a month standing alone, as in "апрель 2024" from the year and month
        // pattern.
        d.monthNames = {"январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август", "сентябрь", "октябрь", "ноябрь", "декабрь"};
        d.abbreviatedMonthNames = {"янв.", "февр.", "март", "апр.", "май", "июнь", "июль", "авг.", "сент.", "окт.", "нояб.", "дек."};
        // Here the genitive truly differs from the plain name: with a day number it is "3 апреля",
        // not "3 апрель". Filling this list from monthNames would give wrong grammar in each date.
        d.monthGenitiveNames = {"января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа", "сентября", "октября", "ноября", "декабря"};
        // The short forms are the same in both lists, so only full names change beside a day.
        d.abbreviatedMonthGenitiveNames = {"янв.", "февр.", "март", "апр.", "май", "июнь", "июль", "авг.", "сент.", "окт.", "нояб.", "дек."};
        d.dayNames = {"воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"};
        d.abbreviatedDayNames = {"вс", "пн", "вт", "ср", "чт", "пт", "сб"};
        // Three letters occur twice: "В" for Sunday and Tuesday, "П" for Monday and Friday, "С"
        // for Wednesday and Saturday.
        d.shortestDayNames = {"В", "П", "В", "С", "Ч", "П", "С"};
        d.amDesignator = "ДП"; d.pmDesignator = "ПП";
        d.dateSeparator = "."; d.timeSeparator = ":";
        // The quoted 'г.' is plain text after the year: "3 апреля 2024 г.".
        d.shortDatePattern = "dd.MM.yyyy"; d.longDatePattern = "d MMMM yyyy 'г.'";
        d.shortTimePattern = "H:mm"; d.longTimePattern = "H:mm:ss";
        d.fullDateTimePattern = "d MMMM yyyy 'г.' H:mm:ss";
        d.monthDayPattern = "d MMMM"; d.yearMonthPattern = "MMMM yyyy";
        d.firstDayOfWeek = 1;
        table.push_back(std::move(c));
    }
    {
        Culture c;
        c.name = "tr-TR";
        c.twoLetterLanguageName = "tr";
        c.englishName = "Turkish (Turkey)";
        auto& n = c.number;
        n.decimalSeparator = ","; n.groupSeparator = "."; n.groupSizes = {3};
        n.negativeSign = "-"; n.positiveSign = "+";
        n.percentSymbol = "%"; n.perMilleSymbol = "‰";
        n.percentDecimalSeparator = ","; n.percentGroupSeparator = "."; n.percentGroupSizes = {3};
        // Pattern 2 puts the percent sign before the number without a space, "%5" and "-%5"; code
        // that appends the symbol itself would get Turkish wrong.
        n.percentPositivePattern = 2; n.percentNegativePattern = 2; n.numberNegativePattern = 1;
        n.numberDecimalDigits = 2; n.percentDecimalDigits = 2;
        n.nanSymbol = "NaN"; n.positiveInfinitySymbol = "Infinity"; n.negativeInfinitySymbol = "-Infinity";
        n.currencySymbol = "₺"; n.currencyDecimalSeparator = ","; n.currencyGroupSeparator = "."; n.currencyGroupSizes = {3};
        // The symbol comes last, after a space: "5,00 ₺" and "-5,00 ₺".
        n.currencyPositivePattern = 3; n.currencyNegativePattern = 8; n.currencyDecimalDigits = 2;
        auto& d = c.dateTime;
        // Several names have letters outside ASCII, such as the dotless ı in "Mayıs", so ASCII
        // case rules do not cover them.
        d.monthNames = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};
        d.abbreviatedMonthNames = {"Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};
        d.monthGenitiveNames = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};
        d.abbreviatedMonthGenitiveNames = {"Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};
        d.dayNames = {"Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi"};
        d.abbreviatedDayNames = {"Paz", "Pzt", "Sal", "Çar", "Per", "Cum", "Cmt"};
        // "P" stands for Sunday, Monday and Thursday and "C" for Friday and Saturday.
        d.shortestDayNames = {"P", "P", "S", "Ç", "P", "C", "C"};
        d.amDesignator = "ÖÖ"; d.pmDesignator = "ÖS";
        d.dateSeparator = "."; d.timeSeparator = ":";
        // The short date pads the month but not the day, "3.04.2024", and the long date ends with
        // the weekday, "3 Nisan 2024 Çarşamba".
        d.shortDatePattern = "d.MM.yyyy"; d.longDatePattern = "d MMMM yyyy dddd";
        d.shortTimePattern = "HH:mm"; d.longTimePattern = "HH:mm:ss";
        d.fullDateTimePattern = "d MMMM yyyy dddd HH:mm:ss";
        // The day is padded here, "03 Nisan", though the long date leaves it unpadded.
        d.monthDayPattern = "dd MMMM"; d.yearMonthPattern = "MMMM yyyy";
        d.firstDayOfWeek = 1;
        table.push_back(std::move(c));
    }
    {
        Culture c;
        c.name = "ko-KR";
        c.twoLetterLanguageName = "ko";
        c.englishName = "Korean (South Korea)";
        auto& n = c.number;
        n.decimalSeparator = "."; n.groupSeparator = ","; n.groupSizes = {3};
        n.negativeSign = "-"; n.positiveSign = "+";
        n.percentSymbol = "%"; n.perMilleSymbol = "‰";
        n.percentDecimalSeparator = "."; n.percentGroupSeparator = ","; n.percentGroupSizes = {3};
        n.percentPositivePattern = 0; n.percentNegativePattern = 0; n.numberNegativePattern = 1;
        n.numberDecimalDigits = 2; n.percentDecimalDigits = 2;
        n.nanSymbol = "NaN"; n.positiveInfinitySymbol = "Infinity"; n.negativeInfinitySymbol = "-Infinity";
        n.currencySymbol = "₩"; n.currencyDecimalSeparator = "."; n.currencyGroupSeparator = ","; n.currencyGroupSizes = {3};
        // Currency has no decimals, so 1234 is "₩1,234"; plain numbers and percentages keep their
        // own default of two.
        n.currencyPositivePattern = 0; n.currencyNegativePattern = 1; n.currencyDecimalDigits = 0;
        auto& d = c.dateTime;
        // Month names are the number and 월, so all four month lists are alike and a name can have
        // two digits.
        d.monthNames = {"1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월", "9월", "10월", "11월", "12월"};
        d.abbreviatedMonthNames = {"1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월", "9월", "10월", "11월", "12월"};
        d.monthGenitiveNames = {"1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월", "9월", "10월", "11월", "12월"};
        d.abbreviatedMonthGenitiveNames = {"1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월", "9월", "10월", "11월", "12월"};
        d.dayNames = {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};
        d.abbreviatedDayNames = {"일", "월", "화", "수", "목", "금", "토"};
        d.shortestDayNames = {"일", "월", "화", "수", "목", "금", "토"};
        d.amDesignator = "오전"; d.pmDesignator = "오후";
        d.dateSeparator = "-"; d.timeSeparator = ":";
        // Year, month and day carry quoted suffixes: "2024년 4월 3일 수요일".
        d.shortDatePattern = "yyyy-MM-dd"; d.longDatePattern = "yyyy'년' M'월' d'일' dddd";
        // tt stands before the hour: 15:05 is "오후 3:05". Code that expects the AM/PM text at the
        // end does not fit this row.
        d.shortTimePattern = "tt h:mm"; d.longTimePattern = "tt h:mm:ss";
        d.fullDateTimePattern = "yyyy'년' M'월' d'일' dddd tt h:mm:ss";
        // 월 and 일 stand without quotes in the first pattern; they are no format letters, so .NET
        // copies them as they are.
        d.monthDayPattern = "M월 d일"; d.yearMonthPattern = "yyyy'년' M'월'";
        d.firstDayOfWeek = 0;
        table.push_back(std::move(c));
    }
    {
        Culture c;
        c.name = "ja-JP";
        c.twoLetterLanguageName = "ja";
        c.englishName = "Japanese (Japan)";
        auto& n = c.number;
        n.decimalSeparator = "."; n.groupSeparator = ","; n.groupSizes = {3};
        n.negativeSign = "-"; n.positiveSign = "+";
        n.percentSymbol = "%"; n.perMilleSymbol = "‰";
        n.percentDecimalSeparator = "."; n.percentGroupSeparator = ","; n.percentGroupSizes = {3};
        n.percentPositivePattern = 1; n.percentNegativePattern = 1; n.numberNegativePattern = 1;
        n.numberDecimalDigits = 2; n.percentDecimalDigits = 2;
        n.nanSymbol = "NaN"; n.positiveInfinitySymbol = "Infinity"; n.negativeInfinitySymbol = "-Infinity";
        // This is the full-width yen sign, U+FFE5, and not U+00A5, so the two do not compare
        // equal.
        n.currencySymbol = "￥"; n.currencyDecimalSeparator = "."; n.currencyGroupSeparator = ","; n.currencyGroupSizes = {3};
        // No decimals, and the sign goes before the symbol: -1234 is "-￥1,234".
        n.currencyPositivePattern = 0; n.currencyNegativePattern = 1; n.currencyDecimalDigits = 0;
        auto& d = c.dateTime;
        d.monthNames = {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"};
        // The short names are bare numbers without 月, so MMM gives "4" for April and a pattern
        // that uses it must add the 月 itself.
        d.abbreviatedMonthNames = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
        d.monthGenitiveNames = {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"};
        d.abbreviatedMonthGenitiveNames = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
        d.dayNames = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
        d.abbreviatedDayNames = {"日", "月", "火", "水", "木", "金", "土"};
        d.shortestDayNames = {"日", "月", "火", "水", "木", "金", "土"};
        // The time patterns below use H and do not show these texts.
        d.amDesignator = "午前"; d.pmDesignator = "午後";
        d.dateSeparator = "/"; d.timeSeparator = ":";
        // The short date pads month and day, the long date does not: "2024/04/03" beside
        // "2024年4月3日".
        d.shortDatePattern = "yyyy/MM/dd"; d.longDatePattern = "yyyy'年'M'月'd'日'";
        d.shortTimePattern = "H:mm"; d.longTimePattern = "H:mm:ss";
        d.fullDateTimePattern = "yyyy'年'M'月'd'日' H:mm:ss";
        d.monthDayPattern = "M月d日"; d.yearMonthPattern = "yyyy'年'M'月'";
        d.firstDayOfWeek = 0;
        table.push_back(std::move(c));
    }
    {
        Culture c;
        c.name = "zh-CN";
        c.twoLetterLanguageName = "zh";
        c.englishName = "Chinese (Simplified)";
        auto& n = c.number;
        n.decimalSeparator = "."; n.groupSeparator = ","; n.groupSizes = {3};
        n.negativeSign = "-"; n.positiveSign = "+";
        // The per-mille sign is U+0609 here, a different character from the "‰" in the Japanese
        // and zh-TW rows.
        n.percentSymbol = "%"; n.perMilleSymbol = "؉";
        n.percentDecimalSeparator = "."; n.percentGroupSeparator = ","; n.percentGroupSizes = {3};
        n.percentPositivePattern = 1; n.percentNegativePattern = 1; n.numberNegativePattern = 1;
        n.numberDecimalDigits = 2; n.percentDecimalDigits = 2;
        n.nanSymbol = "NaN"; n.positiveInfinitySymbol = "Infinity"; n.negativeInfinitySymbol = "-Infinity";
        n.currencySymbol = "￥"; n.currencyDecimalSeparator = "."; n.currencyGroupSeparator = ","; n.currencyGroupSizes = {3};
        // Negative pattern 2 puts the sign between symbol and number: "￥-5.00". No other row uses
        // it.
        n.currencyPositivePattern = 0; n.currencyNegativePattern = 2; n.currencyDecimalDigits = 2;
        auto& d = c.dateTime;
        // Full names spell the number in Chinese numerals, the short ones below use digits: 十一月
        // beside 11月.
        d.monthNames = {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"};
        d.abbreviatedMonthNames = {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"};
        d.monthGenitiveNames = {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"};
        d.abbreviatedMonthGenitiveNames = {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"};
        d.dayNames = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
        d.abbreviatedDayNames = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
        // Each is the last character of the full day name; the short names put 周 before it.
        d.shortestDayNames = {"日", "一", "二", "三", "四", "五", "六"};
        d.amDesignator = "上午"; d.pmDesignator = "下午";
        d.dateSeparator = "/"; d.timeSeparator = ":";
        // Neither month nor day is padded: 3 April 2024 is "2024/4/3".
        d.shortDatePattern = "yyyy/M/d"; d.longDatePattern = "yyyy'年'M'月'd'日'";
        d.shortTimePattern = "H:mm"; d.longTimePattern = "H:mm:ss";
        d.fullDateTimePattern = "yyyy'年'M'月'd'日' H:mm:ss";
        d.monthDayPattern = "M月d日"; d.yearMonthPattern = "yyyy'年'M'月'";
        d.firstDayOfWeek = 0;
        table.push_back(std::move(c));
    }
    {
        Culture c;
        c.name = "zh-TW";
        // The same two-letter code as zh-CN: choosing by language alone cannot tell simplified
        // from traditional script.
        c.twoLetterLanguageName = "zh";
        c.englishName = "Chinese (Traditional)";
        auto& n = c.number;
        n.decimalSeparator = "."; n.groupSeparator = ","; n.groupSizes = {3};
        n.negativeSign = "-"; n.positiveSign = "+";
        n.percentSymbol = "%"; n.perMilleSymbol = "‰";
        n.percentDecimalSeparator = "."; n.percentGroupSeparator = ","; n.percentGroupSizes = {3};
        n.percentPositivePattern = 1; n.percentNegativePattern = 1; n.numberNegativePattern = 1;
        n.numberDecimalDigits = 2; n.percentDecimalDigits = 2;
        // NaN is translated while the infinities stay in English.
        n.nanSymbol = "非數值"; n.positiveInfinitySymbol = "Infinity"; n.negativeInfinitySymbol = "-Infinity";
        // The same symbol as en-US, so "$" alone does not name a currency. Negative amounts differ
        // as well: "-$5.00" here, "($5.00)" there.
        n.currencySymbol = "$"; n.currencyDecimalSeparator = "."; n.currencyGroupSeparator = ","; n.currencyGroupSizes = {3};
        n.currencyPositivePattern = 0; n.currencyNegativePattern = 1; n.currencyDecimalDigits = 2;
        auto& d = c.dateTime;
        // Full names use digits and equal the short ones, unlike in zh-CN.
        d.monthNames = {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"};
        d.abbreviatedMonthNames = {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"};
        d.monthGenitiveNames = {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"};
        d.abbreviatedMonthGenitiveNames = {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"};
        d.dayNames = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
        // Written with the traditional 週, where zh-CN has 周.
        d.abbreviatedDayNames = {"週日", "週一", "週二", "週三", "週四", "週五", "週六"};
        d.shortestDayNames = {"日", "一", "二", "三", "四", "五", "六"};
        d.amDesignator = "上午"; d.pmDesignator = "下午";
        d.dateSeparator = "/"; d.timeSeparator = ":";
        d.shortDatePattern = "yyyy/M/d"; d.longDatePattern = "yyyy'年'M'月'd'日'";
        // The AM/PM text comes first and hh pads the hour: 15:05 is "下午 03:05".
        d.shortTimePattern = "tt hh:mm"; d.longTimePattern = "tt hh:mm:ss";
        d.fullDateTimePattern = "yyyy'年'M'月'd'日' tt hh:mm:ss";
        d.monthDayPattern = "M月d日"; d.yearMonthPattern = "yyyy'年'M'月'";
        d.firstDayOfWeek = 0;
        table.push_back(std::move(c));
    }
    {
        Culture c;
        c.name = "id-ID";
        c.twoLetterLanguageName = "id";
        c.englishName = "Indonesian (Indonesia)";
        auto& n = c.number;
        n.decimalSeparator = ","; n.groupSeparator = "."; n.groupSizes = {3};
        n.negativeSign = "-"; n.positiveSign = "+";
        n.percentSymbol = "%"; n.perMilleSymbol = "‰";
        n.percentDecimalSeparator = ","; n.percentGroupSeparator = "."; n.percentGroupSizes = {3};
        n.percentPositivePattern = 1; n.percentNegativePattern = 1; n.numberNegativePattern = 1;
        n.numberDecimalDigits = 2; n.percentDecimalDigits = 2;
        n.nanSymbol = "NaN"; n.positiveInfinitySymbol = "Infinity"; n.negativeInfinitySymbol = "-Infinity";
        n.currencySymbol = "Rp"; n.currencyDecimalSeparator = ","; n.currencyGroupSeparator = "."; n.currencyGroupSizes = {3};
        // Symbol first, no space and no decimals: 1234 is "Rp1.234" and -1234 is "-Rp1.234".
        n.currencyPositivePattern = 0; n.currencyNegativePattern = 1; n.currencyDecimalDigits = 0;
        auto& d = c.dateTime;
        d.monthNames = {"Januari", "Februari", "Maret", "April", "Mei", "Juni", "Juli", "Agustus", "September", "Oktober", "November", "Desember"};
        // "Agt" is not the first three letters of Agustus, so short names cannot be made by
        // cutting the full ones.
        d.abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun", "Jul", "Agt", "Sep", "Okt", "Nov", "Des"};
        d.monthGenitiveNames = {"Januari", "Februari", "Maret", "April", "Mei", "Juni", "Juli", "Agustus", "September", "Oktober", "November", "Desember"};
        d.abbreviatedMonthGenitiveNames = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun", "Jul", "Agt", "Sep", "Okt", "Nov", "Des"};
        d.dayNames = {"Minggu", "Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu"};
        d.abbreviatedDayNames = {"Min", "Sen", "Sel", "Rab", "Kam", "Jum", "Sab"};
        d.shortestDayNames = {"M", "S", "S", "R", "K", "J", "S"};
        d.amDesignator = "AM"; d.pmDesignator = "PM";
        // The only row whose time separator is not a colon: 15:05 is "15.05".
        d.dateSeparator = "/"; d.timeSeparator = ".";
        d.shortDatePattern = "dd/MM/yyyy"; d.longDatePattern = "dddd, dd MMMM yyyy";
        // The point is written into the patterns directly, so changing timeSeparator alone would
        // not change these times.
        d.shortTimePattern = "HH.mm"; d.longTimePattern = "HH.mm.ss";
        d.fullDateTimePattern = "dddd, dd MMMM yyyy HH.mm.ss";
        d.monthDayPattern = "d MMMM"; d.yearMonthPattern = "MMMM yyyy";
        d.firstDayOfWeek = 0;
        table.push_back(std::move(c));
    }
    {
        Culture c;
        c.name = "vi-VN";
        c.twoLetterLanguageName = "vi";
        c.englishName = "Vietnamese (Vietnam)";
        auto& n = c.number;
        n.decimalSeparator = ","; n.groupSeparator = "."; n.groupSizes = {3};
        n.negativeSign = "-"; n.positiveSign = "+";
        n.percentSymbol = "%"; n.perMilleSymbol = "‰";
        n.percentDecimalSeparator = ","; n.percentGroupSeparator = "."; n.percentGroupSizes = {3};
        n.percentPositivePattern = 0; n.percentNegativePattern = 0; n.numberNegativePattern = 1;
        n.numberDecimalDigits = 2; n.percentDecimalDigits = 2;
        n.nanSymbol = "NaN"; n.positiveInfinitySymbol = "Infinity"; n.negativeInfinitySymbol = "-Infinity";
        n.currencySymbol = "₫"; n.currencyDecimalSeparator = ","; n.currencyGroupSeparator = "."; n.currencyGroupSizes = {3};
        // Symbol last, after a space, and no decimals: 1234 is "1.234 ₫".
        n.currencyPositivePattern = 3; n.currencyNegativePattern = 8; n.currencyDecimalDigits = 0;
        auto& d = c.dateTime;
        // These begin with a capital for a month that stands alone, "Tháng 4 2024"; the genitive
        // list has the lower-case form used after a day, "03 tháng 4 2024".
        d.monthNames = {"Tháng 1", "Tháng 2", "Tháng 3", "Tháng 4", "Tháng 5", "Tháng 6", "Tháng 7", "Tháng 8", "Tháng 9", "Tháng 10", "Tháng 11", "Tháng 12"};
        d.abbreviatedMonthNames = {"Thg 1", "Thg 2", "Thg 3", "Thg 4", "Thg 5", "Thg 6", "Thg 7", "Thg 8", "Thg 9", "Thg 10", "Thg 11", "Thg 12"};
        d.monthGenitiveNames = {"tháng 1", "tháng 2", "tháng 3", "tháng 4", "tháng 5", "tháng 6", "tháng 7", "tháng 8", "tháng 9", "tháng 10", "tháng 11", "tháng 12"};
        d.abbreviatedMonthGenitiveNames = {"Thg 1", "Thg 2", "Thg 3", "Thg 4", "Thg 5", "Thg 6", "Thg 7", "Thg 8", "Thg 9", "Thg 10", "Thg 11", "Thg 12"};
        d.dayNames = {"Chủ Nhật", "Thứ Hai", "Thứ Ba", "Thứ Tư", "Thứ Năm", "Thứ Sáu", "Thứ Bảy"};
        // Monday is number 2, so the number in a name is its index plus one; Sunday has letters
        // instead.
        d.abbreviatedDayNames = {"CN", "Th 2", "Th 3", "Th 4", "Th 5", "Th 6", "Th 7"};
        d.shortestDayNames = {"CN", "T2", "T3", "T4", "T5", "T6", "T7"};
        d.amDesignator = "SA"; d.pmDesignator = "CH";
        d.dateSeparator = "/"; d.timeSeparator = ":";
        d.shortDatePattern = "dd/MM/yyyy"; d.longDatePattern = "dd MMMM yyyy";
        // A 12-hour clock, so these times need the texts above: 15:05 is "3:05 CH".
        d.shortTimePattern = "h:mm tt"; d.longTimePattern = "h:mm:ss tt";
        d.fullDateTimePattern = "dd MMMM yyyy h:mm:ss tt";
        d.monthDayPattern = "dd MMMM"; d.yearMonthPattern = "MMMM yyyy";
        d.firstDayOfWeek = 1;
        table.push_back(std::move(c));
    }
    return table;
}

// The local static is built by the first caller while other threads wait, and being const it never
// reallocates. Pointers to its rows, as Find() returns and g_current stores, rely on that.
const std::vector<Culture>& Table() {
    static const std::vector<Culture> table = BuildTable();
    return table;
}

// Compares byte by byte and needs equal lengths: "EN_us" matches "en-US", but "en" alone does not,
// as there is no fallback from a language to one of its cultures.
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Windows-style names with an underscore ("en_US") name the same culture.
        char x = a[i] == '_' ? '-' : a[i];
        char y = b[i] == '_' ? '-' : b[i];
        if (ascii::ToLower(x) != ascii::ToLower(y)) return false;
    }
    return true;
}

// Null means that no culture has been chosen. Otherwise it points at a table row or at a kept
// copy, neither of which is moved or freed while the program works.
std::atomic<const Culture*> g_current{nullptr};

} // namespace

const Culture& Culture::Invariant() { return Table()[0]; }

const Culture& Culture::EnUS() { return Table()[1]; }

// Returns null for an unknown name, for callers that can go on without a match; Get() throws in
// that case.
const Culture* Culture::Find(const std::string& name) {
    for (const Culture& c : Table())
        if (SameNameIgnoringCase(c.name, name)) return &c;
    return nullptr;
}

const Culture& Culture::Get(const std::string& name) {
    if (const Culture* c = Find(name)) return *c;
    throw CultureNotFoundException("Culture name " + name + " is not supported.\nParameter name: name");
}

// Copies the names in table order, so the caller may change the list freely.
std::vector<std::string> Culture::Names() {
    std::vector<std::string> names;
    for (const Culture& c : Table()) names.push_back(c.name);
    return names;
}

const Culture& Culture::Current() {
    // Acquire pairs with the release in SetCurrent(): a thread that sees the pointer to a new copy
    // also sees its contents.
    const Culture* c = g_current.load(std::memory_order_acquire);
    return c ? *c : EnUS();
}

void Culture::SetCurrent(const Culture& culture) {
    const auto& table = Table();
    // Tests whether the reference is a row of the table itself, going by address and not by name.
    // A row can be pointed at directly; a caller's copy of one falls through and is kept like a
    // custom culture, since the caller's object may go away.
    if (&culture >= table.data() && &culture < table.data() + table.size()) {
        g_current.store(&culture, std::memory_order_release);
        return;
    }
    // Custom cultures are copied and never freed: a reference handed out by
    // Current() must not dangle when another thread or test sets a new one.
    static std::mutex mutex;
    // A deque leaves its elements in place when it grows at the end; a vector would move them and
    // break the pointers already handed out.
    static std::deque<Culture> kept;
    std::lock_guard<std::mutex> lock(mutex);
    kept.push_back(culture);
    // Stored while the lock is held, so of two threads setting custom cultures, the one whose copy
    // was added last also wins here.
    g_current.store(&kept.back(), std::memory_order_release);
}

// Get() throws for an unknown name before anything is stored, so the current culture stays as it
// was.
void Culture::SetCurrent(const std::string& name) { SetCurrent(Get(name)); }

} // namespace pf
