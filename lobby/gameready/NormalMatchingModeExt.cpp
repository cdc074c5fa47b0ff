/*
 * Answers questions about a normal-queue difficulty from one fixed table. Find maps the mode to
 * its row, and the public getters read one field of that row, most of them through Lookup, which
 * localizes it. A mode without a row gives an empty text or a cap of 0, so callers need no check
 * of their own. The notice for characters above the cap is built from GradeCap and depends on
 * nothing else.
 */
#include "lobby/gameready/NormalMatchingModeExt.h"

#include "core/text/LocalizationDB.h"

namespace {

using Duskwarden::Model::NormalMatchingMode;

struct ModeTexts {
    const char* name;
    const char* limitedStar;
    const char* limitedDesc;
    const char* modeDesc;
    const char* leagueDesc;
    int gradeCap;
};

// Normal1 and Normal2 share their texts; only Normal1's mode text lacks the
// closing full stop, as the text database's keys are written.
const ModeTexts* Find(NormalMatchingMode mode) {
    // The rows are static, so the pointers handed out stay valid. The line-break marks inside the
    // keys are a backslash and the letter n, two characters that belong to the key.
    static const ModeTexts normal1{"입문", "★★ LIMITED", "모든 캐릭터가 2성 이하로 출전됩니다.",
                                   "2성(★★)이하의\\n캐릭터들과 싸웁니다", "쥐, 토끼 리그 참가", 2};
    static const ModeTexts normal3{"초보", "★★★ LIMITED", "모든 캐릭터가 3성 이하로 출전됩니다.",
                                   "3성(★★★)이하의\\n캐릭터들과 싸웁니다.", "토끼, 말, 물소 리그 참가", 3};
    static const ModeTexts normal4{"견습", "★★★★ LIMITED", "모든 캐릭터가 4성 이하로 출전됩니다.",
                                   "4성(★★★★)이하의\\n캐릭터들과 싸웁니다.", "말, 물소, 코끼리, 여우 리그 참가", 4};
    static const ModeTexts normal5{"숙련", "UNLIMITED", "2성부터 5성까지 모든 캐릭터가 출전 가능합니다.",
                                   "모든 등급의\\n캐릭터들과 싸웁니다.", "코끼리, 육식 리그 참가", 0};
    switch (mode) {
    case NormalMatchingMode::Normal1:
    case NormalMatchingMode::Normal2: return &normal1;
    case NormalMatchingMode::Normal3: return &normal3;
    case NormalMatchingMode::Normal4: return &normal4;
    case NormalMatchingMode::Normal5: return &normal5;
    default: return nullptr;
    }
}

// The member pointer picks the column, so the test for a missing row is written once for the
// localized getters.
std::string Lookup(NormalMatchingMode mode, const char* ModeTexts::*field) {
    const ModeTexts* texts = Find(mode);
    return texts ? LocalizationDB::Dynamic(texts->*field) : std::string();
}

} // namespace

std::string NormalMatchingModeExt::GetName(NormalMatchingMode mode) { return Lookup(mode, &ModeTexts::name); }

std::string NormalMatchingModeExt::GetLimitedStar(NormalMatchingMode mode) {
    const ModeTexts* texts = Find(mode);
    return texts ? texts->limitedStar : std::string();
}

std::string NormalMatchingModeExt::GetLimitedDesc(NormalMatchingMode mode) {
    return Lookup(mode, &ModeTexts::limitedDesc);
}

std::string NormalMatchingModeExt::GetModeDesc(NormalMatchingMode mode) { return Lookup(mode, &ModeTexts::modeDesc); }

std::string NormalMatchingModeExt::GetLeagueDesc(NormalMatchingMode mode) {
    return Lookup(mode, &ModeTexts::leagueDesc);
}

int NormalMatchingModeExt::GradeCap(NormalMatchingMode mode) {
    const ModeTexts* texts = Find(mode);
    return texts ? texts->gradeCap : 0;
}

std::string NormalMatchingModeExt::IsSublatedToEnter(NormalMatchingMode mode, int characterGrade) {
    const int cap = GradeCap(mode);
    // Normal3 caps at 3: grade 3 gives no notice, grade 4 gives one naming 3. Normal5's 0 has to
    // be tested first, or any grade above 0 would count as over the cap.
    if (cap == 0 || characterGrade <= cap) return {};
    return LocalizationDB::StringFormat("{0}성을 넘는 캐릭터는\\n모두 {0}성으로 바뀌어 출전해요!", cap);
}
