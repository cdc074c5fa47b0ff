#pragma once
// The found-items popup (two or three finds) and its rows. Each row is taken
// once; a bag without room sends the row's item through the item-change
// popup with this popup's completion, so a swap or its cancel comes back
// here. The popup closes by itself once every offered row is taken.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/model/Inventory.h"
#include "data/model/ItemBaseStat.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace pf::ui

namespace Duskwarden::PvE {

class ZuUIP_Search_MultipleItemPopUpUI : public ZuUIComponent {
public:
    static constexpr std::size_t ROW_COUNT = 3;

    // One offered find over its row object.
    class ItemInfoUI {
    public:
        void Bind(pf::SceneObject* row, ZuUIP_Search_MultipleItemPopUpUI* owner);
        void Set(const Duskwarden::Model::FieldItem* item);
        // Not taken, no item, mark hidden, row hidden.
        void Clear();
        void OnSelect();
        void DirectOnSelect() { OnSelect(); }
        void MarkTaken();
        // The item skill's tooltip at the skill button.
        void OnSkill();
        bool IsShown() const;

        pf::Ref<pf::SceneObject> p_row;
        pf::Ref<pf::ui::Label> label_Name;
        pf::Ref<pf::ui::Label> label_stat;
        pf::Ref<pf::SceneObject> goGet;
        pf::Ref<pf::ui::TextureWidget> texture_Icon;
        // Shown only for a skill the expedition can use.
        pf::Ref<pf::ui::Sprite> sprite_BtnSkill;
        std::optional<Duskwarden::Model::FieldItem> p_FieldItem;
        bool p_Selected = false;
        bool p_touchEnabled = false;
        // The stat lines shown: the row's base stats, then the attack line and,
        // when not 0, the defence line.
        std::vector<ItemBaseStat> p_properties;

    private:
        ZuUIP_Search_MultipleItemPopUpUI* _owner = nullptr;
    };

    void Initialize() override;
    bool OnBack() override;

    void Show(const std::vector<Duskwarden::Model::FieldItem>& items);
    void Hide();
    void OnDrop() { Hide(); }
    void DirectDrop() { Hide(); }
    void DirectSelectItem(std::int32_t index);

    void OnSelect(ItemInfoUI* row);
    void OnSelectComplete(ItemInfoUI* row);
    // The item-change popup's completion: the item it made room for, or none
    // when the swap was cancelled.
    void OnSelectCallback(const Duskwarden::Model::FieldItem* item);

    std::array<ItemInfoUI, ROW_COUNT> uiItemInfos;
    pf::Ref<pf::ui::Label> label_Title;
};

} // namespace Duskwarden::PvE
