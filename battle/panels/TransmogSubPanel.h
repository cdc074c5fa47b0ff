#pragma once
// The gun transformation choice, shown in the field-skill panel: four grade
// panels, common to epic, each listing the guns of its grade. The server
// names the guns already taken ("checkTransmogItemList", asked at every
// showing), which are dimmed; only the equipped gun's grade can be
// confirmed ("transmogItem"), which closes the panel. While the player has
// one of the grades' cooldown statuses, that grade counts its time down and
// every other grade is locked.
//
// Templates "TransmogPanel" (the grade panels "ItemPanel_Common",
// "ItemPanel_Uncommon", "ItemPanel_Rare", "ItemPanel_Epic", each with
// "ScrollTitle", the list "ScrollView" with a "Grid", the lock "Panel_Lock"
// and the countdown "Panel_Progress" holding "Label_Time" and the spinner
// "Sprite_Progress") and its row "TransmogPanelItem" ("Texture_Gun",
// "Label_Name", "Label_Point", "Sprite_Dimmed", "Sprite_Selected", the
// button "ConfirmButton").
//
// Decided:
// - Hiding the panel stops every countdown without asking the server, and a
//   list that arrives while it is hidden is dropped: each showing asks again.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "battle/panels/FieldSkillPanel.h"
#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ItemData;
class ZuUIButton;
class ZuUIScrollView;
namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
class TextureWidget;
class TweenRotation;
} // namespace pf::ui

// One offered gun.
struct ZuTransmogGunInfo {
    const ItemData* itemData = nullptr;
    bool isActive = false;
    std::function<void(const std::vector<std::int32_t>&)> refreshCallback;
    std::function<void(ZuUIScrollView*)> selectCallback;
};

// A grade's cooldown countdown: "{0}s" with the whole seconds left and a
// spinner, ending the frame after the time went below zero.
class TransmogSubPanelProgressItem : public pf::ScriptBehaviour {
public:
    TransmogSubPanelProgressItem() = default;
    TransmogSubPanelProgressItem(const TransmogSubPanelProgressItem& other) : pf::ScriptBehaviour(other) {}

    void DurationStart(float duration, std::function<void()> action);
    // Runs the end action when one is set, then hides the countdown.
    void DurationStop();
    float p_leftDuration() const { return _leftDuration; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    pf::Ref<pf::ui::Label> _durationLabel;
    pf::Ref<pf::ui::TweenRotation> _progressRotation;
    float _leftDuration = 0.f;
    std::function<void()> _durationEndCallback;
};

// One gun row.
class TransmogSubPanelEquipItem : public ZuUIScrollViewItem {
public:
    TransmogSubPanelEquipItem() = default;
    TransmogSubPanelEquipItem(const TransmogSubPanelEquipItem& other) : ZuUIScrollViewItem(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    // A ZuTransmogGunInfo with an item row is shown; anything else leaves
    // the row as it was.
    void SetData(const std::any& data) override;
    void OnSelected(bool isActive) override;
    void OnClickItem();
    void OnClickConfirmButton();

    const ZuTransmogGunInfo* p_info() const { return _bindTransmogGunInfo ? &*_bindTransmogGunInfo : nullptr; }
    bool p_isSelected() const;
    bool p_isDimmed() const;

protected:
    void _Init() override;

private:
    std::optional<ZuTransmogGunInfo> _bindTransmogGunInfo;
    pf::Ref<ZuUIButton> _button;
    pf::Ref<pf::ui::TextureWidget> _gunTexture;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Label> _pointLabel;
    pf::Ref<pf::SceneObject> _dimmedObejct;
    pf::Ref<pf::SceneObject> _selectObject;
    pf::Ref<ZuUIButton> _confirmButton;
    bool _isInit = false;
};

// One grade's panel: its title, its gun list, its lock and its countdown.
class TransmogSubPanelGradeItem : public pf::ScriptBehaviour {
public:
    TransmogSubPanelGradeItem() = default;
    TransmogSubPanelGradeItem(const TransmogSubPanelGradeItem& other) : pf::ScriptBehaviour(other) {}

    void SetData(const std::vector<ZuTransmogGunInfo>& infos, Duskwarden::Model::ItemGrade grade);
    void SetActive(bool active);
    void SetProgress(float duration, std::function<void()> action);
    void SetLock();
    void DeselectedItem(ZuUIScrollView* view);

    bool p_isLocked() const;
    bool p_isCounting() const;
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    TransmogSubPanelProgressItem* p_progressItem() const { return _progressItem.Get(); }
    Duskwarden::Model::ItemGrade p_bindItemGrade() const { return _bindItemGrade; }

    void Awake() override;
    void OnDisable() override;

private:
    pf::Ref<TransmogSubPanelProgressItem> _progressItem;
    pf::Ref<pf::SceneObject> _progressLock;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<ZuUIScrollView> _scrollView;
    Duskwarden::Model::ItemGrade _bindItemGrade = Duskwarden::Model::ItemGrade::NONE;
};

class TransmogSubPanel : public FieldSkillSubPanel {
public:
    // The guns never offered.
    static constexpr std::int32_t kExcludedRare = 18015;
    static constexpr std::array<std::int32_t, 2> kExcludedEpic{18033, 18035};

    // The grades in table order, with each one's cooldown status.
    struct GradeSkill {
        Duskwarden::Model::ItemGrade grade;
        int statusSkill;
    };
    static constexpr std::array<GradeSkill, 4> kGradeSkills{{{Duskwarden::Model::ItemGrade::COMMON, 13536},
                                                             {Duskwarden::Model::ItemGrade::UNCOMMON, 13537},
                                                             {Duskwarden::Model::ItemGrade::RARE, 13538},
                                                             {Duskwarden::Model::ItemGrade::EPIC, 13539}}};

    TransmogSubPanel() = default;
    TransmogSubPanel(const TransmogSubPanel& other) : FieldSkillSubPanel(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    void OnInit() override;
    // Asks the server for the guns taken; its answer fills the grades.
    void SetData() override;
    // The answer: the grades, their locks and countdown, then the title.
    void SetData(const std::vector<std::int32_t>& activeGunList);
    // Hides every grade panel, which stops its countdown.
    void Reset() override;
    void ActiveProgress(Duskwarden::Model::ItemGrade weaponGrade);
    void Refresh(const std::vector<std::int32_t>& list);
    void SelectRefresh(ZuUIScrollView* view);
    static bool IsAvailableRareGrade(std::int32_t itemCode);
    static bool IsValidEpicGrade(std::int32_t itemCode);

    TransmogSubPanelGradeItem* p_gradeItem(Duskwarden::Model::ItemGrade grade) const;
    const std::map<Duskwarden::Model::ItemGrade, std::vector<ZuTransmogGunInfo>>& p_gunInfoDic() const { return _gunInfoDic; }

private:
    std::map<Duskwarden::Model::ItemGrade, pf::Ref<TransmogSubPanelGradeItem>> _gradeItemDic;
    std::map<Duskwarden::Model::ItemGrade, std::vector<ZuTransmogGunInfo>> _gunInfoDic;
};
