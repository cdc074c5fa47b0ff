#pragma once
// The skills page of the character detail screen (part
// L_Character_Detail_Ability_Skill, child "Part_Ability_Skill"): the
// selected character's traits text, six skill icons (two classic, two team
// mode, two expedition) and the skill tooltip with its status-effect rows.
//
// - The class's skills come from the skill table in the class's order, ids
//   the table does not know skipped. The team-mode and expedition icons fall
//   back to the classic skill of the same parity when the list has no skill
//   there, or one of another activation type; a list of one skill leaves the
//   positions it cannot fill as they were.
// - The tooltip of a team-mode button follows its own rule (IconSkillIndex
//   and TooltipSkillIndex differ for three and for five or more skills).
// - The expedition buttons open the expedition's unit popup through
//   dw::CharacterPvEUnitPopup (the expedition sits above this module); for a
//   character the expedition cannot play they show locks and do nothing.
// - The tooltip closes on the first press of this frame on any UI object
//   but its background and its three property icons, and when the page is left.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"
#include "ui/ZuUIPart.h"

struct SkillData;
class CharacterClassData;
namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class Table;
class Grid;
} // namespace ui
} // namespace pf

// One status effect a skill applies: its icon, name and added description,
// on a background tinted by the effect's colour.
class ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem : public pf::ScriptBehaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_CharacterDetail_SkillTooltip_StatusEffectItem";
    static const pf::Color _RED_COLOR;
    static const pf::Color _GREEN_COLOR;
    static void BuildTemplate(pf::SceneObject& root);

    void Init();
    // Code 0 or a code the skill table does not know leaves the row cleared.
    void SetData(std::int32_t skillCode);
    // The taller of the background and the text, truncated.
    int GetSize() const;
    void Clear();

    pf::ui::Sprite* p_bgSprite() const { return _bgSprite.Get(); }
    pf::ui::Sprite* p_iconSprite() const { return _iconSprite.Get(); }
    pf::ui::Label* p_descLabel() const { return _descLabel.Get(); }

private:
    pf::Ref<pf::ui::Sprite> _bgSprite;
    pf::Ref<pf::ui::Sprite> _iconSprite;
    pf::Ref<pf::ui::Label> _descLabel;
};

// The tooltip of one skill (a component on the page's child "SkillTooltip").
class ZuUIL_CharacterDetail_SkillTooltip : public pf::ScriptBehaviour {
public:
    static constexpr int WIDTH = 750;
    static constexpr int BASE_HEIGHT = 148;
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override { Find(); }
    void Update() override;
    void SetData(const SkillData& skill);
    void Hide();
    bool IsShown() const;

    // The height the status-effect rows take (padding, rows, and 6).
    int GetStatusEffectViewSize() const;
    const std::vector<pf::Ref<ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem>>& p_statusEffectItems() const {
        return _statusEffectItems;
    }
    pf::ui::Sprite* p_bgSprite() const { return _bgSprite.Get(); }
    pf::ui::Label* p_skillNameLabel() const { return _skillNameLabel.Get(); }
    pf::ui::Label* p_skillTypeLabel() const { return _skillTypeLabel.Get(); }
    pf::ui::Label* p_skillDescLabel() const { return _skillDescLabel.Get(); }
    pf::SceneObject* p_lineObj() const { return _lineObj.Get(); }
    pf::SceneObject* p_noMissIconObj() const { return _noMissIconObj.Get(); }
    pf::SceneObject* p_noCriticalIconObj() const { return _noCriticalIconObj.Get(); }
    pf::SceneObject* p_noAnimalIconObj() const { return _noAnimalIconObj.Get(); }

private:
    void Find();
    void CreateStatusEffectItems(std::vector<std::int32_t> codes);
    bool KeepsOpenFor(pf::SceneObject* selected) const;

    bool _found = false;
    pf::Ref<pf::ui::Sprite> _bgSprite;
    pf::Ref<pf::ui::Label> _skillNameLabel;
    pf::Ref<pf::ui::Label> _skillTypeLabel;
    pf::Ref<pf::ui::Label> _skillDescLabel;
    pf::Ref<pf::SceneObject> _lineObj;
    pf::Ref<pf::ui::Grid> _iconGrid;
    pf::Ref<pf::SceneObject> _noMissIconObj;
    pf::Ref<pf::SceneObject> _noCriticalIconObj;
    pf::Ref<pf::SceneObject> _noAnimalIconObj;
    pf::Ref<pf::ui::Table> _statusEffectsTable;
    std::vector<pf::Ref<ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem>> _statusEffectItems;
};

class ZuUIL_CharacterDetail_Part_Ability_Skill : public ZuUIPart {
public:
    static constexpr int SKILL_BUTTON_COUNT = 6;
    static constexpr const char* BUTTON_NAMES[SKILL_BUTTON_COUNT] = {
        "Button_ClassicSkill_First", "Button_ClassicSkill_Second", "Button_TeamSkill_First",
        "Button_TeamSkill_Second",   "Button_PvE_First",           "Button_PvE_Second"};
    static void BuildTemplate(pf::SceneObject& root);

    // The skill whose icon a button position shows; none keeps the icon.
    static std::optional<std::size_t> IconSkillIndex(const std::vector<const SkillData*>& skills, int position);
    // The skill a classic or team-mode button's tooltip shows (idx 0 to 3);
    // none for an empty list.
    static std::optional<std::size_t> TooltipSkillIndex(const std::vector<const SkillData*>& skills, int idx);

    void Awake() override { Init(); }
    void _ChangePart() override;
    void _ClosePart() override;
    bool _OnBack() override { return false; }

    void ShowSkillTooltip(int idx);
    void OnClick_ClassicSkill_First() { ShowSkillTooltip(0); }
    void OnClick_ClassicSkill_Second() { ShowSkillTooltip(1); }
    void OnClick_TeamSkill_First() { ShowSkillTooltip(2); }
    void OnClick_TeamSkill_Second() { ShowSkillTooltip(3); }
    void OnClick_PvESkill_First() { OpenPvEUnit(false); }
    void OnClick_PvESkill_Second() { OpenPvEUnit(true); }
    void OnClick_Btn_Wiki();

    bool p_isPlayable() const { return _isPlayable; }
    const std::vector<const SkillData*>& p_listSkills() const { return _listSkills; }
    pf::ui::Sprite* p_skillIcon(int position) const;
    pf::ui::Label* p_descLabel() const { return _descLabel.Get(); }
    pf::SceneObject* p_goPvEUndeveloped() const { return _goPvEUndeveloped.Get(); }
    pf::SceneObject* p_goLockPvESkill(int second) const {
        return second ? _goLockPvESkill_Second.Get() : _goLockPvESkill_First.Get();
    }
    ZuUIL_CharacterDetail_SkillTooltip* p_skillTooltip() const { return _skillTooltip.Get(); }

private:
    void Init();
    void UpdateDesc();
    void OpenPvEUnit(bool selectSkillCombat);

    std::vector<pf::Ref<pf::ui::Sprite>> _listSkillIcon;
    pf::Ref<pf::SceneObject> _goLockPvESkill_First;
    pf::Ref<pf::SceneObject> _goLockPvESkill_Second;
    pf::Ref<pf::SceneObject> _goPvEUndeveloped;
    bool _isPlayable = false;
    pf::Ref<ZuUIL_CharacterDetail_SkillTooltip> _skillTooltip;
    std::vector<const SkillData*> _listSkills;
    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::SceneObject> _wikiBtnObj;
    bool _isInit = false;
    const CharacterClassData* _selectedCharacterClassData = nullptr;
};
