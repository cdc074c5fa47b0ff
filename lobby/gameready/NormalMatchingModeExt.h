#pragma once
// The texts of the normal queue's difficulties: each one caps the star grade
// of the characters that enter it. Every text but the badge is a text key
// looked up through LocalizationDB::Dynamic (the key itself when missing);
// None and values outside the enumeration give empty texts.
#include <string>

#include "data/records/LeagueRecords.h"

class NormalMatchingModeExt {
public:
    using NormalMatchingMode = Duskwarden::Model::NormalMatchingMode;

    static std::string GetName(NormalMatchingMode mode);
    // The badge on the start button, shown as it is (not a key).
    static std::string GetLimitedStar(NormalMatchingMode mode);
    static std::string GetLimitedDesc(NormalMatchingMode mode);
    static std::string GetModeDesc(NormalMatchingMode mode);
    static std::string GetLeagueDesc(NormalMatchingMode mode);
    // The highest grade the difficulty lets in unchanged; 0 for no cap.
    static int GradeCap(NormalMatchingMode mode);
    // The notice that a character above the cap enters at the cap, formatted
    // with the cap; empty when the grade is within it or there is no cap.
    // It informs only: the start goes on after it.
    static std::string IsSublatedToEnter(NormalMatchingMode mode, int characterGrade);
};
