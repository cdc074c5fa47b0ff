#include "features/shop/research/ZuUIL_Technology.h"

#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/ProductRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/shop/research/ZuUIL_TechnologyGacha.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "startup/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

void ZuUIL_Technology::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    dw::templates::Button(root, GACHA_BUTTON, 0, -200, 10);
    root.AddComponent<ZuUIL_Technology>();
}

void ZuUIL_Technology::_OnCreate() {
    pf::Ref<ZuUIL_Technology> self(this);
    pf::SceneObject* button = ZuUIButton::EventClick(gameObject(), GACHA_BUTTON, [self] {
        if (self) self->OnClickGacha();
    });
    if (button) ZuUIManager::Instance().SetUILabel(button, "Label", "GACHA_OPEN_BTN", true);
}

const Duskwarden::Model::Product* ZuUIL_Technology::GachaProduct() const {
    const ProductDB* table = GameDB::product();
    if (!table) return nullptr;
    if (!_gachaProductId.empty()) return table->FindIdByType(Duskwarden::Model::GoodsType::ROULETTE, _gachaProductId);
    const auto draws = table->FindAllByType(Duskwarden::Model::GoodsType::ROULETTE);
    return draws.empty() ? nullptr : draws.front();
}

void ZuUIL_Technology::OnClickGacha() {
    const Duskwarden::Model::Product* product = GachaProduct();
    if (!product) {
        ZuLogger::LogError("[ZuUIL_Technology] no draw product to open the draw with: " + _gachaProductId);
        return;
    }
    // Copied before the change: the table may be replaced while the draw shows.
    const Duskwarden::Model::Product chosen = *product;
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.ChangeScene(ZuE_UI_SCENE::L_TechnologyGacha, ZuE_UI_PART::None);
    if (auto* draw = ui.p_technologyGachaUI()) draw->SetGachaProduct(chosen);
}
