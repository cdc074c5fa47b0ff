/*
 * Wraps engine and widget calls in static helpers that check their target first, so a caller can
 * pass the result of a failed search straight to a setter. Named lookups go through ObjectSearch,
 * and overloads of one helper end in a shared body, so a change there reaches both forms. The
 * cached panel is the only state kept here. The instance methods act on the component's own object
 * without that check.
 */
#include "ui/ZuUIComponent.h"

#include <charconv>
#include <string>

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"

void ZuUIComponent::SetActive(bool isActive) { gameObject()->SetActive(isActive); }

pf::ui::Panel* ZuUIComponent::p_Panel() {
    // The handle is filled on the first successful search and then reused, so moving the object
    // under another panel is not noticed while the old panel lives.
    if (!_panel) {
        pf::ui::Panel* found = gameObject()->GetComponent<pf::ui::Panel>();
        if (!found) found = gameObject()->GetComponentInParent<pf::ui::Panel>(true);
        _panel = pf::Ref<pf::ui::Panel>(found);
    }
    // A failed search is not remembered: the next call searches and logs again, which lets a panel
    // added later be found.
    if (!_panel) {
        ZuLogger::LogError("[ZuUIComponent.p_Panel] no panel found for " + Name());
        return nullptr;
    }
    return _panel.Get();
}

bool ZuUIComponent::activeInHierarchy() const { return gameObject()->ActiveInHierarchy(); }
bool ZuUIComponent::activeSelf() const { return gameObject()->ActiveSelf(); }

pf::Transform* ZuUIComponent::FindChild(pf::Transform* parent, std::string_view name) {
    pf::SceneObject* found = ObjectSearch::FindChildObject(parent, name);
    return found ? found->transform() : nullptr;
}

// Switches the whole object that carries the component, and so its other components too; SetEnable
// below touches the one behaviour only.
void ZuUIComponent::SetActive(pf::Component* component, bool isActive) {
    if (pf::IsValid(component)) component->gameObject()->SetActive(isActive);
}
void ZuUIComponent::SetActive(pf::SceneObject* object, bool isActive) {
    if (pf::IsValid(object)) object->SetActive(isActive);
}
void ZuUIComponent::SetEnable(pf::Behaviour* behaviour, bool enable) {
    if (pf::IsValid(behaviour)) behaviour->SetEnabled(enable);
}
void ZuUIComponent::SetLabel(pf::Transform* parent, std::string_view name, const std::string& text) {
    // The search includes inactive objects, so a label can be given its text before it is shown.
    SetLabel(FindComponent<pf::ui::Label>(parent, name, true), text);
}
void ZuUIComponent::SetLabel(pf::ui::Label* label, const std::string& text) {
    if (pf::IsValid(label)) label->SetText(text);
}
void ZuUIComponent::SetLabelEffColor(pf::ui::Label* label, pf::Color color) {
    if (pf::IsValid(label)) label->SetEffectColor(color);
}
bool ZuUIComponent::SetAvailableLabel(pf::ui::Label* label, const std::string& text) {
    // False tells the caller that nothing was written. An empty text leaves the label's old text
    // in place, whereas SetLabel would overwrite it.
    if (!pf::IsValid(label) || text.empty()) return false;
    label->SetText(text);
    return true;
}
void ZuUIComponent::SetSprite(pf::ui::Sprite* sprite, pf::ui::Atlas* atlas, const std::string& spriteName,
                              bool pixelPerfect) {
    if (!pf::IsValid(sprite)) return;
    // A null atlas means keep the one the sprite has. The atlas is set before the name, so the
    // name is applied with the new atlas in place.
    if (atlas) sprite->SetAtlas(atlas);
    SetSprite(sprite, spriteName, pixelPerfect);
}
void ZuUIComponent::SetSprite(pf::ui::Sprite* sprite, const std::string& spriteName, bool pixelPerfect) {
    if (!pf::IsValid(sprite)) return;
    // Named first: a sprite without an atlas of its own finds the shipped one
    // holding the picture, and only one that finds none has an empty atlas.
    sprite->SetSpriteName(spriteName);
    if (!sprite->GetAtlas()) ZuLogger::LogWarning(sprite->gameObject()->Name() + " atlas is empty.");
    // Runs after the name is set, so it works on the new picture and not on the previous one.
    if (pixelPerfect) sprite->MakePixelPerfect();
}
void ZuUIComponent::SetSpriteGradient(pf::ui::Sprite* sprite, bool apply, pf::Color top, pf::Color bottom) {
    if (!pf::IsValid(sprite)) return;
    sprite->SetApplyGradient(apply);
    // Switching the gradient off leaves the stored colours as they were; top and bottom are then
    // ignored.
    if (!apply) return;
    sprite->SetGradientTop(top);
    sprite->SetGradientBottom(bottom);
}
void ZuUIComponent::SetTexture(pf::ui::TextureWidget* widget, pf::Texture* texture, bool pixelPerfect) {
    if (!pf::IsValid(widget)) return;
    widget->SetMainTexture(texture);
    if (pixelPerfect) widget->MakePixelPerfect();
}
void ZuUIComponent::SetValue(pf::ui::ProgressBar* bar, float value) {
    if (pf::IsValid(bar)) bar->SetValue(value);
}
void ZuUIComponent::SetColor(pf::ui::Widget* widget, pf::Color color) {
    if (pf::IsValid(widget)) widget->SetColor(color);
}
void ZuUIComponent::SetAlpha(pf::ui::Widget* widget, float alpha) {
    if (pf::IsValid(widget)) widget->SetAlpha(alpha);
}

namespace {
// One byte from two hexadecimal digits, as .NET's Convert.ToByte(text, 16)
// reads them; anything else is a format error for the caller.
float HexByte(std::string_view pair) {
    unsigned value = 0;
    const char* end = pair.data() + pair.size();
    auto [ptr, ec] = std::from_chars(pair.data(), end, value, 16);
    // from_chars stops at the first character that is no digit, so "1G" would pass as 1 without
    // the ptr check. The range check matters for longer strings passed by the four-part form:
    // "1FF" is 511. A single digit is accepted, "F" giving 15.
    if (pair.empty() || ec != std::errc() || ptr != end || value > 255)
        throw pf::FormatException("Could not find any recognizable digits in \"" + std::string(pair) + "\".");
    return float(value) / 255.f;
}
} // namespace

pf::Color ZuUIComponent::ConvertHex2Color(std::string_view hex) {
    // The length is checked first because substr throws when its start lies past the end. A
    // leading '#' is not stripped: "#FF8000" has seven characters, passes here and then throws on
    // the pair "#F".
    if (hex.size() != 6 && hex.size() != 7 && hex.size() != 8) return pf::Color{1.f, 1.f, 1.f, 1.f};
    // For example, "FF8000" gives 1, 128/255 (about 0.5), 0 and alpha 1, while "FF800040" has
    // alpha 64/255, about 0.25.
    return ConvertHex2Color(hex.substr(0, 2), hex.substr(2, 2), hex.substr(4, 2),
                            hex.size() == 8 ? hex.substr(6, 2) : std::string_view("FF"));
}

pf::Color ZuUIComponent::ConvertHex2Color(std::string_view r, std::string_view g, std::string_view b,
                                          std::string_view a) {
    // Braces evaluate left to right, so with several bad parts the exception names the first one.
    return pf::Color{HexByte(r), HexByte(g), HexByte(b), HexByte(a)};
}
