#pragma once
// The research room (L_Technology, "UIL_Technology"), as far as the draws
// need it so far: one button that opens the research draw screen with a draw
// product. The room's tabs (the point, season, Zovuza, pick-up and event
// draws) are still to come; every tab the UI manager picks shows this room.
//
// - The product is the one chosen with SetGachaProductId, else the table's
//   first draw product. Without either the button logs and opens nothing.
#include <string>

#include "ui/ZuUIScene.h"

namespace Duskwarden::Model {
struct Product;
} // namespace Duskwarden::Model

class ZuUIL_Technology : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Technology";
    static constexpr const char* GACHA_BUTTON = "BTN_Gacha";

    static void BuildTemplate(pf::SceneObject& root);

    void SetGachaProductId(std::string productId) { _gachaProductId = std::move(productId); }
    // The product the button opens the draw with; none without one.
    const Duskwarden::Model::Product* GachaProduct() const;
    void OnClickGacha();

protected:
    void _OnCreate() override;

private:
    std::string _gachaProductId;
};
