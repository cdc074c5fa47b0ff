/*
 * Shows one effect as an icon sprite and a count label. Both are found by child name on waking,
 * and each redraw reads the stored effect again, so Awake has to run before SetData for anything
 * to appear.
 */
#include "expedition/screens/battle/ZuUIP_BattleUI_EffectUI.h"

#include <string>
#include <utility>

#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

namespace {
// BuildTemplate creates the children under these names and Awake searches for the same ones, so
// the spelling matters only in that both sides agree.
constexpr const char* kEffectUIIcon = "Speite_Icon";
constexpr const char* kEffectUICount = "Label_Count";
} // namespace

void ZuUIP_BattleUI_EffectUI::BuildTemplate(pf::SceneObject& root) {
    pf::CreateChild(root, kEffectUIIcon, pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, kEffectUICount, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    // Added after the children so that they already exist when Awake looks for them.
    root.AddComponent<ZuUIP_BattleUI_EffectUI>();
}

void ZuUIP_BattleUI_EffectUI::Awake() {
    _sprIcon = pf::Ref<pf::ui::Sprite>(ZuUIComponent::FindComponent<pf::ui::Sprite>(transform(), kEffectUIIcon, true));
    _lblCount = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(transform(), kEffectUICount, true));
}

void ZuUIP_BattleUI_EffectUI::SetData(std::shared_ptr<ZuPvESkillEffectBase> data) {
    _data = std::move(data);
    UpdateUI();
}

// Works from the stored effect alone, so it can be called again after the effect's stacks or turns
// change, without another SetData.
void ZuUIP_BattleUI_EffectUI::UpdateUI() {
    const std::int32_t count = p_count();
    ZuUIComponent::SetLabel(_lblCount.Get(), count < 1 ? std::string() : std::to_string(count));
    if (pf::ui::Sprite* icon = _sprIcon.Get(); pf::IsValid(icon))
        icon->SetSpriteName(_data ? _data->GetIconName() : std::string());
}

std::int32_t ZuUIP_BattleUI_EffectUI::p_id() const { return _data ? _data->p_skillData().skillGroupId : 0; }

std::int32_t ZuUIP_BattleUI_EffectUI::p_count() const {
    if (!_data) return 0;
    return _data->IsStackEffect() ? _data->p_stackCount() : _data->p_turnCount();
}

} // namespace Duskwarden::PvE
