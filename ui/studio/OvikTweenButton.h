#pragma once
// The studio's press-feedback button. While pressed the button and its child
// widgets shrink to 98 % and darken by 0.25 a channel (kit tweens the tween
// player plays on press and back on release); it can be greyed and
// disabled; it keeps a list of click callbacks; and it reports every click
// to the shared OvikButtonHandler.
//
// - One click at a time, program-wide: while `current` names a button whose
//   press or click is being processed, every other press, release and click
//   of any studio button is ignored. A callback that clicks another studio
//   button is therefore ignored, unless it goes through
//   OvikTabButton::CallOnClick.
// - Firing: the click sound (when enabledFx), every onClick callback in
//   order, then handler().Excute(current).
// - A plain button fires on release inside it; a button inside a scroll view
//   that can scroll (or a strict button) fires on the kit's click
//   notification, which the kit does not send after a drag. With the user's
//   "ButtonTrigger" setting on, an optionActive button fires on touch-down.
// - Decided: `current` is cleared on every way out of a press or click, a
//   callback that throws included (the exception still reaches the caller),
//   and it is a weak handle: a button destroyed by its own callback can
//   never leave every studio button of the program blocked.
// - Decided: the handler exists from its first use rather than from the
//   first button's creation, so code that subscribes before any button was
//   made is not lost.
#include <string>
#include <vector>

#include "core/sound/SoundEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiEvents.h"
#include "ui/base/ZuUIButton_Util.h"
#include "ui/studio/OvikButtonHandler.h"

namespace pf::ui {
class PlayTween;
class Sprite;
class TextureWidget;
class TweenColor;
class TweenScale;
class Widget;
} // namespace pf::ui

class OvikTweenButton : public pf::ScriptBehaviour, public pf::ui::UiEvents {
public:
    enum class BtnState { NONE = 0, CLICKED = 1 };

    // A child widget that received a colour tween, with what its grey look
    // needs: the same record as the game's buttons keep.
    using ChildWidget = ZuUIButton_Util::ChildWidget;

    // --- program-wide state ---
    static OvikButtonHandler& handler();
    // The button whose press or click is being processed, or none.
    static OvikTweenButton* current();
    // Tests: clears `current`, the handler's subscriptions and the tab groups
    // (also done at each engine static reset).
    static void ResetForTests();

    // --- lifecycle slots (Awake runs OnCreate, OnEnable runs OnShow) ---
    virtual void OnCreate();
    virtual void OnShow();
    void OnClick() override;
    void OnPress(bool pressed) override;

    void Awake() override;
    void OnEnable() override;

    // --- press tweens and looks ---
    // Builds the press tweens once (nothing with enableTween off).
    void AddComponent();
    // Rest scale, rest colours and the grey state; nothing before AddComponent built the tweens.
    void Reset();
    // Drag check: isDraggable = carries the drag-scroll relay and no scroll
    // view above it, or that view can move with its content.
    void Check();
    // from = colour, to = colour - TO_COLOR (alpha kept), DURATION, disabled.
    pf::ui::TweenColor* SetTweenColor(pf::ui::TweenColor* tween, pf::Color colour);
    void SetTween();

    pf::Color color() const { return originalColor; }
    void set_color(pf::Color value);
    bool spriteGrayScale() const { return onlySpriteGry; }
    void set_spriteGrayScale(bool value);
    void GrayScale(bool gray, bool checkSprite = false);
    // Switches the object's 2D collider (when present), then GrayScale(!enabled).
    void isEnable(bool enabled, bool checkSprite = false);
    // The object's collider's enabled flag, else its 2D collider's; false with neither.
    bool isColliderEnabled() const;
    // The 2D collider on when not blocked, off when blocked; no grey change.
    void IsBlock(bool blocked);
    void EnableSprite(bool active);
    void SetSpriteName(const std::string& name);
    void MakePixelPerfect();
    void SetClickCallback(pf::ui::EventDelegate callback);
    // A whole touch, pressed and released over the button, as a script or a
    // test injects it: fires as that release does, unless the button is held
    // by another touch or its collider is off.
    void Tap();
    void AddClickCallback(pf::ui::EventDelegate callback);
    // The rest colour of the target's child colour tween, used at the next Reset.
    void ChangeOriginColor(pf::SceneObject* target, pf::Color colour);

    // --- fields, in the widget kit's order ---
    std::vector<pf::ui::EventDelegate> onClick;
    pf::Ref<pf::ui::TweenScale> scaleTween;
    pf::Ref<pf::ui::TweenColor> colorTween;
    std::vector<pf::Ref<pf::ui::TweenColor>> colorTweenChild;
    pf::Ref<pf::ui::PlayTween> playTween;
    bool enabledFx = true;
    bool enableTween = true;
    ZuE_SOUND_FX_TYPE onclickFXType = ZuE_SOUND_FX_TYPE::UI_POPUP_OPEN;
    bool isStrictButton = false;
    bool disableColorTween = false;
    bool optionActive = false;
    bool existDrag = false;
    bool initialized = false;
    pf::Ref<pf::ui::Sprite> mSprite;
    pf::Ref<pf::ui::TextureWidget> _texture;
    std::vector<ChildWidget> childWidgets;
    float TO_SCALE = 0.98f;
    pf::Color TO_COLOR{0.25f, 0.25f, 0.25f, 0.0f};
    static constexpr float DURATION = 0.001f;
    static constexpr const char* NEW = "new";
    pf::Vector3 originalButtonScale = pf::Vector3::one;
    pf::Color originalColor{1.f, 1.f, 1.f, 1.f};
    std::vector<pf::Color> originalColors;
    std::vector<pf::Ref<pf::ui::Widget>> disableTweenList;
    bool isDraggable = false;
    bool mGray = false;
    bool onlySpriteGry = false;
    BtnState state = BtnState::NONE;

    // The object and every ancestor up to `root` (whose own flag is not
    // asked) are switched on. Decided: this, not "active in hierarchy", is
    // what "the active descendants" means at creation: the engine runs a
    // root's Awake before it marks the children below it active, so the
    // hierarchy flag would leave out every child of a button made from a
    // template.
    static bool IsShownBelow(const pf::SceneObject* object, const pf::SceneObject* root);

protected:
    // Sound, callbacks, handler report.
    void Fire();
    static void SetCurrent(OvikTweenButton* button);
    // Clears `current` when it goes out of scope, a throwing callback included.
    struct CurrentReset {
        ~CurrentReset() { SetCurrent(nullptr); }
    };
};
