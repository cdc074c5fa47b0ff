#include "ui/widgets/ZuUIToggleOnOff.h"

#include <utility>

#include "core/app/ObjectSearch.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {
constexpr int kTrackWidth = 100;
constexpr int kTrackHeight = 44;
} // namespace

void ZuUIToggleOnOff::Awake() {
    // Both parts may be absent: a toggle without a title or a knob still switches.
    _lblTitle = ObjectSearch::FindComponent<pf::ui::Label>(transform(), "Label_ToggleTitle", true);
    _sprToggle = ObjectSearch::FindComponent<pf::ui::Sprite>(transform(), "Sprite_Toogle", true);
    ZuUIManager::Instance().SetUILabel(gameObject(), "Label_On", "켜짐", true);
    ZuUIManager::Instance().SetUILabel(gameObject(), "Label_Off", "꺼짐", true);
    _pos = _sprToggle ? static_cast<float>(_sprToggle->Width()) * 0.5f : 0.0f;
    ZuUIButton::EventClick(
        gameObject(), "Btn_Toogle", [this] { OnToggleClick(); }, ZuE_SOUND_FX_TYPE::UI_BTN);
}

ZuUIToggleOnOff* ZuUIToggleOnOff::Build(pf::SceneObject& parent, const char* name, int depth) {
    pf::SceneObject* toggle = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    dw::templates::Caption(*toggle, "Label_ToggleTitle", -110.f, 0.f, depth);
    // The track takes the finger; the knob slides over it and the two texts
    // sit at its ends, above the knob.
    auto* track = dw::templates::Hit<pf::ui::Sprite>(*toggle, "Btn_Toogle", 60.f, 0.f, kTrackWidth, kTrackHeight, depth,
                                                     pf::TemplateRoot::UI);
    pf::SceneObject& trackObject = *track->gameObject();
    auto* knob = dw::templates::Place(trackObject, "Sprite_Toogle", 0.f, 0.f, pf::TemplateRoot::UI)
                     ->AddComponent<pf::ui::Sprite>();
    knob->SetDimensions(kTrackWidth / 2, kTrackHeight);
    knob->SetDepth(depth + 1);
    dw::templates::Caption(trackObject, "Label_On", -kTrackWidth / 4.f, 0.f, depth + 2);
    dw::templates::Caption(trackObject, "Label_Off", kTrackWidth / 4.f, 0.f, depth + 2);
    return toggle->AddComponent<ZuUIToggleOnOff>();
}

void ZuUIToggleOnOff::SetUI(bool isOn) {
    _value = isOn;
    if (_sprToggle) _sprToggle->transform()->SetLocalPosition(pf::Vector3(isOn ? _pos : -_pos, 0.0f, 0.0f));
}

void ZuUIToggleOnOff::SetData(bool isOn, Callback changeCallback, const std::string& title) {
    SetUI(isOn);
    _call = std::move(changeCallback);
    if (_lblTitle) _lblTitle->SetText(title);
}

void ZuUIToggleOnOff::OnToggleClick() {
    if (!_call) return;
    // A copy: the owner may hand the toggle a new callback from inside this one.
    Callback call = _call;
    call();
}
