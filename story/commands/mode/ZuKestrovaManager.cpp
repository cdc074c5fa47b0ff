/*
 * Drives one story at a time on the story engine, from start to end or failure. StartStoryAsync
 * brings the engine up if it is not held, then starts itself again to bind the story manager,
 * switch the cameras and launch PlayScript. The engine's events lead back here: waiting for input
 * flushes the text log, while a playback failure or a destroyed engine ends the story.
 * _isInitialized tells whether the engine is held, and _storyPlaying keeps a story from being
 * failed twice. The cached service pointers are valid only while the engine lives, so the teardown
 * order matters.
 */
#include "story/commands/mode/ZuKestrovaManager.h"

#include <algorithm>
#include <exception>

#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuGlobalObject.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/engine/Engine.h"
#include "story/engine/IEngineBehaviour.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"
#include "story/engine/variables/CustomVariableManager.h"

namespace {

constexpr const char* kKestrovaInitHead = "[ZuKestrovaManager.InitKestoNovelEngine] ";
constexpr double kPrologueWideAspect = 1.4;
constexpr float kPrologueNarrowOrthoSize = 5.0f;

} // namespace

void ZuKestrovaManager::StartStory(std::shared_ptr<const Kestrova::Script> script, ZuE_StoryType storyType,
                                   IZuStoryManager* storyManager, std::function<void()> endStoryCallback,
                                   bool isEndDestroy, ZuStoryVariables variables) {
    StartStoryAsync(std::move(script), storyType, storyManager, std::move(endStoryCallback), isEndDestroy,
                    std::move(variables))
        .Forget();
}

pf::Task<void> ZuKestrovaManager::StartStoryAsync(std::shared_ptr<const Kestrova::Script> script,
                                                  ZuE_StoryType storyType, IZuStoryManager* storyManager,
                                                  std::function<void()> endStoryCallback, bool isEndDestroy,
                                                  ZuStoryVariables variables) {
    // This test comes before the _isInitialized one because that flag is still false during
    // initialisation; a second start would otherwise initialise the engine again.
    if (isInitializing) {
        ZuLogger::LogWarning(std::string(kKestrovaInitHead) + "the engine is initialising: the start is dropped.");
        co_return;
    }
    if (!_isInitialized) {
        ZuLogger::Debug(std::string(kKestrovaInitHead) + "isInitialized is false. Init Engine before Restart Story");
        isInitializing = true;
        // Kept in the coroutine's own frame, so it can be tested after the wait without touching a
        // manager that may be gone.
        const std::weak_ptr<bool> alive = _alive;
        bool ready = false;
        try {
            co_await InitKestrovaEngine();
            ready = true;
        } catch (const std::exception& error) {
            if (!alive.expired())
                ZuLogger::LogError(std::string(kKestrovaInitHead) + "the engine did not start: " + error.what());
        }
        if (alive.expired()) co_return;
        ZuKestrovaManager& self = *this;
        // The handling sits outside the catch block so that the alive test above comes first; the
        // catch itself only logs.
        if (!ready) {
            // InitKestrovaEngine clears this flag only when it succeeds. Left set after a failure,
            // it would make the busy test drop later starts.
            self.isInitializing = false;
            if (storyManager) storyManager->ReturnPreviousTask();
            co_return;
        }
        // The second pass finds _isInitialized true and goes on to the checks below. A null script
        // is therefore refused only after the engine is up.
        self.StartStory(std::move(script), storyType, storyManager, std::move(endStoryCallback), isEndDestroy,
                        std::move(variables));
        co_return;
    }
    // Refused here, the start leaves everything as it was: the engine stays
    // up for the next story, and the story manager is not told.
    if (!script) {
        ZuLogger::LogError(std::string(kKestrovaInitHead) + "scriptName is Null or Empty");
        co_return;
    }
    if (storyType == ZuE_StoryType::NONE) {
        ZuLogger::LogError(std::string(kKestrovaInitHead) + "storyType is NONE");
        co_return;
    }
    ZuSoundManager::Instance().StopBgm();
    _currentStoryType = storyType;
    _bindStoryManager = storyManager;
    // Set before PlayScript, because PlaybackFailed ignores a failure that arrives while this is
    // false.
    _storyPlaying = true;
    SetEngineCamera(true);
    if (pf::Camera* camera = EngineSceneCamera()) camera->SetCullingMask(1);
    PlayScript(std::move(script), std::move(variables)).Forget();
    // PlayScript is launched but not awaited, so these settings do not wait for the script to
    // finish. They need the engine's services, which are cached by now.
    if (_bindStoryManager) _bindStoryManager->StartSetting();
    _isEndDestroy = isEndDestroy;
}

pf::Task<void> ZuKestrovaManager::InitKestrovaEngine() {
    ZuLogger::Debug(std::string(kKestrovaInitHead) + "KestrovaEngine Init");
    const std::weak_ptr<bool> alive = _alive;
    co_await Kestrova::RuntimeInitializer::InitializeAsync();
    // The manager may have gone during the wait; no member may be touched before this test.
    if (alive.expired()) co_return;
    ZuKestrovaManager& self = *this;
    self._engineRootObject = Kestrova::Engine::RootObject();
    self.isInitializing = false;
    self._isInitialized = true;
    self._stateManager = Kestrova::Engine::GetService<Kestrova::StateManager>();
    self._scriptPlayer = Kestrova::Engine::GetService<Kestrova::ScriptPlayer>();
    self._cameraManager = Kestrova::Engine::GetService<Kestrova::CameraManager>();
    self._customVariableManager = Kestrova::Engine::GetService<Kestrova::CustomVariableManager>();
    self._textPrinterManager = Kestrova::Engine::GetService<Kestrova::TextPrinterManager>();
    // Clear removes both handlers and resets the flag, so a kept engine that is taken up again
    // gets one pair of handlers, not two.
    if (self._scriptPlayer && !self._printedSubscribed) {
        self._printedToken = self._scriptPlayer->OnWaitingForInput.Add([](bool waiting) {
            if (waiting) Instance().FlushPrinted();
        });
        self._failedToken = self._scriptPlayer->OnPlaybackFailed.Add([] { Instance().PlaybackFailed(); });
        self._printedSubscribed = true;
    }
    if (Kestrova::IEngineBehaviour* behaviour = Kestrova::Engine::Behaviour())
        behaviour->OnBehaviourDestroy.Add([alive, manager = &self] {
            if (!alive.expired()) manager->EngineGone();
        });
}

void ZuKestrovaManager::EngineGone() {
    // A kept engine's cameras come back when it goes.
    SetEngineCamera(false);
    // An engine already let go of, by Clear or by DestroyKestrovaEngine, has this flag false: its
    // end restores the cameras and does no more.
    if (!_isInitialized) return;
    ZuLogger::LogWarning("[ZuKestrovaManager] the story engine was destroyed while held.");
    // The services went with the engine: nothing of theirs is touched.
    _printedSubscribed = false;
    _scriptPlayer = nullptr;
    _stateManager = nullptr;
    _cameraManager = nullptr;
    _customVariableManager = nullptr;
    _textPrinterManager = nullptr;
    _customUIController = nullptr;
    _engineRootObject = nullptr;
    isInitializing = false;
    _isInitialized = false;
    if (!_storyPlaying) return;
    // Cleared before the manager is told, and after the engine state is dropped, so a failure path
    // that calls DestroyKestrovaEngine finds nothing left to destroy.
    _storyPlaying = false;
    if (_bindStoryManager) _bindStoryManager->ReturnPreviousTask();
}

// The player raised the failure from inside its routine; the engine goes
// once that has stepped out. A story started meanwhile is left alone.
pf::Routine ZuKestrovaManager::StoryFailedAtEndOfFrame(std::weak_ptr<bool> alive, IZuStoryManager* storyManager) {
    co_await pf::WaitForEndOfFrame{};
    if (alive.expired()) co_return;
    ZuKestrovaManager& self = Instance();
    // PlaybackFailed cleared _storyPlaying, so true here means a new story began before the frame
    // ended. A different bound manager also means this failure is out of date.
    if (self._storyPlaying || self._bindStoryManager != storyManager) co_return;
    // What the story put up (its backgrounds, actors and camera) goes as at
    // a normal end, whatever the manager's way back does with the engine.
    if (self._isEndDestroy) {
        // Called separately because DestroyKestrovaEngine returns early when the engine is no
        // longer held, and the cameras would then stay off.
        self.SetEngineCamera(false);
        self.DestroyKestrovaEngine();
    }
    storyManager->ReturnPreviousTask();
}

void ZuKestrovaManager::PlaybackFailed() {
    if (!_storyPlaying) return;
    // Dropped at once, not at the end of the frame, so a second failure in the same frame is
    // ignored and StoryFailedAtEndOfFrame can recognise a newer story.
    _storyPlaying = false;
    ZuLogger::LogError("[ZuKestrovaManager] the story's script cannot go on: the story ends.");
    if (_scriptPlayer) _scriptPlayer->DisableSkip();
    if (!_bindStoryManager) return;
    ZuGlobalObject::EnsureHost()->StartRoutine(StoryFailedAtEndOfFrame(_alive, _bindStoryManager),
                                               "StoryFailedAtEndOfFrame");
}

pf::Task<void> ZuKestrovaManager::PlayScript(std::shared_ptr<const Kestrova::Script> script,
                                             ZuStoryVariables variables) {
    if (auto* values = Kestrova::Engine::GetService<Kestrova::CustomVariableManager>()) {
        // The reset comes first; done after the loop, it would wipe those start variables that are
        // local.
        values->ResetLocalVariables();
        for (const auto& [key, value] : variables) values->SetVariableValue(key, value);
    }
    _playingScriptName = script->Name();
    _loggedPrints = 0;
    Kestrova::StateManager* state = _stateManager;
    Kestrova::ScriptPlayer* player = _scriptPlayer;
    if (!state || !player) {
        const std::string missing =
            "[ZuKestrovaManager.PlayScript] the engine has no state manager or script player to play `" +
            script->Name() + "`.";
        ZuLogger::LogError(missing);
        co_return;
    }
    std::vector<std::function<pf::Task<void>()>> thenPlay;
    // Playback is handed to the state reset as a step instead of being started beside it. The
    // player is looked up when the step runs, since the pointer cached above may be stale by then.
    thenPlay.emplace_back([script]() -> pf::Task<void> {
        if (auto* playing = Kestrova::Engine::GetService<Kestrova::ScriptPlayer>())
            co_await playing->PreloadAndPlayAsync(script, 0, 0);
    });
    co_await state->ResetStateAsync(std::move(thenPlay));
}

void ZuKestrovaManager::FlushPrinted() {
    auto* printers = _textPrinterManager;
    if (!printers) return;
    const std::vector<std::string>& printed = printers->PrintedTexts();
    // The count can exceed the list only if the list was emptied: with 3 logged and 1 text now
    // present, logging starts again at index 0.
    if (printed.size() < _loggedPrints) _loggedPrints = 0; // the printers were reset
    // Continues where the last flush stopped: with 3 logged and 5 printed, it writes indexes 3 and
    // 4 and leaves the count at 5.
    for (; _loggedPrints < printed.size(); ++_loggedPrints)
        ZuLogger::Log("[Story] " + _playingScriptName + ": " + printed[_loggedPrints]);
}

void ZuKestrovaManager::EndStory(bool isStopSound) {
    _storyPlaying = false;
    if (_scriptPlayer) _scriptPlayer->DisableSkip();
    // Texts printed since the last wait are still unlogged. They must be written before the engine
    // is destroyed, which drops the printer service.
    FlushPrinted();
    if (_isEndDestroy) {
        SetEngineCamera(false);
        DestroyKestrovaEngine();
    } else {
        Clear();
    }
    // The music stops before FinishStory because story managers start the lobby track there; the
    // other order would silence it.
    if (isStopSound) ZuSoundManager::Instance().StopBgm();
    if (_bindStoryManager) _bindStoryManager->FinishStory();
}

void ZuKestrovaManager::DestroyKestrovaEngine() {
    if (!_isInitialized) return;
    // Clear has to unsubscribe while the script player still exists. It also resets
    // _isInitialized, so a destroy event raised by the calls below ends early in EngineGone.
    Clear();
    // Whatever a story switched off is back once no engine covers it.
    SetEngineCamera(false);
    Kestrova::Engine::Destroy();
    if (pf::SceneObject* root = _engineRootObject.Get()) pf::Destroy(root);
    _engineRootObject = nullptr;
    _customVariableManager = nullptr;
    _textPrinterManager = nullptr;
    _customUIController = nullptr;
}

void ZuKestrovaManager::Clear() {
    if (_printedSubscribed && _scriptPlayer) {
        _scriptPlayer->OnWaitingForInput.Remove(_printedToken);
        _scriptPlayer->OnPlaybackFailed.Remove(_failedToken);
    }
    // The variable and printer services and the engine root stay cached, so a kept engine can
    // still be reached through them.
    _printedSubscribed = false;
    isInitializing = false;
    _isInitialized = false;
    _stateManager = nullptr;
    _scriptPlayer = nullptr;
    _cameraManager = nullptr;
}

pf::Camera* ZuKestrovaManager::EngineSceneCamera() const { return _cameraManager ? _cameraManager->Camera() : nullptr; }

pf::Camera* ZuKestrovaManager::EngineUICamera() const { return _cameraManager ? _cameraManager->UICamera() : nullptr; }

void ZuKestrovaManager::SetEngineCamera(bool isActive) {
    if (!isActive) {
        // Restoring empties the list, so a repeated call changes nothing.
        for (const pf::Ref<pf::Camera>& camera : _cacheCameraList)
            if (camera) camera->SetEnabled(true);
        _cacheCameraList.clear();
        return;
    }
    // Those a kept engine's story left off stay listed, so they come back.
    std::erase_if(_cacheCameraList, [](const pf::Ref<pf::Camera>& camera) { return !camera; });
    pf::Camera* sceneCamera = EngineSceneCamera();
    pf::Camera* uiCamera = EngineUICamera();
    for (pf::Camera* camera : pf::Camera::AllCameras()) {
        if (camera == sceneCamera || camera == uiCamera) continue;
        // Listed before it is switched off; the list is the sole record of what to switch on
        // again.
        _cacheCameraList.emplace_back(camera);
        camera->SetEnabled(false);
    }
    if (!sceneCamera) return;
    sceneCamera->gameObject()->SetTag("MainCamera");
    if (ZuGameManager::Instance().p_currentGameScene() != ZuE_GAMESCENE_TYPE::PrologueTutorial) return;
    // Asked after the others went off: the engine's camera is the main one now.
    const pf::Camera* main = pf::Camera::Main();
    // Applies to narrow screens in the prologue: 4:3 is about 1.33, below 1.4, and gets the fixed
    // size, while 16:9 is about 1.78 and keeps the camera's own.
    if (main && static_cast<double>(main->Aspect()) < kPrologueWideAspect)
        sceneCamera->SetOrthographicSize(kPrologueNarrowOrthoSize);
}

void ZuKestrovaManager::ContinueScript(int targetIndex) {
    if (!_scriptPlayer) return;
    // With 7 as the last played index, a target of 0 or -1 plays from 8, and a target of 3 plays
    // from 3. Index 0 cannot be requested this way.
    if (targetIndex < 1) targetIndex = _scriptPlayer->PlayedIndex + 1;
    _scriptPlayer->Play(targetIndex);
}

int ZuKestrovaManager::StopScript() {
    if (!_scriptPlayer) return 0;
    // Read before the player is stopped, so the result does not depend on what Stop does to the
    // index.
    const int playedIndex = _scriptPlayer->PlayedIndex;
    _scriptPlayer->DisableSkip();
    _scriptPlayer->Stop();
    return playedIndex;
}

void ZuKestrovaManager::SetVariableValue(const std::string& variable, const std::string& value) {
    // The pointer outlives Clear, so being non-null does not prove the engine still runs; the
    // second test covers an engine destroyed after it was let go of.
    if (_customVariableManager && Kestrova::Engine::IsInitialized())
        _customVariableManager->SetVariableValue(variable, value);
}

void ZuKestrovaManager::SetPrintSpeed(float speed) {
    if (_textPrinterManager && Kestrova::Engine::IsInitialized()) _textPrinterManager->SetPrintSpeed(speed);
}

ZovuzaPass::Story::KestoCustomUIController* ZuKestrovaManager::p_customUIController() {
    // The reference turns empty when the controller is destroyed, and the search below then runs
    // again on the current root.
    if (_customUIController) return _customUIController.Get();
    pf::SceneObject* root = _engineRootObject.Get();
    if (!root) return nullptr;
    pf::SceneObject* content = ZuObjectFinder::FindChild(root, "UIContent");
    if (!content) return nullptr;
    _customUIController = content->GetComponent<ZovuzaPass::Story::KestoCustomUIController>();
    return _customUIController.Get();
}

void ZuKestrovaManager::ActiveSkipButton(bool isActive) {
    if (auto* controller = p_customUIController()) controller->ActiveSkipButton(isActive);
}

void ZuKestrovaManager::ShowNickChangePopup() {
    if (auto* controller = p_customUIController()) {
        controller->ShowNickChangePopup();
        return;
    }
    ZuLogger::LogError("[ZuKestrovaManager.ShowNickChangePopup] no story screen: the nickname popup does not show.");
}

void ZuKestrovaManager::ShowPopup(const std::string& message, std::function<void()> applyCallback,
                                  std::function<void()> cancelCallback) {
    // With no story screen the message is not shown and neither callback is called.
    if (auto* controller = p_customUIController())
        controller->ShowPopup(message, std::move(applyCallback), std::move(cancelCallback));
}
