/*
 * Turns a cached season record and its detail rows into the texts and sprite names of record
 * cells, and applies a page's title settings when the page opens. Init only stores those settings;
 * _ChangePart later passes them to the screen and then calls the page's own SetData.
 * RenderRecordItem picks one static Render function by cell type, and that function returns a
 * tuple for the cell to display. The Render functions touch no widget, so a cell's contents can be
 * worked out without a cell.
 */
#include "features/social/profile/ZuUIL_ProfilePart.h"

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/LeagueRecords.h"
#include "data/records/User.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "features/social/profile/ZuUIL_Profile.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"

using Duskwarden::Model::BattleRecord;
using Duskwarden::Model::BattleRecordDetail;
using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;

namespace {

// Totals over all detail rows. A 32-bit float holds every whole number up to 16,777,216, so counts
// below that add up exactly.
struct ProfilePartSums {
    float play = 0, win = 0, kill = 0, assist = 0, dead = 0;
};

// Summed as 32-bit floats, as the cells divide them.
ProfilePartSums ProfilePartSum(const std::vector<BattleRecordDetail>& rows) {
    ProfilePartSums sums;
    for (const BattleRecordDetail& row : rows) {
        sums.play += static_cast<float>(row.playCount);
        sums.win += static_cast<float>(row.winCount);
        sums.kill += static_cast<float>(row.playerKillCount);
        sums.assist += static_cast<float>(row.assistCount);
        sums.dead += static_cast<float>(row.deadCount);
    }
    return sums;
}

// Rows that were not fetched and a fetched but empty list count as the same thing: nothing to sum.
bool ProfilePartHasRows(const std::vector<BattleRecordDetail>* rows) { return rows && !rows->empty(); }

} // namespace

// ---------------------------------------------------------------- the cell

void ZuUIL_ProfileRecordItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    Place(root, "Sprite_RankIcon", 0, 20)->AddComponent<pf::ui::Sprite>()->SetDepth(10);
    Place(root, "Sprite_Number", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Caption(root, "Label_Count", 0, -20, 11);
    Caption(root, "Label_Title", 0, -50, 11);
    root.AddComponent<ZuUIL_ProfileRecordItem>();
}

// Has to run before SetData: until the references are filled, SetData and Clear find no widgets
// and change nothing. The names are those given in BuildTemplate.
void ZuUIL_ProfileRecordItem::Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Sprite_RankIcon", _rankIconSprite, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Number", _rankNumberSprite, false);
    ZuObjectFinder::FindComponent(go, "Label_Count", _countLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Title", _titleLabel, false);
}

void ZuUIL_ProfileRecordItem::SetData(const ZuProfileRecordTuple& tuple) {
    // All four fields are then written, even when empty, so a reused cell keeps nothing of its
    // previous contents, the number sprite included.
    Clear();
    if (auto* icon = _rankIconSprite.Get()) icon->SetSpriteName(tuple.iconSprite);
    if (auto* number = _rankNumberSprite.Get()) number->SetSpriteName(tuple.numberSprite);
    if (auto* count = _countLabel.Get()) count->SetText(tuple.value);
    if (auto* title = _titleLabel.Get()) title->SetText(tuple.title);
}

void ZuUIL_ProfileRecordItem::Clear() {
    if (auto* icon = _rankIconSprite.Get()) icon->SetSpriteName("");
    if (auto* count = _countLabel.Get()) count->SetText("");
    if (auto* title = _titleLabel.Get()) title->SetText("");
}

// For example, 125 seconds give 2 minutes and 5 seconds, while -10 is raised to 0 first and gives
// 0 and 0; without that, % would leave negative seconds.
ZuProfileDuration ZuProfileDuration::Of(std::int64_t totalSeconds) {
    const std::int64_t total = totalSeconds > 0 ? totalSeconds : 0;
    return {total / 60, total % 60};
}

// ---------------------------------------------------------------- the page base

ZuUIL_Profile* ZuUIL_ProfilePart::Screen() const { return dynamic_cast<ZuUIL_Profile*>(p_scene()); }

// Nothing on the screen changes here. New settings for a page that is already open show only at
// its next _ChangePart.
void ZuUIL_ProfilePart::Init(bool isActiveTitle, bool isActiveTip, const std::string& titleText) {
    _isActiveTitle = isActiveTitle;
    _isActiveTip = isActiveTip;
    _titleText = titleText;
}

void ZuUIL_ProfilePart::_ChangePart() {
    // Screen gives null when the page's scene is not a ZuUIL_Profile; the title work is then
    // skipped but the page still loads its data.
    if (ZuUIL_Profile* screen = Screen()) {
        // Clears the no-data text left by the page shown before. It also hides the title, so it
        // has to come before SetTitle.
        screen->SetNoData(false, "");
        screen->SetTitle(_isActiveTitle, _isActiveTip, _titleText);
    }
    // Runs last so that whatever a page sets on the screen, such as a no-data text, is not
    // overwritten by the steps above.
    SetData();
}

void ZuUIL_ProfilePart::RenderRecordItem(ZuUIL_ProfileRecordItem* item, ZuE_PROFILE_RECORD_ITEM_TYPE recordItemType,
                                         int /*gameMode*/) const {
    if (!item) return;
    // Top rank, average rank and total kills come from the record, the other four types from the
    // rows. Either may be absent on its own, and a null pointer then asks for the empty form of
    // the cell.
    const BattleRecord* record = _cachingBattleRecord ? &*_cachingBattleRecord : nullptr;
    const std::vector<BattleRecordDetail>* rows = _cachingRecordDetailList ? &*_cachingRecordDetailList : nullptr;
    ZuProfileRecordTuple tuple;
    switch (recordItemType) {
    case ZuE_PROFILE_RECORD_ITEM_TYPE::TOP_RANK: tuple = RenderTopRank(record); break;
    case ZuE_PROFILE_RECORD_ITEM_TYPE::PLAY: tuple = RenderPlay(rows); break;
    case ZuE_PROFILE_RECORD_ITEM_TYPE::WIN: tuple = RenderWin(rows); break;
    case ZuE_PROFILE_RECORD_ITEM_TYPE::AVERAGE_KILL: tuple = RenderAverageKill(rows); break;
    case ZuE_PROFILE_RECORD_ITEM_TYPE::KDA: tuple = RenderKDA(rows); break;
    case ZuE_PROFILE_RECORD_ITEM_TYPE::AVERAGE_RANK: tuple = RenderAverageRank(record); break;
    case ZuE_PROFILE_RECORD_ITEM_TYPE::TOTAL_KILL: tuple = RenderTotalKill(record); break;
    // Returns before SetData, so a hidden cell keeps its old contents.
    default: item->gameObject()->SetActive(false); return;
    }
    // An earlier call with another type may have hidden this cell.
    item->gameObject()->SetActive(true);
    item->SetData(tuple);
}

// Chooses the league in three steps: none while the player is still being assigned one, then the
// best league of the season, then the player's current league. The value text stays empty in each
// case.
ZuProfileRecordTuple ZuUIL_ProfilePart::RenderTopRank(const BattleRecord* battleRecord) {
    ZuProfileRecordTuple tuple;
    tuple.title = LocalizationDB::Dynamic("Rank_Record_Top_Tier_1");
    const LeagueDB* leagues = GameDB::league();
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // Tested first, so a stored best point does not show a league during assignment; the number
    // sprite stays empty as well.
    if (player && player->IsAssigningLeague()) {
        tuple.iconSprite = LeagueExtension::GetIconName(League::NONE);
        return tuple;
    }
    // A best point of 0 or less counts as no best league and falls through to the current one.
    if (battleRecord && battleRecord->bestLeaguePoint > 0) {
        const League best = leagues ? leagues->GetLeagueByPoint(battleRecord->bestLeaguePoint) : League::NONE;
        tuple.iconSprite = LeagueExtension::GetIconName(best);
        tuple.numberSprite = leagues ? leagues->GetLevelMarkSprite(best) : std::string();
        return tuple;
    }
    // Without a player or user the league is NONE, which still gets an icon name.
    const League current = player && player->p_user() ? player->p_user()->league : League::NONE;
    tuple.iconSprite = LeagueExtension::GetIconName(current);
    if (leagues)
        if (const LeagueData* row = leagues->Find(current)) tuple.numberSprite = row->GetLevelMarkSprite();
    return tuple;
}

ZuProfileRecordTuple ZuUIL_ProfilePart::RenderPlay(const std::vector<BattleRecordDetail>* modeRecordList) {
    ZuProfileRecordTuple tuple;
    tuple.title = LocalizationDB::Dynamic("Rank_Record_Character_Total");
    if (!ProfilePartHasRows(modeRecordList)) {
        tuple.value = "0";
        return tuple;
    }
    // Added up as 64-bit integers, unlike the float sums of the ratio cells, because this total is
    // shown directly and never divided.
    std::int64_t plays = 0;
    for (const BattleRecordDetail& row : *modeRecordList) plays += row.playCount;
    tuple.value = pf::Format("{0:N0}", plays);
    return tuple;
}

ZuProfileRecordTuple ZuUIL_ProfilePart::RenderWin(const std::vector<BattleRecordDetail>* modeRecordList) {
    ZuProfileRecordTuple tuple;
    tuple.title = LocalizationDB::Dynamic("우승") + "(" + LocalizationDB::Dynamic("Season_Review_Win_Rate") + ")";
    // Without rows the sums are all zero, so the same formatting below also produces the empty
    // form.
    const ProfilePartSums sums = ProfilePartHasRows(modeRecordList) ? ProfilePartSum(*modeRecordList) : ProfilePartSums{};
    // With 3 wins in 8 plays this is 3 / 8 * 100 = 37.5, shown as 3 with (37.50%) on the next
    // line.
    const float rate = sums.play > 0 ? sums.win / sums.play * 100.0f : 0.0f;
    tuple.value = pf::Format("{0:N0}\n({1:F2}%)", sums.win, rate);
    return tuple;
}

ZuProfileRecordTuple ZuUIL_ProfilePart::RenderAverageKill(const std::vector<BattleRecordDetail>* modeRecordList) {
    ZuProfileRecordTuple tuple;
    tuple.title = LocalizationDB::Dynamic("RANKING_INFO_01");
    const ProfilePartSums sums = ProfilePartHasRows(modeRecordList) ? ProfilePartSum(*modeRecordList) : ProfilePartSums{};
    // Kills per play: 7 kills in 2 plays show 3.5.
    tuple.value = pf::Format("{0:F1}", sums.play > 0 ? sums.kill / sums.play : 0.0f);
    return tuple;
}

ZuProfileRecordTuple ZuUIL_ProfilePart::RenderKDA(const std::vector<BattleRecordDetail>* modeRecordList) {
    ZuProfileRecordTuple tuple;
    tuple.title = "KDA";
    const ProfilePartSums sums = ProfilePartHasRows(modeRecordList) ? ProfilePartSum(*modeRecordList) : ProfilePartSums{};
    // Assists count as much as kills: 6 kills and 3 assists over 2 deaths show 4.5. With no deaths
    // the cell shows 0.0 however many kills there are.
    tuple.value = pf::Format("{0:F1}", sums.dead > 0 ? (sums.kill + sums.assist) / sums.dead : 0.0f);
    return tuple;
}

ZuProfileRecordTuple ZuUIL_ProfilePart::RenderAverageRank(const BattleRecord* battleRecord) {
    ZuProfileRecordTuple tuple;
    tuple.title = LocalizationDB::Dynamic("Rank_Record_Total_Play_3");
    // The number is formatted first and passed on as text, so the localized string only decides
    // where it stands. Without a record, the plain 0.0 is shown without the rank suffix.
    tuple.value = battleRecord ? LocalizationDB::StringFormat("{0}위", pf::Format("{0:N0}", battleRecord->averageRank))
                               : std::string("0.0");
    return tuple;
}

ZuProfileRecordTuple ZuUIL_ProfilePart::RenderTotalKill(const BattleRecord* battleRecord) {
    ZuProfileRecordTuple tuple;
    tuple.title = LocalizationDB::Dynamic("Rank_Record_Player_Kill_1");
    // Taken from the record and not summed from the rows, so it can be shown even when the rows
    // are absent.
    tuple.value = battleRecord ? pf::Format("{0:N0}", battleRecord->characterKill) : std::string("0");
    return tuple;
}
