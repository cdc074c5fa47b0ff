#pragma once
// The bag panel of the search: the run's bag as a list, a row press that
// opens the item action popup or, while a found item waits for room, hands
// the row's item to the item-change popup, and the use of a bag item on a
// unit (food, equipment, ammunition). Every event it receives ends with the
// bag saved to the run's continue save.
#include <cstdint>
#include <memory>
#include <optional>

#include "core/app/ZuEventManager.h"
#include "data/model/Inventory.h"
#include "expedition/explore/search/ZuSearchBagType.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIScrollView;
namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui

namespace Duskwarden::PvE {

class ZuPvECharacter;

// A bag item to use on a unit, as the team panel asks for it. The item is a
// copy: the panel uses the bag's own stack of the same instance key.
struct UseItemInfo {
    std::shared_ptr<ZuPvECharacter> p_Target;
    std::optional<Duskwarden::Model::FieldItem> p_FieldItem;
};

class ZuUIP_Search_BagItem : public ZuUIScrollViewItem {
public:
    void SetData(const std::any& data) override;
    void SelectUI(bool shown);
    void OnClick_Item();

    const std::optional<Duskwarden::Model::FieldItem>& p_itemData() const { return _itemData; }
    bool p_selectShown() const;

protected:
    void _Init() override;

private:
    pf::Ref<pf::ui::TextureWidget> _texIcon;
    pf::Ref<pf::ui::Label> _lblName;
    pf::Ref<pf::ui::Label> _lblcount;
    pf::Ref<pf::SceneObject> _goSelect;
    std::optional<Duskwarden::Model::FieldItem> _itemData;
};

class ZuUIP_Search_BagUI : public ZuUIComponent, public Duskwarden::Event::IEventReceiver {
public:
    static constexpr const char* ROW_TEMPLATE = "UIP_Search_BagItem";

    void Initialize() override;
    void SetActive(bool isActive) override;
    std::int32_t objId() const override;
    void OnEvent(Duskwarden::Event::ZuEventMessage message) override;
    void OnDestroy() override;

    void Update_Bag();
    void ChangeUI(ZuE_SEARCH_BAG_TYPE mode);
    void SelectUI(bool shown);
    std::vector<ZuUIP_Search_BagItem*> GetItemList() const;
    void SelectItem(const Duskwarden::Model::FieldItem* item);
    void UseItem(const UseItemInfo* info);

    ZuE_SEARCH_BAG_TYPE p_type() const { return _type; }
    // How often the list was redrawn.
    int p_updateCount = 0;

private:
    pf::Ref<ZuUIScrollView> _scr;
    ZuE_SEARCH_BAG_TYPE _type = ZuE_SEARCH_BAG_TYPE::USE_WAIT;
    bool _registered = false;
};

} // namespace Duskwarden::PvE
