#pragma once
// The small components the research draw's reveal clips call at fixed
// points. They are cosmetic: nothing here changes a draw except showtex,
// which completes the reveal picture (GachaShowEffect::Skip). The per-frame
// helpers step by a fixed amount per rendered frame, not per second, so their
// speed follows the frame rate as the clips were timed for.
//
// Gacha_FX is the effect switchboard: particle lists by colour, the back
// panel (a gradient sprite whose height follows the clip-driven fxpos), the
// finger sprites, the skip object. Every clip event is registered by name
// (RegisterTypes), with its int or text argument.
//
// Decided: an index outside a particle or sprite list, and a part the
// template did not set, are skipped with no effect: a clip event must never
// take the draw down.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"

namespace pf {
class Animator;
class ParticleSystem;
class Transform;
namespace ui {
class Sprite;
class TextureColorAnimation;
class TextureWidget;
class Widget;
} // namespace ui
} // namespace pf
class GachaShowEffect;

class Gacha_FX : public pf::ScriptBehaviour {
public:
    static constexpr int PANEL_START_HEIGHT = 8;
    static constexpr int PANEL_FULL_HEIGHT = 510;
    static constexpr int PANEL_BASE = 264;
    static constexpr int MARK_START = 40;
    static constexpr float MARK_SPAN = 450.f;

    std::vector<pf::Ref<pf::ParticleSystem>> blue_fx, purple_fx, gold_fx;
    pf::Ref<pf::Transform> fxpos;
    std::vector<pf::Ref<pf::ui::Sprite>> finger;
    pf::Ref<pf::ui::Sprite> back;
    std::vector<pf::Ref<pf::ui::Sprite>> mark;
    pf::Ref<pf::SceneObject> skip;
    pf::Ref<GachaShowEffect> tex;
    std::string _colorname;

    void show_blue(int n) { Play(blue_fx, n); }
    void show_purple(int n) { Play(purple_fx, n); }
    void show_gold(int n) { Play(gold_fx, n); }
    void stop_blue(int n) { Stop(blue_fx, n); }
    void stop_purple(int n) { Stop(purple_fx, n); }
    void stop_gold(int n) { Stop(gold_fx, n); }
    void backcolor_blue();
    void backcolor_purple();
    void colorname(const std::string& name) { _colorname = name; }
    void backpanel();
    void backpanel_end();
    void backfix();
    void check_gold();
    void reset();
    void skipactive();
    void skipeffect();
    void showtex();
    // "start", "flip", "id", "pang", "line", "pika" play their effect,
    // "stop" stops every effect; any other label is silent.
    void gachasound(const std::string& label);

    bool p_isBackPanelRunning() const { return _backPanelRunning; }

    void Update() override;
    void OnDisable() override { _backPanelRunning = false; }

private:
    static void Play(const std::vector<pf::Ref<pf::ParticleSystem>>& list, int n);
    static void Stop(const std::vector<pf::Ref<pf::ParticleSystem>>& list, int n);
    void PanelAtStart();
    void StepBackPanel();

    bool _backPanelRunning = false;
    bool _backPanelEnding = false;
};

// Scales an effect down on squarer screens: from a height-to-width ratio of
// 0.65 up, the scale it was made with times (1 - (ratio - 0.5)), so a 4:3
// screen (0.75) draws it at 75 %; wider screens keep it.
class Gacha_FxResize : public pf::ScriptBehaviour {
public:
    void Awake() override;
    void OnEnable() override;

private:
    float _baseX = 1.f, _baseY = 1.f, _baseZ = 1.f;
};

// Fills its sprite from empty by 0.05 a frame each time it is shown.
class Gacha_TextAnimation : public pf::ScriptBehaviour {
public:
    static constexpr float STEP = 0.05f;
    void OnEnable() override;
    void Update() override;
};

// Pulses its widget's alpha between 0.4 and 1 by 0.025 a frame, starting at
// 1 and falling.
class Gacha_AlphaAnimation : public pf::ScriptBehaviour {
public:
    static constexpr float STEP = 0.025f;
    static constexpr float LOW = 0.4f;
    void OnEnable() override;
    void Update() override;
    float p_value() const { return _value; }

private:
    pf::Ref<pf::ui::Widget> _widget;
    float _value = 1.f;
    bool _falling = true;
};

// The reveal picture's older form: its own white texture fills by 0.02 a
// frame (about 50 frames), then the child "Texture_Widget" fades in by 0.05
// a frame (20 frames); hidden, both start over.
class Gacha_Show : public pf::ScriptBehaviour {
public:
    static constexpr float FILL_STEP = 0.02f;
    static constexpr float FADE_STEP = 0.05f;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    pf::Ref<pf::ui::Widget> _white;
    pf::Ref<pf::ui::Widget> _child;
    float _fill = 0.f;
    float _alpha = 0.f;
};

// The gauge's percentage in digit sprites: (cursor's local y + 200) / 400 x
// 100, rounded to the nearest (halves to even), from 0 at y = -200 to 100 at
// y = 200. The sprites under it (its own included), by object name
// descending, show the units, the tens, the hundreds, each the sprite
// "Gacha_Num_{0:00}" of its digit.
//
// Decided: the value is held to 0..100 (the cursor may overshoot in the
// clip); the units always show (0 shows one "0"), and a place above the
// value's highest digit is hidden, so 7 shows "7", 15 "15" and 100 "100"
// rather than leading zeros.
class GachaNumberEffect : public pf::ScriptBehaviour {
public:
    static constexpr const char* SPRITE_NAME_FORMAT = "Gacha_Num_{0:00}";
    static constexpr float minY = -200.f;
    static constexpr float maxY = 200.f;
    pf::Ref<pf::Transform> cursor;

    void OnEnable() override;
    void Update() override;
    int p_value() const { return _value; }
    const std::vector<pf::Ref<pf::ui::Sprite>>& p_digits() const { return _digits; }

private:
    std::vector<pf::Ref<pf::ui::Sprite>> _digits;
    int _value = -1;
};

// The older hold gauge of the scanner: while pressed the glow under it grows
// by 6 a frame (the finger fill by 0.025, the particles climbing by 6.2)
// until it passes 259, about 42 frames, the success state; released early it
// winds back down to 8 and goes dark. Hidden, it starts over.
class Gacha_TouchEvent : public pf::ScriptBehaviour {
public:
    static constexpr int START_HEIGHT = 8;
    static constexpr int TOP_HEIGHT = 259;
    static constexpr int WIDTH = 240;
    pf::Ref<pf::Animator> ani;
    pf::Ref<pf::ParticleSystem> particle;

    void press() { _pressed = true; }
    void release() { _pressed = false; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    int p_height() const { return _h; }
    const std::string& p_lastState() const { return _lastState; }
    pf::ui::Sprite* p_glow() const { return _glow.Get(); }
    pf::ui::Sprite* p_finger() const { return _finger.Get(); }

private:
    void PlayState(const char* state);
    void Place();
    void Dark();

    pf::Ref<pf::ui::Sprite> _glow;
    pf::Ref<pf::ui::Sprite> _finger;
    bool _pressed = false;
    int _h = START_HEIGHT;
    float _f = 0.f;
    float _y = 128.f;
    std::string _lastState;
};

// The point draw's touch effect, coloured by the grade drawn: the particle
// systems' start colour, the first texture's tint and the tint animations of
// the sprites and textures (the ones on their objects, found at creation).
// The colour lists are indexed by grade; entry 0 is also the resting look
// that color_reset brings back. Normal has no glow behind it: the first
// sprite is switched off and bg_fx takes the resting background colour.
//
// Decided: as in Gacha_FX, a grade past the end of a list, or a part the
// template did not set, leaves that part as it is.
class VornsPoint_Touch : public pf::ScriptBehaviour {
public:
    enum class Grade { Normal = 0, Grade_B = 1, Grade_A = 2, Grade_S = 3 };

    Grade p_grade = Grade::Normal;
    std::vector<pf::Color> _color, _fx_color, _bg_color;
    std::vector<pf::Ref<pf::ui::TextureWidget>> _tex;
    std::vector<pf::Ref<pf::ui::Sprite>> _sprite;
    pf::Ref<pf::ParticleSystem> fx, bg_fx;

    void Awake() override;
    // A copy made from the template colours its own parts.
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;
    void grade_change();
    void color_reset();

    const std::vector<pf::Ref<pf::ui::TextureColorAnimation>>& p_texAnimations() const { return _texAnimation; }
    const std::vector<pf::Ref<pf::ui::TextureColorAnimation>>& p_spriteAnimations() const { return _spriteAnimation; }

private:
    std::vector<pf::Ref<pf::ui::TextureColorAnimation>> _texAnimation, _spriteAnimation;
};

void RegisterGachaFx();
