#pragma once
// The dictionary's area popup (p_areaDetail, template
// "UIL_Dictionary_AreaDetailPopup"): one area's name, its day or night
// picture, and every item placed in it with its count, in seven groups. The
// arrows step to the neighbouring codes; a row opens the item popup without
// paging.
//
// - Opened with an area code; 0, a code without a row and the prison camp
//   (23) show nothing new, so the arrows stop at each map's ends.
// - Each opening starts by day with the list shown. An area's list is built
//   once per change of area: switching the list off and on again, or
//   reopening on the same area, reuses it.
// - The day/night switch shows on island areas only (codes below 100).
#include <any>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"
#include "ui/ZuUIPopup.h"

class ItemData;
struct FieldTypeData;
namespace pf {
class SceneObject;
namespace ui {
class Label;
class ScrollView;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf

// One placed item and its count.
class ZuUIL_Dictionary_AreaDetailPopup_Item : public pf::ScriptBehaviour {
public:
    ZuUIL_Dictionary_AreaDetailPopup_Item() = default;
    ZuUIL_Dictionary_AreaDetailPopup_Item(const ZuUIL_Dictionary_AreaDetailPopup_Item& other)
        : pf::ScriptBehaviour(other) {}

    void Init();
    // No item hides the row.
    void SetData(const ItemData* item, std::int32_t count);
    void OnClick_Btn_ItemInfo();
    const ItemData* p_data() const { return _data; }

private:
    pf::Ref<pf::ui::Label> _lblName;
    pf::Ref<pf::ui::Label> _lblDesc;
    pf::Ref<pf::ui::TextureWidget> _texIcon;
    const ItemData* _data = nullptr;
};

class ZuUIL_Dictionary_AreaDetailPopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Dictionary_AreaDetailPopup";
    static constexpr std::int32_t CITY_CODES_FROM = 100;
    PF_ENUM_IN_CLASS(ZuE_AREA_ITEM_TYPE, std::int32_t, (WEAPON, 0), (PROTECTOR, 1), (FOOD, 2), (MISC, 3),
                     (SPECIAL, 4), (TRAP, 5), (Count, 6));
    static constexpr int GROUP_COUNT = 7;
    using Entry = std::pair<const ItemData*, std::int32_t>;

    // The group of an item: by its top category, miscellaneous items by type.
    static ZuE_AREA_ITEM_TYPE GroupOf(const ItemData& item);

    // One group: its title and its rows.
    class CategoryItem : public pf::ScriptBehaviour {
    public:
        CategoryItem() = default;
        CategoryItem(const CategoryItem& other) : pf::ScriptBehaviour(other) {}

        void Init();
        void SetData(ZuE_AREA_ITEM_TYPE type, const std::vector<Entry>& list);
        ZuE_AREA_ITEM_TYPE p_type() const { return _type; }
        const std::vector<pf::Ref<ZuUIL_Dictionary_AreaDetailPopup_Item>>& p_listItems() const { return _listItems; }

    private:
        pf::Routine SetUI(std::vector<Entry> list);

        ZuE_AREA_ITEM_TYPE _type = ZuE_AREA_ITEM_TYPE::WEAPON;
        pf::Ref<pf::ui::Label> _lblTitle;
        pf::Ref<pf::ui::Table> _tb;
        pf::Ref<pf::SceneObject> _goOrgItem;
        std::vector<pf::Ref<ZuUIL_Dictionary_AreaDetailPopup_Item>> _listItems;
    };

    ZuUIL_Dictionary_AreaDetailPopup() = default;
    ZuUIL_Dictionary_AreaDetailPopup(const ZuUIL_Dictionary_AreaDetailPopup& other) : ZuUIPopup(other) {}
    static void BuildTemplate(pf::SceneObject& root);

    void SetUI(std::int32_t index);
    void SetBGTextureUI(bool isNight);
    void SetItemUI(bool isItemSearch);
    void OnClick_Btn_Search();
    void OnClick_Btn_Day();
    void OnClick_Btn_Left();
    void OnClick_Btn_Rigth();

    std::int32_t p_index() const { return _index; }
    std::int32_t p_searchIndex() const { return _searchIndex; }
    int p_buildCount() const { return _buildCount; }
    bool p_isNight() const { return _isNigth; }
    const std::vector<pf::Ref<CategoryItem>>& p_listCategoryItems() const { return _listCategoryItems; }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    pf::Routine BuildList();

    const FieldTypeData* _fieldTypeData = nullptr;
    pf::Ref<pf::ui::Label> _lblTitle;
    pf::Ref<pf::ui::TextureWidget> _texBG;
    pf::Ref<pf::ui::ScrollView> _scr;
    pf::Ref<pf::ui::Table> _tb;
    pf::Ref<pf::SceneObject> _goOrgCategoryItem;
    pf::Ref<pf::SceneObject> _goItemView;
    pf::Ref<pf::SceneObject> _goBtnSearch;
    pf::Ref<pf::SceneObject> _goBtnDay;
    bool _isNigth = false;
    bool _isItemSearch = true;
    std::int32_t _index = 0;
    std::int32_t _searchIndex = 0;
    int _buildCount = 0;
    std::vector<pf::Ref<CategoryItem>> _listCategoryItems;
};
