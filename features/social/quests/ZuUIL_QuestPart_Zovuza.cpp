/*
 * Builds the season pass tab and its quest cell, and leads from there to the pass screens. SetData
 * sorts and stores the quests, publishes the claimable flag and calls UpdateData, which shows
 * either the pass information or the "no data" view depending on p_isActiveIsmpass. The episode,
 * level and progress steps read p_ismPassProgress and leave their widgets alone while it is empty.
 * Cells hold no link to the page: they reach it through the quest screen to learn whether the pass
 * is paid, so the page's state at drawing time decides their reward text.
 */
#include "features/social/quests/ZuUIL_QuestPart_Zovuza.h"

#include <algorithm>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsTexts.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/QuestDB.h"
#include "data/tables/ZovuzaPassDB.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassDetail.h"
#include "features/social/ZuLobbyQuestManager.h"
#include "features/social/quests/ZuUIL_Quest.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "startup/ZuResourceManager.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUISlider.h"

using Duskwarden::Model::QuestTarget;
using Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;

namespace {

// Null means either that the quest table is not there or that it has no such quest; callers treat
// both alike.
const QuestData* PassRow(int questId) {
    const QuestDB* table = GameDB::quest();
    return table ? table->Find(questId) : nullptr;
}

void PassShow(pf::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Looked up anew on each use. It gives null when the manager has no quest screen or the screen has
// no pass page, so callers check before they read the pass state.
ZuUIL_QuestPart_Zovuza* ShownPassPage() {
    ZuUIL_Quest* screen = ZuUIManager::Instance().p_quest();
    return screen ? screen->p_partZovuza() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- the pass cell

void ZuUIL_QuestZovuza_Item::BuildTemplate(pf::SceneObject& root) {
    // The shared quest cell is laid out first; the added component then supplies the pass rules
    // for the reward text and the claim button.
    ZuUIL_Quest_Item::BuildCell(root);
    root.AddComponent<ZuUIL_QuestZovuza_Item>();
}

void ZuUIL_QuestZovuza_Item::_UpdateData(const QuestData& questData) {
    const ZuUIL_QuestPart_Zovuza* page = ShownPassPage();
    // The bonus is shown only on a paid pass and only when the quest has one. With a reward of 10
    // and a bonus of 5, an unpaid pass shows 10 alone, while a paid pass puts both numbers through
    // BONUS_FORMAT.
    const bool withBonus = questData.bonusGoods.amount > 0 && page && page->IsPaid();
    const std::string amount = withBonus
                                   ? pf::Format(BONUS_FORMAT, questData.rewardGoods.amount, questData.bonusGoods.amount)
                                   : std::to_string(questData.rewardGoods.amount);
    // Both forms arrive here as a finished string, so one localized text serves with and without a
    // bonus.
    ZuUIComponent::SetLabel(_awardCountLabel.Get(), LocalizationDB::StringFormat("SB_IP_48", amount));
}

// Steps in front of the ordinary claim: a quest reserved for the paid pass, pressed on an unpaid
// one, leads to an offer to open the pass detail, and no claim is made. Other quests go on to the
// base cell's claim.
void ZuUIL_QuestZovuza_Item::_OnClick_Btn_Receive() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    const ZuUIL_QuestPart_Zovuza* page = ShownPassPage();
    if (_questProgress && _questProgress->IsPaidIsmpassQuest() && page && page->p_ismPassProgress &&
        !page->p_ismPassProgress->paid) {
        auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
        // Without a message box the click ends here too; the paid quest is not claimed as a
        // substitute.
        if (!box) return;
        // The episode is copied because the answer comes later, when the page's progress may have
        // been replaced. The handler captures just this number and calls a static method, so it
        // needs neither the cell nor the page.
        const std::int32_t episode = page->p_ismPassProgress->episode;
        box->ShowCustomMessage(LocalizationDB::Dynamic("SB_IP_55"), LocalizationDB::Dynamic("SB_IP_54"),
                               LocalizationDB::Dynamic("이동"), LocalizationDB::Dynamic("취소"),
                               ZuE_MESSAGE_BOX_TYPE::YES_NO, [episode](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                                   // Only OK opens the detail; any other answer leaves the quest
                                   // screen as it was.
                                   if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK)
                                       ZuUIL_QuestPart_Zovuza::OpenPassDetail(episode, true);
                               });
        return;
    }
    ZuUIL_Quest_Item::_OnClick_Btn_Receive();
}

// ---------------------------------------------------------------- the page

void ZuUIL_QuestPart_Zovuza::BuildPage(pf::SceneObject& page) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    // Info and NoData are siblings that UpdateData switches between; all the pass widgets sit
    // under Info, so hiding that one object hides them together.
    pf::SceneObject* info = Place(page, "Info", 0, 0);
    pf::SceneObject* passButton = Hit<pf::ui::Sprite>(*info, "Btn_IsmpassInfo", -380, 120, 300, 120, 10)->gameObject();
    Caption(*passButton, "Label_Desc", 0, 40, 12);
    pf::SceneObject* condition = Place(*passButton, "Sprite_Condition", -100, 0);
    condition->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Caption(*condition, "Label_Lv", 0, 0, 12);
    Place(*passButton, "Slider_Progress", 40, -30)->AddComponent<ZuUISlider>();
    Caption(*passButton, "Label_Progress", 40, -30, 12);
    pf::SceneObject* card =
        Hit<pf::ui::TextureWidget>(*info, "Texture_EPCard", -380, -100, 300, 260, 10)->gameObject();
    Caption(*card, "Label_Title", 0, -100, 12);
    pf::SceneObject* time = Place(*card, "Label_Time", 0, -125);
    time->AddComponent<pf::ui::Label>()->SetDepth(12);
    // The shadow is a second label at the same place with depth 11, one below the time text at 12,
    // so it is drawn behind it.
    Place(*time, "Label_Shadow", 0, 0)->AddComponent<pf::ui::Label>()->SetDepth(11);
    time->AddComponent<ZuUIL_ExpiredTimeLabel>();
    pf::SceneObject* view = Place(*info, "ScrollView", 160, -40);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 700.f, 440.f});
    Place(*view, "Table", 0, 180)->AddComponent<pf::ui::Table>();
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    pf::SceneObject* yvPass = Place(*info, "YVPass", 160, 220);
    Caption(*yvPass, "Label_YVPass", 0, 0, 12);
    // The tip and arrow buttons are both built here, but UpdateData shows one at a time, depending
    // on whether the pass is paid.
    Button(*yvPass, "Btn_Tip", 320, 0, 13, false);
    Button(*yvPass, "Btn_Arrow", 380, 0, 13, false);

    pf::SceneObject* empty = Place(page, "NoData", 0, 0);
    Caption(*empty, "Label_NoData", 0, 40, 12);
    Button(*empty, "Button_NoData", 0, -60, 13);
}

// UpdateData calls this on every redraw, so the flag keeps the lookups and click registrations to
// a single run.
void ZuUIL_QuestPart_Zovuza::Bind() {
    if (_bound) return;
    _bound = true;
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_QuestPart_Zovuza> self(this);
    _infoObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Info"));
    if (pf::SceneObject* info = _infoObj.Get()) {
        pf::SceneObject* passButton = ZuUIButton::EventClick(info, "Btn_IsmpassInfo", [self] {
            if (self) self->OnClick_Btn_GoToIsmPassDetail();
        });
        if (passButton) {
            ZuUIComponent::SetLabel(passButton->transform(), "Label_Desc", LocalizationDB::Dynamic("QUEST_ISMPASS_BTN_01"));
            if (pf::SceneObject* condition = ZuObjectFinder::FindChild(passButton, "Sprite_Condition")) {
                _levelBgSprite = pf::Ref<pf::ui::Sprite>(condition->GetComponent<pf::ui::Sprite>());
                ZuObjectFinder::FindComponent(condition, "Label_Lv", _levelLabel, false);
            }
            if (ZuUISlider* slider = ZuObjectFinder::FindComponent(passButton, "Slider_Progress", _progressSlider, false))
                if (pf::Transform* parent = slider->transform()->parent()) slider->SetLabel(parent, "Label_Progress");
        }
        // The episode card is a second way to the same place as Btn_IsmpassInfo: both clicks open
        // the pass detail without the popup.
        if (pf::SceneObject* card = ZuUIButton::EventClick(info, "Texture_EPCard", [self] {
                if (self) self->OnClick_Btn_GoToIsmPassDetail();
            })) {
            _episodTexture = pf::Ref<pf::ui::TextureWidget>(card->GetComponent<pf::ui::TextureWidget>());
            ZuObjectFinder::FindComponent(card, "Label_Title", _episodTitleLabel, false);
            ZuObjectFinder::FindComponent(card, "Label_Time", _episodTimeLabel, false);
        }
        ZuObjectFinder::FindComponent(info, "ScrollView", _scrollView, false);
        if (pf::SceneObject* yvPass = ZuObjectFinder::FindChild(info, "YVPass")) {
            ZuObjectFinder::FindComponent(yvPass, "Label_YVPass", _yvPassLabel, false);
            // Kept for two uses: UpdateData switches its visibility, and the tooltip is placed
            // against it.
            _yvPassTipBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(yvPass, "Btn_Tip", [self] {
                if (self) self->OnClick_Btn_YVPass_Tip();
            }));
            _yvPassArrowBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(yvPass, "Btn_Arrow", [self] {
                if (self) self->OnClick_Btn_YVPass_Arrow();
            }));
        }
    }
    _emptyObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "NoData"));
    if (pf::SceneObject* empty = _emptyObj.Get()) {
        ZuUIComponent::SetLabel(empty->transform(), "Label_NoData", LocalizationDB::Dynamic("QUEST_ISMPASS_NOT_EPISODE_01"));
        if (pf::SceneObject* button = ZuUIButton::EventClick(empty, "Button_NoData", [self] {
                if (self) self->OnClick_Btn_GoToIsmPass();
            }))
            ZuUIComponent::SetLabel(button->transform(), "Label", LocalizationDB::Dynamic("QUEST_ISMPASS_BTN_01"));
    }
}

// Compares by paid target, then compare factor, then group, then quest id, each smaller number
// first. A ZOVUZA_PAID quest with factor 2 thus stands before another quest with factor 0. The
// final id step gives distinct quests a fixed order, since std::sort does not keep the input order
// of equal elements.
bool ZuUIL_QuestPart_Zovuza::SortCompare(const QuestProgress& a, const QuestProgress& b) {
    const QuestData* ra = PassRow(a.questId);
    const QuestData* rb = PassRow(b.questId);
    const bool paidA = ra && ra->questTarget == QuestTarget::ZOVUZA_PAID;
    const bool paidB = rb && rb->questTarget == QuestTarget::ZOVUZA_PAID;
    if (paidA != paidB) return paidA;
    const int fa = a.GetCompareFactor(), fb = b.GetCompareFactor();
    if (fa != fb) return fa < fb;
    // A quest without a table row counts as not paid and as group 0, so the comparison stays
    // consistent for unknown ids.
    const int ga = ra ? ra->groupId : 0, gb = rb ? rb->groupId : 0;
    if (ga != gb) return ga < gb;
    return a.questId < b.questId;
}

// Publishes the pass quests' claimable state on the shared lobby quest manager, beside the flag
// that the growth page writes.
void ZuUIL_QuestPart_Zovuza::WriteFlag(bool isClaimable) {
    ZuLobbyQuestManager::Instance().p_IsmPassQuestClear = isClaimable;
}

void ZuUIL_QuestPart_Zovuza::SetData(const std::vector<QuestProgress>& progresses) {
    // The sort works on the page's own copy; the caller's list keeps its order.
    _questProgressList = progresses;
    std::sort(_questProgressList.begin(), _questProgressList.end(), &ZuUIL_QuestPart_Zovuza::SortCompare);
    // Written before UpdateData, which returns early unless the page is shown with quests. The
    // flag is thus up to date even while another tab is open.
    WriteFlag(ClearCount(_questProgressList) > 0);
    UpdateData();
}

void ZuUIL_QuestPart_Zovuza::UpdateData() {
    if (!IsShownWithQuests()) return;
    Bind();
    // Exactly one of the two views is active afterwards.
    PassShow(_emptyObj.Get(), !p_isActiveIsmpass);
    PassShow(_infoObj.Get(), p_isActiveIsmpass);
    // Without an active pass the widgets under Info are not refreshed; they keep old values, but
    // their parent is hidden.
    if (p_isActiveIsmpass) {
        UpdateData_Episode();
        UpdateData_Level();
        UpdateData_Progress();
        UpdateData_YVPassText();
        if (ZuUIScrollView* list = _scrollView.Get()) {
            // Uses the pass cell and not the common quest cell, as the bonus text and the check
            // for a paid pass live there. It is set once, on the first redraw that finds no
            // template.
            if (!list->template_()) list->SetTemplate(ZuUIL_QuestZovuza_Item::TEMPLATE_NAME);
            list->SetData(_questProgressList, false, false);
        }
        PassShow(_yvPassTipBtnObj.Get(), IsPaid());
        PassShow(_yvPassArrowBtnObj.Get(), !IsPaid());
    }
    // Runs for both views, so the screen around the page is refreshed even when there is no active
    // pass.
    if (ZuUIL_Quest* screen = Screen()) screen->UpdateData();
}

void ZuUIL_QuestPart_Zovuza::UpdateData_Episode() {
    if (!p_ismPassProgress) return;
    const std::int32_t episode = p_ismPassProgress->episode;
    if (pf::ui::TextureWidget* card = _episodTexture.Get())
        card->SetMainTexture(ZuResourceManager::Instance().LoadTexture2D(pf::Format(CARD_FORMAT, episode), true));
    const ProductDB* products = GameDB::product();
    const Duskwarden::Model::Product* ticket = products ? products->GetZovuzaPassTicket(episode) : nullptr;
    ZuUIComponent::SetLabel(_episodTitleLabel.Get(),
                            ticket && ticket->goods ? GoodsTexts::GetName(*ticket->goods) : std::string());
    if (ZuUIL_ExpiredTimeLabel* time = _episodTimeLabel.Get()) time->SetTimer(p_ismPassProgress->expireDtm, true, false);
}

void ZuUIL_QuestPart_Zovuza::UpdateData_Level() {
    if (!p_ismPassProgress) return;
    ZuUIComponent::SetSprite(_levelBgSprite.Get(), IsPaid() ? "AP_YVBg" : "AP_FreeBg", false);
    const ZovuzaPassDB* table = GameDB::zovuzaPass();
    // The table turns the episode and its points into the step shown; without the table the label
    // reads 0.
    const std::int32_t step = table ? table->GetStep(p_ismPassProgress->episode, p_ismPassProgress->point) : 0;
    ZuUIComponent::SetLabel(_levelLabel.Get(), std::to_string(step));
}

void ZuUIL_QuestPart_Zovuza::UpdateData_Progress() {
    if (!p_ismPassProgress) return;
    if (ZuUISlider* slider = _progressSlider.Get())
        slider->SetUI(static_cast<float>(p_ismPassProgress->point % POINTS_PER_STEP), static_cast<float>(POINTS_PER_STEP));
}

// Gives the bonus total as text: the bonus of the first quest in the sorted list times the number
// of quests. With 12 quests and a first bonus of 50 it returns "600". An empty list, an unknown
// first quest or a bonus of zero or less gives an empty string.
std::string ZuUIL_QuestPart_Zovuza::BonusText() const {
    if (_questProgressList.empty()) return std::string();
    const QuestData* first = PassRow(_questProgressList.front().questId);
    if (!first || first->bonusGoods.amount <= 0) return std::string();
    // Both factors are widened before the multiplication, so the product is not limited to the
    // range of int.
    return std::to_string(static_cast<long long>(first->bonusGoods.amount) *
                          static_cast<long long>(_questProgressList.size()));
}

// A paid pass gets a fixed text; an unpaid one gets a text with the bonus total filled in.
void ZuUIL_QuestPart_Zovuza::UpdateData_YVPassText() {
    ZuUIComponent::SetLabel(_yvPassLabel.Get(), IsPaid() ? LocalizationDB::Dynamic("ZOVUZAPASS_MAIN_05")
                                                          : LocalizationDB::StringFormat("ZOVUZAPASS_MAIN_04", BonusText()));
}

void ZuUIL_QuestPart_Zovuza::OnClick_Btn_YVPass_Tip() {
    // The text is built from the quest list, so the tip stays closed when the page is not shown
    // with quests.
    if (!IsShownWithQuests()) return;
    if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>())
        tooltip->ShowMessage(std::string(), LocalizationDB::StringFormat("ZOVUZAPASS_MAIN_05_TOOLTIP", BonusText()),
                             _yvPassTipBtnObj.Get(), E_DIRECTION::BottomLeft, 0, 0);
}

// Static, so the message box handler of a cell can use it without a page. The scene is changed
// first and the detail screen is fetched and filled after that; if the manager has none, the scene
// change still stands.
void ZuUIL_QuestPart_Zovuza::OpenPassDetail(std::int32_t episode, bool isShowYVPassPopup) {
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Detail, ZuE_UI_PART::None);
    if (ZuUIL_ZovuzaPassDetail* detail = ui.p_zovuzaPassDetail())
        detail->SetData(episode, static_cast<std::int32_t>(ZuE_ZOVUZA_PASS_STATUS::ACTIVE), false, isShowYVPassPopup,
                        true, false);
}

void ZuUIL_QuestPart_Zovuza::OnClick_Btn_GoToIsmPassDetail() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    // The detail needs an episode number, so without pass progress the click does nothing.
    if (p_ismPassProgress) OpenPassDetail(p_ismPassProgress->episode, false);
}

void ZuUIL_QuestPart_Zovuza::OnClick_Btn_YVPass_Arrow() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    // Differs from the detail buttons only in the last argument, which asks the detail screen for
    // its popup as well.
    if (p_ismPassProgress) OpenPassDetail(p_ismPassProgress->episode, true);
}

// The way out of the "no data" view. It needs no episode, so it works without pass progress and
// opens the archive scene, not a pass detail.
void ZuUIL_QuestPart_Zovuza::OnClick_Btn_GoToIsmPass() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Archive, ZuE_UI_PART::None);
}
