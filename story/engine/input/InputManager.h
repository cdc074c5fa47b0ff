#pragma once
// The engine's named inputs. Nothing in the story engine reads keys or
// touches itself: it listens to a sampler named after a binding ("Continue",
// "Skip", ...). Samplers are read once a frame; a visible blocking UI keeps
// all but the samplers it allows from changing, and ProcessInput switches
// them all off (it travels with the game save).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Cancellation.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Object.h"
#include "platform/engine/Task.h"
#include "platform/lib/Event.h"
#include "platform/lib/Json.h"
#include "story/engine/Configuration.h"
#include "story/engine/IEngineBehaviour.h"
#include "story/engine/IEngineService.h"
#include "story/engine/state/IStatefulService.h"
#include "story/engine/state/StateMap.h"

namespace pf {
class SceneObject;
}

namespace Kestrova {

class IManagedUI;

enum class InputAxisTriggerMode { Both = 0, Positive = 1, Negative = 2 };

struct InputAxisTrigger {
    std::string AxisName;
    InputAxisTriggerMode TriggerMode = InputAxisTriggerMode::Both;
    float TriggerTolerance = 0.001f;
    // Run-time memory of the previous sample; not configuration.
    bool wasActiveLastSample = false;

    // The new activity when it differs from the previous sample, else none.
    // An axis the platform does not define is never active.
    std::optional<bool> Sample();

    // The tolerance does not make two triggers different.
    friend bool operator==(const InputAxisTrigger& a, const InputAxisTrigger& b) {
        return a.AxisName == b.AxisName && a.TriggerMode == b.TriggerMode;
    }
};
PF_JSON_FIELDS(InputAxisTrigger, AxisName, TriggerMode, TriggerTolerance);

struct InputBinding {
    std::string Name;
    // Sampled even while a visible UI blocks it.
    bool AlwaysProcess = false;
    std::vector<pf::KeyCode> Keys;
    std::vector<InputAxisTrigger> Axes;
};
PF_JSON_FIELDS(InputBinding, Name, AlwaysProcess, Keys, Axes);

struct InputConfiguration : Configuration {
    static std::vector<InputBinding> DefaultBindings();

    std::vector<InputBinding> Bindings = DefaultBindings();
    // Seconds that must pass between two touch starts that count.
    float TouchContinueCooldown = 0.1f;
    bool SpawnEventSystem = true;
};
PF_JSON_FIELDS(InputConfiguration, Bindings, TouchContinueCooldown, SpawnEventSystem);

class InputSampler {
public:
    explicit InputSampler(InputBinding binding, std::vector<pf::SceneObject*> objectTriggers = {},
                          float touchCooldown = 0.1f);

    pf::Event<> OnStart;
    pf::Event<> OnEnd;

    const InputBinding& Binding() const { return binding_; }
    bool IsActive() const { return isActive_; }

    void AddObjectTrigger(pf::SceneObject* object);
    void RemoveObjectTrigger(pf::SceneObject* object);

    bool StartedDuringFrame() const;
    bool EndedDuringFrame() const;

    // Concurrent waiters share one pending completion.
    pf::Task<bool> WaitForInputAsync();
    pf::Task<void> WaitForInputStartAsync();
    pf::Task<void> WaitForInputEndAsync();
    // Cancelled at the next start or end.
    pf::CancellationToken GetInputStartCancellationToken();
    pf::CancellationToken GetInputEndCancellationToken();

    // Reads keys, axes and taps of this frame.
    void SampleInput();
    // A start (true) or an end (false), wherever it came from; a repeated
    // start raises OnStart again.
    void SetInputActive(bool isActive);

private:
    bool IsObjectTrigger(const pf::SceneObject* object) const;
    void DropDeadTriggers();

    InputBinding binding_;
    bool isActive_ = false;
    std::vector<pf::Ref<pf::SceneObject>> objectTriggers_;
    std::optional<pf::TaskCompletionSource<bool>> onInputTCS_;
    std::optional<pf::TaskCompletionSource<void>> onInputStartTCS_;
    std::optional<pf::TaskCompletionSource<void>> onInputEndTCS_;
    std::optional<pf::CancellationTokenSource> onInputStartCTS_;
    std::optional<pf::CancellationTokenSource> onInputEndCTS_;
    float touchCooldown_ = 0.1f;
    float lastTouchTime_ = -1e9f;
    int lastActiveFrame_ = -1;
};

class InputManager : public IEngineService, public IStatefulService<GameStateMap> {
public:
    static constexpr std::string_view SubmitName = "Submit";
    static constexpr std::string_view CancelName = "Cancel";
    static constexpr std::string_view ContinueName = "Continue";
    static constexpr std::string_view SkipName = "Skip";
    static constexpr std::string_view AutoPlayName = "AutoPlay";
    static constexpr std::string_view ToggleUIName = "ToggleUI";
    static constexpr std::string_view ShowBacklogName = "ShowBacklog";
    static constexpr std::string_view ReturnBackName = "ReturnBack";

    struct GameState {
        static constexpr std::string_view FullTypeName = "Kestrova.InputManager+GameState";
        bool ProcessInput = true;
    };

    InputManager(const InputConfiguration& config, IEngineBehaviour& behaviour);
    ~InputManager() override;

    pf::Task<void> SaveServiceStateAsync(GameStateMap& stateMap) override;
    pf::Task<void> LoadServiceStateAsync(const GameStateMap& stateMap) override;
    pf::Task<void> InitializeServiceAsync() override;
    void ResetService() override {}
    void DestroyService() override;

    // Names compare exactly: "continue" is not "Continue".
    InputSampler* GetSampler(std::string_view name) const;
    InputSampler* Submit() const { return GetSampler(SubmitName); }
    InputSampler* Cancel() const { return GetSampler(CancelName); }
    InputSampler* Continue() const { return GetSampler(ContinueName); }
    InputSampler* Skip() const { return GetSampler(SkipName); }
    InputSampler* AutoPlay() const { return GetSampler(AutoPlayName); }
    InputSampler* ToggleUI() const { return GetSampler(ToggleUIName); }
    InputSampler* ShowBacklog() const { return GetSampler(ShowBacklogName); }
    InputSampler* ReturnBack() const { return GetSampler(ReturnBackName); }

    bool ProcessInput() const { return processInput_; }
    void SetProcessInput(bool value) { processInput_ = value; }

    // While the UI is visible only the allowed samplers change (and those
    // whose binding always processes). A UI registered twice keeps its first list.
    void AddBlockingUI(IManagedUI* ui, std::vector<std::string> allowedSamplers);
    void RemoveBlockingUI(IManagedUI* ui);
    bool IsBlocked(std::string_view samplerName) const;

    // Called every frame by the engine behaviour.
    void SampleInput();

    InputConfiguration config;

private:
    struct BlockingUI {
        IManagedUI* ui = nullptr;
        std::vector<std::string> allowed;
        pf::EventToken visibilityToken;
    };
    void UpdateBlockedSamplers();
    void Unsubscribe();

    IEngineBehaviour& engineBehaviour_;
    bool processInput_ = true;
    std::vector<std::unique_ptr<InputSampler>> samplers_;
    pf::Ref<pf::SceneObject> sceneObject_;
    std::vector<BlockingUI> blockingUIs_;
    std::vector<std::string> blockedSamplers_;
    pf::EventToken updateToken_;
};
PF_JSON_FIELDS(InputManager::GameState, ProcessInput);

} // namespace Kestrova
