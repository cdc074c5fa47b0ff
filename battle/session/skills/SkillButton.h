#pragma once
// One skill button of the battle HUD (the field skill, the combat skill and
// the potential each have one): the skill's name and icon, grey while the
// skill cannot be used, and the cooldown drawn as a shrinking cover with the
// seconds left or the charges of a charge skill. The HUD drives it from the
// skill contexts' events; the button sends nothing itself (its tap is bound
// by the scene to the HUD's use operation).
//
// A status effect may force-block the button: until SetEnableButton the
// status updates are ignored.
#include <string>

#include "battle/session/skills/CharacterSkillContext.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Collider;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

class SkillButton : public pf::ScriptBehaviour {
public:
    // A limit above this means unlimited charges: only the count is shown.
    static constexpr int UnlimitedStack = 99998;

    // The parts of a button object: the sprite and the collider on the
    // object itself, "Icon", "Cover" and the labels "CoolTime" and "Name".
    // Missing parts are skipped.
    void Awake() override;
    void Update() override;

    void Init(CharacterSkillContext& ctx);
    void OnUpdateSkillStatus(ZuE_SkillStatus status, bool buttonEnable);
    void StartCoolTime(float time, float maxTime, int newStack, int newMaxStack, Duskwarden::Model::StackType type);
    void StartProgress(float cooltime, float maxCooltime, Duskwarden::Model::StackType type);
    void ResetProgress();
    void UpdateCooltimeLabel();
    void OnChangeSkillButton(const std::string& name, const std::string& iconName);
    void SetActive(bool active);
    bool IsEnableButton() const { return enabled_; }
    void EnableButton(bool enabled);
    // The battle facade exists, buttonEnable holds and the status is Enable
    // or RemainStack.
    static bool ChackEnable(ZuE_SkillStatus status, bool buttonEnable);
    void SetBlockButton();
    void SetEnableButton();
    void SetBlockBlackButton();
    void SetButttonOpen();

    // Whether a tap reaches the button now.
    bool IsTappable() const;
    bool p_forceBlock() const { return forceBlock; }
    bool p_isProgress() const { return isProgress; }
    float p_coverFill() const;
    std::string p_cooltimeText() const;
    std::string p_skillName() const;
    std::string p_iconName() const;
    bool p_buttonGray() const;
    bool p_iconGray() const;
    int p_stack() const { return stack; }
    int p_maxStack() const { return maxStack; }

private:
    pf::Ref<pf::ui::Sprite> button;
    pf::Ref<pf::Collider> buttonCollider;
    pf::Ref<pf::ui::Sprite> icon;
    pf::Ref<pf::ui::Sprite> cover;
    pf::Ref<pf::ui::Label> cooltime;
    pf::Ref<pf::ui::Label> skillName;
    bool isProgress = false;
    bool forceBlock = false;
    bool enabled_ = true;
    bool inputBlocked_ = false;
    float progressTick = 0;
    float progressStartValue = 1;
    float progressTarget = 0;
    float fillAmount = 0;
    int stack = 0;
    int maxStack = 0;
    Duskwarden::Model::StackType stackType = Duskwarden::Model::StackType::NONE;
};
