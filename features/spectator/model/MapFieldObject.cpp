/*
 * Draws one minimap area in its restriction state and pulses it red while asked. BuildParts makes
 * the child objects and _OnCreate finds them again by the same paths, so a name changed in one has
 * to change in the other. _OnCreate draws through the two-argument SetupMapStatus, which tints the
 * sprite itself; the one-argument form tints through the button and skips a state it has already
 * drawn. The pulse runs in Update and writes to the same sprite, which is why its end clears the
 * remembered state.
 */
#include "features/spectator/model/MapFieldObject.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Color.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/studio/OvikTweenButton.h"

using Duskwarden::Model::FieldStatus;

namespace {
// White is the tint of Normal, PreBan and a passing Ban, the last told apart by its grey; a ban
// for the rest of the match takes the darker 70 as well as the grey.
constexpr pf::Color32 kMapFieldWhite{255, 255, 255, 255};
constexpr pf::Color32 kMapFieldRed{255, 0, 0, 255};
constexpr pf::Color32 kMapFieldForever{70, 70, 70, 255};
constexpr pf::Color32 kMapFieldNormalName{252, 255, 255, 255};
constexpr pf::Color32 kMapFieldBanName{120, 114, 114, 255};
constexpr pf::Color32 kMapFieldPreBanName{252, 175, 42, 220};

// A null root, a path that is not there or an object without the component each give an empty
// reference. The drawing methods test Get() before use, so an area lacking a part is drawn without
// it.
template <class T>
pf::Ref<T> MapFieldPart(pf::SceneObject* root, std::string_view path) {
    pf::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return pf::Ref<T>(found ? found->gameObject()->GetComponent<T>() : nullptr);
}

pf::Ref<pf::SceneObject> MapFieldObjectAt(pf::SceneObject* root, std::string_view path) {
    pf::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return pf::Ref<pf::SceneObject>(found ? found->gameObject() : nullptr);
}

void MapFieldShow(const pf::Ref<pf::SceneObject>& object, bool shown) {
    if (pf::SceneObject* live = object.Get()) live->SetActive(shown);
}

pf::SceneObject* MapFieldChild(pf::SceneObject& parent, std::string name) {
    return pf::CreateChild(parent, std::move(name), pf::TemplateRoot::UI);
}

// Blends each channel, alpha included, and does not clamp: t has to be within 0 to 1. White to red
// at t = 0.5 keeps red and alpha full and halves green and blue.
pf::Color MapFieldLerp(pf::Color32 from, pf::Color32 to, float t) {
    const pf::Color a = pf::Color::FromColor32(from), b = pf::Color::FromColor32(to);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

// The sprite and the button are added only where the area has none, but the children are made on
// each call without such a test, so an area should pass through here once, before _OnCreate.
void MapFieldObject::BuildParts(pf::SceneObject& area) {
    if (!area.GetComponent<pf::ui::Sprite>()) area.AddComponent<pf::ui::Sprite>();
    if (!area.GetComponent<OvikTweenButton>()) area.AddComponent<OvikTweenButton>();
    pf::SceneObject* warning = MapFieldChild(area, "Spr_Warning");
    warning->AddComponent<pf::ui::Sprite>();
    MapFieldChild(*warning, "Spr_WarningIcon")->AddComponent<pf::ui::Sprite>();
    MapFieldChild(*warning, "Sprite")->AddComponent<pf::ui::Sprite>();
    MapFieldChild(area, "Spr_Ban")->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* nameback = MapFieldChild(area, "Nameback");
    nameback->AddComponent<pf::ui::Sprite>();
    MapFieldChild(*nameback, "Label_MapName")->AddComponent<pf::ui::Label>();
    pf::SceneObject* safety = MapFieldChild(area, "SafetyEffect");
    safety->AddComponent<pf::ui::Sprite>();
    // The tween starts disabled, so the glow's alpha stays still until something enables it.
    safety->AddComponent<pf::ui::TweenAlpha>()->SetEnabled(false);
}

void MapFieldObject::_OnCreate() {
    pf::SceneObject* go = gameObject();
    MapImg = pf::Ref<pf::ui::Sprite>(go->GetComponent<pf::ui::Sprite>());
    Warning = MapFieldObjectAt(go, "Spr_Warning");
    if (pf::Transform* icon = go->transform()->Find("Spr_Warning/Spr_WarningIcon"))
        WarningTransform = pf::Ref<pf::Transform>(icon);
    warningback = MapFieldPart<pf::ui::Sprite>(go, "Spr_Warning");
    redEffect = MapFieldPart<pf::ui::Sprite>(go, "Spr_Warning/Sprite");
    mapName = MapFieldPart<pf::ui::Label>(go, "Nameback/Label_MapName");
    nameback = MapFieldPart<pf::ui::Sprite>(go, "Nameback");
    SafetyEffect = MapFieldPart<pf::ui::Sprite>(go, "SafetyEffect");
    SafetyTweenAlpha = MapFieldPart<pf::ui::TweenAlpha>(go, "SafetyEffect");
    Ban = MapFieldObjectAt(go, "Spr_Ban");
    button = pf::Ref<OvikTweenButton>(go->GetComponent<OvikTweenButton>());

    // This form leaves buttonShown_ empty, so the first one-argument call draws in full even when
    // its state is Normal too.
    SetupMapStatus(FieldStatus::Normal, false);
    if (pf::ui::Label* label = mapName.Get()) label->SetEffectStyle(pf::ui::LabelEffect::Outline8);
    plate = AreaNamePlate::Fit(mapName.Get(), nameback.Get(), warningback.Get(), redEffect.Get(),
                               Ban.Get() ? Ban.Get()->transform() : nullptr, WarningTransform.Get());
}

// Callers pass true exactly where the warning or the ban mark is shown, and false where the area
// has neither, so the name and the marks have to change together.
void MapFieldObject::NameAt(bool shifted) {
    if (pf::ui::Label* label = mapName.Get())
        label->gameObject()->transform()->SetLocalPosition(plate.NamePosition(shifted));
}

// Switches the sprite component, while the safetyObject lambdas below switch the object that holds
// it; the two are independent of each other.
void MapFieldObject::SetSafety(bool shown) {
    if (pf::ui::Sprite* sprite = SafetyEffect.Get()) sprite->SetEnabled(shown);
}

// Draws a state once and then ignores it until another is drawn or buttonShown_ is cleared. Normal
// followed by PreBan draws and adds one to the counter; a second PreBan returns at the first test,
// with parts and counter untouched.
void MapFieldObject::SetupMapStatus(FieldStatus state) {
    // Nothing else turns the safety sprite on: shown once, the state is as drawn.
    if (buttonShown_ == state) return;
    SetSafety(false);
    // None has no look of its own: the other parts keep what they show, so buttonShown_ rightly
    // keeps the last state drawn and the counter does not move.
    if (state == FieldStatus::None) return;
    buttonShown_ = state;
    ++SpectatorMinimapDraws::drawnOver;
    // Goes through the button rather than MapImg, so colour and grey are both handed to the
    // component that manages the area's look.
    const auto look = [this](pf::Color32 colour, bool grey) {
        if (OvikTweenButton* b = button.Get()) {
            b->set_color(pf::Color::FromColor32(colour));
            b->GrayScale(grey, false);
        }
    };
    const auto nameColour = [this](pf::Color32 colour) {
        if (pf::ui::Label* label = mapName.Get()) label->SetColor32(colour);
    };
    const auto safetyObject = [this](bool shown) {
        if (pf::ui::Sprite* sprite = SafetyEffect.Get()) sprite->gameObject()->SetActive(shown);
    };
    switch (state) {
    case FieldStatus::Normal:
        look(kMapFieldWhite, false);
        MapFieldShow(Warning, false);
        MapFieldShow(Ban, false);
        NameAt(false);
        nameColour(kMapFieldNormalName);
        safetyObject(true);
        break;
    // A passing ban has no mark: only the grey picture and the dimmed name tell it from Normal.
    case FieldStatus::Ban:
        look(kMapFieldWhite, true);
        MapFieldShow(Warning, false);
        MapFieldShow(Ban, false);
        NameAt(false);
        nameColour(kMapFieldBanName);
        safetyObject(false);
        break;
    case FieldStatus::PreBan:
        look(kMapFieldWhite, false);
        MapFieldShow(Warning, true);
        MapFieldShow(Ban, false);
        NameAt(true);
        nameColour(kMapFieldPreBanName);
        safetyObject(false);
        break;
    // Unlike Ban, this shows the ban mark and therefore shifts the name.
    case FieldStatus::ForeverBan:
        look(kMapFieldForever, true);
        MapFieldShow(Warning, false);
        MapFieldShow(Ban, true);
        NameAt(true);
        nameColour(kMapFieldBanName);
        safetyObject(false);
        break;
    default: break;
    }
}

// Has no early return, so each call redraws. Permanence comes from the flag here, not from a
// ForeverBan state, and it matters for Ban alone: Normal and PreBan ignore it.
void MapFieldObject::SetupMapStatus(FieldStatus state, bool forever) {
    buttonShown_.reset();
    ++SpectatorMinimapDraws::drawnOver;
    SetSafety(false);
    const auto image = [this](pf::Color32 colour, bool grey) {
        if (pf::ui::Sprite* sprite = MapImg.Get()) {
            sprite->SetColor32(colour);
            sprite->SetGray(grey);
        }
    };
    const auto nameColour = [this](pf::Color32 colour) {
        if (pf::ui::Label* label = mapName.Get()) label->SetColor32(colour);
    };
    const auto safetyObject = [this](bool shown) {
        if (pf::ui::Sprite* sprite = SafetyEffect.Get()) sprite->gameObject()->SetActive(shown);
    };
    switch (state) {
    case FieldStatus::Normal:
    // The two states share the white, ungreyed picture and differ in the warning mark, the name's
    // place and colour, and the safety object.
    case FieldStatus::PreBan: {
        const bool normal = state == FieldStatus::Normal;
        image(kMapFieldWhite, false);
        MapFieldShow(Warning, !normal);
        MapFieldShow(Ban, false);
        NameAt(!normal);
        nameColour(normal ? kMapFieldNormalName : kMapFieldPreBanName);
        safetyObject(normal);
        break;
    }
    case FieldStatus::Ban:
        // The flag decides tint, mark and name position together; with forever set the result
        // matches what the one-argument form shows for ForeverBan.
        image(forever ? kMapFieldForever : kMapFieldWhite, true);
        MapFieldShow(Warning, false);
        MapFieldShow(Ban, forever);
        NameAt(forever);
        nameColour(kMapFieldBanName);
        safetyObject(false);
        break;
    default: break;
    }
}

// Starting only sets the flag, and Update does the colouring. Each call with false whitens the
// sprite and counts as a draw, whether or not a pulse was running.
void MapFieldObject::EnableColorTween(bool enabled) {
    startTween = enabled;
    if (enabled) return;
    if (pf::ui::Sprite* sprite = MapImg.Get()) sprite->SetColor32(kMapFieldWhite);
    // White is the pulse's end, not the state's colour: the next refresh
    // gives the button its state's look again.
    buttonShown_.reset();
    ++SpectatorMinimapDraws::drawnOver;
}

void MapFieldObject::Update() {
    if (!startTween) return;
    // One leg of the pulse lasts half a second: tick 0.25 gives t = 0.5. The cap makes a long
    // frame end on the exact target colour, as tick 0.6 would otherwise give 1.2.
    const float t = std::min(tick * 2, 1.0f);
    if (pf::ui::Sprite* sprite = MapImg.Get())
        sprite->SetColor(phase == Phase::WHITE ? MapFieldLerp(kMapFieldWhite, kMapFieldRed, t)
                                               : MapFieldLerp(kMapFieldRed, kMapFieldWhite, t));
    // The end colour has been drawn by now, so the next leg starts from it in the opposite
    // direction. The frame time is added after the reset, so that leg's first drawn step is
    // already one frame in.
    if (t >= 1) {
        phase = phase == Phase::WHITE ? Phase::RED : Phase::WHITE;
        tick = 0;
    }
    tick += pf::Time::DeltaTime();
}
