#pragma once
// The end animation the victory and the defeat screen play through an old
// television filter: the result text types itself with key clicks, the
// portrait fills in, a percentage counts up and the battle background is
// tinted. The screen's animation state machine carries the sequence; this
// component answers its event points, the tap-to-skip window and the back
// key. Until the sequence comes as clips, `Play` walks the same event points
// on the clock: the filter, the portrait, the text groups and the skip window
// at once, the cursor blink that ends in the continue button, then the end.
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class Animator;
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui

// The filter's tube pass: scanlines, mask, reflex and radial distortion. No
// shader runs headless, so the picture passes through unchanged.
class EndGameTvTube : public pf::ScriptBehaviour, public pf::ImageEffect {
public:
    float radialDistortion = 0.f;
    void OnRenderImage(pf::RenderTexture* source, pf::RenderTexture* destination) override;
};

// The filter's screen pass: saturation, chromatic aberration, noise and the
// static band that rolls down the picture.
class EndGameTvScreen : public pf::ScriptBehaviour, public pf::ImageEffect {
public:
    float noiseStrength = 0.f;
    float staticBand = 0.f;
    void OnRenderImage(pf::RenderTexture* source, pf::RenderTexture* destination) override;
};

class EndGameAnimation : public pf::ScriptBehaviour {
public:
    PF_ENUM_IN_CLASS(GameMode, int, (Normal, 0), (Team, 1), (Draw, 2));

    static constexpr float BlinkStep = 0.2f;
    static constexpr int BlinkChanges = 6;
    // When the continue button appears (the cursor blink's end), and when
    // the animation ends.
    static constexpr float ButtonTime = BlinkStep * BlinkChanges;
    static constexpr float Length = 4.0f;
    static constexpr float TypoDelay = 0.1f;
    static constexpr float StaticBandStep = 0.005f;

    pf::Ref<pf::Animator> anim;
    pf::Ref<pf::Camera> mcamera;
    pf::Ref<EndGameTvTube> tvtube;
    pf::Ref<EndGameTvScreen> tvscreen;
    float scrolltime = 0.02f;
    pf::Ref<pf::ui::TextureWidget> face;
    pf::Ref<pf::SceneObject> cursor;
    pf::Ref<pf::SceneObject> button;
    std::vector<pf::Ref<pf::SceneObject>> tgroup;
    GameMode gamemode = GameMode::Normal;

    void Awake() override;
    void Update() override;

    // Plays the sequence; `continueButton` is the screen's continue button.
    void Play(pf::SceneObject* continueButton);

    void tvfilter();
    // Filters off, button hidden, "End" on the open end screen; then the
    // sequence's end. Also the end screens' back key.
    void tvoff();
    void tveffect();
    void sound(int type);
    // 1 tints the battle background red, anything else darkens it.
    void colorback(int colors);
    void inputface();
    void scroll();
    void typoactive(pf::SceneObject* obj);
    void researcher(pf::SceneObject* obj);
    void activeskip();
    void result();
    void offmode();
    void SetGameMode(GameMode mode) { gamemode = mode; }

    // The number "Skip" and "GameMode" take for the mode (1 solo, 2 team, 3 draw).
    static int ModeNumber(GameMode mode);
    bool SkipWindowOpen() const;

private:
    void TakeFilters();
    void SkipNow();
    pf::Routine Course();
    pf::Routine StaticBand();
    pf::Routine FillFace();
    pf::Routine ActivateLater(pf::Ref<pf::SceneObject> obj);
    pf::Routine Blink(pf::Ref<pf::SceneObject> obj);
};

// The key clicks of one typing text group, until its typing has ended.
class EndGameKeySound : public pf::ScriptBehaviour {
public:
    static constexpr float ClickStep = 0.2f;
    bool endtype = false;
    void Start() override;
    void endtypo() { endtype = true; }

private:
    pf::Routine Clicks();
};

// The step to the result, the victory sound and the percentage label.
class EndGameNext : public pf::ScriptBehaviour {
public:
    pf::Ref<pf::Animator> anim;
    pf::Ref<pf::ui::Label> num;
    pf::Ref<pf::Transform> tex;
    pf::Ref<EndGameAnimation> end;

    void Next();
    void winsound();
    void Update() override;
};
