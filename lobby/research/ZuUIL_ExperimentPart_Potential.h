#pragma once
// The research screen's potentials page: the potentials the player owns and
// may still use, a classic list (every mode but team mode) and a team-mode
// list, each entry counting its time down; a tapped entry fills the detail
// area. It only shows: the loadout chooses the active potential.
#include <cstdint>
#include <vector>

#include "data/records/ProductRecords.h"
#include "data/records/ProductTableRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIPart.h"

class ZuUIL_ExpiredTimeLabel;
namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

class ZuUIL_ExperimentPart_Potential;

// One entry of a list (template "UIL_Experiment_PotentialItem").
class ZuUIL_Experiment_PotentialItem : public pf::ScriptBehaviour {
public:
    struct ItemData {
        const Duskwarden::Model::Product* product = nullptr;
        const Duskwarden::Model::PotentialSkillData* potentialSkillData = nullptr;
        Duskwarden::Model::UserPotentialSkill userPotentialSkill;

        bool IsTeam() const { return potentialSkillData && potentialSkillData->IsTeamMode(); }
    };

    void Init(ZuUIL_ExperimentPart_Potential* owner);
    // Clears the entry, then shows the data; none only clears.
    void SetData(const ItemData* data);
    void Select(bool isSelect);
    void OnClick_Btn();
    const ItemData& p_itemData() const { return _itemData; }
    bool p_hasData() const { return _hasData; }
    bool p_isSelected() const { return _selectedObj && _selectedObj->ActiveSelf(); }

    static void BuildTemplate(pf::SceneObject& root);

private:
    // The end action of the countdown: the owned potential has run out.
    void ExpiredTime();

    pf::Ref<ZuUIL_ExperimentPart_Potential> _owner;
    pf::Ref<pf::ui::Sprite> _iconSprite;
    pf::Ref<pf::ui::Label> _timeLabel;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _expiredTimeLabel;
    pf::Ref<pf::SceneObject> _selectedObj;
    ItemData _itemData;
    bool _hasData = false;
};

class ZuUIL_ExperimentPart_Potential : public ZuUIPart {
public:
    using ItemData = ZuUIL_Experiment_PotentialItem::ItemData;
    static constexpr std::int32_t kDefaultSkillId = 6001;

    void Awake() override;
    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    // The entries of one list from the product table and the owned potentials.
    static std::vector<ItemData> FindPotentialData(bool isClassic);
    void UpdateClaasicPotentials();
    void UpdateTeamPotentials();
    void SortItems(bool isClassic);
    void ShowPotentialInfo(const ItemData& itemData);

    // The entry that ran out: the owned record drops to no time left and the
    // entry leaves its list.
    void OnEntryExpired(ZuUIL_Experiment_PotentialItem& item);

    const std::vector<pf::Ref<ZuUIL_Experiment_PotentialItem>>& p_classicItems() const {
        return _classicPotentialItemList;
    }
    const std::vector<pf::Ref<ZuUIL_Experiment_PotentialItem>>& p_teamItems() const { return _teamPotentialItemList; }
    pf::ui::Label* p_nameLabel() const { return _selectedPotentialNameLabel.Get(); }
    pf::ui::Label* p_timeLabel() const { return _selectedPotentialTimeLabel.Get(); }
    pf::ui::Label* p_typeLabel() const { return _selectedPotentialTypeLabel.Get(); }
    pf::ui::Label* p_descLabel() const { return _selectedPotentialDescLabel.Get(); }

    static void BuildTemplate(pf::SceneObject& part);

private:
    void UpdateList(bool isClassic);

    pf::Ref<pf::SceneObject> _classicGrid;
    pf::Ref<pf::SceneObject> _teamGrid;
    pf::Ref<pf::ui::Label> _selectedPotentialTypeLabel;
    pf::Ref<pf::ui::Sprite> _selectedPotentialIconSprite;
    pf::Ref<pf::ui::Label> _selectedPotentialNameLabel;
    pf::Ref<pf::ui::Label> _selectedPotentialTimeLabel;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _selectedPotentialExpiredTimeLabel;
    pf::Ref<pf::ui::Label> _selectedPotentialDescLabel;
    std::vector<pf::Ref<ZuUIL_Experiment_PotentialItem>> _classicPotentialItemList;
    std::vector<pf::Ref<ZuUIL_Experiment_PotentialItem>> _teamPotentialItemList;
};
