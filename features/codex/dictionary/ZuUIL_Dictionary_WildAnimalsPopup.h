#pragma once
// The dictionary's wild-animal popup (p_mobDetail, template
// "UIL_Dictionary_WildAnimalsDetailPopup"): one animal's picture, name,
// description, stats, the areas it lives in (as text and as lit areas on a
// small map) and what it drops. Two tabs switch between the island and the
// city rows of the animal; the arrows step through classes 1 to 9.
//
// - Opened with a monster class (0 does nothing) on the island tab.
// - An animal without a row on the shown map keeps its island picture,
//   name, description and stats, greys every area and drops nothing.
// - Drops: the fixed items the item table knows, in row order, then one
//   entry naming every supply box kind, one a line; a touch shows the
//   entry's text in the tooltip box.
//
// Decided: an arrow skips classes without an island row and goes on in its
// direction, so a gap in the table never stops the arrows; the meeting voice
// plays only for an animal that was actually shown.
#include <any>
#include <cstdint>
#include <map>
#include <string>

#include "data/records/MapType.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ItemData;
struct MonsterData;
class ZuUIScrollView;
namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_Dictionary_WildAnimalsPopup_Item : public ZuUIScrollViewItem {
public:
    // A drop: an item, or a text (the supply boxes).
    struct InfoItemData {
        explicit InfoItemData(const ItemData* item) : _itemData(item) {}
        explicit InfoItemData(std::string contents) : _typeContents(std::move(contents)) {}
        const ItemData* p_itemData() const { return _itemData; }
        const std::string& p_typeContents() const { return _typeContents; }

    private:
        const ItemData* _itemData = nullptr;
        std::string _typeContents;
    };

    ZuUIL_Dictionary_WildAnimalsPopup_Item() = default;
    ZuUIL_Dictionary_WildAnimalsPopup_Item(const ZuUIL_Dictionary_WildAnimalsPopup_Item& other)
        : ZuUIScrollViewItem(other) {}

    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;
    void OnClick_Btn_Info();
    const std::string& p_contents() const { return _contents; }

protected:
    void _Init() override;

private:
    pf::Ref<pf::ui::TextureWidget> _texIcon;
    pf::Ref<pf::ui::Sprite> _sprIcon;
    pf::Ref<pf::ui::Label> _lblName;
    std::string _contents;
    std::string _textRandom;
    std::string _textSelect;
    bool _hasData = false;
};

class ZuUIL_Dictionary_WildAnimalsPopup : public ZuUIPopup {
public:
    using MapType = Duskwarden::Model::MapType;
    using InfoItemData = ZuUIL_Dictionary_WildAnimalsPopup_Item::InfoItemData;
    static constexpr const char* TEMPLATE_NAME = "UIL_Dictionary_WildAnimalsDetailPopup";
    static constexpr int FIRST_CLASS = 1;
    static constexpr int LAST_CLASS = 9;

    ZuUIL_Dictionary_WildAnimalsPopup() = default;
    ZuUIL_Dictionary_WildAnimalsPopup(const ZuUIL_Dictionary_WildAnimalsPopup& other) : ZuUIPopup(other) {}
    static void BuildTemplate(pf::SceneObject& root);

    void ChangeData(int mobClass, MapType type);
    void SetUI(int mobClass, MapType type);
    void SetItemUI();

    void OnClick_Btn_Left();
    void OnClick_Btn_Rigth();
    void OnClick_Tab_Classic();
    void OnClick_Tab_Tab_Team();

    int p_index() const { return _index; }
    MapType p_type() const { return _type; }
    const MonsterData* p_data() const { return _data; }
    const std::map<int, pf::Ref<pf::ui::Sprite>>& p_areaSprites(MapType type) const {
        return type == MapType::TARSEL ? _dicMapTarsel : _dicMapSeoul;
    }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    // The next class from `from` in `step`'s direction, cycling through the
    // island classes, that has an island row; 0 when none has.
    int NextShownClass(int from, int step) const;
    static void AllSelectMap(const std::map<int, pf::Ref<pf::ui::Sprite>>& dic);
    static void SetMapUI(const std::vector<std::int32_t>& places, const std::map<int, pf::Ref<pf::ui::Sprite>>& dic);
    static void FillAreas(pf::SceneObject* root, std::map<int, pf::Ref<pf::ui::Sprite>>& dic);

    pf::Ref<pf::ui::Label> _lblName;
    pf::Ref<pf::ui::Label> _lblHealth;
    pf::Ref<pf::ui::Label> _lblOffence;
    pf::Ref<pf::ui::Label> _lblDefence;
    pf::Ref<pf::ui::Label> _lblDesc;
    pf::Ref<pf::ui::Label> _lblAreaDesc;
    pf::Ref<pf::ui::TextureWidget> _texMob;
    pf::Ref<ZuUIScrollView> _scr;
    pf::Ref<pf::SceneObject> _goTarsel;
    pf::Ref<pf::SceneObject> _goSeoul;
    const MonsterData* _data = nullptr;
    const MonsterData* _orgData = nullptr;
    MapType _type = MapType::TARSEL;
    int _index = 0;
    std::map<int, pf::Ref<pf::ui::Sprite>> _dicMapTarsel;
    std::map<int, pf::Ref<pf::ui::Sprite>> _dicMapSeoul;
};
