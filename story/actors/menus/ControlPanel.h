#pragma once
// The control panel: a row of buttons shown during play (auto-play, skip,
// hide the UI, log, save, load, quick save, quick load, settings, tips,
// back to title). Each button fetches what it acts on when it is created
// and looks a panel up by its kind at the moment of the click, doing
// nothing when there is none.
//
// Decided:
// - The panel is a kind of its own (IControlPanelUI), so the UI manager
//   makes one stock control panel beside the click-through panel.
// - A quick save or quick load that fails is logged and gives the button
//   back: the quick save's at once, the quick load's as its rule says.
#include <string>

#include "platform/lib/Event.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/ScriptableControls.h"

namespace Kestrova {

class ScriptPlayer;
class StateManager;
class UIManager;

class ControlPanel : public KestroCommon::ScriptableUIBehaviour, public IControlPanelUI {
public:
    static constexpr const char* FullTypeName = "Kestrova.ControlPanel";
};

// Auto-play and skip: the label turns red while the mode is on, white when off.
class ControlPanelModeButton : public KestroCommon::ScriptableLabeledButton {
public:
    static const pf::Color OnColor, OffColor;

protected:
    virtual pf::Event<bool>& ModeEvent(ScriptPlayer& player) = 0;
    virtual bool ModeActive(const ScriptPlayer& player) const = 0;
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnRemove() override;
    void ShowMode(bool active);
    void Unsubscribe();

    ScriptPlayer* player = nullptr;

private:
    bool subscribed_ = false;
    pf::EventToken modeToken_{};
};

class ControlPanelAutoPlayButton : public ControlPanelModeButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.ControlPanelAutoPlayButton";

protected:
    pf::Event<bool>& ModeEvent(ScriptPlayer& player) override;
    bool ModeActive(const ScriptPlayer& player) const override;
    void OnButtonClick() override;
};

class ControlPanelSkipButton : public ControlPanelModeButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.ControlPanelSkipButton";

protected:
    pf::Event<bool>& ModeEvent(ScriptPlayer& player) override;
    bool ModeActive(const ScriptPlayer& player) const override;
    void OnButtonClick() override;
};

class ControlPanelHideButton : public KestroCommon::ScriptableLabeledButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.ControlPanelHideButton";

protected:
    void OnCreate() override;
    void OnButtonClick() override;
    UIManager* uiManager = nullptr;
};

class ControlPanelLogButton : public KestroCommon::ScriptableLabeledButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.ControlPanelLogButton";

protected:
    void OnCreate() override;
    void OnButtonClick() override;
    UIManager* uiManager = nullptr;
};

class ControlPanelTipsButton : public KestroCommon::ScriptableLabeledButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.ControlPanelTipsButton";

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnButtonClick() override;
    UIManager* uiManager = nullptr;
};

class ControlPanelSaveButton : public KestroCommon::ScriptableButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.ControlPanelSaveButton";

protected:
    void OnCreate() override;
    void OnButtonClick() override;
    UIManager* uiManager = nullptr;
};

class ControlPanelLoadButton : public KestroCommon::ScriptableButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.ControlPanelLoadButton";

protected:
    void OnCreate() override;
    void OnButtonClick() override;
    UIManager* uiManager = nullptr;
};

class ControlPanelSettingsButton : public KestroCommon::ScriptableButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.ControlPanelSettingsButton";

protected:
    void OnCreate() override;
    void OnButtonClick() override;
    UIManager* uiManager = nullptr;
};

class ControlPanelQuickSaveButton : public KestroCommon::ScriptableButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.ControlPanelQuickSaveButton";
    pf::Task<void> QuickSaveAsync();

protected:
    void OnCreate() override;
    void OnButtonClick() override;
    StateManager* stateManager = nullptr;
};

class ControlPanelQuickLoadButton : public KestroCommon::ScriptableButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.ControlPanelQuickLoadButton";
    pf::Task<void> QuickLoadAsync();
    // A quick save to load, and no game load or save under way.
    void UpdateInteractability();

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnStart() override;
    void OnHide() override;
    void OnRemove() override;
    void OnButtonClick() override;
    StateManager* stateManager = nullptr;
    ScriptPlayer* player = nullptr;

private:
    void Unsubscribe();
    bool subscribed_ = false;
    pf::EventToken tokens_[4]{};
};

class ControlPanelTitleButton : public KestroCommon::ScriptableButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.ControlPanelTitleButton";
    // Managed text of "UIControlPanel".
    static std::string ConfirmationMessage;
    pf::Task<void> ExitToTitleAsync();

protected:
    void OnCreate() override;
    void OnButtonClick() override;
    StateManager* stateManager = nullptr;
    UIManager* uiManager = nullptr;
};

} // namespace Kestrova
