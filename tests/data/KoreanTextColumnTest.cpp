// The Korean column of the shipped text tables. Most sample rows are short
// placeholders, the same in every language; but a row keyed by its Korean
// text, or a row whose family (the key up to its last "/", or without its
// trailing number) already has Korean rows, is shown to a Korean player next
// to Korean text, so plain English there is a fault. Names that stay Latin
// in Korean too are listed by their text. The English column mirrors it: an
// English player reads it, so Hangul there is a fault on every row.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "tests/data/SampleTable.h"
#include "tests/support/ContentFiles.h"

namespace {

bool KoreanColumnHasLatinLetter(std::string_view text) {
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

std::string KoreanColumnFamily(const std::string& key) {
    const std::size_t slash = key.rfind('/');
    if (slash != std::string::npos) return key.substr(0, slash);
    std::size_t end = key.size();
    while (end > 0 && (key[end - 1] == '_' || (key[end - 1] >= '0' && key[end - 1] <= '9'))) --end;
    return key.substr(0, end);
}

// Texts that stay Latin in the Korean column: the season pass's product
// name, the count mark, the characters' names (as their own name rows
// keep them) and DNA.
const std::set<std::string> kKoreanColumnLatinNames = {"Zovuza Pass", "x{0}", "Zividu", "Zuzozad", "DNA"};

// Each row a Korean player would see in English, as "KEY: TEXT".
std::vector<std::string> EnglishInTheKoreanColumn(std::string_view table) {
    const std::vector<LocalizationDataRawData> records = LocalizationDB::ReadRecords(table);
    std::set<std::string> koreanFamilies;
    for (const LocalizationDataRawData& r : records)
        if (!r.value.empty() && dwtest::HasHangul(r.value[0]) && !dwtest::HasHangul(r.key))
            koreanFamilies.insert(KoreanColumnFamily(r.key));
    std::vector<std::string> faults;
    for (const LocalizationDataRawData& r : records) {
        if (r.value.empty()) continue;
        const std::string& korean = r.value[0];
        const bool shownWithKorean = dwtest::HasHangul(r.key) || koreanFamilies.count(KoreanColumnFamily(r.key));
        if (shownWithKorean && KoreanColumnHasLatinLetter(korean) && !dwtest::HasHangul(korean) &&
            !kKoreanColumnLatinNames.count(korean))
            faults.push_back(r.key + ": " + korean);
    }
    return faults;
}

// Each row an English player would see in Korean, as "KEY: TEXT".
std::vector<std::string> KoreanInTheEnglishColumn(std::string_view table) {
    std::vector<std::string> faults;
    for (const LocalizationDataRawData& r : LocalizationDB::ReadRecords(table))
        if (r.value.size() > 1 && dwtest::HasHangul(r.value[1])) faults.push_back(r.key + ": " + r.value[1]);
    return faults;
}

std::string KoreanColumnRow(const std::string& key, const std::string& korean, const std::string& others) {
    std::string line = key + "\xE2\x94\x83" + korean;
    for (int i = 0; i < 14; ++i) line += "\xE2\x94\x83" + others;
    return line + "\n";
}

TEST(KoreanTextColumnTest, TheCheckFindsEnglishBesideKoreanAndLeavesPlaceholdersAndNames) {
    const std::string table =
        KoreanColumnRow("Shop_Title/Fox", "여우 리그 패키지", "Fox Pack") +       // a Korean family
        KoreanColumnRow("Shop_Title/Wolf", "Wolf Pack", "Wolf Pack") +            // English in it
        KoreanColumnRow("Pass_01", "패스", "Pass") + KoreanColumnRow("Pass_02", "Zovuza Pass", "Zovuza Pass") +
        KoreanColumnRow("Pass_03", "Stop", "Stop") +                               // by its trailing number
        KoreanColumnRow("확인", "OK", "OK") +                                      // keyed by its Korean text
        KoreanColumnRow("취소", "취소", "Cancel") + KoreanColumnRow("{0}위", "#{0}", "#{0}") +
        KoreanColumnRow("prologue_op_001", "The island was quiet once.", "The island was quiet once.");
    EXPECT_EQ(EnglishInTheKoreanColumn(table),
              (std::vector<std::string>{"Shop_Title/Wolf: Wolf Pack", "Pass_03: Stop", "확인: OK"}));
}

TEST(KoreanTextColumnTest, TheMirrorCheckFindsHangulInTheEnglishColumnWhateverTheKey) {
    const std::string table =
        KoreanColumnRow("무료", "무료", "Free") +                                  // keyed by Korean, translated
        KoreanColumnRow("알림", "알림", "알림") +                                  // Korean copied over
        KoreanColumnRow("Lobby_RUI/Recovery_PopUp/Desc", "부활시키겠습니까?", "부활시키겠습니까?") +
        KoreanColumnRow("{0}(을)를 구매하시겠습니까?", "{0}(을)를 구매하시겠습니까?", "Buy {0}?") +
        KoreanColumnRow("Damage", "피해 [{1}]{0}[-]", "[FF4500]피해[-] {0}") +  // Hangul inside markup
        KoreanColumnRow("Pass_02", "Zovuza Pass", "Zovuza Pass");
    EXPECT_EQ(KoreanInTheEnglishColumn(table),
              (std::vector<std::string>{"알림: 알림", "Lobby_RUI/Recovery_PopUp/Desc: 부활시키겠습니까?",
                                        "Damage: [FF4500]피해[-] {0}"}));
}

TEST(KoreanTextColumnTest, NoShippedRowShowsEnglishBesideKoreanOrKoreanToAnEnglishPlayer) {
    for (const char* path : {"content/bundles/gametext/GameText.strings.bytes", "content/Resources/StartGameText.bytes"}) {
        SCOPED_TRACE(path);
        const std::string table = SampleFile(path);
        ASSERT_FALSE(table.empty());
        EXPECT_EQ(EnglishInTheKoreanColumn(table), std::vector<std::string>{});
        EXPECT_EQ(KoreanInTheEnglishColumn(table), std::vector<std::string>{});
    }
}

} // namespace
