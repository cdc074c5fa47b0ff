/*
 * Runs the steps of a scripted tutorial and the helpers a step uses to point at the screen.
 * SetStartFunc stores the first step, StartTutorial and NextStep pass a step to the tutorial
 * manager, and ChangeStep waits, clears the old step and runs the new one. Within a step, copies
 * of real UI objects are raised above the dimmer and forward their clicks to the originals.
 * _topPanelDepth is shared by all of this: it climbs as things are raised and goes back to
 * _maxDepth at each NextStep.
 */
#include "tutorial/manager/ZuTutorialUI.h"

#include <array>
#include <string_view>

#include "battle/presentation/BattleStories.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tools.h"
#include "tutorial/ZuTutorialManager.h"
#include "tutorial/manager/ZuTutorialUI_Dialogue.h"
#include "tutorial/manager/ZuTutorialUI_TouchBackBG.h"
#include "tutorial/manager/ZuUIT_FadeInOut.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/OvikTweenButton.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

// Direct children whose names hold one of these stay shown at a step change:
// the dimmer, the step root, the opening cut-scene and the fade overlay.
constexpr std::array<std::string_view, 4> kTutorialUIKeptChildren{"TutorialUI_TouchBackBG", "StepObject",
                                                                   "Tutorial_Opening", "UIT_FadeInOut"};

// Hidden panels are included, so a part shown later already has its depth. An invalid object gives
// an empty list, and the callers' loops do nothing.
std::vector<pf::ui::Panel*> TutorialUIPanelsUnder(pf::SceneObject* object) {
    if (!pf::IsValid(object)) return {};
    return object->GetComponentsInChildren<pf::ui::Panel>(true);
}


} // namespace

// --- shared parts ---

pf::SceneObject* ZuTutorialUI::CreateShared(const std::string& templateName) {
    // Tried again on each call, but a missing template is warned about once per name: insert
    // reports true just the first time.
    pf::SceneObject* made = ZuUIManager::Instance().CreateUI(gameObject(), templateName);
    if (!made && missingShared_.insert(templateName).second)
        pf::LogWarning("[ZuTutorialUI] shared template \"" + templateName + "\" is missing");
    return made;
}

ZuTutorialUI_Dialogue* ZuTutorialUI::p_messageBox() {
    // Made on first use, and again if the box has been destroyed. The battle or lobby form is
    // chosen at that moment, not on each call.
    if (!_messageBox) {
        const char* name =
            ZuGameManager::Instance().IsLoadedBattleScene() ? "TutorialUI_DialogueInGame" : "TutorialUI_Dialogue";
        if (pf::SceneObject* made = CreateShared(name)) {
            auto* box = made->GetComponent<ZuTutorialUI_Dialogue>();
            if (!box) box = made->AddComponent<ZuTutorialUI_Dialogue>();
            _messageBox = box;
        }
    }
    return _messageBox.Get();
}

ZuUIT_FadeInOut* ZuTutorialUI::p_fadeInOut() {
    if (!_fadeInOut) {
        if (pf::SceneObject* made = CreateShared("UIT_FadeInOut")) {
            auto* fade = made->GetComponent<ZuUIT_FadeInOut>();
            if (!fade) fade = made->AddComponent<ZuUIT_FadeInOut>();
            _fadeInOut = fade;
        }
    }
    return _fadeInOut.Get();
}

pf::SceneObject* ZuTutorialUI::p_goCusor() {
    if (!_goCusor) _goCusor = CreateShared("TutorialUI_Cursor");
    return _goCusor.Get();
}

// --- creation and frames ---

void ZuTutorialUI::Awake() {
    if (pf::SceneObject* dimmer = CreateShared("TutorialUI_TouchBackBG")) {
        auto* touchBG = dimmer->GetComponent<ZuTutorialUI_TouchBackBG>();
        if (!touchBG) touchBG = dimmer->AddComponent<ZuTutorialUI_TouchBackBG>();
        _touchBG = touchBG;
    }
    // May stay empty; C_ChangeStep then puts new step objects beside the tutorial.
    _goStepRoot = ZuObjectFinder::FindChild(gameObject(), "StepObject");
    // Called last, so the dimmer and the step root are set before it runs; SetStartFunc, for one,
    // uses the dimmer.
    _Awake();
}

void ZuTutorialUI::Update() {
    // Empty when the current step has no action per frame.
    if (!_updateFunc) return;
    // A copy: the action may start the next step, which replaces it.
    const Callback update = _updateFunc;
    update();
}

void ZuTutorialUI::OnDestroy() {
    // Step objects made beside the tutorial (no step root) would outlive it
    // with their focus copies still touchable.
    for (const pf::Ref<pf::SceneObject>& step : madeOutside_)
        if (step) pf::Destroy(step.Get());
    madeOutside_.clear();
}

// --- steps ---

void ZuTutorialUI::SetStartFunc(Callback start, Callback update, float delay) {
    // The update action is live from the next Update on, while the start action waits for
    // StartTutorial.
    _startFunc = std::move(start);
    _updateFunc = std::move(update);
    _delay = delay;
    if (auto* panel = gameObject()->GetComponent<pf::ui::Panel>()) panel->SetDepth(_maxDepth);
    // Puts the skip button one above the tutorial's own panel.
    _topPanelDepth = _maxDepth + 1;
    if (_touchBG) _touchBG->SetSkipDepth(_topPanelDepth);
}

// Passing null raises no object; it just brings the skip button and the dialogue to the current
// depth. The stored actions are handed on as copies and stay in place.
void ZuTutorialUI::StartTutorial() {
    SetPanelDepth(nullptr);
    NextStep(_startFunc, _updateFunc, _delay);
}

// Forgets the focus copies without destroying them. They hang under their step object, which
// ChangeStep hides.
void ZuTutorialUI::NextStep(Callback start, Callback update, float delay) {
    _topPanelDepth = _maxDepth;
    _focusUIList.clear();
    ZuTutorialManager::Instance().NextStep(std::move(start), std::move(update), delay);
}

void ZuTutorialUI::ChangeStep(Callback start, Callback update, float delay) {
    if (ZuTutorialUI_Dialogue* box = p_messageBox()) box->Close();
    // Needed besides _AllHide, which looks at direct children only and keeps StepObject: a step
    // under StepObject would stay visible.
    if (_goStep) _goStep->SetActive(false);
    ++_step;
    StartRoutine(C_ChangeStep(std::move(start), std::move(update), delay), "C_ChangeStep");
}

// The parameters are taken by value because the routine outlives the call that started it;
// references would dangle after the wait.
pf::Routine ZuTutorialUI::C_ChangeStep(Callback start, Callback update, float delay) {
    co_await pf::WaitForSeconds(delay);
    // Runs after the delay, so the other parts stay on screen while waiting. It must also come
    // before the new step is shown, since a prepared step that is a direct child gets hidden here
    // too.
    _AllHide();
    // Read after the wait, so it is the number set by the latest ChangeStep: if that raised _step
    // from 2 to 3, "Step3" is looked for and made when absent.
    const std::string name = "Step" + std::to_string(_step);
    pf::SceneObject* step = ZuObjectFinder::FindChild(gameObject(), name);
    if (!step) {
        pf::SceneObject* parent = _goStepRoot ? _goStepRoot.Get() : gameObject()->Parent();
        step = pf::ui::Tools::AddChild(parent, name.c_str());
        step->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        step->SetLayer(gameObject()->Layer());
        // An object under the step root goes away with the tutorial; one made as its sibling has
        // to be remembered for OnDestroy.
        if (!_goStepRoot) madeOutside_.emplace_back(step);
    }
    _goStep = step;
    step->SetActive(true);
    // _goStep is already set and active here, so focus copies made by the start action land under
    // the new step.
    if (start) start();
    // Set after the start action, so the new step's update cannot run before it. Until this point
    // the previous step's update keeps running; an empty one stops it.
    _updateFunc = std::move(update);
}

void ZuTutorialUI::_AllHide() {
    pf::SceneObject* self = gameObject();
    for (int i = 0; i < self->ChildCount(); ++i) {
        pf::SceneObject* child = self->GetChild(i);
        if (!child->ActiveSelf()) continue;
        bool kept = false;
        // Matches part of the name, so a kept child with something added to its name is still
        // recognised.
        for (std::string_view part : kTutorialUIKeptChildren) kept = kept || child->Name().find(part) != std::string::npos;
        if (!kept) child->SetActive(false);
    }
}

// --- depths ---

void ZuTutorialUI::SetPanelDepth(pf::SceneObject* object) {
    if (object) {
        // Each panel gets its own depth, and one more step leaves the skip button and the dialogue
        // above them all. From 10, an object with two panels gets 11 and 12, and the shared parts
        // go to 13.
        for (pf::ui::Panel* panel : TutorialUIPanelsUnder(object)) panel->SetDepth(++_topPanelDepth);
        ++_topPanelDepth;
    }
    if (_touchBG) _touchBG->SetSkipDepth(_topPanelDepth);
    if (ZuTutorialUI_Dialogue* box = p_messageBox()) box->SetMessageBoxDepth(_topPanelDepth);
}

// Leaves _topPanelDepth and the shared parts alone. Counting starts above the given depth: 20 with
// two panels gives 21 and 22.
void ZuTutorialUI::SetPanelDepth(pf::SceneObject* object, int depth) {
    for (pf::ui::Panel* panel : TutorialUIPanelsUnder(object)) panel->SetDepth(++depth);
}

// --- focus copies, arrow, cursor ---

pf::SceneObject* ZuTutorialUI::FindUI(pf::SceneObject* parent, const std::string& name) {
    pf::SceneObject* found = nullptr;
    if (!parent) {
        found = pf::SceneObject::Find(name);
        // A childless match is hidden and the search repeated, so that another object of the same
        // name can be found in its place. A target looked up without a parent should therefore
        // have children.
        if (found && found->ChildCount() == 0) {
            found->SetActive(false);
            found = pf::SceneObject::Find(name);
        }
    } else {
        found = ZuObjectFinder::FindChild(parent, name);
    }
    if (!found) {
        pf::LogError("[ZuTutorialUI.FindUI] \"" + name + "\" not found; the tutorial ends");
        // The caller still gets null back; the focus functions accept it and return null in turn.
        EndTutorial(nullptr);
    }
    return found;
}

// The original stays where it is; the step works on a copy laid over it. Returns null for an
// invalid original.
pf::SceneObject* ZuTutorialUI::_FocusUI(pf::SceneObject* orgUI) {
    if (!pf::IsValid(orgUI)) return nullptr;
    pf::SceneObject* stepObject = _goStep ? _goStep.Get() : gameObject();
    pf::SceneObject* copy = pf::Instantiate(orgUI);
    // Keeps the copy findable under the name the original has.
    copy->SetName(orgUI->Name());
    copy->transform()->SetPosition(orgUI->transform()->Position());
    // The world position is set first and kept while changing parent, so the copy stays exactly
    // over the original.
    copy->transform()->SetParent(stepObject->transform(), true);
    // Set after the parent change, because keeping the world placement may alter the local scale.
    copy->transform()->SetLocalScale(orgUI->transform()->LocalScale());
    copy->SetLayerRecursively(stepObject->Layer());
    SetPanelDepth(copy);
    copy->SetActive(true);
    _focusUIList.emplace_back(copy);
    return copy;
}

// A click on the copy is meant to act like a click on the original, followed by endCall. With an
// empty endCall the copy is shown but its button is not hooked up.
pf::SceneObject* ZuTutorialUI::FocusUI(pf::SceneObject* orgUI, Callback endCall, E_DIRECTION arrowDir, float addX,
                                       float addY) {
    pf::SceneObject* copy = _FocusUI(orgUI);
    if (!copy) return nullptr;
    AddButtonUI(copy, orgUI, std::move(endCall), false);
    if (arrowDir != E_DIRECTION::None) LocateGuideArrow(copy, arrowDir, addX, addY);
    return copy;
}

pf::SceneObject* ZuTutorialUI::FocusUIWithoutClick(pf::SceneObject* orgUI, bool deleteCollider) {
    pf::SceneObject* copy = _FocusUI(orgUI);
    // The copy is already active here, which matters because RemoveCollider passes over inactive
    // objects.
    if (copy && deleteCollider) RemoveCollider(copy);
    return copy;
}

void ZuTutorialUI::AddButtonUI(pf::SceneObject* target, pf::SceneObject* orgTarget, Callback endCall, bool ClearSet) {
    if (!pf::IsValid(target)) return;
    // The copy must not drag the list it was copied from.
    if (auto* drag = target->GetComponent<pf::ui::DragScrollView>()) pf::Destroy(drag);
    // Leaves _focusBtn as it was, so SetActiveColliderFocusUI goes on working on the earlier
    // button.
    if (!endCall) return;
    if (auto* button = target->GetComponent<ZuUIButton>()) {
        if (ClearSet) {
            button->EventClick(std::move(endCall));
        } else {
            // The original may be destroyed before the copy is clicked, so it is held by a
            // reference that is tested at the click.
            pf::Ref<ZuUIButton> source(orgTarget ? orgTarget->GetComponent<ZuUIButton>() : nullptr);
            button->EventClick([source, endCall] {
                // The original acts first, so the real screen has reacted before endCall moves the
                // tutorial on.
                if (source) source->OnClick();
                endCall();
            });
        }
    } else if (auto* tab = target->GetComponent<ZuUITabButton>()) {
        if (ClearSet) {
            tab->EventClick(ZuE_TOOGLE_GROUP::None, std::move(endCall));
        } else {
            pf::Ref<ZuUITabButton> source(orgTarget ? orgTarget->GetComponent<ZuUITabButton>() : nullptr);
            tab->EventClick(ZuE_TOOGLE_GROUP::None, [source, endCall] {
                if (source) source->OnClick();
                endCall();
            });
        }
    } else if (auto* tween = target->GetComponent<OvikTweenButton>()) {
        // Callbacks are added to a list here, so those the copy already has run as well unless
        // ClearSet removes them.
        if (ClearSet) tween->onClick.clear();
        tween->AddClickCallback(pf::ui::EventDelegate(std::move(endCall)));
    } else {
        // No known button on the target, so a click handler is put on the object itself.
        ZuUIButton::EventClick(target, std::move(endCall));
    }
    _focusBtn = target;
    SetActiveColliderFocusUI(true);
}

pf::SceneObject* ZuTutorialUI::LocateGuideArrow(pf::SceneObject* target, E_DIRECTION dir, float addPosX,
                                                float addPosY) {
    if (!_goGuideArrow) _goGuideArrow = CreateShared("TutorialUI_GuideArrow");
    pf::SceneObject* arrow = _goGuideArrow.Get();
    if (!arrow || !pf::IsValid(target)) return arrow;
    // An arrow still under this target from an earlier call must not count
    // in its size, or each call would move it further out.
    if (arrow->transform()->IsChildOf(target->transform()))
        arrow->transform()->SetParent(gameObject()->transform(), true);
    // Measured in the target's own space, the same space the arrow's local position uses once it
    // is a child of the target.
    const pf::Bounds bounds = pf::ui::Tools::CalculateRelativeWidgetBounds(target->transform(), target->transform(), true);
    const float w = bounds.Size().x, h = bounds.Size().y;
    arrow->SetActive(true);
    arrow->transform()->SetParent(target->transform(), true);
    float x = addPosX, y = addPosY, angle = 0.0f;
    // Offsets run from the target's origin to its edge, so they suit a target centred on its
    // origin. A target of 200 x 80 with BottomLeft and no extra offset gives x -100, y -40 and a
    // turn of 135 degrees.
    switch (dir) {
    case E_DIRECTION::Top: y += h / 2; break;
    case E_DIRECTION::Center: break;
    case E_DIRECTION::Bottom: y -= h / 2, angle = 180.0f; break;
    case E_DIRECTION::Left: x -= w / 2, angle = -90.0f; break;
    case E_DIRECTION::Right: x += w / 2, angle = 90.0f; break;
    case E_DIRECTION::TopLeft: x -= w / 2, y += h / 2, angle = 45.0f; break;
    case E_DIRECTION::TopRight: x += w / 2, y += h / 2, angle = -45.0f; break;
    case E_DIRECTION::BottomLeft: x -= w / 2, y -= h / 2, angle = 135.0f; break;
    case E_DIRECTION::BottomRight: x += w / 2, y -= h / 2, angle = -135.0f; break;
    case E_DIRECTION::None: return arrow;
    }
    arrow->transform()->SetLocalPosition({x, y, 0.0f});
    arrow->transform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
    return arrow;
}

void ZuTutorialUI::RemoveCollider(pf::SceneObject* object) {
    if (!pf::IsValid(object)) return;
    // Switched off and not destroyed, for both kinds of collider; inactive children are left as
    // they are.
    for (auto* collider : object->GetComponentsInChildren<pf::Collider2D>(false)) collider->SetEnabled(false);
    for (auto* box : object->GetComponentsInChildren<pf::BoxCollider>(false)) box->SetEnabled(false);
}

void ZuTutorialUI::FocusUIAllHide() {
    for (const pf::Ref<pf::SceneObject>& copy : _focusUIList)
        if (copy) copy->SetActive(false);
}

void ZuTutorialUI::SetActiveColliderFocusUI(bool active) {
    // Acts on the button AddButtonUI hooked up last, and does nothing once that is gone.
    if (_focusBtn) dw::templates::SetTouchable(*_focusBtn, active);
}

void ZuTutorialUI::SetCursorUI(pf::SceneObject* target, float x, float y) {
    pf::SceneObject* cursor = p_goCusor();
    if (!cursor || !pf::IsValid(target)) return;
    cursor->SetActive(true);
    cursor->transform()->SetParent(target->transform(), false);
    cursor->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    cursor->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    SetPanelDepth(target);
    // The cursor is already a child of the target, so the call before raised it along with the
    // target's panels; this one puts it above them whatever their order. From 10, with one panel
    // each, the first call uses 11 and 12 and ends at 13, and the cursor then gets 14.
    SetPanelDepth(cursor);
    SetCursorUIPosition(x, y);
}

void ZuTutorialUI::SetCursorUIPosition(float x, float y) {
    if (pf::SceneObject* cursor = p_goCusor()) cursor->transform()->SetLocalPosition({x, y, 0.0f});
}

// --- ending, back key, stories ---

void ZuTutorialUI::EndTutorial(Callback callback) {
    ZuTutorialManager& manager = ZuTutorialManager::Instance();
    // Stored before the manager ends the tutorial, so it is in place when the end is handled. Null
    // replaces a callback left from before.
    manager.p_endCallBack = std::move(callback);
    manager.EndTutorial(p_key);
}

void ZuTutorialUI::CloseTutorial() { ZuTutorialManager::Instance().Remove(p_key); }

// Lets one back action through while the tutorial has the back key locked, then restores the lock.
void ZuTutorialUI::TutorialOnBack() {
    const std::shared_ptr<ZuTutorial> current = ZuTutorialManager::Instance().p_curTutorial();
    if (!current) {
        ZuUIManager::Instance().OnBack();
        return;
    }
    // The lock comes back as it was even when the back action throws.
    struct Relock {
        // Shared ownership keeps the tutorial alive until the lock is restored, even if the back
        // action ends it.
        std::shared_ptr<ZuTutorial> tutorial;
        bool locked;
        ~Relock() { tutorial->SetLockOnBack(locked); }
    } relock{current, current->p_isLockOnBack()};
    // The previous state was read into relock just before; reading it after this line would
    // restore false each time.
    current->SetLockOnBack(false);
    ZuUIManager::Instance().OnBack();
}

void ZuTutorialUI::StartStory(const std::string& tutorialCode, Callback storyEndCallback, bool isEndDestroy,
                              const StoryVariables& variables) {
    dw::BattleStories* stories = dw::RoleOf<dw::BattleStories>();
    if (!stories) {
        pf::LogError("[ZuTutorialUI.StartStory] no story player for " + tutorialCode);
        // Called at once when there is no player, so a tutorial waiting for the story's end still
        // goes on.
        if (storyEndCallback) storyEndCallback();
        return;
    }
    stories->StartTutorialStory(
        tutorialCode, variables,
        [callback = std::move(storyEndCallback)] {
            // The player is handed a callable in every case, and an empty callback is dealt with
            // here.
            if (callback) callback();
        },
        isEndDestroy);
}
