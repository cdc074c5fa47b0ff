/*
 * Opens and folds the booster table by playing two scale tweens forward or in reverse, and swaps
 * the two icons to match. The table's current y scale serves as the open or shut state, so no
 * separate flag is kept.
 */
#include "battle/presentation/result/OvikRewardTabButton.h"

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Sprite.h"

void OvikRewardTabButton::OnCreate() {
    Init();
    OvikTweenButton::OnCreate();
}

void OvikRewardTabButton::Init() {
    // The tweened objects are searched from the parent, as they sit beside the button; a button
    // without a parent searches itself.
    pf::Transform* parent = transform()->parent();
    pf::SceneObject* around = parent ? parent->gameObject() : gameObject();
    boosterTable = pf::Ref<pf::ui::TweenScale>(
        ZuObjectFinder::FindComponent<pf::ui::TweenScale>(around, "boosterTable", false));
    backGround = pf::Ref<pf::ui::TweenScale>(ZuObjectFinder::FindComponent<pf::ui::TweenScale>(around, "bg", false));
    detailOpenIcon = pf::Ref<pf::ui::Sprite>(
        ZuObjectFinder::FindComponent<pf::ui::Sprite>(gameObject(), "detail_open_icon", false));
    detailCloseIcon = pf::Ref<pf::ui::Sprite>(
        ZuObjectFinder::FindComponent<pf::ui::Sprite>(gameObject(), "detail_close_icon", false));
    for (pf::ui::Sprite* icon : {detailOpenIcon.Get(), detailCloseIcon.Get()})
        if (icon) icon->gameObject()->SetActive(false);
    // Full scale is needed before DeselectEvent, which returns early on a table that is already
    // shut and would leave both icons hidden.
    for (pf::ui::TweenScale* tween : {boosterTable.Get(), backGround.Get()})
        if (tween) tween->transform()->SetLocalScale({1, 1, 1});
    DeselectEvent();
}

void OvikRewardTabButton::SelectEvent() {
    // A fully open table ignores a repeated selection, while one still partly folded plays
    // forward.
    if (!boosterTable || boosterTable->transform()->LocalScale().y >= 1.f) return;
    boosterTable->PlayForward();
    if (backGround) backGround->PlayForward();
    SetIconActive(false);
}

void OvikRewardTabButton::DeselectEvent() {
    // At a y scale of 0.02 or less the table counts as shut, so the test does not depend on
    // reaching exactly zero.
    if (!boosterTable || boosterTable->transform()->LocalScale().y <= 0.02f) return;
    boosterTable->PlayReverse();
    if (backGround) backGround->PlayReverse();
    SetIconActive(true);
}

void OvikRewardTabButton::SetIconActive(bool isOpen) {
    if (detailOpenIcon) detailOpenIcon->gameObject()->SetActive(isOpen);
    if (detailCloseIcon) detailCloseIcon->gameObject()->SetActive(!isOpen);
}
