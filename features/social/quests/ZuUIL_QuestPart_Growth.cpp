/*
 * Builds the growth tab and keeps its two views, the league cards and the detail of one league, in
 * step with the quest list. BuildCard and BuildPage lay out named children; _Init and Bind find
 * them again by the same names, so a rename has to be made in both places. UpdateData splits the
 * page's quests by league and gives each home card its share, and from then on the cards are the
 * source the detail view is filled from. A card click, the previous and next buttons and a redraw
 * all end in SetData_Detail.
 */
#include "features/social/quests/ZuUIL_QuestPart_Growth.h"

#include <algorithm>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/QuestDB.h"
#include "features/social/ZuLobbyQuestManager.h"
#include "features/social/popups/ZuUIL_Quest_Help_Popup.h"
#include "features/social/quests/ZuUIL_Quest.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUISlider.h"

using Duskwarden::Model::LeagueTypeDetail;
using Duskwarden::Model::LeagueTypeDetailExtension;
using Duskwarden::Model::QuestTargetExt;

namespace {

// Accepts a null object, so a child that a layout leaves out, such as the red dot of the detail
// card, needs no check at the call.
void GrowthShow(pf::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// ---------------------------------------------------------------- the league card

void ZuUIL_QuestGrowth_Item::BuildCard(pf::SceneObject& card, bool withRedDot) {
    using dw::templates::Caption;
    using dw::templates::Place;
    auto* back = card.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(280, 120);
    back->SetDepth(6);
    // The collider has the sprite's 280 by 120 size, so the whole card takes the click that _Init
    // registers on the card object itself.
    card.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(280.f, 120.f, 0.f));
    Place(card, "Sprite_Rank", -100, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    Caption(card, "Label_Rank", 20, 30, 8);
    Place(card, "Slider_Progress", 20, -20)->AddComponent<ZuUISlider>();
    Caption(card, "Label_Progress", 20, -20, 9);
    Place(card, "Sprite_Clear", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(10);
    if (withRedDot) Place(card, "Sprite_RedDot", 120, 45)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    card.AddComponent<ZuUIL_QuestGrowth_Item>();
}

void ZuUIL_QuestGrowth_Item::_Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Sprite_Rank", _leagueIconSprite, false);
    ZuObjectFinder::FindComponent(go, "Label_Rank", _leagueLabel, false);
    // The progress text is a sibling of the slider, not its child, so the slider is given the
    // card's transform to find it under.
    if (ZuUISlider* slider = ZuObjectFinder::FindComponent(go, "Slider_Progress", _progressSlider, false))
        slider->SetLabel(go->transform(), "Label_Progress");
    _clearObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Clear"));
    _redDotObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_RedDot"));
    // The handler holds a pf::Ref and tests it before the call, so it does not rely on the card
    // still being there when a click arrives.
    pf::Ref<ZuUIL_QuestGrowth_Item> self(this);
    ZuUIButton::EventClick(go, [self] {
        if (self) self->OnClick_Btn();
    });
}

void ZuUIL_QuestGrowth_Item::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for an empty any or another type instead of
    // throwing; the card then keeps what it showed.
    const ItemInfo* info = std::any_cast<ItemInfo>(&data);
    if (!info) return;
    // Stored before the calls below, because the progress, done mark and red dot are all worked
    // out from _itemInfo and not from the argument.
    _itemInfo = *info;
    ZuUIComponent::SetSprite(_leagueIconSprite.Get(), LeagueTypeDetailExtension::GetIconName(info->league), false);
    ZuUIComponent::SetLabel(_leagueLabel.Get(), LeagueTypeDetailExtension::GetLocalizationName(info->league));
    UpdateData_Progress();
    GrowthShow(_clearObj.Get(), IsAllRewarded());
    GrowthShow(_redDotObj.Get(), IsActveNewIcon());
}

void ZuUIL_QuestGrowth_Item::UpdateData_Progress() {
    ZuUISlider* slider = _progressSlider.Get();
    if (!slider || !_itemInfo) return;
    // An absent list counts as zero quests and takes the same path as an empty one.
    const std::size_t total = _itemInfo->questProgresses ? _itemInfo->questProgresses->size() : 0;
    // The bar takes a positive maximum: a league the server sent no growth
    // quest for shows "0 / 0" on an empty bar.
    if (total == 0) {
        slider->SetLabelText(0.f, 0.f);
        slider->SetValue(0.f);
        return;
    }
    // With 5 quests of which 3 are cleared, the bar gets 3 of a maximum of 5.
    slider->SetUI(static_cast<float>(GetClearedCount()), static_cast<float>(total));
}

// Counts cleared quests whether or not their reward was taken. With 5 of 5 cleared and 4 rewarded
// the bar is full, yet the done mark stays hidden and the red dot shows.
int ZuUIL_QuestGrowth_Item::GetClearedCount() const {
    if (!_itemInfo || !_itemInfo->questProgresses) return 0;
    const auto& list = *_itemInfo->questProgresses;
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const QuestProgress& q) { return q.cleared; }));
}

bool ZuUIL_QuestGrowth_Item::IsAllRewarded() const {
    if (!_itemInfo || !_itemInfo->questProgresses) {
        ZuLogger::LogError("[TutorialQuestEntry.IsAllRewarded] quests is null");
        return true;
    }
    const auto& list = *_itemInfo->questProgresses;
    // Without this line an empty list would pass the test below, since 0 >= 0, and a league
    // without quests would carry the done mark.
    if (list.empty()) return false;
    const auto done = std::count_if(list.begin(), list.end(), [](const QuestProgress& q) { return q.cleared && q.rewarded; });
    return static_cast<std::size_t>(done) >= list.size();
}

bool ZuUIL_QuestGrowth_Item::IsActveNewIcon() const {
    if (!_itemInfo || !_itemInfo->questProgresses) {
        ZuLogger::LogError("[TutorialQuestEntry.IsActveNewIcon] quests is null");
        return true;
    }
    const auto& list = *_itemInfo->questProgresses;
    // An empty list gives false, so a league without quests has no dot. For a list that is
    // present, the dot and the done mark exclude each other: one unclaimed quest is enough to fail
    // IsAllRewarded.
    return std::any_of(list.begin(), list.end(), [](const QuestProgress& q) { return q.cleared && !q.rewarded; });
}

// Hands over a reference to the card's own info. The detail card is the same type, so a click on
// it passes the very object that SetData_Detail is about to overwrite, which is why that method
// copies first.
void ZuUIL_QuestGrowth_Item::_OnClick_Btn() {
    if (!_itemInfo) return;
    ZuUIL_Quest* screen = ZuUIManager::Instance().p_quest();
    if (ZuUIL_QuestPart_Growth* page = screen ? screen->p_partGrowth() : nullptr) page->SetData_Detail(*_itemInfo);
}

// ---------------------------------------------------------------- the page

void ZuUIL_QuestPart_Growth::BuildPage(pf::SceneObject& page) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    pf::SceneObject* home = Place(page, "Home", 0, 0);
    Caption(*home, "Label", 0, 220, 12);
    pf::SceneObject* view = Place(*home, "ScrollView", 0, 0);
    view->AddComponent<pf::ui::Panel>()->SetDepth(5);
    // The page binds the league cards itself: the view only scrolls them.
    view->AddComponent<ZuUIScrollView>()->p_findAlreadyItem(false);
    pf::SceneObject* table = Place(*view, "Table", 0, 0);
    table->AddComponent<pf::ui::Table>()->columns = 3;
    // Cards are added in league order, and Bind collects them by child position. Card n must
    // therefore stay child n - 1 of the table, or leagues would land on the wrong cards.
    for (int league = 1; league <= LEAGUE_COUNT; ++league) {
        const std::string name = "Item_" + std::to_string(league);
        ZuUIL_QuestGrowth_Item::BuildCard(*Place(*table, name.c_str(), 0, 0), true);
    }

    pf::SceneObject* detail = Place(page, "Detail", 0, 0);
    Caption(*detail, "Label_Help", 380, 260, 12);
    // Built without a red dot; the detail view reuses the card type only for icon, name, progress
    // and done mark.
    ZuUIL_QuestGrowth_Item::BuildCard(*Place(*detail, "Item", -300, 200), false);
    Caption(*detail, "Label_Title", 0, 260, 12);
    pf::SceneObject* list = Place(*detail, "ScrollView", 0, -60);
    auto* clip = list->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 940.f, 380.f});
    Place(*list, "Table", 0, 150)->AddComponent<pf::ui::Table>();
    auto* scroll = list->AddComponent<ZuUIScrollView>();
    scroll->movement = pf::ui::ScrollView::Movement::Vertical;
    scroll->p_findAlreadyItem(false);
    Button(*detail, "Btn_Prev", -520, 0, 20, false);
    Button(*detail, "Btn_Next", 520, 0, 20, false);
    Button(*detail, "Btn_Help", 380, 260, 20, false);
    Button(*detail, "Btn_Close", 520, 260, 20, false);
}

// Runs its body once. Awake calls it, and so do the methods that touch the views, so the fields
// are bound whichever comes first. A second pass would append the six cards to the list again and
// register the clicks twice.
void ZuUIL_QuestPart_Growth::Bind() {
    if (_bound) return;
    _bound = true;
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_QuestPart_Growth> self(this);
    _homeObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Home"));
    if (pf::SceneObject* home = _homeObj.Get()) {
        ZuUIComponent::SetLabel(home->transform(), "Label", LocalizationDB::Dynamic(HOME_TITLE_KEY));
        ZuObjectFinder::FindComponent(home, "ScrollView", _homeLeagueScrollView, false);
        if (pf::SceneObject* view = ZuObjectFinder::FindChild(home, "ScrollView"))
            if (pf::SceneObject* table = ZuObjectFinder::FindChild(view, "Table")) {
                pf::Transform* parent = table->transform();
                for (int i = 0; i < parent->ChildCount(); ++i)
                    if (auto* card = parent->GetChild(i)->gameObject()->GetComponent<ZuUIL_QuestGrowth_Item>()) {
                        // Init comes before the card is listed, so the label, slider and sprite
                        // fields are looked up before UpdateData sends the first data.
                        card->Init();
                        _homeLeagueGrowthItemList.emplace_back(card);
                    }
            }
    }
    _detailObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Detail"));
    if (pf::SceneObject* detail = _detailObj.Get()) {
        ZuUIComponent::SetLabel(detail->transform(), "Label_Help", LocalizationDB::Dynamic(HELP_KEY));
        if (pf::SceneObject* item = ZuObjectFinder::FindChild(detail, "Item"))
            if (auto* card = item->GetComponent<ZuUIL_QuestGrowth_Item>()) {
                card->Init();
                _detailGrowthItem = pf::Ref<ZuUIL_QuestGrowth_Item>(card);
            }
        ZuObjectFinder::FindComponent(detail, "Label_Title", _detailLeagueTitleLabel, false);
        ZuObjectFinder::FindComponent(detail, "ScrollView", _detailQuestScrollView, false);
        // The returned button objects of Btn_Prev and Btn_Next are kept because SetData_Detail
        // hides them at the two ends; the help and close buttons are never hidden on their own.
        _prevBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(detail, "Btn_Prev", [self] {
            if (self) self->OnClick_Btn_Prev();
        }));
        _nextBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(detail, "Btn_Next", [self] {
            if (self) self->OnClick_Btn_Next();
        }));
        ZuUIButton::EventClick(detail, "Btn_Help", [self] {
            if (self) self->OnClick_Btn_Help();
        });
        ZuUIButton::EventClick(detail, "Btn_Close", [self] {
            if (self) self->OnClick_Btn_DetailClose();
        });
    }
}

int ZuUIL_QuestPart_Growth::LeagueOf(const QuestProgress& progress) {
    const QuestDB* table = GameDB::quest();
    const QuestData* row = table ? table->Find(progress.questId) : nullptr;
    // The 0 for a missing row matches no pass of the league loop in UpdateData, so such a quest
    // stays in the page's list but appears on no card.
    return row ? QuestTargetExt::getLeagueType(row->questTarget) : 0;
}

// Publishes the growth quests' claimable state on the shared lobby quest manager, where code
// outside this page can read it.
void ZuUIL_QuestPart_Growth::WriteFlag(bool isClaimable) {
    ZuLobbyQuestManager::Instance().p_TutorialQuestClear = isClaimable;
}

// Turns a league number from 1 into a list index from 0. Out of range numbers give null, which the
// previous and next buttons rely on at the ends. The pointer leads into the card's own storage, so
// its contents change with the card's next SetData.
const ZuUIL_QuestPart_Growth::ItemInfo* ZuUIL_QuestPart_Growth::CardInfo(int league) const {
    if (league < 1 || league > static_cast<int>(_homeLeagueGrowthItemList.size())) return nullptr;
    const ZuUIL_QuestGrowth_Item* card = _homeLeagueGrowthItemList[league - 1].Get();
    return card && card->p_itemInfo() ? &*card->p_itemInfo() : nullptr;
}

LeagueTypeDetail ZuUIL_QuestPart_Growth::ShownLeague() const {
    const ZuUIL_QuestGrowth_Item* card = _detailGrowthItem.Get();
    return card && card->p_itemInfo() ? card->p_itemInfo()->league : LeagueTypeDetail::NONE;
}

void ZuUIL_QuestPart_Growth::UpdateData() {
    if (!IsShownWithQuests()) return;
    Bind();
    for (int league = 1; league <= LEAGUE_COUNT; ++league) {
        ItemInfo info;
        info.league = static_cast<LeagueTypeDetail>(league);
        // Makes the list present though empty, so a league without quests shows "0 / 0" and does
        // not fall into the logged branch for a missing list.
        info.questProgresses.emplace();
        for (const QuestProgress& q : _questProgressList)
            if (LeagueOf(q) == league) info.questProgresses->push_back(q);
        if (league <= static_cast<int>(_homeLeagueGrowthItemList.size()))
            if (ZuUIL_QuestGrowth_Item* card = _homeLeagueGrowthItemList[league - 1].Get())
                card->SetData(std::any(std::move(info)));
    }
    // The screen redraws before the view is chosen, so the ActiveTitleObj call made by either
    // branch below has the last word on the title bar.
    if (ZuUIL_Quest* screen = Screen()) screen->UpdateData();
    // The detail card still holds the quests from before this redraw, so only its league number is
    // used. With league 3 open, the new content comes from home card 3, filled in the loop above.
    const ItemInfo* shown = _isShowingHomeView ? nullptr : CardInfo(static_cast<int>(ShownLeague()));
    if (shown)
        SetData_Detail(*shown);
    else
        OnClick_Btn_DetailClose();
}

void ZuUIL_QuestPart_Growth::SetData_Detail(const ItemInfo& info) {
    Bind();
    // A copy: the info may be the card's own, which the card replaces below.
    const ItemInfo shown = info;
    _isShowingHomeView = false;
    GrowthShow(_homeObj.Get(), false);
    GrowthShow(_detailObj.Get(), true);
    if (ZuUIL_QuestGrowth_Item* card = _detailGrowthItem.Get()) card->SetData(std::any(shown));
    const int league = static_cast<int>(shown.league);
    // The league is padded to two digits: league 3 gives the key QUEST_GROWTH_LEAGUE_03.
    ZuUIComponent::SetLabel(_detailLeagueTitleLabel.Get(),
                            LocalizationDB::Dynamic(pf::Format("QUEST_GROWTH_LEAGUE_{0:00}", league)));
    if (ZuUIScrollView* list = _detailQuestScrollView.Get()) {
        // The cell template is set on the first opening only; later leagues reuse it and just
        // replace the data.
        if (!list->template_()) list->SetTemplate(ZuUIL_Quest::ITEM_TEMPLATE);
        list->SetData(shown.questProgresses.value_or(std::vector<QuestProgress>{}), false, false);
    }
    // League 1 has no previous and league 6 no next, so that button disappears.
    GrowthShow(_prevBtnObj.Get(), league != 1);
    GrowthShow(_nextBtnObj.Get(), league != LEAGUE_COUNT);
    if (ZuUIL_Quest* screen = Screen()) screen->ActiveTitleObj(false);
}

// Also the fallback of UpdateData, so it may run while the home view is already up and then sets
// the same states again. The detail card keeps its last league; _isShowingHomeView, not
// ShownLeague, tells which view is open.
void ZuUIL_QuestPart_Growth::OnClick_Btn_DetailClose() {
    Bind();
    _isShowingHomeView = true;
    GrowthShow(_homeObj.Get(), true);
    GrowthShow(_detailObj.Get(), false);
    if (ZuUIL_Quest* screen = Screen()) screen->ActiveTitleObj(true);
}

void ZuUIL_QuestPart_Growth::OnClick_Btn_Prev() {
    // From league 1 this asks for card 0, gets null and stays where it is.
    if (const ItemInfo* info = CardInfo(static_cast<int>(ShownLeague()) - 1)) SetData_Detail(*info);
}

void ZuUIL_QuestPart_Growth::OnClick_Btn_Next() {
    // From league 6 this asks for card 7, which lies past the list, and nothing happens.
    if (const ItemInfo* info = CardInfo(static_cast<int>(ShownLeague()) + 1)) SetData_Detail(*info);
}

void ZuUIL_QuestPart_Growth::OnClick_Btn_Help() {
    // std::any keeps the exact type, so the receiver has to read a LeagueTypeDetail; a cast to int
    // would fail.
    if (auto* popup = ZuUIPopupManager::Instance().p_questHelp()) popup->SetData(std::any(ShownLeague()));
}

bool ZuUIL_QuestPart_Growth::_OnBack() {
    if (_isShowingHomeView) return false;
    OnClick_Btn_DetailClose();
    // True reports the key as used, so one press closes the detail view and only the next one can
    // leave the screen.
    return true;
}
