/*
 * Builds one day cell and switches what it shows. A cell holds both a sprite and a texture widget
 * for the reward, and each picture setter shows one and hides the other. The setters call Find
 * first, so the owning page can fill a cell before its Awake has run. The page gives the day and
 * texts through Init, picks a picture setter, and sets the check mark with SetComplete;
 * PlayTweenScale then animates that mark.
 */
#include "features/social/events/ZuUIL_EventPopup_Attendance_Item.h"

#include "core/app/ZuObjectFinder.h"
#include "data/tables/CharacterDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"

namespace {

// Switches the whole object of the widget, and ignores a widget that Find did not bind.
void AttendanceItemShow(pf::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

} // namespace

// The names given here are the ones Find searches for. The check has depth 13, above the picture's
// 11 and the frame's 10.
void ZuUIL_EventPopup_Attendance_Item::BuildCell(pf::SceneObject& cell) {
    using dw::templates::Caption;
    using dw::templates::Place;
    Place(cell, "Sprite_Frame", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(10);
    Caption(cell, "Label_Title", 0, 50, 12);
    Caption(cell, "Label_BottomDesc", 0, -50, 12);
    Place(cell, "BackMark", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(10);
    pf::SceneObject* item = Place(cell, "Item", 0, 0);
    Place(*item, "Sprite_Item", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Place(*item, "Texture_Item", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(11);
    pf::SceneObject* complete = Place(cell, "Complete", 0, 0);
    pf::SceneObject* check = Place(*complete, "Sprite_check", 0, 0);
    check->AddComponent<pf::ui::Sprite>()->SetDepth(13);
    // The stamp shrinks from double to normal size in 0.3 s. It is left disabled so that it waits
    // for PlayTweenScale.
    auto* stamp = check->AddComponent<pf::ui::TweenScale>();
    stamp->from = pf::Vector3(2.f, 2.f, 1.f);
    stamp->to = pf::Vector3(1.f, 1.f, 1.f);
    stamp->duration = 0.3f;
    stamp->SetEnabled(false);
}

void ZuUIL_EventPopup_Attendance_Item::BuildTemplate(pf::SceneObject& root) {
    // The children come first, so that they exist by the time the component's Find looks for them.
    BuildCell(root);
    root.AddComponent<ZuUIL_EventPopup_Attendance_Item>();
}

void ZuUIL_EventPopup_Attendance_Item::Awake() { Find(); }

void ZuUIL_EventPopup_Attendance_Item::Find() {
    // Running once matters beyond the cost: Find ends by hiding the check mark, so a second pass
    // from a late Awake would wipe a mark that SetComplete had already set.
    if (_found) return;
    _found = true;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_Title", _lblTitle, false);
    ZuObjectFinder::FindComponent(go, "Label_BottomDesc", _lblBottomDesc, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Item", _sprItem, false);
    ZuObjectFinder::FindComponent(go, "Texture_Item", _texItem, false);
    // The tween sits on the check sprite inside Complete, so the scaling affects the sprite while
    // SetComplete switches its parent.
    ZuObjectFinder::FindComponent(go, "Sprite_check", _tw, false);
    _goComplete = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Complete"));
    _goBackMark = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "BackMark"));
    _goResource = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Item"));
    _goFrame = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Frame"));
    if (pf::SceneObject* complete = _goComplete.Get()) complete->SetActive(false);
}

void ZuUIL_EventPopup_Attendance_Item::Init(std::int32_t count, const std::string& title,
                                            const std::string& bottomDesc) {
    Find();
    // The pages compare this day number with the attendance count to find today's cell.
    p_Count = count;
    ZuUIComponent::SetLabel(_lblTitle.Get(), title);
    ZuUIComponent::SetLabel(_lblBottomDesc.Get(), bottomDesc);
}

void ZuUIL_EventPopup_Attendance_Item::SetItemSprite(pf::ui::Atlas* atlas, const std::string& spriteName) {
    Find();
    AttendanceItemShow(_sprItem.Get(), true);
    AttendanceItemShow(_texItem.Get(), false);
    // Without an atlas just the sprite name is handed over.
    if (atlas)
        ZuUIComponent::SetSprite(_sprItem.Get(), atlas, spriteName, false);
    else
        ZuUIComponent::SetSprite(_sprItem.Get(), spriteName, false);
    if (pf::SceneObject* mark = _goBackMark.Get()) mark->SetActive(false);
}

// Used for character rewards. The back mark keeps its current state here.
void ZuUIL_EventPopup_Attendance_Item::SetItemTexture(pf::Texture* texture) {
    Find();
    AttendanceItemShow(_texItem.Get(), true);
    AttendanceItemShow(_sprItem.Get(), false);
    ZuUIComponent::SetTexture(_texItem.Get(), nullptr, false);
    ZuUIComponent::SetTexture(_texItem.Get(), texture, false);
}

void ZuUIL_EventPopup_Attendance_Item::SetSkinTexture(std::int32_t skinCode) {
    Find();
    AttendanceItemShow(_texItem.Get(), true);
    AttendanceItemShow(_sprItem.Get(), false);
    if (pf::ui::TextureWidget* texture = _texItem.Get()) {
        ZuUIComponent::SetTexture(texture, CharacterDB::GetSkinTexture(skinCode, false), false);
        // Set after the texture, so that the fixed square is the size that remains.
        texture->SetDimensions(MAX_SIZE, MAX_SIZE);
    }
    if (pf::SceneObject* mark = _goBackMark.Get()) mark->SetActive(true);
}

// Hides the back mark that SetSkinTexture shows, so the two setters can follow each other on the
// same large cell.
void ZuUIL_EventPopup_Attendance_Item::SetLastItemTexture(pf::Texture* texture) {
    Find();
    AttendanceItemShow(_texItem.Get(), true);
    AttendanceItemShow(_sprItem.Get(), false);
    ZuUIComponent::SetTexture(_texItem.Get(), texture, true);
    if (pf::SceneObject* mark = _goBackMark.Get()) mark->SetActive(false);
}

void ZuUIL_EventPopup_Attendance_Item::SetComplete(bool complete) {
    Find();
    if (pf::SceneObject* mark = _goComplete.Get()) mark->SetActive(complete);
}

// Reads the mark's own active flag, so the answer does not depend on whether the page is visible.
// It does not call Find, and gives false while the mark is unbound.
bool ZuUIL_EventPopup_Attendance_Item::IsComplete() const {
    const pf::SceneObject* mark = _goComplete.Get();
    return mark && mark->ActiveSelf();
}

// Rewinding first lets the stamp replay from double size. The check mark is not switched on here,
// so callers run SetComplete(true) beforehand.
void ZuUIL_EventPopup_Attendance_Item::PlayTweenScale() {
    Find();
    if (pf::ui::TweenScale* tween = _tw.Get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}
