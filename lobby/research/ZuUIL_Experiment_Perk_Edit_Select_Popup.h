#pragma once
// The editor's selection popup: the main perks in a scroll list, or the
// normal perks of the edited page's family for one normal slot. A chosen
// row becomes part of the editor's page and the popup closes. Opened with
// SetData(PerkDB::ZuE_PERK_TYPE).
#include <any>
#include <vector>

#include "data/tables/PerkDB.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIScrollView;
namespace pf {
class BoxCollider;
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

// One choice (template "UIL_Experiment_Perk_Edit_Select_Item"): a main row
// with its specialty, or a normal row with its flavour text.
class ZuUIL_Experiment_Perk_Edit_Select_Item : public ZuUIScrollViewItem {
public:
    struct PerkDataInfo {
        PerkData perkData;
        bool isLock = false;
    };

    ZuUIL_Experiment_Perk_Edit_Select_Item() = default;
    ZuUIL_Experiment_Perk_Edit_Select_Item(const ZuUIL_Experiment_Perk_Edit_Select_Item& other)
        : ZuUIScrollViewItem(other) {}

    using ZuUIScrollViewItem::SetData;
    // A PerkDataInfo shows its row; anything else leaves the item as it is.
    void SetData(const std::any& data) override;
    // A locked main row cannot be touched and shows grey.
    void Lock(bool isLock);
    const PerkData& p_perk() const { return _perk; }

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _Init() override;
    // The edited page takes the row; the popup closes.
    void _OnClick_Btn() override;

private:
    pf::Ref<pf::BoxCollider> _collider;
    pf::Ref<pf::SceneObject> _lockObj;
    pf::Ref<pf::SceneObject> _perkMainObj;
    pf::Ref<pf::ui::Sprite> _perkMainEffectSprite;
    pf::Ref<pf::ui::Sprite> _perkMainIconSprite;
    pf::Ref<pf::ui::Label> _perkMainTitleLabel;
    pf::Ref<pf::ui::Label> _perkMainDescLabel;
    pf::Ref<pf::ui::Sprite> _perkSpecialBgSprite;
    pf::Ref<pf::ui::Label> _perkSpecialTitleLabel;
    pf::Ref<pf::ui::Label> _perkSpecialDesc_label;
    pf::Ref<pf::SceneObject> _perkNormalObj;
    pf::Ref<pf::ui::Sprite> _perkNormalIconSprite;
    pf::Ref<pf::ui::Label> _perkNormalTitleLabel;
    pf::Ref<pf::ui::Label> _perkNormalDescLabel;
    pf::Ref<pf::ui::Label> _perkNormalInfoLabel;
    PerkData _perk;
};

class ZuUIL_Experiment_Perk_Edit_Select_Popup : public ZuUIPopup {
public:
    using PerkDataInfo = ZuUIL_Experiment_Perk_Edit_Select_Item::PerkDataInfo;
    static constexpr const char* kItemTemplate = "UIL_Experiment_Perk_Edit_Select_Item";

    bool IsOpen() const;
    ZuUIScrollView* p_perkScrollView() const { return _perkScrollView.Get(); }
    const std::vector<pf::Ref<ZuUIL_Experiment_Perk_Edit_Select_Item>>& p_perkNormalItems() const {
        return _perkNormalItems;
    }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    void ShowNormals(PerkDB::ZuE_PERK_TYPE type);

    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::SceneObject> _perkObj;
    pf::Ref<ZuUIScrollView> _perkScrollView;
    pf::Ref<pf::SceneObject> _perkGrid;
    pf::Ref<pf::SceneObject> _perkNormalObj;
    pf::Ref<pf::SceneObject> _perkNormalGrid;
    std::vector<pf::Ref<ZuUIL_Experiment_Perk_Edit_Select_Item>> _perkNormalItems;
};
