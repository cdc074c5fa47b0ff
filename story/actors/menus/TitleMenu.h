#pragma once
// The engine's start screen: new game, continue, settings, CG gallery,
// tips, external scripts and exit. It hides itself as soon as a script
// starts playing or a game starts loading, and blocks every story input
// while visible.
//
// Decided:
// - The external-scripts button shows only while player-made scripts are
//   switched on and the build is a development build: a release build never
//   offers scripts from outside the game, whatever its configuration says.
#include <string>

#include "platform/lib/Event.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/ScriptableControls.h"

namespace Kestrova {

class ScriptPlayer;
class ScriptManager;
class StateManager;
class UIManager;

class TitleMenu : public KestroCommon::ScriptableUIBehaviour, public ITitleUI {
public:
    static constexpr const char* FullTypeName = "Kestrova.TitleMenu";
    TitleMenu() { isVisibleOnCreate = false; }
    TitleMenu(const TitleMenu& other) : ScriptableUIBehaviour(other) {}

    // Showing first plays the title script, when one is named.
    pf::Task<void> SetIsVisibleAsync(bool visible, std::optional<float> fadeTime = std::nullopt) override;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnRemove() override;

private:
    pf::Task<void> ShowAfterTitleScriptAsync(std::optional<float> fadeTime);
    void Unsubscribe();

    ScriptPlayer* player_ = nullptr;
    StateManager* gameState_ = nullptr;
    std::string titleScriptName_;
    bool subscribed_ = false, registered_ = false;
    pf::EventToken playToken_{}, loadToken_{};
};

class TitleNewGameButton : public KestroCommon::ScriptableButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.TitleNewGameButton";
    pf::Task<void> StartNewGameAsync();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnButtonClick() override;

private:
    std::string startScriptName_;
    pf::Ref<TitleMenu> titleMenu_;
    ScriptPlayer* player_ = nullptr;
    StateManager* stateManager_ = nullptr;
};

class TitleContinueButton : public KestroCommon::ScriptableButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.TitleContinueButton";

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnRemove() override;
    void OnButtonClick() override;

private:
    void UpdateInteractability();
    StateManager* gameState_ = nullptr;
    UIManager* uiManager_ = nullptr;
    bool subscribed_ = false;
    pf::EventToken savedToken_{};
};

class TitleSettingsButton : public KestroCommon::ScriptableButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.TitleSettingsButton";

protected:
    void OnCreate() override;
    void OnButtonClick() override;
    UIManager* uiManager = nullptr;
};

class TitleCGGalleryButton : public KestroCommon::ScriptableButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.TitleCGGalleryButton";

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnButtonClick() override;
    UIManager* uiManager = nullptr;
};

class TitleTipsButton : public KestroCommon::ScriptableButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.TitleTipsButton";

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnButtonClick() override;
    UIManager* uiManager = nullptr;
};

class TitleExternalScriptsButton : public KestroCommon::ScriptableButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.TitleExternalScriptsButton";

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnButtonClick() override;
    ScriptManager* scriptManager = nullptr;
    UIManager* uiManager = nullptr;
};

class TitleExitButton : public KestroCommon::ScriptableButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.TitleExitButton";

protected:
    void OnButtonClick() override;
};

} // namespace Kestrova
