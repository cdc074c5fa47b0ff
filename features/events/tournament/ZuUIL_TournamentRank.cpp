/*
 * Builds and drives the tournament ranking screen, which shows either a live or an accumulated
 * ranking. A part tab goes through the UI manager's ChangeScene; the part's _ChangePart then calls
 * back into ShowPart_RealTime or ShowPart_Accumulate, which requests a summary. The reply fills
 * the player's own panel, the league tabs, the page numbers and the first rows, while later league
 * or page clicks fetch rows alone. Requests, replies and drawing share _shownPart, _rankResult,
 * _selectedLeague and _showingRankPage, so these are set before anything that reads them.
 * _OnCreate has to run first, because it binds the widgets and makes the rows.
 */
#include "features/events/tournament/ZuUIL_TournamentRank.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/ui/ZuUIManager.h"
#include "features/events/tournament/ZuTournamentManager.h"
#include "net/api/EndpointApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Color.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUITabButton.h"

using Duskwarden::Model::LeagueBorder;
using Duskwarden::Model::LeagueBorderExtension;
using Duskwarden::Model::TournamentEntry;
using RankEntry = TournamentApi::TournamentRankEntry;

namespace {

// Base drawing depth of the screen. Its own widgets use 10 to 12, and the rows start two higher at
// 12 and 13, so a row's text lies over its icons.
constexpr int kTournamentRankDepth = 10;

// Ties a tab's object name to the league it selects. The name is used to build the tab, to bind
// its click and to mark it as selected, so all three read this table instead of repeating the
// string.
struct TournamentRankLeagueTab {
    const char* name;
    LeagueBorder league;
};
// The all-leagues tab first; it is hidden, the others placed after it.
constexpr std::array<TournamentRankLeagueTab, 6> kTournamentRankLeagueTabs{{
    {"Tab_BT_00", LeagueBorder::NONE},
    {"Tab_BT_01", LeagueBorder::DRAGON},
    {"Tab_BT_02", LeagueBorder::BEAR},
    {"Tab_BT_03", LeagueBorder::LION},
    {"Tab_BT_04", LeagueBorder::WOLF},
    {"Tab_BT_05", LeagueBorder::FOX},
}};

// Thousands separators; 0 stays "0".
std::string TournamentRankNumber(std::int32_t value) { return StringUtil::GetNumberToDigit(value); }

// Text that cannot be parsed gives opaque white, which leaves a tinted texture in its own colours.
pf::Color TournamentRankHex(std::string_view hex) {
    const auto parsed = pf::TryParseHtmlColor(hex);
    return parsed ? pf::Color::FromColor32(*parsed) : pf::Color{1.f, 1.f, 1.f, 1.f};
}

// Null when the part's scene is not this screen, so callers test the result before using it.
ZuUIL_TournamentRank* TournamentRankScreenOf(ZuUIPart& part) { return dynamic_cast<ZuUIL_TournamentRank*>(part.p_scene()); }

// One judged entry's text; false when it is a final still to be decided.
bool TournamentRankEntryText(const TournamentEntry& entry, std::string& text) {
    ZuTournamentManager& manager = ZuTournamentManager::Instance();
    const bool final = manager.IsFinalStage(entry.stage);
    // A ranking of 0 means undecided only in a final, and only while the tournament runs. The text
    // is left untouched here, so the caller can try another entry with the same string.
    if (final && !manager.IsEnd() && entry.ranking == 0) return false;
    const std::string stageName = LocalizationDB::Dynamic(final ? "TOURNAMENT_FINAL" : "TOURNAMENT_PRELIMINARY");
    // First place has its own sentence. Places 2 and 3, and every other place in a final, are
    // written with their number; the rest of a preliminary is not. So place 7 in a final gives
    // TOURNAMENT_STATE_03 with "7", and place 7 in a preliminary gives TOURNAMENT_STATE_04 without
    // it.
    if (entry.ranking == 1)
        text = LocalizationDB::StringFormat("TOURNAMENT_STATE_05", stageName);
    else if (entry.ranking == 2 || entry.ranking == 3 || final)
        text = LocalizationDB::StringFormat("TOURNAMENT_STATE_03", stageName, std::to_string(entry.ranking));
    else
        text = LocalizationDB::StringFormat("TOURNAMENT_STATE_04", stageName);
    return true;
}

} // namespace

// ---------------------------------------------------------------- row

void ZuUIL_TournamentRank_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // Init() looks the children up by the names given below, so a rename has to be made in both
    // places.
    constexpr int d = kTournamentRankDepth + 2;
    Place(root, "RankIcon", -400, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(d);
    Place(root, "Sprite_Number", -400, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(d + 1);
    Caption(root, "Label_Number", -400, 0, d + 1);
    Caption(root, "UserName", -200, 0, d);
    Place(root, "UserTier", -300, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(d);
    // This group and Accumulate_info stand at the same position. SetData shows the one that
    // belongs to the ranking on screen and hides the other, so one row template serves both.
    pf::SceneObject* realTime = Place(root, "RealTime_info", 100, 0);
    Caption(*realTime, "State_Label", 0, 0, d);
    Caption(*realTime, "PrizeMoney", 200, 0, d);
    pf::SceneObject* accumulate = Place(root, "Accumulate_info", 100, 0);
    Caption(*accumulate, "Win", 0, 0, d);
    Caption(*accumulate, "TP", 200, 0, d);
    root.AddComponent<ZuUIL_TournamentRank_Item>();
}

void ZuUIL_TournamentRank_Item::Init() {
    // _OnCreate calls this for each new row and SetData calls it again, so the guard keeps the
    // lookups to a single run.
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "RankIcon", _rankIconSprite, false);
    ZuObjectFinder::FindComponent(self, "Sprite_Number", _rankNumberSprite, false);
    ZuObjectFinder::FindComponent(self, "Label_Number", _rankNumberLabel, false);
    ZuObjectFinder::FindComponent(self, "UserName", _nickNameLabel, false);
    ZuObjectFinder::FindComponent(self, "UserTier", _tierSprite, false);
    _realTimeInfoObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "RealTime_info"));
    // The two labels are searched for inside their own group, so they stay unbound when the group
    // is missing.
    if (_realTimeInfoObj) {
        ZuObjectFinder::FindComponent(_realTimeInfoObj.Get(), "State_Label", _realTimeInfo_stateLabel, false);
        ZuObjectFinder::FindComponent(_realTimeInfoObj.Get(), "PrizeMoney", _realTimeInfo_prizeLabel, false);
    }
    _accumulateInfoObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Accumulate_info"));
    if (_accumulateInfoObj) {
        ZuObjectFinder::FindComponent(_accumulateInfoObj.Get(), "Win", _accumulateInfo_winLabel, false);
        ZuObjectFinder::FindComponent(_accumulateInfoObj.Get(), "TP", _accumulateInfo_tpLabel, false);
    }
}

void ZuUIL_TournamentRank_Item::SetData(ZuE_UI_PART part, const Entry* entry) {
    Init();
    const bool realTime = part == ZuE_UI_PART::L_TournamentRank_RealTime;
    ZuUIComponent::SetActive(_realTimeInfoObj.Get(), realTime);
    ZuUIComponent::SetActive(_accumulateInfoObj.Get(), part == ZuE_UI_PART::L_TournamentRank_Accumulate);
    // Without an entry only the visible group changes; the texts keep what they last showed.
    if (!entry) return;
    SetRank(entry->ranking);
    SetNickname(entry->nickname);
    SetTier(entry->leagueBorder);
    // The entry's score has two meanings: prize money in the live ranking, and the TP total in the
    // accumulated one. The win count is drawn only in the latter.
    if (realTime) {
        SetState(entry->tournamentEntryList);
        SetPrize(entry->score);
    } else {
        SetWin(entry->winCount);
        SetTp(entry->score);
    }
}

void ZuUIL_TournamentRank_Item::SetRank(std::int32_t ranking) {
    // Places 1 to 3 (and an unplaced 0) are drawn as medals, the rest as a number.
    const bool numbered = ranking > 3;
    // Place 2 gives Lobby_League_Mark_2 with the number sprite Lobby_League_Rank_2. Place 15 gives
    // the plain Lobby_League_Mark_0 with the label "15".
    if (_rankIconSprite) _rankIconSprite->SetSpriteName(numbered ? "Lobby_League_Mark_0" : "Lobby_League_Mark_" + std::to_string(ranking));
    ZuUIComponent::SetActive(_rankNumberSprite.Get(), !numbered);
    ZuUIComponent::SetActive(_rankNumberLabel.Get(), numbered);
    if (numbered)
        ZuUIComponent::SetLabel(_rankNumberLabel.Get(), std::to_string(ranking));
    else if (_rankNumberSprite)
        _rankNumberSprite->SetSpriteName("Lobby_League_Rank_" + std::to_string(ranking));
}

void ZuUIL_TournamentRank_Item::SetNickname(const std::string& name) {
    ZuUIComponent::SetLabel(_nickNameLabel.Get(), name);
}

void ZuUIL_TournamentRank_Item::SetTier(LeagueBorder league) {
    _league = league;
    if (_tierSprite) _tierSprite->SetSpriteName(LeagueBorderExtension::GetSpriteName(league));
}

void ZuUIL_TournamentRank_Item::SetState(const std::vector<TournamentEntry>& entries) {
    ZuUIComponent::SetLabel(_realTimeInfo_stateLabel.Get(), StateText(entries));
}

void ZuUIL_TournamentRank_Item::SetPrize(std::int32_t amount) {
    ZuUIComponent::SetLabel(_realTimeInfo_prizeLabel.Get(), TournamentRankNumber(amount));
}

void ZuUIL_TournamentRank_Item::SetWin(std::int32_t count) {
    ZuUIComponent::SetLabel(_accumulateInfo_winLabel.Get(),
                            LocalizationDB::StringFormat("TOURNAMENT_41", TournamentRankNumber(count)));
}

void ZuUIL_TournamentRank_Item::SetTp(std::int32_t amount) {
    ZuUIComponent::SetLabel(_accumulateInfo_tpLabel.Get(), TournamentRankNumber(amount));
}

std::string ZuUIL_TournamentRank_Item::StateText(const std::vector<TournamentEntry>& entries) {
    std::string text;
    // front() and back() are undefined on an empty vector, so a player without entries gets an
    // empty text before either is reached.
    if (entries.empty()) return text;
    // While the final is still undecided the player's standing is the one it
    // qualified with; a first entry that is itself undecided says nothing.
    if (!TournamentRankEntryText(entries.back(), text)) TournamentRankEntryText(entries.front(), text);
    // With a preliminary at place 2 followed by a final at 0 in a running tournament, the last
    // entry is refused and the text names place 2 of the preliminary. If that undecided final is
    // the only entry, front and back are the same one and the text stays empty.
    return text;
}

// ---------------------------------------------------------------- parts

void ZuUIL_TournamentRankPart_RealTime::_ChangePart() {
    // The part draws nothing itself. Both rankings share the screen's one panel and row list, so
    // the part only tells the screen which of them to load.
    if (ZuUIL_TournamentRank* screen = TournamentRankScreenOf(*this)) screen->ShowPart_RealTime();
}

void ZuUIL_TournamentRankPart_Accumulate::_ChangePart() {
    if (ZuUIL_TournamentRank* screen = TournamentRankScreenOf(*this)) screen->ShowPart_Accumulate();
}

// ---------------------------------------------------------------- template

void ZuUIL_TournamentRank::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    constexpr int d = kTournamentRankDepth;
    // Shared by the two part tabs and the league tabs. _OnCreate and SetData write the same text
    // into both captions, so the wording does not depend on whether the tab is selected.
    const auto tab = [](pf::SceneObject& parent, const char* name, float x, float y) {
        pf::SceneObject* made = Hit<pf::ui::Sprite>(parent, name, x, y, 200, 80, d)->gameObject();
        Place(*made, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(d + 1);
        Caption(*made, "Label_Selected", 0, 0, d + 2);
        Caption(*made, "Label_UnSelected", 0, 0, d + 2);
        return made;
    };
    tab(root, "Tab_RealTimeRank", -500, 300);
    tab(root, "Tab_Accumulate", -300, 300);

    pf::SceneObject* info = Place(root, "RankInfo", -400, 0);
    Place(*info, "Texture_LightBg", 0, 100)->AddComponent<pf::ui::TextureWidget>()->SetDepth(d);
    Caption(*info, "Label_State", 0, 160, d + 1);
    Place(*info, "Sprite_IconBg", 0, 100)->AddComponent<pf::ui::Sprite>()->SetDepth(d + 1);
    Place(*info, "Sprite_TierIcon", 0, 100)->AddComponent<pf::ui::Sprite>()->SetDepth(d + 2);
    Caption(*info, "Label_Nickname", 0, 40, d + 1);
    // Prize and TP_Win_Number lie on the same spot, because the summary shows one or the other.
    // The rank and percent labels sit outside both groups, since both rankings use them.
    pf::SceneObject* taking = Place(*info, "Participation", 0, -40);
    pf::SceneObject* prize = Place(*taking, "Prize", 0, 0);
    Caption(*prize, "Label_Prize", -80, 0, d + 1);
    Caption(*prize, "Label_PrizeMoney_Number", 80, 0, d + 1);
    Caption(*taking, "Label_Rank_Number", -80, -40, d + 1);
    Caption(*taking, "Label_Rank", 80, -40, d + 1);
    pf::SceneObject* tpWin = Place(*taking, "TP_Win_Number", 0, 0);
    Caption(*tpWin, "Label_Win_Number", -80, 0, d + 1);
    Caption(*tpWin, "Label_TP_Number", 80, 0, d + 1);
    Place(*info, "NonParticipation", 0, -40)->AddComponent<pf::ui::Sprite>()->SetDepth(d + 1);

    pf::SceneObject* tabs = Place(*info, "Grid_RankTab", 300, 250);
    auto* tabGrid = tabs->AddComponent<pf::ui::Grid>();
    tabGrid->maxPerLine = 6;
    tabGrid->cellWidth = 140.f;
    tabGrid->hideInactive = true;
    for (const auto& league : kTournamentRankLeagueTabs) tab(*tabs, league.name, 0, 0);
    Caption(*info, "Label_RankInfo_Rank", 250, 200, d + 1);
    Caption(*info, "Label_RankInfo_User", 400, 200, d + 1);
    Caption(*info, "Label_RankInfo_State", 600, 200, d + 1);
    auto* rows = Place(*info, "Grid_RankItem", 500, 160)->AddComponent<pf::ui::Grid>();
    rows->arrangement = pf::ui::Grid::Arrangement::Vertical;
    // This is also the page size: _OnCreate makes as many rows as the grid's maxPerLine, and the
    // number of rows made becomes the limit and the offset step of each page request.
    rows->maxPerLine = ROWS_PER_PAGE;
    rows->cellHeight = 36.f;
    Hit<pf::ui::Sprite>(*info, "Btn_Page_L", 300, -250, 60, 60, d);
    Hit<pf::ui::Sprite>(*info, "Btn_Page_R", 700, -250, 60, 60, d);
    pf::SceneObject* pages = Place(*info, "Grid_Page", 500, -250);
    // _OnCreate collects the labels in child order and SelectPage numbers them in that order, so
    // they must be made from left to right. They stand 60 apart: the first at -120, the third at
    // 0.
    for (int i = 0; i < PAGE_LABELS; ++i) {
        const std::string name = "Label_Page_" + std::to_string(i);
        pf::SceneObject* label = Place(*pages, name.c_str(), -120.f + 60.f * static_cast<float>(i), 0);
        label->AddComponent<pf::ui::Label>()->SetDepth(d + 1);
        Place(*label, "Sprite_Select_Line", 0, -20)->AddComponent<pf::ui::Sprite>()->SetDepth(d + 1);
    }
    Caption(root, "Label_End", 0, 0, d + 1);
    // The two parts are bare objects whose names FindPart looks up in _OnCreate; what they show
    // lives in RankInfo.
    Place(root, "Part_RealTime", 0, 0);
    Place(root, "Part_Accumulate", 0, 0);
    root.AddComponent<ZuUIL_TournamentRank>();
}

// ---------------------------------------------------------------- creation

void ZuUIL_TournamentRank::_OnCreate() {
    pf::SceneObject* self = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    // The click handlers hold this reference and test it on each click, so a click that arrives
    // when the reference is empty does nothing.
    pf::Ref<ZuUIL_TournamentRank> screen(this);
    const auto bind = [&](pf::SceneObject* parent, const char* name, void (ZuUIL_TournamentRank::*handler)()) {
        return ZuUIButton::EventClick(parent, name, [screen, handler] {
            if (screen) (screen.Get()->*handler)();
        });
    };
    const auto partTab = [&](const char* name, const char* key, void (ZuUIL_TournamentRank::*handler)()) {
        pf::SceneObject* tab = ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_TournamentRank, self, name, [screen, handler] {
            if (screen) (screen.Get()->*handler)();
        });
        // A tab missing from the layout is skipped, and the rest of the screen is still bound.
        if (!tab) return;
        ui.SetUILabel(tab, "Label_Selected", key, true);
        ui.SetUILabel(tab, "Label_UnSelected", key, true);
    };
    partTab("Tab_RealTimeRank", "TOURNAMENT_20", &ZuUIL_TournamentRank::OnClick_Btn_RealTimeRank);
    partTab("Tab_Accumulate", "TOURNAMENT_21", &ZuUIL_TournamentRank::OnClick_Btn_AccumulateRank);

    _rankInfoObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "RankInfo"));
    if (pf::SceneObject* info = _rankInfoObj.Get()) {
        ZuObjectFinder::FindComponent(info, "Texture_LightBg", _rankIconBgTexture, false);
        ZuObjectFinder::FindComponent(info, "Label_State", _stateLabel, false);
        ZuObjectFinder::FindComponent(info, "Sprite_TierIcon", _myTierSprite, false);
        ZuObjectFinder::FindComponent(info, "Sprite_IconBg", _myTierBgSprite, false);
        ZuObjectFinder::FindComponent(info, "Label_Nickname", _myNicknameLabel, false);
        _prizeParticipationObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(info, "Participation"));
        if (pf::SceneObject* taking = _prizeParticipationObj.Get()) {
            _participationForRealTimeObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(taking, "Prize"));
            if (_participationForRealTimeObj)
                ui.SetUILabel(_participationForRealTimeObj.Get(), "Label_Prize", "TOURNAMENT_25", true);
            ZuObjectFinder::FindComponent(taking, "Label_PrizeMoney_Number", _prizeMoneyLabel, false);
            ZuObjectFinder::FindComponent(taking, "Label_Rank_Number", _rankLabel, false);
            ZuObjectFinder::FindComponent(taking, "Label_Rank", _rankPercentLabel, false);
            _participationForAccumulateObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(taking, "TP_Win_Number"));
            ZuObjectFinder::FindComponent(taking, "Label_Win_Number", _winNumberLabel, false);
            ZuObjectFinder::FindComponent(taking, "Label_TP_Number", _tpNumberLabel, false);
        }
        _prizeNonParticipationObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(info, "NonParticipation"));

        ZuObjectFinder::FindComponent(info, "Grid_RankTab", _rankLeagueTabGrid, false);
        if (pf::ui::Grid* grid = _rankLeagueTabGrid.Get()) {
            // The tabs are placed by AlignmentRankTab, not by the grid.
            grid->SetEnabled(false);
            for (const auto& league : kTournamentRankLeagueTabs) {
                // Copied out of the loop so that each tab's handler keeps its own league.
                const LeagueBorder value = league.league;
                pf::SceneObject* tab = ZuUITabButton::EventClick(
                    ZuE_TOOGLE_GROUP::L_TournamentRank_League, grid->gameObject(), league.name, [screen, value] {
                        if (screen) screen->OnClick_Tab_League(value);
                    });
                // Only tabs that were found are kept. AlignmentRankTab and SetData go through this
                // list, so neither has to deal with a name missing from the layout.
                if (tab) _rankLeagueTabObjs.emplace_back(value, pf::Ref<pf::SceneObject>(tab));
            }
        }
        ui.SetUILabel(info, "Label_RankInfo_Rank", "TOURNAMENT_REAL_RANKING_LABEL_01", true);
        ZuObjectFinder::FindComponent(info, "Label_RankInfo_User", _rankInfo_titleUserLabel, false);
        ZuObjectFinder::FindComponent(info, "Label_RankInfo_State", _rankInfo_titleStateLabel, false);

        ZuObjectFinder::FindComponent(info, "Grid_RankItem", _rankItemGrid, false);
        if (pf::ui::Grid* grid = _rankItemGrid.Get()) {
            // A row that cannot be created is left out, so _rankItemList may be shorter than
            // maxPerLine. Paging therefore counts the list and not the grid setting.
            for (int i = 0; i < grid->maxPerLine; ++i) {
                auto* row = ui.CreateUI<ZuUIL_TournamentRank_Item>(grid->gameObject(), ZuUIL_TournamentRank_Item::TEMPLATE_NAME, true);
                if (!row) continue;
                row->Init();
                // Rows start hidden, and SetRankItemData shows just those that have an entry.
                row->gameObject()->SetActive(false);
                _rankItemList.emplace_back(row);
            }
            grid->Reposition();
        }
        bind(info, "Btn_Page_L", &ZuUIL_TournamentRank::OnClick_Btn_LeftPage);
        bind(info, "Btn_Page_R", &ZuUIL_TournamentRank::OnClick_Btn_RightPage);
        if (pf::SceneObject* pages = ZuObjectFinder::FindChild(info, "Grid_Page")) {
            pf::Transform* under = pages->transform();
            for (int i = 0; i < under->ChildCount(); ++i) {
                pf::SceneObject* child = under->GetChild(i)->gameObject();
                auto* label = child->GetComponent<pf::ui::Label>();
                if (!label) continue;
                // Label and line are added as a pair, and a child without a label adds neither.
                // SelectPage reads both lists with one index and relies on this.
                _pageLabels.emplace_back(label);
                _pageSelectLineObjs.emplace_back(ZuObjectFinder::FindChild(child, "Sprite_Select_Line"));
            }
        }
    }
    ZuObjectFinder::FindComponent(self, "Label_End", _endLabel, false);
    FindPart<ZuUIL_TournamentRankPart_RealTime>(ZuE_UI_PART::L_TournamentRank_RealTime, "Part_RealTime");
    FindPart<ZuUIL_TournamentRankPart_Accumulate>(ZuE_UI_PART::L_TournamentRank_Accumulate, "Part_Accumulate");
    // Puts the new screen into its closed look, with the panel hidden. It comes last because it
    // needs the panel and the end label to be bound.
    _CloseScene();
}

// ---------------------------------------------------------------- opening

void ZuUIL_TournamentRank::_ChangeScene(ZuE_UI_PART part) {
    if (part == ZuE_UI_PART::L_TournamentRank_RealTime || part == ZuE_UI_PART::L_TournamentRank_Accumulate) {
        // Only the tab is marked here. The data is requested when the part's own _ChangePart runs,
        // so requesting here as well would load it twice.
        SelectPartTab(part);
        return;
    }
    // Entered without a part: the part is chosen once this change is over,
    // so the UI manager records it as the current one.
    const ZuE_UI_PART chosen = ZuTournamentManager::Instance().IsEnd() ? ZuE_UI_PART::L_TournamentRank_Accumulate
                                                                       : ZuE_UI_PART::L_TournamentRank_RealTime;
    // The part is passed as an argument and not captured. The lambda is a temporary that is gone
    // before the routine resumes, and its captures would go with it, while arguments are copied
    // into the coroutine's own frame. After the wait the current scene is tested again, because
    // the player may have moved on.
    StartRoutine([](ZuE_UI_PART next) -> pf::Routine {
        co_yield nullptr;
        if (ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_TournamentRank)
            ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_TournamentRank, next);
    }(chosen));
}

void ZuUIL_TournamentRank::_CloseScene() {
    // Stops a part choice still waiting in _ChangeScene, so that it cannot act after the screen
    // has closed. Hiding the panel keeps old figures out of sight at the next opening until new
    // data is drawn.
    StopAllRoutines();
    ZuUIComponent::SetActive(_rankInfoObj.Get(), false);
    ZuUIComponent::SetActive(_endLabel.Get(), true);
}

bool ZuUIL_TournamentRank::_OnBack() {
    // The tournament screen is opened from the summary callback, so its parts read the manager
    // after the refresh. Returning true tells the caller that the back key has been used.
    ZuTournamentManager::Instance().RequestApi_Summary(
        [] { ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Tournament, ZuE_UI_PART::None); });
    return true;
}

void ZuUIL_TournamentRank::SelectPartTab(ZuE_UI_PART part) {
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_TournamentRank,
                                     part == ZuE_UI_PART::L_TournamentRank_RealTime ? "Tab_RealTimeRank" : "Tab_Accumulate");
}

void ZuUIL_TournamentRank::OnClick_Btn_RealTimeRank() {
    // Goes through the UI manager instead of calling ShowPart_RealTime directly, so that the
    // manager's current part and the ranking shown stay the same.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_TournamentRank, ZuE_UI_PART::L_TournamentRank_RealTime);
}

void ZuUIL_TournamentRank::OnClick_Btn_AccumulateRank() {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_TournamentRank, ZuE_UI_PART::L_TournamentRank_Accumulate);
}

void ZuUIL_TournamentRank::ShowPart_RealTime() {
    // Has to be set before the request, because the reply is compared with it and dropped when it
    // differs.
    _shownPart = ZuE_UI_PART::L_TournamentRank_RealTime;
    SelectPartTab(_shownPart);
    if (ZuTournamentManager::Instance().IsCollectingRankData()) {
        // While the rankings are being collected nothing is requested. The empty result is enough,
        // since SetData shows the collecting message before it looks at the result.
        SetData(std::optional<RankResult>{});
        return;
    }
    RequestSummary(_shownPart);
}

void ZuUIL_TournamentRank::ShowPart_Accumulate() {
    _shownPart = ZuE_UI_PART::L_TournamentRank_Accumulate;
    SelectPartTab(_shownPart);
    RequestSummary(_shownPart);
}

void ZuUIL_TournamentRank::RequestSummary(ZuE_UI_PART part) {
    const bool realTime = part == ZuE_UI_PART::L_TournamentRank_RealTime;
    pf::Ref<ZuUIL_TournamentRank> screen(this);
    // Both requests return the same result type, so one handler serves both. The part is captured
    // by value, which lets the reply be checked against whatever is shown by the time it arrives.
    dw::endpoint::Request<RankResult>(realTime ? TournamentApi::getTournamentRank() : TournamentApi::getTournamentAccrueRank(),
                                      [screen, part, realTime](const RankResult& result) {
                                          // A reply for a part the player has left since draws nothing.
                                          if (!screen || screen->_shownPart != part) return;
                                          // Chooses the league tab to open with: the league the
                                          // player takes part in for the live ranking, the league
                                          // of the player's own entry for the accumulated one.
                                          screen->SetData(result, realTime ? result.GetParticipatedLeague()
                                                                           : result.rankEntry.leagueBorder);
                                      });
}

// ---------------------------------------------------------------- summary

void ZuUIL_TournamentRank::SetData(const RankResult& result, LeagueBorder activeLeagueTab) {
    // Stored first because LastPage, and through it SelectPage, works out the page count from
    // _rankResult. The row list drawn at the end is read from this stored copy too.
    _rankResult = result;
    SetData(_rankResult);
    // Has to come before the captions are written: it hides the all-leagues tab, and the loop
    // below skips hidden tabs.
    AlignmentRankTab();
    const char* prefix = IsRealTime() ? "TOURNAMENT_RANKING_LABEL_" : "TOURNAMENT_ACC_RANKING_LABEL_";
    ZuUIManager& ui = ZuUIManager::Instance();
    for (const auto& [league, tab] : _rankLeagueTabObjs) {
        if (!tab || !tab->ActiveSelf()) continue;
        // The key counts down as the league value goes up: value 5 gives the suffix "01" and value
        // 1 gives "05".
        const std::string key = prefix + pf::Format("{0:00}", 6 - static_cast<int>(league));
        ui.SetUILabel(tab.Get(), "Label_Selected", key, true);
        ui.SetUILabel(tab.Get(), "Label_UnSelected", key, true);
    }
    // The summary already carries the first rows. While this is false, a tab selection that runs
    // OnClick_Tab_League redraws the page numbers without sending a second request. It must be
    // true again afterwards, or the player's own tab clicks would load nothing.
    _needRequestDatasForSelectLeagueTab = false;
    const int value = static_cast<int>(activeLeagueTab);
    // A value outside 0 to 5 leaves the selected league, the page and the marked tab as they were.
    if (value >= 0 && value <= 5) {
        _selectedLeague = activeLeagueTab;
        SelectPage(1, false);
        for (const auto& league : kTournamentRankLeagueTabs)
            if (league.league == activeLeagueTab)
                ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_TournamentRank_League, league.name);
    }
    _needRequestDatasForSelectLeagueTab = true;
    SetRankItemData(&_rankResult->rankEntryList);
}

void ZuUIL_TournamentRank::ShowEnd(const std::string& key) {
    ZuUIComponent::SetActive(_rankInfoObj.Get(), false);
    ZuUIComponent::SetActive(_endLabel.Get(), true);
    ZuUIComponent::SetLabel(_endLabel.Get(), LocalizationDB::Dynamic(key));
}

void ZuUIL_TournamentRank::SetData(const std::optional<RankResult>& myRankResult) {
    ZuTournamentManager& manager = ZuTournamentManager::Instance();
    const bool realTime = IsRealTime();
    // Tested before the optional is looked at, because ShowPart_RealTime passes an empty one in
    // exactly this case. In any other case an empty result leaves the screen unchanged.
    if (realTime && manager.IsCollectingRankData()) {
        ShowEnd("TOURNAMENT_22");
        return;
    }
    if (!myRankResult) return;
    const RankResult& result = *myRankResult;
    // Only the accumulated ranking has an empty-data message; the live one goes on to draw the
    // panel.
    if (!realTime && !result.IsExistData()) {
        ShowEnd("TOURNAMENT_ACC_RANKING_EMPTYDATA");
        return;
    }
    ZuUIComponent::SetActive(_rankInfoObj.Get(), true);
    ZuUIComponent::SetActive(_endLabel.Get(), false);
    const RankEntry& own = result.rankEntry;
    if (realTime) {
        // The end of the tournament outranks participation, so even a player who took part reads
        // the closing text.
        if (manager.IsEnd())
            ZuUIComponent::SetLabel(_stateLabel.Get(), LocalizationDB::Dynamic("TOURNAMENT_42"));
        else if (result.IsParticipated())
            ZuUIComponent::SetLabel(_stateLabel.Get(),
                                    LocalizationDB::StringFormat("TOURNAMENT_43", result.GetParticipatedLeagueName()));
        else
            ZuUIComponent::SetLabel(_stateLabel.Get(), LocalizationDB::Dynamic("TOURNAMENT_26"));
    } else {
        ZuUIComponent::SetLabel(_stateLabel.Get(),
                                LocalizationDB::Dynamic(own.score < 1 ? "TOURNAMENT_36" : "TOURNAMENT_37"));
    }

    // Taking part decides in the live ranking, a score above 0 in the accumulated one. The two
    // panels are not exact opposites: a live participant with score 0 sees neither, though the
    // light behind the icon already has the participant colour.
    const bool scoring = realTime ? result.IsParticipated() : own.score > 0;
    ZuUIComponent::SetActive(_prizeParticipationObj.Get(), scoring && own.score > 0);
    ZuUIComponent::SetActive(_prizeNonParticipationObj.Get(), !scoring);
    if (_rankIconBgTexture) _rankIconBgTexture->SetColor(TournamentRankHex(scoring ? "#FFC15FFF" : "#C1C1C1FF"));

    const std::string sprite = LeagueBorderExtension::GetSpriteName(own.leagueBorder);
    if (_myTierSprite) _myTierSprite->SetSpriteName(sprite);
    if (_myTierBgSprite) _myTierBgSprite->SetSpriteName(sprite);
    ZuUIComponent::SetLabel(_myNicknameLabel.Get(), own.nickname);

    ZuUIComponent::SetActive(_participationForRealTimeObj.Get(), realTime);
    ZuUIComponent::SetActive(_participationForAccumulateObj.Get(), !realTime);
    if (realTime) {
        ZuUIComponent::SetLabel(_prizeMoneyLabel.Get(), TournamentRankNumber(own.score));
    } else {
        ZuUIComponent::SetLabel(_winNumberLabel.Get(), TournamentRankNumber(own.winCount));
        ZuUIComponent::SetLabel(_tpNumberLabel.Get(), TournamentRankNumber(own.score));
    }
    ZuUIComponent::SetLabel(_rankLabel.Get(),
                            LocalizationDB::StringFormat("TOURNAMENT_24", TournamentRankNumber(own.ranking)));
    // An exact 0 is written "0" and any other value with one decimal, so 12.34 becomes "12.3".
    const float percent = realTime ? result.GetRankPercentForRealTime() : result.GetRankPercentForAccumulate();
    ZuUIComponent::SetLabel(_rankPercentLabel.Get(),
                            LocalizationDB::StringFormat(
                                "TOURNAMENT_24_1", percent == 0.f ? std::string("0") : pf::Format("{0:F1}", percent)));
    ZuUIComponent::SetLabel(_rankInfo_titleUserLabel.Get(),
                            LocalizationDB::Dynamic(realTime ? "TOURNAMENT_REAL_RANKING_LABEL_02" : "TOURNAMENT_38"));
    ZuUIComponent::SetLabel(_rankInfo_titleStateLabel.Get(),
                            LocalizationDB::Dynamic(realTime ? "TOURNAMENT_REAL_RANKING_LABEL_03" : "TOURNAMENT_39"));
}

void ZuUIL_TournamentRank::AlignmentRankTab() {
    pf::ui::Grid* grid = _rankLeagueTabGrid.Get();
    if (!grid) return;
    // Hidden before Reposition, because the template's grid ignores inactive children. The count
    // further down skips them as well, so the first visible tab gets index 0.
    for (const auto& [league, tab] : _rankLeagueTabObjs)
        if (league == LeagueBorder::NONE && tab) tab->SetActive(false);
    grid->Reposition();
    pf::Transform* under = grid->transform();
    int index = 0;
    for (int i = 0; i < under->ChildCount(); ++i) {
        pf::Transform* child = under->GetChild(i);
        if (!child->gameObject()->ActiveSelf()) continue;
        // Each tab overlaps the one before it a little.
        pf::Vector3 at = child->LocalPosition();
        at.x = -10.5f * static_cast<float>(index);
        child->SetLocalPosition(at);
        ++index;
    }
}

// ---------------------------------------------------------------- paging

std::int32_t ZuUIL_TournamentRank::LastPage(LeagueBorder league) const {
    // At least one row is passed on even if none could be made. Before the first summary there is
    // a single page.
    const int rows = std::max<int>(1, static_cast<int>(_rankItemList.size()));
    return _rankResult ? _rankResult->GetRankingLastPage(league, rows) : 1;
}

void ZuUIL_TournamentRank::OnClick_Tab_League(LeagueBorder league) {
    // Set before SelectPage, which reads it for both the page count and the request.
    _selectedLeague = league;
    SelectPage(1, _needRequestDatasForSelectLeagueTab);
}

void ZuUIL_TournamentRank::OnClick_Btn_LeftPage() {
    if (_showingRankPage - 1 >= 1) SelectPage(_showingRankPage - 1, true);
}

void ZuUIL_TournamentRank::OnClick_Btn_RightPage() {
    // A click past the last page is ignored, so the page already shown is not fetched again. The
    // left button does the same at page 1.
    if (_showingRankPage + 1 <= LastPage(_selectedLeague)) SelectPage(_showingRankPage + 1, true);
}

void ZuUIL_TournamentRank::SelectPage(std::int32_t page, bool needRequestDatas) {
    const std::int32_t last = LastPage(_selectedLeague);
    // std::clamp needs its upper bound to be no lower than its lower one, so LastPage must not
    // return less than 1.
    _showingRankPage = std::clamp(page, 1, last);
    const int labels = static_cast<int>(_pageLabels.size());
    if (labels > 0) {
        // Pages are shown in blocks as long as the label row, and this finds the block's first
        // number. With five labels, page 7 gives 7 - (6 % 5) = 6, so the labels read 6 to 10; page
        // 5 gives 1. The test for labels above keeps the remainder from dividing by zero.
        const std::int32_t first = _showingRankPage - ((_showingRankPage - 1) % labels);
        for (int i = 0; i < labels; ++i) {
            const std::int32_t number = first + i;
            pf::ui::Label* label = _pageLabels[i].Get();
            const pf::Ref<pf::SceneObject>& line = _pageSelectLineObjs[i];
            if (!label) continue;
            // Labels past the last page are emptied rather than hidden. If the last page is 8, a
            // block starting at 6 shows 6, 7 and 8 and leaves two blanks.
            if (number > last) {
                label->SetText(std::string());
                ZuUIComponent::SetActive(line.Get(), false);
                continue;
            }
            const bool current = number == _showingRankPage;
            label->SetText(std::to_string(number));
            label->SetColor(pf::Color{1.f, 1.f, 1.f, current ? 1.f : 0.5f});
            ZuUIComponent::SetActive(line.Get(), current);
        }
    }
    // The page numbers are already redrawn here; a caller that has the rows at hand stops at this
    // point.
    if (!needRequestDatas) return;

    const int rows = static_cast<int>(_rankItemList.size());
    const int league = static_cast<int>(_selectedLeague);
    // Counts entries from 0: with 10 rows, page 1 starts at 0 and page 3 at 20.
    const int offset = rows * (_showingRankPage - 1);
    auto request = IsRealTime() ? TournamentApi::getTournamentRankAll(league, offset, rows)
                                : TournamentApi::getTournamentAccrueRankAll(league, offset, rows);
    pf::Ref<ZuUIL_TournamentRank> screen(this);
    const ZuE_UI_PART part = _shownPart;
    dw::endpoint::ShowLoading();
    RequestDelegate::request<TournamentApi::TournamentRankAllResult>(
        std::move(request), true,
        [screen, part](std::optional<RequestDelegateError> error, std::optional<TournamentApi::TournamentRankAllResult> result) {
            // Comes before every return in the callback, so the loading display also ends when the
            // request fails or its reply is dropped.
            dw::endpoint::HideLoading();
            if (!screen || screen->_shownPart != part) return;
            if (error || !result) {
                if (error) ZuLogger::LogError(error->message);
                // After a failure all rows are hidden, so entries of the previous page do not
                // stand under the new page number.
                screen->SetRankItemData(nullptr);
                return;
            }
            screen->SetRankItemData(&result->rankEntryList);
        });
}

// A null list counts as empty. Entries beyond the number of rows are not drawn, and rows beyond
// the number of entries are hidden. The list is read only during the call, so a caller may pass
// one that ends with its callback.
void ZuUIL_TournamentRank::SetRankItemData(const std::vector<RankEntry>* list) {
    const std::size_t count = list ? list->size() : 0;
    for (std::size_t i = 0; i < _rankItemList.size(); ++i) {
        ZuUIL_TournamentRank_Item* row = _rankItemList[i].Get();
        if (!row) continue;
        row->gameObject()->SetActive(i < count);
        if (i < count) row->SetData(_shownPart, &(*list)[i]);
    }
}
