#pragma once
// One slot of the preparation screen's bag or storage panel, made from the
// template "UIP_BattlePreparation_BagItem": the item ("Full": icon, name in
// its grade colour, quantity) and, in the bag, the empty button that sends
// the item back to the storage. A press on the item asks the screen for its
// item popup; the empty button asks for the move. Both go to the screen on
// the scene's bus (PREPARATION_UI), which handles them on a later frame.
#include <any>
#include <memory>
#include <optional>

#include "core/app/ZuScriptObject.h"
#include "data/model/Inventory.h"
#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_BattlePreparation_BagItemUI : public ZuUIScrollViewItem {
public:
    using FieldItem = Duskwarden::Model::FieldItem;
    static constexpr const char* TEMPLATE_NAME = "UIP_BattlePreparation_BagItem";
    static constexpr const char* TYPE_NAME = "ZuUIP_BattlePreparation_BagItemUI";

    // The item part of a slot (the child "Full").
    class ItemUI : public Duskwarden::Interface::ZuScriptObject {
    public:
        explicit ItemUI(pf::SceneObject* root);
        // Without an item: logged, the old contents stay.
        void Set(const FieldItem* item);
        pf::ui::TextureWidget* texture_Icon() const { return texture_Icon_.Get(); }
        pf::ui::Label* label_Name() const { return label_Name_.Get(); }
        pf::ui::Label* label_Number() const { return label_Number_.Get(); }

    private:
        pf::Ref<pf::ui::TextureWidget> texture_Icon_;
        pf::Ref<pf::ui::Label> label_Name_;
        pf::Ref<pf::ui::Label> label_Number_;
    };

    // Fills a fresh root with the slot's parts and its component.
    static void BuildTemplate(pf::SceneObject& root);

    ZuUIP_BattlePreparation_BagItemUI() = default;
    // A copy finds its own parts again in _Init.
    ZuUIP_BattlePreparation_BagItemUI(const ZuUIP_BattlePreparation_BagItemUI& other) : ZuUIScrollViewItem(other) {}

    using ZuUIScrollViewItem::SetData;
    // A field item shows it; anything else empties the slot.
    void SetData(const std::any& data) override;
    // None empties the slot (the item part hides).
    void SetData(const FieldItem* item);
    void SetBtnActive(bool active);

    void OnClick_Item() const;
    void OnClick_Empty() const;

    const std::optional<FieldItem>& p_FieldItem() const { return _fieldItem; }
    ItemUI* uiItem() const { return _uiItem.get(); }
    pf::SceneObject* goEmpty() const { return _goEmpty.Get(); }
    bool p_itemShown() const;
    bool p_emptyShown() const;

protected:
    void _Init() override;

private:
    std::unique_ptr<ItemUI> _uiItem;
    pf::Ref<pf::SceneObject> _goFull;
    pf::Ref<pf::SceneObject> _goEmpty;
    std::optional<FieldItem> _fieldItem;
};

} // namespace Duskwarden::PvE
