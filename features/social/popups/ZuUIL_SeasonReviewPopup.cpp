/*
 * Condenses a season's battle records into totals, leading characters and two overlaid radar
 * charts. The template builder lays out named children, and creation finds them by those names and
 * keeps references, which the later steps test before use. Incoming data is reduced by a static
 * summing step that touches no widget, then written into a grid of labels addressed by box and
 * row. The tip and the comparison table share one area of state: the click, back and close
 * handlers work together so that opening one does not leave the other showing.
 */
#include "features/social/popups/ZuUIL_SeasonReviewPopup.h"

#include <string>

#include "battle/presentation/SkinRenderer.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/LeagueRecords.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "features/social/profile/RadarChart.h"
#include "features/social/profile/ZuUIL_ProfilePart_SeasonRankStatistics.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::BattleRecordDetail;
using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;

namespace {

// Entry i is the caption of the graph's label i + 1, so the order here decides which axis label
// gets which text.
constexpr const char* SEASON_REVIEW_GRAPH_KEYS[] = {"Rank_Record_Chart_Grow", "Rank_Record_Chart_Animal",
                                                    "Rank_Record_Chart_Mastery", "Rank_Record_Chart_Battle",
                                                    "Rank_Record_Chart_Survive"};
// The first index is the box, the second the row. _SetData writes its values by the same
// positions, and the third line also has to follow the order of TopKind; moving a caption alone
// would put it beside another figure.
constexpr const char* SEASON_REVIEW_CAPTIONS[3][5] = {
    {"Season_Review_Top_Tier", "Season_Review_Play_Count", "Season_Review_Player_Kill_Count",
     "Season_Review_Player_Attack_Count", "Season_Review_Player_Find_Count"},
    {"Season_Review_Win_Rate", "Season_Review_Player_Damage", "Season_Review_Animal_Kill_Count",
     "Season_Review_Search_Count", "Season_Review_Move_Count"},
    {"Season_Review_Top_Character_Count", "Season_Review_Top_Player_Kill", "Season_Review_Top_Animal_Kill",
     "Season_Review_Top_Skill", "Season_Review_Top_Player_Damage"},
};

// Turns a zero-based index into a child name: 0 gives Label_01 and 4 gives Label_05. The fixed
// zero suits indexes up to 8; 9 would give Label_010.
std::string SeasonReviewLabelName(int i) { return "Label_0" + std::to_string(i + 1); }

// The five labels stand at heights 80, 40, 0, -40 and -80 within the box, named as _OnCreate looks
// them up.
void SeasonReviewBuildColumn(pf::SceneObject& box, const char* name, float x) {
    pf::SceneObject* column = dw::templates::Place(box, name, x, 0);
    for (int i = 0; i < 5; ++i)
        dw::templates::Caption(*column, SeasonReviewLabelName(i).c_str(), 0, 80.f - 40.f * static_cast<float>(i), 22);
}

// Accepts a null parent and gives null for it, for a missing child and for a child without a
// label, so callers can pass on a failed lookup unchecked.
pf::ui::Label* SeasonReviewLabel(pf::SceneObject* parent, const std::string& name) {
    pf::SceneObject* child = parent ? ZuObjectFinder::FindChild(parent, name) : nullptr;
    return child ? child->GetComponent<pf::ui::Label>() : nullptr;
}

void SeasonReviewText(const pf::Ref<pf::ui::Label>& label, const std::string& text) {
    if (pf::ui::Label* shown = label.Get()) shown->SetText(text);
}

std::string SeasonReviewTimes(std::int64_t n) { return LocalizationDB::StringFormat("{0}회", StringUtil::GetNumberToDigit(n)); }
std::string SeasonReviewKills(std::int64_t n) {
    return LocalizationDB::StringFormat("Season_Review_Kill", StringUtil::GetNumberToDigit(n));
}

// With values 4, 7 and 7 in list order the second row leads. A row with 0 does not replace the
// starting value, so a category in which nobody scored keeps class 0, which _SetData takes as no
// leader.
void SeasonReviewLead(ZuUIL_SeasonReviewPopup::Leader& leader, std::int32_t characterClass, std::int64_t value) {
    if (value <= leader.value) return;
    leader.value = value;
    leader.characterClass = characterClass;
}

} // namespace

// ---------------------------------------------------------------- the template

void ZuUIL_SeasonReviewPopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    // The background spans 1280 by 720 at depth 20, below the 22 and 23 given to the captions and
    // buttons.
    Hit<pf::ui::Sprite>(root, "Sprite_Bg", 0, 0, 1280, 720, 20);
    pf::SceneObject* picture = Place(root, "SkinRenderer", -450, 0);
    SkinRenderer::BuildPicture(*picture);
    Caption(*Place(root, "Title", 0, 320), "Label", 0, 0, 22);
    pf::SceneObject* graph = Place(root, "Graph", -150, 100);
    for (int i = 0; i < 5; ++i) Caption(*graph, SeasonReviewLabelName(i).c_str(), 0, 0, 22);
    Caption(*Place(*graph, "Guide_01", 150, 120), "Label", 0, 0, 22);
    Caption(*Place(*graph, "Guide_02", 150, 90), "Label", 0, 0, 22);
    pf::SceneObject* topRight = Place(root, "TopRight", 450, 280);
    Button(*topRight, "Tip", -100, 0, 22, false);
    Caption(*Place(*topRight, "TipLabel", -100, -60), "Label", 0, 0, 23);
    pf::SceneObject* detail = Place(*topRight, "DetailView", 0, 0);
    ZuUIL_ProfileLeagueHistory::BuildTable(*Place(*detail, "Box", -200, -200));
    Button(*detail, "Button", 0, 0, 22);
    float y = -120;
    for (const char* name : {"Box_01", "Box_02", "Box_03"}) {
        pf::SceneObject* box = Place(root, name, 0, y);
        SeasonReviewBuildColumn(*box, "Category", -200);
        // The third box needs two value columns, Data_01 for the counts and Data_02 for the
        // character names; the other two have a single column called Data.
        if (std::string(name) == "Box_03") {
            SeasonReviewBuildColumn(*box, "Data_01", 0);
            SeasonReviewBuildColumn(*box, "Data_02", 200);
        } else {
            SeasonReviewBuildColumn(*box, "Data", 0);
        }
        y -= 80;
    }
    pf::SceneObject* navi = Place(root, "NaviBar", 0, -330);
    Button(*navi, "BTN_Back", -500, 0, 22, false);
    Button(*navi, "BTN_Home", -380, 0, 22, false);
    root.AddComponent<ZuUIL_SeasonReviewPopup>();
}

// ---------------------------------------------------------------- creation

void ZuUIL_SeasonReviewPopup::_OnCreate() {
    pf::SceneObject* go = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    ZuObjectFinder::FindComponent(go, "SkinRenderer", _top_playerCharacter_skinrenderer, false);
    if (pf::SceneObject* title = ZuObjectFinder::FindChild(go, "Title")) ui.SetUILabel(title, "Label", "Season_Review_Title", true);

    if (pf::SceneObject* graph = ZuObjectFinder::FindChild(go, "Graph")) {
        // The league's chart first, so the player's draws above it.
        for (pf::Ref<RadarChart>* chart : {&_league_radarChart, &_my_radarChart}) {
            auto* made = CreateUI<RadarChart>(graph, RadarChart::TEMPLATE_NAME, true);
            // A chart that could not be made leaves its reference empty, and _SetData then skips
            // that chart while the rest of the popup still fills.
            if (!made) continue;
            // Both charts get the same quarter turn and the same offset, so their shapes lie over
            // each other and can be compared axis by axis.
            made->transform()->SetLocalRotation(pf::Quaternion::Euler(pf::Vector3(0.f, 0.f, 90.f)));
            made->transform()->SetLocalPosition(pf::Vector3(-1.f, -1.f, 0.f));
            *chart = pf::Ref<RadarChart>(made);
        }
        for (int i = 0; i < 5; ++i) ui.SetUILabel(graph, SeasonReviewLabelName(i), SEASON_REVIEW_GRAPH_KEYS[i], true);
        if (pf::SceneObject* guide = ZuObjectFinder::FindChild(graph, "Guide_01"))
            ui.SetUILabel(guide, "Label", "Season_Review_Chart_League", true);
        if (pf::SceneObject* guide = ZuObjectFinder::FindChild(graph, "Guide_02"))
            ui.SetUILabel(guide, "Label", "Season_Review_Chart_User", true);
    }

    // The click handlers below capture this reference and test it before each use, so a click does
    // nothing once the reference is empty.
    pf::Ref<ZuUIL_SeasonReviewPopup> self(this);
    if (pf::SceneObject* topRight = ZuObjectFinder::FindChild(go, "TopRight")) {
        ZuUIButton::EventClick(topRight, "Tip", [self] {
            if (self) self->OnClickTip();
        });
        // The reference is to the object around the label, so switching it on or off takes the
        // text with it.
        _tip_obj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(topRight, "TipLabel"));
        if (pf::SceneObject* tip = _tip_obj.Get()) ui.SetUILabel(tip, "Label", "Season_Review_Tooltip", true);
        if (pf::SceneObject* detail = ZuObjectFinder::FindChild(topRight, "DetailView")) {
            ZuObjectFinder::FindComponent(detail, "Box", _leagueHistory, false);
            if (pf::SceneObject* button = ZuUIButton::EventClick(detail, "Button", [self] {
                    if (self) self->OnClickDetail();
                }))
                ui.SetUILabel(button, "Label", "Season_Review_Detail", true);
        }
    }

    const char* boxes[] = {"Box_01", "Box_02", "Box_03"};
    for (int b = 0; b < 3; ++b) {
        pf::SceneObject* box = ZuObjectFinder::FindChild(go, boxes[b]);
        if (!box) continue;
        pf::SceneObject* category = ZuObjectFinder::FindChild(box, "Category");
        // Boxes 0 and 1 read their values from Data. Box 2 reads counts from Data_01 and, on the
        // next line, names from Data_02.
        pf::SceneObject* data = ZuObjectFinder::FindChild(box, b < 2 ? "Data" : "Data_01");
        pf::SceneObject* names = b < 2 ? nullptr : ZuObjectFinder::FindChild(box, "Data_02");
        for (int i = 0; i < 5; ++i) {
            if (category) ui.SetUILabel(category, SeasonReviewLabelName(i), SEASON_REVIEW_CAPTIONS[b][i], true);
            _values[b][i] = pf::Ref<pf::ui::Label>(SeasonReviewLabel(data, SeasonReviewLabelName(i)));
            // The names of the third box go into row 3 of _values, which has no box of its own;
            // _values[2][i] and _values[3][i] describe the same leader.
            if (names) _values[3][i] = pf::Ref<pf::ui::Label>(SeasonReviewLabel(names, SeasonReviewLabelName(i)));
        }
    }

    if (pf::SceneObject* navi = ZuObjectFinder::FindChild(go, "NaviBar")) {
        ZuUIButton::EventClick(navi, "BTN_Back", [self] {
            if (self) self->Close();
        });
        ZuUIButton::EventClick(navi, "BTN_Home", [self] {
            if (self) self->OnClickHome();
        });
    }
    // Has to follow the lookups above, since the tip and the table are both reached through the
    // references found there. The popup thus starts with both closed.
    HideTip();
    if (ZuUIL_ProfileLeagueHistory* history = _leagueHistory.Get()) history->Close();
}

// ---------------------------------------------------------------- the figures

ZuUIL_SeasonReviewPopup::Summary ZuUIL_SeasonReviewPopup::Summarize(const AllBattleRecordResult& result) {
    Summary sum;
    for (const BattleRecordDetail& row : result.recordDetailList) {
        // A row of another mode is left out of the totals and of the leaders alike.
        if (row.battleMode != RANK_MODE) continue;
        sum.playCount += row.playCount;
        sum.winCount += row.winCount;
        sum.playerKillCount += row.playerKillCount;
        sum.attackEnemyCount += row.attackEnemyCount;
        sum.findEnemyCount += row.findEnemyCount;
        sum.playerHitDamage += row.playerHitDamage;
        sum.monsterKillCount += row.monsterKillCount;
        sum.searchCount += row.searchCount;
        sum.shiftFieldCount += row.shiftFieldCount;
        // Apart from the play count, the leaders are chosen by the row's top fields and not by the
        // counts summed above. Rows are compared one by one: two rows of one class with 3 and 4
        // plays lead with 4, not 7.
        auto& lead = sum.leaders;
        SeasonReviewLead(lead[static_cast<int>(TopKind::PlayCount)], row.characterClass, row.playCount);
        SeasonReviewLead(lead[static_cast<int>(TopKind::PlayerKill)], row.characterClass, row.topPlayerKillCount);
        SeasonReviewLead(lead[static_cast<int>(TopKind::AnimalKill)], row.characterClass, row.topMonsterKillCount);
        // The cast widens the first operand before the addition, so 2,000,000,000 combat uses and
        // 2,000,000,000 field uses give 4,000,000,000 instead of overflowing 32 bits.
        SeasonReviewLead(lead[static_cast<int>(TopKind::ActiveSkill)], row.characterClass,
                         static_cast<std::int64_t>(row.topActiveSkillCombat) + row.topActiveSkillField);
        SeasonReviewLead(lead[static_cast<int>(TopKind::PlayerDamage)], row.characterClass, row.topPlayerHitDamage);
    }
    return sum;
}

float ZuUIL_SeasonReviewPopup::WinRate(std::int64_t wins, std::int64_t plays) {
    // Also keeps the division below from meeting a zero when the season has no ranked plays.
    if (wins < 1 || plays < 1) return 0.f;
    // Divided as doubles, because whole-number division would drop the fraction: 7 wins in 20
    // plays give 35, where integers would give 0.
    return static_cast<float>(static_cast<double>(wins) / static_cast<double>(plays) * 100.0);
}

void ZuUIL_SeasonReviewPopup::_SetData(const std::any& data) {
    // Another type gives null here without an exception, and the return comes before any widget is
    // touched.
    const auto* result = std::any_cast<AllBattleRecordResult>(&data);
    if (!result) return;
    const LeagueDB* leagues = GameDB::league();
    // The league follows the best points of the season and is used twice: for the tier name in the
    // first box and to choose which league's average the player is compared with. Without the
    // league table it is NONE.
    const League league = leagues ? leagues->GetLeagueByPoint(result->battleRecord.bestLeaguePoint) : League::NONE;
    const auto leagueRadar = result->GetLeagueAverageRadarInfo(league, RANK_MODE);
    const auto myRadar = result->GetMyAverageRadarInfo(RANK_MODE);
    // The table takes its figures here even while it is closed, because OnClickDetail only opens
    // or closes it and passes no data. It gets the same two averages as the charts, so they agree.
    if (ZuUIL_ProfileLeagueHistory* history = _leagueHistory.Get()) history->SetData(leagueRadar, myRadar);
    if (RadarChart* chart = _league_radarChart.Get())
        chart->SetData(RadarChart::ChartType::LeagueAverage, RadarChart::RadarSize::SeasonReview, leagueRadar);
    if (RadarChart* chart = _my_radarChart.Get())
        chart->SetData(RadarChart::ChartType::My, RadarChart::RadarSize::SeasonReview, myRadar);

    const Summary sum = Summarize(*result);
    // From here the first index is the box and the second the row, in the order of
    // SEASON_REVIEW_CAPTIONS.
    SeasonReviewText(_values[0][0], LeagueExtension::GetLocalizationName(league));
    SeasonReviewText(_values[0][1], SeasonReviewTimes(sum.playCount));
    SeasonReviewText(_values[0][2], SeasonReviewKills(sum.playerKillCount));
    SeasonReviewText(_values[0][3], SeasonReviewTimes(sum.attackEnemyCount));
    SeasonReviewText(_values[0][4], SeasonReviewTimes(sum.findEnemyCount));
    // Shown without decimals: 2 wins in 3 plays give 66.67 and read 67%.
    SeasonReviewText(_values[1][0], pf::Format("{0:F0}%", WinRate(sum.winCount, sum.playCount)));
    SeasonReviewText(_values[1][1], StringUtil::GetNumberToDigit(sum.playerHitDamage));
    SeasonReviewText(_values[1][2], SeasonReviewKills(sum.monsterKillCount));
    SeasonReviewText(_values[1][3], SeasonReviewTimes(sum.searchCount));
    SeasonReviewText(_values[1][4], SeasonReviewTimes(sum.shiftFieldCount));

    const CharacterDB* characters = GameDB::character();
    for (int i = 0; i < 5; ++i) {
        // The loop index serves as the position in leaders, the TopKind value and the label row,
        // which works because TopKind counts from 0 to 4 without gaps.
        const Leader& leader = sum.leaders[static_cast<std::size_t>(i)];
        const auto kind = static_cast<TopKind>(i);
        std::string count;
        if (kind == TopKind::PlayerKill)
            count = SeasonReviewKills(leader.value);
        else if (kind == TopKind::PlayerDamage)
            count = StringUtil::GetNumberToDigit(leader.value);
        else
            count = SeasonReviewTimes(leader.value);
        // Written even when nobody leads: the count then shows the value 0 and the name becomes
        // empty, so a name from an earlier season's data does not remain.
        SeasonReviewText(_values[2][i], count);
        SeasonReviewText(_values[3][i], leader.characterClass != 0 && characters
                                            ? characters->GetCharacterName(leader.characterClass)
                                            : std::string());
    }

    if (SkinRenderer* picture = _top_playerCharacter_skinrenderer.Get()) {
        const std::int32_t mostPlayed = sum.leaders[static_cast<int>(TopKind::PlayCount)].characterClass;
        // Zero stands for no picture, both when nobody played a ranked game and when the character
        // table is absent.
        const std::int32_t skin = mostPlayed != 0 && characters ? characters->GetDefaultSkinType(mostPlayed) : 0;
        // Set on each call in both directions, so a picture hidden for one record comes back when
        // a later one has a skin.
        picture->gameObject()->SetActive(skin != 0);
        if (skin != 0) picture->SetSkinForSeasonReview(skin, false, false, true);
    }
}

// ---------------------------------------------------------------- buttons and keys

bool ZuUIL_SeasonReviewPopup::IsTipShown() const {
    const pf::SceneObject* tip = _tip_obj.Get();
    return tip && tip->ActiveSelf();
}

void ZuUIL_SeasonReviewPopup::HideTip() {
    if (pf::SceneObject* tip = _tip_obj.Get()) tip->SetActive(false);
}

void ZuUIL_SeasonReviewPopup::OnClickTip() {
    ZuUIL_ProfileLeagueHistory* history = _leagueHistory.Get();
    // While the comparison table is open the tip button does nothing. OnClickDetail hides the tip
    // before it opens the table, so between them the two handlers keep the tip and the table from
    // showing together.
    if (history && history->IsOpend()) return;
    if (pf::SceneObject* tip = _tip_obj.Get()) tip->SetActive(!tip->ActiveSelf());
}

void ZuUIL_SeasonReviewPopup::OnClickDetail() {
    // Done before the table is looked at, so the tip goes away even if there is no table to open.
    if (IsTipShown()) HideTip();
    ZuUIL_ProfileLeagueHistory* history = _leagueHistory.Get();
    if (!history) return;
    if (history->IsOpend())
        history->Close();
    else
        history->Open();
}

void ZuUIL_SeasonReviewPopup::OnClickHome() {
    Close();
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
}

bool ZuUIL_SeasonReviewPopup::_OnBack() {
    // One press closes one layer. True tells the caller that the key was used here; with the tip
    // and the table both closed, false leaves the key to the popup's own handling.
    if (IsTipShown()) {
        HideTip();
        return true;
    }
    ZuUIL_ProfileLeagueHistory* history = _leagueHistory.Get();
    if (history && history->IsOpend()) {
        history->Close();
        return true;
    }
    return false;
}

void ZuUIL_SeasonReviewPopup::_Close() {
    // The same resting state that _OnCreate sets up, so a popup shown again after closing does not
    // come back with the tip or the table still open.
    HideTip();
    if (ZuUIL_ProfileLeagueHistory* history = _leagueHistory.Get()) history->Close();
}

pf::ui::Label* ZuUIL_SeasonReviewPopup::p_value(int box, int index) const {
    // The range is tested while the numbers are still signed, since a negative index cast to
    // size_t would become a huge one. For example, p_value(2, 0) is the most played character's
    // count and p_value(3, 0) its name.
    if (box < 0 || box > 3 || index < 0 || index > 4) return nullptr;
    // Still null within the range if _OnCreate found no label for that place.
    return _values[static_cast<std::size_t>(box)][static_cast<std::size_t>(index)].Get();
}
