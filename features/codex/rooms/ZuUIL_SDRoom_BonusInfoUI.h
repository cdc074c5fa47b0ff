#pragma once
// The bonus panel inside the lab info panel (its SDRoomLabBonusPanel), shown
// for avatar labs: what the placed avatars give, in three tables. The in-match table sums the battle
// bonuses of the avatars in avatar labs and the daily supply bonuses of every
// owned avatar (gold, points, experience as percentages, supply boxes as a
// count); the production time table shows each production lab's time share;
// the production unit table one row per character whose avatars work in
// production labs, 2 percent an avatar.
//
// Decided: more production labs than the time table has rows is logged and
// the rows there are are filled; the unit table is still updated, so one lab
// too many does not leave the rest of the panel stale.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/OwnedGoods.h"
#include "features/codex/rooms/ZuUIL_SDRoom_LabInfoUI.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

namespace pf::ui {
class Label;
class Sprite;
class Table;
class TextureWidget;
} // namespace pf::ui

class ZuUIL_SDRoom_BonusInfoUI : public ZuUIComponent, public SDRoomLabBonusPanel {
public:
    using InvenGoods = Duskwarden::Model::InvenGoods;

    static constexpr const char* INDEX_ERROR = "DNA 추출실 최대 개수 확인해주세요.";

    // A row: its index sets the striping of "Sprite_IndexBG" (0.2 at even
    // indexes, 0 at odd ones).
    class TableItemUI : public ZuUIComponent {
    public:
        TableItemUI() = default;
        TableItemUI(const TableItemUI& other) : ZuUIComponent(other), index(other.index) {}
        void Initialize() override;
        void SetIndex(int i);
        void SetTitle(const std::string& text);
        void SetValue(const std::string& text);
        int index = 0;
        pf::Ref<pf::ui::Sprite> sprite_IndexBG;
        pf::Ref<pf::ui::Label> label_Title;
        pf::Ref<pf::ui::Label> label_Value;
    };
    // A unit row with the character's picture.
    class ProductionUnitTableItemUI : public TableItemUI {
    public:
        ProductionUnitTableItemUI() = default;
        ProductionUnitTableItemUI(const ProductionUnitTableItemUI& other) : TableItemUI(other) {}
        void Initialize() override;
        // The default event picture of the character class.
        void SetAvatarIcon(std::int32_t characterClass);
        pf::Ref<pf::ui::TextureWidget> texture_AvatarIcon;
    };

    // The in-match bonuses: gold, points, experience, supply boxes.
    class InagmeBonusTableUI : public ZuUIComponent {
    public:
        InagmeBonusTableUI() = default;
        InagmeBonusTableUI(const InagmeBonusTableUI& other) : ZuUIComponent(other) {}
        void Initialize() override;
        void UpdateItems(const std::vector<InvenGoods>& avatarsInLab);
        pf::Ref<pf::ui::Table> table;
        std::vector<pf::Ref<TableItemUI>> uiItems;
    };
    // One row per production lab, in the inventory's lab order.
    class ProductionTimeTableUI : public ZuUIComponent {
    public:
        ProductionTimeTableUI() = default;
        ProductionTimeTableUI(const ProductionTimeTableUI& other) : ZuUIComponent(other) {}
        void Initialize() override;
        void UpdateItems();
        pf::Ref<pf::ui::Table> table;
        std::vector<pf::Ref<TableItemUI>> uiItems;
    };
    // One row per character, in the order of first appearance; rows beyond
    // the first are copies of it.
    class ProductionUnitTableUI : public ZuUIComponent {
    public:
        ProductionUnitTableUI() = default;
        ProductionUnitTableUI(const ProductionUnitTableUI& other) : ZuUIComponent(other) {}
        void Initialize() override;
        void UpdateItems();
        void AddItem();
        pf::Ref<pf::ui::Table> table;
        std::vector<pf::Ref<ProductionUnitTableItemUI>> uiItems;
    };

    ZuUIL_SDRoom_BonusInfoUI() = default;
    ZuUIL_SDRoom_BonusInfoUI(const ZuUIL_SDRoom_BonusInfoUI& other) : ZuUIComponent(other) {}

    void Initialize() override;
    // The three tables in order (in-match with these avatars, production
    // time, production units), then the outer table laid out again.
    void UpdateInfo(const std::vector<InvenGoods>& avatarsInLab) override;
    void Show() override;
    void Hide() override;

    // The character class an avatar's sub type names after its first "_"
    // ("Avatar_ZIVIDU" is Zividu), 0 for none.
    static std::int32_t AvatarCharacterClass(const std::string& avatarSubType);

    // The panel's tables under root, and the panel: four in-match rows, `timeRows` production
    // time rows (at least the production labs a player can have), one unit row.
    static void BuildTemplate(pf::SceneObject& root, int timeRows = 4);

    pf::Ref<InagmeBonusTableUI> uiIngameBonusTable;
    pf::Ref<ProductionTimeTableUI> uiProductionTimeTable;
    pf::Ref<ProductionUnitTableUI> uiProductionUnitTable;
    pf::Ref<pf::ui::Table> table;
};
