/*
 * Fills a research room tab from ZuPickUpDraw's current event and carries one pick from the button
 * press to the closed result. Awake looks up by name the children that BuildTemplate placed, and
 * _ChangePart fills them and clears the state of the last pick. A confirmed press goes to
 * ZuPickUpDraw::Draw; its result passes through OnPicked, PlayEffect, SelectRewardItem and the
 * popup to OnResultClosed. Those steps share _bindProvideResult, _bindRewardItemIdx and
 * _isLastPick, which OnPicked must set before the routine starts. _isPlayEffect holds off the draw
 * button and the back key from the start of the run until _ChangePart clears it.
 */
#include "features/shop/research/ZuUIL_TechnologyPart_ConfirmedPickUp.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/shop/research/PickUpBoxParts.h"
#include "features/shop/research/ZuPickUpDraw.h"
#include "features/shop/research/ZuResearchRoom.h"
#include "features/shop/research/ZuUIL_Tecgnology_ConfirmedPickUp_Widgets.h"
#include "features/shop/research/ZuUIL_TechnologyConfirmedPickUp.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/UserApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/MathUtil.h"
#include "platform/lib/NumberFormat.h"
#include "platform/lib/Random.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ProvideResult;

namespace {

// Asked for at each use instead of being kept, because the shortage box opens from a callback that
// runs long after the press. The result can be null, so callers check it.
dw::IMessageBox* Box() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

} // namespace

// The names given here are the ones Awake searches for, so a rename has to be made in both places.
void ZuUIL_TechnologyPart_ConfirmedPickUp::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    Place(root, "Texture_Bg", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(1);
    Button(root, "Button_Tip", 500, 300, 5);
    Button(root, "Button_Gacha_One", 400, -300, 5, false);
    // The price label is placed under the button, not under the root: Awake searches for
    // "Label_Money" beneath the button it gets back from EventClick.
    Caption(*ZuObjectFinder::FindChild(&root, "Button_Gacha_One"), "Label_Money", 0, 0, 6);
    Place(root, "Label_Time", 400, -240)->AddComponent<pf::ui::Label>()->SetDepth(6);
    ZuObjectFinder::FindChild(&root, "Label_Time")->AddComponent<ZuUIL_ExpiredTimeLabel>();
    ZuUIL_Tecgnology_ConfirmedPickUp_MainItem::Build(*Place(root, "MainGoods", -400, 150));
    pf::SceneObject* grid = Place(root, "SubGoods", -200, 0);
    // Five items to a row: i = 7 makes "SubItem_8" at x = 130 * 2 = 260 and y = -150 * 1 = -150.
    for (int i = 0; i < SUB_ITEM_COUNT; ++i)
        ZuUIL_Tecgnology_ConfirmedPickUp_SubItem::Build(*grid, "SubItem_" + std::to_string(i + 1),
                                                        130.f * (i % 5), -150.f * (i / 5));
    ZuUIL_Tecgnology_ConfirmedPickUp_Info::Build(*Place(root, "Info", 0, 0), SUB_ITEM_COUNT, SUB_ITEM_COUNT);
    // Covers the whole 1920 x 1080 layout at depth 40, above the depths 1 to 6 used for the
    // background, buttons and labels. It has to be switched off for the tab to be usable, which
    // _ChangePart does.
    dw::templates::Hit<pf::ui::Sprite>(root, "Block", 0, 0, 1920, 1080, 40);
    // Added last, when the children that Awake looks up are in place.
    root.AddComponent<ZuUIL_TechnologyPart_ConfirmedPickUp>();
}

// A child that is not found leaves its reference empty, and the later methods test each reference
// before using it. The click handlers hold a pf::Ref and test it too, so a press after the tab is
// gone does nothing.
void ZuUIL_TechnologyPart_ConfirmedPickUp::Awake() {
    pf::SceneObject* self = gameObject();
    pf::Ref<ZuUIL_TechnologyPart_ConfirmedPickUp> me(this);
    _tipBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(self, "Button_Tip", [me] {
        if (me) me->OnClick_Btn_Tip();
    }));
    pf::SceneObject* pick = ZuUIButton::EventClick(self, "Button_Gacha_One", [me] {
        if (me) me->OnClick_Btn_Gacha_One();
    });
    _gachaOneMoneyLabel =
        pf::Ref<pf::ui::Label>(pick ? ZuObjectFinder::FindComponent<pf::ui::Label>(pick, "Label_Money", true) : nullptr);
    _bgTexture = pf::Ref<pf::ui::TextureWidget>(ZuObjectFinder::FindComponent<pf::ui::TextureWidget>(self, "Texture_Bg", true));
    if (pf::SceneObject* main = ZuObjectFinder::FindChild(self, "MainGoods"))
        _mainItem = pf::Ref<ZuUIL_Tecgnology_ConfirmedPickUp_MainItem>(main->GetComponent<ZuUIL_Tecgnology_ConfirmedPickUp_MainItem>());
    // A widget's position in this list is what SetData_SubItems, HighlightOnly and
    // _bindRewardItemIdx count by, so the order must match the order of the prizes in the box.
    for (auto* item : self->GetComponentsInChildren<ZuUIL_Tecgnology_ConfirmedPickUp_SubItem>(true)) _subItems.emplace_back(item);
    if (pf::SceneObject* time = ZuObjectFinder::FindChild(self, "Label_Time"))
        _expiredTimeLabel = pf::Ref<ZuUIL_ExpiredTimeLabel>(time->GetComponent<ZuUIL_ExpiredTimeLabel>());
    if (pf::SceneObject* info = ZuObjectFinder::FindChild(self, "Info")) {
        _info = pf::Ref<ZuUIL_Tecgnology_ConfirmedPickUp_Info>(info->GetComponent<ZuUIL_Tecgnology_ConfirmedPickUp_Info>());
        if (_info) _info->InitComponent();
    }
    _blockObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Block"));
}

void ZuUIL_TechnologyPart_ConfirmedPickUp::Start() {
    if (_info) _info->Close();
}

// True means the key press was used up here. During a pick it is swallowed, so the player cannot
// leave before the result; an open information panel takes it next; otherwise false hands it back
// to the caller.
bool ZuUIL_TechnologyPart_ConfirmedPickUp::_OnBack() {
    if (_isPlayEffect) return true;
    if (_info && _info->gameObject()->ActiveSelf()) {
        _info->Close();
        return true;
    }
    return false;
}

// Runs on entering the tab and again after a pick or a read-back, so it has to be repeatable.
// Without a current event the price is emptied and the prizes keep what they showed before.
void ZuUIL_TechnologyPart_ConfirmedPickUp::_ChangePart() {
    auto* room = dynamic_cast<ZuResearchRoom*>(p_scene());
    if (room) room->RequestShow(ZuE_UI_PART::L_Technology_ConfirmedPickUp);
    SetPrice();
    const PickUpApi::PickUpEvent* event = ZuPickUpDraw::CurrentEvent();
    if (room && event) {
        // Shown only when a picture is about to be requested, since SetBgTexture is what hides the
        // spinner again.
        room->ShowSpinner(true, 1.5f);
        pf::Ref<ZuUIL_TechnologyPart_ConfirmedPickUp> me(this);
        // The tab's background is always the Korean picture.
        const pf::JsonValue hash = event->json.Get("bigSizeImageHash");
        room->LoadPromotionTexture(*this, {"ko", event->bigSizeImage(), hash.IsString() ? hash.AsString() : std::string()},
                                   [me](pf::Texture* texture) {
                                       if (me) me->SetBgTexture(texture);
                                   });
    }
    // When the countdown ends, the scene is changed to this same tab, so it is entered again with
    // the event's state at that time. An event without an end time sets no timer.
    if (_expiredTimeLabel && event)
        if (const std::optional<pf::DateTime> end = event->endDtm())
            _expiredTimeLabel->SetTimer(*end, false, true, [] {
                ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::L_Technology_ConfirmedPickUp);
            });
    SetData_MainItem();
    SetData_SubItems();
    if (_info) _info->UpdateData();
    // The pick's state is cleared after the widgets are filled, and the block is lifted last. This
    // is the one place that sets _isPlayEffect back to false, so every way of staying on the tab
    // after a pick must come through here.
    _isPlayEffect = false;
    _bindProvideResult.reset();
    _bindRewardItemIdx = -1;
    _isLastPick = false;
    if (_blockObj) _blockObj->SetActive(false);
}

// The price depends on how many prizes are drawn already. NextPrice gives a pair: first is the
// currency, second the amount shown here. With no event or no price the label becomes empty, not
// stale.
void ZuUIL_TechnologyPart_ConfirmedPickUp::SetPrice() {
    const PickUpApi::PickUpEvent* event = ZuPickUpDraw::CurrentEvent();
    const auto next = event ? ZuPickUpDraw::NextPrice(*event, ZuPickUpDraw::DrawnCount()) : std::nullopt;
    ZuUIComponent::SetLabel(_gachaOneMoneyLabel.Get(),
                            next ? LocalizationDB::StringFormat("{0} 소모", pf::ToString(next->second)) : std::string());
}

void ZuUIL_TechnologyPart_ConfirmedPickUp::SetData_MainItem() {
    const PickUpApi::PickUpEvent* event = ZuPickUpDraw::CurrentEvent();
    if (!event || !_mainItem) return;
    const auto main = ZuPickUpDraw::MainGoods(event->goodsList());
    if (!main) return;
    // The gauge is measured against the number of widgets, not the size of the box: three draws
    // with ten widgets asks for MainGauge(3, 10). It is 0 when no event exists.
    const float gauge = ZuPickUpDraw::IsExistPickUpEvent()
                            ? ZuPickUpDraw::MainGauge(ZuPickUpDraw::DrawnCount(), _subItems.size())
                            : 0.f;
    _mainItem->SetData(*main, ZuPickUpDraw::IsGetItem(*main), gauge);
}

void ZuUIL_TechnologyPart_ConfirmedPickUp::SetData_SubItems() {
    const PickUpApi::PickUpEvent* event = ZuPickUpDraw::CurrentEvent();
    if (!event) return;
    // Taken once before the loop, so the size test and the entries come from the same list. A box
    // of 12 with ten widgets shows its first ten prizes.
    const std::vector<PickUpApi::PickUpEventGoods> box = event->goodsList();
    for (std::size_t k = 0; k < _subItems.size(); ++k) {
        if (!_subItems[k]) continue;
        // A box smaller than the layout leaves the spare items hidden rather
        // than showing empty prizes.
        _subItems[k]->gameObject()->SetActive(k < box.size());
        if (k < box.size()) _subItems[k]->SetData(box[k], ZuPickUpDraw::IsGetItem(box[k]));
    }
}

void ZuUIL_TechnologyPart_ConfirmedPickUp::OnClick_Btn_Tip() {
    // _OnBack tests this same active state, so the next back press closes the panel before it can
    // leave the tab.
    if (_info) _info->gameObject()->SetActive(true);
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = pickupbox::NaviBar()) bar->gameObject()->SetActive(false);
}

void ZuUIL_TechnologyPart_ConfirmedPickUp::OnClick_Btn_Gacha_One() {
    // One pick at a time: the block covers the button while one is presented.
    if (_isPlayEffect) return;
    // A matchmaking wait ends the press here, before the confirmation and the draw.
    auto* lobby = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>();
    if (dw::IMatchingUI* matching = lobby ? lobby->p_matchingUI() : nullptr; matching && matching->IsWaiting(true))
        return;
    dw::IMessageBox* box = Box();
    // The event can run out while the tab is open, so it is tested at the press. The dereference
    // of CurrentEvent below relies on this test.
    if (!ZuPlayerInfo::Get().IsActiveConfirmedPickUpEvent()) {
        if (box) box->ShowMessageFromGameText("DECIDED_PICKUP_EXPIRE_SP_01", ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        return;
    }
    // The answer arrives later, so the event, the price and the drawn list are copied into the
    // callback. The amount the player agreed to is then the amount checked against the currency.
    const PickUpApi::PickUpEvent event = *ZuPickUpDraw::CurrentEvent();
    // Read before the draw on purpose: a later list could already hold the new prize, which would
    // then be missing from the highlight run. Its size is also the draw number, so with three
    // prizes drawn NextPrice receives 3.
    const std::vector<std::int32_t> drawnBefore = ZuPickUpDraw::DrawnIndexes();
    const auto next = ZuPickUpDraw::NextPrice(event, drawnBefore.size());
    if (!next) {
        ZuLogger::LogError("[ZuUIL_TechnologyPart_ConfirmedPickUp] no price for draw " + std::to_string(drawnBefore.size()));
        return;
    }
    if (!box) return;
    pf::Ref<ZuUIL_TechnologyPart_ConfirmedPickUp> me(this);
    box->ShowMessage(LocalizationDB::StringFormat("DECIDED_PICKUP_TRY_POPUP_DESC_01", pf::ToString(next->second)),
                     LocalizationDB::Dynamic("DECIDED_PICKUP_TRY_POPUP_TITLE_01"), ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                     [me, event, next, drawnBefore](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                         // The tab may have been destroyed while the box was open, so the
                         // reference is tested along with the answer.
                         if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK || !me) return;
                         // Tested when the player answers, not at the press, so the balance is the
                         // one held just before the draw is requested.
                         if (!ZuPlayerInfo::Get().IsEnoughCurrency(next->first, next->second)) {
                             if (dw::IMessageBox* shortage = Box())
                                 shortage->ShowCustomMessage(
                                     LocalizationDB::Dynamic("보석부족"), LocalizationDB::Dynamic("알림"),
                                     LocalizationDB::Dynamic("구매하기"), LocalizationDB::Dynamic("취소"),
                                     ZuE_MESSAGE_BOX_TYPE::OK_CANCEL, [](ZuE_MESSAGE_BOX_CONFIRM_TYPE shop) {
                                         if (shop == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK)
                                             ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop,
                                                                                 ZuE_UI_PART::L_Shop_IAP);
                                     });
                             return;
                         }
                         // Exactly one kind of follow-up is wanted here: a usable result starts
                         // the presentation, while the second callback refills the tab without
                         // one.
                         ZuPickUpDraw::Draw(
                             event,
                             [me, drawnBefore](const PickUpApi::PickUpResult& result) {
                                 if (me) me->OnPicked(result, drawnBefore);
                             },
                             [me] {
                                 if (me) me->OnReadBack();
                             });
                     });
}

// Puts the grant into the player's data first and presents it afterwards, so the inventory and
// skins are up to date even if the run is cut short.
void ZuUIL_TechnologyPart_ConfirmedPickUp::OnPicked(const PickUpApi::PickUpResult& result,
                                                    const std::vector<std::int32_t>& drawnBefore) {
    const std::vector<ProvideResult>& granted = result.provideResult.results;
    // The drawn prize: the first grant, or the reply's own goods when the
    // server sent it without a grant list.
    ProvideResult drawn = granted.empty() ? result.provideResult : granted.front();
    ZuInvenManager* inven = ZuPlayerInfo::Get().p_invenManager.get();
    if (drawn.invenGoods && inven) inven->Update(*drawn.invenGoods, true);
    // The potential list is requested again without a callback; the run does not wait for the
    // reply.
    if (drawn.rouletteGoods && drawn.rouletteGoods->goodsType() == GoodsType::POTENTIAL_SKILL)
        UserApi::RequestPotentialList(nullptr);
    if (drawn.characterSkin) ZuPlayerInfo::Get().ChangeCharacterSkinData(*drawn.characterSkin);
    _isLastPick = ZuPickUpDraw::IsBoxEnd(result);
    // The reply counts prizes from 1 and the widgets from 0: prize 7 becomes position 6. A 0
    // becomes -1, which SelectRewardItem treats as outside the box.
    _bindRewardItemIdx = result.userPickUpLastIndex - 1;
    // Moved only after the lines above have read it; from here on the popup's data is in
    // _bindProvideResult.
    _bindProvideResult = std::move(drawn);
    // Ends an earlier run first, since two runs would fight over the highlight.
    StopAllRoutines();
    StartRoutine(PlayEffect(drawnBefore));
}

// Every widget is told its state, so the previous highlight goes out in the same pass. A position
// of -1 matches none and clears them all.
void ZuUIL_TechnologyPart_ConfirmedPickUp::HighlightOnly(int position) {
    for (std::size_t i = 0; i < _subItems.size(); ++i)
        if (_subItems[i]) _subItems[i]->Select(static_cast<int>(i) == position);
}

// The list is taken by value because the routine goes on after OnPicked has returned, when a
// reference to the caller's list might no longer be valid.
pf::Routine ZuUIL_TechnologyPart_ConfirmedPickUp::PlayEffect(std::vector<std::int32_t> rewardedIdxListBeforePick) {
    _isPlayEffect = true;
    if (_blockObj) _blockObj->SetActive(true);
    _shownIndexes.clear();
    // For the box's last prize the run is skipped and the prize is highlighted at once.
    if (!_isLastPick) {
        std::vector<std::int32_t> pool;
        for (std::size_t k = 0; k < _subItems.size(); ++k) {
            // A missing widget counts as index 0, which the test below rejects. With prizes 1 to
            // 10 and 2 and 5 drawn before, the pool holds eight indexes, among them the one just
            // won.
            const std::int32_t index = _subItems[k] ? _subItems[k]->p_goods().index : 0;
            if (index > 0 && std::find(rewardedIdxListBeforePick.begin(), rewardedIdxListBeforePick.end(), index) ==
                                 rewardedIdxListBeforePick.end())
                pool.push_back(index);
        }
        const float start = pf::Time::TimeSinceStart();
        std::int32_t last = -1;
        while (pf::Time::TimeSinceStart() - start < EFFECT_TIME) {
            if (pool.empty()) {
                // The wait hands control back to the engine; without it the loop would spin inside
                // one frame and the clock would not move on.
                co_await pf::NextFrame{};
                continue;
            }
            const std::int32_t p = pool[static_cast<std::size_t>(pf::EngineRandom::Range(0, static_cast<int>(pool.size())))];
            // Showing the same prize twice running would look like a stall, so another is tried on
            // the next frame, without a sound. A pool of one is highlighted once and then waits
            // here until the time is up.
            if (p == last) {
                co_await pf::NextFrame{};
                continue;
            }
            ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::PICK_UP);
            // Sub item k shows the prize with index k + 1.
            HighlightOnly(p - 1);
            _shownIndexes.push_back(p);
            last = p;
            const float t = std::clamp((pf::Time::TimeSinceStart() - start) / EFFECT_TIME, 0.f, 1.f);
            // The run slows down: the wait is 0.1 s at the start, 0.55 s after 2 s and close to 1
            // s near the end. The time is tested only between waits, so a step begun at 3.9 s
            // waits about 0.98 s and the run ends near 4.9 s.
            co_await pf::WaitForSeconds(0.1f + (1.0f - 0.1f) * t);
        }
    }
    co_await SelectRewardItem();
}

pf::Routine ZuUIL_TechnologyPart_ConfirmedPickUp::SelectRewardItem() {
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::PICK_UP);
    // The position comes from the server's reply, so it is checked against the widgets before use.
    if (_bindRewardItemIdx >= 0 && _bindRewardItemIdx < static_cast<int>(_subItems.size())) {
        HighlightOnly(_bindRewardItemIdx);
    } else {
        ZuLogger::LogError("[ZuUIL_TechnologyPart_ConfirmedPickUp] the drawn prize " +
                           std::to_string(_bindRewardItemIdx + 1) + " is not one of the box's items");
        HighlightOnly(-1);
    }
    co_await pf::WaitForSeconds(0.5f);
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::PICK_UP_RESULT);
    pf::Ref<ZuUIL_TechnologyPart_ConfirmedPickUp> me(this);
    ZuUIL_TechnologyConfirmedPickUp::PopupData data;
    if (_bindProvideResult) data.result = *_bindProvideResult;
    data.cb = [me] {
        if (me) me->OnResultClosed();
    };
    // Without a popup nothing would ever call the close callback, and the block and _isPlayEffect
    // would keep the tab locked; the closing step is therefore run directly.
    if (auto* popup = ZuUIPopupManager::Instance().p_confirmedPickUp())
        popup->SetData(std::any(std::move(data)));
    else
        OnResultClosed();
}

void ZuUIL_TechnologyPart_ConfirmedPickUp::OnReadBack() {
    // The box read back may have ended (the event no longer listed).
    if (ZuPlayerInfo::Get().IsActiveConfirmedPickUpEvent())
        _ChangePart();
    else
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None);
    // Done on both paths, as the read-back may have brought a changed currency balance.
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = pickupbox::NaviBar()) bar->GoodsListRefresh();
}

// Runs when the popup closes, or directly when there is none. _ChangePart lifts the block and
// frees the button; after the last prize the scene change takes its place.
void ZuUIL_TechnologyPart_ConfirmedPickUp::OnResultClosed() {
    if (_isLastPick)
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None);
    else
        _ChangePart();
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = pickupbox::NaviBar()) bar->GoodsListRefresh();
}

void ZuUIL_TechnologyPart_ConfirmedPickUp::SetBgTexture(pf::Texture* texture) {
    ZuUIComponent::SetTexture(_bgTexture.Get(), texture, false);
    // The spinner is hidden whatever texture arrived, which ends the wait begun in _ChangePart.
    // The cast gives null when the tab's scene is not a research room.
    if (auto* room = dynamic_cast<ZuResearchRoom*>(p_scene())) room->ShowSpinner(false, 1.5f);
}
