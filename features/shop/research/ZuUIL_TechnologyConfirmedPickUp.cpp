/*
 * Shows one drawn prize in a popup whose animator controller and object tree are both built in
 * code. _OnCreate gathers the confirm button and the item views, _SetData stores the caller's data
 * and restarts the Present routine, and Present fills one view, waits out its clip and then
 * reveals the button. That button's active flag is the only state the back key consults, so hiding
 * it at the start and showing it last is what locks and unlocks the popup. The lobby navigation
 * bar is hidden on enable and brought back on close.
 */
#include "features/shop/research/ZuUIL_TechnologyConfirmedPickUp.h"

#include <utility>

#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/records/ProductTableRecords.h"
#include "data/records/PurchaseMethod.h"
#include "features/shop/pass/ShopRewardPopup.h"
#include "features/shop/research/PickUpBoxParts.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ProvideResult;
using Duskwarden::Model::RouletteGoodsGradeExtend;
using Duskwarden::Model::ZuE_RouletteGoodsGrade;
using Duskwarden::Resource::ArtResourceType;

namespace {

// The controller is built on the first call and kept in a static Ref, so later popups share one
// instance. Its clips carry only a length and no curves; Present relies on those lengths, 1.2 s or
// 0.8 s, to time the confirm button.
pf::AnimatorController* PopupController() {
    static pf::Ref<pf::AnimatorController> cached;
    if (cached) return cached.Get();
    auto* controller = pf::AnimatorController::Create("UIL_ConfirmedPickUp");
    auto& layer = controller->Layer(0);
    layer.AddState("UIL_ConfirmedIdle", pf::AnimationClip::Create("UIL_ConfirmedIdle", 0.1f)).defaultState = true;
    layer.AddState("UIL_ConfirmedGet1", pf::AnimationClip::Create("UIL_ConfirmedGet1", 1.2f));
    layer.AddState("UIL_ConfirmedGet2", pf::AnimationClip::Create("UIL_ConfirmedGet2", 0.8f));
    cached = pf::Ref<pf::AnimatorController>(controller);
    return controller;
}

} // namespace

// The four views are looked up by the names BuildTemplate gives the item's children, so a rename
// has to be made in both places.
void ZuUIL_TechnologyConfirmedPickUp_Item::Awake() {
    pf::SceneObject* self = gameObject();
    _goodsTexture = pickupbox::Find<pf::ui::TextureWidget>(self, "Texture_Goods");
    _skinTexture = pickupbox::Find<pf::ui::TextureWidget>(self, "Texture_Skin");
    _goodsSprite = pickupbox::Find<pf::ui::Sprite>(self, "Sprite_Goods");
    _goodsNameLabel = pickupbox::Find<pf::ui::Label>(self, "Label_Name");
}

void ZuUIL_TechnologyConfirmedPickUp_Item::SetData(const ProvideResult& result) {
    // Done before the early returns, so the thumbnail is hidden even when the result has no goods
    // or no art resource. In those two cases the other views keep what they showed before.
    if (pf::SceneObject* thumb = ZuObjectFinder::FindChild(gameObject(), "VoicePackThum")) thumb->SetActive(false);
    if (!result.rouletteGoods) return;
    const Duskwarden::Model::Goods& goods = *result.rouletteGoods;
    const auto resource = GoodsExtension::ResourceMeta(goods);
    if (!resource) return;
    if (resource->GetArtResourceType() == ArtResourceType::Texture) {
        pickupbox::Show(_goodsSprite.Get(), false);
        ZuUIComponent::SetLabel(_goodsNameLabel.Get(), GoodsTexts::GetName(goods));
        const GoodsType type = goods.goodsType();
        // Both skin kinds share the larger branch below with ordinary textures but use their own
        // widget. A voice uses neither widget, so for it only the name changes.
        const bool skin = type == GoodsType::CHARACTER_SKIN || type == GoodsType::LIVE2D_SKIN;
        const bool voice = type == GoodsType::CHARACTER_VOICE;
        pickupbox::Show(_skinTexture.Get(), skin);
        pickupbox::Show(_goodsTexture.Get(), !skin && !voice);
        if (!voice)
            ZuUIComponent::SetTexture(skin ? _skinTexture.Get() : _goodsTexture.Get(), resource->GetTexture(""), false);
    } else {
        pickupbox::Show(_skinTexture.Get(), false);
        pickupbox::Show(_goodsTexture.Get(), false);
        pickupbox::Show(_goodsSprite.Get(), true);
        ZuUIComponent::SetSprite(_goodsSprite.Get(), GoodsTexts::GetSpriteName(goods).value_or(""), false);
        // Only goods drawn as a sprite get the amount in their name; textured goods show the plain
        // name.
        ZuUIComponent::SetLabel(_goodsNameLabel.Get(), GoodsTexts::GetNameWithAmount(goods));
    }
}

void ZuUIL_TechnologyConfirmedPickUp::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(PopupController());
    Button(root, "Button_Confirm", 0, -300, 30);
    // Item_Top must be placed before Item_Other: Present picks a view by its index, 0 for the top
    // grade and 1 for the rest, not by its name.
    for (const char* name : {"Item_Top", "Item_Other"}) {
        pf::SceneObject* item = Place(root, name, 0, 0);
        Place(*item, "Texture_Goods", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(25);
        Place(*item, "Texture_Skin", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(25);
        Place(*item, "Sprite_Goods", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(25);
        Caption(*item, "Label_Name", 0, -150, 26);
        Place(*item, "VoicePackThum", 0, 0);
        // Added once the children are in place, because the item's Awake searches for them by
        // name.
        item->AddComponent<ZuUIL_TechnologyConfirmedPickUp_Item>();
    }
    root.AddComponent<ZuUIL_TechnologyConfirmedPickUp>();
}

void ZuUIL_TechnologyConfirmedPickUp::_OnCreate() {
    pf::SceneObject* self = gameObject();
    _animator = pf::Ref<pf::Animator>(self->GetComponent<pf::Animator>());
    pf::Ref<ZuUIL_TechnologyConfirmedPickUp> me(this);
    // The click handler holds a Ref and tests it, so a click that outlives the popup does nothing.
    _confirmBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(self, "Button_Confirm", [me] {
        if (me) me->Close();
    }));
    if (_confirmBtnObj) ZuUIComponent::SetLabel(_confirmBtnObj->transform(), "Label", LocalizationDB::Dynamic("확인"));
    _items.clear();
    // Passing true takes in inactive items too. Leaving one out would shift the indexes that
    // Present depends on.
    for (auto* item : self->GetComponentsInChildren<ZuUIL_TechnologyConfirmedPickUp_Item>(true)) _items.emplace_back(item);
}

// Paired with _Close, which shows the bar again.
void ZuUIL_TechnologyConfirmedPickUp::OnEnable() { pickupbox::ShowLobbyNaviBar(false); }

void ZuUIL_TechnologyConfirmedPickUp::_SetData(const std::any& data) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, and the popup then stays as it was.
    const auto* given = std::any_cast<PopupData>(&data);
    if (!given) return;
    _popupData = *given;
    // Hidden before the routine starts, which also holds the back key. A presentation still
    // waiting from an earlier call is stopped next, since it would otherwise reveal the button too
    // early for the new prize.
    if (_confirmBtnObj) _confirmBtnObj->SetActive(false);
    StopAllRoutines();
    StartRoutine(Present());
}

bool ZuUIL_TechnologyConfirmedPickUp::_OnBack() { return !(_confirmBtnObj && _confirmBtnObj->ActiveSelf()); }

void ZuUIL_TechnologyConfirmedPickUp::_Close() {
    pickupbox::ShowLobbyNaviBar(true);
    // Taken first: the action may open this popup again.
    std::function<void()> cb = std::move(_popupData.cb);
    _popupData.cb = nullptr;
    if (cb) cb();
}

pf::Routine ZuUIL_TechnologyConfirmedPickUp::Present() {
    // A copy in the routine's own frame, so the values stay put across the waits below.
    const ProvideResult result = _popupData.result;
    const bool top = result.rouletteGoods && RouletteGoodsGradeExtend::GetGradeType(result.rouletteGoods->rouletteGoodsGrade) ==
                                                 ZuE_RouletteGoodsGrade::SS;
    if (_animator) _animator->Play(top ? "UIL_ConfirmedGet1" : "UIL_ConfirmedGet2");
    const std::size_t at = top ? 0 : 1;
    if (at < _items.size() && _items[at]) _items[at]->SetData(result);
    // The state's length is read only after a frame has ended, so that the info can describe the
    // state just asked for and not the one before it.
    co_await pf::WaitForEndOfFrame{};
    co_await pf::WaitForSeconds(_animator ? _animator->GetCurrentAnimatorStateInfo(0).length : 0.f);
    // Without goods there is no grade to take the credit from, so a duplicate flag alone opens
    // nothing. The reward popup isn't waited for: the confirm button turns active right after
    // Show, or at once if that popup can't be found.
    if (result.isDuplication && result.rouletteGoods) {
        const std::int32_t credit = result.rouletteGoods->rouletteGoodsGrade.credit;
        if (auto* popup = dw::RoleOf<dw::ShopRewardPopup>())
            popup->Show(LocalizationDB::StringFormat("DECIDED_PICKUP_REFUND_POPUP_01", credit),
                        Duskwarden::Model::PurchaseMethodExtension::GetSpriteName(Duskwarden::Model::PurchaseMethod::CREDIT),
                        "Common", nullptr);
    }
    if (_confirmBtnObj) _confirmBtnObj->SetActive(true);
}
