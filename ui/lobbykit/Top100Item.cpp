/*
 * Fills one ranking row from a Ranking record. Awake has to run first, since it resolves the child
 * widgets and builds the colour sets that the setters read. SetMyRankInfo looks at the player's
 * own league state and either hands the record to SetLeagueTop100Info or writes the special row
 * itself. Both paths take their colours through TryParseColor and show the rank number as a sprite
 * or as text, never both.
 */
#include "ui/lobbykit/Top100Item.h"

#include <optional>
#include <string>
#include <utility>

#include "core/Hooks.h"
#include "core/app/CorePlayerData.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr int kLion5 = 36;
constexpr int kFox5 = 26;
constexpr const char* kNoMark = "Lobby_League_Mark_0";

// A missing child and a child without the component end the same way: one error line and a null
// for the caller to store. The root is dereferenced at once and must not be null.
template <class T>
T* Part(pf::Transform* root, const char* path) {
    pf::Transform* found = root->Find(path);
    T* part = found ? found->GetComponent<T>() : nullptr;
    if (!part) ZuLogger::LogError(std::string("[Top100Item] missing ") + path + " under " + root->gameObject()->Name());
    return part;
}

} // namespace

Top100ItemColor Top100ItemColor::Create(int index, std::string highRankerColor, std::string highRankerGradient,
                                        std::string highRankerBgColor, std::string highRankerFrameColor) {
    return {index, std::move(highRankerColor), std::move(highRankerGradient), std::move(highRankerBgColor),
            std::move(highRankerFrameColor)};
}

void Top100Item::Awake() {
    nickname = pf::Ref<pf::ui::Label>(Part<pf::ui::Label>(transform(), "NickNameLabel"));
    point = pf::Ref<pf::ui::Label>(Part<pf::ui::Label>(transform(), "PointLabel"));
    rankNumber = pf::Ref<pf::ui::Label>(Part<pf::ui::Label>(transform(), "RankIcon/RankNumLabel"));
    spriteRankNumber = pf::Ref<pf::ui::Sprite>(Part<pf::ui::Sprite>(transform(), "RankIcon/RankNumSprite"));
    spriteRank = pf::Ref<pf::ui::Sprite>(Part<pf::ui::Sprite>(transform(), "RankIcon"));
    spriteFrame = pf::Ref<pf::ui::Sprite>(Part<pf::ui::Sprite>(transform(), "Frame"));
    spriteItem = pf::Ref<pf::ui::Sprite>(GetComponent<pf::ui::Sprite>());
    colorList = {
        Top100ItemColor::Create(0, "#FFFFFFFF", "#8C929BFF", "#151921FF", "#8C929BFF"),
        Top100ItemColor::Create(1, "#E8DFA4FF", "#A7661FFF", "#2D2426FF", "#ECB64AFF"),
        Top100ItemColor::Create(2, "#E1E8FBFF", "#66697DFF", "#2C2C35FF", "#979394FF"),
        Top100ItemColor::Create(3, "#ECA088FF", "#A3554BFF", "#28292BFF", "#807D80FF"),
    };
}

// Place 2 picks set 2, while 7, 0 and -1 pick set 0. The first set with the wanted Index wins,
// wherever it stands in the list.
void Top100Item::TryParseColor(int number) {
    const int index = (number >= 1 && number <= 3) ? number : 0;
    const pf::Color clear{0.f, 0.f, 0.f, 0.f};
    for (const Top100ItemColor& set : colorList) {
        if (set.Index != index) continue;
        const auto text = pf::TryParseHtmlColor(set.HighRankerColor);
        const auto gradient = pf::TryParseHtmlColor(set.HighRankerGradient);
        const auto bg = pf::TryParseHtmlColor(set.HighRankerBgColor);
        const auto frame = pf::TryParseHtmlColor(set.HighRankerFrameColor);
        // Each colour falls back on its own: when just the frame text fails to parse, the frame
        // turns transparent and the other three colours stay.
        auto or_clear = [&](const std::optional<pf::Color32>& c) { return c ? pf::Color::FromColor32(*c) : clear; };
        SetColor(or_clear(text), or_clear(gradient), or_clear(bg), or_clear(frame));
        return;
    }
    SetColor(clear, clear, clear, clear);
}

void Top100Item::SetColor(pf::Color colorDefault, pf::Color colorGradient, pf::Color bgColor, pf::Color frameColor) {
    for (pf::ui::Label* label : {nickname.Get(), point.Get()}) {
        if (!label) continue;
        label->SetColor(colorDefault);
        label->SetGradientBottom(colorGradient);
    }
    if (spriteFrame) spriteFrame->SetColor(frameColor);
    if (spriteItem) spriteItem->SetColor(bgColor);
}

void Top100Item::ShowRankText(const std::string& text) {
    if (rankNumber) {
        rankNumber->SetText(text);
        rankNumber->SetEnabled(true);
    }
    // A row that last showed place 1 would otherwise keep that sprite beside the new text.
    if (spriteRankNumber) spriteRankNumber->SetEnabled(false);
}

void Top100Item::SetLeagueTop100Info(const Ranking* ranking, bool isCurrentRanking) {
    // Without a record the row stays exactly as it was, old texts and colours included.
    if (!ranking) return;
    const int rank = ranking->rank;
    TryParseColor(rank);
    if (rank >= 1 && rank <= 3) {
        if (spriteRankNumber) {
            spriteRankNumber->SetSpriteName("Lobby_League_Rank_" + std::to_string(rank));
            spriteRankNumber->SetEnabled(true);
        }
        if (spriteRank) spriteRank->SetSpriteName("Lobby_League_Mark_" + std::to_string(rank));
        if (rankNumber) rankNumber->SetEnabled(false);
    } else {
        // Decided: a negative rank from the server reads as rank 0.
        if (spriteRank) spriteRank->SetSpriteName(kNoMark);
        const bool unsettled = rank <= 0 || (isCurrentRanking && ranking->league < kLion5);
        ShowRankText(unsettled ? "??" : std::to_string(rank));
    }
    if (nickname) nickname->SetText(ranking->nickname);
    if (point) point->SetText(std::to_string(ranking->rankPoint));
}

void Top100Item::SetMyRankInfo(const Ranking* ranking) {
    auto* playerData = dw::RoleOf<dw::CorePlayerData>();
    const bool placing = playerData && playerData->IsAssigningLeague();
    // Without player data both tests below come out false, and the record is drawn as a normal
    // row.
    const std::optional<int> league = playerData ? playerData->PlayerLeague() : std::nullopt;
    const bool herbivore = league && *league < kFox5;
    if (!placing && !herbivore) {
        SetLeagueTop100Info(ranking, true);
        return;
    }
    TryParseColor(0);
    // Placement wins when both conditions hold; the message takes the place of the points.
    if (point) point->SetText(LocalizationDB::Dynamic(placing ? "배치중입니다" : "초식 리그"));
    if (spriteRank) spriteRank->SetSpriteName(kNoMark);
    // The record may be null on this path: the fixed texts are still written and the old nickname
    // stays.
    if (nickname && ranking) nickname->SetText(ranking->nickname);
    ShowRankText("??");
}
