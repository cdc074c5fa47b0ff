/*
 * Shows one step of the pass track and hands the step's free and paid goods to two child reward
 * components. BuildTemplate creates those children, _Init finds them by name and passes each the
 * owning list view, and SetData then fills them from one ZuZovuzaPassItemInfo. Both references are
 * stored as pf::Component and cast back on access, so a missing child yields null and is skipped.
 */
#include "features/shop/pass/ZuUIL_ZovuzaPassStepItem.h"

#include <string>

#include "features/shop/PopupWidgets.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassPaidReward.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassReward.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "ui/ZuUIComponent.h"
#include "ui/widgets/ZuUIScrollView.h"

void ZuUIL_ZovuzaPassStepItem::BuildTemplate(pf::SceneObject& root) {
    shop::PopupMakeChild(root, "Label_Lv")->AddComponent<pf::ui::Label>();
    pf::SceneObject* selected = shop::PopupMakeChild(root, "Selected");
    shop::PopupMakeChild(*selected, "Label_Lv")->AddComponent<pf::ui::Label>();
    selected->SetActive(false);
    // The free reward above the paid one, each a button a finger can press.
    pf::SceneObject* free = shop::PopupMakeButton(root, "Btn_FreeItem", 0.f, 70.f, 120, 120, 5);
    ZuUIL_ZovuzaPassReward::BuildChildren(*free);
    free->AddComponent<ZuUIL_ZovuzaPassReward>();
    pf::SceneObject* paid = shop::PopupMakeButton(root, "Btn_YVItem", 0.f, -70.f, 120, 120, 5);
    ZuUIL_ZovuzaPassPaidReward::BuildChildren(*paid);
    paid->AddComponent<ZuUIL_ZovuzaPassPaidReward>();
    root.AddComponent<ZuUIL_ZovuzaPassStepItem>();
}

// The header only forward-declares the reward classes, so the casts sit here, where their full
// types are included.
ZuUIL_ZovuzaPassReward* ZuUIL_ZovuzaPassStepItem::p_normalReward() const {
    return dynamic_cast<ZuUIL_ZovuzaPassReward*>(_normalReward.Get());
}
ZuUIL_ZovuzaPassPaidReward* ZuUIL_ZovuzaPassStepItem::p_paidReward() const {
    return dynamic_cast<ZuUIL_ZovuzaPassPaidReward*>(_paidReward.Get());
}

void ZuUIL_ZovuzaPassStepItem::_Init() {
    pf::Transform* self = transform();
    // The plain label is the item's own child; the selected frame has one
    // of the same name.
    pf::Transform* plain = self->Find("Label_Lv");
    _levelLabel = pf::Ref<pf::ui::Label>(plain ? plain->gameObject()->GetComponent<pf::ui::Label>() : nullptr);
    _selectedObject = pf::Ref<pf::SceneObject>(shop::PopupChild(gameObject(), "Selected"));
    _selectedLevelLabel = shop::PopupFind<pf::ui::Label>(_selectedObject.Get(), "Label_Lv");
    _normalReward = pf::Ref<pf::Component>(shop::PopupFind<ZuUIL_ZovuzaPassReward>(gameObject(), "Btn_FreeItem").Get());
    _paidReward = pf::Ref<pf::Component>(shop::PopupFind<ZuUIL_ZovuzaPassPaidReward>(gameObject(), "Btn_YVItem").Get());
    pf::ui::ScrollView* scroll = OwnerView();
    if (ZuUIL_ZovuzaPassReward* normal = p_normalReward()) normal->Init(scroll);
    if (ZuUIL_ZovuzaPassPaidReward* paid = p_paidReward()) paid->Init(scroll);
}

// Undoes what earlier data left: an item reused from a selected step 5 for an unselected step 6
// would otherwise keep its frame. The frame's own label needs no reset, being hidden with the
// frame and rewritten before the frame shows again.
void ZuUIL_ZovuzaPassStepItem::_Clear() {
    ZuUIComponent::SetActive(_selectedObject.Get(), false);
    ZuUIComponent::SetLabel(_levelLabel.Get(), std::string());
}

void ZuUIL_ZovuzaPassStepItem::SetData(const std::any& data) {
    const auto* info = std::any_cast<ZuZovuzaPassItemInfo>(&data);
    if (!info) return;
    _Clear();
    // Only one of the two labels carries the number: a selected step 7 writes "7" in the frame and
    // leaves the plain label empty, as _Clear set it.
    if (info->isSelected) {
        ZuUIComponent::SetActive(_selectedObject.Get(), true);
        ZuUIComponent::SetLabel(_selectedLevelLabel.Get(), std::to_string(info->step));
    } else {
        ZuUIComponent::SetLabel(_levelLabel.Get(), std::to_string(info->step));
    }
    if (ZuUIL_ZovuzaPassPaidReward* paid = p_paidReward())
        paid->SetData(info->paidReward, &info->paidData, info->isRewardOpen, info->isProgressPaid);
    if (ZuUIL_ZovuzaPassReward* normal = p_normalReward())
        normal->SetData(info->normalReward, &info->normalData, info->isRewardOpen, info->isProgressPaid);
    // Runs last, once the paid reward holds its new data; the free reward has no such step.
    if (info->isUnlock)
        if (ZuUIL_ZovuzaPassPaidReward* paid = p_paidReward()) paid->PlayUnLockAnimation();
}
