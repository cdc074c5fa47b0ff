/*
 * Builds a button's press tweens and switches its grey look. Init finds the widgets, records rest
 * colours and adds tweens; Enable and GrayScale then set the flag and go through Reset, which
 * restores the colours before applying grey. _colorTweenChild and _originalColors are filled side
 * by side, so one index refers to one widget in both. Child widgets are collected only when tweens
 * are enabled and the button asks for the colour tween.
 */
#include "ui/base/ZuUIButton_Util.h"

#include <algorithm>
#include <string>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Ascii.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/PlayTween.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "ui/base/ZuUIButton.h"

namespace {

// Matches anywhere in the name and in any case, so "IconNew" counts, and so does "Renewal".
bool NameHasNew(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return pf::ascii::ToLower(c); });
    return lower.find("new") != std::string::npos;
}

} // namespace

// Records the rest look at construction. A widget that is neither sprite nor label leaves both
// references empty, and SetGray then does nothing for it.
ZuUIButton_Util::ChildWidget::ChildWidget(pf::ui::Widget* widget) {
    if (auto* sprite = dynamic_cast<pf::ui::Sprite*>(widget)) {
        mSprite = sprite;
        originalColor = sprite->GetColor();
    } else if (auto* label = dynamic_cast<pf::ui::Label*>(widget)) {
        mLabel = label;
        originalColor = label->GetColor();
        labelEffect = label->EffectStyle();
    }
}

void ZuUIButton_Util::ChildWidget::SetGray(bool gray) const {
    if (mSprite) mSprite->SetGray(gray);
    if (mLabel) {
        // Leaving grey restores the colour and effect seen at construction, so a label colour set
        // later by other code is overwritten here.
        mLabel->SetColor(gray ? pf::Color::FromColor32(GRAY_LABEL_COLOR) : originalColor);
        mLabel->SetEffectStyle(gray ? pf::ui::LabelEffect::None : labelEffect);
    }
}

void ZuUIButton_Util::Init() {
    if (initialized_) return;
    // Set before the work, so a repeated call cannot add tweens or list entries twice.
    initialized_ = true;
    pf::SceneObject* go = gameObject();
    // References set in the template win; the object is searched only for those left empty. A
    // texture is looked for only when there is no sprite.
    if (!_collider) _collider = go->GetComponent<pf::Collider>();
    if (!_sprite) _sprite = go->GetComponent<pf::ui::Sprite>();
    if (!_sprite && !_texture) _texture = go->GetComponent<pf::ui::TextureWidget>();
    // A material already present is kept, and when the shader is not found the texture stays
    // without one.
    if (_texture && !_texture->GetMaterial()) {
        if (pf::Shader* gray = pf::Shader::Find("Unlit/Transparent Colored (Gray)"))
            _texture->SetMaterial(pf::Material::Create(gray));
    }
    // Without tweens the child lists stay empty, so Reset greys only the button's own sprite or
    // texture.
    if (!_enableTween) return;

    if (!go->GetComponent<pf::ui::TweenScale>()) go->AddComponent<pf::ui::TweenScale>();
    _scaleTween = go->GetComponent<pf::ui::TweenScale>();
    if (!go->GetComponent<pf::ui::PlayTween>()) go->AddComponent<pf::ui::PlayTween>();
    _playTween = go->GetComponent<pf::ui::PlayTween>();

    auto* button = go->GetComponent<ZuUIButton>();
    // The flag is read only in this single run, so it must be set on the button before Init.
    if (button && button->p_onClickTweenColor()) {
        auto* widget = go->GetComponent<pf::ui::Widget>();
        if (!_colorTween && widget) {
            _colorTween = go->AddComponent<pf::ui::TweenColor>();
            SetTweenColor(_colorTween.Get(), widget->GetColor());
            _originalColor = widget->GetColor();
        }
        if (_colorTweenChild.empty()) {
            for (pf::ui::Widget* child : go->GetComponentsInChildren<pf::ui::Widget>(true)) {
                pf::SceneObject* owner = child->gameObject();
                const bool listed = std::any_of(_disableTweenList.begin(), _disableTweenList.end(),
                                                [&](const pf::Ref<pf::ui::Widget>& w) { return w.Get() == child; });
                // Skips widgets excluded by the template, objects that already carry a colour
                // tween and names containing "new". The tween test also covers the button's own
                // widget, which received its tween above, and a second widget on the same object.
                if (listed || owner->GetComponent<pf::ui::TweenColor>() || NameHasNew(owner->Name())) continue;
                auto* tween = owner->AddComponent<pf::ui::TweenColor>();
                SetTweenColor(tween, child->GetColor());
                // Must be pushed together with the tween below: Reset pairs the two lists by
                // index.
                _originalColors.push_back(child->GetColor());
                _colorTweenChild.emplace_back(tween);
                _childWidgets.emplace_back(child);
            }
        }
    }
    SetTween();
}

void ZuUIButton_Util::SetTweenColor(pf::ui::TweenColor* tween, pf::Color color) {
    if (!tween) return;
    tween->from = color;
    // A channel of 0.8 darkens to 0.55.
    tween->to = pf::Color{color.r - 0.25f, color.g - 0.25f, color.b - 0.25f, color.a};
    tween->duration = 0.001f;
    tween->SetEnabled(false);
}

// Called by Init and again by Reset, so a reset also switches the scale tween off and restores its
// range.
void ZuUIButton_Util::SetTween() {
    if (_scaleTween) {
        _scaleTween->from = pf::Vector3::one;
        _scaleTween->to = pf::Vector3(0.98f, 0.98f, 0.98f);
        _scaleTween->duration = 0.001f;
        _scaleTween->SetEnabled(false);
    }
    if (_playTween) {
        _playTween->trigger = pf::ui::PlayTrigger::OnPress;
        // The child colour tweens sit on other objects, so the player has to include children to
        // reach them.
        _playTween->includeChildren = true;
    }
}

// Also switches the collider, unlike GrayScale, which changes only the look. Both write the same
// flag, so Enable(true) clears a grey set earlier by GrayScale(true).
void ZuUIButton_Util::Enable(bool enable) {
    if (_collider) _collider->SetEnabled(enable);
    _isGray = !enable;
    Reset();
}

void ZuUIButton_Util::GrayScale(bool gray) {
    _isGray = gray;
    Reset();
}

void ZuUIButton_Util::Reset() {
    pf::SceneObject* go = gameObject();
    go->transform()->SetLocalScale(pf::Vector3::one);
    if (auto* widget = go->GetComponent<pf::ui::Widget>()) widget->SetColor(_originalColor);
    if (_colorTween) SetTweenColor(_colorTween.Get(), _originalColor);

    // Bounded by both sizes because the lists are public and could differ in length.
    for (std::size_t i = 0; i < _colorTweenChild.size() && i < _originalColors.size(); ++i) {
        pf::ui::TweenColor* tween = _colorTweenChild[i].Get();
        // Labels are left out because ChildWidget::SetGray below sets their colour in either
        // state; a tween that no longer exists is skipped.
        if (!tween || tween->GetComponent<pf::ui::Label>()) continue;
        if (auto* widget = tween->GetComponent<pf::ui::Widget>()) widget->SetColor(_originalColors[i]);
        // Also disables the tween, so one caught in mid-press does not go on changing the restored
        // colour.
        SetTweenColor(tween, _originalColors[i]);
    }

    // _onlySpriteGry keeps the button's own sprite grey even while the flag is off.
    if (_sprite) _sprite->SetGray(_onlySpriteGry || _isGray);
    if (_texture) _texture->SetGray(_isGray);
    for (const ChildWidget& child : _childWidgets) child.SetGray(_isGray);
    if (_scaleTween || _playTween) SetTween();
}
