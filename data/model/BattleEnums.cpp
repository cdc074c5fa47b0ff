/*
 * Gives scenario-task kinds their display texts and wraps battle-log values in colour tags. The
 * four text getters share one lookup, KeysOf, which yields the kind's source sentences or null;
 * each getter then hands its own sentence to the text database. Colouring is independent of them
 * and formats with the fixed en-US culture.
 */
#include "data/model/BattleEnums.h"

#include <array>

#include "core/text/LocalizationDB.h"

namespace Duskwarden::Model {

namespace {

// The keys are the Korean source sentences; a "\n" inside them is the two
// characters backslash and n, as the text database stores them.
struct ActTypeKeys {
    std::string_view name;
    std::string_view title;
    std::string_view desc;
    std::string_view subTitle;
};

// The rows are static, so the pointer stays valid after the call; callers must test it, since a
// kind without a row gives null.
const ActTypeKeys* KeysOf(ActType type) {
    static constexpr ActTypeKeys kTutorial{"튜토리얼", "튜토리얼을 해볼까?",
                                           "기초적인 게임\\n플레이 방법에 대해\\n설명 드려요.", "튜토리얼\\n{0}장"};
    static constexpr ActTypeKeys kPractice{
        "상급훈련", "상급훈련을 해볼까?",
        "먼저 PvP대전을\\n충분히 경험하고\\n더 어려운 특수\\n훈련을 진행해보세요.", "상급훈련\\n{0}장"};
    switch (type) {
    case ActType::TUTORIAL: return &kTutorial;
    case ActType::PRACTICE: return &kPractice;
    default: return nullptr;
    }
}

} // namespace

std::string ActTypeExtension::GetName(ActType type) {
    const ActTypeKeys* keys = KeysOf(type);
    return keys ? LocalizationDB::Dynamic(keys->name) : std::string();
}

std::string ActTypeExtension::GetTitle(ActType type) {
    const ActTypeKeys* keys = KeysOf(type);
    return keys ? LocalizationDB::Dynamic(keys->title) : std::string();
}

std::string ActTypeExtension::GetDesc(ActType type) {
    const ActTypeKeys* keys = KeysOf(type);
    return keys ? LocalizationDB::Dynamic(keys->desc) : std::string();
}

// The key holds a {0} slot, hence StringFormat instead of Dynamic.
std::string ActTypeExtension::GetSubTitle(ActType type, std::string_view text) {
    const ActTypeKeys* keys = KeysOf(type);
    return keys ? LocalizationDB::StringFormat(keys->subTitle, text) : std::string();
}

std::string ActionLog::MakeLogColor(ColorType colorType, const std::optional<pf::FormatArg>& param) {
    if (!param) return std::string();
    std::string_view tag;
    switch (colorType) {
    case ColorType::Normal: tag = "[C9C9C9]{0}[-]"; break;
    case ColorType::UserNickname: tag = "[FEE3AC]{0}[-]"; break;
    case ColorType::CharacterSkillName: tag = "[EE82EE]{0}[-]"; break;
    case ColorType::ItemSkillName: tag = "[E0FFFF]{0}[-]"; break;
    case ColorType::MonsterName:
    case ColorType::Noun: tag = "[FFFFFF]{0}[-]"; break;
    // Leaves before the formatting below, which would run with an empty tag and lose the value.
    default: return param->ToString({}, pf::Culture::EnUS());
    }
    // The value takes the slot between the tags: 5 as Normal becomes [C9C9C9]5[-].
    const std::array<pf::FormatArg, 1> args{*param};
    return pf::FormatList(pf::Culture::EnUS(), tag, args);
}

} // namespace Duskwarden::Model
