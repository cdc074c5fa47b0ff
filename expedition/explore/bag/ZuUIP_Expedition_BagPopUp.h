#pragma once
// The map's bag popup (EXPEDITION_BAG_POPUP, 1113): the run's items in one
// sorted list and, for the item chosen, its higher items (craftable first),
// its make tree and where it is found. Everything that changes what it shows
// arrives on the scene's bus, its own clicks included: 1010 opens it, 1011
// with an ItemData (boxed as an object the table owns, the box not owning it)
// shows that item's detail (anything else empties it), 30061
// closes it. What it decided to show is kept for reading (p_rows ...) and
// drawn on its widgets, found by name below the popup (BuildTemplate lays
// them out); a missing widget is left out.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "expedition/explore/bag/ZuUIP_Expedition_BagPopUp_Item.h"
#include "platform/engine/Object.h"
#include "platform/lib/Color.h"
#include "ui/ZuUIComponent.h"

class ItemData;
class ZuUIScrollView;

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

// One item of the make tree: the item at the top, or a material below it.
// Pressing it shows that item's detail; its info button opens the unit
// info's item detail with a field item made of the item.
class ZuUIP_MakeTree_ItemSet {
public:
    enum class Type : std::int32_t { Top = 0, Middle = 1 };

    ZuUIP_MakeTree_ItemSet() = default;
    ZuUIP_MakeTree_ItemSet(pf::SceneObject* object, Type type);
    void Show(const ::ItemData& item);
    void Clear();
    void OnClick() const;
    void OnClick_Info() const;
    // The field item the info button shows: the item's code, its bundle
    // quantity, its offence and defence stats and, for a ranged weapon with
    // ammunition, the loaded count of its capacity.
    static Duskwarden::Model::FieldItem InfoItemOf(const ::ItemData& item);

    Type type = Type::Top;
    const ::ItemData* p_item() const { return item; }
    pf::SceneObject* gameObject() const { return object.Get(); }
    pf::ui::Label* p_labelName() const { return label_Name.Get(); }
    pf::ui::Label* p_labelPoint() const { return label_Point.Get(); }
    pf::ui::Label* p_labelCount() const { return label_Count.Get(); }
    pf::SceneObject* p_more() const { return more.Get(); }

private:
    const ::ItemData* item = nullptr;
    pf::Ref<pf::SceneObject> object;
    pf::Ref<pf::ui::TextureWidget> texture_Icon;
    pf::Ref<pf::ui::Label> label_Name;
    pf::Ref<pf::ui::Label> label_Point;
    pf::Ref<pf::ui::Label> label_Count;
    pf::Ref<pf::SceneObject> more;
};

class ZuUIP_Expedition_BagPopUp : public ZuUIComponent, public Duskwarden::Event::IEventReceiver {
public:
    static constexpr std::int32_t kObjId = 1113;
    static constexpr std::int32_t kCommandStateBag = 2; // ZuE_PVE_COMMAND_STATE Bag
    static constexpr const char* TEMPLATE = "UIP_Expedition_BagPopUp";
    static pf::Color HAVE() { return {1.0f, 0.6f, 0.0f, 1.0f}; }
    static pf::Color HAVE_NOT() { return {1.0f, 1.0f, 1.0f, 0.6f}; }

    // The make tree of the detail: the item, its two materials and which of
    // the three lines show, each with whether the player holds the item at
    // its end (HAVE) or not (HAVE_NOT).
    struct MakeTree {
        const ::ItemData* top = nullptr;
        const ::ItemData* left = nullptr;  // none: the left set is hidden
        const ::ItemData* right = nullptr; // none: the right set is hidden
        bool noMake = false;               // "Label_NoMake" shown
        std::optional<bool> lineTop, lineLeft, lineRight; // none: hidden; else held
    };

    // The popup's parts by the names it finds them by: the list "ItemList"
    // (scroll view "ScrollView_ItemList", "Empty"), the detail "Detail"
    // ("Info" with "TopItem", "MakeTree" and "FindDesc"; "Empty").
    static void BuildTemplate(pf::SceneObject& root);

    void Initialize() override;
    bool OnBack() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }

    void SetData();
    void SetData_ItemDetailInfo(const ::ItemData* item);
    void OnClick_Btn_Close();

    bool p_isOpen() const { return open; }
    const std::vector<ZuUIP_Expedition_BagPopUp_Item::ItemInfo>& p_rows() const { return rows; }
    const ::ItemData* p_detailItem() const { return detailItem; }
    const std::vector<std::pair<const ::ItemData*, bool>>& p_upperItems() const { return upperItems; }
    const MakeTree& p_makeTree() const { return makeTree; }
    const ZuExpeditionFindDesc& p_findDesc() const { return findDesc; }

    // The widgets, for reading what they show.
    ZuUIScrollView* p_listView() const { return listView.Get(); }
    pf::SceneObject* p_listEmpty() const { return listEmpty.Get(); }
    pf::SceneObject* p_info() const { return info.Get(); }
    pf::SceneObject* p_detailEmpty() const { return detailEmpty.Get(); }
    ZuUIScrollView* p_topView() const { return topView.Get(); }
    pf::SceneObject* p_topEmpty() const { return topEmpty.Get(); }
    pf::SceneObject* p_noMake() const { return noMake.Get(); }
    // Top, left and right line.
    pf::ui::Sprite* p_line(int index) const { return lines[static_cast<std::size_t>(index)].Get(); }
    // Top, left and right set.
    const ZuUIP_MakeTree_ItemSet& p_itemSet(int index) const { return itemSets[static_cast<std::size_t>(index)]; }
    pf::ui::Label* p_findTitle() const { return findTitle.Get(); }
    pf::ui::Label* p_findDetail() const { return findDetail.Get(); }
    // The location's object, name and number labels.
    pf::SceneObject* p_location(int index) const { return locations[static_cast<std::size_t>(index)].object.Get(); }
    pf::ui::Label* p_locationName(int index) const { return locations[static_cast<std::size_t>(index)].name.Get(); }
    pf::ui::Label* p_locationNumber(int index) const {
        return locations[static_cast<std::size_t>(index)].number.Get();
    }

protected:
    void OnDestroy() override;

private:
    struct Location {
        pf::Ref<pf::SceneObject> object;
        pf::Ref<pf::ui::Label> name;
        pf::Ref<pf::ui::Label> number;
    };

    void FindWidgets();
    void DrawList();
    void DrawDetail();

    std::vector<ZuUIP_Expedition_BagPopUp_Item::ItemInfo> rows;
    const ::ItemData* detailItem = nullptr;
    std::vector<std::pair<const ::ItemData*, bool>> upperItems;
    MakeTree makeTree;
    ZuExpeditionFindDesc findDesc;
    bool open = false;
    bool registered = false;

    pf::Ref<ZuUIScrollView> listView;
    pf::Ref<pf::SceneObject> listEmpty;
    pf::Ref<pf::SceneObject> info;
    pf::Ref<pf::SceneObject> detailEmpty;
    pf::Ref<ZuUIScrollView> topView;
    pf::Ref<pf::SceneObject> topEmpty;
    pf::Ref<pf::SceneObject> noMake;
    std::array<pf::Ref<pf::ui::Sprite>, 3> lines;
    std::array<ZuUIP_MakeTree_ItemSet, 3> itemSets;
    pf::Ref<pf::ui::Table> findTable;
    pf::Ref<pf::ui::Label> findTitle;
    pf::Ref<pf::ui::Label> findDetail;
    std::array<Location, 2> locations;
};

} // namespace Duskwarden::PvE
