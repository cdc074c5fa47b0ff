#pragma once
// The found-items choice of the squirrel skill, shown in the field-skill
// panel: the skill's reply names the items found (foundItems), which the
// panel hands over as its result data; the list shows them and the player
// takes one ("selectPaintItem"). The take's reply closes the panel whatever
// its result; a full bag writes the action-log line "인벤토리가 가득 찼어"
// and a remembered item in the reply's player record goes to the remembered
// box. A refusal because the item is gone (4017) leaves the panel open, so
// another can be taken.
//
// Templates "GoSquirrelPanel" (the list "Scrollview" with a "Grid") and its
// row "GoSquirrelPanelItem" ("Texture_Item", "Label_Name", the mark
// "Sprite_Selected", the button "ConfirmButton").
//
// Decided:
// - The result data is the list of codes boxed by value
//   (std::vector<std::int32_t>, as the skill's context copies it out of the
//   reply). No data, or data of any other type, is logged and closes the
//   panel; nothing is sent.
// - A row whose code has no item row is left as it was: a take from it is
//   refused as an invalid id (0) when the row was never bound.
#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/panels/FieldSkillPanel.h"
#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIScrollView;
namespace Duskwarden::Model {
struct SelectPaintItemResult;
}
namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui

class GoSquirrelGoSubPanelItem : public ZuUIScrollViewItem {
public:
    GoSquirrelGoSubPanelItem() = default;
    GoSquirrelGoSubPanelItem(const GoSquirrelGoSubPanelItem& other) : ZuUIScrollViewItem(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    // An item code with an item row is shown; anything else leaves the row
    // as it was.
    void SetData(const std::any& data) override;
    void OnClickItem();
    void OnClickConfirm();

    int p_bindItemId() const { return _bindItemId; }
    bool p_isSelected() const;

protected:
    void _Init() override;
    void _SelectItem(bool isSelected) override;

private:
    void OnTaken(const Duskwarden::Model::SelectPaintItemResult& result);

    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<pf::ui::TextureWidget> _itemTexture;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::SceneObject> _selectObject;
    pf::Ref<pf::SceneObject> _confirmObject;
    int _bindItemId = 0;
};

class GoSquirrelGoSubPanel : public FieldSkillSubPanel {
public:
    GoSquirrelGoSubPanel() = default;
    GoSquirrelGoSubPanel(const GoSquirrelGoSubPanel& other) : FieldSkillSubPanel(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    void OnInit() override;
    void SetData() override;
    // The frame's title: the skill's panel title and no tooltip for the
    // squirrel skill, else two empty texts.
    FieldSkillLabelSet GetLabelSet(CharacterSkillContext* context) override;

    // The codes the list is bound to, each once in order of first appearance.
    const std::vector<std::int32_t>& p_itemCodes() const { return _itemCodes; }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

private:
    pf::Ref<ZuUIScrollView> _scrollView;
    std::vector<std::int32_t> _itemCodes;
};
