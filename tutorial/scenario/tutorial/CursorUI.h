#pragma once
// The tutorial's pointing hand over the battle HUD: a cursor sprite, a
// caption bubble and a pulsing ring on the moving child "Position", whose
// box is the cursor's hit area. While a click is awaited, a touch whose top
// 2D collider (highest raycast depth, the later collected on a tie, hidden
// ones left out) is that hit area makes the cursor tap the HUD beneath it.
// Root of the template "Tutorial_Cursor"; the scenario method `cursor`
// drives it.
//
// Decided:
// - The hit area is a 2D box for the cursor's own pick and an engine box of
//   the same size and switch for the UI camera, so a finger on the cursor
//   reaches nothing beneath it: the control beneath gets exactly one tap,
//   the one the cursor passes on.
// - The passed tap is a press and release at the cursor sprite's screen
//   point under its own touch id, passing over the scenario's screens (the
//   cursor, and a touch block laid over the HUD), so it lands on the battle
//   screen's control there.
// - A touch counts in the frame it comes down: a finger held on from an
//   earlier click step never ends the next one.
// - Without a UI camera the pick uses the main camera and every layer; no
//   tap can be passed on then (logged).
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

namespace pf {
class BoxCollider;
class BoxCollider2D;
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Panel;
class Sprite;
class SpriteAnimation;
class TweenScale;
class UiCamera;
} // namespace pf::ui

namespace Scenario {

class CursorUI : public pf::ScriptBehaviour {
public:
    static constexpr const char* kTemplate = "Tutorial_Cursor";
    static constexpr int DEFAULT_WIDTH = 150;
    static constexpr int DEFAULT_HEIGHT = 150;
    static constexpr float kFadeSeconds = 0.3f;
    // The touch id of the tap passed on, apart from every finger and the mouse.
    static constexpr int kPassedTouchId = 1000;

    CursorUI() = default;
    // A clone finds its own parts.
    CursorUI(const CursorUI& other) : pf::ScriptBehaviour(other) {}

    // The template: panel, "Position" (hit area) with "Spr_Cursor",
    // "Spr_Caption" (holding "Label_Caption") and "Spr_Effect".
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void Update() override;

    // Switches the hit area on and fades the cursor to `alpha`.
    void SetAlpha(float alpha);
    // Pauses the hand's animation and slides "Position" to (x, y, 0).
    void Move(float x, float y, float seconds);
    void SetSize(int width, int height);
    // The ring becomes a sliced square frame of that size.
    void ChangeToBox(int width, int height);
    void ClickReady();
    // No click is awaited.
    bool ClickEnd() const { return !clickReady; }
    // Passes the tap on and puts the cursor back to its resting look.
    void Click();
    // The cursor is only shown: touches pass to the HUD.
    void DisableCollider();
    // A text key; empty hides the bubble.
    void SetCaption(const std::string& text);
    void PlayEffect();
    void StopEffect();

    // True when a touch at the screen point picks the cursor's own hit area.
    bool IsHitAreaPicked(pf::Vector2 screenPoint);
    // The cursor sprite's point on the screen (main camera).
    pf::Vector2 CursorScreenPoint() const;

    pf::Ref<pf::ui::Panel> uiPanel;
    pf::Ref<pf::SceneObject> position;
    pf::Ref<pf::ui::Sprite> cursor;
    pf::Ref<pf::ui::SpriteAnimation> ani;
    pf::Ref<pf::ui::Sprite> caption;
    pf::Ref<pf::ui::Label> captionLabel;
    pf::Ref<pf::ui::Sprite> effect;
    pf::Ref<pf::ui::TweenScale> effectScale;
    pf::Ref<pf::BoxCollider2D> boxCollider;
    pf::Ref<pf::BoxCollider> touchCatch;
    pf::Ref<pf::ui::UiCamera> uiCamera;
    bool clickReady = false;
    bool isSetSize = false;
    bool isChangeToBox = false;

private:
    void Bind();
    void SetHitArea(int width, int height);
    void SetHitAreaEnabled(bool enabled);
    pf::ui::UiCamera* InputCamera();
    bool bound_ = false;
};

} // namespace Scenario
