#pragma once
// One effect icon of a unit on the battle panels (template "UIP_EffectItem"):
// the effect's icon and a count, its stacks for a stack effect (skill type
// STACK 601), else the turns it has left; a count below 1 shows no text.
// The panels that show units pool these icons.
#include <cstdint>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuPvESkillEffectBase;

class ZuUIP_BattleUI_EffectUI : public pf::ScriptBehaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "UIP_EffectItem";

    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    // Keeps the effect (none clears the icon and the count) and redraws.
    void SetData(std::shared_ptr<ZuPvESkillEffectBase> data);
    void UpdateUI();

    const std::shared_ptr<ZuPvESkillEffectBase>& p_data() const { return _data; }
    // The effect's skill group id; 0 without an effect.
    std::int32_t p_id() const;
    std::int32_t p_count() const;

private:
    pf::Ref<pf::ui::Sprite> _sprIcon;
    pf::Ref<pf::ui::Label> _lblCount;
    std::shared_ptr<ZuPvESkillEffectBase> _data;
};

} // namespace Duskwarden::PvE
