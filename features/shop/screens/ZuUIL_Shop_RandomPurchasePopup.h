#pragma once
// The random DNA deal of the recommend page (p_shopRandomPurchase, template
// "UIL_Random_Purchase_Popup"): which signature the deal sells, the rerolls
// used ("{0} / {1}") and the price. Buying goes through ZuPurchaseManager
// and closes at once, without waiting for the purchase; a reroll draws
// another signature through the product manager, fills the popup again in
// place (no sound, no fade) and refills the recommend page so its daily
// block shows the new deal.
//
// Decided:
// - A reroll reply that names no signature the table knows closes the popup
//   as any unshowable deal does; the recommend page still shows the new deal.
// - Two reroll taps more than the button's debounce apart before the first
//   reply both go out; the server counts each against the deal's limit and
//   refuses past it, and a failed request never answers, so a wait flag could
//   stay set for good.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "data/records/ProductRecords.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf
class ZuUIL_Dna_Icon;

class ZuUIL_Shop_RandomPurchasePopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Random_Purchase_Popup";
    static constexpr const char* DESC_KEY = "Lobby_LUI/Shop_Item_PopUp_Desc/RDNA001";
    static constexpr const char* FREE_KEY = "무료";
    static void BuildTemplate(pf::SceneObject& root);

    void OnClickPurchaseButton();
    void OnClickReRollButton();

    const std::optional<Duskwarden::Model::UserDailyProduct>& p_bindDailyProduct() const {
        return _bindDailyProduct;
    }
    ZuUIL_Dna_Icon* p_dnaIcon() const { return _dnaIcon.Get(); }
    pf::ui::Label* p_descLabel() const { return _descLabel.Get(); }
    pf::ui::Label* p_reRollLabel() const { return _reRollLabel.Get(); }
    pf::ui::Sprite* p_assetSprite() const { return _assetSprite.Get(); }
    pf::ui::Label* p_priceLabel() const { return _priceLabel.Get(); }

protected:
    void _OnCreate() override;
    // A UserDailyProduct whose signature the table knows; anything else
    // closes the popup.
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    bool Fill(const Duskwarden::Model::UserDailyProduct& deal);
    void OnReRolled(const std::vector<Duskwarden::Model::UserDailyProduct>& deals);

    pf::Ref<ZuUIL_Dna_Icon> _dnaIcon;
    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::ui::Label> _reRollLabel;
    pf::Ref<pf::SceneObject> _table;
    pf::Ref<pf::ui::Sprite> _assetSprite;
    pf::Ref<pf::ui::Label> _priceLabel;
    std::optional<Duskwarden::Model::UserDailyProduct> _bindDailyProduct;
};
