#pragma once
// The game's one door to the story engine. A story manager hands it a
// prepared script; it creates the engine on the first story, stops the
// game's music, takes over the cameras, sets the script variables, resets the
// engine state and plays the script. EndStory (the end commands, the skip
// button, a failure path) destroys the engine or only lets go of it, then
// tells the bound story manager to finish.
//
// Each printed text goes to the game log ("[Story] name: text") as the
// player starts to wait after it, so a run without the story's panels can be
// followed and continued.
//
// Decided:
// - A start whose engine fails to initialise clears isInitializing, logs the
//   error and goes down the story manager's failure path (ReturnPreviousTask),
//   so one failed start does not block every later story.
// - A null script or a NONE story type is refused with its error line and
//   nothing else: the engine stays initialised for the next story, and the
//   story manager is not told (its failure path would destroy the engine).
// - A start while the engine initialises is dropped (logged): the starting
//   story plays, and failing the dropped one would destroy its engine.
// - The cameras switched off by a story stay off while a kept engine shows
//   (as the engine was released); they are remembered across later stories
//   and switched on again by the next story that ends with the engine
//   destroyed, or by DestroyKestrovaEngine.
// - A script that cannot go on (the player's OnPlaybackFailed: a jump to a
//   missing script or label, a gosub too deep) ends its story through the
//   story manager's failure path, at the end of the frame, as a story whose
//   script does not load: the game goes back to where the story started.
// - The cameras are held weakly: one destroyed with its scene is skipped.
// - An engine destroyed by someone else (its root object gone with a scene)
//   is let go of at once: the cached services are dropped, the cameras
//   switched on again, and a story still playing ends through its story
//   manager's failure path.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "platform/lib/Event.h"
#include "story/commands/mode/KestoCustomUIController.h"
#include "story/commands/mode/ZuStoryTypes.h"

namespace pf {
class SceneObject;
} // namespace pf
namespace Kestrova {
class CameraManager;
class CustomVariableManager;
class Script;
class ScriptPlayer;
class StateManager;
class TextPrinterManager;
} // namespace Kestrova

class ZuKestrovaManager : public ZuSingleton<ZuKestrovaManager> {
public:
    // Returns at once; see the head of this file. The end callback is the
    // story manager's to call (kept here for its signature only).
    void StartStory(std::shared_ptr<const Kestrova::Script> script, ZuE_StoryType storyType,
                    IZuStoryManager* storyManager, std::function<void()> endStoryCallback, bool isEndDestroy,
                    ZuStoryVariables variables);
    // Initialises the engine (or finds it initialised) and caches its services.
    pf::Task<void> InitKestrovaEngine();
    // Sets the variables, resets the engine state and plays the script.
    pf::Task<void> PlayScript(std::shared_ptr<const Kestrova::Script> script, ZuStoryVariables variables);
    void EndStory(bool isStopSound);
    // Destroys the engine when this manager initialised it.
    void DestroyKestrovaEngine();
    // Lets go of the engine (it stays alive).
    void Clear();
    void SetEngineCamera(bool isActive);

    // Plays on from a command index; below 1, the command after the last played.
    void ContinueScript(int targetIndex);
    // The last played command's index; skip off and the player stopped.
    // Only while the engine is held (0 otherwise).
    int StopScript();
    void SetVariableValue(const std::string& variable, const std::string& value);
    void SetPrintSpeed(float speed);
    void ActiveSkipButton(bool isActive);
    void ShowNickChangePopup();
    void ShowPopup(const std::string& message, std::function<void()> applyCallback,
                   std::function<void()> cancelCallback);

    ZuE_StoryType p_currentStoryType() const { return _currentStoryType; }
    void StoryTypeClear() { _currentStoryType = ZuE_StoryType::NONE; }
    // The lobby's start-up writes it back (LobbyStories).
    void set_p_currentStoryType(ZuE_StoryType type) { _currentStoryType = type; }
    bool p_isInitialized() const { return _isInitialized; }
    bool p_isInitializing() const { return isInitializing; }
    // The story screen's controller on "UIContent" below the engine's root; none without one.
    ZovuzaPass::Story::KestoCustomUIController* p_customUIController();
    // The cameras a story switched off that are still to be switched on.
    std::size_t p_cachedCameraCount() const { return _cacheCameraList.size(); }

private:
    friend class ZuSingleton<ZuKestrovaManager>;
    ZuKestrovaManager() = default;

    pf::Task<void> StartStoryAsync(std::shared_ptr<const Kestrova::Script> script, ZuE_StoryType storyType,
                                   IZuStoryManager* storyManager, std::function<void()> endStoryCallback,
                                   bool isEndDestroy, ZuStoryVariables variables);
    pf::Camera* EngineSceneCamera() const;
    pf::Camera* EngineUICamera() const;
    void FlushPrinted();
    void EngineGone();
    void PlaybackFailed();
    static pf::Routine StoryFailedAtEndOfFrame(std::weak_ptr<bool> alive, IZuStoryManager* storyManager);

    pf::Ref<pf::SceneObject> _engineRootObject;
    Kestrova::StateManager* _stateManager = nullptr;
    Kestrova::ScriptPlayer* _scriptPlayer = nullptr;
    Kestrova::CameraManager* _cameraManager = nullptr;
    Kestrova::CustomVariableManager* _customVariableManager = nullptr;
    Kestrova::TextPrinterManager* _textPrinterManager = nullptr;
    ZuE_StoryType _currentStoryType = ZuE_StoryType::NONE;
    bool isInitializing = false;
    bool _isInitialized = false;
    IZuStoryManager* _bindStoryManager = nullptr;
    pf::Ref<ZovuzaPass::Story::KestoCustomUIController> _customUIController;
    bool _isEndDestroy = true;
    std::vector<pf::Ref<pf::Camera>> _cacheCameraList;

    // The printed-text log of the playing script.
    std::string _playingScriptName;
    std::size_t _loggedPrints = 0;
    pf::EventToken _printedToken{};
    pf::EventToken _failedToken{};
    bool _printedSubscribed = false;
    // From a story's start to its end.
    bool _storyPlaying = false;
    // Expires with this manager, so engine events and resumed starts after
    // the application's static reset find it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
