#pragma once
// The full-screen introduction of one HUD area before the scripted battle
// hands it to the player: a dimmed background (Tex_BG) whose material cuts
// out a rectangle round the area ("_MaskRect": centre x, y and half width,
// half height as fractions of the background), and the area's explanatory
// picture. A tap closes it, once it has been up for a second. Root of the
// template "Introduce"; the scenario method `introduce` drives it.
//
// With the display-cutout setting on, the screen re-anchors the pictures
// that the cut-out would cover once, when it is made, and two of the fixed
// rectangles move with them.
//
// Decided:
// - Without an intro background under the interpreter, the dimmer keeps
//   its own size (logged).
// - The dimmer's material is the texture's own (the kit keeps no draw
//   calls); a texture without one gets a material of the cut-out shader.
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/ui/UiEvents.h"

class LobbyCustomAnchor;

namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class Panel;
class Sprite;
class TextureWidget;
class Widget;
} // namespace pf::ui

namespace Scenario {

class IntroduceUI : public pf::ScriptBehaviour, public pf::ui::UiEvents {
public:
    static constexpr const char* kTemplate = "Introduce";
    static constexpr const char* kShader = "Shader/Ovik_CutOut";
    static constexpr const char* kMaskRect = "_MaskRect";
    static constexpr double kCloseGuardSeconds = 1.0;

    IntroduceUI() = default;
    // A clone finds its own parts.
    IntroduceUI(const IntroduceUI& other) : pf::ScriptBehaviour(other) {}

    // The template: panel with a full-screen tap area, "Tex_BG", "Navi"
    // (with "Sprite_En" and "Sprite_Ko") and the parts "Inven", "Make",
    // "Location", "FieldBtn", "Stat", "NaviBtn", "Mastery", each holding a
    // "Sprite"; the anchors of the cut-out layout are tagged.
    static void BuildTemplate(pf::SceneObject& root);

    // Hidden, parts found, anchors placed for a display cutout.
    void Awake() override;
    // The tap: closes the screen once it has been up a second.
    void OnClick() override { Close(); }

    void ShowType(const std::string& type, const std::string& target);
    void Close();
    bool Finished() const { return finished; }
    // The cut-out rectangle last set.
    pf::Vector4 ClipRect() const;

    pf::Ref<pf::ui::Panel> panel;
    pf::Ref<pf::ui::TextureWidget> background;
    pf::Ref<pf::ui::Widget> widgetBackground;
    pf::Ref<pf::ui::Panel> navi;
    pf::Ref<pf::ui::Sprite> naviEnglish;
    pf::Ref<pf::ui::Sprite> naviKorean;
    pf::Ref<pf::ui::Panel> inven;
    pf::Ref<pf::ui::Panel> make;
    pf::Ref<pf::ui::Panel> location;
    pf::Ref<pf::ui::Panel> fieldBtn;
    pf::Ref<pf::ui::Panel> stat;
    pf::Ref<pf::ui::Panel> naviBtn;
    pf::Ref<pf::ui::Panel> mastery;
    std::vector<pf::Ref<LobbyCustomAnchor>> customAnchors;
    bool finished = false;
    double showTime = 0;

private:
    void Bind();
    void Init();
    void ChangeAnchors();
    pf::Vector4 GetFrameRect(pf::Transform* targetTransform, const std::string& target, const char* path) const;
    void SetClipRect(float x, float y, float z, float w);
    bool bound_ = false;
};

} // namespace Scenario
