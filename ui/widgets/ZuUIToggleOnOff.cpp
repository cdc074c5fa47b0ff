#include "ui/widgets/ZuUIToggleOnOff.h"

#include <utility>

#include "core/app/ObjectSearch.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ZuUIButton.h"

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

ZuUIToggleOnOff* ZuUIToggleOnOff::Build(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* toggle = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    pf::CreateChild(*toggle, "Label_ToggleTitle", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(*toggle, "Btn_Toogle", pf::TemplateRoot::UI);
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
