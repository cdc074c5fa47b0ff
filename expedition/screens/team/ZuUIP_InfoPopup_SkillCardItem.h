#pragma once
// One skill card of a unit (its passive or its combat card) as the unit info
// popups show it: kind label, icon and name, or an empty look when the unit
// has no such card. Pressing an entry with a card selects it (one selected
// entry across the scene: every shown entry listens to the class-wide
// deselect event) and asks the owning popup for the card's detail
// (UPDATE_INFO_POPUP_SKILL_DETAIL to TEAM_UI_INFO_POPUP 1020 for the
// player's units, BATTLE_ENEMY_UI_INFO_POPUP 20402 otherwise).
#include <cstdint>
#include <string>

#include "data/tables/ExpeditionCardDB.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Event.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class Widget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_InfoPopup_SkillCardItem : public pf::ScriptBehaviour {
public:
    // Boss cards carry the boss's number above the card id.
    static constexpr std::int32_t BOSS_CARD_ID_MOD = 10000;
    static constexpr float EMPTY_ALPHA = 0.4f;

    struct Data {
        bool isTeamData = false;
        ZuE_CARD_TYPE cardType = ZuE_CARD_TYPE::NONE;
        const ExpeditionCardData* cardData = nullptr;
        bool isBossSkill = false;

        std::int32_t GetCardId() const;
        std::string GetSkillName() const;
        std::string GetSkillIconName() const;
    };

    using UpdateDeselectHandler = pf::Event<ZuUIP_InfoPopup_SkillCardItem*>;
    static UpdateDeselectHandler OnUpdateDeselectHandler;

    static void BuildTemplate(pf::SceneObject& root);

    virtual std::int32_t objId() const;
    virtual void OnClick_Btn();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetData(const Data& data);
    void Deselect(ZuUIP_InfoPopup_SkillCardItem* ignoreItem);
    void UpdateSelect();

    const Data& p_data() const { return _data; }
    bool p_selected() const;

protected:
    pf::Ref<pf::ui::Widget> _widget;
    pf::Ref<pf::SceneObject> _passiveBgObj;
    pf::Ref<pf::SceneObject> _combatBgObj;
    pf::Ref<pf::ui::Sprite> _skillImageSprite;
    pf::Ref<pf::SceneObject> _emptySkillObj;
    pf::Ref<pf::ui::Label> _skillCategoryLabel;
    pf::Ref<pf::ui::Label> _skillNameLabel;
    pf::Ref<pf::SceneObject> _selectedObj;
    Data _data;

private:
    bool _subscribed = false;
};

} // namespace Duskwarden::PvE
