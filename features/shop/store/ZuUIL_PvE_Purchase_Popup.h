#pragma once
// The expedition charge ticket popup (p_pvePurchase, template
// "UIL_PvE_Purchase_Popup"): asks the player to pay for one charge ticket
// before the caller's action runs. It sends nothing itself: the action buys.
// With too few gems it offers the shop's gold and gems page instead, and the
// action does not run.
#include <any>
#include <functional>

#include "data/records/ProductRecords.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class Table;
} // namespace ui
} // namespace pf

class ZuUIL_PvE_Purchase_Popup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_PvE_Purchase_Popup";
    static constexpr const char* MESSAGE_KEY = "PVE_PURCHASE_TICKET_POPUP_LABEL_01";
    static constexpr const char* SHORTAGE_KEY = "보석부족";
    static void BuildTemplate(pf::SceneObject& root);

    // The purchase button: with the price held the action runs and the
    // popup closes; otherwise the shortage box.
    void OnClickOkButton();

    const Duskwarden::Model::Product* p_ticketProduct() const { return _ticketProduct; }
    pf::ui::Label* p_priceLabel() const { return _priceLabel.Get(); }
    pf::ui::Sprite* p_assetSprite() const { return _assetSprite.Get(); }

protected:
    void _OnCreate() override;
    // Only an action without arguments is taken; anything else does nothing.
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    pf::Ref<pf::SceneObject> _okButton;
    pf::Ref<pf::ui::Sprite> _assetSprite;
    pf::Ref<pf::ui::Label> _priceLabel;
    pf::Ref<pf::ui::Table> _buttonTable;
    const Duskwarden::Model::Product* _ticketProduct = nullptr;
    std::function<void()> _onOkClick;
};
