/*
 * Shows the player's league standing and a switchable list of leagues through widgets found by
 * object name. BuildPage and BuildTemplate create the named objects, Init looks them up and wires
 * the clicks, and SetData writes the values, so the names must agree and Init must come before
 * SetData. A herbivorous standing is written at once from the tables, while a carnivorous one is
 * written in the reply to a season record request. SetData ends by opening the tab of the player's
 * own kind, the same path a tab click takes, which fills the pooled rows.
 */
#include "features/social/profile/ZuUIL_ProfilePart_LeagueInfo.h"

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "features/social/ZuStatisticsManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUITabButton.h"

using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;
using Duskwarden::Model::LeagueType;

namespace {

constexpr const char* LEAGUE_INFO_BONUS_KEY = "리그 보너스";

// Labels come from lookups by name that may have found nothing, so a missing one is skipped and
// the others still get their text.
void LeagueInfoSetText(pf::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace

// ---------------------------------------------------------------- the row

void ZuUIL_ProfileLeagueItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // Init finds these children by the same names, searching from the root that carries the
    // component, so a rename here has to be made there too.
    Place(root, "Sprite_RankIcon", -300, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(10);
    Caption(root, "Label_League", -200, 0, 11);
    Caption(root, "Label_TargetRP", 0, 15, 11);
    Caption(root, "Label_TargetRP_Figure", 0, -15, 11);
    Caption(root, "Label_LeagueBonus", 200, 15, 11);
    Caption(root, "Label_LeagueBonus_Figure", 200, -15, 11);
    root.AddComponent<ZuUIL_ProfileLeagueItem>();
}

void ZuUIL_ProfileLeagueItem::Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Sprite_RankIcon", _rankIconSprite, false);
    ZuObjectFinder::FindComponent(go, "Label_League", _leagueLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_TargetRP_Figure", _rankPointRangeLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_LeagueBonus_Figure", _bonusPercentLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_TargetRP", _nextLeagueLabel, false);
    ZuUIManager::Instance().SetUILabel(go, "Label_LeagueBonus", LEAGUE_INFO_BONUS_KEY, true);
}

void ZuUIL_ProfileLeagueItem::SetData(const LeagueData* leagueData) {
    // Tested before anything is written, so a row is never left half changed between its earlier
    // league and a new one.
    if (!leagueData || leagueData->p_code() == 0) return;
    const auto league = static_cast<League>(leagueData->p_code());
    if (auto* icon = _rankIconSprite.Get()) icon->SetSpriteName(LeagueExtension::GetIconName(league));
    LeagueInfoSetText(_leagueLabel.Get(), LeagueExtension::GetLocalizationName(league));
    LeagueInfoSetText(_nextLeagueLabel.Get(), LocalizationDB::Dynamic(LeagueExtension::IsHerbivoreLeague(league)
                                                                           ? "PROFILE_LEAGUE_INFO_03"
                                                                           : "PROFILE_LEAGUE_INFO_01"));
    LeagueInfoSetText(_rankPointRangeLabel.Get(), leagueData->GetExpRange());
    LeagueInfoSetText(_bonusPercentLabel.Get(), pf::Format("{0} {1}%", LocalizationDB::Dynamic("PROFILE_LEAGUE_INFO_02"),
                                                           leagueData->GetWinGoldPercent()));
}

// ---------------------------------------------------------------- the page

const std::vector<ZuUIL_ProfilePart_LeagueInfo::LeagueTabInfo>& ZuUIL_ProfilePart_LeagueInfo::LeagueInfoList() {
    // Built on the first call and kept, so the returned reference stays valid. The order here is
    // the order of the buttons, and tabObject is the object name in BuildPage, the click target in
    // Init and the tab to highlight in OnClickTabButton.
    static const std::vector<LeagueTabInfo> tabs = {
        {LeagueType::HERBIVOROUS, "UIL_SmallTab_HerbivoreLeague", "PROFILE_LEAGUE_INFO_TAB_01"},
        {LeagueType::CARNIVOROUS, "UIL_SmallTab_CarnivoreLeague", "PROFILE_LEAGUE_INFO_TAB_02"},
    };
    return tabs;
}

void ZuUIL_ProfilePart_LeagueInfo::BuildPage(pf::SceneObject& page) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    Place(page, "Sprite_RankIcon", -400, 100)->AddComponent<pf::ui::Sprite>()->SetDepth(10);
    Place(page, "Sprite_Number", -400, 60)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Caption(page, "Label_CurrentRP", -250, 120, 11);
    Caption(page, "Label_CurrentCount", -250, 90, 11);
    Caption(page, "Label_TargetRP", -250, 60, 11);
    Caption(page, "Label_TargetCount", -250, 30, 11);
    Caption(page, "Label_LeagueBonus", -250, 0, 11);
    Caption(page, "Label_Percent", -250, -30, 11);
    Hit<pf::ui::Sprite>(page, "Btn_Tip", -100, 120, 48, 48, 13);
    pf::SceneObject* grid = Place(page, "Grid", 100, 150);
    // This holder gets no Grid component, so the buttons are placed by hand: a width of 160 and a
    // gap of 10 put the first at 0 and the second at 170.
    float x = 0;
    for (const LeagueTabInfo& tab : LeagueInfoList()) {
        pf::SceneObject* button = Hit<pf::ui::Sprite>(*grid, tab.tabObject, x, 0, 160, 50, 10)->gameObject();
        Place(*button, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        Caption(*button, "Label_Selected", 0, 0, 12);
        Caption(*button, "Label_UnSelected", 0, 0, 12);
        x += 170;
    }
    Place(page, "Grid_LeagueItem", 100, 80)->AddComponent<pf::ui::Grid>();
}

// Has to run before SetData, which writes through the handles found here. Those writes test their
// handle, so a widget that was not found is passed over.
void ZuUIL_ProfilePart_LeagueInfo::Init(bool isActiveTitle, bool isActiveTip, const std::string& titleText) {
    ZuUIL_ProfilePart::Init(isActiveTitle, isActiveTip, titleText);
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Sprite_RankIcon", _rankIconSprite, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Number", _rankNumberSprite, false);
    ZuObjectFinder::FindComponent(go, "Label_CurrentRP", _currentLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_CurrentCount", _currentRankPointLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_TargetRP", _nextLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_TargetCount", _nextRankPointLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Percent", _bonusPercentLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_LeagueBonus", _LeagueBonusLabel, false);
    _modeGrid = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Grid"));
    _leagueGrid = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Grid_LeagueItem"));

    ZuUIManager& ui = ZuUIManager::Instance();
    // The click handlers keep this handle and test it before each call, so a click does nothing
    // once the handle is empty.
    pf::Ref<ZuUIL_ProfilePart_LeagueInfo> self(this);
    if (pf::SceneObject* grid = _modeGrid.Get())
        for (const LeagueTabInfo& tab : LeagueInfoList()) {
            const LeagueType type = tab.type;
            pf::SceneObject* button =
                ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Profile_League, grid, tab.tabObject, [self, type] {
                    if (self) self->OnClickTabButton(type);
                });
            if (!button) continue;
            ui.SetUILabel(button, "Label_Selected", tab.textKey, true);
            ui.SetUILabel(button, "Label_UnSelected", tab.textKey, true);
        }
    ZuUIButton::EventClick(go, "Btn_Tip", [self] {
        if (self) self->OnClickTipButton();
    });
    // Starting captions. The bonus one stays; the two point captions are replaced by SetData for a
    // herbivorous league, and for a carnivorous one only when the season record arrives.
    LeagueInfoSetText(_LeagueBonusLabel.Get(), LocalizationDB::Dynamic(LEAGUE_INFO_BONUS_KEY));
    LeagueInfoSetText(_currentLabel.Get(), LocalizationDB::Dynamic("RANKING_MYPOINT_STATUS_02"));
    LeagueInfoSetText(_nextLabel.Get(), LocalizationDB::Dynamic("RANKING_MYPOINT_STATUS_03"));
}

// Without a player, a user or the league table the page is left as it was. The bonus and the list
// are filled for both kinds and do not depend on the season record.
void ZuUIL_ProfilePart_LeagueInfo::SetData() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const LeagueDB* leagues = GameDB::league();
    if (!player || !player->p_user() || !leagues) return;
    const League league = player->p_user()->league;
    // Either lookup may give null, so both rows are tested before use. The next league's row is
    // only checked for presence; no value is taken from it.
    const LeagueData* row = leagues->Find(league);
    const LeagueData* nextRow = leagues->Find(LeagueExtension::NextLeague(league));
    const bool herbivorous = LeagueExtension::IsHerbivoreLeague(league);
    const std::int32_t points = leagues->GetPointFromServer(!herbivorous, player->p_user()->leaguePoint);

    if (herbivorous) {
        LeagueInfoSetText(_currentLabel.Get(), LocalizationDB::Dynamic("RANKING_MYPOINT_STATUS_01"));
        LeagueInfoSetText(_currentRankPointLabel.Get(), pf::Format("{0:N0}", points));
        LeagueInfoSetText(_nextLabel.Get(), LocalizationDB::Dynamic(league == League::ELEPHANT1
                                                                        ? "RANKING_MYPOINT_STATUS_05"
                                                                        : "RANKING_MYPOINT_STATUS_03"));
        // What remains is the own league's upper limit less the points: a limit of 500 with 420
        // points shows 80. Without a next league this label is not written.
        if (nextRow && row)
            LeagueInfoSetText(_nextRankPointLabel.Get(), pf::Format("{0:N0}", row->UpperLimitPoint() - points));
        SetLeagueIcon(league, false);
    } else {
        ShowCarnivorousRecord(league, points);
    }

    if (row) LeagueInfoSetText(_bonusPercentLabel.Get(), pf::Format("+{0}%", row->GetWinGoldPercent()));
    // Goes through the click path so that the highlighted tab and the listed rows agree from the
    // start.
    OnClickTabButton(herbivorous ? LeagueType::HERBIVOROUS : LeagueType::CARNIVOROUS);
}

// The reply decides between two views: placement progress, or points as for a herbivorous league.
// League and points are captured by value because the reply may come after SetData has returned,
// so the texts show the standing at the time of asking.
void ZuUIL_ProfilePart_LeagueInfo::ShowCarnivorousRecord(League league, std::int32_t points) {
    pf::Ref<ZuUIL_ProfilePart_LeagueInfo> self(this);
    constexpr auto kind = ZuE_TimeCacheType::STATISTICS_CURRENT_SEASON_BATTLE_RECORD;
    ZuStatisticsManager::Instance().RequestSeasonBattleRecord(
        kind, [self, league, points](const ZuStatisticsManager::AllBattleRecordResult* result,
                                     const RequestDelegateError* error) {
            if (!self) return;
            // On failure only the two figures become dashes; captions, icon and level mark keep
            // what they had.
            if (error || !result) {
                LeagueInfoSetText(self->_currentRankPointLabel.Get(), "-");
                LeagueInfoSetText(self->_nextRankPointLabel.Get(), "-");
                return;
            }
            const bool hasRecord = ZuStatisticsManager::Instance().p_hasBattleRecord(kind);
            const std::int32_t played = result->battleRecord.carnivBattle;
            // Placement lasts while fewer than MAX_CARNIV_COUNT games are played: with 3 played
            // the labels read 3 and 7. At 10 the test fails and points are shown, as they also are
            // when no record is held, whatever the count.
            if (hasRecord && played < MAX_CARNIV_COUNT) {
                LeagueInfoSetText(self->_currentLabel.Get(), LocalizationDB::Dynamic("RANKING_MYPOINT_STATUS_04"));
                LeagueInfoSetText(self->_nextLabel.Get(), LocalizationDB::Dynamic("RANKING_MYPOINT_STATUS_05"));
                LeagueInfoSetText(self->_currentRankPointLabel.Get(), std::to_string(played));
                LeagueInfoSetText(self->_nextRankPointLabel.Get(), std::to_string(MAX_CARNIV_COUNT - played));
                self->SetLeagueIcon(league, true);
                return;
            }
            ZuPlayerInfo* player = ZuPlayerInfo::Instance();
            const LeagueDB* leagues = GameDB::league();
            LeagueInfoSetText(self->_currentLabel.Get(), LocalizationDB::Dynamic("RANKING_MYPOINT_STATUS_02"));
            LeagueInfoSetText(self->_currentRankPointLabel.Get(), pf::Format("{0:N0}", points));
            // A pending promotion changes the caption only; the figure is worked out the same way.
            const bool promoting = player && player->p_upgradeLeagueInfo.has_value();
            LeagueInfoSetText(self->_nextLabel.Get(), LocalizationDB::Dynamic(promoting ? "Promotion_System_01"
                                                                                        : "RANKING_MYPOINT_STATUS_03"));
            const LeagueData* row = leagues ? leagues->Find(league) : nullptr;
            // DRAGON1 gets a dash instead of a remainder, and is tested first so that it does not
            // depend on the table. For the others, a limit of 3000 and 2850 points give 150.
            if (league == League::DRAGON1)
                LeagueInfoSetText(self->_nextRankPointLabel.Get(), "-");
            else if (row)
                LeagueInfoSetText(self->_nextRankPointLabel.Get(), std::to_string(row->UpperLimitPoint() - points));
            self->SetLeagueIcon(league, false);
        });
}

// Placement shows the NONE icon and clears the level mark. Both sprites are written on every call,
// so a mark from an earlier state does not stay beside a new icon.
void ZuUIL_ProfilePart_LeagueInfo::SetLeagueIcon(League league, bool isDeploying) {
    if (auto* icon = _rankIconSprite.Get())
        icon->SetSpriteName(LeagueExtension::GetIconName(isDeploying ? League::NONE : league));
    if (auto* number = _rankNumberSprite.Get())
        number->SetSpriteName(isDeploying ? std::string() : LeagueExtension::GetLevelMarkSpriteName(league));
}

void ZuUIL_ProfilePart_LeagueInfo::OnClickTabButton(LeagueType leagueType) {
    for (const LeagueTabInfo& tab : LeagueInfoList()) {
        if (tab.type != leagueType) continue;
        ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Profile_League, tab.tabObject);
        SetLeagueInfo(leagueType);
        return;
    }
}

// Rows are pooled: the list only grows, and items beyond the current kind's count are hidden, not
// destroyed. If one kind had 20 leagues and the other 15, switching to the second would hide items
// 15 to 19, and switching back would show them again.
void ZuUIL_ProfilePart_LeagueInfo::SetLeagueInfo(LeagueType leagueType) {
    const LeagueDB* leagues = GameDB::league();
    if (!leagues) return;
    const std::vector<const LeagueData*> rows = leagues->Find(leagueType);
    if (rows.empty()) return;
    pf::SceneObject* grid = _leagueGrid.Get();
    // Creates only what is missing. Without the break, a failed creation would leave the size
    // unchanged and the loop would not end.
    while (grid && _leagueItemList.size() < rows.size()) {
        auto* item = ZuUIManager::Instance().CreateUI<ZuUIL_ProfileLeagueItem>(grid, LEAGUE_ITEM_TEMPLATE, true);
        if (!item) break;
        // Must come before SetData in the loop below, which writes through the handles that Init
        // fills.
        item->Init();
        _leagueItemList.emplace_back(item);
    }
    // Runs over the items and not the rows, so that surplus items are reached and hidden; the
    // index is checked before a row is read.
    for (std::size_t i = 0; i < _leagueItemList.size(); ++i) {
        ZuUIL_ProfileLeagueItem* item = _leagueItemList[i].Get();
        if (!item) continue;
        item->gameObject()->SetActive(i < rows.size());
        if (i < rows.size()) item->SetData(rows[i]);
    }
    if (grid)
        if (auto* layout = grid->GetComponent<pf::ui::Grid>()) layout->Reposition();
}

// A click while the tooltip is already showing is ignored, so its message is not started again.
void ZuUIL_ProfilePart_LeagueInfo::OnClickTipButton() {
    auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>();
    if (tooltip && !tooltip->gameObject()->ActiveInHierarchy())
        tooltip->ShowMessageFromGameText("RANKING_INFO_TOOLTIP_01");
}
