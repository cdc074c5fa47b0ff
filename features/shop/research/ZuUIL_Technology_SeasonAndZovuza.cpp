/*
 * Sells gem draws of one or eleven for the kind last given to UpdateData, which prices both
 * buttons and records in _availableTime whether both counts are on sale. A click goes through
 * ShowGachaMessageBox, which looks the draw up again, compares the gems and asks, and then
 * StartDraw changes the scene. No gems are deducted here: the draw screen receives just the count
 * and the kind. The parent room supplies the popups, the spinner and the texture loader, and steps
 * that need it are skipped when there is none.
 */
#include "features/shop/research/ZuUIL_Technology_SeasonAndZovuza.h"

#include <algorithm>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuTextureLoader.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/research/ZuResearchRoom.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIScene.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIRotateControl.h"

namespace {

using Duskwarden::Model::Product;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::ZuE_ROULETTE_TYPE;

// Handed to the spinner both when it is shown and when it is hidden.
constexpr float kPanelSpinnerDelay = 1.5f;

// Both draw buttons get children with the same names, so Awake has to search from the button and
// not from the panel's root. The names here must match the ones used there.
void PanelDrawButton(pf::SceneObject& root, const char* name, float x, int depth) {
    auto* button = dw::templates::Hit<pf::ui::Sprite>(root, name, x, -250, 280, 110, depth);
    pf::SceneObject& go = *button->gameObject();
    dw::templates::Caption(go, "Label_Desc", 0, 25, depth + 1);
    dw::templates::Caption(go, "Label_Credit", 0, 0, depth + 1);
    dw::templates::Caption(go, "Label_Money", 0, -30, depth + 1);
}

// A price of 300 gives "300 소모". Without a product the text is empty, which wipes the price of the
// kind shown before.
std::string PanelPriceText(const Product* product) {
    return product ? LocalizationDB::StringFormat("{0} 소모", product->price) : std::string();
}

} // namespace

void ZuUIL_Technology_SeasonAndZovuza::RegisterType() {
    pf::TypeRegistry::Register<ZuUIL_Technology_SeasonAndZovuza, pf::ScriptBehaviour>(
        "ZuUIL_Technology_SeasonAndZovuza");
}

void ZuUIL_Technology_SeasonAndZovuza::BuildTemplate(pf::SceneObject& root) {
    constexpr int depth = 10;
    root.AddComponent<pf::ui::Panel>();
    dw::templates::Place(root, "Texture_Promotion", 0, 60)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth);
    dw::templates::Button(root, "Button_Info", -400, 250, depth + 2);
    dw::templates::Button(root, "Button_Preview", -180, 250, depth + 2);
    PanelDrawButton(root, "Button_Gacha_One", 180, depth + 2);
    PanelDrawButton(root, "Button_Gacha_Eleven", 480, depth + 2);
    root.AddComponent<ZuUIL_Technology_SeasonAndZovuza>();
}

void ZuUIL_Technology_SeasonAndZovuza::Awake() {
    ScriptBehaviour::Awake();
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Texture_Promotion", _promotionTexture, false);
    ZuUIManager& ui = ZuUIManager::Instance();
    pf::Ref<ZuUIL_Technology_SeasonAndZovuza> self(this);
    // Ties a button to a member function and returns the button's object, or null when there is
    // none, so the callers below set captions just on buttons that exist. The click tests the
    // reference before calling through it.
    const auto bind = [&](const char* name, void (ZuUIL_Technology_SeasonAndZovuza::*click)()) {
        return ZuUIButton::EventClick(go, name, [self, click] {
            if (self) (self.Get()->*click)();
        });
    };
    if (pf::SceneObject* info = bind("Button_Info", &ZuUIL_Technology_SeasonAndZovuza::OnClick_Btn_Info))
        ui.SetUILabel(info, "Label", "확률 정보", true);
    if (pf::SceneObject* preview = bind("Button_Preview", &ZuUIL_Technology_SeasonAndZovuza::OnClick_Btn_Preview))
        ui.SetUILabel(preview, "Label", "미리보기", true);
    if (pf::SceneObject* one = bind("Button_Gacha_One", &ZuUIL_Technology_SeasonAndZovuza::OnClick_Btn_Gacha_One)) {
        ui.SetUILabel(one, "Label_Desc", "1회 뽑기", true);
        // Fixed text, not read from the product table: 10 per draw, so the eleven-draw button says
        // 11 x 10 = 110. A change to the grant has to be made in both captions.
        ui.SetUILabel(one, "Label_Credit", "10 확정 지급", true);
        // The price label is kept because UpdateData rewrites it for each kind; the other captions
        // are set once here.
        ZuObjectFinder::FindComponent(one, "Label_Money", _gachaOneMoneyLabel, false);
    }
    if (pf::SceneObject* eleven =
            bind("Button_Gacha_Eleven", &ZuUIL_Technology_SeasonAndZovuza::OnClick_Btn_Gacha_Eleven)) {
        ui.SetUILabel(eleven, "Label_Desc", "10+1회 뽑기", true);
        ui.SetUILabel(eleven, "Label_Credit", "110 확정 지급", true);
        ZuObjectFinder::FindComponent(eleven, "Label_Money", _gachaElevenMoneyLabel, false);
    }
}

ZuResearchRoom* ZuUIL_Technology_SeasonAndZovuza::Room() const {
    // Null when no scene is found above the panel or when that scene is not a ZuResearchRoom.
    // Callers test for it.
    return dynamic_cast<ZuResearchRoom*>(gameObject()->GetComponentInParent<ZuUIScene>(true));
}

const Product* ZuUIL_Technology_SeasonAndZovuza::AvailableDraw(GachaType gachaType, ZuE_ROULETTE_TYPE rouletteType) {
    const ProductDB* table = GameDB::product();
    if (!table) return nullptr;
    const ZuProductManager& products = ZuProductManager::Instance();
    // The table's order decides: the first gem draw of this count that is on sale for the kind
    // wins. The result is the table's own pointer, so the caller must not free it.
    for (const Product* candidate : table->FindRouletteList(PurchaseMethod::GEM, static_cast<std::int32_t>(gachaType)))
        if (candidate && products.IsAvailableProduct(candidate->productId, rouletteType)) return candidate;
    return nullptr;
}

void ZuUIL_Technology_SeasonAndZovuza::UpdateData(ZuE_ROULETTE_TYPE rouletteType) {
    gameObject()->SetActive(true);
    _rouletteType = rouletteType;
    // Starts true on every refresh so that an earlier kind's false does not stick; one missing
    // count is enough to clear it.
    _availableTime = true;
    const ProductDB* table = GameDB::product();
    for (GachaType count : {GachaType::ONCE, GachaType::ELEVEN}) {
        const Product* product = AvailableDraw(count, rouletteType);
        if (!product) {
            _availableTime = false;
            // This draw fills the label and nothing else. ShowGachaMessageBox takes its product
            // from AvailableDraw, so a fallback draw is never the one offered.
            product = table ? table->FindRoulette(PurchaseMethod::GEM, static_cast<std::int32_t>(count)) : nullptr;
        }
        pf::ui::Label* label = count == GachaType::ONCE ? _gachaOneMoneyLabel.Get() : _gachaElevenMoneyLabel.Get();
        if (label) label->SetText(PanelPriceText(product));
    }
    ZuResearchRoom* room = Room();
    // Turned on before the notice checks, so the early returns below leave it showing.
    // SetPromotionTexture is what turns it off, once an image arrives.
    if (ZuUIRotateControl* spinner = room ? room->p_rotateControl() : nullptr) spinner->Show(true, kPanelSpinnerDelay);
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || player->p_gachaNotices.empty()) return;
    // Notices are matched by the enum's text form, so a notice's subType must equal it exactly,
    // including case.
    const std::string kind = PfEnumTable(ZuE_ROULETTE_TYPE{}).ToString(rouletteType);
    const auto& notices = player->p_gachaNotices;
    const auto notice = std::find_if(notices.begin(), notices.end(), [&](const auto& n) { return n.subType == kind; });
    ZuTextureLoader* loader = room ? room->p_textureLoader() : nullptr;
    if (notice == notices.end() || !loader) return;
    pf::Ref<ZuUIL_Technology_SeasonAndZovuza> self(this);
    StartRoutine(loader->LoadTexture(*notice, [self](pf::Texture2D* texture) {
        if (self) self->SetPromotionTexture(texture);
    }, false));
}

void ZuUIL_Technology_SeasonAndZovuza::SetPromotionTexture(pf::Texture* texture) {
    if (!texture) return;
    if (_promotionTexture) _promotionTexture->SetMainTexture(texture);
    ZuResearchRoom* room = Room();
    if (ZuUIRotateControl* spinner = room ? room->p_rotateControl() : nullptr) spinner->Show(false, kPanelSpinnerDelay);
}

void ZuUIL_Technology_SeasonAndZovuza::OnClick_Btn_Info() {
    if (ZuResearchRoom* room = Room()) room->OpenGachaInfo(_rouletteType);
}

void ZuUIL_Technology_SeasonAndZovuza::OnClick_Btn_Preview() {
    if (ZuResearchRoom* room = Room()) room->OpenGachaPreview(_rouletteType);
}

// The order of the checks matters: waiting first, then the sale, then the gems, so a player short
// of gems is not sent to the shop for a draw that is off sale.
void ZuUIL_Technology_SeasonAndZovuza::ShowGachaMessageBox(GachaType gachaType) {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    dw::IMessageBox* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) return;
    // One flag covers both buttons: with ONCE on sale and ELEVEN off, a tap on either stops here.
    if (!_availableTime) {
        box->ShowMessageFromGameText("판매 기간 종료", ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
        return;
    }
    // Searched again at the click because the sale may have changed since UpdateData, and the
    // price compared below must come from the current draw.
    const Product* product = AvailableDraw(gachaType, _rouletteType);
    if (!product) {
        // Taken off sale since the panel was filled.
        box->ShowMessageFromGameText("판매 기간 종료", ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
        return;
    }
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    pf::Ref<ZuUIL_Technology_SeasonAndZovuza> self(this);
    // Having exactly the price should pass or fail as IsEnoughCurrency decides; without player
    // data the code falls through to the shop offer.
    if (player && player->IsEnoughCurrency(PurchaseMethod::GEM, product->price)) {
        const char* ask = gachaType == GachaType::ONCE ? "TECH_SEASON&ZOVUZA_ROULETTE_TRY_01"
                                                       : "TECH_SEASON&ZOVUZA_ROULETTE_TRY_02";
        box->ShowMessage(LocalizationDB::Dynamic(ask), LocalizationDB::Dynamic("알림"), ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                         [self, gachaType](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                             // Captures the count and not the product, so no table pointer is held
                             // while the box waits for an answer. Cancel does nothing.
                             if (self && answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) self->StartDraw(gachaType);
                         });
        return;
    }
    box->ShowCustomMessage(LocalizationDB::Dynamic("보석부족"), LocalizationDB::Dynamic("알림"),
                           LocalizationDB::Dynamic("구매하기"), LocalizationDB::Dynamic("취소"),
                           ZuE_MESSAGE_BOX_TYPE::OK_CANCEL, [](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                               // Captures nothing from the panel, so the jump to the shop works
                               // even if the panel is gone by then.
                               if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK)
                                   ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_IAP);
                           });
}

void ZuUIL_Technology_SeasonAndZovuza::StartDraw(GachaType gachaType) {
    ZuUIManager& ui = ZuUIManager::Instance();
    // Must come before ChangeScene: it records the scene to return to, and after the change that
    // would no longer be the room.
    ui.SetReservationScene();
    ui.ChangeScene(ZuE_UI_SCENE::L_TechnologyGacha, ZuE_UI_PART::None);
    // Fetched after the scene change, and given the count and kind only if the draw screen exists.
    if (ZuUIL_TechnologyGacha* draw = ui.p_technologyGachaUI()) draw->SetData(gachaType, _rouletteType);
}
