/*
 * Builds and runs a shop tab for one time-limited draw. Awake finds the widgets that BuildTemplate
 * placed by name, so the names in the two must agree, and wires the three buttons. UpdateData then
 * copies the draw's table row and shop product into the part, fills the widgets and starts loading
 * the picture, which comes back through SetPromotionTexture. A press on the draw button does not
 * rely on that filling alone: it tests the end time and looks the product up again before it asks.
 * Only the confirmed answer reaches StartDraw, which changes the scene and passes the product on.
 */
#include "features/shop/research/ZuUIL_TechnologyPart_Event.h"

#include <algorithm>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/app/ZuTimer.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuTextureLoader.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/PurchaseMethod.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/shop/research/ZuResearchRoom.h"
#include "features/shop/research/ZuUIL_TechnologyGacha.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIScene.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"
#include "ui/widgets/ZuUIRotateControl.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;
using Duskwarden::Model::PurchaseMethodExtension;
using Duskwarden::Model::ZuE_PurchaseConditionType;
using Duskwarden::Model::ZuE_ROULETTE_TYPE;

// One delay for both showing and hiding the spinner, so UpdateData and SetPromotionTexture stay in
// step.
constexpr float kEventSpinnerDelay = 1.5f;
constexpr const char* kEventEnded = "판매 기간 종료";

dw::IMessageBox* EventBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

void ShowEventEnded() {
    if (dw::IMessageBox* box = EventBox()) box->ShowMessageFromGameText(kEventEnded, ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
}

// Finds the shop entry sold for this row by matching the row's type among the ROULETTE goods. The
// result points into the product table and is null when the table or the entry is missing, so
// callers test it and copy what they keep.
const Product* EventShopProduct(const Duskwarden::Model::RouletteData& row) {
    const ProductDB* table = GameDB::product();
    return table ? table->FindType(GoodsType::ROULETTE, row.type) : nullptr;
}

} // namespace

void ZuUIL_TechnologyPart_Event::RegisterType() {
    pf::TypeRegistry::Register<ZuUIL_TechnologyPart_Event>("ZuUIL_TechnologyPart_Event");
}

// Lays out the tab under the names that Awake searches for. Depths rise from the picture (10)
// through the texts (11) and the buttons (12) to the icon and price (13), so the price stays
// visible on top of the draw button it sits in.
void ZuUIL_TechnologyPart_Event::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int depth = 10;
    root.AddComponent<pf::ui::Panel>();
    Place(root, "Texture_Promotion", 0, 60)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth);
    Caption(root, "Label_Info", -400, 300, depth + 1);
    Caption(root, "Label_Desc", -400, 260, depth + 1);
    Place(root, "Label_Time", -400, 220)->AddComponent<pf::ui::Label>()->SetDepth(depth + 1);
    Caption(root, "Label_Count", 400, -190, depth + 1);
    dw::templates::Button(root, "Button_Info", -400, -250, depth + 2);
    dw::templates::Button(root, "Button_Preview", -180, -250, depth + 2);
    auto* gacha = dw::templates::Hit<pf::ui::Sprite>(root, "Button_Gacha", 400, -250, 280, 110, depth + 2);
    pf::SceneObject* price = Place(*gacha->gameObject(), "Price", 0, -30);
    price->AddComponent<pf::ui::Table>();
    Place(*price, "Sprite_Icon", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 3);
    Caption(*price, "Label_Money", 40, 0, depth + 3);
    // Added after the children, so they exist whenever the part's Awake comes to search for them.
    root.AddComponent<ZuUIL_TechnologyPart_Event>();
}

void ZuUIL_TechnologyPart_Event::Awake() {
    ZuUIPart::Awake();
    pf::SceneObject* go = gameObject();
    // The template gives Label_Time a plain label only; the countdown component is added here
    // unless the object already carries one, which avoids two timers writing to the same label.
    if (pf::SceneObject* time = ZuObjectFinder::FindChild(go, "Label_Time")) {
        auto* label = time->GetComponent<ZuUIL_ExpiredTimeLabel>();
        _expiredTime = pf::Ref<ZuUIL_ExpiredTimeLabel>(label ? label : time->AddComponent<ZuUIL_ExpiredTimeLabel>());
    }
    ZuObjectFinder::FindComponent(go, "Texture_Promotion", _promotionTexture, false);
    ZuObjectFinder::FindComponent(go, "Label_Count", _countLabel, false);
    ZuObjectFinder::FindComponent(go, "Price", _assetTabel, false);
    // The icon and the amount are searched below Price, not below the whole tab, so an object of
    // the same name elsewhere in the tab cannot be picked up.
    if (pf::SceneObject* price = ZuObjectFinder::FindChild(go, "Price")) {
        ZuObjectFinder::FindComponent(price, "Sprite_Icon", _assetSprite, false);
        ZuObjectFinder::FindComponent(price, "Label_Money", _priceLabel, false);
    }
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.SetUILabel(go, "Label_Info", "6TH_ANNIVERSARY_PICKUP_TIME", true);
    ui.SetUILabel(go, "Label_Desc", "CHRISTMAS_PICKUP_DES", true);
    // The handlers hold a reference they test before use, so a click arriving after the part is
    // gone does nothing.
    pf::Ref<ZuUIL_TechnologyPart_Event> self(this);
    if (pf::SceneObject* info = ZuUIButton::EventClick(go, "Button_Info", [self] {
            if (self) self->OnClickInfoButton();
        }))
        ui.SetUILabel(info, "Label", "확률 정보", true);
    if (pf::SceneObject* preview = ZuUIButton::EventClick(go, "Button_Preview", [self] {
            if (self) self->OnClickPreviewButton();
        }))
        ui.SetUILabel(preview, "Label", "미리보기", true);
    if (pf::SceneObject* gacha = ZuUIButton::EventClick(go, "Button_Gacha", [self] {
            if (self) self->OnClickGachaButton();
        }))
        _gachaButton = pf::Ref<ZuUIButton>(gacha->GetComponent<ZuUIButton>());
}

// Null when the part's scene is not a research room, so each caller tests the result before using
// it.
ZuResearchRoom* ZuUIL_TechnologyPart_Event::Room() const { return dynamic_cast<ZuResearchRoom*>(p_scene()); }

void ZuUIL_TechnologyPart_Event::_ChangePart() {
    if (ZuResearchRoom* room = Room()) room->RequestShow(ZuE_UI_PART::L_Technology_Event);
}

// Works in a fixed order: bind the row, refuse an ended draw, bind the shop product, then fill the
// widgets. Each early return leaves the widgets untouched, though the bound row has already been
// replaced or cleared by then.
void ZuUIL_TechnologyPart_Event::UpdateData() {
    const ProductDB* table = GameDB::product();
    const Duskwarden::Model::RouletteData* row = table ? table->FindRouletteData(ZuE_ROULETTE_TYPE::EVENT_ROULETTE) : nullptr;
    // A copy is kept because OnClickGachaButton needs the end time and the type later, when the
    // table's own row may no longer be the same object. Without a row the field is emptied, which
    // makes a later press return at once.
    if (row) _bindRouletteData = *row;
    else _bindRouletteData.reset();
    // Strictly earlier counts as ended here, while a press also refuses at the exact end. With an
    // end of 12:00:00, the tab still fills at 12:00:00 but a press at that second is turned away.
    if (!row || row->endDtm < ZuTimer::GetKST()) {
        ShowEventEnded();
        return;
    }
    const Product* shop = EventShopProduct(*row);
    if (!shop) {
        ZuLogger::SimpleTraceError("_bindProduct is Null");
        return;
    }
    _bindProduct = *shop;

    const Product* roulette = nullptr;
    // The table cannot be null here, since the row came out of it. This entry carries the purchase
    // limit and the active state; the price and the currency come from the shop product above.
    const bool hasRoulette = table->TryFindRoulette(ZuE_ROULETTE_TYPE::EVENT_ROULETTE, roulette) && roulette;
    if (hasRoulette && roulette->purchaseConditionType == ZuE_PurchaseConditionType::ONLY_COUNT) {
        // The purchases so far are the number of history entries for this product. With 3 entries
        // and a purchaseCount of 10 the text is given 3 and 10, in that order.
        const auto bought = ZuPurchaseManager::Instance().GetPurchaseHistory(roulette->productId).size();
        if (_countLabel) {
            _countLabel->gameObject()->SetActive(true);
            _countLabel->SetText(LocalizationDB::StringFormat("CHRISTMAS_PICKUP_REMAIN_LABEL",
                                                              static_cast<std::int32_t>(bought), roulette->purchaseCount));
        }
    } else if (_countLabel) {
        _countLabel->gameObject()->SetActive(false);
    }

    if (_expiredTime) _expiredTime->SetTimer(row->endDtm, false, false, {});
    if (_assetSprite) _assetSprite->SetSpriteName(PurchaseMethodExtension::GetSpriteName(shop->purchaseMethod));
    if (_priceLabel) _priceLabel->SetText(pf::Format("{0}", shop->price));
    // Runs after the icon and the price text are set, because the table places its children by the
    // size they have at that moment.
    if (_assetTabel) _assetTabel->Reposition();

    ZuResearchRoom* room = Room();
    // Shown before the load starts, since SetPromotionTexture is what hides it again; the other
    // order could leave it turning over a picture that is already there.
    if (ZuUIRotateControl* spinner = room ? room->p_rotateControl() : nullptr) spinner->Show(true, kEventSpinnerDelay);
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    ZuTextureLoader* loader = room ? room->p_textureLoader() : nullptr;
    if (player && loader && !player->p_gachaNotices.empty()) {
        const auto& notices = player->p_gachaNotices;
        // The first notice whose sub type matches supplies the picture; further matches are
        // ignored.
        const auto notice =
            std::find_if(notices.begin(), notices.end(), [](const auto& n) { return n.subType == "EVENT_ROULETTE"; });
        if (notice != notices.end()) {
            pf::Ref<ZuUIL_TechnologyPart_Event> self(this);
            StartRoutine(loader->LoadTexture(*notice, [self](pf::Texture2D* texture) {
                if (self) self->SetPromotionTexture(texture);
            }, false));
        }
    }

    // The test of hasRoulette comes first and keeps a null entry from being read, so a draw
    // without an entry disables the button as an inactive one does.
    if (!(hasRoulette && roulette->IsActiveEventRoulette()) && _gachaButton) _gachaButton->Enable(false);
}

// Takes the loaded picture and then hides the spinner that UpdateData showed. A null texture
// changes neither, so the picture already on the widget stays.
void ZuUIL_TechnologyPart_Event::SetPromotionTexture(pf::Texture* texture) {
    if (!texture) return;
    if (_promotionTexture) _promotionTexture->SetMainTexture(texture);
    ZuResearchRoom* room = Room();
    if (ZuUIRotateControl* spinner = room ? room->p_rotateControl() : nullptr) spinner->Show(false, kEventSpinnerDelay);
}

void ZuUIL_TechnologyPart_Event::OnClickInfoButton() {
    if (ZuResearchRoom* room = Room()) room->OpenGachaInfo(ZuE_ROULETTE_TYPE::EVENT_ROULETTE);
}

void ZuUIL_TechnologyPart_Event::OnClickPreviewButton() {
    if (ZuResearchRoom* room = Room()) room->OpenGachaPreview(ZuE_ROULETTE_TYPE::EVENT_ROULETTE);
}

// The checks run from cheap to final: waiting state, bound row, end time, product, message box,
// currency. Nothing is bought here; the outcome is a question, and the draw starts only from its
// answer.
void ZuUIL_TechnologyPart_Event::OnClickGachaButton() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    if (!_bindRouletteData) return;
    if (_bindRouletteData->endDtm <= ZuTimer::GetKST()) {
        ShowEventEnded();
        return;
    }
    // Looked up again instead of taken from _bindProduct, so the price compared and handed on is
    // the one the table holds at the press.
    const Product* found = EventShopProduct(*_bindRouletteData);
    if (!found) return;
    // Copied because the answer to the box comes later, and the pointer is good only as long as
    // the table keeps that entry.
    const Product product = *found;
    dw::IMessageBox* box = EventBox();
    if (!box) return;
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    pf::Ref<ZuUIL_TechnologyPart_Event> self(this);
    // A missing player counts as too little currency and falls through to the offer below.
    if (player && player->IsEnoughCurrency(product.purchaseMethod, product.price)) {
        box->ShowMessage(LocalizationDB::Dynamic("TECH_SEASON&ZOVUZA_ROULETTE_TRY_01"), LocalizationDB::Dynamic("알림"),
                         ZuE_MESSAGE_BOX_TYPE::OK_CANCEL, [self, product](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                             if (self && answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) self->StartDraw(product);
                         });
        return;
    }
    box->ShowCustomMessage(PurchaseMethodExtension::GetAlertText(product.purchaseMethod), LocalizationDB::Dynamic("알림"),
                           LocalizationDB::Dynamic("구매하기"), LocalizationDB::Dynamic("취소"),
                           ZuE_MESSAGE_BOX_TYPE::OK_CANCEL, [](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                               // This answer captures nothing of the part, so it works even if the
                               // tab has been destroyed while the box was open.
                               if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK)
                                   ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_IAP);
                           });
}

void ZuUIL_TechnologyPart_Event::StartDraw(const Product& product) {
    ZuUIManager& ui = ZuUIManager::Instance();
    // The reservation has to come before the change of scene, while this tab is still the current
    // one; afterwards there would be another scene to come back to.
    ui.SetReservationScene();
    ui.ChangeScene(ZuE_UI_SCENE::L_TechnologyGacha, ZuE_UI_PART::None);
    if (ZuUIL_TechnologyGacha* draw = ui.p_technologyGachaUI()) draw->SetData(ZuE_ROULETTE_TYPE::EVENT_ROULETTE, &product);
}
