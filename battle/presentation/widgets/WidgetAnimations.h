#pragma once
// Components through which animation clips drive widget-kit properties that
// clips cannot drive directly: each copies a public number, which its clip
// animates, into its widget every frame.
//
// - Label_Animation: the label of its object, remembered with its colour
//   when created; each frame the label takes that red, green and blue with
//   alpha `value`, so a 0 hides the text and keeps its colour.
// - Depth_Animation: the widget of its object, taken when it starts; each
//   frame its draw depth becomes `depth`.
// - Widget_Animation: each frame the widget of its object (found anew, so a
//   widget added later is reached) takes alpha `value`.
// - ZuFillAmountAnimation: collects the texture and sprite widgets on its
//   object and below it once (when created, else at its first late update),
//   then after each frame's updates gives all of them the fill `amount`.
//   Widgets added below it later are not filled.
//
// The driven values start at 1 (opaque, full), so a widget whose clip has
// not run yet shows as laid out.
//
// FillAmount_Animation (effects/TextureAnimators.h) is the one-widget fill
// of effect pictures, which starts empty each time it is shown; this one
// fills a whole subtree and keeps what the clip left.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"

namespace pf::ui {
class Label;
class Sprite;
class TextureWidget;
class Widget;
} // namespace pf::ui

class Label_Animation : public pf::ScriptBehaviour {
public:
    pf::Ref<pf::ui::Label> _label;
    pf::Color _color{1, 1, 1, 1};
    float value = 1.f;

    void Awake() override;
    void Update() override;
};

class Depth_Animation : public pf::ScriptBehaviour {
public:
    pf::Ref<pf::ui::Widget> widget;
    int depth = 0;

    void Start() override;
    void Update() override;
};

class Widget_Animation : public pf::ScriptBehaviour {
public:
    pf::Ref<pf::ui::Widget> _wid;
    float value = 1.f;

    void Update() override;
};

class ZuFillAmountAnimation : public pf::ScriptBehaviour {
public:
    ZuFillAmountAnimation() = default;
    // A copy collects its own subtree: only the fill is taken.
    ZuFillAmountAnimation(const ZuFillAmountAnimation& other) : pf::ScriptBehaviour(other), amount(other.amount) {}

    std::vector<pf::Ref<pf::ui::TextureWidget>> _textureList;
    std::vector<pf::Ref<pf::ui::Sprite>> _spriteList;
    float amount = 1.f;
    bool isInit = false;

    void Awake() override { Init(); }
    void LateUpdate() override;

private:
    void Init();
};
