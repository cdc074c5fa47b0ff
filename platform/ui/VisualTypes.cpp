/*
 * Makes the visual components known to the type registry by name, and gives the headless view
 * short texts for them. RegisterUiVisualTypes does both in one pass: types and their callable
 * methods first, then the describers. The describers only read the component they are given and
 * build a fresh string from it, with state words such as "gray" or "paused" added at the end when
 * they apply.
 */
#include <string>

#include "platform/engine/HeadlessView.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/PlayTween.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/TextureColorAnimation.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Tweener.h"
#include "platform/ui/UiTypes.h"

namespace pf::ui {

namespace {

// The text is "atlas/sprite". Without an atlas the part before the slash stays empty, and "
// missing" is not added, because that word is kept for an atlas that is set but lacks the named
// sprite.
std::string DescribeSprite(const Sprite& s) {
    Atlas* atlas = s.GetAtlas();
    std::string text = (atlas ? atlas->Name() : std::string()) + "/" + s.SpriteName();
    // An atlas without the picture draws nothing either.
    if (atlas && !s.SpriteName().empty() && !atlas->HasSprite(s.SpriteName())) text += " missing";
    if (s.IsGray()) text += " gray";
    return text;
}

std::string DescribeTexture(const TextureWidget& t) {
    Texture* tex = t.MainTexture();
    std::string text = tex ? tex->Name() : std::string("(none)");
    if (t.IsGray()) text += " gray";
    return text;
}

// The frame is shown counting from 1, so index 0 of 4 frames reads "frame 1/4"; with no frames it
// reads "frame 0/0" instead of claiming a first one.
std::string DescribeAnimation(const SpriteAnimation& a) {
    std::string text = "frame " + std::to_string(a.Frames() ? a.FrameIndex() + 1 : 0) + "/" + std::to_string(a.Frames());
    if (!a.IsPlaying()) text += " paused";
    return text;
}

// The target colour is written in its 8-bit form; the progress follows only while the animation is
// running.
std::string DescribeTint(const TextureColorAnimation& a) {
    std::string text = "tint towards #" + ToHtmlStringRGBA(a.color.ToColor32());
    if (a.IsAnimating()) text += " at " + ViewNumber(a.Progress());
    return text;
}

std::string DescribeTweener(const Tweener& t) {
    return std::string(t.Enabled() ? "playing" : "stopped") + " factor " + ViewNumber(t.TweenFactor());
}

// T must have both SetStartToCurrentValue and SetEndToCurrentValue, as their addresses are taken
// here; a tween lacking either does not compile.
template <class T>
void RegisterTween(const char* name) {
    TypeRegistry::Register<T, Tweener>(name)
        .Method("SetStartToCurrentValue", &T::SetStartToCurrentValue)
        .Method("SetEndToCurrentValue", &T::SetEndToCurrentValue);
}

} // namespace

void RegisterUiVisualTypes() {
    // Within this function a base comes before the types that name it: BasicSprite before Sprite
    // and TextureWidget, Tweener before the tweens. Keep that order when adding types.
    TypeRegistry::Register<Atlas, ScriptBehaviour>("UI.Atlas").Method("MarkAsChanged", &Atlas::MarkAsChanged);
    TypeRegistry::Register<BasicSprite, Widget>("UI.BasicSprite");
    TypeRegistry::Register<Sprite, BasicSprite>("UI.Sprite")
        .Method("MakePixelPerfect", &Sprite::MakePixelPerfect)
        .Method("SetSpriteName", &Sprite::SetSpriteName);
    TypeRegistry::Register<TextureWidget, BasicSprite>("UI.TextureWidget")
        .Method("MakePixelPerfect", &TextureWidget::MakePixelPerfect);
    TypeRegistry::Register<SpriteAnimation, ScriptBehaviour>("UI.SpriteAnimation")
        .Method("Play", &SpriteAnimation::Play)
        .Method("Pause", &SpriteAnimation::Pause)
        .Method("ResetToBeginning", &SpriteAnimation::ResetToBeginning)
        .Method("RebuildSpriteList", &SpriteAnimation::RebuildSpriteList);
    TypeRegistry::Register<TextureColorAnimation, ScriptBehaviour>("UI.TextureColorAnimation");

    // Play is overloaded, so the cast picks the form without arguments; a bare &Tweener::Play
    // would be ambiguous. PlayTween below needs the same.
    TypeRegistry::Register<Tweener, ScriptBehaviour>("UI.Tweener")
        .Method("Play", static_cast<void (Tweener::*)()>(&Tweener::Play))
        .Method("PlayForward", &Tweener::PlayForward)
        .Method("PlayReverse", &Tweener::PlayReverse)
        .Method("Toggle", &Tweener::Toggle)
        .Method("ResetToBeginning", &Tweener::ResetToBeginning);
    RegisterTween<TweenAlpha>("UI.TweenAlpha");
    RegisterTween<TweenColor>("UI.TweenColor");
    RegisterTween<TweenScale>("UI.TweenScale");
    RegisterTween<TweenPosition>("UI.TweenPosition");
    RegisterTween<TweenRotation>("UI.TweenRotation");
    RegisterTween<TweenWidth>("UI.TweenWidth");
    RegisterTween<TweenHeight>("UI.TweenHeight");
    RegisterTween<TweenTransform>("UI.TweenTransform");

    TypeRegistry::Register<PlayTween, ScriptBehaviour>("UI.PlayTween")
        .Method("Play", static_cast<void (PlayTween::*)()>(&PlayTween::Play))
        .Method("OnTweenFinished", &PlayTween::OnTweenFinished);

    HeadlessView::RegisterDescriber<Sprite>(DescribeSprite);
    HeadlessView::RegisterDescriber<TextureWidget>(DescribeTexture);
    HeadlessView::RegisterDescriber<SpriteAnimation>(DescribeAnimation);
    HeadlessView::RegisterDescriber<TextureColorAnimation>(DescribeTint);
    // The one tween describer is given for the Tweener base; the concrete tweens register none of
    // their own here.
    HeadlessView::RegisterDescriber<Tweener>(DescribeTweener);
}

} // namespace pf::ui
