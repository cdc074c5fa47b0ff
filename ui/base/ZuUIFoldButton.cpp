/*
 * Makes a button toggle a fold animation while the surrounding table follows the changing size.
 * Awake installs OnClickItem as the base class's click callback, so each toggle has already passed
 * the double-click guard and played its sound. The click starts the coroutine and flips the
 * selection; Clear returns to the folded state without playing anything.
 */
#include "ui/base/ZuUIFoldButton.h"

#include <string>

#include "core/app/ObjectSearch.h"
#include "core/config/ZuConstants.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Table.h"

void ZuUIFoldButton::Awake() {
    ZuUIButton::Awake();
    if (!_foldTarget) {
        if (pf::SceneObject* fold = ObjectSearch::FindChildObject(transform(), "FoldObject"))
            _foldTarget = fold->transform();
    }
    if (_foldTarget) _foldTarget->SetLocalScale(ZuConstants::UI::DESELECT_SCALE);
    _animator = GetComponent<pf::Animator>();
    // The search starts at the parent, so a table on the button's own object is not picked by this
    // lookup.
    if (pf::Transform* parent = transform()->parent())
        _parentsTable = parent->gameObject()->GetComponentInParent<pf::ui::Table>();
    SetButtonUI([this] { OnClickItem(); }, nullptr, ZuE_SOUND_FX_TYPE::UI_BTN);
}

void ZuUIFoldButton::Clear() {
    if (_foldTarget) _foldTarget->SetLocalScale(ZuConstants::UI::DESELECT_SCALE);
    _isSelected = false;
}

void ZuUIFoldButton::OnClickItem() {
    // The state is chosen from the selection before the flip: an unselected button plays
    // SELECT_ANIMATION and then becomes selected. Flipping first would swap the two.
    StartRoutine(PlaySelectAnimation(std::string(_isSelected ? ZuConstants::UI::DESELECT_ANIMATION
                                                             : ZuConstants::UI::SELECT_ANIMATION)),
                 "PlaySelectAnimation");
    _isSelected = !_isSelected;
}

// The name is taken by value because the coroutine compares against it after its waits, when the
// caller's string is gone.
pf::Routine ZuUIFoldButton::PlaySelectAnimation(std::string state) {
    if (state.empty() || !_animator || !_parentsTable) co_return;
    _animator->Play(state);
    // Gives the animator time to enter the state; until it has, IsName could fail and end the loop
    // before any layout.
    co_await pf::WaitForSeconds(ZuConstants::UI::FOLD_ANIMATION_CHECK_TIME);
    // Each frame tests the state read before the frame's wait.
    pf::AnimatorStateInfo info = _animator->GetCurrentAnimatorStateInfo(0);
    // Ends when the state finishes or another one replaces it, so after a second click the earlier
    // routine drops out. Both references are tested again because either object may vanish during
    // a wait.
    while (_animator && _parentsTable && info.IsName(state) && info.normalizedTime < 1.f) {
        _parentsTable->Reposition();
        co_await pf::NextFrame{};
        if (!_animator) break;
        info = _animator->GetCurrentAnimatorStateInfo(0);
    }
}
