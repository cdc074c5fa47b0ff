#pragma once
// The research room's panel of the two gem draws ("SeasonAndZovuza"): the
// season draw and the Zovuza draw, one kind at a time. It shows the running
// draw's promotion image, the gem price of one draw and of eleven, opens the
// room's chance and preview popups for the kind, and after a confirmation
// hands a draw of 1 or 11 cards to the draw screen.
//
// - UpdateData(kind) prices each count with the table's first gem draw of
//   that count on sale for the kind; a count with none on sale is priced
//   from the table's first gem draw of that count and turns the kind's sale
//   off: every draw is then refused with "판매 기간 종료" until a refresh
//   finds both counts on sale.
// - A draw asks nothing while matchmaking waits (its blocking box shows). With
//   the gems for the price, an OK_CANCEL box ("알림") asks; OK reserves the
//   room's current tab to come back to, opens the draw screen and hands it
//   the count and kind. Short of gems, a box offers the shop's gem page.
// - The promotion image is the first draw notice of the kind; without one
//   the spinner and the image shown before stay.
//
// Decided: the gems are compared with the price of the draw that is bought
// (the one the button shows), not with the table's first gem draw of the
// count, which may be another kind's.
#include <optional>
#include <string>

#include "data/records/ProductRecords.h"
#include "data/records/ProductTableRecords.h"
#include "features/shop/research/TechnologyRoomPanels.h"
#include "features/shop/research/ZuUIL_TechnologyGacha.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
class Texture;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuResearchRoom;

class ZuUIL_Technology_SeasonAndZovuza : public ZuUIL_TechnologyDrawPanel {
public:
    using GachaType = ZuUIL_TechnologyGacha::ZuE_GACHA_TYPE;
    static constexpr const char* TEMPLATE_NAME = "SeasonAndZovuza";

    static void BuildTemplate(pf::SceneObject& root);
    static void RegisterType();

    void UpdateData(Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType) override;
    // None leaves the image and the spinner as they are.
    void SetPromotionTexture(pf::Texture* texture);
    void OnClick_Btn_Info();
    void OnClick_Btn_Preview();
    void OnClick_Btn_Gacha_One() { ShowGachaMessageBox(GachaType::ONCE); }
    void OnClick_Btn_Gacha_Eleven() { ShowGachaMessageBox(GachaType::ELEVEN); }
    void ShowGachaMessageBox(GachaType gachaType);

    // The draw of that count the kind sells now; none when off sale.
    static const Duskwarden::Model::Product* AvailableDraw(GachaType gachaType,
                                                          Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType);

    Duskwarden::Model::ZuE_ROULETTE_TYPE p_rouletteType() const { return _rouletteType; }
    bool p_availableTime() const { return _availableTime; }
    pf::ui::Label* p_gachaOneMoneyLabel() const { return _gachaOneMoneyLabel.Get(); }
    pf::ui::Label* p_gachaElevenMoneyLabel() const { return _gachaElevenMoneyLabel.Get(); }
    pf::ui::TextureWidget* p_promotionTexture() const { return _promotionTexture.Get(); }

    void Awake() override;

private:
    ZuResearchRoom* Room() const;
    void StartDraw(GachaType gachaType);

    pf::Ref<pf::ui::TextureWidget> _promotionTexture;
    pf::Ref<pf::ui::Label> _gachaOneMoneyLabel;
    pf::Ref<pf::ui::Label> _gachaElevenMoneyLabel;
    Duskwarden::Model::ZuE_ROULETTE_TYPE _rouletteType = Duskwarden::Model::ZuE_ROULETTE_TYPE::SEASON_ROULETTE;
    bool _availableTime = true;
};
