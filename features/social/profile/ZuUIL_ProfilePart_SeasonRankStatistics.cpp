/*
 * Builds and drives the profile page that compares the player's season averages with those of a
 * league. Static Build functions lay out named child objects, and the Init and Awake methods later
 * find those children by the same names, so a name changed on one side must change on the other.
 * SetData requests the current season's record; its callback fills two radar charts and keeps the
 * answer and both averages on the page. The detail button reads that kept data to unfold a table
 * of figures, so before a complete answer has arrived it shows a message instead. The season
 * review button makes its own request for the previous season. A second comparison table, with the
 * same five categories, is filled through its own SetData.
 */
#include "features/social/profile/ZuUIL_ProfilePart_SeasonRankStatistics.h"

#include <algorithm>
#include <any>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "features/social/profile/RadarChart.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::UserRadarInfo;
using Category = UserRadarInfo::ChartCategory;

namespace {

// One row of the unfolding table: the name of the row's object, then the localisation keys of its
// title and its description. BuildTable places a row under the object name and Init looks it up by
// that same string.
struct SeasonStatsGroup {
    const char* object;
    const char* categoryKey;
    const char* descKey;
};
// In the order Growth, Wildanimal, Combat, Survival, Proficiency.
constexpr SeasonStatsGroup SEASON_STATS_GROUPS[] = {
    {"Growth", "Season_Review_Chart_Grow", "Rank_Record_Chart_Grow_Detail"},
    {"Wildanimal", "Season_Review_Chart_Animal", "Rank_Record_Chart_Animal_Detail"},
    {"Combat", "Season_Review_Chart_Battle", "Rank_Record_Chart_Battle_Detail"},
    {"Survival", "Season_Review_Chart_Survive", "Rank_Record_Chart_Survive_Detail"},
    {"Proficiency", "Season_Review_Chart_Mastery", "Rank_Record_Chart_Mastery_Detail"},
};
// Indexed by graph label, not by table row: entry i goes to Label_0(i+1) under "Graph". The order
// differs from the groups above, with mastery third here and last there, so index 2 is mastery in
// this array but Combat in the other. The two must not share an index.
constexpr const char* SEASON_STATS_GRAPH_KEYS[] = {"Rank_Record_Chart_Grow", "Rank_Record_Chart_Animal",
                                                   "Rank_Record_Chart_Mastery", "Rank_Record_Chart_Battle",
                                                   "Rank_Record_Chart_Survive"};

// Accepts a null label, so a child missing from the layout costs its own text and the rest of the
// table still fills.
void SeasonStatsText(pf::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Gives null when the parent, the child or its label component is missing; callers store that null
// and SeasonStatsText skips it.
pf::ui::Label* SeasonStatsLabel(pf::SceneObject* parent, std::string_view name) {
    pf::SceneObject* child = parent ? ZuObjectFinder::FindChild(parent, name) : nullptr;
    return child ? child->GetComponent<pf::ui::Label>() : nullptr;
}

// Puts the season number into both the title and the body of an OK box. Without a message box
// nothing is shown.
void SeasonStatsNoInfo(int season) {
    const std::string text = std::to_string(season);
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessage(LocalizationDB::StringFormat("Rank_Record_No_Info_Txt", text),
                         LocalizationDB::StringFormat("Rank_Record_No_Info_Title", text), ZuE_MESSAGE_BOX_TYPE::OK, {});
}

// Makes one radar chart: five texture children, Texture_0 to Texture_4, and then the RadarChart
// component on their parent. Init finds the chart by the name given here.
void SeasonStatsBuildChart(pf::SceneObject& page, const char* name) {
    pf::SceneObject* chart = dw::templates::Place(page, name, -200, 0);
    for (int i = 0; i < 5; ++i)
        dw::templates::Place(*chart, ("Texture_" + std::to_string(i)).c_str(), 0, 0)
            ->AddComponent<pf::ui::TextureWidget>();
    chart->AddComponent<RadarChart>();
}

} // namespace

// Minutes are not wrapped at 60, so 3905 seconds reads 65:05, and 65 seconds reads 01:05. Both
// tables use this, which keeps their clocks alike.
std::string ZuProfileSurvivalText(std::int32_t seconds) {
    const ZuProfileDuration duration = ZuProfileDuration::Of(seconds);
    return pf::Format("{0:00}:{1:00}", duration.minutes, duration.seconds);
}

// ---------------------------------------------------------------- the unfolding table

void ZuUIL_ProfileLeagueStatisticsDetail::BuildTable(pf::SceneObject& table) {
    using dw::templates::Caption;
    using dw::templates::Place;
    Caption(table, "Label_Category", -200, 200, 21);
    Caption(table, "Label_League", 0, 200, 21);
    Caption(table, "Label_User", 200, 200, 21);
    float y = 140;
    // Rows go down in steps of 60 from 140, so the five groups sit at 140, 80, 20, -40 and -100.
    // Their label names repeat the headline's, which is why a label has to be looked up inside its
    // own group.
    for (const SeasonStatsGroup& group : SEASON_STATS_GROUPS) {
        pf::SceneObject* row = Place(table, group.object, 0, y);
        Caption(*row, "Label_Category", -200, 0, 21);
        Caption(*row, "Label_Desc", -200, -20, 21);
        Caption(*row, "Label_League", 0, 0, 21);
        Caption(*row, "Label_User", 200, 0, 21);
        y -= 60;
    }
    dw::templates::Hit<pf::ui::Sprite>(table, "Btn_Arrow", 300, 200, 48, 48, 22);
    table.AddComponent<ZuUIL_ProfileLeagueStatisticsDetail>();
}

// Resolves the labels that SetData writes to, so it must run before the first SetData; the page's
// Init calls it.
void ZuUIL_ProfileLeagueStatisticsDetail::Init() {
    pf::SceneObject* go = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    // The headline's own labels are its direct children; the groups hold labels of the same names.
    for (const auto& [name, key] : {std::pair{"Label_Category", "Season_Review_Chart_Category"},
                                    std::pair{"Label_League", "Season_Review_Chart_League"},
                                    std::pair{"Label_User", "나"}})
        if (pf::SceneObject* label = go->transform()->Find(name) ? go->transform()->Find(name)->gameObject() : nullptr)
            if (auto* text = label->GetComponent<pf::ui::Label>()) text->SetText(LocalizationDB::Dynamic(key));
    // Both arrays hold the addresses of the label members, so the loop below can assign them by
    // index. Their order must follow SEASON_STATS_GROUPS: index 1 is the Wildanimal row and fills
    // the two monster labels. Reordering one list alone would put figures in the wrong rows.
    pf::ui::Label** league[] = {&_leagueGrowthLabel, &_leagueMonsterLabel, &_leagueCombatLabel, &_leagueSurvivalLabel,
                                &_leagueProficiency};
    pf::ui::Label** mine[] = {&_myGrowthLabel, &_myMonsterLabel, &_myCombatLabel, &_mySurvivalLabel, &_myProficiency};
    for (int i = 0; i < 5; ++i) {
        pf::SceneObject* group = ZuObjectFinder::FindChild(go, SEASON_STATS_GROUPS[i].object);
        // A missing group is passed over and its two label members stay as they were; the other
        // rows are still set up.
        if (!group) continue;
        ui.SetUILabel(group, "Label_Category", SEASON_STATS_GROUPS[i].categoryKey, true);
        ui.SetUILabel(group, "Label_Desc", SEASON_STATS_GROUPS[i].descKey, true);
        *league[i] = SeasonStatsLabel(group, "Label_League");
        *mine[i] = SeasonStatsLabel(group, "Label_User");
    }
    // The click handler holds a Ref and tests it before use instead of relying on a bare this
    // pointer, as a click can come long after Init has returned.
    pf::Ref<ZuUIL_ProfileLeagueStatisticsDetail> self(this);
    ZuUIButton::EventClick(go, "Btn_Arrow", [self] {
        if (self) self->OnClickCloseButton();
    });
    // The table starts folded; SetData is what shows it.
    go->SetActive(false);
}

// Needs both sides: if either is null the table is neither opened nor changed. Otherwise it opens
// the table and overwrites all ten values, so nothing remains from an earlier opening.
void ZuUIL_ProfileLeagueStatisticsDetail::SetData(const UserRadarInfo* leagueInfo, const UserRadarInfo* myInfo) {
    if (!leagueInfo || !myInfo) return;
    gameObject()->SetActive(true);
    // One routine serves both columns, so the league's and the player's figures are formatted
    // alike and take the same category for each row.
    const auto fill = [](const UserRadarInfo& info, pf::ui::Label* growth, pf::ui::Label* monster,
                         pf::ui::Label* combat, pf::ui::Label* survival, pf::ui::Label* mastery) {
        SeasonStatsText(growth, std::to_string(info.GetValue(Category::Level)));
        SeasonStatsText(monster, std::to_string(info.GetValue(Category::KillMob)));
        SeasonStatsText(combat, std::to_string(info.GetValue(Category::Damage)));
        // Survival time is a number of seconds shown as a clock, and mastery is already a rank
        // text, so neither goes through to_string like the three rows above.
        SeasonStatsText(survival, ZuProfileSurvivalText(info.GetValue(Category::AliveTime)));
        SeasonStatsText(mastery, info.GetMasteryRank());
    };
    fill(*leagueInfo, _leagueGrowthLabel, _leagueMonsterLabel, _leagueCombatLabel, _leagueSurvivalLabel,
         _leagueProficiency);
    fill(*myInfo, _myGrowthLabel, _myMonsterLabel, _myCombatLabel, _mySurvivalLabel, _myProficiency);
}

// Hides the table without clearing it; the texts stay until the next SetData replaces them.
void ZuUIL_ProfileLeagueStatisticsDetail::Close() { gameObject()->SetActive(false); }

// Asks about the whole hierarchy, so a table that is switched on itself still counts as closed
// while a parent object is hidden.
bool ZuUIL_ProfileLeagueStatisticsDetail::IsOpen() const { return gameObject()->ActiveInHierarchy(); }

// ---------------------------------------------------------------- the comparison table

void ZuUIL_ProfileLeagueHistory::BuildTable(pf::SceneObject& table) {
    using dw::templates::Caption;
    using dw::templates::Place;
    Caption(table, "Label_Category", -200, 120, 21);
    Caption(table, "Label_LeagueAverage", 0, 120, 21);
    Caption(table, "Label_User", 200, 120, 21);
    float x = -200;
    // The columns stand at x -200, 0 and 200: titles, league values, player values. Each holds
    // Label_01 to Label_05 at heights 40, 0, -40, -80 and -120, so equal numbers line up as one
    // row.
    for (const char* column : {"Category", "Data_01", "Data_02"}) {
        pf::SceneObject* group = Place(table, column, x, 0);
        for (int i = 1; i <= 5; ++i)
            Caption(*group, ("Label_0" + std::to_string(i)).c_str(), 0, 80.f - 40.f * static_cast<float>(i), 21);
        x += 200;
    }
    table.AddComponent<ZuUIL_ProfileLeagueHistory>();
}

// Finds the labels first and calls Init last, because Init writes through _values. Since that call
// resets the figures, SetData has to come after Awake or its values are replaced by the zeros.
void ZuUIL_ProfileLeagueHistory::Awake() {
    pf::SceneObject* go = gameObject();
    for (const auto& [name, key] : {std::pair{"Label_Category", "Season_Review_Chart_Category"},
                                    std::pair{"Label_LeagueAverage", "Season_Review_Chart_League"},
                                    std::pair{"Label_User", "Season_Review_Chart_User"}})
        if (pf::Transform* child = go->transform()->Find(name))
            if (auto* text = child->gameObject()->GetComponent<pf::ui::Label>()) text->SetText(LocalizationDB::Dynamic(key));
    // The position is the row number and must agree with the second index of _values used by the
    // Update methods: 0 growth, 1 animal, 2 battle, 3 survival, 4 mastery.
    constexpr const char* categoryKeys[] = {"Rank_Record_Chart_Grow", "Rank_Record_Chart_Animal", "Rank_Record_Chart_Battle",
                                            "Rank_Record_Chart_Survive", "Rank_Record_Chart_Mastery"};
    pf::SceneObject* category = ZuObjectFinder::FindChild(go, "Category");
    // The position in this array becomes the first index of _values: Data_01 is side 0, the
    // league, and Data_02 is side 1, the player.
    pf::SceneObject* sides[] = {ZuObjectFinder::FindChild(go, "Data_01"), ZuObjectFinder::FindChild(go, "Data_02")};
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Label_0" + std::to_string(i + 1);
        SeasonStatsText(SeasonStatsLabel(category, name), LocalizationDB::Dynamic(categoryKeys[i]));
        for (int side = 0; side < 2; ++side) _values[side][i] = SeasonStatsLabel(sides[side], name);
    }
    Init();
}

// Resets both columns to placeholder values: zeros, the clock at 00:00 and the rank "F".
void ZuUIL_ProfileLeagueHistory::Init() {
    UpdateGrowthValue(0, 0);
    UpdateAnimalValue(0, 0);
    UpdateBattleValue(0, 0);
    UpdateSurvivalValue(0, 0);
    UpdateMasteryValue("F", "F");
}

// Takes references, so both infos must exist, unlike the unfolding table's SetData, which accepts
// null. It does not open the table; that is left to Open.
void ZuUIL_ProfileLeagueHistory::SetData(const UserRadarInfo& league, const UserRadarInfo& mine) {
    UpdateGrowthValue(league.GetValue(Category::Level), mine.GetValue(Category::Level));
    UpdateAnimalValue(league.GetValue(Category::KillMob), mine.GetValue(Category::KillMob));
    UpdateBattleValue(league.GetValue(Category::Damage), mine.GetValue(Category::Damage));
    UpdateSurvivalValue(league.GetValue(Category::AliveTime), mine.GetValue(Category::AliveTime));
    UpdateMasteryValue(league.GetMasteryRank(), mine.GetMasteryRank());
}

// Each Update method owns one row, fixed by the second index, and writes the league to side 0 and
// the player to side 1. The numeric rows are formatted by StringUtil here, while the unfolding
// table uses to_string.
void ZuUIL_ProfileLeagueHistory::UpdateGrowthValue(std::int32_t league, std::int32_t user) {
    SeasonStatsText(_values[0][0], StringUtil::GetNumberToDigit(league));
    SeasonStatsText(_values[1][0], StringUtil::GetNumberToDigit(user));
}

void ZuUIL_ProfileLeagueHistory::UpdateAnimalValue(std::int32_t league, std::int32_t user) {
    SeasonStatsText(_values[0][1], StringUtil::GetNumberToDigit(league));
    SeasonStatsText(_values[1][1], StringUtil::GetNumberToDigit(user));
}

void ZuUIL_ProfileLeagueHistory::UpdateBattleValue(std::int32_t league, std::int32_t user) {
    SeasonStatsText(_values[0][2], StringUtil::GetNumberToDigit(league));
    SeasonStatsText(_values[1][2], StringUtil::GetNumberToDigit(user));
}

// Both arguments are in seconds, as ZuProfileSurvivalText expects.
void ZuUIL_ProfileLeagueHistory::UpdateSurvivalValue(std::int32_t league, std::int32_t user) {
    SeasonStatsText(_values[0][3], ZuProfileSurvivalText(league));
    SeasonStatsText(_values[1][3], ZuProfileSurvivalText(user));
}

// Takes finished rank texts and writes them unchanged, so this row needs no number format.
void ZuUIL_ProfileLeagueHistory::UpdateMasteryValue(const std::string& league, const std::string& user) {
    SeasonStatsText(_values[0][4], league);
    SeasonStatsText(_values[1][4], user);
}

bool ZuUIL_ProfileLeagueHistory::IsOpend() const { return gameObject()->ActiveInHierarchy(); }
void ZuUIL_ProfileLeagueHistory::Open() { gameObject()->SetActive(true); }
void ZuUIL_ProfileLeagueHistory::Close() { gameObject()->SetActive(false); }

// Side 0 is the league and 1 the player; index is the row, 0 to 4. Values outside those ranges
// give null instead of reading past the array, and a label that was not found also reads as null.
pf::ui::Label* ZuUIL_ProfileLeagueHistory::p_value(int side, int index) const {
    return side >= 0 && side < 2 && index >= 0 && index < 5 ? _values[side][index] : nullptr;
}

// ---------------------------------------------------------------- the page

void ZuUIL_ProfilePart_SeasonRankStatistics::BuildPage(pf::SceneObject& page) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    // The names placed from here on are the ones Init searches for. The five graph labels all
    // start at 0, 0, so this layout alone does not spread them around the chart.
    pf::SceneObject* graph = Place(page, "Graph", -200, 0);
    for (int i = 1; i <= 5; ++i) Caption(*graph, ("Label_0" + std::to_string(i)).c_str(), 0, 0, 12);
    Caption(*Place(page, "Guide_01", 200, 100), "Label", 0, 0, 12);
    Caption(*Place(page, "Guide_02", 200, 60), "Label", 0, 0, 12);
    SeasonStatsBuildChart(page, "UIL_RadarChart_League");
    SeasonStatsBuildChart(page, "UIL_RadarChart_My");
    Button(page, "Btn_DetailRecord", 300, -200, 12);
    Button(page, "Btn_Main", 300, -300, 12);
    ZuUIL_ProfileLeagueStatisticsDetail::BuildTable(*Place(page, "DetailRecord", 0, 0));
}

// Runs the base set-up, fills the fixed texts, then finds the charts and the detail table. It must
// come before SetData, whose callback draws into the charts found here.
void ZuUIL_ProfilePart_SeasonRankStatistics::Init(bool isActiveTitle, bool isActiveTip, const std::string& titleText) {
    ZuUIL_ProfilePart::Init(isActiveTitle, isActiveTip, titleText);
    pf::SceneObject* go = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    if (pf::SceneObject* graph = ZuObjectFinder::FindChild(go, "Graph"))
        for (int i = 0; i < 5; ++i)
            ui.SetUILabel(graph, "Label_0" + std::to_string(i + 1), SEASON_STATS_GRAPH_KEYS[i], true);
    if (pf::SceneObject* guide = ZuObjectFinder::FindChild(go, "Guide_01"))
        ui.SetUILabel(guide, "Label", "Rank_Record_Chart_League", true);
    if (pf::SceneObject* guide = ZuObjectFinder::FindChild(go, "Guide_02"))
        ui.SetUILabel(guide, "Label", "Rank_Record_Chart_User", true);
    ZuObjectFinder::FindComponent(go, "UIL_RadarChart_League", _leagueRadar, true);
    ZuObjectFinder::FindComponent(go, "UIL_RadarChart_My", _myRadar, true);
    ZuObjectFinder::FindComponent(go, "DetailRecord", _leagueDetail, true);
    // The table's labels are found in its own Init, so this has to happen before the detail button
    // can fill them. It also leaves the table folded.
    if (auto* detail = _leagueDetail.Get()) detail->Init();
    pf::Ref<ZuUIL_ProfilePart_SeasonRankStatistics> self(this);
    if (pf::SceneObject* button = ZuUIButton::EventClick(go, "Btn_DetailRecord", [self] {
            if (self) self->OnClickDetailButton();
        }))
        ui.SetUILabel(button, "Label", "Lobby_LUI/Mail/Detail", true);
    // The caption carries the previous season's number, so it is looked up and formatted here and
    // passed with false. The other captions pass a bare key with true.
    if (pf::SceneObject* button = ZuUIButton::EventClick(go, "Btn_Main", [self] {
            if (self) self->OnClickSeasonReviewButton();
        }))
        ui.SetUILabel(button, "Label",
                      LocalizationDB::StringFormat("Rank_Record_Season_Review",
                                                   std::to_string(ZuStatisticsManager::GetPreviousSeason())),
                      false);
}

// Returns without waiting for the answer: the charts and the kept data change in the callback,
// which checks its Ref first because the page may be gone by then.
void ZuUIL_ProfilePart_SeasonRankStatistics::SetData() {
    pf::Ref<ZuUIL_ProfilePart_SeasonRankStatistics> self(this);
    ZuStatisticsManager::Instance().RequestSeasonBattleRecord(
        ZuE_TimeCacheType::STATISTICS_CURRENT_SEASON_BATTLE_RECORD,
        [self](const AllBattleRecordResult* result, const RequestDelegateError* error) {
            // On an error or a missing result the charts and the kept data stay as they are, and
            // no message is shown.
            if (!self || error || !result) return;
            RadarChart* league = self->_leagueRadar.Get();
            RadarChart* mine = self->_myRadar.Get();
            // A complete answer has radar data for both the player and the users, and the manager
            // must also hold the record. Failing one of these, both charts are given empty data
            // instead of one being drawn without the other.
            const bool complete = !result->myRadarInfoList.empty() && !result->userRadarInfoList.empty() &&
                                  ZuStatisticsManager::Instance().p_hasBattleRecord(
                                      ZuE_TimeCacheType::STATISTICS_CURRENT_SEASON_BATTLE_RECORD);
            if (!complete) {
                if (league) league->SetData(RadarChart::ChartType::LeagueAverage, RadarChart::RadarSize::RankHistroy, {});
                if (mine) mine->SetData(RadarChart::ChartType::My, RadarChart::RadarSize::RankHistroy, {});
                return;
            }
            // Copied, so a later click on the detail button does not depend on the pointer handed
            // to this callback.
            self->_cachingBattleRecordResult = *result;
            // The league to compare with follows from the player's best league points, not from a
            // current standing. Without the league table it falls back to NONE.
            const LeagueDB* leagues = GameDB::league();
            const auto best = leagues ? leagues->GetLeagueByPoint(result->battleRecord.bestLeaguePoint)
                                      : Duskwarden::Model::League::NONE;
            // Both averages are taken for RANK_MODE and kept, so the detail table shows the same
            // two sets of figures that the charts draw.
            self->_cachingCurrentLeagueInfo = result->GetLeagueAverageRadarInfo(best, RANK_MODE);
            self->_cachingMyInfo = result->GetMyAverageRadarInfo(RANK_MODE);
            if (league)
                league->SetData(RadarChart::ChartType::LeagueAverage, RadarChart::RadarSize::RankHistroy,
                                *self->_cachingCurrentLeagueInfo);
            if (mine) mine->SetData(RadarChart::ChartType::My, RadarChart::RadarSize::RankHistroy, *self->_cachingMyInfo);
        });
}

// Opens the table when the kept record has at least one RANK_MODE row and both averages are
// present. A record with rows of other modes alone therefore gets the message for the current
// season.
void ZuUIL_ProfilePart_SeasonRankStatistics::OnClickDetailButton() {
    // One branch is a temporary, so the expression yields a copy of the list, which the const
    // reference keeps alive until the function ends. With no kept answer the list is empty and
    // ranked is false.
    const auto& rows = _cachingBattleRecordResult ? _cachingBattleRecordResult->recordDetailList
                                                  : std::vector<BattleRecordDetail>{};
    const bool ranked = std::any_of(rows.begin(), rows.end(),
                                    [](const BattleRecordDetail& row) { return row.battleMode == RANK_MODE; });
    if (ranked && _cachingCurrentLeagueInfo && _cachingMyInfo && _leagueDetail) {
        _leagueDetail->SetData(&*_cachingCurrentLeagueInfo, &*_cachingMyInfo);
        return;
    }
    SeasonStatsNoInfo(ZuStatisticsManager::GetCurrentSeason());
}

// Requests the previous season under its own cache type and leaves the page's kept data alone. The
// callback uses no member, so it captures nothing and needs no Ref to the page.
void ZuUIL_ProfilePart_SeasonRankStatistics::OnClickSeasonReviewButton() {
    ZuStatisticsManager::Instance().RequestSeasonBattleRecord(
        ZuE_TimeCacheType::STATISTICS_PREVIOUS_SEASON_BATTLE_RECORD,
        [](const AllBattleRecordResult* result, const RequestDelegateError* error) {
            // Success returns from inside. An error, an empty list or a missing popup falls
            // through to the message below, so the click gets an answer even when the request
            // fails.
            if (!error && result && !result->recordDetailList.empty() && !result->myRadarInfoList.empty()) {
                if (auto* popup = ZuUIPopupManager::Instance().p_seasonReview<ZuUIPopup>()) {
                    // The popup receives its own copy of the result inside a std::any; to read it,
                    // the popup has to cast to exactly AllBattleRecordResult.
                    popup->SetData(std::any(*result));
                    return;
                }
            }
            SeasonStatsNoInfo(ZuStatisticsManager::GetPreviousSeason());
        });
}

// Folds the detail table after the base class has done its part, so the table does not stay open
// over the page.
void ZuUIL_ProfilePart_SeasonRankStatistics::_ChangePart() {
    ZuUIL_ProfilePart::_ChangePart();
    if (auto* detail = _leagueDetail.Get())
        if (detail->IsOpen()) detail->Close();
}

// Closes without asking IsOpen, so the table is switched off even if a hidden parent already makes
// it read as closed.
void ZuUIL_ProfilePart_SeasonRankStatistics::_ClosePart() {
    if (auto* detail = _leagueDetail.Get()) detail->Close();
}

// The first press of back folds an open table and returns true. With the table folded or absent it
// returns false, so the press is reported as not used here.
bool ZuUIL_ProfilePart_SeasonRankStatistics::_OnBack() {
    ZuUIL_ProfileLeagueStatisticsDetail* detail = _leagueDetail.Get();
    if (!detail || !detail->IsOpen()) return false;
    detail->Close();
    return true;
}
