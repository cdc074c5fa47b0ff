/*
 * Shows a mini league screen with step cells, a reward list and a ranking grouped by status, and
 * sends the requests to join and to take a reward. _OnCreate binds the children; each entry
 * through _ChangeScene redraws from the league stored on the player, and request callbacks store
 * the new league and use the same UpdateMiniLeague. SetMyInfo sets the two flags that decide what
 * the reward button does. The ranking goes from Categories through the scroll view to a category
 * item, which fills its own rows. Cells, rows and categories bind their children on first use, so
 * data may reach them before Awake.
 */
#include "features/social/events/ZuUIL_MockTest.h"

#include <algorithm>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/app/ZuTimer.h"
#include "core/log/ZuLogger.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/MiniLeagueDB.h"
#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/MiniLeagueApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Color.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

using Duskwarden::Model::Goods;
using Duskwarden::Model::MiniLeague;
using Duskwarden::Model::MiniLeagueEntry;
using Duskwarden::Model::MiniLeagueStatus;
using Duskwarden::Model::MiniLeagueStatusExtension;
using Duskwarden::Model::MiniLeagueTier;
using Duskwarden::Model::MiniLeagueTierExtension;

namespace {

// Paired with the step cells by index: cell i shows and selects entry i. A changed order here
// changes which tier each cell stands for.
constexpr MiniLeagueTier MOCK_TEST_TIERS[] = {MiniLeagueTier::READY,    MiniLeagueTier::STABLE, MiniLeagueTier::ANXIOUS,
                                              MiniLeagueTier::STIMULUS, MiniLeagueTier::RAGE,   MiniLeagueTier::MAD};

// Each cast keeps the low eight bits of the shifted value, so 0xBB7724 becomes red 0xBB, green
// 0x77 and blue 0x24, with full alpha.
pf::Color MockTestHex(std::uint32_t rgb) {
    return pf::Color::FromColor32(pf::Color32{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                              static_cast<std::uint8_t>(rgb), 255});
}

// May be null, which both callers test before they look up rewards.
const MiniLeagueDB* MockTestTable() { return GameDB::miniLeague(); }

// Takes a game text key, and does nothing when there is no message box.
void MockTestShowOk(const std::string& key) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, {});
}

// Goods without a sprite name give an empty string rather than an empty optional, since SetSprite
// is handed a plain name.
std::string MockTestGoodsSprite(const Goods& goods) { return GoodsTexts::GetSpriteName(goods).value_or(std::string()); }

} // namespace

// ---------------------------------------------------------------- a step cell

void ZuUIL_MockTest_Step_Item::Find() {
    // Awake, SetData and Select all call this, whichever comes first. The flag is set before the
    // lookups, so a child that is missing is not searched for again.
    if (_found) return;
    _found = true;
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Sprite_League", _iconSprite, false);
    ZuObjectFinder::FindComponent(self, "Label", _stepLabel, false);
    _selectedObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Selected"));
}

void ZuUIL_MockTest_Step_Item::Awake() {
    Find();
    pf::Ref<ZuUIL_MockTest_Step_Item> self(this);
    // The cell's own object is the button, so a press anywhere on its hit area counts.
    ZuUIButton::EventClick(gameObject(), [self] {
        if (self) self->OnClick();
    });
}

void ZuUIL_MockTest_Step_Item::SetData(MiniLeagueTier tier) {
    Find();
    // Kept for OnClick, which tells the screen which tier was pressed.
    _tier = tier;
    ZuUIComponent::SetSprite(_iconSprite.Get(), MiniLeagueTierExtension::GetSpriteName(tier), false);
    ZuUIComponent::SetLabel(_stepLabel.Get(), MiniLeagueTierExtension::GetStepDesc(tier));
}

void ZuUIL_MockTest_Step_Item::Select(bool isSelect) {
    Find();
    ZuUIComponent::SetActive(_selectedObj.Get(), isSelect);
}

// Reads the marker's own active flag, so a cell without a "Selected" child reports false.
bool ZuUIL_MockTest_Step_Item::p_selected() const { return _selectedObj && _selectedObj->ActiveSelf(); }

void ZuUIL_MockTest_Step_Item::OnClick() {
    // The cell does not mark itself. The screen's SetRewardItems updates the marker of all step
    // cells and the reward list together, and leaves the player's own info alone.
    if (ZuUIL_MockTest* screen = ZuUIManager::Instance().p_mockTest()) screen->SetRewardItems(_tier);
}

// ---------------------------------------------------------------- a reward cell

void ZuUIL_MockTest_Reward_Item::Find() {
    if (_found) return;
    _found = true;
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Label_Ranking", _rankingLabel, false);
    ZuObjectFinder::FindComponent(self, "Sprite_VP", _rewardSprite, false);
    ZuObjectFinder::FindComponent(self, "Label_VP", _rewardLabel, false);
}

void ZuUIL_MockTest_Reward_Item::Awake() { Find(); }

// A range of one rank is written once: (1, 1) gives "1위", while (4, 10) gives "4위", a wave dash
// (U+301C) and "10위", before any translation of the format.
std::string ZuUIL_MockTest_Reward_Item::RankRangeText(std::int32_t startRank, std::int32_t endRank) {
    const std::string start = LocalizationDB::StringFormat("{0}위", startRank);
    if (startRank == endRank) return start;
    return start + "\u301C" + LocalizationDB::StringFormat("{0}위", endRank);
}

void ZuUIL_MockTest_Reward_Item::SetData(std::int32_t startRank, std::int32_t endRank,
                                         const std::optional<Goods>& goods) {
    Find();
    _startRank = startRank;
    // Without goods the cell stands for places outside the ranking: it shows a fixed text in place
    // of the ranks and no reward.
    if (!goods) {
        ZuUIComponent::SetLabel(_rankingLabel.Get(), LocalizationDB::Dynamic("순위권 외"));
        ZuUIComponent::SetActive(_rewardSprite.Get(), false);
        ZuUIComponent::SetLabel(_rewardLabel.Get(), "");
        return;
    }
    ZuUIComponent::SetLabel(_rankingLabel.Get(), RankRangeText(startRank, endRank));
    // Needed because cells are reused: an earlier call without goods may have hidden the sprite.
    ZuUIComponent::SetActive(_rewardSprite.Get(), true);
    ZuUIComponent::SetSprite(_rewardSprite.Get(), MockTestGoodsSprite(*goods), false);
    ZuUIComponent::SetLabel(_rewardLabel.Get(), std::to_string(goods->amount));
}

// ---------------------------------------------------------------- a ranking row

void ZuUIL_MockTest_RankingItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // The names of these children are the ones _Init looks up, so both must change together.
    Place(root, "Sprite_Bg_01", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(10);
    Place(root, "Sprite_Bg_02", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(10);
    Caption(root, "Label_Nickname", -60, 0, 12);
    Place(root, "Sprite_TournamentTitle", 60, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Caption(root, "Label_Point", 160, 10, 12);
    Caption(root, "Label_Count", 160, -10, 12);
    pf::SceneObject* rankBg = Place(root, "Sprite_RankBg", -200, 0);
    rankBg->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    // The rank icon and the rank number sit on the same spot; SetData shows one and hides the
    // other.
    Place(*rankBg, "Sprite_Rank", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(12);
    Caption(*rankBg, "Label_Rank", 0, 0, 13);
    root.AddComponent<ZuUIL_MockTest_RankingItem>();
}

void ZuUIL_MockTest_RankingItem::_Init() {
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    for (const char* name : {"Sprite_Bg_01", "Sprite_Bg_02"}) {
        pf::Ref<pf::ui::Sprite> bg;
        // Just the backgrounds that were found go into the list, so a layout with one of the two
        // still gets its gradient.
        if (ZuObjectFinder::FindComponent(self, name, bg, false)) _bgSpriteList.push_back(bg);
    }
    ZuObjectFinder::FindComponent(self, "Label_Nickname", _nicknameLabel, false);
    ZuObjectFinder::FindComponent(self, "Sprite_TournamentTitle", _tournamentTitleSprite, false);
    ZuObjectFinder::FindComponent(self, "Label_Point", _pointLabel, false);
    ZuObjectFinder::FindComponent(self, "Label_Count", _countLabel, false);
    ZuObjectFinder::FindComponent(self, "Sprite_RankBg", _rankBgSprite, false);
    ZuObjectFinder::FindComponent(self, "Sprite_Rank", _rankIconSprite, false);
    ZuObjectFinder::FindComponent(self, "Label_Rank", _rankLabel, false);
    // This label is a fixed caption, set once. The points themselves go into Label_Count on every
    // SetData.
    ZuUIComponent::SetLabel(_pointLabel.Get(), LocalizationDB::Dynamic("실험포인트"));
}

// Returns the top colour and then the bottom one. Ranks outside 1 to 3 get the same colour twice,
// which makes a flat background out of the same gradient call.
std::pair<pf::Color, pf::Color> ZuUIL_MockTest_RankingItem::BgGradient(std::int32_t rank) {
    switch (rank) {
    case 1: return {MockTestHex(0xBB7724), MockTestHex(0xF6DE9C)};
    case 2: return {MockTestHex(0xA3A1CB), MockTestHex(0xCFCCD7)};
    case 3: return {MockTestHex(0x98563A), MockTestHex(0xDCB297)};
    default: return {MockTestHex(0x252730), MockTestHex(0x252730)};
    }
}

void ZuUIL_MockTest_RankingItem::SetData(const std::any& data) {
    _Init();
    // The pointer form of any_cast gives null instead of throwing when the value holds another
    // type; the row then keeps what it showed before.
    const auto* entry = std::any_cast<MiniLeagueEntry>(&data);
    if (!entry) return;
    _entry = *entry;
    ZuUIComponent::SetLabel(_countLabel.Get(), std::to_string(entry->point));
    ZuUIComponent::SetLabel(_nicknameLabel.Get(), entry->nickname);
    if (pf::ui::Sprite* title = _tournamentTitleSprite.Get()) title->SetEnabled(false);
    const auto [top, bottom] = BgGradient(entry->rank);
    for (const auto& bg : _bgSpriteList) ZuUIComponent::SetSpriteGradient(bg.Get(), true, top, bottom);
    // Rank 2 uses "Lobby_League_Mark_2" and "Lobby_League_Rank_2"; rank 4 uses
    // "Lobby_League_Mark_0" and the number 4. A rank of 0 or below also takes the number branch.
    const bool medal = entry->rank >= 1 && entry->rank <= 3;
    if (medal) {
        ZuUIComponent::SetSprite(_rankBgSprite.Get(), "Lobby_League_Mark_" + std::to_string(entry->rank), false);
        ZuUIComponent::SetSprite(_rankIconSprite.Get(), "Lobby_League_Rank_" + std::to_string(entry->rank), false);
    } else {
        ZuUIComponent::SetSprite(_rankBgSprite.Get(), "Lobby_League_Mark_0", false);
        ZuUIComponent::SetLabel(_rankLabel.Get(), std::to_string(entry->rank));
    }
    // Both are set on each call because a row is reused for other entries: one that showed a medal
    // must give it up when it gets rank 7.
    ZuUIComponent::SetActive(_rankIconSprite.Get(), medal);
    ZuUIComponent::SetActive(_rankLabel.Get(), !medal);
}

// ---------------------------------------------------------------- a category

void ZuUIL_MockTest_RankingCategoryItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    Place(root, "Sprite_Line", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(10);
    Caption(root, "Label", 0, 0, 12);
    Place(root, "Grid", 0, -40)->AddComponent<pf::ui::Grid>()->arrangement = pf::ui::Grid::Arrangement::Vertical;
    root.AddComponent<ZuUIL_MockTest_RankingCategoryItem>();
}

void ZuUIL_MockTest_RankingCategoryItem::_Init() {
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Sprite_Line", _lineSprite, false);
    ZuObjectFinder::FindComponent(self, "Label", _label, false);
    ZuObjectFinder::FindComponent(self, "Grid", _grid, false);
}

void ZuUIL_MockTest_RankingCategoryItem::SetData(const std::any& data) {
    _Init();
    // The value must hold exactly an ItemInfo, as built by Categories; for any other type the
    // category keeps its earlier content.
    const auto* info = std::any_cast<ItemInfo>(&data);
    if (!info) return;
    ZuUIComponent::SetLabel(_label.Get(), MiniLeagueStatusExtension::GetName(info->status));
    const pf::Color colour = MiniLeagueStatusExtension::GetColor(info->status);
    ZuUIComponent::SetColor(_lineSprite.Get(), colour);
    ZuUIComponent::SetColor(_label.Get(), colour);
    UpdateItem(info->entryList);
}

// Rows are kept and reused. If a category with 4 rows gets 2 entries, the first two are refilled
// and the other two are hidden, ready for a longer list.
void ZuUIL_MockTest_RankingCategoryItem::UpdateItem(const std::vector<MiniLeagueEntry>& entries) {
    pf::ui::Grid* grid = _grid.Get();
    if (!grid) return;
    while (_itemList.size() < entries.size()) {
        auto* row = ZuUIManager::Instance().CreateUI<ZuUIL_MockTest_RankingItem>(
            grid->gameObject(), ZuUIL_MockTest_RankingItem::TEMPLATE_NAME, true);
        if (!row) {
            ZuLogger::LogError("[ZuUIL_MockTest] the ranking row template could not be made");
            // Leaving the loop is required: the list did not grow, so trying again without end
            // would hang here. The rows made so far are still filled below.
            break;
        }
        row->StandaloneInit();
        _itemList.emplace_back(row);
    }
    for (std::size_t i = 0; i < _itemList.size(); ++i) {
        ZuUIL_MockTest_RankingItem* row = _itemList[i].Get();
        // Skipping an empty reference keeps the index of the other rows in step with the entries.
        if (!row) continue;
        const bool shown = i < entries.size();
        row->gameObject()->SetActive(shown);
        if (shown) row->SetData(std::any(entries[i]));
    }
    // Comes after the loop, once it is settled which rows are visible.
    grid->Reposition();
}

// ---------------------------------------------------------------- the screen

void ZuUIL_MockTest::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    Caption(root, "Label_Title", -400, 320, 12);
    Button(root, "Btn_Tip", -250, 320, 12, false);
    Caption(root, "Label_Time", 400, 320, 12);
    Caption(root, "Label_Step", -400, 260, 12);
    Caption(root, "Label_Reward", 0, 260, 12);
    Place(root, "Sprite_Icon", -500, 200)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Caption(root, "Label_MyStep", -400, 200, 12);
    // The tooltip button is a child of the rank label, and _OnCreate looks for it from that label.
    pf::SceneObject* rank = Place(root, "Label_UserRank", -400, 160);
    rank->AddComponent<pf::ui::Label>()->SetDepth(12);
    Button(*rank, "Btn_ToolTip", 120, 0, 13, false);
    pf::SceneObject* reward = Place(root, "Label_VP", -400, 120);
    reward->AddComponent<pf::ui::Label>()->SetDepth(12);
    // The reward cells have a child of the same name, so _OnCreate searches for this one from its
    // own label.
    Place(*reward, "Sprite_VP", -40, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(12);
    pf::SceneObject* steps = Place(root, "Step", -400, 0);
    // Names count from 1 and positions from 0: the third cell is "Step_3" at y = -100.
    for (int i = 0; i < STEP_CELLS; ++i) {
        pf::SceneObject* cell = Hit<pf::ui::Sprite>(*steps, ("Step_" + std::to_string(i + 1)).c_str(), 0,
                                                    static_cast<float>(-50 * i), 200, 44, 10)
                                    ->gameObject();
        Place(*cell, "Sprite_League", -70, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        Caption(*cell, "Label", 20, 0, 12);
        Place(*cell, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        cell->AddComponent<ZuUIL_MockTest_Step_Item>();
    }
    pf::SceneObject* rewards = Place(root, "Reward", 0, 0);
    // Reward cells are display only, so they are placed without the hit area that the step cells
    // have.
    for (int i = 0; i < REWARD_CELLS; ++i) {
        pf::SceneObject* cell = Place(*rewards, ("Reward_" + std::to_string(i + 1)).c_str(), 0,
                                      static_cast<float>(-50 * i));
        Caption(*cell, "Label_Ranking", -60, 0, 12);
        Place(*cell, "Sprite_VP", 40, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        Caption(*cell, "Label_VP", 90, 0, 12);
        cell->AddComponent<ZuUIL_MockTest_Reward_Item>();
    }
    pf::SceneObject* view = Place(root, "ScrollView", 400, 0);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 400.f, 480.f});
    Place(*view, "Grid", 0, 200)->AddComponent<pf::ui::Grid>()->arrangement = pf::ui::Grid::Arrangement::Vertical;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    Button(root, "Btn_Reward", 0, -300, 20);
    root.AddComponent<ZuUIL_MockTest>();
}

// A child that is not found leaves its reference empty, and the later code tests it or passes the
// null pointer to the component helpers.
void ZuUIL_MockTest::_OnCreate() {
    pf::SceneObject* go = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.SetUILabel(go, "Label_Title", "모의실험", true);
    ui.SetUILabel(go, "Label_Step", "실험단계", true);
    ui.SetUILabel(go, "Label_Reward", "보상", true);
    pf::Ref<ZuUIL_MockTest> self(this);
    // The button object is kept because OnClick_Btn_Tip hands it to the tooltip as its anchor.
    _toolTipObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Btn_Tip", [self] {
        if (self) self->OnClick_Btn_Tip();
    }));
    ZuObjectFinder::FindComponent(go, "Label_Time", _expiredTimeLabel, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Icon", _myStepIconSprite, false);
    ZuObjectFinder::FindComponent(go, "Label_MyStep", _myStepLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_UserRank", _myRankLabel, false);
    // The second tooltip button can be bound only through the rank label, so it is absent when
    // that label is.
    if (pf::ui::Label* rank = _myRankLabel.Get())
        _myRankToolTipObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(rank->gameObject(), "Btn_ToolTip", [self] {
            if (self) self->OnClick_Btn_RankTip();
        }));
    ZuObjectFinder::FindComponent(go, "Label_VP", _myRewardLabel, false);
    if (pf::ui::Label* reward = _myRewardLabel.Get())
        ZuObjectFinder::FindComponent(reward->gameObject(), "Sprite_VP", _myRewardIconSprite, false);
    // Cells in child order: the layout's order is the tiers' order.
    if (pf::SceneObject* steps = ZuObjectFinder::FindChild(go, "Step"))
        for (int i = 0; i < steps->transform()->ChildCount(); ++i)
            if (auto* cell = steps->transform()->GetChild(i)->gameObject()->GetComponent<ZuUIL_MockTest_Step_Item>())
                _stepItemList.emplace_back(cell);
    // Child order counts here as well: cell i shows the i-th reward row after SetRewardItems has
    // sorted them.
    if (pf::SceneObject* rewards = ZuObjectFinder::FindChild(go, "Reward"))
        for (int i = 0; i < rewards->transform()->ChildCount(); ++i)
            if (auto* cell = rewards->transform()->GetChild(i)->gameObject()->GetComponent<ZuUIL_MockTest_Reward_Item>())
                _rewardItemList.emplace_back(cell);
    ZuObjectFinder::FindComponent(go, "ScrollView", _rankItemScrollView, false);
    _rewardBtn = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Btn_Reward", [self] {
        if (self) self->OnClick_Btn_Reward();
    }));
    // Step cells have a child called "Label" too, so the search starts at the button and not at
    // the screen.
    if (pf::SceneObject* button = _rewardBtn.Get()) ZuObjectFinder::FindComponent(button, "Label", _rewardBtnLabel, false);
    // The template has to be known before SetRankingItems hands the view its first data.
    if (ZuUIScrollView* view = _rankItemScrollView.Get())
        view->SetTemplate(ZuUIL_MockTest_RankingCategoryItem::TEMPLATE_NAME);
    // Runs last because it hides labels that the lookups above have bound; any earlier their
    // references would still be empty.
    Clear();
}

// The first entry's redraw runs before the start hook, so everything the
// redraw needs is set up at creation and the start hook stops nothing.
void ZuUIL_MockTest::_OnBegin() {}

// The requested part makes no difference. Without a player the league is empty, which draws the
// state of someone who has not joined.
void ZuUIL_MockTest::_ChangeScene(ZuE_UI_PART /*iPartType*/) {
    UpdateStepItems();
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    UpdateMiniLeague(player ? player->p_miniLeague : std::nullopt);
}

// Hides what belongs to a joined league. The countdown routine shows the time label again, and
// SetMyInfo the reward label when the rank earns goods.
void ZuUIL_MockTest::Clear() {
    ZuUIComponent::SetActive(_expiredTimeLabel.Get(), false);
    ZuUIComponent::SetActive(_myRewardLabel.Get(), false);
    StopAllRoutines();
}

void ZuUIL_MockTest::UpdateStepItems() {
    // Stops at the shorter of the two lists, so a layout with more or fewer cells than tiers stays
    // within both.
    for (std::size_t i = 0; i < _stepItemList.size() && i < std::size(MOCK_TEST_TIERS); ++i)
        if (ZuUIL_MockTest_Step_Item* cell = _stepItemList[i].Get()) cell->SetData(MOCK_TEST_TIERS[i]);
}

// All three parts are drawn from the same league value. Without a league the reward list opens at
// READY and the ranking is emptied.
void ZuUIL_MockTest::UpdateMiniLeague(const std::optional<League>& league) {
    SetMyInfo(league);
    SetRewardItems(league ? league->group.tier : MiniLeagueTier::READY);
    SetRankingItems(league);
}

void ZuUIL_MockTest::EnableRewardButton(bool enable) {
    if (pf::SceneObject* button = _rewardBtn.Get())
        if (auto* b = button->GetComponent<ZuUIButton>()) b->Enable(enable);
}

void ZuUIL_MockTest::SetMyInfo(const std::optional<League>& league) {
    // A league whose user has no group yet counts as not joined, the same as no league at all: the
    // button is enabled and offers to join.
    if (!league || !league->leagueUser.groupId) {
        _isEnterable = true;
        _isExistReward = false;
        ZuUIComponent::SetLabel(_myStepLabel.Get(), LocalizationDB::Dynamic("실험체 소집중"));
        ZuUIComponent::SetLabel(_myRankLabel.Get(), LocalizationDB::Dynamic("순위권 외"));
        EnableRewardButton(true);
        ZuUIComponent::SetLabel(_rewardBtnLabel.Get(), LocalizationDB::Dynamic("참가하기"));
        return;
    }
    _isEnterable = false;
    _isExistReward = league->group.IsExistReward();
    const MiniLeagueTier tier = league->group.tier;
    ZuUIComponent::SetSprite(_myStepIconSprite.Get(), MiniLeagueTierExtension::GetSpriteName(tier), false);
    ZuUIComponent::SetLabel(_myStepLabel.Get(), MiniLeagueTierExtension::GetStepDesc(tier));
    // With rank 12 and 340 points the line reads "내 순위 : 12위 (340)" before translation.
    ZuUIComponent::SetLabel(_myRankLabel.Get(), LocalizationDB::Dynamic("내 순위") + " : " +
                                                    LocalizationDB::StringFormat("{0}위", league->myEntry.rank) +
                                                    pf::Format(" ({0})", league->myEntry.point));
    // While the group still runs without a reward the button is disabled; UpdateExpiredTime
    // enables it when the time is up.
    EnableRewardButton(_isExistReward);
    ZuUIComponent::SetLabel(_rewardBtnLabel.Get(), LocalizationDB::Dynamic("보상받기"));
    const MiniLeagueDB* table = MockTestTable();
    // The reward is looked up by tier and current rank. No table, no matching row or a row without
    // goods all hide the reward label.
    const MiniLeagueReward* reward = table ? table->FindMiniLeagueReward(tier, league->myEntry.rank) : nullptr;
    if (reward && reward->rewardGoods) {
        ZuUIComponent::SetActive(_myRewardLabel.Get(), true);
        ZuUIComponent::SetLabel(_myRewardLabel.Get(), std::to_string(reward->rewardGoods->amount));
        ZuUIComponent::SetSprite(_myRewardIconSprite.Get(), MockTestGoodsSprite(*reward->rewardGoods), false);
    } else {
        ZuUIComponent::SetActive(_myRewardLabel.Get(), false);
    }
    // Ends the countdown of the previous redraw, which would otherwise write to the same label as
    // the new one.
    StopAllRoutines();
    // The countdown is started only while the screen is active in the hierarchy; otherwise the
    // redraw ends without one.
    if (gameObject()->ActiveInHierarchy())
        StartRoutine(UpdateExpiredTime(league->group.getExpireDtmInUTC()), "UpdateExpiredTime");
}

// The time is taken by value, so the routine holds its own copy across the waits; the caller
// passes a temporary that is gone by then.
pf::Routine ZuUIL_MockTest::UpdateExpiredTime(pf::DateTime utcTime) {
    ZuUIComponent::SetActive(_expiredTimeLabel.Get(), true);
    // The clock is read once. A time already past gives zero or less, so the loop is skipped and
    // the expired state is set at once.
    pf::TimeSpan remaining = utcTime - pf::DateTime::UtcNow();
    while (remaining.TotalSeconds() > 0) {
        ZuUIComponent::SetLabel(
            _expiredTimeLabel.Get(),
            LocalizationDB::StringFormat("{0} 남음", ZuTimer::GetTimeToString_AutoUseTwoUnit(
                                                           static_cast<int>(remaining.TotalSeconds()), false)));
        co_await pf::WaitForSeconds(1.f);
        // From 2.5 s the label is built from 2, 1 and 0 whole seconds, and the third subtraction
        // gives -0.5, which ends the loop.
        remaining = remaining - pf::TimeSpan::FromSeconds(1);
    }
    ZuUIComponent::SetLabel(_expiredTimeLabel.Get(), LocalizationDB::Dynamic("만료"));
    // From here a click sends the reward request. Whether there is a reward is known from the
    // answer, and OnClick_Btn_Reward handles an empty one.
    EnableRewardButton(true);
    _isExistReward = true;
}

void ZuUIL_MockTest::SetRewardItems(Tier tier) {
    // Done before the early returns, so the marker moves even when the tier has no reward rows.
    // NONE is not in the tier list and therefore leaves no cell selected.
    for (std::size_t i = 0; i < _stepItemList.size() && i < std::size(MOCK_TEST_TIERS); ++i)
        if (ZuUIL_MockTest_Step_Item* cell = _stepItemList[i].Get()) cell->Select(MOCK_TEST_TIERS[i] == tier);
    // On this and the next two returns the reward cells keep what they last showed.
    if (tier == MiniLeagueTier::NONE) return;
    const MiniLeagueDB* table = MockTestTable();
    if (!table) return;
    auto rows = table->FindMiniLeagueRewards(tier);
    if (!rows || rows->empty()) return;
    // Sorts pointers, so the table's own records stay in place. Rows starting at ranks 11, 1 and 4
    // are shown as 1, 4, 11.
    std::stable_sort(rows->begin(), rows->end(),
                     [](const MiniLeagueReward* a, const MiniLeagueReward* b) { return a->startRank < b->startRank; });
    for (std::size_t i = 0; i < _rewardItemList.size(); ++i) {
        ZuUIL_MockTest_Reward_Item* cell = _rewardItemList[i].Get();
        if (!cell) continue;
        // Cells beyond the rows are hidden, and rows beyond the cells are not shown: 3 rows in 5
        // cells hide the last two.
        const bool shown = i < rows->size();
        cell->gameObject()->SetActive(shown);
        if (shown) cell->SetData((*rows)[i]->startRank, (*rows)[i]->endRank, (*rows)[i]->rewardGoods);
    }
}

// Works on a sorted copy, so the league's own entry order is untouched. Categories appear in the
// order of their best rank: if ranks 1 and 2 share a status and rank 3 has another, the first
// category holds two entries and the second one.
std::vector<ZuUIL_MockTest_RankingCategoryItem::ItemInfo> ZuUIL_MockTest::Categories(const League& league) {
    std::vector<MiniLeagueEntry> entries = league.entries;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const MiniLeagueEntry& a, const MiniLeagueEntry& b) { return a.rank < b.rank; });
    std::vector<ZuUIL_MockTest_RankingCategoryItem::ItemInfo> categories;
    for (const MiniLeagueEntry& entry : entries) {
        const MiniLeagueStatus status = entry.GetMiniLeagueStatus(league.group.tier);
        // Searches all categories made so far and not just the last, so entries of one status end
        // up together even if another status lies between them.
        auto found = std::find_if(categories.begin(), categories.end(),
                                  [status](const auto& category) { return category.status == status; });
        // Inserting may move the vector's storage, so the iterator is taken anew from insert
        // before an entry is added through it.
        if (found == categories.end()) found = categories.insert(categories.end(), {status, {}});
        found->entryList.push_back(entry);
    }
    return categories;
}

void ZuUIL_MockTest::SetRankingItems(const std::optional<League>& league) {
    // Without a league the view gets an empty list, which replaces the ranking of an earlier
    // redraw.
    _categories = league ? Categories(*league) : std::vector<ZuUIL_MockTest_RankingCategoryItem::ItemInfo>{};
    if (ZuUIScrollView* view = _rankItemScrollView.Get()) view->SetData(_categories, true, false);
}

// Does nothing while the lobby is waiting. Joining is tested first, and with neither flag set the
// click has no effect.
void ZuUIL_MockTest::OnClick_Btn_Reward() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    pf::Ref<ZuUIL_MockTest> self(this);
    if (_isEnterable) {
        MiniLeagueApi::RequestJoinGroup([self](const MiniLeagueApi::JoinResult& result) {
            // The player's league is stored before the screen is tested, so the result is kept
            // even if the screen is gone when the answer arrives.
            if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->p_miniLeague = result.miniLeague;
            if (!self) return;
            // The redraw sets both flags again from the new league, so once it carries a group the
            // same button changes from joining to taking the reward.
            self->UpdateMiniLeague(result.miniLeague);
            MockTestShowOk("모의실험에 참가하였습니다.");
        });
    } else if (_isExistReward) {
        MiniLeagueApi::RequestTakeReward([self](const MiniLeagueApi::TakeRewardResult& result) {
            if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->p_miniLeague = result.miniLeague;
            if (!self) return;
            self->UpdateMiniLeague(result.miniLeague);
            // The answer may carry no reward. The league has been redrawn by then, and a message
            // takes the place of the popup.
            if (!result.reward) {
                MockTestShowOk("MOC_TEST_EXCEPTION_NOT_REWARD");
                return;
            }
            // The goods list in the navigation bar is refreshed before the popup is set up, and
            // regardless of whether there is a popup.
            if (auto* global = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>())
                if (ZuUIL_LobbyGlobalUI_NaviBar* bar = global->p_lobbyNaviBar()) bar->GoodsListRefresh();
            const Goods& reward = *result.reward;
            if (auto* popup = ZuUIPopupManager::Instance().p_reward<ZuUIL_RewardPopup>()) {
                ZuUIL_RewardPopup::ZuRewardInfo info;
                const std::string amount = GoodsTexts::GetAmount(reward);
                // Korean particles depend on how the word before them ends, so ReplaceJosa has to
                // run after the name and the amount have been put into the sentence.
                info.description = Korean::ReplaceJosa(LocalizationDB::StringFormat(
                    "상품을받았습니다", pf::Format("{0} {1}", GoodsTexts::GetName(reward), amount)));
                info.spriteName = MockTestGoodsSprite(reward);
                // The atlas is set just when the goods have one; otherwise the popup info keeps
                // its default.
                if (const auto atlas = GoodsTexts::GetSpriteAtlas(reward)) info.atlas = PfEnumTable(*atlas).ToString(*atlas);
                popup->SetData(std::any(std::move(info)));
            }
        });
    }
}

void ZuUIL_MockTest::OnClick_Btn_Tip() {
    if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>())
        tooltip->ShowMessageFromGameText("모의실험 설명", _toolTipObj.Get(), E_DIRECTION::BottomLeft, 0, 0);
}

void ZuUIL_MockTest::OnClick_Btn_RankTip() {
    // Anchored at the button next to the rank label, which _OnCreate stored; the other tip uses
    // its own button in the same way.
    if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>())
        tooltip->ShowMessageFromGameText("실험포인트 설명", _myRankToolTipObj.Get(), E_DIRECTION::BottomLeft, 0, 0);
}
