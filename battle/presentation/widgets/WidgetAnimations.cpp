/*
 * Pushes numbers set by animation clips into widgets once a frame. Label colour, depth and alpha
 * are written in Update, the fill in LateUpdate, and a widget reference that has gone dead is
 * skipped.
 */
#include "battle/presentation/widgets/WidgetAnimations.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"

void Label_Animation::Awake() {
    _label = pf::Ref<pf::ui::Label>(GetComponent<pf::ui::Label>());
    // Only the colour at creation counts: a tint given to the label later is overwritten at the
    // next Update.
    if (pf::ui::Label* label = _label.Get()) _color = label->GetColor();
}

void Label_Animation::Update() {
    if (pf::ui::Label* label = _label.Get()) label->SetColor(pf::Color{_color.r, _color.g, _color.b, value});
}

void Depth_Animation::Start() { widget = pf::Ref<pf::ui::Widget>(GetComponent<pf::ui::Widget>()); }

void Depth_Animation::Update() {
    if (pf::ui::Widget* w = widget.Get()) w->SetDepth(depth);
}

void Widget_Animation::Update() {
    _wid = pf::Ref<pf::ui::Widget>(GetComponent<pf::ui::Widget>());
    if (pf::ui::Widget* w = _wid.Get()) w->SetAlpha(value);
}

void ZuFillAmountAnimation::Init() {
    if (isInit) return;
    // Set even if nothing is found, so the search is not repeated each frame.
    isInit = true;
    // Every widget of the subtree, hidden ones too, nested ones too:
    // ZuObjectFinder's collector stops at the nearest one on each branch.
    for (pf::ui::TextureWidget* t : GetComponentsInChildren<pf::ui::TextureWidget>(true)) _textureList.emplace_back(t);
    for (pf::ui::Sprite* s : GetComponentsInChildren<pf::ui::Sprite>(true)) _spriteList.emplace_back(s);
}

void ZuFillAmountAnimation::LateUpdate() {
    // Returns at once when Awake has collected the widgets already.
    Init();
    for (const auto& t : _textureList)
        if (pf::ui::TextureWidget* live = t.Get()) live->SetFillAmount(amount);
    for (const auto& s : _spriteList)
        if (pf::ui::Sprite* live = s.Get()) live->SetFillAmount(amount);
}
