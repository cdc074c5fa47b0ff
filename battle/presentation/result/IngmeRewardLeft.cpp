/*
 * Fills the left reward column of the result screen from a battle result and the signed-in
 * player's data. Init drives it: the parts are looked up, old lines cleared, then the header and
 * the reward lines are written. Lines come from a fixed pool built with the template, and each one
 * is claimed through GetEmptyRewardEntry. Outside scenarios and tournaments the same pass also
 * decides the league change, writes it into the properties held by Ingame_Result and draws the
 * resulting badge.
 */
#include "battle/presentation/result/IngmeRewardLeft.h"

#include <string>

#include "battle/presentation/EndScreenSteps.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/session/hud/HudWidgets.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/FieldCharacter.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/BattleRecords.h"
#include "data/records/LeagueRecords.h"
#include "data/records/PlayModeExtension.h"
#include "data/records/User.h"
#include "data/tables/CosmeticCatalogues.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "data/tables/ProductDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"

using Duskwarden::Model::BattleResult;
using Duskwarden::Model::League;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::PlayModeExtension;
using endscreen::CurrentMode;

namespace {
constexpr int kDetailCounts = 6;

// The league stored with the signed-in user, or NONE while no user is loaded.
League UserLeague() {
    const auto& user = ZuPlayerInfo::Get().p_user();
    return user ? user->league : League::NONE;
}

// The points the promotion out of the league asks for; 0 without a row.
std::int32_t NextPromotionNeedPoint(League before) {
    // Both a missing league table and a missing row give 0, so callers need no null check of their
    // own.
    const LeagueDB* leagues = GameDB::league();
    const LeagueData* row = leagues ? leagues->Find(Duskwarden::Model::LeagueExtension::NextPromotionLeague(before))
                                    : nullptr;
    return row ? row->p_needUpgradePoint() : 0;
}

// A promotion series counts as running once at least one of its games has been played; a null
// result or a result without series info means no series.
bool SeriesRunning(const BattleResult* result) {
    return result && result->upgradeLeagueInfo && result->upgradeLeagueInfo->playCount > 0;
}
} // namespace

// The names and nesting used here are the lookup paths of FindParts, so a renamed child must be
// renamed there too.
void IngmeRewardLeft::BuildTemplate(pf::SceneObject& root) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    CreateChild(root, "GameMode", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* badge = CreateChild(root, "League", TemplateRoot::UI);
    badge->AddComponent<pf::ui::Sprite>();
    CreateChild(*badge, "Level", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    CreateChild(*CreateChild(root, "point", TemplateRoot::UI), "Icon", TemplateRoot::UI)
        ->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* names = CreateChild(root, "Table", TemplateRoot::UI);
    names->AddComponent<pf::ui::Table>();
    CreateChild(*names, "Label_Nickname", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    CreateChild(*names, "Sprite_Title", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* lines = CreateChild(root, "Rewards", TemplateRoot::UI);
    lines->AddComponent<pf::ui::Table>();
    // The two-digit format gives "Head_01" and "Head_02". These are the group 0 lines, which hold
    // the points and the booster's share, while group 1 holds the match details.
    for (int i = 1; i <= 2; ++i) IngameRewardEntry::Build(*lines, pf::Format("Head_{0:00}", i), 0);
    for (int i = 1; i <= kDetailCounts; ++i) IngameRewardEntry::Build(*lines, pf::Format("Count_{0:00}", i), 1);
    IngameRewardEntry::Build(*lines, "Text_01", 1);
    IngameRewardEntry::Build(*lines, "Gage_01", 1, false, true);
    root.AddComponent<IngmeRewardLeft>();
}

void IngmeRewardLeft::FindParts() {
    // The table is the last part looked up, so once it is set the other lookups have run and
    // further calls return at once. New lookups belong above it.
    if (table) return;
    IngameRewardWidget::FindParts();
    pf::SceneObject* root = gameObject();
    using dw::hud::ComponentAt;
    using dw::hud::ObjectAt;
    gameMode = pf::Ref<pf::ui::Label>(ComponentAt<pf::ui::Label>(root, "GameMode"));
    iconLeague = pf::Ref<pf::ui::Sprite>(ComponentAt<pf::ui::Sprite>(root, "League"));
    iconLeagueLevel = pf::Ref<pf::ui::Sprite>(ComponentAt<pf::ui::Sprite>(root, "League/Level"));
    goPoint = pf::Ref<pf::SceneObject>(ObjectAt(root, "point"));
    iconPoint = pf::Ref<pf::ui::Sprite>(ComponentAt<pf::ui::Sprite>(root, "point/Icon"));
    _nameTable = pf::Ref<pf::ui::Table>(ComponentAt<pf::ui::Table>(root, "Table"));
    nickName = pf::Ref<pf::ui::Label>(ComponentAt<pf::ui::Label>(root, "Table/Label_Nickname"));
    _titleSprite = pf::Ref<pf::ui::Sprite>(ComponentAt<pf::ui::Sprite>(root, "Table/Sprite_Title"));
    table = pf::Ref<pf::ui::Table>(ComponentAt<pf::ui::Table>(root, "Rewards"));
}

void IngmeRewardLeft::Init(bool isScenario, bool, const BattleResult* result) {
    // The order matters: the parts must be known before anything is written, and Clear has to run
    // before InitLines starts claiming entries. InitHeader writes to the mode label without
    // checking it, hence the test before the call.
    FindParts();
    Clear();
    if (gameMode) InitHeader(isScenario, result);
    InitLines(isScenario, result);
}

void IngmeRewardLeft::InitHeader(bool isScenario, const BattleResult* result) {
    // A previous result may have hidden the points block for a league entry, so it is shown again
    // before the mode is examined.
    if (goPoint) goPoint->SetActive(true);
    const Ingame* session = Ingame::inst();
    // Without a running session there is no player to read, so fixed placeholder texts are shown,
    // the title is hidden and the rest of the header is skipped.
    if (!session) {
        ZuLogger::LogError("[IngameRewardLeft] ingame.inst is null");
        gameMode->SetText("Game Mode");
        if (nickName) nickName->SetText("nickName");
        if (_titleSprite) _titleSprite->gameObject()->SetActive(false);
        if (_nameTable) _nameTable->Reposition();
        return;
    }
    const PlayMode mode = CurrentMode();
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // Placement games are tested first, so they take precedence over the promotion text below.
    // With 3 placement games counted, the line is the mode name followed by "(배치 3/10)".
    if (mode == PlayMode::RANK && player.IsAssigningLeague()) {
        gameMode->SetText(pf::Format("{0} ({1} {2}/10)", PlayModeExtension::GetName(mode),
                                     LocalizationDB::LoadText("배치"), player.p_carnivorousTenPlay));
    } else if (mode == PlayMode::TOURNURMENT) {
        // The border is taken from the result; without one NONE is used, so the line can still be
        // formatted.
        const auto border = result ? result->tournamentleagueBorder : Duskwarden::Model::LeagueBorder::NONE;
        gameMode->SetText(LocalizationDB::StringFormat("TOURNAMENT_23",
                                                       Duskwarden::Model::LeagueBorderExtension::GetName(border)));
    } else {
        ZuLogger::Log("[IngameRewardLeft] GameMode = " + PlayModeExtension::GetName(mode));
        if (isScenario) {
            gameMode->SetText(PlayModeExtension::GetName(PlayMode::TUTORIAL));
        } else {
            std::string line = PlayModeExtension::GetName(mode);
            // During a promotion series the ranked mode's name gives way to the series text.
            // Players still in placement never get here, as the first branch has taken them.
            if (mode == PlayMode::RANK && SeriesRunning(result)) line = LocalizationDB::LoadText("Promotion_System_01");
            gameMode->SetText(std::move(line));
            // Entering the carnivorous leagues earns no points to show.
            if (result && result->beforeLeague == League::ELEPHANT1 && result->afterLeague == League::FOX2 && goPoint)
                goPoint->SetActive(false);
        }
    }
    if (nickName) nickName->SetText(session->player ? session->player->GetMyNickname() : std::string());
    const ProductDB* products = GameDB::product();
    // Without a player the code is 0, which the check below treats as having no title.
    const int titleCode = session->player ? session->player->fieldCharacter->researcherTitleCode : 0;
    const ResearcherTitleType* title = products ? products->FindResearcherTitle(titleCode) : nullptr;
    if (_titleSprite) {
        const bool shown = title && title->p_code() > 0;
        _titleSprite->gameObject()->SetActive(shown);
        if (shown) _titleSprite->SetSpriteName(title->p_texture());
    }
    // Laid out last, when the nickname's text and the title's visibility are both settled.
    if (_nameTable) _nameTable->Reposition();
}

void IngmeRewardLeft::AddCount(std::int32_t group, const std::string& title, std::int32_t value, std::int32_t order) {
    // When the group has no free entry left, the line is silently dropped. A new count therefore
    // also needs room in the pool made by BuildTemplate.
    if (IngameRewardEntry* entry = GetEmptyRewardEntry(RewardEntryType::Count, group))
        entry->InitCount(title, value, "", 0, 0, order);
}

void IngmeRewardLeft::InitLines(bool isScenario, const BattleResult* result) {
    if (rewards.empty()) {
        ZuLogger::LogError("this.rewards is null");
        return;
    }
    if (iconPoint) iconPoint->gameObject()->SetActive(true);
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    const bool assigning = player.IsAssigningLeague();
    const PlayMode mode = CurrentMode();
    // A default result that stands in when a scenario ends without one, so the lines can be filled
    // without null checks.
    const BattleResult none;
    if (isScenario) {
        const BattleResult& r = result ? *result : none;
        if (iconPoint) iconPoint->SetSpriteName("Common_Exp");
        // The gained points already include the booster's share, so it is taken out here and shown
        // on its own line. With 120 gained and 20 from the booster, the lines read 100 and 20.
        AddCount(0, "XP :", r.gainedRankPoint - r.boostBonusRankPoint, 0);
        if (r.boostBonusRankPoint > 0) AddCount(0, "+", r.boostBonusRankPoint, 0);
        const auto& scenarios = ResultScreenHooks::Get().scenarioLoaderGetScenarioData;
        // An unset hook is treated like an empty scenario list, and the goal line then shows "없음".
        // Otherwise the first scenario's goal is used.
        const std::vector<ResultScenario> loaded = scenarios ? scenarios() : std::vector<ResultScenario>{};
        if (IngameRewardEntry* entry = GetEmptyRewardEntry(RewardEntryType::Text, 1))
            entry->InitText(LocalizationDB::LoadText("달성 목표"),
                            loaded.empty() ? LocalizationDB::LoadText("없음") : loaded.front().goal, "", 0, 0, 1);
        SetLeague(UserLeague(), assigning);
    } else {
        // A normal match without a result stops here, before any count, badge or gauge is written.
        if (!result) {
            ZuLogger::LogError("[IngameResultLeft.Init] battleResult is null");
            return;
        }
        const std::int32_t points = result->gainedRankPoint - result->boostBonusRankPoint;
        // The herbivore test precedes the mode test, so a herbivore player gets the experience
        // line whatever the mode was.
        if (player.IsHerbivoreLeague()) {
            if (iconPoint) iconPoint->SetSpriteName("Common_Exp");
            AddCount(0, "XP :", points, 0);
        } else if (mode == PlayMode::TOURNURMENT) {
            if (iconPoint) {
                iconPoint->SetSpriteName("Tp_Icon");
                iconPoint->keepAspectRatio = pf::ui::AspectRatioSource::Free;
                iconPoint->transform()->SetLocalScale({1, 1, 1});
            }
            AddCount(0, "TP :", result->tournamentBonusTP, 0);
        } else {
            if (iconPoint) iconPoint->SetSpriteName("Common_League");
            AddCount(0, "RP :", points, 0);
        }
        if (result->boostBonusRankPoint > 0) AddCount(0, "+", result->boostBonusRankPoint, 1);
        AddCount(1, LocalizationDB::LoadText("참가자 수"), result->playerCount, 2);
        AddCount(1, LocalizationDB::LoadText("플레이어 킬"), result->playerKillCount, 3);
        AddCount(1, LocalizationDB::LoadText("야생동물 킬"), result->monsterKillCount, 4);
        // Assists are listed in team modes only. The last argument of these calls is the line's
        // order value, so leaving this one out does not renumber the others.
        if (PlayModeExtension::IsTeamMode(mode)) AddCount(1, LocalizationDB::LoadText("도움"), result->assistKillCount, 5);
        if (mode == PlayMode::TOURNURMENT) {
            // A tournament shows the league held after the match and skips the league change
            // decision, leaving the screen's league properties untouched from here.
            SetLeague(result->afterLeague, false);
        } else {
            SetLeague(UserLeague(), assigning);
            // Runs after SetLeague because it draws the badge again from the decided change, and
            // that later badge is the one that stays.
            SetAssigningLeague(*result, assigning);
        }
        // The mini league points appear only for a player who is past placement, outside the
        // herbivore leagues and in a mini league.
        if (!assigning && !player.IsHerbivoreLeague() && result->isInMiniLeague)
            AddCount(1, LocalizationDB::LoadText("실험포인트"), result->miniLeaguePoint, 6);
    }
    const BattleResult& r = result ? *result : none;
    // The gauge is shared by scenarios and normal matches, which is why it sits after both
    // branches.
    if (IngameRewardEntry* gauge = GetEmptyRewardEntry(RewardEntryType::Gage, 1))
        gauge->InitGage(LocalizationDB::LoadText("적응도"), "", r.beforeExp, r.gainedExp, r.maxExp, r.boostExp,
                        r.bonusEventCharacterExp, 6);
    if (table) table->Reposition();
}

void IngmeRewardLeft::SetAssigningLeague(const BattleResult& result, bool isAssigning) {
    Ingame_Result* screen = Ingame_Result::inst();
    ResultLeagueProperties scratch;
    // A reference, so the decision is written straight into the screen's own properties. With no
    // result screen it lands in a local scratch object and only the badge is used.
    ResultLeagueProperties& props = screen ? screen->LeagueProperties() : scratch;
    const ResultLeagueBadge badge = DecideLeagueChange(result, isAssigning, CurrentMode(),
                                                       NextPromotionNeedPoint(result.beforeLeague), props);
    // The setters raise the new-mail mark of a rank-up.
    if (screen && props.tierState == Result_TierState::RANKUP) screen->SetResultTierState(Result_TierState::RANKUP);
    if (screen && props.isRankUp) screen->SetIsRankUp(true);
    SetLeague(badge.league, badge.isAssigning);
}

void IngmeRewardLeft::SetLeague(League league, bool isAssigning) {
    // This method is public and may be called before Init, so it makes sure of the parts itself.
    FindParts();
    pf::ui::Sprite* level = iconLeagueLevel.Get();
    // During placement there is no league to show yet: the NONE icon is used and the level mark is
    // hidden.
    if (isAssigning) {
        if (level) level->gameObject()->SetActive(false);
        if (iconLeague) iconLeague->SetSpriteName(Duskwarden::Model::LeagueExtension::GetIconName(League::NONE));
        return;
    }
    if (iconLeague) iconLeague->SetSpriteName(Duskwarden::Model::LeagueExtension::GetIconName(league));
    if (!level) return;
    const LeagueDB* leagues = GameDB::league();
    const std::string mark = leagues ? leagues->GetLevelMarkSprite(league) : std::string();
    // The mark needs a real league, a mode other than the tournament and a sprite name from the
    // league table. Without the table the name is empty and the mark stays hidden.
    const bool shown = league != League::NONE && CurrentMode() != PlayMode::TOURNURMENT && !mark.empty();
    level->gameObject()->SetActive(shown);
    if (shown) level->SetSpriteName(mark);
}
