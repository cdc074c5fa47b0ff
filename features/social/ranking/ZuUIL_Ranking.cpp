/*
 * Runs the ranking screen: builds its object tree, fetches or parses the rows for the chosen
 * season and region, and draws them. The scene's start, the arrows and the tabs all go through
 * SetSeason, which records the choice and then picks RequestCurrentRanking, RequestHonorList or
 * SetBetaRank. Each of these ranks its list with SortRank and passes it to ShowRows, which feeds
 * the scroll view; a row takes its data through SetData and Draw. Draw asks the screen, through
 * ZuUIManager, whether the running season is selected, so the selection must be stored before rows
 * are drawn.
 */
#include "features/social/ranking/ZuUIL_Ranking.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/LeagueRecords.h"
#include "data/records/User.h"
#include "features/social/ZuStatisticsManager.h"
#include "net/api/ApiConstants.h"
#include "net/api/RankingApi.h"
#include "net/api/UserApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Color.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

using Duskwarden::Model::League;
using Duskwarden::Model::Ranking;
using Duskwarden::Model::RankingBattleRegion;
using Region = RankingBattleRegion::ZuE_REGION;

namespace {

struct RankingTabInfo {
    Region region;
    // Name of the tab's child object: BuildTemplate creates it, and _OnCreate and ActiveTab find
    // it by the same string.
    const char* tab;
    // Text key, used for the tab's captions and for the region name in the own row's server line.
    const char* text;
};

// The order matters: _OnCreate pairs entry i with entry i of its slider array, and BuildTemplate
// lays the tabs out from left to right in this order. A new entry needs a slider there and a case
// in p_tabSlider.
constexpr RankingTabInfo RANKING_TABS[] = {
    {Region::GO, "Tab_Seoul", "SERVER_SEOUL"},
    {Region::SG, "Tab_Singapore", "SERVER_SINGAPORE"},
    {Region::OH, "Tab_Ohio", "SERVER_OHIO"},
};

// Gives nullptr for a region without a tab, Region::NONE included; callers use that to skip the
// tab or to choose another text. The pointer leads into the constant table, so it stays valid.
const RankingTabInfo* RankingTabOf(Region region) {
    for (const RankingTabInfo& info : RANKING_TABS)
        if (info.region == region) return &info;
    return nullptr;
}

pf::Color RankingHex(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return pf::Color::FromColor32(pf::Color32{r, g, b, 255});
}

// The player's league state as the own row reads it.
struct RankingOwnState {
    // Takes precedence over herbivore in the points line; either flag hides the rank and the
    // region.
    bool placement = false;
    bool herbivore = false;
};

// Without a player object the row counts as herbivore, so rank and region stay hidden instead of
// showing values nobody has confirmed.
RankingOwnState RankingOwn() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player) return {false, true};
    return {player->IsAssigningLeague(), player->IsHerbivoreLeague()};
}

} // namespace

// ---------------------------------------------------------------- the row

void ZuUIL_Ranking_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Place;
    // The child names here are the ones _Init looks up, so a rename has to be made in both places.
    // Depths rise from the background (10) over the rank badge (11) to the labels (12).
    Place(root, "Sprite_Bg_01", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(10);
    Place(root, "Label_Nickname", -100, 0)->AddComponent<pf::ui::Label>()->SetDepth(12);
    Place(root, "Label_Point", 150, 0)->AddComponent<pf::ui::Label>()->SetDepth(12);
    Place(root, "Sprite_RankBg", -300, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Place(root, "Label_Rank", -300, 0)->AddComponent<pf::ui::Label>()->SetDepth(12);
    Place(root, "Label_Server", 320, 0)->AddComponent<pf::ui::Label>()->SetDepth(12);
    root.AddComponent<ZuUIL_Ranking_Item>();
}

// Runs its lookups once per object, however often SetData, Redraw or StandaloneInit call it. The
// copy constructor passes on only the base part, so a copied row starts with _initialized false
// and finds its own children instead of sharing those of its source.
void ZuUIL_Ranking_Item::_Init() {
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Sprite_Bg_01", _bgSprite, false);
    ZuObjectFinder::FindComponent(self, "Label_Nickname", _nicknameLabel, false);
    ZuObjectFinder::FindComponent(self, "Label_Point", _pointLabel, false);
    ZuObjectFinder::FindComponent(self, "Sprite_RankBg", _rankSprite, false);
    ZuObjectFinder::FindComponent(self, "Label_Rank", _rankLabel, false);
    ZuObjectFinder::FindComponent(self, "Label_Server", _serverLabel, false);
}

void ZuUIL_Ranking_Item::SetData(const std::any& data) {
    _Init();
    // The pointer form of any_cast yields null on another type instead of throwing, so foreign
    // data leaves the kept row and its drawing untouched.
    const auto* info = std::any_cast<ItemInfo>(&data);
    if (!info) return;
    _info = *info;
    Draw();
}

// Reads the player's league state and the screen's selected season afresh while the ItemInfo stays
// as it was; a row that has had no data yet draws nothing.
void ZuUIL_Ranking_Item::Redraw() {
    _Init();
    if (_info) Draw();
}

std::string ZuUIL_Ranking_Item::UseRateText(float rate) {
    const double percent = static_cast<double>(rate) * 100.0;
    // Exact comparison works here because 0 and 1 are exact as floats: 1.0 gives "100%", while
    // 0.25 gives "25.0%".
    if (percent == 0.0 || percent == 100.0) return pf::Format("{0}%", static_cast<int>(percent));
    return pf::Format("{0:N1}%", percent);
}

pf::Color ZuUIL_Ranking_Item::BackgroundColor(std::int32_t rank) {
    switch (rank) {
    case 1: return RankingHex(0xBE, 0xA5, 0x5E);
    case 2: return RankingHex(0x5E, 0x9E, 0xBE);
    case 3: return RankingHex(0x76, 0x3F, 0x18);
    default: return RankingHex(0x26, 0x26, 0x26);
    }
}

void ZuUIL_Ranking_Item::Draw() {
    const ItemInfo& info = *_info;
    const Ranking& ranking = info.ranking;
    // Rows of other players get both flags false, so the player's own league state affects only
    // the own row.
    const RankingOwnState own = info.isMyRanking ? RankingOwn() : RankingOwnState{};
    const bool undisclosed = own.placement || own.herbivore;

    if (pf::ui::Sprite* bg = _bgSprite.Get()) {
        bg->SetApplyGradient(true);
        bg->SetGradientBottom(BackgroundColor(ranking.rank));
    }

    // The badge for every row outside the top three, and for an undisclosed own row.
    std::string icon = "PvE_Rank_04";
    std::string rankText;
    if (undisclosed) {
        rankText = "-";
    } else if (ranking.rank >= 1 && ranking.rank <= 3) {
        // Ranks 1 to 3 have the number in the sprite name, so rank 2 gives "PvE_Rank_02". rankText
        // stays empty, which hides the rank label below.
        icon = pf::Format("PvE_Rank_{0:00}", ranking.rank);
    } else {
        const ZuUIL_Ranking* screen = ZuUIManager::Instance().p_ranking();
        const bool running = screen && screen->p_isSetCurSeason();
        // In the running season a rank past the third is shown only from LION5 up. Rank 7 in a
        // lower league reads "-" there, but "7" once another season is selected, or when the
        // screen is not found.
        const bool notFinal = running && static_cast<int>(ranking.league) < static_cast<int>(League::LION5);
        rankText = ranking.rank == 0 || notFinal ? "-" : std::to_string(ranking.rank);
    }
    ZuUIComponent::SetSprite(_rankSprite.Get(), icon, false);
    ZuUIComponent::SetActive(_rankLabel.Get(), !rankText.empty());
    ZuUIComponent::SetLabel(_rankLabel.Get(), rankText);

    std::string nickname = ranking.nickname;
    if (info.isMyRanking) {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        // The own row takes its name from the local user record, not from the ranking entry;
        // without a player or user the name is empty.
        nickname = player && player->p_user() ? player->p_user()->nickname : std::string();
    }
    ZuUIComponent::SetLabel(_nicknameLabel.Get(), nickname);

    std::string points = "RP : " + std::to_string(ranking.rankPoint);
    if (own.placement)
        points = LocalizationDB::Dynamic("배치중입니다");
    else if (own.herbivore)
        points = LocalizationDB::Dynamic("초식 리그");
    ZuUIComponent::SetLabel(_pointLabel.Get(), points);

    // The server label is shared by both kinds of row, so it is switched off explicitly for the
    // others before leaving early.
    ZuUIComponent::SetActive(_serverLabel.Get(), info.isMyRanking);
    if (!info.isMyRanking) return;
    std::string server;
    if (undisclosed) {
        server = LocalizationDB::Dynamic("CONDITIONAL_DISCLOSURE");
    } else if (const RankingTabInfo* tab = RankingTabOf(info.mainRegion)) {
        server = LocalizationDB::StringFormat("REPRRESENTATIVE_SERVER", LocalizationDB::Dynamic(tab->text),
                                              UseRateText(info.mainRegionUseRate));
    } else {
        // Reached when the main region has no tab, as with Region::NONE.
        server = LocalizationDB::Dynamic("CONDITIONAL_DISCLOSURE_RANK");
    }
    ZuUIComponent::SetLabel(_serverLabel.Get(), server);
}

// ---------------------------------------------------------------- the rules

void ZuUIL_Ranking::SortRank(std::vector<Ranking>& list) {
    // Compares neighbours only, so the list must already be ordered by points. Points 900, 900,
    // 800 get ranks 1, 1, 3: the second copies the first, the third takes its position i + 1.
    // Ranks already in the entries are overwritten.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0 && list[i].rankPoint == list[i - 1].rankPoint)
            list[i].rank = list[i - 1].rank;
        else
            list[i].rank = static_cast<std::int32_t>(i + 1);
    }
}

// Copies the rank stored in the matching entry, so SortRank has to run on the list first. With
// 900, 900, 800 ranked 1, 1, 3, a player at 800 gets 3.
void ZuUIL_Ranking::SortMyRank(const std::vector<Ranking>& list, Ranking& myRanking) {
    for (const Ranking& entry : list) {
        if (entry.rankPoint != myRanking.rankPoint) continue;
        myRanking.rank = entry.rank;
        return;
    }
}

// Going back runs 4, 3, 25, 2, 1, 0. There is no lower bound here; SetSeason hides the previous
// button at 0.
std::int32_t ZuUIL_Ranking::PrevSeason(std::int32_t season) {
    if (season == _SPECIAL_SEASON) return 2;
    if (season == 3) return _SPECIAL_SEASON;
    return season - 1;
}

// Mirror of PrevSeason: 2 leads to 25 and 25 to 3. The two must change together, or the arrows
// would no longer retrace each other's steps.
std::int32_t ZuUIL_Ranking::NextSeason(std::int32_t season) {
    if (season == _SPECIAL_SEASON) return 3;
    if (season == 2) return _SPECIAL_SEASON;
    return season + 1;
}

std::string ZuUIL_Ranking::SeasonText(std::int32_t season) {
    if (season == 0) return LocalizationDB::Dynamic("베타");
    if (season == _SPECIAL_SEASON) return LocalizationDB::Dynamic("시즌2.5");
    return LocalizationDB::StringFormat("시즌{0}", season);
}

// Below season 10 a given region is dropped, so season 5 with SG asks for NONE. From season 10 on,
// NONE becomes GO, which gives a season reached by arrow a definite list.
Region ZuUIL_Ranking::HonorRegion(std::int32_t season, Region region) {
    if (season < _EXIST_REGION_SEASON) return Region::NONE;
    return region == Region::NONE ? Region::GO : region;
}

bool ZuUIL_Ranking::HasRegionTabs(std::int32_t season) {
    return season != _SPECIAL_SEASON && season >= _EXIST_REGION_SEASON;
}

// ---------------------------------------------------------------- the template

void ZuUIL_Ranking::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    Caption(root, "Label_Title", 0, 320, 12);
    Caption(root, "Label_Season", 0, 260, 12);
    Button(root, "Btn_Prev", -200, 260, 12, false);
    Button(root, "Btn_Next", 200, 260, 12, false);
    // Two objects carry the name "Grid": this one for the tabs, directly under the root, and the
    // list's own under "ScrollView". _OnCreate looks up the tabs' one by that bare name.
    pf::SceneObject* grid = Place(root, "Grid", 0, 200);
    grid->AddComponent<pf::ui::Grid>();
    // Steps of 260 put the three tabs at -260, 0 and 260.
    float x = -260;
    for (const RankingTabInfo& info : RANKING_TABS) {
        pf::SceneObject* tab = Hit<pf::ui::Sprite>(*grid, info.tab, x, 0, 240, 60, 10)->gameObject();
        Place(*tab, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        Caption(*tab, "Label_Selected", 0, 0, 12);
        Caption(*tab, "Label_UnSelected", 0, 0, 12);
        Place(*tab, "Slider", 0, -30)->AddComponent<pf::ui::Slider>();
        x += 260;
    }
    // The own row is built from the same parts as a list row, so both share one _Init and one
    // Draw.
    ZuUIL_Ranking_Item::BuildTemplate(*Place(root, "My_Rank", 0, -300));
    pf::SceneObject* view = Place(root, "ScrollView", 0, -20);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 940.f, 440.f});
    Place(*view, "Grid", 0, 200)->AddComponent<pf::ui::Grid>()->arrangement = pf::ui::Grid::Arrangement::Vertical;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    root.AddComponent<ZuUIL_Ranking>();
}

// ---------------------------------------------------------------- the screen

void ZuUIL_Ranking::_OnCreate() {
    pf::SceneObject* go = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.SetUILabel(go, "Label_Title", "TOP 100", true);
    ZuObjectFinder::FindComponent(go, "Label_Season", _seasonLabel, false);
    // The button handlers hold a Ref and test it at each press, so a press that outlives the
    // screen does nothing.
    pf::Ref<ZuUIL_Ranking> self(this);
    _prevSeasonBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Btn_Prev", [self] {
        if (self) self->OnClickPrevSeason();
    }));
    _nextSeasonBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Btn_Next", [self] {
        if (self) self->OnClickNextSeason();
    }));
    _regionTabGridObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Grid"));
    // Must stay in the order of RANKING_TABS, and as long, since the loop indexes both with i.
    pf::Ref<pf::ui::Slider>* sliders[] = {&_seoulTabSlider, &_singaporeTabSlider, &_ohioTabSlider};
    for (std::size_t i = 0; i < std::size(RANKING_TABS); ++i) {
        const Region region = RANKING_TABS[i].region;
        pf::SceneObject* tab = ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Ranking, go, RANKING_TABS[i].tab,
                                                         [self, region] {
                                                             if (self) self->OnClickTab(region);
                                                         });
        if (!tab) continue;
        ui.SetUILabel(tab, "Label_Selected", RANKING_TABS[i].text, true);
        ui.SetUILabel(tab, "Label_UnSelected", RANKING_TABS[i].text, true);
        ZuObjectFinder::FindComponent(tab, "Slider", *sliders[i], false);
    }
    ZuObjectFinder::FindComponent(go, "My_Rank", _myRankingItem, false);
    // This row sits outside the scroll view, so its lookups are started here.
    if (ZuUIL_Ranking_Item* mine = _myRankingItem.Get()) mine->StandaloneInit();
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
}

void ZuUIL_Ranking::_OnBegin() {
    if (ZuUIScrollView* list = _scrollView.Get()) list->SetTemplate(ZuUIL_Ranking_Item::TEMPLATE_NAME);
    // The running season comes from the client's version, not from a reply. _ChangeScene opens the
    // screen with this value, so it must be set before that.
    _curSeason = ZuStatisticsManager::SeasonOfVersion(ApiConstants::AppClientVersion);
    _selectedSeason = _curSeason;
    for (pf::ui::Slider* slider : {_seoulTabSlider.Get(), _singaporeTabSlider.Get(), _ohioTabSlider.Get()})
        if (slider) slider->Set(0.f, false);
}

// NONE leaves the choice of region to the server's reply.
void ZuUIL_Ranking::_ChangeScene(ZuE_UI_PART /*iPartType*/) { SetSeason(_curSeason, Region::NONE); }

pf::ui::Slider* ZuUIL_Ranking::p_tabSlider(Region region) const {
    switch (region) {
    case Region::GO: return _seoulTabSlider.Get();
    case Region::SG: return _singaporeTabSlider.Get();
    case Region::OH: return _ohioTabSlider.Get();
    default: return nullptr;
    }
}

// _selectedSeason must be stored first: ActiveTab and p_isSetCurSeason below read it, and so does
// Draw when rows arrive.
void ZuUIL_Ranking::SetSeason(std::int32_t season, Region region) {
    _selectedSeason = season;
    _shownRegion = region;
    // The request methods raise the serial too, but SetBetaRank sends nothing; without this step a
    // pending reply could replace the beta table.
    ++_requestSerial; // a reply still on its way belongs to what was shown before
    ActiveTab(region);
    ZuUIComponent::SetLabel(_seasonLabel.Get(), SeasonText(season));
    ZuUIComponent::SetActive(_prevSeasonBtnObj.Get(), season > 0);
    // Season 2.5 has the number 25, so with a running season of 12 the plain comparison would hide
    // the next button there; the first test keeps it.
    ZuUIComponent::SetActive(_nextSeasonBtnObj.Get(), season == _SPECIAL_SEASON || season < _curSeason);
    if (p_isSetCurSeason()) {
        RequestCurrentRanking(region);
        return;
    }
    if (ZuUIL_Ranking_Item* mine = _myRankingItem.Get()) ZuUIComponent::SetActive(mine->gameObject(), false);
    // Season 0 is the beta season and is read from the game texts; later past seasons are
    // requested.
    if (season < 1)
        SetBetaRank();
    else
        RequestHonorList(season, HonorRegion(season, region));
}

void ZuUIL_Ranking::ActiveTab(Region region) {
    const bool tabs = HasRegionTabs(_selectedSeason);
    ZuUIComponent::SetActive(_regionTabGridObj.Get(), tabs);
    if (!tabs) return;
    const RankingTabInfo* info = RankingTabOf(region);
    // With NONE the grid is shown but no tab is lit yet; a later call with the resolved region
    // does that.
    if (!info) return;
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Ranking, info->tab);
    if (pf::ui::Slider* slider = p_tabSlider(region); slider && gameObject()->ActiveInHierarchy())
        StartRoutine(TabEffect(slider));
}

// Fills the bar over 0.3 seconds: at 0.15 seconds it stands at 0.5. The slider is held as a Ref
// and fetched anew each frame, because it may be destroyed between two frames.
pf::Routine ZuUIL_Ranking::TabEffect(pf::ui::Slider* slider) {
    pf::Ref<pf::ui::Slider> target(slider);
    const float start = pf::Time::TimeSinceStart();
    while (true) {
        const float elapsed = pf::Time::TimeSinceStart() - start;
        if (elapsed > TAB_EFFECT_SECONDS) break;
        if (pf::ui::Slider* s = target.Get()) s->Set(elapsed / TAB_EFFECT_SECONDS, false);
        co_await pf::NextFrame{};
    }
    // A frame rarely lands on the end exactly: the bar ends full.
    if (pf::ui::Slider* s = target.Get()) s->Set(1.f, false);
}

// The arrows pass NONE, so the region chosen for one season is not carried into the next.
void ZuUIL_Ranking::OnClickPrevSeason() { SetSeason(PrevSeason(_selectedSeason), Region::NONE); }

void ZuUIL_Ranking::OnClickNextSeason() { SetSeason(NextSeason(_selectedSeason), Region::NONE); }

void ZuUIL_Ranking::OnClickTab(Region region) { SetSeason(_selectedSeason, region); }

void ZuUIL_Ranking::ShowRows(std::vector<Ranking> list) {
    // The cut to 100 comes after ranking, as callers run SortRank first. The list is a by-value
    // copy, so the caller's own list keeps its full length unless it was moved in.
    if (list.size() > _MAX_RANK) list.resize(_MAX_RANK);
    _rows.clear();
    for (Ranking& entry : list) _rows.push_back({std::move(entry), false, Region::NONE, 0.f});
    if (ZuUIScrollView* view = _scrollView.Get()) view->SetData(_rows, true, false);
}

void ZuUIL_Ranking::RequestHonorList(std::int32_t season, Region region) {
    // Lights the tab for a region that HonorRegion filled in, which SetSeason could not do with
    // NONE.
    if (region != Region::NONE) ActiveTab(region);
    const std::uint64_t serial = ++_requestSerial;
    pf::Ref<ZuUIL_Ranking> self(this);
    UserApi::RequestHonorList(season, region, [self, serial](const std::optional<UserApi::HonorResult>& result) {
        ZuUIL_Ranking* screen = self.Get();
        // The reply is dropped if the screen is gone, a newer request or season change has raised
        // the serial, or there is no result; the rows then stay as they are.
        if (!screen || serial != screen->_requestSerial || !result) return;
        std::vector<Ranking> list;
        for (const auto& honor : result->honor) {
            Ranking entry;
            entry.nickname = honor.nickname;
            entry.rankPoint = honor.rankPoint;
            // SortRank below replaces this with a rank derived from list position and points.
            entry.rank = honor.rank;
            list.push_back(std::move(entry));
        }
        SortRank(list);
        screen->ShowRows(std::move(list));
    });
}

void ZuUIL_Ranking::RequestCurrentRanking(Region region) {
    const std::uint64_t serial = ++_requestSerial;
    pf::Ref<ZuUIL_Ranking> self(this);
    RankingApi::RequestTopRankings(region, [self, serial, region](const std::optional<RankingApi::RankingResult>& res) {
        ZuUIL_Ranking* screen = self.Get();
        if (!screen || serial != screen->_requestSerial || !res) return;
        if (!res->rankings) ZuLogger::LogWarning("res.rankings is null. So, Created the new Instance.");
        if (!res->myRanking) ZuLogger::LogWarning("res.myRanking is null. So, Created the new Instance.");
        if (!res->myBattleRegion) ZuLogger::LogWarning("res.myBattleRegion is null. So, Created the new Instance.");
        std::vector<Ranking> rankings = res->rankings.value_or(std::vector<Ranking>{});
        Ranking myRanking = res->myRanking.value_or(Ranking{});
        const RankingBattleRegion myRegion = res->myBattleRegion.value_or(RankingBattleRegion{});

        Region shown = region;
        // No tab was chosen, so the reply names the region; an empty name falls back to GO. The
        // result is stored and its tab lit only now, as it was unknown when the request went out.
        if (shown == Region::NONE) {
            RankingBattleRegion chosen;
            chosen.region = res->region;
            shown = res->region.empty() ? Region::GO : chosen.GetRegion();
            screen->_shownRegion = shown;
            screen->ActiveTab(shown);
        }
        SortRank(rankings);
        // Passes a copy, because SortMyRank still needs the ranked list below, entries past the
        // hundredth included.
        screen->ShowRows(rankings);

        ZuUIL_Ranking_Item* mine = screen->_myRankingItem.Get();
        if (!mine) return;
        ZuUIComponent::SetActive(mine->gameObject(), true);
        const Region mainRegion = myRegion.GetRegion();
        // The own rank is matched by points only against the list of the player's main region;
        // equal points in another region's list would say nothing about it.
        if (shown == mainRegion) {
            SortMyRank(rankings, myRanking);
        } else if (mine->p_info()) {
            // On another region's tab the row keeps the data it already has. Only a row without
            // any falls through and takes this reply's values.
            mine->Redraw();
            return;
        }
        mine->SetData(std::any(ZuUIL_Ranking_Item::ItemInfo{myRanking, true, mainRegion, myRegion.GetUseRate()}));
    });
}

void ZuUIL_Ranking::SetBetaRank() {
    std::vector<Ranking> list;
    for (std::int32_t i = 1; i <= static_cast<std::int32_t>(_MAX_RANK); ++i) {
        const std::string key = "Hall_Of_Fame/Nick_Point/" + std::to_string(i);
        const std::string text = LocalizationDB::Dynamic(key);
        const std::size_t cut = text.find('_');
        // A missing key reads as the key itself, which must not become a row.
        if (text == key || cut == std::string::npos) {
            ZuLogger::LogError("[LeagueView.Top100.GetBetaRank] GetTextData is not found");
            return;
        }
        const std::size_t end = text.find('_', cut + 1);
        // Anything after a second "_" is ignored: in "Fox_1500_x" cut is 3 and end is 8, so 8 - 3
        // - 1 = 4 characters give "1500".
        const std::string points = text.substr(cut + 1, end == std::string::npos ? std::string::npos : end - cut - 1);
        std::int32_t value = 0;
        const auto [last, error] = std::from_chars(points.data(), points.data() + points.size(), value);
        // The second test rejects trailing characters such as "1500x", which from_chars would
        // otherwise accept as 1500. Empty text and values too large for 32 bits fail the first.
        if (error != std::errc() || last != points.data() + points.size()) {
            ZuLogger::LogError("[LeagueView.Top100.GetBetaRank] the points of " + key + " are no number: " + points);
            return;
        }
        Ranking entry;
        entry.nickname = text.substr(0, cut);
        entry.rankPoint = value;
        entry.rank = i;
        list.push_back(std::move(entry));
    }
    SortRank(list);
    ShowRows(std::move(list));
}
