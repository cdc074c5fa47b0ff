/*
 * Tells the type registry which canvas components exist, with their bases, names, requirements and
 * the methods listed by name, then gives the headless view short texts for some of them. The
 * registered names are strings separate from the C++ class names, so renaming a class leaves them
 * unchanged. The describers only read component state and format it with the small helpers at the
 * top.
 */
#include "platform/canvas/CanvasTypes.h"

#include <cstdio>
#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Dropdown.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Selectable.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/Toggle.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TypeRegistry.h"

namespace pf::canvas {

namespace {
// %g keeps up to six significant digits and drops trailing zeros, so 1.0 prints as 1 and 0.25 as
// 0.25; the longest result fits well within the buffer.
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// Having no default label lets compilers that check enum switches point out a state added without
// a name.
const char* StateName(Selectable::SelectionState s) {
    switch (s) {
    case Selectable::SelectionState::Normal: return "normal";
    case Selectable::SelectionState::Highlighted: return "highlighted";
    case Selectable::SelectionState::Pressed: return "pressed";
    case Selectable::SelectionState::Selected: return "selected";
    case Selectable::SelectionState::Disabled: return "disabled";
    }
    // Reached only by a value outside the listed states.
    return "?";
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }
} // namespace

void RegisterCanvasTypes() {
    // Within this function a base is registered ahead of the types that name it, as with Graphic,
    // then MaskableGraphic, then Text. Required types likewise come before the types that require
    // them.
    TypeRegistry::Register<Canvas, Behaviour>("Canvas.Canvas").DisallowMultiple();
    TypeRegistry::Register<CanvasScaler, Behaviour>("Canvas.CanvasScaler").Requires<Canvas>().DisallowMultiple();
    // Carries no DisallowMultiple; the group walks accordingly loop over all the groups on an
    // object.
    TypeRegistry::Register<CanvasGroup, Behaviour>("Canvas.CanvasGroup");
    TypeRegistry::Register<Graphic, Behaviour>("Canvas.Graphic");
    TypeRegistry::Register<MaskableGraphic, Graphic>("Canvas.MaskableGraphic");
    // The method is given as a member pointer, so renaming it in C++ breaks the build here, while
    // the string beside it has to be kept in step by hand.
    TypeRegistry::Register<Text, MaskableGraphic>("Canvas.Text").DisallowMultiple().Method("SetText", &Text::SetText);
    TypeRegistry::Register<Image, MaskableGraphic>("Canvas.Image")
        .DisallowMultiple()
        .Method("SetNativeSize", &Image::SetNativeSize);
    TypeRegistry::Register<RawImage, MaskableGraphic>("Canvas.RawImage")
        .DisallowMultiple()
        .Method("SetNativeSize", &RawImage::SetNativeSize);
    TypeRegistry::Register<Selectable, Behaviour>("Canvas.Selectable").Method("Select", &Selectable::Select);
    TypeRegistry::Register<Button, Selectable>("Canvas.Button").DisallowMultiple().Method("Press", &Button::Press);
    TypeRegistry::Register<Toggle, Selectable>("Canvas.Toggle").DisallowMultiple();
    TypeRegistry::Register<ToggleGroup, Behaviour>("Canvas.ToggleGroup").DisallowMultiple();
    TypeRegistry::Register<Slider, Selectable>("Canvas.Slider").DisallowMultiple().Method("SetValue", &Slider::SetValue);
    TypeRegistry::Register<Dropdown, Selectable>("Canvas.Dropdown")
        .DisallowMultiple()
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide)
        .Method("RefreshShownValue", &Dropdown::RefreshShownValue)
        .Method("SetValue", &Dropdown::SetValue);
    TypeRegistry::Register<InputField, Selectable>("Canvas.InputField")
        .DisallowMultiple()
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField)
        .Method("SetText", &InputField::SetText);
    TypeRegistry::Register<ScrollRect, Behaviour>("Canvas.ScrollRect")
        .DisallowMultiple()
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
    TypeRegistry::Register<LayoutElement, Behaviour>("Canvas.LayoutElement");
    TypeRegistry::Register<LayoutGroup, Behaviour>("Canvas.LayoutGroup");
    // This intermediate base gets its own entry because the horizontal and vertical groups below
    // name it as their base.
    TypeRegistry::Register<HorizontalOrVerticalLayoutGroup, LayoutGroup>("Canvas.HorizontalOrVerticalLayoutGroup");
    TypeRegistry::Register<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>("Canvas.HorizontalLayoutGroup")
        .DisallowMultiple();
    TypeRegistry::Register<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("Canvas.VerticalLayoutGroup")
        .DisallowMultiple();
    TypeRegistry::Register<GridLayoutGroup, LayoutGroup>("Canvas.GridLayoutGroup").DisallowMultiple();
    TypeRegistry::Register<ContentSizeFitter, Behaviour>("Canvas.ContentSizeFitter").DisallowMultiple();
    TypeRegistry::Register<EventSystem, Behaviour>("Canvas.EventSystem").DisallowMultiple();
    TypeRegistry::Register<StandaloneInputModule, Behaviour>("Canvas.StandaloneInputModule")
        .Requires<EventSystem>()
        .DisallowMultiple();

    // The quotes keep an empty text visible as a pair of quotes.
    HeadlessView::RegisterDescriber<Text>([](const Text& t) { return Quoted(t.text()); });
    // Joins two separate readings, for example "interactable normal": the first from
    // IsInteractable(), the second from the current selection state.
    HeadlessView::RegisterDescriber<Selectable>([](const Selectable& s) {
        return std::string(s.IsInteractable() ? "interactable " : "not interactable ") +
               StateName(s.currentSelectionState());
    });
    HeadlessView::RegisterDescriber<Toggle>([](const Toggle& t) { return std::string(t.isOn() ? "on" : "off"); });
    HeadlessView::RegisterDescriber<Slider>([](const Slider& s) { return "value " + Number(s.value()); });
    HeadlessView::RegisterDescriber<Dropdown>([](const Dropdown& d) {
        std::string caption;
        // With no options the range check fails and the caption stays empty, instead of indexing
        // an empty list. With options Low and High, value 1 prints as value 1 "High".
        if (d.value() >= 0 && d.value() < static_cast<int>(d.options().size()))
            caption = d.options()[static_cast<std::size_t>(d.value())].text;
        return "value " + std::to_string(d.value()) + " " + Quoted(caption);
    });
    HeadlessView::RegisterDescriber<InputField>([](const InputField& f) {
        // Both kinds print as three stars whatever their length, so the output shows that there is
        // text but not how long it is; an empty field still prints as empty.
        bool hidden = f.contentType() == InputField::ContentType::Password ||
                      f.contentType() == InputField::ContentType::Pin;
        // A password is never printed.
        return Quoted(hidden ? std::string(f.text().empty() ? 0 : 3, '*') : f.text()) +
               (f.isFocused() ? " (focused)" : "");
    });
    HeadlessView::RegisterDescriber<Image>([](const Image& i) {
        Sprite* s = i.activeSprite();
        return s ? s->Name() : std::string("(no sprite)");
    });
    // Prints the group's own alpha, not the product that EffectiveAlpha gives: a group at 1 under
    // a parent at 0 still reads alpha 1.
    HeadlessView::RegisterDescriber<CanvasGroup>([](const CanvasGroup& g) { return "alpha " + Number(g.alpha()); });
}

} // namespace pf::canvas
