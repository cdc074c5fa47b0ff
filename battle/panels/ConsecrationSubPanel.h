#pragma once
// The consecration skill's choice, shown in the field-skill panel: the
// player picks one weapon or protector of the bag, whose top category
// decides which of the two blessings the cast gives, and confirms. The
// confirm leaves the category as the skill's int option of the field-skill
// panel (the cast effect reads it back), sends "selectUseItemForSkill",
// which casts the skill, and closes the panel.
//
// Templates "ConsecrationSubPanel" ("Label_ItemTitle", "Label_DescTiltle",
// "Label_SkillDesc", "Skill_01" and "Skill_02" each with "Label_SkillName"
// and "Label_SkillDesc", the list "ScrollView" with a "Grid", the button
// "ConfirmButton") and its row "ConsecrationSubPanelItem" ("Texture", "Name",
// "Point", the mark "Selected").
//
// Decided:
// - A confirmed item that has left the bag since the list was built is
//   refused (logged, nothing sent) and the list is built again from the bag,
//   so the player can pick another; the panel stays open.
// - An item row without base stats shows an empty point line.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "battle/panels/FieldSkillPanel.h"
#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ConsecrationSubPanelItem;
class ItemData;
class ZuUIButton;
class ZuUIScrollView;
namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui

struct ConsecrationSubPanelItemInfo {
    const ItemData* itemData = nullptr;
    bool isSelected = false;
    std::function<void(ConsecrationSubPanelItem*)> onClick;
};

class ConsecrationSubPanelItem : public ZuUIScrollViewItem {
public:
    ConsecrationSubPanelItem() = default;
    ConsecrationSubPanelItem(const ConsecrationSubPanelItem& other) : ZuUIScrollViewItem(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    // A ConsecrationSubPanelItemInfo with an item row is shown; anything
    // else leaves the row as it was.
    void SetData(const std::any& data) override;
    void SetSelected(bool selected);
    bool IsSelected() const;
    int GetItemCode() const { return _bindItemCode; }

protected:
    void _Init() override;

private:
    pf::Ref<pf::ui::TextureWidget> _texture;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Label> _pointLabel;
    pf::Ref<pf::SceneObject> _selectedObject;
    std::function<void(ConsecrationSubPanelItem*)> _onClick;
    int _bindItemCode = 0;
};

class ConsecrationSubPanel : public FieldSkillSubPanel {
public:
    // The blessings the panel describes.
    static constexpr int kBlessOfFather = 13533;
    static constexpr int kBlessOfSpirit = 13534;

    ConsecrationSubPanel() = default;
    ConsecrationSubPanel(const ConsecrationSubPanel& other) : FieldSkillSubPanel(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    // The texts, at the first showing; a skill without an item choice closes
    // the panel.
    void OnInit() override;
    // The list, rebuilt at every showing from the bag; outside the idle
    // state the panel closes.
    void SetData() override;
    void OnClickItem(ConsecrationSubPanelItem* row);
    void OnClickConfirmButton();

    const std::vector<ConsecrationSubPanelItemInfo>& p_infoList() const { return _infoList; }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    ZuUIButton* p_confirmButton() const { return _confirmButton.Get(); }
    ConsecrationSubPanelItem* p_selectItem() const { return _selectItem.Get(); }

private:
    std::vector<ConsecrationSubPanelItemInfo> _infoList;
    pf::Ref<ConsecrationSubPanelItem> _selectItem;
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<ZuUIButton> _confirmButton;
};
