/*
 * Builds the story screen's template and runs its button row, its popups and the confirmed skip.
 * Awake creates the screen at once when the engine is up, or else waits for the engine's
 * initialization event; Create then finds the parts and services, attaches the click handlers and
 * sets the starting state. The events of the player and the back key are bound while the screen is
 * enabled, those of the backlog from creation to destruction. A confirmed skip stops the player,
 * fades the actors and ends the story from a routine on the global host, with isSkip and isEnding_
 * holding off further requests meanwhile.
 */
#include "story/commands/mode/KestoCustomUIController.h"

#include <algorithm>
#include <exception>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuGlobalObject.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/Text.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Wait.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/choices/ChoiceHandlerManager.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/UIManager.h"
#include "story/commands/mode/KestoCustomPopup.h"
#include "story/commands/mode/KestoCustomUIButton.h"
#include "story/commands/mode/ZuKestrovaManager.h"
#include "story/commands/mode/ZuUIT_NickChangePopup.h"
#include "story/commands/mode/ZuUIT_SimplePopup.h"
#include "story/engine/Engine.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlayer.h"

namespace ZovuzaPass::Story {

namespace {

constexpr const char* kLoadServiceHead = "[ZovuzaUIButtonController.LoadService] ";
constexpr float kCharacterFadeSeconds = 1.5f;
constexpr float kBackgroundFadeSeconds = 2.f;
constexpr float kPrinterFadeSeconds = 3.f;
// Double speed adds half of the speed.
constexpr float kX2Increase = 0.5f;

// Still one of the engine's services: after the engine's Destroy none is,
// and what it held must not be touched.
template <class T>
bool IsLive(T* service) {
    if (!service) return false;
    // The pointer is only compared with the engine's current services and not dereferenced, so the
    // question can be asked about a service that is already gone.
    const std::vector<T*> all = Kestrova::Engine::GetAllServices<T>();
    return std::find(all.begin(), all.end(), service) != all.end();
}

pf::Routine LoadLobbyAtEndOfFrame() {
    // Create starts this routine at its end; the wait keeps the scene change out of the creation
    // that is still on the call stack.
    co_await pf::WaitForEndOfFrame{};
    try {
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
    } catch (const std::exception& error) {
        ZuLogger::LogError(std::string("[ZovuzaUIButtonController.LoadService] the lobby did not load: ") +
                           error.what());
    }
}

// Each fade is awaited; a failed one is logged and the rest still count.
pf::Task<void> AwaitFades(std::vector<pf::Task<void>> fades) {
    // The vector is taken by value, so the coroutine owns the tasks while it is suspended; a
    // reference would dangle once AllDisable has returned.
    for (pf::Task<void>& fade : fades) {
        try {
            co_await fade;
        } catch (const std::exception& error) {
            ZuLogger::LogError(std::string("[ZovuzaUIButtonController.AllDisable] ") + error.what());
        }
    }
}

} // namespace

pf::Routine KestoCustomUIController::EndStoryAfter(pf::Task<void> fades, pf::Ref<KestoCustomUIController> screen) {
    // The screen may be disabled or destroyed during this wait. That is why it comes in as a
    // reference that is checked afterwards, and why the manager is asked only then whether the
    // engine is still there.
    co_await fades;
    ZuKestrovaManager& manager = ZuKestrovaManager::Instance();
    // An engine that went meanwhile (its scene unloaded) has ended its story.
    if (!manager.p_isInitialized()) {
        ZuLogger::LogWarning("[ZovuzaUIButtonController.OnClickSkipButton] the engine went before the story could end.");
        co_return;
    }
    manager.EndStory(false);
    // A kept engine keeps its screen for the next story.
    if (KestoCustomUIController* kept = screen.Get(); kept && !kept->IsDying()) kept->FinishSkip();
}

namespace {

template <class TActor>
void FadeOut(const std::vector<TActor*>& actors, float seconds, std::vector<pf::Task<void>>& fades) {
    for (TActor* actor : actors) {
        // The try sits inside the loop, so an actor that fails to start its fade loses only its
        // own and the others are still collected.
        try {
            fades.push_back(actor->ChangeVisibilityAsync(false, seconds, Kestrova::EasingType::Linear));
        } catch (const std::exception& error) {
            ZuLogger::LogError(std::string("[ZovuzaUIButtonController.AllDisable] ") + error.what());
        }
    }
}

// --- the template ---

void Place(pf::SceneObject& object, pf::Vector2 anchor, pf::Vector2 position, pf::Vector2 size) {
    if (auto* rect = object.GetComponent<pf::RectTransform>()) {
        // Both anchors on one point make the size delta the actual size, independent of the
        // parent's. Stretch does the reverse: anchors on opposite corners and a zero delta follow
        // the parent's size.
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
    }
}

void Stretch(pf::SceneObject& object) {
    if (auto* rect = object.GetComponent<pf::RectTransform>()) {
        rect->SetAnchorMin({0.f, 0.f});
        rect->SetAnchorMax({1.f, 1.f});
        rect->SetSizeDelta({0.f, 0.f});
    }
}

pf::AnimatorController* ButtonAnimations() {
    // The buttons share one controller, built on the first call and kept by this static reference
    // for later ones.
    static pf::Ref<pf::AnimatorController> cached;
    if (cached) return cached.Get();
    auto* controller = pf::AnimatorController::Create("ZovuzaStoryButton");
    auto& layer = controller->Layer(0);
    layer.AddState("Idle").defaultState = true;
    // These names are the ones played at run time: KestoCustomUIButton plays "FocusOn" and
    // "FocusOff" by string, so a rename has to be made on both sides. Each state returns to Idle
    // at exit time 1.0, the end of its clip.
    for (const char* state : {"FocusOn", "FocusOff", KestoCustomPopup::BUTTON_SCALE_TWEEN}) {
        layer.AddState(state, pf::AnimationClip::Create(std::string("ZovuzaStory_") + state, 0.2f));
        layer.State(state)->AddTransition("Idle").ExitTime(1.0f);
    }
    cached = pf::Ref<pf::AnimatorController>(controller);
    return controller;
}

pf::canvas::Text* TextChild(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* child = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    Stretch(*child);
    return child->AddComponent<pf::canvas::Text>();
}

// A button of the row: its skin, the highlight child (off until set) and
// the animator of the focus animations.
void ScreenButton(pf::SceneObject& root, const char* name, float x) {
    pf::SceneObject* object = pf::CreateChild(root, name, pf::TemplateRoot::UI);
    Place(*object, {1.f, 1.f}, {x, -60.f}, {96.f, 96.f});
    // This image on the button object itself is the one SetButtonTexture looks for; the
    // highlight's image belongs on the child below.
    object->AddComponent<pf::canvas::RawImage>();
    object->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(ButtonAnimations());
    object->AddComponent<KestoCustomUIButton>();
    // FindParts searches for a descendant whose name contains "focus" in any case, so this name
    // must keep that word.
    pf::SceneObject* focus = pf::CreateChild(*object, "Focus", pf::TemplateRoot::UI);
    Stretch(*focus);
    focus->AddComponent<pf::canvas::RawImage>();
    focus->SetActive(false);
}

template <class TButton>
TButton* LabeledChild(pf::SceneObject& parent, const char* name, const char* labelName, pf::Vector2 position,
                      pf::canvas::RawImage** image = nullptr, pf::canvas::Text** label = nullptr) {
    pf::SceneObject* object = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    Place(*object, {0.5f, 0.5f}, position, {220.f, 72.f});
    auto* skin = object->AddComponent<pf::canvas::RawImage>();
    if (image) *image = skin;
    object->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(ButtonAnimations());
    auto* button = object->AddComponent<TButton>();
    // Without a label name no text child is made and the caller's label pointer keeps its old
    // value.
    if (labelName) {
        pf::canvas::Text* text = TextChild(*object, labelName);
        if (label) *label = text;
    }
    return button;
}

void SkipPopup(pf::SceneObject& root) {
    // Create looks the popup up under this name.
    pf::SceneObject* object = pf::CreateChild(root, "Popup", pf::TemplateRoot::UI);
    Place(*object, {0.5f, 0.5f}, {0.f, 0.f}, {640.f, 360.f});
    auto* popup = object->AddComponent<KestoCustomPopup>();
    pf::SceneObject* background = pf::CreateChild(*object, "Background", pf::TemplateRoot::UI);
    Stretch(*background);
    popup->backgroundImage = background->AddComponent<pf::canvas::RawImage>();
    popup->label = TextChild(*object, "Label");
    pf::canvas::RawImage* image = nullptr;
    pf::canvas::Text* label = nullptr;
    popup->applyButton = LabeledChild<pf::canvas::Button>(*object, "ApplyButton", "ApplyLabel", {-130.f, -120.f},
                                                          &image, &label);
    // The next LabeledChild call overwrites image and label, so both are stored in the popup
    // before the cancel button is built.
    popup->okButtonImage = image;
    popup->applyLabel = label;
    popup->cancelButton = LabeledChild<pf::canvas::Button>(*object, "CancelButton", "CancelLabel", {130.f, -120.f},
                                                           &image, &label);
    popup->cancelButtonImage = image;
    popup->cancelLabel = label;
    pf::SceneObject* close = pf::CreateChild(*object, "CloseButton", pf::TemplateRoot::UI);
    Place(*close, {1.f, 1.f}, {-40.f, -40.f}, {64.f, 64.f});
    popup->closeButtonImage = close->AddComponent<pf::canvas::RawImage>();
    popup->closeButton = close->AddComponent<pf::canvas::Button>();
}

} // namespace

void KestoCustomUIController::RegisterTemplate() {
    pf::RegisterTemplate(
        TEMPLATE_PATH,
        [](pf::SceneObject& root) {
            // Above the printers and the backlog (so the log button closes
            // it), below the engine's movie and dialog panels.
            root.AddComponent<pf::canvas::Canvas>()->SetSortingOrder(35);
            Stretch(root);
            // The x offsets run -60, -170, -280 and -390 from the right edge, which puts Skip
            // outermost and Log innermost. A step of 110 with buttons 96 wide leaves gaps of 14.
            float x = -60.f;
            for (const char* name : {"SkipButton", "AutoPlayButton", "X2Button", "LogButton"}) {
                ScreenButton(root, name, x);
                x -= 110.f;
            }
            // Half-transparent black behind the skip popup. Create ties its button to
            // OnClickBackPanel, so a click on it dismisses the popup.
            pf::SceneObject* back = pf::CreateChild(root, "BackPanel", pf::TemplateRoot::UI);
            Stretch(*back);
            back->AddComponent<pf::canvas::Image>()->SetColor({0.f, 0.f, 0.f, 0.5f});
            back->AddComponent<pf::canvas::Button>();
            SkipPopup(root);
            ZuUIT_SimplePopup::BuildTemplate(root);
            ZuUIT_NickChangePopup::BuildTemplate(root);
            // Added last, when the children that Create looks up by name are in place.
            root.AddComponent<KestoCustomUIController>();
        },
        pf::TemplateRoot::UI);
}

// --- creation ---

void KestoCustomUIController::Awake() {
    pf::ScriptBehaviour::Awake();
    if (Kestrova::Engine::IsInitialized()) {
        Create();
        return;
    }
    WaitForEngine();
}

void KestoCustomUIController::WaitForEngine() {
    // Keeps a second call from adding another handler and overwriting the token needed to remove
    // the first.
    if (waitingForEngine_) return;
    waitingForEngine_ = true;
    const pf::Ref<KestoCustomUIController> self(this);
    engineToken_ = Kestrova::Engine::OnInitialized().Add([self] {
        KestoCustomUIController* controller = self.Get();
        if (!controller || controller->IsDying()) return;
        // The handler removes itself, so it runs once. From here on only the local pointer is
        // used, because the removal may destroy the lambda together with its captured reference.
        controller->StopWaitingForEngine();
        if (!controller->created_) controller->Create();
        // Create has usually subscribed by now; Subscribe returns early in that case, so the
        // repeat does no harm.
        if (controller->IsActiveAndEnabled()) controller->Subscribe();
    });
}

void KestoCustomUIController::StopWaitingForEngine() {
    if (!waitingForEngine_) return;
    waitingForEngine_ = false;
    Kestrova::Engine::OnInitialized().Remove(engineToken_);
}

template <class T>
T* KestoCustomUIController::LoadService() {
    const std::string name = pf::ShortTypeName(typeid(T));
    const std::vector<T*> all = Kestrova::Engine::GetAllServices<T>();
    if (all.empty()) {
        ZuLogger::LogError(std::string(kLoadServiceHead) + "<" + name + "> is Null");
        // The failure is only noted here. Create carries on with a null service, which the
        // handlers check for, and leaves for the lobby at its end.
        missingService_ = true;
        return nullptr;
    }
    ZuLogger::Debug(std::string(kLoadServiceHead) + "Load Service <" + name + ">");
    return all.front();
}

void KestoCustomUIController::Create() {
    // From now on OnEnable may subscribe; before this the service pointers are not filled.
    created_ = true;
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "LogButton", _logButton, false);
    ZuObjectFinder::FindComponent(self, "X2Button", _x2Button, false);
    ZuObjectFinder::FindComponent(self, "AutoPlayButton", _autoPlayButton, false);
    ZuObjectFinder::FindComponent(self, "SkipButton", _skipButton, false);
    ZuObjectFinder::FindComponent(self, "Popup", _popup, false);
    if (ZuObjectFinder::FindComponent(self, "UIT_SimplePopup", _simplePopup, false)) {
        _simplePopup->Init();
        _simplePopup->gameObject()->SetActive(false);
    }
    if (ZuObjectFinder::FindComponent(self, "UIT_NickChangePopup", _nickChangePopup, false)) {
        _nickChangePopup->Init();
        _nickChangePopup->gameObject()->SetActive(false);
    }
    _backPanel = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "BackPanel"));
    // A missing part is reported but does not stop the creation. The code below and the handlers
    // test each part before using it, so the rest of the screen keeps working.
    const std::pair<bool, const char*> parts[] = {
        {static_cast<bool>(_logButton), "LogButton"},        {static_cast<bool>(_x2Button), "X2Button"},
        {static_cast<bool>(_autoPlayButton), "AutoPlayButton"}, {static_cast<bool>(_skipButton), "SkipButton"},
        {static_cast<bool>(_popup), "Popup"},                {static_cast<bool>(_simplePopup), "UIT_SimplePopup"},
        {static_cast<bool>(_nickChangePopup), "UIT_NickChangePopup"}, {static_cast<bool>(_backPanel), "BackPanel"}};
    for (const auto& [found, name] : parts) {
        if (!found) ZuLogger::LogError(std::string("[ZovuzaUIButtonController.OnCreate] the story screen has no `") +
                                       name + "`.");
    }

    _scriptPlayer = LoadService<Kestrova::ScriptPlayer>();
    _uiManager = LoadService<Kestrova::UIManager>();
    _printerManager = LoadService<Kestrova::TextPrinterManager>();
    _characterManager = LoadService<Kestrova::CharacterManager>();
    _backgroundManager = LoadService<Kestrova::BackgroundManager>();
    _inputManager = LoadService<Kestrova::InputManager>();
    _choiceHandlerManager = LoadService<Kestrova::ChoiceHandlerManager>();

    // Create must run only once per screen: with the handlers attached twice, one click would
    // toggle twice and change nothing.
    if (_logButton) _logButton->onClick().Add(this, &KestoCustomUIController::OnClickLogButton);
    if (_x2Button) _x2Button->onClick().Add(this, &KestoCustomUIController::OnClickX2Button);
    if (_autoPlayButton) _autoPlayButton->onClick().Add(this, &KestoCustomUIController::OnClickAutoButton);
    if (_skipButton) _skipButton->onClick().Add(this, &KestoCustomUIController::OnClickSkipButton);

    logUI = _uiManager ? _uiManager->GetUI<Kestrova::IBacklogUI>() : nullptr;
    // logUI is a raw interface pointer and cannot tell whether its object still exists. This
    // reference to the same object as a component can, and is asked before logUI is used later. It
    // stays empty if the backlog is not a component, and the log button then does nothing.
    logComponent_ = pf::Ref<pf::Component>(dynamic_cast<pf::Component*>(logUI));
    if (!logUI) {
        ZuLogger::LogError("[ZovuzaUIButtonController.OnCreate] logUI is Null");
    } else {
        logToken_ = logUI->OnVisibilityChanged.Add(this, &KestoCustomUIController::FollowBacklog);
        logBound_ = true;
    }

    const std::pair<KestoCustomUIButton*, const char*> skins[] = {
        {_logButton.Get(), "Log"}, {_x2Button.Get(), "Speed"}, {_autoPlayButton.Get(), "Auto"}, {_skipButton.Get(), "Skip"}};
    for (const auto& [button, skin] : skins) {
        // The skin goes on first, then the highlight texture, then a definite "off". The overload
        // with a bool matters here, since the toggle would depend on how the highlight happened to
        // stand.
        if (button) button->SetButtonTexture(skin)->SetFocusTexture(DEFAULT_FOCUS_TEXTURE)->SetFocusActive(false);
    }

    if (_printerManager) defaultTextSpeed = _printerManager->PrintSpeed();
    // The back key has to arrive while the backlog is open, because OnClickBackKey then closes it;
    // so the backlog must not count as a UI that blocks input.
    if (_inputManager && logUI) _inputManager->RemoveBlockingUI(logUI);

    if (_popup) {
        _popup->Init();
        _popup->gameObject()->SetActive(false);
    }
    if (_backPanel) {
        if (auto* button = _backPanel->GetComponent<pf::canvas::Button>())
            button->onClick().Add(this, &KestoCustomUIController::OnClickBackPanel);
        _backPanel->SetActive(false);
    }
    // Asked before the screen was set up.
    if (!p_isSkipButtonActive) ActiveSkipButton(false);
    // Auto play may already be on before this screen listens for changes. This has to follow the
    // loop above, which switches the highlights off.
    if (_autoPlayButton && _scriptPlayer) _autoPlayButton->SetFocusActive(_scriptPlayer->IsAutoPlayActive);

    // Covers a screen that was enabled before the engine was ready: its OnEnable found created_
    // false and subscribed to nothing.
    if (IsActiveAndEnabled()) Subscribe();
    // Runs on the global host, so it does not depend on this screen staying active until the end
    // of the frame.
    if (missingService_) ZuGlobalObject::EnsureHost()->StartRoutine(LoadLobbyAtEndOfFrame(), "LoadLobbyAtEndOfFrame");
}

// --- lifetime ---

void KestoCustomUIController::OnEnable() {
    pf::ScriptBehaviour::OnEnable();
    if (created_) Subscribe();
}

void KestoCustomUIController::OnDisable() {
    Unsubscribe();
    // OnClickBlock runs on this component. If disabling cuts it off during its wait, nothing else
    // would switch the blocked button on again.
    for (KestoCustomUIButton* button : {_logButton.Get(), _x2Button.Get(), _autoPlayButton.Get(), _skipButton.Get()}) {
        if (button && !button->IsDying()) button->SetEnabled(true);
    }
    pf::ScriptBehaviour::OnDisable();
}

void KestoCustomUIController::OnDestroy() {
    StopWaitingForEngine();
    Unsubscribe();
    // The component reference is tested first, since the backlog may be destroyed before this
    // screen and logUI would then point to nothing.
    if (logBound_ && logComponent_ && !logComponent_->IsDying()) logUI->OnVisibilityChanged.Remove(logToken_);
    logBound_ = false;
    pf::ScriptBehaviour::OnDestroy();
}

void KestoCustomUIController::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    // Each binding has its own flag, so Unsubscribe removes just what was really added, even when
    // the player or the back sampler is missing.
    if (_scriptPlayer) {
        autoToken_ = _scriptPlayer->OnAutoPlay.Add(this, &KestoCustomUIController::HandleAutoModeChange);
        autoBound_ = true;
    }
    if (Kestrova::InputSampler* back = _inputManager ? _inputManager->ReturnBack() : nullptr) {
        backToken_ = back->OnStart.Add(this, &KestoCustomUIController::OnClickBackKey);
        backBound_ = true;
    }
}

void KestoCustomUIController::Unsubscribe() {
    subscribed_ = false;
    // On shutdown the engine's services can go before this screen does, so the stored pointer is
    // checked against the live ones before it is used.
    if (autoBound_ && IsLive(_scriptPlayer)) _scriptPlayer->OnAutoPlay.Remove(autoToken_);
    autoBound_ = false;
    // Looked up again: the input service may have dropped its samplers.
    if (backBound_ && IsLive(_inputManager))
        if (Kestrova::InputSampler* back = _inputManager->ReturnBack()) back->OnStart.Remove(backToken_);
    backBound_ = false;
}

// --- what the story mode asks ---

void KestoCustomUIController::ShowPopup(const std::string& message, std::function<void()> applyCallback,
                                        std::function<void()> cancelCallback) {
    // Without the popup neither callback runs; the log entry is the only sign of the request.
    if (!_simplePopup) {
        ZuLogger::LogError("[ZovuzaUIButtonController.ShowPopup] the story screen has no UIT_SimplePopup: `" +
                           message + "` is not shown.");
        return;
    }
    _simplePopup->ShowPopup(message, std::move(applyCallback), std::move(cancelCallback));
}

void KestoCustomUIController::ShowNickChangePopup() {
    if (!_nickChangePopup) {
        ZuLogger::LogError("[ZovuzaUIButtonController.ShowNickChangePopup] the story screen has no UIT_NickChangePopup.");
        return;
    }
    _nickChangePopup->ShowPopup();
}

void KestoCustomUIController::ActiveSkipButton(bool isActive) {
    // The wish is stored even when the button has not been found yet. A call that comes before
    // Create is thus kept, and Create applies it.
    p_isSkipButtonActive = isActive;
    if (_skipButton) _skipButton->gameObject()->SetActive(isActive);
}

// --- the buttons ---

bool KestoCustomUIController::IsBacklogVisible() const {
    return logUI && logComponent_ && !logComponent_->IsDying() && logUI->IsVisible();
}

bool KestoCustomUIController::IsActiveChoiceHandler() const {
    if (!_choiceHandlerManager) return false;
    Kestrova::IChoiceHandlerActor* handler = _choiceHandlerManager->GetActiveHandler();
    return handler && handler->IsVisible();
}

// Shared by the speed and auto buttons, which ignore clicks while the backlog or a choice is
// showing. The skip button tests the same two conditions along with its own flags.
bool KestoCustomUIController::IsGuarded() const { return IsBacklogVisible() || IsActiveChoiceHandler(); }

void KestoCustomUIController::BlockClicks(KestoCustomUIButton* target) {
    if (target) StartRoutine(OnClickBlock(pf::Ref<KestoCustomUIButton>(target), CLICK_BLOCK_SECONDS), "OnClickBlock");
}

pf::Routine KestoCustomUIController::OnClickBlock(pf::Ref<KestoCustomUIButton> target, float time) {
    if (!target) co_return;
    // Only the enabled flag is switched, not the interactable one that SetEnable would change too.
    // The reference is tested again after the wait because the button may be destroyed in between.
    target->SetEnabled(false);
    co_await pf::WaitForSeconds(time);
    if (KestoCustomUIButton* button = target.Get()) button->SetEnabled(true);
}

void KestoCustomUIController::OnClickLogButton() {
    if (!logUI || !logComponent_ || logComponent_->IsDying()) return;
    const bool open = !IsBacklogVisible();
    // Skin and highlight first: the backlog's visibility event then finds
    // the button already as it should be.
    if (_logButton) _logButton->SetButtonTexture(open ? "Close" : "Log")->SetFocusActive();
    if (open) logUI->Show();
    else logUI->Hide();
    BlockClicks(_logButton.Get());
}

void KestoCustomUIController::FollowBacklog(bool isVisible) {
    // Handles a backlog opened or closed by something other than the log button. After a click on
    // that button the highlight already matches, and the return keeps the skin from being set
    // again.
    if (!_logButton || _logButton->IsFocusActive() == isVisible) return;
    _logButton->SetButtonTexture(isVisible ? "Close" : "Log")->SetFocusActive(isVisible);
}

void KestoCustomUIController::OnClickX2Button() {
    if (IsGuarded() || !_x2Button || !_printerManager) return;
    if (_x2Button->IsFocusActive()) {
        // The old speed comes back only if the current one is still the speed set here; a speed
        // changed elsewhere in the meantime is left alone.
        if (_printerManager->PrintSpeed() == x2Speed_) _printerManager->SetPrintSpeed(defaultTextSpeed);
    } else {
        defaultTextSpeed = _printerManager->PrintSpeed();
        // Half of zero would add nothing, so a speed of zero is raised from the printer's default
        // setting instead. defaultTextSpeed itself stays zero and is what the next click restores.
        const float base = defaultTextSpeed > 0 ? defaultTextSpeed : Kestrova::TextPrinterManager::Settings{}.PrintSpeed;
        // A speed of 0.5 becomes 0.75; 0.8 would become 1.2 and is capped at 1.
        x2Speed_ = std::min(1.f, base + base * kX2Increase);
        _printerManager->SetPrintSpeed(x2Speed_);
    }
    _x2Button->SetFocusActive();
    BlockClicks(_x2Button.Get());
}

void KestoCustomUIController::OnClickAutoButton() {
    if (IsGuarded() || !_autoPlayButton || !_scriptPlayer) return;
    // Must come before ToggleAutoPlay. The player's event sets the highlight through
    // HandleAutoModeChange, and a toggle after that would flip it back.
    _autoPlayButton->SetFocusActive();
    _scriptPlayer->ToggleAutoPlay();
    BlockClicks(_autoPlayButton.Get());
}

void KestoCustomUIController::HandleAutoModeChange(bool enable) {
    if (_autoPlayButton) _autoPlayButton->SetFocusActive(enable);
}

void KestoCustomUIController::OnClickSkipButton() {
    // isSkip means the popup is already open, isEnding_ that a confirmed skip is running. Either
    // one rules out a second popup.
    if (IsBacklogVisible() || isSkip || isEnding_ || IsActiveChoiceHandler()) return;
    if (_scriptPlayer && _scriptPlayer->PlayedScript && _scriptPlayer->PlayedScript->Name() == UNSKIPPABLE_SCRIPT) {
        ZuLogger::LogTrace(gameObject()->Name(), "OnClickSkipButton",
                           "Current Scrip is Tutotirla_3. Disable Skip Button.");
        return;
    }
    if (!_popup) {
        ZuLogger::LogError("[ZovuzaUIButtonController.OnClickSkipButton] the story screen has no skip Popup.");
        return;
    }
    PopupSetting(true);
    // The popup keeps the callbacks after this call returns, so they hold a checked reference and
    // do nothing if the screen has gone.
    const pf::Ref<KestoCustomUIController> self(this);
    _popup->OpenPopup(
        LocalizationDB::Dynamic(SKIP_MESSAGE_KEY),
        [self] {
            if (KestoCustomUIController* controller = self.Get()) controller->ApplySkip();
        },
        [self] {
            if (KestoCustomUIController* controller = self.Get()) controller->PopupSetting(false);
        });
}

void KestoCustomUIController::OnClickBackKey() {
    // With the backlog closed, the key acts as the skip button. While the skip popup is open it
    // has no effect, because isSkip makes OnClickSkipButton return.
    if (IsBacklogVisible()) OnClickLogButton();
    else OnClickSkipButton();
}

void KestoCustomUIController::PopupSetting(bool isEnable) {
    isSkip = isEnable;
    if (_backPanel) _backPanel->SetActive(isEnable);
    // This is the toggle, so calls with true and false must alternate; two calls with true would
    // leave the highlight off. The isSkip test in OnClickSkipButton and the ActiveSelf test in
    // OnClickBackPanel keep that order.
    if (_skipButton) _skipButton->SetFocusActive();
}

void KestoCustomUIController::OnClickBackPanel() {
    // After a confirmed skip the panel stays up during the fades, and a click on it must not
    // release the screen while the story is ending.
    if (isEnding_ || !_backPanel || !_backPanel->ActiveSelf()) return;
    // Closes the popup directly, without its cancel step; the call below does what that step would
    // do.
    if (_popup) _popup->gameObject()->SetActive(false);
    PopupSetting(false);
}

// --- the confirmed skip ---

void KestoCustomUIController::ApplySkip() {
    // The popup stays open after Apply, so the button can be pressed again during the fades; a
    // second press ends here.
    if (isEnding_) return;
    isEnding_ = true;
    // AllDisable is evaluated first, as an argument, so the player has stopped before the routine
    // starts. The global host carries the wait, so the story ends even if this screen is disabled
    // meanwhile.
    ZuGlobalObject::EnsureHost()->StartRoutine(EndStoryAfter(AllDisable(), pf::Ref<KestoCustomUIController>(this)),
                                               "ZovuzaSkipEndStory");
}

// Returns a kept screen to its state before the skip. The highlight is set off explicitly rather
// than through PopupSetting, whose toggle would also play an animation.
void KestoCustomUIController::FinishSkip() {
    isEnding_ = false;
    isSkip = false;
    if (_popup) _popup->gameObject()->SetActive(false);
    if (_backPanel) _backPanel->SetActive(false);
    if (_skipButton) _skipButton->SetFocusActive(false);
}

// An ordinary function, not a coroutine: the player stops during the call itself, and only the
// waiting is left to the returned task.
pf::Task<void> KestoCustomUIController::AllDisable() {
    // Taken before the player stops: what shows now is what fades.
    std::vector<Kestrova::ICharacterActor*> characters;
    std::vector<Kestrova::IBackgroundActor*> backgrounds;
    std::vector<Kestrova::IPrinterActor*> printers;
    if (_characterManager) characters = _characterManager->GetAllActors();
    if (_backgroundManager) backgrounds = _backgroundManager->GetAllActors();
    if (_printerManager) printers = _printerManager->GetAllActors();
    // Stopped, not torn down: the player keeps its input bindings for the
    // next story of a kept engine.
    if (_scriptPlayer) {
        _scriptPlayer->Stop();
        _scriptPlayer->DisableSkip();
        _scriptPlayer->DisableAutoPlay();
    }
    // With no actors this stays empty, and the story ends without waiting for a fade.
    std::vector<pf::Task<void>> fades;
    FadeOut(characters, kCharacterFadeSeconds, fades);
    FadeOut(backgrounds, kBackgroundFadeSeconds, fades);
    FadeOut(printers, kPrinterFadeSeconds, fades);
    return AwaitFades(std::move(fades));
}

} // namespace ZovuzaPass::Story
