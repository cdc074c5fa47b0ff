#pragma once
// A button's press feedback (shrink to 0.98 and darken by 0.25 while
// pressed, through kit tweens a tween player plays on press) and its
// disabled look (grey own sprite or texture, child sprites grey, child
// labels in GRAY_LABEL_COLOR without effect). Init runs once; Reset applies
// the current grey flag and puts every colour back to its rest value.
//
// Decided: the collider switched is the engine's collider on the object,
// the one the kit's UI camera hits.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"
#include "platform/ui/Label.h"

namespace pf {
class Collider;
namespace ui {
class PlayTween;
class Sprite;
class TextureWidget;
class TweenColor;
class TweenScale;
class Widget;
} // namespace ui
} // namespace pf

class ZuUIButton_Util : public pf::ScriptBehaviour {
public:
    // A widget of the subtree that follows the grey look.
    struct ChildWidget {
        static constexpr pf::Color32 GRAY_LABEL_COLOR{200, 200, 200, 255};
        explicit ChildWidget(pf::ui::Widget* widget);
        void SetGray(bool gray) const;

        pf::Ref<pf::ui::Sprite> mSprite;
        pf::Ref<pf::ui::Label> mLabel;
        pf::Color originalColor{1.f, 1.f, 1.f, 1.f};
        pf::ui::LabelEffect labelEffect = pf::ui::LabelEffect::None;
    };

    void Init();
    void Enable(bool enable);
    void GrayScale(bool gray);
    bool IsGrayScale() const { return _isGray; }
    void Reset();
    // from = the colour, to = the colour 0.25 darker (alpha kept); 0.001 s;
    // disabled until the player plays it.
    static void SetTweenColor(pf::ui::TweenColor* tween, pf::Color color);
    void SetTween();

    bool p_isInitialized() const { return initialized_; }

    // --- set in the template or found by Init ---
    pf::Ref<pf::Collider> _collider;
    pf::Ref<pf::ui::Sprite> _sprite;
    pf::Ref<pf::ui::TextureWidget> _texture;
    std::vector<pf::Ref<pf::ui::Widget>> _disableTweenList;
    bool _enableTween = true;
    bool _onlySpriteGry = false;

    // --- built by Init ---
    std::vector<pf::Ref<pf::ui::TweenColor>> _colorTweenChild;
    std::vector<pf::Color> _originalColors;
    std::vector<ChildWidget> _childWidgets;
    pf::Ref<pf::ui::TweenScale> _scaleTween;
    pf::Ref<pf::ui::TweenColor> _colorTween;
    pf::Ref<pf::ui::PlayTween> _playTween;
    bool _isGray = false;
    pf::Color _originalColor{1.f, 1.f, 1.f, 1.f};

private:
    bool initialized_ = false;
};
