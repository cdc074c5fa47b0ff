/*
 * Fills one reward button of the pass track, then claims, plays or explains that reward on touch.
 * Init looks up the widgets and attaches the touch handler; SetData draws the reward and keeps
 * copies of the row, the claim and the reached flag. The touch handlers decide from those copies
 * alone, so a touch before the first SetData does nothing. Both claim paths go through
 * ZuZovuzaPassManager::RequestReward, and their callbacks capture plain values instead of the
 * button. The helpers at the top look up a popup or service on each call and do nothing when it is
 * absent.
 */
#include "features/shop/pass/ZuUIL_ZovuzaPassReward.h"

#include <any>
#include <utility>

#include "core/app/CoreResources.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuFlagService.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/records/ZuAtlasType.h"
#include "features/shop/PopupWidgets.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/shop/pass/ShopRewardPopup.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassItemReviewPopup.h"
#include "lobby/LobbyStories.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;

// Without a lobby overlay or a matching UI this answers false, so the touch goes ahead.
bool PassRewardMatching() {
    auto* lobby = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>();
    dw::IMatchingUI* matching = lobby ? lobby->p_matchingUI() : nullptr;
    return matching && matching->IsWaiting(true);
}

dw::IMessageBox* PassRewardBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// The atlas is named after its enumerator; goods without an atlas give an empty string.
std::string AtlasName(const Goods& goods) {
    const std::optional<ZuE_ATLAS_TYPE> atlas = GoodsTexts::GetSpriteAtlas(goods);
    return atlas ? PfEnumTable(*atlas).ToString(*atlas) : std::string();
}

// The scene test comes first because the navigation bar belongs to the lobby overlay; in another
// scene there is nothing to refresh.
void PassRewardCounters() {
    if (!ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene)) return;
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr) bar->GoodsListRefresh();
}

// closeAction is handed to the popup, so when no popup is registered it is dropped and never runs.
void ShowReward(const std::string& text, const std::string& sprite, const std::string& atlas,
                std::function<void()> closeAction) {
    if (auto* popup = dw::RoleOf<dw::ShopRewardPopup>()) popup->Show(text, sprite, atlas, std::move(closeAction));
}

void ShowItemReview(const Goods& goods) {
    if (auto* popup = ZuUIPopupManager::Instance().p_zovuzaPassItemReview()) popup->SetData(std::any(goods));
}

void ShowDescription(const Goods& goods) {
    if (dw::IMessageBox* box = PassRewardBox())
        box->ShowMessage(GoodsTexts::GetDesc(goods), GoodsTexts::GetName(goods), ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
}

// An amount of 100 and a name "Gold" read "100 Gold". No close action is needed, since showing
// information changes no counter.
void ShowCurrency(const Goods& goods) {
    ShowReward(pf::Format("{0} {1}", goods.amount, GoodsTexts::GetName(goods)),
               GoodsTexts::GetSpriteName(goods).value_or(std::string()), AtlasName(goods), nullptr);
}

void StartStory(std::int32_t episode, std::int32_t step) {
    if (auto* stories = dw::RoleOf<dw::LobbyStories>()) stories->StartZovuzaStory(episode, step);
}

} // namespace

// The child names must stay equal to those Init looks up. The three marks start hidden, and
// SetData decides which of them appear.
void ZuUIL_ZovuzaPassReward::BuildChildren(pf::SceneObject& root) {
    shop::PopupMakeChild(root, "Sprite_Goods")->AddComponent<pf::ui::Sprite>();
    shop::PopupMakeChild(root, "Label")->AddComponent<pf::ui::Label>();
    for (const char* name : {"Sprite_Check", "Sprite_Dim", "Sprite_Get"})
        shop::PopupMakeChild(root, name)->SetActive(false);
    root.AddComponent<pf::ui::DragScrollView>();
}

void ZuUIL_ZovuzaPassReward::Init(pf::ui::ScrollView* scrollView) {
    pf::SceneObject* self = gameObject();
    _rewardSprite = shop::PopupFind<pf::ui::Sprite>(self, "Sprite_Goods");
    _nameLabel = shop::PopupFind<pf::ui::Label>(self, "Label");
    _checkObject = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "Sprite_Check"));
    _dimmedObject = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "Sprite_Dim"));
    _getObject = pf::Ref<pf::SceneObject>(shop::PopupChild(self, "Sprite_Get"));
    if (auto* drag = GetComponent<pf::ui::DragScrollView>()) drag->scrollView = pf::Ref<pf::ui::ScrollView>(scrollView);
    // The handler holds a Ref and tests it before the call, instead of relying on a raw this.
    pf::Ref<ZuUIL_ZovuzaPassReward> me(this);
    ZuUIButton::EventClick(self, [me] {
        if (me) me->OnClickReward();
    });
    if (_rewardSprite) _rewardSprite->SetSpriteName(std::string());
}

void ZuUIL_ZovuzaPassReward::SetData(const std::optional<ZovuzaPassReward>& reward, const ZovuzaPassData* data,
                                     bool isRewardOpen, bool isProgressPaid) {
    // Leaves the previous binding and picture untouched, so a later touch still acts on the
    // earlier row.
    if (!data) return;
    // A row without goods keeps the old icon and label, yet its marks are still updated below;
    // OnClickReward ignores touches on it.
    if (data->goods) {
        SetRewardIcon(*data->goods);
        ZuUIComponent::SetLabel(_nameLabel.Get(), GoodsTexts::GetZovuzaPassDetail(*data->goods));
    }
    ZuUIComponent::SetActive(_dimmedObject.Get(), !isRewardOpen);
    // A claim that exists but is not yet handed out shows neither this mark nor the claim marker,
    // which needs no claim at all.
    ZuUIComponent::SetActive(_checkObject.Get(), reward && reward->rewarded);
    // On a reached, unclaimed step with isProgressPaid false, a paid row gives (false || false)
    // and hides the marker, while a free row gives (false || true) and shows it.
    ZuUIComponent::SetActive(_getObject.Get(), isRewardOpen && !reward && (isProgressPaid || !data->paid));
    _bindPassReward = reward;
    // The row is copied, so the caller's pointer need not outlive this call.
    _bindPassData = *data;
    _isRewardOpen = isRewardOpen;
}

void ZuUIL_ZovuzaPassReward::SetRewardIcon(const Goods& goods) {
    if (!_rewardSprite) return;
    const auto [sprite, atlas, texture] = ZuZovuzaPassManager::GetZovuzaPassRewardIcon(goods);
    ZuUIComponent::SetActive(_rewardSprite.Get(), true);
    auto* resources = dw::RoleOf<dw::CoreResources>();
    // An empty atlas name, missing resources or a failed load all end in null, and the sprite is
    // then set by name alone.
    pf::ui::Atlas* loaded = resources && !atlas.empty() ? resources->LoadAtlas(atlas) : nullptr;
    if (loaded)
        ZuUIComponent::SetSprite(_rewardSprite.Get(), loaded, sprite, false);
    else
        ZuUIComponent::SetSprite(_rewardSprite.Get(), sprite, false);
}

void ZuUIL_ZovuzaPassReward::OnClickReward() {
    // Both handlers below dereference the bound row without testing it again, so they rely on this
    // check.
    if (!_bindPassData || !_bindPassData->goods) return;
    if (_bindPassData->goods->goodsType() == GoodsType::ZOVUZA_PASS_STORY)
        OnClickZovuzaStoryItem();
    else
        OnClickDefaultItem();
}

void ZuUIL_ZovuzaPassReward::OnClickDefaultItem() {
    // Copied because the callback runs later, when the button may already be bound to another row.
    const Goods goods = *_bindPassData->goods;
    // Tested before the matchmaking guard, so information stays available while matchmaking runs;
    // only a claim is held back.
    if (!_isRewardOpen) return ShowBlockPopup(goods);
    if (!_bindPassReward) {
        if (PassRewardMatching()) return;
        ZuZovuzaPassManager::Instance().RequestReward(
            _bindPassData->episode, _bindPassData->step, _bindPassData->paid,
            [goods](const ZovuzaPassReward* claim, const RequestDelegateError*) {
                // A null claim means the request failed: no flag is set and no popup opens.
                if (!claim) return;
                const GoodsType type = goods.goodsType();
                // The potential skill is tested first, so it sets only its own flag whatever the
                // inventory test would answer.
                if (type == GoodsType::POTENTIAL_SKILL)
                    ZuFlagService::Instance().SetFlag(ZuE_ZovuzaPassFlagType::UPDATE_POTENTIAL);
                else if (Duskwarden::Model::GoodsTypeExtension::IsShowInvenType(type))
                    ZuFlagService::Instance().SetFlag(ZuE_ZovuzaPassFlagType::UPDATE_INVEN);
                // A character or skin is announced by name without an amount, under the shared
                // pack picture. ReplaceJosa runs after the name is inserted, since the Korean
                // particle depends on the name's last syllable.
                if (type == GoodsType::CHARACTER_SKIN || type == GoodsType::CHARACTER) {
                    ShowReward(Korean::ReplaceJosa(LocalizationDB::StringFormat(RECEIVED_KEY, GoodsTexts::GetName(goods))),
                               CHARACTER_PACK_SPRITE, PfEnumTable(ZuE_ATLAS_TYPE::LobbyUI_4th).ToString(ZuE_ATLAS_TYPE::LobbyUI_4th),
                               nullptr);
                    return;
                }
                // Name and amount are joined by a space into one argument. The counters refresh is
                // passed as the close action, not run here.
                ShowReward(LocalizationDB::StringFormat(RECEIVED_KEY,
                                                        GoodsTexts::GetName(goods) + " " + GoodsTexts::GetAmount(goods)),
                           GoodsTexts::GetSpriteName(goods).value_or(std::string()), AtlasName(goods),
                           [] { PassRewardCounters(); });
            });
        return;
    }
    // A claimed reward informs as one not yet claimable does, the animated
    // skin ticket included: the player may look at what was received.
    ShowBlockPopup(goods);
}

void ZuUIL_ZovuzaPassReward::OnClickZovuzaStoryItem() {
    // Unlike the default path, the guard comes first here, so matchmaking also blocks replaying a
    // claimed story and the not-reached message.
    if (PassRewardMatching()) return;
    if (!_isRewardOpen) {
        if (dw::IMessageBox* box = PassRewardBox())
            box->ShowMessageFromGameText(NOT_REACHED_STORY_KEY, ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        return;
    }
    const std::int32_t episode = _bindPassData->episode;
    const std::int32_t step = _bindPassData->step;
    // Already claimed, so the story starts at once without a request.
    if (_bindPassReward) return StartStory(episode, step);
    ZuZovuzaPassManager::Instance().RequestReward(episode, step, _bindPassData->paid,
                                                  [episode, step](const ZovuzaPassReward* claim, const RequestDelegateError*) {
                                                      // The story starts only once the claim has
                                                      // succeeded; a failed request plays nothing.
                                                      if (claim) StartStory(episode, step);
                                                  });
}

// Works from the goods alone and reads no bound state, so it can be called without a button.
void ZuUIL_ZovuzaPassReward::ShowBlockPopup(const Goods& goods) {
    switch (goods.goodsType()) {
    case GoodsType::CHARACTER:
    case GoodsType::CHARACTER_SKIN:
    case GoodsType::LIVE2D_SKIN_TICKET:
    case GoodsType::BGM: ShowItemReview(goods); break;
    case GoodsType::POTENTIAL_SKILL:
    case GoodsType::BOOSTER:
    case GoodsType::SUPPLY_BOX: ShowDescription(goods); break;
    case GoodsType::ASSET: ShowCurrency(goods); break;
    default: break;
    }
}
