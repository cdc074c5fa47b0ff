/*
 * Drives particles, sprite fills, alphas, tints and widget sizes for a research draw, as separate
 * components that share no state with each other. The switchboard component keeps two things
 * between its named calls: the colour name, which has to be given before a skip can choose its
 * look, and the flags of a back panel run that Update carries on frame by frame. The pulse, reveal
 * and hold components keep their position in plain counters, writing the current value to the
 * widget first and stepping it afterwards. Registration at the end ties each component to the name
 * it is looked up by.
 */
#include "features/shop/research/GachaFx.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "features/shop/research/GachaShowEffect.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Color.h"
#include "platform/lib/Format.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureColorAnimation.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "ui/ZuUIComponent.h"

namespace {

pf::Color Rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return pf::Color::FromColor32(pf::Color32{r, g, b, a});
}

// Gives null both for an index out of range and for an entry that is not set, so callers need a
// single test before using the result.
template <class T>
T* At(const std::vector<pf::Ref<T>>& list, int n) {
    return n >= 0 && static_cast<std::size_t>(n) < list.size() ? list[static_cast<std::size_t>(n)].Get() : nullptr;
}

// Points into the list itself, so the result is good only until that list changes; the callers
// here use it at once.
const pf::Color* At(const std::vector<pf::Color>& list, int n) {
    return n >= 0 && static_cast<std::size_t>(n) < list.size() ? &list[static_cast<std::size_t>(n)] : nullptr;
}

void StartColor(const pf::Ref<pf::ParticleSystem>& system, const pf::Color* color) {
    if (system && color) system->Main().startColor = *color;
}

void Animate(pf::ui::TextureColorAnimation* animation, const pf::Color* color) {
    if (animation && color) animation->SetColor(*color);
}

void Tint(pf::ui::TextureWidget* texture, const pf::Color* color) {
    if (texture && color) texture->SetColor(*color);
}

} // namespace

void Gacha_FX::Play(const std::vector<pf::Ref<pf::ParticleSystem>>& list, int n) {
    if (auto* fx = At(list, n)) fx->Play();
}

void Gacha_FX::Stop(const std::vector<pf::Ref<pf::ParticleSystem>>& list, int n) {
    if (auto* fx = At(list, n)) fx->Stop();
}

void Gacha_FX::backcolor_blue() {
    ZuUIComponent::SetSpriteGradient(back.Get(), true, Rgba(21, 30, 51, 255), Rgba(109, 170, 255, 255));
}

void Gacha_FX::backcolor_purple() {
    ZuUIComponent::SetSpriteGradient(back.Get(), true, Rgba(24, 22, 49, 255), Rgba(159, 135, 255, 255));
}

// Height 8 with empty marks is both the look a run starts from and the one backpanel_end returns
// to. Whether the panel is enabled is left alone here.
void Gacha_FX::PanelAtStart() {
    if (back) back->SetHeight(PANEL_START_HEIGHT);
    for (const auto& m : mark)
        if (m) m->SetFillAmount(0.f);
}

void Gacha_FX::backpanel() {
    PanelAtStart();
    // skipeffect switches the panel off for gold, so a new run has to switch it on again.
    if (back) back->SetEnabled(true);
    _backPanelRunning = true;
    // backpanel_end and OnDisable can cut a run short with this flag still set; left uncleared, it
    // would end the new run on its first Update.
    _backPanelEnding = false;
}

void Gacha_FX::backpanel_end() {
    PanelAtStart();
    _backPanelRunning = false;
}

// Jumps to the full height without touching the running flag, so a run still in progress sets the
// height again on its next Update.
void Gacha_FX::backfix() {
    if (back) back->SetHeight(PANEL_FULL_HEIGHT);
}

void Gacha_FX::Update() {
    if (_backPanelRunning) StepBackPanel();
}

// The height is 264 minus the local y of fxpos, so the panel grows as that object moves down. At y
// = -1 the height is 265 and the marks are filled to (265 - 40) / 450 = 0.5. Once y drops below
// -246 the height is over 510 and the run is on its last step.
void Gacha_FX::StepBackPanel() {
    // The panel has passed its full height on the previous frame: this is
    // the frame after, where the routine ends.
    if (_backPanelEnding) {
        _backPanelRunning = false;
        _backPanelEnding = false;
        return;
    }
    const float h = static_cast<float>(PANEL_BASE) - (fxpos ? fxpos->LocalPosition().y : 0.f);
    const int height = static_cast<int>(h); // truncated, as the widget sizes are whole units
    if (back) back->SetHeight(height);
    // Below 40 the marks keep the fill they had, which PanelAtStart set to 0. Without this test
    // the fill would go negative: a height of 31 would give -9 / 450 = -0.02.
    if (height >= MARK_START)
        for (const auto& m : mark)
            if (m) m->SetFillAmount(static_cast<float>(height - MARK_START) / MARK_SPAN);
    // Tests the untruncated value, so 510.5 ends the run although the widget was given 510. That
    // last height stays, since the closing frame touches no widget.
    if (h > static_cast<float>(PANEL_FULL_HEIGHT)) _backPanelEnding = true;
}

// Recolours finger sprites 0 and 1 and hides 2 to 4. reset undoes both, but does not stop the
// particle system started here.
void Gacha_FX::check_gold() {
    show_gold(4);
    for (int i : {0, 1})
        if (auto* s = At(finger, i)) s->SetColor(Rgba(255, 197, 71, 255));
    for (int i : {2, 3, 4})
        if (auto* s = At(finger, i)) s->SetEnabled(false);
}

void Gacha_FX::reset() {
    // Alpha 76 of 255 leaves this sprite at about 30 % opacity, where check_gold made it fully
    // opaque.
    if (auto* s = At(finger, 0)) s->SetColor(Rgba(78, 178, 255, 76));
    if (auto* s = At(finger, 1)) s->SetColor(Rgba(255, 255, 255, 255));
    for (int i : {2, 3, 4})
        if (auto* s = At(finger, i)) s->SetEnabled(true);
    if (skip) skip->SetActive(false);
}

void Gacha_FX::skipactive() {
    if (skip) skip->SetActive(true);
}

// Jumps to the closing look of the colour last given to colorname: old particles are cleared, then
// entry 2 of that colour's list is played. The order matters, because clearing afterwards could
// wipe the system just started. With any other name the particles are cleared and nothing is shown
// in their place.
void Gacha_FX::skipeffect() {
    const auto clear = [](const pf::Ref<pf::ParticleSystem>& fx) {
        if (fx) fx->Stop(true, pf::ParticleSystemStopBehavior::StopEmittingAndClear);
    };
    // The last blue system is the ambient one of the scanner; it keeps
    // playing through the skip.
    for (std::size_t i = 0; i + 1 < blue_fx.size(); ++i) clear(blue_fx[i]);
    for (const auto& fx : purple_fx) clear(fx);
    for (const auto& fx : gold_fx) clear(fx);
    if (_colorname == "blue") {
        backcolor_blue();
        show_blue(2);
    } else if (_colorname == "purple") {
        backcolor_purple();
        show_purple(2);
    } else if (_colorname == "gold") {
        if (back) back->SetEnabled(false);
        show_gold(2);
    }
}

void Gacha_FX::showtex() {
    if (tex) tex->Skip();
}

void Gacha_FX::gachasound(const std::string& label) {
    ZuSoundManager& sound = ZuSoundManager::Instance();
    if (label == "start") sound.PlayFx(ZuE_SOUND_FX_TYPE::USE_RADAR);
    else if (label == "flip") sound.PlayFx(ZuE_SOUND_FX_TYPE::ITEM_EQUIP);
    else if (label == "id") {
        sound.PlayFx(ZuE_SOUND_FX_TYPE::GACHA_ID);
        ZuLogger::Log("soundok");
    } else if (label == "pang") sound.PlayFx(ZuE_SOUND_FX_TYPE::GACHA_SFX);
    else if (label == "line") sound.PlayFx(ZuE_SOUND_FX_TYPE::GACHA_FAKE);
    else if (label == "pika") sound.PlayFx(ZuE_SOUND_FX_TYPE::GACHA_PIKA);
    else if (label == "stop") sound.StopFx();
}

// Keeps the scale as it was before OnEnable changes it. Working from the current scale instead
// would shrink the object again at each showing: 0.75, then 0.5625 on a 4:3 screen.
void Gacha_FxResize::Awake() {
    const pf::Vector3 scale = transform()->LocalScale();
    _baseX = scale.x;
    _baseY = scale.y;
    _baseZ = scale.z;
}

void Gacha_FxResize::OnEnable() {
    // Keeps the division below from running on a width of zero.
    if (pf::Screen::Width() <= 0) return;
    const float ratio = static_cast<float>(pf::Screen::Height()) / static_cast<float>(pf::Screen::Width());
    // The change is a step, not a gradual start: a 16:9 screen (0.5625) returns here with its
    // scale untouched, while a ratio of exactly 0.65 already gives a factor of 0.85.
    if (ratio < 0.65f) return;
    const float factor = 1.f - (ratio - 0.5f);
    transform()->SetLocalScale(pf::Vector3(_baseX * factor, _baseY * factor, _baseZ * factor));
}

void Gacha_TextAnimation::OnEnable() {
    if (auto* sprite = gameObject()->GetComponent<pf::ui::Sprite>()) sprite->SetFillAmount(0.f);
}

// The widget's own fill is the only counter, and about 20 steps complete it. The min keeps float
// rounding from carrying the last step past 1, and a full sprite is no longer written.
void Gacha_TextAnimation::Update() {
    auto* sprite = gameObject()->GetComponent<pf::ui::Sprite>();
    if (sprite && sprite->FillAmount() < 1.f) sprite->SetFillAmount(std::min(1.f, sprite->FillAmount() + STEP));
}

void Gacha_AlphaAnimation::OnEnable() {
    _widget = pf::Ref<pf::ui::Widget>(gameObject()->GetComponent<pf::ui::Widget>());
    _value = 1.f;
    _falling = true;
}

// The alpha is written before the step, so the first frame shows the full 1. Each direction takes
// about 24 frames (0.6 / 0.025). The limits are tested between whole steps, so rounding can carry
// the value past either end by up to one step.
void Gacha_AlphaAnimation::Update() {
    if (_widget) _widget->SetAlpha(_value);
    if (_falling) {
        if (_value > LOW) {
            _value -= STEP;
        } else {
            _falling = false;
            // Steps up on the turning frame itself, so the lowest value is shown for one frame
            // only.
            _value += STEP;
        }
    } else {
        _value += STEP;
        if (_value >= 1.f) _falling = true;
    }
}

// Both parts are held as plain widgets. The fill is reached through a cast to BasicSprite, and
// where that cast gives null the fill is skipped while the child still fades in on time.
void Gacha_Show::OnEnable() {
    _white = pf::Ref<pf::ui::Widget>(gameObject()->GetComponent<pf::ui::TextureWidget>());
    pf::SceneObject* child = ZuUIComponent::FindChildObject(transform(), "Texture_Widget");
    _child = pf::Ref<pf::ui::Widget>(child ? child->GetComponent<pf::ui::Widget>() : nullptr);
}

void Gacha_Show::Update() {
    if (auto* white = dynamic_cast<pf::ui::BasicSprite*>(_white.Get())) white->SetFillAmount(_fill);
    // Read before the step, so the child starts to fade on the frame where the white texture is
    // given a fill of at least 1, not one frame earlier.
    const bool filled = _fill >= 1.f;
    _fill += FILL_STEP;
    if (filled) {
        if (_child) _child->SetAlpha(_alpha);
        _alpha += FADE_STEP;
    }
}

// The counters start over here and not in OnEnable. The widgets are emptied with them, so the next
// showing does not begin with the finished picture.
void Gacha_Show::OnDisable() {
    if (auto* white = dynamic_cast<pf::ui::BasicSprite*>(_white.Get())) white->SetFillAmount(0.f);
    if (_child) _child->SetAlpha(0.f);
    _fill = 0.f;
    _alpha = 0.f;
}

// Rebuilds the digit list at each showing, walking this object and then its children depth first.
// Names are compared as text, and equal names keep their hierarchy order. A sprite's index in the
// sorted list is its decimal place, so renaming a digit object can move it to another place.
void GachaNumberEffect::OnEnable() {
    _digits.clear();
    std::vector<pf::ui::Sprite*> found;
    const std::function<void(pf::Transform*)> collect = [&](pf::Transform* t) {
        if (auto* sprite = t->gameObject()->GetComponent<pf::ui::Sprite>()) found.push_back(sprite);
        for (int i = 0; i < t->ChildCount(); ++i) collect(t->GetChild(i));
    };
    collect(transform());
    std::stable_sort(found.begin(), found.end(), [](const pf::ui::Sprite* a, const pf::ui::Sprite* b) {
        return a->gameObject()->Name() > b->gameObject()->Name();
    });
    for (auto* sprite : found) _digits.emplace_back(sprite);
    // No percentage equals -1, so the first Update writes the digits wherever the cursor stands.
    _value = -1;
    if (!cursor) SetEnabled(false);
}

// Touches the sprites only when the rounded value changes. A cursor at y = -190 gives 10 / 400 x
// 100 = 2.5, which rounds to 2.
void GachaNumberEffect::Update() {
    if (!cursor) return;
    const float percent = (cursor->LocalPosition().y - minY) / (maxY - minY) * 100.f;
    const int value = std::clamp(static_cast<int>(std::nearbyint(percent)), 0, 100);
    if (value == _value) return;
    _value = value;
    int rest = value;
    // For 15, place 0 shows 5 and leaves 1, place 1 shows 1 and leaves 0, and place 2 is hidden
    // because nothing is left. Place 0 is exempt from that test so that a value of 0 still shows a
    // digit.
    for (std::size_t place = 0; place < _digits.size(); ++place) {
        pf::ui::Sprite* sprite = _digits[place].Get();
        if (!sprite) continue;
        const bool shown = place == 0 || rest > 0;
        sprite->SetEnabled(shown);
        if (shown) sprite->SetSpriteName(pf::Format(SPRITE_NAME_FORMAT, rest % 10));
        rest /= 10;
    }
}

void Gacha_TouchEvent::Awake() {
    pf::Transform* glow = transform()->Find("GlowAnimation/BgGlow");
    pf::Transform* finger = transform()->Find("GlowAnimation/FingerGlow");
    _glow = pf::Ref<pf::ui::Sprite>(glow ? glow->gameObject()->GetComponent<pf::ui::Sprite>() : nullptr);
    _finger = pf::Ref<pf::ui::Sprite>(finger ? finger->gameObject()->GetComponent<pf::ui::Sprite>() : nullptr);
    if (_glow) _glow->SetEnabled(false);
}

// The state is remembered even when there is no animator to play it.
void Gacha_TouchEvent::PlayState(const char* state) {
    _lastState = state;
    if (ani) ani->Play(state);
}

void Gacha_TouchEvent::Place() {
    if (_glow) _glow->SetDimensions(WIDTH, _h);
    if (_finger) _finger->SetFillAmount(_f);
    if (particle) particle->transform()->SetLocalPosition(pf::Vector3(0.f, _y, 0.f));
}

void Gacha_TouchEvent::Dark() {
    if (_glow) _glow->SetEnabled(false);
    if (particle) particle->Stop();
}

// The height chooses the case: held and at most 259 it draws and grows, released and between 9 and
// 259 it draws and shrinks, otherwise it rests at one end. From 8, 42 steps of 6 reach 260, and
// from there a release no longer winds it down, since both moving cases need 259 or less.
void Gacha_TouchEvent::Update() {
    if (_pressed && _h <= TOP_HEIGHT) {
        if (_glow) _glow->SetEnabled(true);
        // This branch runs on every held frame, so Play is asked for only when the particles are
        // not already playing.
        if (particle && !particle->IsPlaying()) particle->Play();
        PlayState("Gacha_Text_On");
        Place();
        _f += 0.025f;
        _y -= 6.2f;
        _h += 6;
    } else if (_h >= START_HEIGHT + 1 && _h <= TOP_HEIGHT) {
        PlayState("Gacha_Text_Off");
        Place();
        _f -= 0.025f;
        _y += 6.2f;
        _h -= 6;
    } else {
        if (_h > TOP_HEIGHT) {
            PlayState("Gacha_Success");
            if (particle) particle->Stop();
        }
        if (_h <= START_HEIGHT) Dark();
        return;
    }
    // The step from 14 down to 8 goes dark in the same frame, instead of leaving the glow lit
    // until the next Update.
    if (_h <= START_HEIGHT) Dark();
}

void Gacha_TouchEvent::OnDisable() {
    if (_finger) _finger->SetFillAmount(0.f);
    if (_glow) _glow->SetDimensions(WIDTH, START_HEIGHT);
    if (particle) particle->transform()->SetLocalPosition(pf::Vector3(0.f, _y, 0.f));
    // Returning the height to 8 is what lets a gauge that reached success be held again.
    _h = START_HEIGHT;
    _f = 0.f;
    _y = 128.f;
}

void VornsPoint_Touch::Awake() {
    // One animation per texture and per sprite, by index: the tint animation
    // on that part's object, or none.
    const auto animationsOf = [](const auto& parts) {
        std::vector<pf::Ref<pf::ui::TextureColorAnimation>> found;
        for (const auto& part : parts)
            found.emplace_back(part ? part->gameObject()->template GetComponent<pf::ui::TextureColorAnimation>()
                                    : nullptr);
        return found;
    };
    // Missing entries stay in the lists as null, so index n is the same part in both; grade_change
    // relies on this when it addresses sprite animations 0 and 1.
    _texAnimation = animationsOf(_tex);
    _spriteAnimation = animationsOf(_sprite);
}

// The animation lists are not remapped here, because Awake derives them from _tex and _sprite.
// Awake therefore has to run on the copy after this, or it would collect the template's
// animations.
void VornsPoint_Touch::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    for (auto& texture : _tex) pf::RemapClonedRef(texture, remap);
    for (auto& sprite : _sprite) pf::RemapClonedRef(sprite, remap);
    pf::RemapClonedRef(fx, remap);
    pf::RemapClonedRef(bg_fx, remap);
}

// For Grade_A (2), both particle systems and the first texture take _color[2], the first two
// sprite animations take _bg_color[2], and all texture animations take _fx_color[2].
void VornsPoint_Touch::grade_change() {
    const int grade = static_cast<int>(p_grade);
    StartColor(fx, At(_color, grade));
    if (p_grade != Grade::Normal) {
        StartColor(bg_fx, At(_color, grade));
        Animate(At(_spriteAnimation, 0), At(_bg_color, grade));
    } else {
        StartColor(bg_fx, At(_bg_color, 0));
        // Nothing in this method switches the sprite back on, so after a Normal grade color_reset
        // has to run before a higher grade can show it.
        if (auto* glow = At(_sprite, 0)) glow->SetEnabled(false);
    }
    Animate(At(_spriteAnimation, 1), At(_bg_color, grade));
    // The tint first, so the texture animations run from the grade's colour.
    Tint(At(_tex, 0), At(_color, grade));
    for (const auto& animation : _texAnimation) Animate(animation.Get(), At(_fx_color, grade));
}

void VornsPoint_Touch::color_reset() {
    StartColor(fx, At(_color, 0));
    if (auto* glow = At(_sprite, 0)) glow->SetEnabled(true);
    // Covers all the sprite animations, where grade_change colours only the first two.
    for (const auto& animation : _spriteAnimation) Animate(animation.Get(), At(_bg_color, 0));
    Tint(At(_tex, 0), At(_color, 0));
    for (const auto& animation : _texAnimation) Animate(animation.Get(), At(_fx_color, 0));
}

// The string is what a call by name has to match, so it must stay the same when a C++ method is
// renamed.
void RegisterGachaFx() {
    pf::TypeRegistry::Register<Gacha_FX, pf::ScriptBehaviour>("Gacha_FX")
        .Method("show_blue", &Gacha_FX::show_blue)
        .Method("show_purple", &Gacha_FX::show_purple)
        .Method("show_gold", &Gacha_FX::show_gold)
        .Method("stop_blue", &Gacha_FX::stop_blue)
        .Method("stop_purple", &Gacha_FX::stop_purple)
        .Method("stop_gold", &Gacha_FX::stop_gold)
        .Method("backcolor_blue", &Gacha_FX::backcolor_blue)
        .Method("backcolor_purple", &Gacha_FX::backcolor_purple)
        .Method("colorname", &Gacha_FX::colorname)
        .Method("backpanel", &Gacha_FX::backpanel)
        .Method("backpanel_end", &Gacha_FX::backpanel_end)
        .Method("backfix", &Gacha_FX::backfix)
        .Method("check_gold", &Gacha_FX::check_gold)
        .Method("reset", &Gacha_FX::reset)
        .Method("skipactive", &Gacha_FX::skipactive)
        .Method("skipeffect", &Gacha_FX::skipeffect)
        .Method("showtex", &Gacha_FX::showtex)
        .Method("gachasound", &Gacha_FX::gachasound);
    pf::TypeRegistry::Register<Gacha_FxResize, pf::ScriptBehaviour>("Gacha_FxResize");
    pf::TypeRegistry::Register<Gacha_TextAnimation, pf::ScriptBehaviour>("Gacha_TextAnimation");
    pf::TypeRegistry::Register<Gacha_AlphaAnimation, pf::ScriptBehaviour>("Gacha_AlphaAnimation");
    pf::TypeRegistry::Register<Gacha_Show, pf::ScriptBehaviour>("Gacha_Show");
    pf::TypeRegistry::Register<GachaNumberEffect, pf::ScriptBehaviour>("GachaNumberEffect");
    pf::TypeRegistry::Register<Gacha_TouchEvent, pf::ScriptBehaviour>("Gacha_TouchEvent")
        .Method("press", &Gacha_TouchEvent::press)
        .Method("release", &Gacha_TouchEvent::release);
    pf::TypeRegistry::Register<VornsPoint_Touch, pf::ScriptBehaviour>("VornsPoint_Touch")
        .Method("grade_change", &VornsPoint_Touch::grade_change)
        .Method("color_reset", &VornsPoint_Touch::color_reset);
}
