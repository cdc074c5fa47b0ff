/*
 * Runs a button's press feedback and decides when a touch counts as a click. Awake records the
 * rest scale and builds the tweens; OnEnable, set_color and the grey setters go through Reset,
 * which rewrites the look from the stored rest values. Input arrives as OnPress and OnClick, and
 * both call Check first, because isDraggable or isStrictButton decides which of the two may call
 * Fire. The slot shared by all buttons is filled before that Fire and emptied by a ClickScope, so
 * a nested press or click returns at its guard.
 */
#include "ui/studio/OvikTweenButton.h"

#include <algorithm>
#include <string>

#include "core/app/EngineReset.h"
#include "core/config/ZuUserConfig.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Ascii.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/PlayTween.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "ui/base/UiSound.h"
#include "ui/studio/OvikTabButton.h"

namespace {

pf::Ref<OvikTweenButton>& CurrentSlot() {
    static pf::Ref<OvikTweenButton> slot;
    // The initializer of a static local runs once, so the reset hook is registered a single time
    // however often the slot is asked for; the comma expression only supplies the bool.
    static const bool resets = (dw::OnEngineReset([] { slot.Reset(); }), true);
    (void)resets;
    return slot;
}

// Matches anywhere in the name and in any case: "Icon_New" is lowered to "icon_new" and matches.
// NEW itself must stay lower case, since only the name is converted.
bool NameHasNew(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return pf::ascii::ToLower(c); });
    return lower.find(OvikTweenButton::NEW) != std::string::npos;
}

// Ends a press or click on every way out: `current` none and the button's
// state back to NONE, a throwing callback included. The button is held
// weakly: a callback may destroy it.
struct ClickScope {
    pf::Ref<OvikTweenButton> button;
    ~ClickScope() {
        if (OvikTweenButton* alive = button.Get()) alive->state = OvikTweenButton::BtnState::NONE;
        CurrentSlot().Reset();
    }
};

} // namespace

// --- program-wide state ---

OvikButtonHandler& OvikTweenButton::handler() {
    static OvikButtonHandler instance;
    // A reset drops the subscriptions but keeps the object, so references to the handler stay
    // valid.
    static const bool resets = (dw::OnEngineReset([] { instance.OnHandle.Clear(); }), true);
    (void)resets;
    return instance;
}

OvikTweenButton* OvikTweenButton::current() { return CurrentSlot().Get(); }

void OvikTweenButton::SetCurrent(OvikTweenButton* button) { CurrentSlot() = pf::Ref<OvikTweenButton>(button); }

void OvikTweenButton::ResetForTests() {
    CurrentSlot().Reset();
    handler().OnHandle.Clear();
    OvikTabButton::groupMap().clear();
}

bool OvikTweenButton::IsShownBelow(const pf::SceneObject* object, const pf::SceneObject* root) {
    for (const pf::SceneObject* o = object; o && o != root;
         o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr)
        if (!o->ActiveSelf()) return false;
    // Also reached for a null object, and when `root` is not an ancestor; in that case the flags
    // up to the top of the hierarchy have been checked.
    return true;
}

// --- lifecycle ---

void OvikTweenButton::Awake() { OnCreate(); }
void OvikTweenButton::OnEnable() { OnShow(); }

void OvikTweenButton::OnCreate() {
    pf::SceneObject* go = gameObject();
    // Must be read before AddComponent, whose SetTween derives both ends of the scale tween from
    // it.
    originalButtonScale = go->transform()->LocalScale();
    mSprite = go->GetComponent<pf::ui::Sprite>();
    _texture = go->GetComponent<pf::ui::TextureWidget>();
    // Greying a texture needs the grey-capable shader.
    if (_texture && !_texture->GetMaterial()) {
        if (pf::Shader* gray = pf::Shader::Find("Unlit/Transparent Colored (Gray)"))
            _texture->SetMaterial(pf::Material::Create(gray));
    }
    (void)handler();
    AddComponent();
}

// A state left at CLICKED would make every later press, click and Tap return at once. AddComponent
// does work here only if the tweens were not built at creation, for example because enableTween
// was switched on later.
void OvikTweenButton::OnShow() {
    state = BtnState::NONE;
    AddComponent();
    Reset();
}

// --- press tweens and looks ---

void OvikTweenButton::AddComponent() {
    if (!enableTween || initialized) return;
    pf::SceneObject* go = gameObject();
    // Tweens already assigned to the fields are kept; only the absent ones are added.
    if (!scaleTween) scaleTween = go->AddComponent<pf::ui::TweenScale>();
    if (!playTween) playTween = go->AddComponent<pf::ui::PlayTween>();

    if (!disableColorTween && !colorTween) {
        if (auto* widget = go->GetComponent<pf::ui::Widget>()) {
            colorTween = SetTweenColor(go->AddComponent<pf::ui::TweenColor>(), widget->GetColor());
            originalColor = widget->GetColor();
        }
    }
    // The search includes inactive widgets, and IsShownBelow then drops those that are switched
    // off themselves or sit under a switched-off parent.
    if (!disableColorTween && colorTweenChild.empty()) {
        for (pf::ui::Widget* widget : go->GetComponentsInChildren<pf::ui::Widget>(true)) {
            pf::SceneObject* owner = widget->gameObject();
            if (!IsShownBelow(owner, go)) continue;
            const bool listed = std::any_of(disableTweenList.begin(), disableTweenList.end(),
                                            [&](const pf::Ref<pf::ui::Widget>& w) { return w.Get() == widget; });
            // Left out are widgets in disableTweenList, objects that already carry a colour tween,
            // and those whose name contains NEW.
            if (listed || owner->GetComponent<pf::ui::TweenColor>() || NameHasNew(owner->Name())) continue;
            auto* tween = SetTweenColor(owner->AddComponent<pf::ui::TweenColor>(), widget->GetColor());
            // originalColors and colorTweenChild grow together: entry i of one belongs to entry i
            // of the other, and Reset and ChangeOriginColor rely on that pairing.
            originalColors.push_back(widget->GetColor());
            colorTweenChild.emplace_back(tween);
            childWidgets.emplace_back(widget);
        }
    }
    SetTween();
    initialized = true;
}

void OvikTweenButton::Reset() {
    if (!initialized) return;
    pf::SceneObject* go = gameObject();
    go->transform()->SetLocalScale(originalButtonScale);
    if (colorTween) {
        if (auto* widget = go->GetComponent<pf::ui::Widget>()) widget->SetColor(originalColor);
        SetTweenColor(colorTween.Get(), originalColor);
    }
    for (std::size_t i = 0; i < colorTweenChild.size() && i < originalColors.size(); ++i) {
        pf::ui::TweenColor* tween = colorTweenChild[i].Get();
        // Labels take their colour from their ChildWidget below.
        if (!tween || tween->GetComponent<pf::ui::Label>()) continue;
        if (auto* widget = tween->GetComponent<pf::ui::Widget>()) widget->SetColor(originalColors[i]);
        SetTweenColor(tween, originalColors[i]);
    }
    // onlySpriteGry greys just the button's own sprite; the texture and the child widgets follow
    // mGray alone.
    if (mSprite) mSprite->SetGray(onlySpriteGry || mGray);
    if (_texture) _texture->SetGray(mGray);
    for (const ChildWidget& child : childWidgets) child.SetGray(mGray);
    SetTween();
}

pf::ui::TweenColor* OvikTweenButton::SetTweenColor(pf::ui::TweenColor* tween, pf::Color colour) {
    if (!tween) return nullptr;
    tween->from = colour;
    // White (1, 1, 1, 1) gives (0.75, 0.75, 0.75, 1) with the default TO_COLOR; alpha comes from
    // `colour`, so the alpha of TO_COLOR has no effect.
    tween->to = pf::Color{colour.r - TO_COLOR.r, colour.g - TO_COLOR.g, colour.b - TO_COLOR.b, colour.a};
    tween->duration = DURATION;
    tween->SetEnabled(false);
    return tween;
}

void OvikTweenButton::SetTween() {
    if (scaleTween) {
        scaleTween->from = originalButtonScale;
        // Computed from the stored rest scale, not the current one, so repeated calls do not
        // shrink the button further: a rest scale of 2 gives 1.96 each time.
        scaleTween->to = originalButtonScale * TO_SCALE;
        scaleTween->duration = DURATION;
        scaleTween->SetEnabled(false);
    }
    if (playTween) {
        playTween->trigger = pf::ui::PlayTrigger::OnPress;
        // Lets one press play the children's colour tweens along with those on the button.
        playTween->includeChildren = true;
    }
}

// Runs at each accepted press and click because a scroll view's ability to move can change with
// its content: the same button fires on release while the list fits and on click once it scrolls.
// existDrag is only ever switched on here, so a value set beforehand counts too.
void OvikTweenButton::Check() {
    pf::SceneObject* go = gameObject();
    if (go->GetComponent<pf::ui::DragScrollView>()) existDrag = true;
    const pf::ui::ScrollView* view = go->GetComponentInParent<pf::ui::ScrollView>(true);
    isDraggable = existDrag && (!view || view->ShouldMoveHorizontally() || view->ShouldMoveVertically());
}

void OvikTweenButton::set_color(pf::Color value) {
    originalColor = value;
    Reset();
}

void OvikTweenButton::set_spriteGrayScale(bool value) {
    onlySpriteGry = value;
    Reset();
}

// Looks again for components that were absent at creation, the sprite only on request. Until the
// tweens are built Reset returns early, and mGray waits for a later Reset.
void OvikTweenButton::GrayScale(bool gray, bool checkSprite) {
    mGray = gray;
    if (checkSprite && !mSprite) mSprite = GetComponent<pf::ui::Sprite>();
    if (!_texture) _texture = GetComponent<pf::ui::TextureWidget>();
    Reset();
}

void OvikTweenButton::isEnable(bool enabled, bool checkSprite) {
    if (auto* collider = GetComponent<pf::Collider2D>()) collider->SetEnabled(enabled);
    GrayScale(!enabled, checkSprite);
}

bool OvikTweenButton::isColliderEnabled() const {
    if (auto* collider = GetComponent<pf::Collider>()) return collider->Enabled();
    if (auto* collider = GetComponent<pf::Collider2D>()) return collider->Enabled();
    return false;
}

void OvikTweenButton::IsBlock(bool blocked) {
    if (auto* collider = GetComponent<pf::Collider2D>()) collider->SetEnabled(!blocked);
}

void OvikTweenButton::EnableSprite(bool active) {
    if (!mSprite) mSprite = GetComponent<pf::ui::Sprite>();
    if (mSprite) mSprite->SetEnabled(active);
}

void OvikTweenButton::SetSpriteName(const std::string& name) {
    if (mSprite) mSprite->SetSpriteName(name);
}

void OvikTweenButton::MakePixelPerfect() {
    if (mSprite) mSprite->MakePixelPerfect();
    if (_texture) _texture->MakePixelPerfect();
}

void OvikTweenButton::SetClickCallback(pf::ui::EventDelegate callback) {
    onClick.clear();
    onClick.push_back(std::move(callback));
}

void OvikTweenButton::AddClickCallback(pf::ui::EventDelegate callback) { onClick.push_back(std::move(callback)); }

// Changes only the stored colour. The button's own tween is not in colorTweenChild, so its rest
// colour goes through set_color instead.
void OvikTweenButton::ChangeOriginColor(pf::SceneObject* target, pf::Color colour) {
    if (!target) return;
    auto* tween = target->GetComponent<pf::ui::TweenColor>();
    if (!tween) return;
    for (std::size_t i = 0; i < colorTweenChild.size() && i < originalColors.size(); ++i)
        if (colorTweenChild[i].Get() == tween) originalColors[i] = colour;
}

// --- press and click ---

void OvikTweenButton::Fire() {
    if (enabledFx) dw::PlayUiSound(onclickFXType);
    pf::ui::EventDelegate::Execute(onClick);
    // current() is read after the callbacks and no member is touched: if a callback destroyed the
    // button, the weak slot gives null instead of a dangling pointer. A throwing callback skips
    // this report.
    handler().Excute(current());
}

// Same guard as OnPress and OnClick, but without Check, so draggable and plain buttons respond
// alike.
void OvikTweenButton::Tap() {
    if (state == BtnState::CLICKED || current() || !isColliderEnabled()) return;
    Fire();
}

void OvikTweenButton::OnClick() {
    if (state == BtnState::CLICKED || current() || !isColliderEnabled()) return;
    Check();
    // Created only after the guard: an ignored click must not empty the slot while it still names
    // another button.
    ClickScope scope{pf::Ref<OvikTweenButton>(this)};
    // A plain button does nothing here, since OnPress handles its release; firing again would
    // count one touch twice.
    if (isDraggable || isStrictButton) {
        state = BtnState::CLICKED;
        SetCurrent(this);
        Fire();
    }
}

void OvikTweenButton::OnPress(bool pressed) {
    if (state == BtnState::CLICKED || current() || !isColliderEnabled()) return;
    Check();
    ClickScope scope{pf::Ref<OvikTweenButton>(this)};
    // Leaves the touch to OnClick, so that dragging a list by one of its buttons does not fire it.
    if (isDraggable || isStrictButton) return;
    state = BtnState::CLICKED;
    SetCurrent(this);
    if (pressed) {
        if (optionActive && ZuUserConfig::Instance().GetIngameButtonTrigger()) Fire();
    } else {
        const pf::ui::PointerState* touch = pf::ui::UiCamera::CurrentTouch();
        // The touch must still be over this object: sliding off before letting go cancels the
        // click, and so does having no current touch.
        if (touch && touch->current.Get() == gameObject()) Fire();
    }
}
