#pragma once
// The item-change popup: a found item waits for room while the bag panel,
// switched to its choosing mode, lets the player give up a bag item. The
// given-up item is gone for good; closing the popup gives up the found item
// instead, which stays in the district.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/app/ZuEventManager.h"
#include "data/model/Inventory.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

namespace pf::ui {
class Label;
} // namespace pf::ui

namespace Duskwarden::PvE {

class ZuUIP_Search_ItemChangePopup : public ZuUIComponent, public Duskwarden::Event::IEventReceiver {
public:
    // The found item made room for, or none when the swap was given up.
    using Completion = std::function<void(const Duskwarden::Model::FieldItem*)>;

    void Initialize() override;
    // The popup is left through its close button or a choice only.
    bool OnBack() override { return false; }
    std::int32_t objId() const override;
    void OnEvent(Duskwarden::Event::ZuEventMessage message) override;
    void OnDestroy() override;

    bool isActive() const { return activeSelf(); }
    void Open(const Duskwarden::Model::FieldItem* item, Completion onSelectComplete);
    void SelectItem(const Duskwarden::Model::FieldItem* bagItem);
    void Close();

    const std::optional<Duskwarden::Model::FieldItem>& p_selectItem() const { return _selectItem; }

private:
    Completion onSelectComplete;
    std::optional<Duskwarden::Model::FieldItem> _selectItem;
    pf::Ref<pf::ui::Label> _lblContents;
    pf::Ref<pf::ui::Label> _lblContentsSub;
    bool _registered = false;
    bool _initialized = false;
};

} // namespace Duskwarden::PvE
