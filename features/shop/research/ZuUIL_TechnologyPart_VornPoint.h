#pragma once
// The research room's point draw tab (L_Technology_VornPoint, template
// "Part_VornPoint"): the promotion picture, the one-draw button with its price
// or, once the free draw is due, the free label, the countdown to the next
// free draw, and the six-draw button (five draws and one more). A draw is
// asked for in a box; OK remembers the room and tab to come back to, opens
// the card screen and hands it the draw.
//
// - The free-draw time is asked for whenever the tab shows; a remaining time
//   below 1 s shows the free label at once, otherwise the countdown ticks
//   once a second (by the frame clock) and shows the free label when it
//   runs out. A failed time request is logged by the request and the button
//   keeps its price.
// - The prices are read from the product table once, when the tab is made.
#include <string>

#include "features/shop/research/ZuUIL_TechnologyVornPoint.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIPart.h"

namespace Duskwarden::Model {
struct Product;
}
namespace pf {
class SceneObject;
class Texture;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_TechnologyPart_VornPoint : public ZuUIPart {
public:
    static constexpr const char* TEMPLATE_NAME = "Part_VornPoint";
    using ZuE_GACHA_TYPE = ZuUIL_TechnologyVornPoint::ZuE_GACHA_TYPE;

    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void _ChangePart() override;
    void _ClosePart() override;
    bool _OnBack() override { return false; }

    void SetGachaOneBtnForFree(bool isFree);
    // True (after the box "포인트부족") when the player has too little VornPoint.
    static bool IsNeedVP(const Duskwarden::Model::Product& product);
    void ShowGachaMessageBox(ZuE_GACHA_TYPE kind);
    void OnClick_Btn_GachaOne();
    void OnClick_Btn_GachaSix();
    void SetPromotionTexture(pf::Texture* texture);
    // Loads the promotion picture of the point draw's notice, when the
    // player's draw notices hold one.
    void ShowPromotion();

    bool p_isFreeShown() const;
    pf::ui::Label* p_timeLabel() const { return _freeGachaInfoTimeLabel.Get(); }
    pf::SceneObject* p_freeGachaInfoObj() const { return _freeGachaInfoObj.Get(); }

private:
    pf::Routine CountDown(int seconds);
    void OnFreeTime(int remainTime);

    pf::Ref<pf::ui::TextureWidget> _promotionTexture;
    pf::Ref<pf::SceneObject> _freeGachaInfoObj;
    pf::Ref<pf::ui::Label> _freeGachaInfoTimeLabel;
    pf::Ref<pf::SceneObject> _gachaOneBtnPriceObj;
    pf::Ref<pf::SceneObject> _gachaOneBtnFreeObj;
    // Counts the showings: a time reply belongs to the showing that asked.
    unsigned _showSerial = 0;
};
