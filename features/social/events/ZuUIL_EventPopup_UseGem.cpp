/*
 * Presents one of three kinds of gem or vote event as a scrolling list of quest goals. _UpdateData
 * requests the lists of all three kinds together, and the first reply that holds goals takes the
 * page by setting _curType; replies of the other kinds are then dropped until OnDisable resets it.
 * UpdateData dresses the page for that kind, and UpdateView sorts the goals and hands them to the
 * scroll view, whose rows read them in the item's SetData. A confirmed goal goes to
 * ZuLobbyQuestManager, and its reward event comes back through the handlers that Subscribe adds.
 */
#include "features/social/events/ZuUIL_EventPopup_UseGem.h"

#include <algorithm>
#include <any>
#include <memory>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/GlobalConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/QuestDB.h"
#include "features/social/ZuLobbyQuestManager.h"
#include "features/social/events/ZuUIL_EventPopup.h"
#include "features/social/events/ZuUIL_EventPopup_FirstInapp.h"
#include "features/social/quests/ZuUIL_Quest.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/QuestApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"
#include "ui/widgets/ZuUIScrollView.h"

using Duskwarden::Model::Goods;
using Duskwarden::Model::QuestProgress;
using Duskwarden::Model::QuestRenewalType;

namespace {

// Caption colours of a goal's state: gray for expired or rewarded goals, blue for one still in
// progress. A goal ready to collect uses white instead.
constexpr pf::Color32 USE_GEM_GRAY_COLOR{142, 142, 142, 255};
constexpr pf::Color32 USE_GEM_BLUE_COLOR{119, 202, 255, 255};

void UseGemShow(pf::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void UseGemLoading(bool shown) {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(shown, 10.f);
}

// The texts of one kind of gem event.
struct UseGemTexts {
    // The value UseGemTextsOf searches by; a kind without an entry gets no texts.
    QuestRenewalType kind;
    const char* pageLabel;
    // The name of a texture, passed to CreateTexture, unlike the other strings here, which are
    // localization keys.
    const char* banner;
    const char* title;
    const char* contents;
};

// The table is static, so the returned pointer stays valid after the call. Null means the kind is
// not one of the three events.
const UseGemTexts* UseGemTextsOf(QuestRenewalType kind) {
    static const UseGemTexts texts[] = {
        {QuestRenewalType::GEM_ACCESSCODE_EVENT, "SB_GA_004", "Banner_Event_GemCharge", "SB_GA_004", "SB_GA_002"},
        {QuestRenewalType::VOTE_SPEND_EVENT, "BN_VU_002", "Banner_event_Vote", "SB_VU_001", "SB_VU_002"},
        {QuestRenewalType::GEM_ACCUMULATE_EVENT, "SB_GC_001", "Banner_Event_GemCharge", "SB_GC_001", "SB_GC_002"},
    };
    for (const UseGemTexts& entry : texts)
        if (entry.kind == kind) return &entry;
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------- the template

void ZuUIL_EventPopup_UseGem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    Caption(root, "Label", -400, 250, 12);
    Place(root, "Texture_Banner", 0, 200)->AddComponent<pf::ui::TextureWidget>()->SetDepth(10);
    Caption(root, "Label_Title", 0, 250, 12);
    Caption(root, "Label_Contents", 0, 200, 12);
    Caption(root, "Label_Time", 300, 250, 12);
    Caption(root, "Label_Tip", -300, -280, 12);
    Caption(root, "Label_TipTitle", -300, -250, 12);
    // Two pictures at the same spot: UpdateData shows one of them, depending on the kind.
    Place(root, "Texture_Zuzed", -450, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(10);
    Place(root, "Texture_Image", -450, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(10);
    Hit<pf::ui::Sprite>(root, "Button_MemoryTip", 300, -250, 48, 48, 12);
    Hit<pf::ui::Sprite>(root, "Button_CreditTip", 360, -250, 48, 48, 12);
    // The button sits inside its own object, so hiding GoToShop removes the button with it.
    pf::SceneObject* shop = Place(root, "GoToShop", 400, -260);
    Button(*shop, "Btn_Main", 0, 0, 10);
    pf::SceneObject* view = Place(root, "ScrollView", 150, -20);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    // Centre and size of the visible window: 380 high puts its upper edge at 190, so the table at
    // y = 160 begins 30 units below it.
    clip->SetBaseClipRegion({0.f, 0.f, 700.f, 380.f});
    Place(*view, "Table", 0, 160)->AddComponent<pf::ui::Table>();
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    // Added last, so that the children are there for Find, which searches a single time.
    root.AddComponent<ZuUIL_EventPopup_UseGem>();
}

void ZuUIL_EventPopup_UseGem_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    Place(root, "Sprite_Icon", -300, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Caption(root, "Label_Title", -100, 20, 12);
    Caption(root, "Label_Summary", -100, -20, 12);
    Caption(root, "Label_Amount", -300, -40, 12);
    Button(root, "Btn_ConfirmButton", 280, 0, 11, false);
    // The caption has a name of its own, the one _Init searches for, and hangs under the button,
    // so it is hidden together with it.
    if (pf::SceneObject* confirm = ZuObjectFinder::FindChild(&root, "Btn_ConfirmButton"))
        Caption(*confirm, "Label_ConfirmButton", 0, 0, 12);
    // Same place as the button but at a higher depth than the button and its caption, so the mark
    // is drawn over them.
    Place(root, "Clear", 280, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(13);
    root.AddComponent<ZuUIL_EventPopup_UseGem_Item>();
}

// ---------------------------------------------------------------- the page

void ZuUIL_EventPopup_UseGem::Awake() { Find(); }

// Called by both Awake and _UpdateData; the flag keeps a second run from registering the click
// handlers again.
void ZuUIL_EventPopup_UseGem::Find() {
    if (_found) return;
    _found = true;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Texture_Banner", _texBanner, false);
    ZuObjectFinder::FindComponent(go, "Label_Title", _lblTitle, false);
    ZuObjectFinder::FindComponent(go, "Label_Contents", _lblDesc, false);
    ZuObjectFinder::FindComponent(go, "Label_Time", _lblTime, false);
    // The same object is looked up twice: as a plain label for the fixed texts of two kinds, and
    // as a countdown for the accumulate kind.
    ZuObjectFinder::FindComponent(go, "Label_Time", _timeLabel, true);
    ZuObjectFinder::FindComponent(go, "Label_Tip", _lblTip, false);
    ZuObjectFinder::FindComponent(go, "Label_TipTitle", _lblTipTitle, false);
    ZuObjectFinder::FindComponent(go, "ScrollView", _scr, false);
    // The row template has to be known before the list gets data; _UpdateData calls Find before it
    // sends the requests, which ensures that.
    if (ZuUIScrollView* list = _scr.Get()) list->SetTemplate(ITEM_TEMPLATE);
    _goGoToShop = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "GoToShop"));
    _goTexZuzed = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Texture_Zuzed"));
    _goTexImage = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Texture_Image"));
    pf::Ref<ZuUIL_EventPopup_UseGem> self(this);
    _goBtnMemoryTip = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Button_MemoryTip", [self] {
        if (self) self->OnClick_Btn_TipMemoty();
    }));
    _goBtnCreditTip = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Button_CreditTip", [self] {
        if (self) self->OnClick_Btn_TipCredit();
    }));
    // The main button is searched below GoToShop, and its caption is set only if the button was
    // found.
    if (pf::SceneObject* shop = _goGoToShop.Get())
        if (pf::SceneObject* main = ZuUIButton::EventClick(shop, "Btn_Main", [] { OnClick_Btn_GotoShop(); }))
            ZuUIManager::Instance().SetUILabel(main, "Label", LocalizationDB::Dynamic("SB_GC_008"), false);
}

// Unlike the first-purchase page, this one takes nothing from the attendance record; its content
// comes from the three quest lists.
void ZuUIL_EventPopup_UseGem::_UpdateData() {
    Find();
    Subscribe();
    UseGemLoading(true);
    pf::Ref<ZuUIL_EventPopup_UseGem> self(this);
    // Pairs each request with the kind its reply stands for, because the handler passes that kind
    // on to UpdateData. The order here is no priority: what counts is which reply with goals
    // arrives first.
    const std::pair<QuestApi::RequestPtr (*)(), QuestRenewalType> lists[] = {
        {&QuestApi::GemEventList, QuestRenewalType::GEM_ACCESSCODE_EVENT},
        {&QuestApi::VoteEventList, QuestRenewalType::VOTE_SPEND_EVENT},
        {&QuestApi::GemAccumulateEventList, QuestRenewalType::GEM_ACCUMULATE_EVENT},
    };
    for (const auto& [request, kind] : lists) {
        // The kind is copied by an initialised capture, since a structured binding cannot be
        // captured by name in C++17, and the loop variable is gone when the reply arrives.
        RequestDelegate::request<QuestApi::ListResult>(
            request(), [self, kind = kind](std::optional<RequestDelegateError> error,
                                           std::optional<QuestApi::ListResult> result) {
                // Comes before the checks, so that the overlay is also taken down on an error or
                // when the page no longer exists.
                UseGemLoading(false);
                if (error) {
                    ZuLogger::LogError(error->message);
                    return;
                }
                // An empty list must not reach UpdateData: it would set _curType and shut out the
                // kind that does have goals.
                if (!self || !result || !result->progressList || result->progressList->empty()) return;
                self->UpdateData(kind, *result->progressList);
            });
    }
}

void ZuUIL_EventPopup_UseGem::UpdateData(QuestRenewalType type, const std::vector<QuestProgress>& list) {
    // The first kind to arrive keeps the page. If the vote list comes first, a later accumulate
    // list returns here and changes nothing.
    if (_curType != QuestRenewalType::NONE) return;
    _curType = type;
    // The accumulate kind has its own picture and the way to the shop; the other two share the
    // second picture and have no shop button.
    const bool accumulate = type == QuestRenewalType::GEM_ACCUMULATE_EVENT;
    UseGemShow(_goTexImage.Get(), accumulate);
    UseGemShow(_goGoToShop.Get(), accumulate);
    UseGemShow(_goTexZuzed.Get(), !accumulate);
    // The first goal's expiry stands for the whole event. It is read before UpdateView sorts, so
    // it is the first in the order of the reply, and before SetTimer, which uses it.
    if (!list.empty()) _expiredTime = list.front().expireDtm;
    if (const UseGemTexts* texts = UseGemTextsOf(type)) {
        // The caption of this page's entry in the popup is set here because the kind is not known
        // until a reply arrives.
        if (ZuUIL_EventPopup* popup = ZuUIPopupManager::Instance().p_event<ZuUIL_EventPopup>())
            popup->SetTitleLabel(ZuUIL_EventPopup::eventUseGemIndex, LocalizationDB::Dynamic(texts->pageLabel));
        ZuUIManager::Instance().CreateTexture(_texBanner.Get(), texts->banner);
        ZuUIComponent::SetLabel(_lblTitle.Get(), LocalizationDB::Dynamic(texts->title));
        ZuUIComponent::SetLabel(_lblDesc.Get(), LocalizationDB::Dynamic(texts->contents));
        // Two kinds write a fixed text into the time label; the accumulate kind fills the tip
        // labels and starts the countdown on that same label.
        switch (type) {
        case QuestRenewalType::GEM_ACCESSCODE_EVENT:
            ZuUIComponent::SetLabel(_lblTime.Get(), LocalizationDB::Dynamic("SB_GA_003"));
            break;
        case QuestRenewalType::VOTE_SPEND_EVENT:
            ZuUIComponent::SetLabel(_lblTime.Get(), LocalizationDB::Dynamic("SB_VU_003"));
            break;
        case QuestRenewalType::GEM_ACCUMULATE_EVENT:
            ZuUIComponent::SetLabel(_lblTipTitle.Get(), LocalizationDB::Dynamic("SB_GC_006"));
            ZuUIComponent::SetLabel(_lblTip.Get(), LocalizationDB::Dynamic("SB_GC_007"));
            SetTimer();
            break;
        default: break;
        }
    }
    if (pf::ui::TextureWidget* banner = _texBanner.Get()) banner->gameObject()->SetActive(true);
    UpdateView(list);
}

void ZuUIL_EventPopup_UseGem::SetTimer() {
    ZuUIL_ExpiredTimeLabel* label = _timeLabel.Get();
    if (!label) return;
    if (_expiredTime == pf::DateTime::Now()) {
        label->gameObject()->SetActive(false);
        return;
    }
    label->SetTimer(_expiredTime, false, true);
}

// Sorts by compare factor, smaller first, and then by quest id. The id settles ties because
// std::sort does not keep equal elements in order: factor and id pairs (1, 7), (1, 5), (0, 9) come
// out as ids 9, 5, 7.
bool ZuUIL_EventPopup_UseGem::ProgressCompare(const QuestProgress& a, const QuestProgress& b) {
    const int fa = a.GetCompareFactor(), fb = b.GetCompareFactor();
    if (fa != fb) return fa < fb;
    return a.questId < b.questId;
}

// Takes the list by value, so sorting does not disturb the caller's copy. An empty list leaves the
// rows already shown.
void ZuUIL_EventPopup_UseGem::UpdateView(std::vector<QuestProgress> list) {
    if (list.empty()) return;
    std::sort(list.begin(), list.end(), &ProgressCompare);
    // Kept in a member, so the sorted goals outlive this call.
    _shownList = std::move(list);
    if (ZuUIScrollView* view = _scr.Get()) view->SetData(_shownList, false, false);
}

// Rewards of gem events are handled by the same code as those of the quest screen.
void ZuUIL_EventPopup_UseGem::ReceiveReward(bool expired, const Goods* reward) {
    ZuUIL_Quest::ReceiveReward(expired, reward);
}

void ZuUIL_EventPopup_UseGem::OnClick_Btn_GotoShop() { ZuUIL_EventPopup_FirstInapp::OnClick_Btn_Charging(); }

// The tooltip is anchored to the button that was clicked.
void ZuUIL_EventPopup_UseGem::OnClick_Btn_TipMemoty() {
    if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>())
        tooltip->ShowMessageFromGameText("SB_GA_TOOLTIP_EM", _goBtnMemoryTip.Get(), E_DIRECTION::BottomRight, 0, 0);
}

void ZuUIL_EventPopup_UseGem::OnClick_Btn_TipCredit() {
    if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>())
        tooltip->ShowMessageFromGameText("SB_GA_TOOLTIP_CD", _goBtnCreditTip.Get(), E_DIRECTION::BottomRight, 0, 0);
}

// _UpdateData calls this on every run. Without the flag each run would add two more handlers and
// overwrite the tokens needed to remove the earlier ones.
void ZuUIL_EventPopup_UseGem::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    ZuLobbyQuestManager& quests = ZuLobbyQuestManager::Instance();
    pf::Ref<ZuUIL_EventPopup_UseGem> self(this);
    _updateToken = quests.OnUpdateGemEvent.Add([self] {
        if (self) self->_UpdateData();
    });
    _rewardToken = quests.OnGetRewards.Add([self](bool expired, const Goods* reward) {
        if (self) self->ReceiveReward(expired, reward);
    });
}

// The flag makes a second call harmless, so OnDisable followed by OnDestroy removes the handlers
// once.
void ZuUIL_EventPopup_UseGem::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    ZuLobbyQuestManager& quests = ZuLobbyQuestManager::Instance();
    quests.OnUpdateGemEvent.Remove(_updateToken);
    quests.OnGetRewards.Remove(_rewardToken);
}

// Empty because subscribing is left to _UpdateData, which runs when the page gets its data.
void ZuUIL_EventPopup_UseGem::OnEnable() {}

void ZuUIL_EventPopup_UseGem::OnDisable() {
    Unsubscribe();
    // Frees the page for the next showing; while a kind is set, UpdateData turns every list away.
    _curType = QuestRenewalType::NONE;
}

void ZuUIL_EventPopup_UseGem::OnDestroy() { Unsubscribe(); }

// ---------------------------------------------------------------- a goal

void ZuUIL_EventPopup_UseGem_Item::_Init() {
    // The names searched here are those the item's BuildTemplate gives its children.
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Sprite_Icon", _sprIcon, false);
    ZuObjectFinder::FindComponent(go, "Label_Title", _lblTitle, false);
    ZuObjectFinder::FindComponent(go, "Label_Summary", _lblSummary, false);
    ZuObjectFinder::FindComponent(go, "Label_Amount", _lblAmount, false);
    ZuObjectFinder::FindComponent(go, "Label_ConfirmButton", _lblBtnLabel, false);
    pf::Ref<ZuUIL_EventPopup_UseGem_Item> self(this);
    _goBtnConfirm = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Btn_ConfirmButton", [self] {
        if (self) self->OnClick_Btn_Confirm();
    }));
    _goClear = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Clear"));
    UseGemShow(_goClear.Get(), false);
    ZuUIComponent::SetLabel(_lblAmount.Get(), LocalizationDB::Dynamic("보상"));
}

// The pointer form of any_cast yields null for a value of another type instead of throwing. The
// goal is then forgotten, which makes the confirm click do nothing.
void ZuUIL_EventPopup_UseGem_Item::SetData(const std::any& data) {
    const auto* progress = std::any_cast<QuestProgress>(&data);
    if (!progress) {
        _info.reset();
        return;
    }
    _info = *progress;
    const QuestDB* table = GameDB::quest();
    // The row supplies icon, title, amount and summary. If it is absent that is logged, and the
    // state part below still runs, because it needs only the progress.
    if (const QuestData* row = table ? table->Find(progress->questId) : nullptr) {
        const auto atlasType = GoodsTexts::GetSpriteAtlas(row->rewardGoods);
        auto* resources = dw::RoleOf<dw::CoreResources>();
        pf::ui::Atlas* atlas =
            atlasType && resources ? resources->LoadAtlas(PfEnumTable(*atlasType).ToString(*atlasType)) : nullptr;
        const std::string sprite = GoodsTexts::GetSpriteName(row->rewardGoods).value_or(std::string());
        // Without a loaded atlas the sprite is set by its name alone.
        if (atlas)
            ZuUIComponent::SetSprite(_sprIcon.Get(), atlas, sprite, false);
        else
            ZuUIComponent::SetSprite(_sprIcon.Get(), sprite, false);
        // The table needs no further test here, because a row can only have come from an existing
        // table.
        ZuUIComponent::SetLabel(_lblTitle.Get(), table->GetQuestProgressLabel(*progress, true));
        ZuUIComponent::SetLabel(_lblAmount.Get(), GoodsTexts::GetAmount(row->rewardGoods));
        ZuUIComponent::SetLabel(_lblSummary.Get(), row->getQuestTypeTitle());
    } else {
        ZuLogger::LogError("[EventUseGem] no quest row for goal " + std::to_string(progress->questId));
    }
    // Back to a common start before the state is chosen, since the same row may be filled again:
    // the branches below set only what differs from a hidden button, a hidden mark and a gray
    // caption.
    UseGemShow(_goBtnConfirm.Get(), false);
    pf::ui::Label* label = _lblBtnLabel.Get();
    ZuUIComponent::SetLabelEffColor(label, pf::Color::FromColor32({0, 0, 0, 255}));
    ZuUIComponent::SetColor(label, pf::Color::FromColor32(USE_GEM_GRAY_COLOR));
    UseGemShow(_goClear.Get(), false);
    std::string key;
    // The order decides between overlapping states. A goal that is cleared but expired counts as
    // expired and gets no button; one that is both cleared and rewarded gets the mark, not the
    // button.
    if (progress->isExpired()) {
        key = "만료";
    } else if (progress->rewarded) {
        UseGemShow(_goClear.Get(), true);
        key = "완료";
    } else if (progress->cleared) {
        // The one state in which the button is shown, matching the test in OnClick_Btn_Confirm.
        UseGemShow(_goBtnConfirm.Get(), true);
        ZuUIComponent::SetColor(label, pf::Color::FromColor32({255, 255, 255, 255}));
        ZuUIComponent::SetLabelEffColor(label, pf::Color::FromColor32(GlobalConfig::ACTIVE_BUTTON_LABEL_COLOR));
        key = "획득";
    } else {
        ZuUIComponent::SetColor(label, pf::Color::FromColor32(USE_GEM_BLUE_COLOR));
        key = "QUEST_BTN_CONDITION_01";
    }
    ZuUIComponent::SetLabel(label, LocalizationDB::Dynamic(key));
}

// Tests the copy of the goal taken in SetData, so a click without a goal, before it is cleared or
// after its reward was taken sends nothing.
void ZuUIL_EventPopup_UseGem_Item::OnClick_Btn_Confirm() {
    if (!_info || !_info->cleared || _info->rewarded) return;
    // Clear_GemEvent is reached by the three gem event kinds alone; a goal with another renewal
    // type is ignored.
    if (_info->renewalType != QuestRenewalType::GEM_ACCESSCODE_EVENT &&
        _info->renewalType != QuestRenewalType::VOTE_SPEND_EVENT &&
        _info->renewalType != QuestRenewalType::GEM_ACCUMULATE_EVENT)
        return;
    ZuLobbyQuestManager::Instance().Clear_GemEvent(*_info);
}
