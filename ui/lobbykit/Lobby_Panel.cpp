/*
 * Takes a lobby panel through creation, first frame, opening and closing. Create registers it with
 * LobbyPanelManager and runs _OnCreate; FirstFrame runs OnStart once. open and close change
 * isOpened first and then either set the alpha at once or start an alpha tween, whose finished
 * list calls the method that ends the fade. A closing panel stays active until onfinishedFadeOut
 * deactivates it.
 */
#include "ui/lobbykit/Lobby_Panel.h"

#include "core/log/ZuLogger.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Panel.h"
#include "ui/lobbykit/LobbyPanelManager.h"

Lobby_PanelBase::Lobby_PanelBase() = default;

// Copies the settings but not the run state. A copied created_ would make Create return at once,
// and the clone would never register itself.
Lobby_PanelBase::Lobby_PanelBase(const Lobby_PanelBase& other)
    : pf::ScriptBehaviour(other), isEarlyAwake(other.isEarlyAwake),
      isEarlyBackkeyControl(other.isEarlyBackkeyControl), uiPanel(other.uiPanel),
      callbackFinishedFadeIn(other.callbackFinishedFadeIn), callbackFinishedFadeOut(other.callbackFinishedFadeOut),
      FADE_IN_DURATION(other.FADE_IN_DURATION), FADE_OUT_DURATION(other.FADE_OUT_DURATION),
      monoEventTargetClassFadeIn(other.monoEventTargetClassFadeIn),
      monoEventTargetClassFadeOut(other.monoEventTargetClassFadeOut) {}

// The copied pointers still name the source's objects. Create makes a panel its own default fade
// target, so without this step a clone of a created panel would report its fades to the source.
void Lobby_PanelBase::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(uiPanel, remap);
    pf::RemapClonedRef(monoEventTargetClassFadeIn, remap);
    pf::RemapClonedRef(monoEventTargetClassFadeOut, remap);
}

// --- lifecycle ---

void Lobby_PanelBase::Awake() { Create(); }

void Lobby_PanelBase::Start() { FirstFrame(); }

void Lobby_PanelBase::OnEnable() {
    // Before the first frame OnOpen is left to FirstFrame, so that it does not run ahead of
    // OnStart.
    if (isInitialized) OnOpen();
}

void Lobby_PanelBase::OnDestroy() {
    if (IsInstance()) {
        ForgetInstance();
        // The panel leaves the list before _OnRemove, so group calls made from that hook no longer
        // reach it.
        LobbyPanelManager::Instance().removePanel(this);
        registered_ = false;
        _OnRemove();
        return;
    }
    // Not the instance: no hook, but the manager must not keep it.
    if (registered_) LobbyPanelManager::Instance().removePanel(this);
    registered_ = false;
}

void Lobby_PanelBase::Create() {
    if (isEarlyAwake && isInitialized) return;
    if (created_) return;
    // Set before the work below because Create has two callers, Awake and an early open();
    // whichever comes second returns above.
    created_ = true;
    if (!HasInstance()) {
        TakeInstance();
    } else if (!IsInstance()) {
        ZuLogger::LogError("[Lobby_Panel] duplicated instance: " + Name());
        TakeInstance();
        return;
    }
    LobbyPanelManager::Instance().addPanel(this);
    registered_ = true;
    // Cleared before _OnCreate, so options set in that hook stay while those set earlier are
    // dropped.
    options = None;
    if (!uiPanel) uiPanel = GetComponent<pf::ui::Panel>();
    if (!monoEventTargetClassFadeIn) monoEventTargetClassFadeIn = this;
    if (!monoEventTargetClassFadeOut) monoEventTargetClassFadeOut = this;
    _OnCreate();
    // Read after _OnCreate because the hook may add Static. Such a panel counts as open without a
    // call to open(), and FirstFrame then runs its OnOpen.
    if (IsStaticPanel()) isOpened = true;
}

void Lobby_PanelBase::FirstFrame() {
    if (isInitialized) return;
    // Set before OnStart, so an open() made inside that hook does not enter FirstFrame again.
    isInitialized = true;
    OnStart();
    if (isOpened) OnOpen();
}

// --- interface ---

void Lobby_PanelBase::open() {
    if (isOpened) return;
    isOpened = true;
    activePanel();
    // An early panel is set up here without waiting for Start; the later Start finds isInitialized
    // set and does nothing. isOpened is already true, so FirstFrame also calls OnOpen.
    if (isEarlyAwake && !isInitialized) {
        Create();
        FirstFrame();
    }
    if (IsFadeOff()) {
        setPanelAlpha(1.f);
        OnOpened();
        return;
    }
    FadeIn();
}

void Lobby_PanelBase::close() {
    if (!isOpened) return;
    // Cleared before OnClose, so a close() made from that hook returns at once.
    isOpened = false;
    OnClose();
    if (IsFadeOff()) {
        setPanelAlpha(0.f);
        // Called directly because no tween runs, so both ways of closing share the same cleanup.
        onfinishedFadeOut();
        return;
    }
    FadeOut();
}

bool Lobby_PanelBase::IsOpened(bool includeFading) const {
    // Passing true narrows the answer: a panel fading in is open for false but not for true, and
    // one fading out is open for neither.
    if (includeFading) return isOpened && !isFading;
    return isOpened;
}

bool Lobby_PanelBase::IsClosable() const { return (options & Closable) != 0; }
bool Lobby_PanelBase::IsStaticPanel() const { return (options & Static) != 0; }

// --- options ---

void Lobby_PanelBase::SetOption(int value) { options = value; }
void Lobby_PanelBase::AddOption(int value) { options |= value; }
bool Lobby_PanelBase::IsFadeOff() const { return (options & FadeOff) != 0; }
// Compares the whole value, unlike the bit tests above, so it holds only while no other option bit
// is set.
bool Lobby_PanelBase::IsBackkeyException() const { return options == UponPanel; }
bool Lobby_PanelBase::IsBigPopup() const { return options == BigPopup; }

void Lobby_PanelBase::ReturnBack() {
    if (!isOpened || IsStaticPanel()) return;
    // Static panels that are already open ignore this, so only closed ones start to open.
    LobbyPanelManager::Instance().openAllStaticPanel();
    close();
}

void Lobby_PanelBase::activePanel() { gameObject()->SetActive(true); }
void Lobby_PanelBase::deactivePanel() { gameObject()->SetActive(false); }

void Lobby_PanelBase::setPanelAlpha(float alpha) {
    if (uiPanel) uiPanel->SetAlpha(alpha);
}

// --- fades ---

pf::ui::TweenAlpha* Lobby_PanelBase::Tween() {
    auto* tween = GetComponent<pf::ui::TweenAlpha>();
    if (!tween) {
        tween = gameObject()->AddComponent<pf::ui::TweenAlpha>();
        // A tween created on demand stays off until a fade begins.
        tween->SetEnabled(false);
    }
    return tween;
}

void Lobby_PanelBase::setFinishCallBack(pf::Component* target, const std::string& methodName) {
    pf::ui::TweenAlpha* tween = Tween();
    // A callback left from the previous fade would otherwise run at the end of this one too.
    if (!tween->onFinished.empty()) tween->onFinished.clear();
    // The list is the tween's finished list once a fade has run: it holds
    // this one callback only.
    eventOnFinishedFadeList.clear();
    eventOnFinishedFade = pf::ui::EventDelegate(target, methodName);
    pf::ui::EventDelegate::Add(eventOnFinishedFadeList, eventOnFinishedFade);
    tween->onFinished = eventOnFinishedFadeList;
}

void Lobby_PanelBase::clearEventList() {
    eventOnFinishedFadeList.clear();
    if (auto* tween = GetComponent<pf::ui::TweenAlpha>()) tween->onFinished.clear();
}

void Lobby_PanelBase::FadeIn() {
    isFading = true;
    setFinishCallBack(Event_Target_Class_Fade_In(), callbackFinishedFadeIn);
    pf::ui::TweenAlpha::Begin(gameObject(), FADE_IN_DURATION, 1.f);
}

void Lobby_PanelBase::FadeOut() {
    isFading = true;
    // Replaces the finish callback of a fade-in still running, so a panel closed halfway does not
    // report itself as opened.
    setFinishCallBack(Event_Target_Class_Fade_Out(), callbackFinishedFadeOut);
    pf::ui::TweenAlpha::Begin(gameObject(), FADE_OUT_DURATION, 0.f);
}

void Lobby_PanelBase::onfinishedFadeIn() {
    // The hook runs before isFading is cleared, so after a fade IsOpened(true) is still false
    // inside it.
    OnOpened();
    isFading = false;
}

void Lobby_PanelBase::onfinishedFadeOut() {
    // The state is reset and the object hidden after this hook, so an open() made inside OnClosed
    // is undone by the lines below.
    OnClosed();
    isOpened = false;
    isFading = false;
    setPanelAlpha(0.f);
    clearEventList();
    deactivePanel();
}
