#pragma once
// Development panels over the script manager: the script navigator (one play
// button per project script, and a button that reloads them all) and the
// browser of external scripts. The script manager makes the navigator in
// development builds only; the browser is a stock panel of the engine UI.
//
// Decided:
// - External scripts run their commands as the project's own, so the
//   browser lists them only in a development build and only when the
//   configuration turns community modding on; otherwise it logs why it
//   stays empty.
// - Buttons look the state manager and the script player up while they
//   run rather than keeping what they found, so a button outliving an
//   engine never reaches a gone service.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Object.h"
#include "platform/lib/Event.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/ScriptableControls.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptManager.h"

namespace pf {
class Transform;
}

namespace Kestrova {

class ScriptPlayer;
class StateManager;

class ScriptNavigatorPanel : public KestroCommon::ScriptableUIBehaviour, public IScriptNavigator {
public:
    static constexpr const char* FullTypeName = "Kestrova.ScriptNavigatorPanel";

    // Template references.
    pf::Ref<pf::Transform> buttonsContainer;
    pf::Ref<pf::SceneObject> playButtonPrototype;

    ScriptPlayer* Player() const { return player_; }
    Kestrova::ScriptManager* ScriptManager() const { return scriptManager_; }
    bool LoadedScriptsOnce() const { return loadedScriptsOnce_; }

    // A showing loads the scripts the first time.
    pf::Task<void> SetIsVisibleAsync(bool visible, std::optional<float> fadeTime = std::nullopt) override;
    virtual pf::Task<void> LoadScriptsAsync();
    // One play button per script, in order, in place of the ones before.
    void GenerateScriptButtons(const std::vector<std::shared_ptr<Script>>& scripts) override;
    void DestroyScriptButtons() override;

    bool IsNavigatorVisible() const override { return IsVisible(); }
    void SetNavigatorVisible(bool visible) override;
    void SetNavigatorSortingOrder(int order) override { SetSortingOrder(order); }

    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

protected:
    void OnCreate() override;
    // While enabled, a script starting to play hides the navigator.
    void OnShow() override;
    void OnHide() override;

private:
    void ListenToPlayer();

    ScriptPlayer* player_ = nullptr;
    Kestrova::ScriptManager* scriptManager_ = nullptr;
    bool loadedScriptsOnce_ = false;
    pf::EventToken playToken_{};
    ScriptPlayer* subscribedPlayer_ = nullptr;
};

// The navigator's buttons are copied from prototypes, so they derive from the
// button base, whose copy keeps the settings.
using NavigatorButtonBase = KestroCommon::ScriptableButtonBase<pf::canvas::Button>;

class NavigatorPlaytButton : public NavigatorButtonBase,
                             public pf::canvas::IPointerEnterHandler,
                             public pf::canvas::IPointerExitHandler {
public:
    static constexpr const char* FullTypeName = "Kestrova.NavigatorPlaytButton";
    static constexpr const char* LoadingLabel = "Loading...";

    NavigatorPlaytButton() = default;
    // Settings only: a copy finds its own label and waits for its script.
    NavigatorPlaytButton(const NavigatorPlaytButton& other) : NavigatorButtonBase(other) {}

    void Initialize(ScriptNavigatorPanel* navigator, std::shared_ptr<Script> script, ScriptPlayer* player);
    pf::Task<void> PlayScriptAsync();
    // Clickable once it has a script and while no slot is being saved or loaded.
    void ControlInteractability();

    pf::canvas::Text* LabelText() const { return labelText_.Get(); }
    const std::shared_ptr<Script>& PlayedScript() const { return script_; }
    bool IsInitialized() const { return isInitialized_; }

    void OnPointerEnter(pf::canvas::PointerEventData& eventData) override;
    void OnPointerExit(pf::canvas::PointerEventData& eventData) override;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnButtonClick() override;

private:
    void Subscribe();
    void Unsubscribe();

    pf::Ref<pf::canvas::Text> labelText_;
    pf::Ref<ScriptNavigatorPanel> navigator_;
    std::shared_ptr<Script> script_;
    ScriptPlayer* player_ = nullptr;
    bool isInitialized_ = false;
    StateManager* subscribedState_ = nullptr;
    std::vector<pf::EventToken> slotTokens_;
};

class NavigatorSyncButton : public NavigatorButtonBase {
public:
    static constexpr const char* FullTypeName = "Kestrova.NavigatorSyncButton";
    // Degrees a second of real time the mark turns while scripts load.
    static constexpr float SpinSpeed = -99;

    NavigatorSyncButton() = default;
    NavigatorSyncButton(const NavigatorSyncButton& other) : NavigatorButtonBase(other) {}

    pf::canvas::Image* SyncImage() const { return syncImage_.Get(); }
    // Clickable while the script manager is not loading.
    void ControlInteractability();
    void Update() override;

protected:
    void OnCreate() override;
    void OnRemove() override;
    void OnButtonClick() override;

private:
    pf::Ref<pf::canvas::Image> syncImage_;
    Kestrova::ScriptManager* scriptManager_ = nullptr;
    pf::EventToken startedToken_{}, completedToken_{};
};

class ExternalScriptsBrowserPanel : public ScriptNavigatorPanel, public IExternalScriptsUI {
public:
    static constexpr const char* FullTypeName = "Kestrova.ExternalScriptsBrowserPanel";

    pf::Task<void> LoadScriptsAsync() override;
    pf::Task<void> InitializeAsync() override { co_return; }
};

class ExternalScriptsBrowserReturnButton : public NavigatorButtonBase {
public:
    static constexpr const char* FullTypeName = "Kestrova.ExternalScriptsBrowserReturnButton";

    ExternalScriptsBrowserReturnButton() = default;
    ExternalScriptsBrowserReturnButton(const ExternalScriptsBrowserReturnButton& other) : NavigatorButtonBase(other) {}

    ExternalScriptsBrowserPanel* Browser() const { return browser_.Get(); }

protected:
    void OnCreate() override;
    void OnButtonClick() override;

private:
    pf::Ref<ExternalScriptsBrowserPanel> browser_;
};

} // namespace Kestrova
