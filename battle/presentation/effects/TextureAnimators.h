#pragma once
// Small animators of an effect's picture, driven each frame:
// - TexUVFlow scrolls its texture sideways with the time since start.
// - TextureColorAnimation and FillAmount_Animation carry a `value` that an
//   animation clip drives (the property "value" of their type) and put it
//   on their own texture or sprite widget: as its alpha, over the colour it
//   had when made, or as its fill. A fill starts empty each time its object
//   is shown, before the clip drives it.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"
#include "platform/lib/EnumTable.h"

namespace pf::ui {
class BasicSprite;
class Sprite;
class TextureWidget;
} // namespace pf::ui

class TexUVFlow : public pf::ScriptBehaviour {
public:
    // The width of the texture rectangle: a little more than four pictures.
    static constexpr float RectWidth = 4.12f;

    float speed = 1.0f;
    pf::Ref<pf::ui::TextureWidget> texture;

    void Start() override;
    void Update() override;

private:
    void Flow();
};

// What both value animators share: the widget the value goes to.
class WidgetValueAnimation : public pf::ScriptBehaviour {
public:
    PF_ENUM_IN_CLASS(State, std::int32_t, (Texture, 0), (Sprite, 1));

    State type = State::Texture;
    pf::Ref<pf::ui::TextureWidget> texture;
    pf::Ref<pf::ui::Sprite> sprite;
    float value = 0.0f;

protected:
    WidgetValueAnimation() = default;
    WidgetValueAnimation(const WidgetValueAnimation& other) = default;
    void TakeWidgets();
    // The widget `type` names; none when it is missing.
    pf::ui::BasicSprite* Target() const;
};

class TextureColorAnimation : public WidgetValueAnimation {
public:
    pf::Color color{1, 1, 1, 1};

    void Awake() override;
    void Update() override;
};

class FillAmount_Animation : public WidgetValueAnimation {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Clear();

private:
    void Fill();
};
