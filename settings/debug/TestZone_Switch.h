#pragma once
// The test zone of the developers' test scenes, which no code loads: a
// switch between a Live2D character view, the lamp bench and a room
// background (TestZone_Switch, opening on the room), and the character view's
// switch between the battle character and the preview with the battle
// character's motions (TestZone_PreviewSwitch).
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class OvikComboBox;
class SkinRenderer;
namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
}

class TestZone_Switch : public pf::ScriptBehaviour {
public:
    static constexpr int MAX_ROWS = 3;

    pf::Ref<pf::SceneObject> live2D;
    pf::Ref<pf::SceneObject> lamp;
    pf::Ref<pf::SceneObject> background;
    pf::Ref<pf::SceneObject> previewButton;
    pf::Ref<OvikComboBox> comboBox;
    pf::Ref<pf::ui::Label> time_label;

    void Start() override;
    void OnClickTime(const std::string& text);

private:
    // Shows the four views as given.
    void Show(bool showLive2D, bool showPreviewButton, bool showLamp, bool showBackground);
};

class TestZone_PreviewSwitch : public pf::ScriptBehaviour {
public:
    pf::Ref<pf::SceneObject> Ingame;
    pf::Ref<pf::SceneObject> Preview;
    pf::Ref<pf::ui::Label> button_label;
    pf::Ref<SkinRenderer> skinRenderer;   // the preview character
    pf::Ref<SkinRenderer> inskinRenderer; // the battle character

    void Start() override;
    void OnClickSwitch();

    void Play_Idle();
    void Play_Touch();
    void Play_Surprise();
    void Play_Success();
    void Play_Failed();
    void Play_Attack();
    void Play_Damaged();
    void Play_Rest();
    void Play_Victory();

private:
    void ShowIngame(bool ingame);
    void Play(const char* state);
};
