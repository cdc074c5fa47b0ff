#pragma once
// The research room's event draw tab ("Part_Event", L_Technology_Event): a
// draw of a limited time, bought with the currency of its shop product and
// optionally limited to a number of purchases. It shows the event's image,
// its countdown, the price and the purchases left, opens the room's chance
// and preview popups, and after a confirmation hands the product to the
// draw screen.
//
// - Filling (UpdateData, run by the room when the tab shows) binds the event
//   draw's table row; a missing row or one ended by Korea time shows
//   "판매 기간 종료" and leaves the tab as it was. The shop product is the draw
//   product whose sub type is the row's kind ("_bindProduct is Null" when
//   there is none). Under ONLY_COUNT the count label reads the purchases so
//   far and the limit ("CHRISTMAS_PICKUP_REMAIN_LABEL"), otherwise it hides.
// - The draw button is greyed once the event draw is not active (Korea time
//   outside the row's period, or bought up to its limit); the tab never
//   enables it again.
// - A press asks nothing while matchmaking waits, refuses with "판매 기간 종료"
//   once the row's end is reached, then with the currency held asks once
//   ("알림") and on OK reserves this tab, opens the draw screen and hands it
//   the product; short of it, the currency's alert offers the shop.
#include <optional>

#include "data/records/ProductRecords.h"
#include "data/records/ProductTableRecords.h"
#include "platform/engine/Object.h"
#include "features/shop/research/TechnologyRoomPanels.h"

namespace pf {
class SceneObject;
class Texture;
namespace ui {
class Label;
class Sprite;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuResearchRoom;
class ZuUIButton;
class ZuUIL_ExpiredTimeLabel;

class ZuUIL_TechnologyPart_Event : public ZuUIL_TechnologyEventPart {
public:
    static constexpr const char* TEMPLATE_NAME = "Part_Event";

    static void BuildTemplate(pf::SceneObject& root);
    static void RegisterType();

    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    void UpdateData() override;
    void OnClickInfoButton();
    void OnClickPreviewButton();
    void OnClickGachaButton();

    const std::optional<Duskwarden::Model::Product>& p_bindProduct() const { return _bindProduct; }
    const std::optional<Duskwarden::Model::RouletteData>& p_bindRouletteData() const { return _bindRouletteData; }
    pf::ui::Label* p_countLabel() const { return _countLabel.Get(); }
    pf::ui::Label* p_priceLabel() const { return _priceLabel.Get(); }
    pf::ui::Sprite* p_assetSprite() const { return _assetSprite.Get(); }
    ZuUIL_ExpiredTimeLabel* p_expiredTime() const { return _expiredTime.Get(); }
    ZuUIButton* p_gachaButton() const { return _gachaButton.Get(); }
    pf::ui::TextureWidget* p_promotionTexture() const { return _promotionTexture.Get(); }

    void Awake() override;

private:
    ZuResearchRoom* Room() const;
    void SetPromotionTexture(pf::Texture* texture);
    void StartDraw(const Duskwarden::Model::Product& product);

    pf::Ref<ZuUIL_ExpiredTimeLabel> _expiredTime;
    pf::Ref<pf::ui::TextureWidget> _promotionTexture;
    pf::Ref<pf::ui::Label> _countLabel;
    pf::Ref<pf::ui::Table> _assetTabel;
    pf::Ref<pf::ui::Sprite> _assetSprite;
    pf::Ref<pf::ui::Label> _priceLabel;
    pf::Ref<ZuUIButton> _gachaButton;
    std::optional<Duskwarden::Model::Product> _bindProduct;
    std::optional<Duskwarden::Model::RouletteData> _bindRouletteData;
};
