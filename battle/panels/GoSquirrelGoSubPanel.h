#pragma once
// The found-items panel of the squirrel skill: the skill's reply names the
// items found (foundItems), the panel lists them and the player takes one
// ("selectPaintItem"). The take's reply closes the panel whatever its result;
// a full bag writes the action-log line "인벤토리가 가득 찼어" and a
// remembered item in the reply's player record goes to the remembered box.
//
// Templates "GoSquirrelPanel" (the list "Scrollview" with a "Grid") and its
// row "GoSquirrelPanelItem" ("Texture_Item", "Label_Name", the mark
// "Sprite_Selected", the button "ConfirmButton").
//
// Until the field-skill panel hosts it, the panel opens and closes itself:
// Show(skillId, result) binds the skill and the reply's list and shows it.
//
// Decided:
// - Bound data that is not a list of item codes is logged and closes the
//   panel; nothing is sent.
// - A row whose code has no item row is left as it was: a take from it is
//   refused as an invalid id (0) when the row was never bound.
#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Box.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class CharacterSkillContext;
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

class GoSquirrelGoSubPanel : public pf::ScriptBehaviour {
public:
    GoSquirrelGoSubPanel() = default;
    GoSquirrelGoSubPanel(const GoSquirrelGoSubPanel& other) : pf::ScriptBehaviour(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    // Binds the skill and the reply's data (a std::vector<std::int32_t> of
    // item codes) and shows the panel.
    void Show(int skillId, const pf::Box& resultData);
    void Close();
    bool IsOpen() const;

    void OnInit();
    void SetData();
    void Reset() {}
    // The frame's title and subtitle: the skill's panel title and no
    // subtitle for the squirrel skill, else two empty texts.
    static std::pair<std::string, std::string> GetLabelSet(CharacterSkillContext* context);

    int p_skillId() const { return _skillId; }
    // The codes the list is bound to, each once in order of first appearance.
    const std::vector<std::int32_t>& p_itemCodes() const { return _itemCodes; }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

private:
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Box _resultData;
    std::vector<std::int32_t> _itemCodes;
    int _skillId = 0;
    bool _isInit = false;
};
