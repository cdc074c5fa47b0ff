/*
 * Runs the life of a panel: Awake claims the type's instance slot and registers the panel, open
 * and close drive the alpha fades, and the fade ends finish the change of state. isOpened turns
 * true at the start of open but false only in onfinishedFadeOut, so a panel counts as opened
 * during both fades. A refused duplicate is kept out by refused_, which the lifecycle methods and
 * the open and close calls test first.
 */
#include "battle/session/panels/Ingame_Panel.h"

#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Camera.h"
#include "platform/engine/MethodTable.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Panel.h"
#include "ui/studio/OvikUIRecyclePool.h"

namespace ingame_panel_detail {

// The last resort of Ingame_Panel<T>::inst. The test is a plain function pointer, so the template
// can pass its type check without the header needing the camera.
pf::Component* FindUnderMainCamera(bool (*isType)(pf::Component*)) {
    pf::Camera* camera = pf::Camera::Main();
    if (!camera || !camera->gameObject()) return nullptr;
    for (pf::Component* component : camera->gameObject()->GetComponentsInChildren<pf::Component>(true))
        if (isType(component)) return component;
    return nullptr;
}

} // namespace ingame_panel_detail

// Copies the settings only. The opened, fading, initialized and refused marks and the pending
// fade-end list start fresh, so a copy goes through its own Awake and Start.
Ingame_PanelBase::Ingame_PanelBase(const Ingame_PanelBase& other)
    : pf::ScriptBehaviour(other),
      uiPanel(other.uiPanel),
      monoEventTargetClassFadeIn(other.monoEventTargetClassFadeIn),
      monoEventTargetClassFadeOut(other.monoEventTargetClassFadeOut),
      options(other.options),
      callbackFinishedFadeIn(other.callbackFinishedFadeIn),
      callbackFinishedFadeOut(other.callbackFinishedFadeOut) {
    FADE_IN_DURATION = other.FADE_IN_DURATION;
    FADE_OUT_DURATION = other.FADE_OUT_DURATION;
}


void Ingame_PanelBase::SetUiPanel(pf::ui::Panel* panel) { uiPanel = panel; }
pf::ui::Panel* Ingame_PanelBase::p_uiPanel() const { return uiPanel.Get(); }

// --- lifecycle ---

void Ingame_PanelBase::Awake() {
    // inst may have put this very panel into the slot before its Awake ran, so only a different
    // holder makes it a duplicate.
    Ingame_PanelBase* holder = InstanceSlot();
    if (holder && holder != this) {
        // The first panel stays the instance, fully built; this one would
        // otherwise be reachable without a container or a fade list.
        ZuLogger::LogError("[Ingame_Panel] " + TypeName() + " already exists on \"" + holder->Name() +
                           "\"; the duplicate on \"" + Name() + "\" is removed");
        // Marked before Destroy, so that callbacks still arriving do nothing; OnDestroy then
        // leaves the first panel's slot alone.
        refused_ = true;
        pf::Destroy(static_cast<pf::Object*>(this));
        return;
    }
    TakeInstanceSlot();
    IngamePanelManager::Instance().addPanel(this);
    // Options set before this point are lost; _OnCreate, called last, is the place to set them.
    // The references below are filled only when empty, so values from the scene win.
    options = Options::None;
    if (!uiPanel) uiPanel = gameObject()->GetComponent<pf::ui::Panel>();
    if (!monoEventTargetClassFadeIn) monoEventTargetClassFadeIn = this;
    if (!monoEventTargetClassFadeOut) monoEventTargetClassFadeOut = this;
    _OnCreate();
}

void Ingame_PanelBase::OnEnable() {
    if (refused_) return;
    // On the first activation Start has not run yet, so OnOpen is left to Start, which calls it
    // after OnInit. Later activations call it here.
    if (isInitialized) OnOpen();
}

void Ingame_PanelBase::Start() {
    if (refused_ || isInitialized) return;
    isInitialized = true;
    OnInit();
    if (isOpened) OnOpen();
}

void Ingame_PanelBase::OnDestroy() {
    if (refused_ || InstanceSlot() != this) return;
    // Slot and registry are cleared before _OnRemove, so the hook runs when the registry no longer
    // lists the panel.
    ClearInstanceSlot();
    IngamePanelManager::Instance().removePanel(this);
    _OnRemove();
}

// --- opening and closing ---

bool Ingame_PanelBase::IsAvailable() {
    // Only openPopup asks this; a direct open is not held back by the end of the match.
    if (HasOption(Options::OpenableAfterEndGame)) return true;
    if (ZuNetworkManager::Instance().isGameWin) {
        ZuLogger::Debug("[Ingame_Panel.IsAbailable] false = game win");
        return false;
    }
    if (ZuGameManager::Instance().p_modeStatus() == ZuE_GAME_MODE::PLAYEND) {
        ZuLogger::Debug("[Ingame_Panel.IsAbailable] false = game end");
        return false;
    }
    return true;
}

void Ingame_PanelBase::openPopup() {
    if (refused_ || isOpened || !IsAvailable()) return;
    open();
    // Tested after open, because a panel that starts hidden sets its options in _OnCreate, which
    // runs inside its first open.
    if (IsClosable())
        if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->SetActiveMainCollider(true);
}

void Ingame_PanelBase::open() {
    if (refused_ || isOpened) return;
    // Set before the object is shown: Start reads it to decide whether OnOpen is due, and a nested
    // open returns at once.
    isOpened = true;
    activePanel();
    if (!IsFadeOff() && FADE_IN_DURATION > 0) {
        FadeIn();
    } else {
        setPanelAlpha(1.f);
        OnOpened();
    }
}

void Ingame_PanelBase::close() {
    if (refused_ || !isOpened) return;
    // Runs while the panel is still visible. isOpened stays true until the fade-out ends, so an
    // open call during the fade does nothing.
    OnClose();
    if (!IsFadeOff() && FADE_OUT_DURATION > 0) {
        FadeOut();
    } else {
        setPanelAlpha(0.f);
        onfinishedFadeOut();
    }
    if (IsClosable())
        if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->SetActiveMainCollider(false);
}

void Ingame_PanelBase::OnClose() {
    if (!gameObject()) return;
    // An override that does not call this base version keeps the pooled items under the panel.
    for (OvikUIRecycle* item : gameObject()->GetComponentsInChildren<OvikUIRecycle>(true)) item->Return();
}

float Ingame_PanelBase::getAlpha() {
    if (!uiPanel && gameObject()) uiPanel = gameObject()->GetComponent<pf::ui::Panel>();
    return uiPanel ? uiPanel->Alpha() : 0.f;
}

void Ingame_PanelBase::setPanelAlpha(float alpha) {
    if (uiPanel) uiPanel->SetAlpha(alpha);
}

pf::ui::TweenAlpha* Ingame_PanelBase::AlphaTween() {
    pf::ui::TweenAlpha* tween = gameObject()->GetComponent<pf::ui::TweenAlpha>();
    return tween ? tween : gameObject()->AddComponent<pf::ui::TweenAlpha>();
}

void Ingame_PanelBase::FadeIn() {
    isFading = true;
    pf::ui::TweenAlpha* tween = AlphaTween();
    (void)tween;
    // Aimed before Begin, so the handler is in place when the fade starts. A close during the
    // fade-in replaces it in the same way, and OnOpened is then not called for that opening.
    setFinishCallBack(Event_Target_Class_Fade_In(), callbackFinishedFadeIn);
    pf::ui::TweenAlpha::Begin(gameObject(), FADE_IN_DURATION, 1.f);
}

void Ingame_PanelBase::FadeOut() {
    isFading = true;
    pf::ui::TweenAlpha* tween = AlphaTween();
    (void)tween;
    setFinishCallBack(Event_Target_Class_Fade_Out(), callbackFinishedFadeOut);
    pf::ui::TweenAlpha::Begin(gameObject(), FADE_OUT_DURATION, 0.f);
}

// By name when the target's class lists the method; a panel whose type was
// never registered still ends its fades, through a call bound to it.
pf::ui::EventDelegate Ingame_PanelBase::FadeEndDelegate(pf::Component* target, const std::string& methodName) {
    auto* panel = dynamic_cast<Ingame_PanelBase*>(target);
    // A target that is no panel, or none at all, is left to the lookup by name; the bound calls
    // below exist only for panels.
    if (!panel || (target && pf::FindNamedMethod(*target, methodName))) return pf::ui::EventDelegate(target, methodName);
    pf::Ref<Ingame_PanelBase> held(panel);
    if (methodName == "onfinishedFadeIn")
        return pf::ui::EventDelegate([held] {
            if (Ingame_PanelBase* live = held.Get()) live->onfinishedFadeIn();
        });
    if (methodName == "onfinishedFadeOut")
        return pf::ui::EventDelegate([held] {
            if (Ingame_PanelBase* live = held.Get()) live->onfinishedFadeOut();
        });
    return pf::ui::EventDelegate(target, methodName);
}

void Ingame_PanelBase::setFinishCallBack(pf::Component* target, const std::string& methodName) {
    pf::ui::TweenAlpha* tween = AlphaTween();
    // The tween's handlers and the own list are both emptied first, so the end of an interrupted
    // fade cannot fire along with the new one.
    if (!tween->onFinished.empty()) tween->onFinished.clear();
    eventOnFinishedFadeList.clear();
    eventOnFinishedFade = FadeEndDelegate(target, methodName);
    hasFadeCallback = true;
    eventOnFinishedFadeList.push_back(eventOnFinishedFade);
    tween->onFinished = eventOnFinishedFadeList;
}

void Ingame_PanelBase::clearEventList() {
    eventOnFinishedFadeList.clear();
    if (gameObject())
        if (auto* tween = gameObject()->GetComponent<pf::ui::TweenAlpha>()) tween->onFinished.clear();
}

void Ingame_PanelBase::onfinishedFadeIn() {
    // The hook still sees IsFading as true here; when a panel opens without a fade it does not.
    OnOpened();
    isFading = false;
}

// Also called without any fade, by close and by the registry's deactiveAllPopupPanel, hence the
// explicit alpha of 0. OnClosed runs first, with the object still shown and isOpened still true,
// so an open call from that hook has no effect. Clearing the handlers keeps a tween that is still
// running from ending the panel a second time.
void Ingame_PanelBase::onfinishedFadeOut() {
    if (refused_) return;
    OnClosed();
    isFading = false;
    isOpened = false;
    setPanelAlpha(0.f);
    clearEventList();
    deactivePanel();
}

void Ingame_PanelBase::activePanel() {
    if (gameObject()) gameObject()->SetActive(true);
}

void Ingame_PanelBase::deactivePanel() {
    if (gameObject()) gameObject()->SetActive(false);
}

// The names must equal the defaults of callbackFinishedFadeIn and callbackFinishedFadeOut and the
// literals in FadeEndDelegate, since the fade ends are looked up by these strings.
void RegisterIngamePanelBase() {
    pf::TypeRegistry::Register<Ingame_PanelBase, pf::ScriptBehaviour>("Ingame_Panel")
        .Method("onfinishedFadeIn", &Ingame_PanelBase::onfinishedFadeIn)
        .Method("onfinishedFadeOut", &Ingame_PanelBase::onfinishedFadeOut);
}
