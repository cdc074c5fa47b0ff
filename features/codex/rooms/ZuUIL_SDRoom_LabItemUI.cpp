/*
 * Draws the lab rows of the room's drop-down and handles their taps. The base Set keeps a copy of
 * the lab and draws its name and avatar count; a derived Set goes on only if that succeeded. The
 * avatar-lab row then counts bonuses from the game tables at once, while the production-lab row
 * asks the server, draws the reply and lets a routine move the bar each second until expiry, which
 * sends a new request. Initialize must run before Set, since it resolves the parts that Set draws
 * into. Handlers and replies may come after a row is gone, so they hold a reference and test it.
 */
#include "features/codex/rooms/ZuUIL_SDRoom_LabItemUI.h"

#include <any>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/AvatarBonusDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/codex/rooms/ZuUIL_SDRoom.h"
#include "features/codex/rooms/ZuUIL_SDRoom_Popup.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "net/api/InvenApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::LabGoods;
using Duskwarden::Model::LabProduction;
using Duskwarden::Model::LabType;

namespace {

ZuUIL_SDRoom* RowRoom() { return ZuUIManager::Instance().p_sdRoom(); }

// The row's objects both kinds share: the lab part, the purchase part and the marks.
void BuildLabRow(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    // The lab part and the purchase part lie in the same place, so only one of them may be active
    // at a time; Set and SetPurchaseSlot do the switching. The marks hang from the root and are
    // switched separately from both parts.
    pf::SceneObject* active = Place(root, "ActiveGroup", 0, 0);
    Hit<pf::ui::Sprite>(*active, "Sprite_BG", 0, 0, 300, 60, 1);
    Caption(*active, "Label_RoomName", -60, 0, 3);
    Caption(*active, "Label_AvatarCount", 100, 0, 3);
    Hit<pf::ui::Sprite>(root, "PurchaseGroup", 0, 0, 300, 60, 2);
    Place(root, "CompleteMark", 130, 20)->AddComponent<pf::ui::Sprite>()->SetDepth(4);
    Place(root, "CurrentMark", -140, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(4);
}

} // namespace

// ---------------------------------------------------------------- the base row

std::string ZuUIL_SDRoomTableItemUI::LabParameter::ToJson() const {
    return "{\"labGoods\":" + pf::ToJson(labGoods) + ",\"roomName\":" + pf::ToJson(roomName) + "}";
}

void ZuUIL_SDRoomTableItemUI::Initialize() {
    pf::SceneObject* go = gameObject();
    goActiveGroup = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "ActiveGroup"));
    ZuObjectFinder::FindComponent(go, "Label_RoomName", label_RoomName, false);
    ZuObjectFinder::FindComponent(go, "Label_AvatarCount", label_AvatarCount, false);
    goPurchaseGroup = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "PurchaseGroup"));
    goCompleteMark = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "CompleteMark"));
    goCurrentMark = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "CurrentMark"));
    pf::Ref<ZuUIL_SDRoomTableItemUI> self(this);
    // Only the lab tap is bound here. The purchase tap is bound by each derived Initialize, as the
    // base row has no product to offer.
    if (pf::SceneObject* active = goActiveGroup.Get())
        ZuUIButton::EventClick(active, "Sprite_BG", [self] {
            if (self) self->OnClick_Lab();
        });
}

// Accepts a LabParameter only. Any other parameter is reported and leaves the row as it was, and
// the false result tells the derived Set to stop.
bool ZuUIL_SDRoomTableItemUI::Set(const Parameter& param) {
    const auto* lab = dynamic_cast<const LabParameter*>(&param);
    if (!lab) {
        SDRoomRejectParameter(*this, param);
        return false;
    }
    // Copied, so that a later tap or request does not depend on the caller's parameter still
    // existing.
    labParam_ = *lab;
    hasParam_ = true;
    SetLabel(label_RoomName.Get(), lab->roomName);
    SetLabel(label_AvatarCount.Get(), std::to_string(lab->labGoods.GetComponents(GoodsType::AVATAR).size()));
    // Clears what an earlier use of the row may have left, such as the purchase part or another
    // lab's complete mark. The current mark is not touched; SetCurrent alone switches it.
    SetActive(goActiveGroup.Get(), true);
    SetActive(goPurchaseGroup.Get(), false);
    SetActive(goCompleteMark.Get(), false);
    return true;
}

void ZuUIL_SDRoomTableItemUI::SetCurrent(bool active) { SetActive(goCurrentMark.Get(), active); }

void ZuUIL_SDRoomTableItemUI::SetPurchaseSlot() {
    SetActive(goActiveGroup.Get(), false);
    SetActive(goPurchaseGroup.Get(), true);
}

// The object's own active flag is the only record of this state. It is read without regard to the
// parents, so closing the list does not change the answer.
bool ZuUIL_SDRoomTableItemUI::IsPurchaseSlot() const {
    const pf::SceneObject* purchase = goPurchaseGroup.Get();
    return purchase && purchase->ActiveSelf();
}

std::string ZuUIL_SDRoomTableItemUI::p_RoomName() const {
    const pf::ui::Label* label = label_RoomName.Get();
    return label ? label->Text() : std::string();
}

std::string ZuUIL_SDRoomTableItemUI::p_AvatarCount() const {
    const pf::ui::Label* label = label_AvatarCount.Get();
    return label ? label->Text() : std::string();
}

void ZuUIL_SDRoomTableItemUI::OnClick_Lab() {
    // A row that was never set has no lab to show.
    if (!hasParam_) return;
    if (ZuUIL_SDRoom* room = RowRoom()) room->UpdateLab(labParam_.labGoods, true);
}

// Reached only on a row whose class does not override it.
void ZuUIL_SDRoomTableItemUI::OnClick_PurchaseSlot() {
    throw dw::NotImplementedException("ZuUIL_SDRoomTableItemUI.OnClick_PurchaseSlot");
}

// Fills the purchase popup for one product and shows no popup if the lobby is waiting, the product
// is unknown or the popup is missing. The lab itself is added by the callback stored in the data.
void ZuUIL_SDRoomTableItemUI::OpenLabPurchase(const char* productId, LabType labType, const char* titleKey,
                                              const char* descKey) {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    const ProductDB* products = GameDB::product();
    const Duskwarden::Model::Product* product = products ? products->Find(productId) : nullptr;
    if (!product) return; // the table's lookup logged the miss
    ZuUIL_SDRoomSimplePurchasePopup* popup = ZuUIPopupManager::Instance().p_sdRoomPurchase();
    if (!popup) return;
    ZuUIL_SDRoomSimplePurchasePopup::Data data;
    data.product = *product;
    data.labType = labType;
    // Title and description go into one message, parted by an empty line.
    data.message = LocalizationDB::Dynamic(titleKey) + "\n\n" + LocalizationDB::Dynamic(descKey);
    // Holds no reference to the row: the type comes in as an argument and the room is looked up at
    // that moment, so the row may be gone by then.
    data.purchase = [](LabType type) {
        if (ZuUIL_SDRoom* room = RowRoom()) room->AddLab(type);
    };
    popup->SetData(std::any(std::move(data)));
}

// ---------------------------------------------------------------- the avatar-lab row

void ZuUIL_AvatarRoom_TableItemUI::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // Has to come first: it creates the ActiveGroup that is looked up next, and that result is
    // used without a test.
    BuildLabRow(root);
    pf::SceneObject* active = root.transform()->Find("ActiveGroup")->gameObject();
    pf::SceneObject* bonuses = Place(*active, "Table", 60, -20);
    bonuses->AddComponent<pf::ui::Table>()->columns = 4;
    // Initialize finds the icons by these same names, so both places must change together.
    for (const char* name : {"Sprite_GoldUp", "Sprite_VPUp", "Sprite_EnhanceUp", "Sprite_SupplyUp"}) {
        pf::SceneObject* icon = Place(*bonuses, name, 0, 0);
        icon->AddComponent<pf::ui::Sprite>()->SetDepth(3);
        Caption(*icon, "Label", 12, 0, 4);
    }
    root.AddComponent<ZuUIL_AvatarRoom_TableItemUI>();
}

void ZuUIL_AvatarRoom_TableItemUI::Initialize() {
    ZuUIL_SDRoomTableItemUI::Initialize();
    pf::SceneObject* go = gameObject();
    table = pf::Ref<pf::ui::Table>(FindComponent<pf::ui::Table>(transform(), true));
    // All four count labels share one name, so each is searched for below its own sprite instead
    // of from the row. A sprite that is missing leaves its label empty too.
    auto icon = [go](const char* name, pf::Ref<pf::ui::Sprite>& sprite, pf::Ref<pf::ui::Label>& count) {
        ZuObjectFinder::FindComponent(go, name, sprite, false);
        if (pf::ui::Sprite* found = sprite.Get())
            count = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(found->transform(), true));
    };
    icon("Sprite_GoldUp", sprite_GoldUp, label_GoldUpCount);
    icon("Sprite_VPUp", sprite_VPUp, label_VPUpCount);
    icon("Sprite_EnhanceUp", sprite_EnhanceUp, label_EnhanceUpCount);
    icon("Sprite_SupplyUp", sprite_SupplyBox, label_SupplyBoxCount);
    pf::Ref<ZuUIL_AvatarRoom_TableItemUI> self(this);
    ZuUIButton::EventClick(go, "PurchaseGroup", [self] {
        if (self) self->OnClick_PurchaseSlot();
    });
}

// Counts bonus entries, not their amounts: an avatar with one GOLD entry among its battle bonuses
// and one among its supply bonuses adds 2 to gold. The sub type is searched for each word
// separately, so one entry can raise more than one count.
bool ZuUIL_AvatarRoom_TableItemUI::Set(const Parameter& param) {
    if (!ZuUIL_SDRoomTableItemUI::Set(param)) return false;
    int gold = 0, vornPoint = 0, experience = 0, supplyBox = 0;
    const AvatarBonusDB* bonuses = GameDB::avatarBonus();
    const ProductDB* products = GameDB::product();
    // Without either table the counts stay 0, which hides all four icons.
    if (bonuses && products) {
        for (const InvenGoods& avatar : p_LabGoods()->GetComponents(GoodsType::AVATAR)) {
            const AvatarBonusData* row = bonuses->FindByInvenGoods(&avatar, *products);
            // An avatar without a bonus row adds nothing.
            if (!row) continue;
            for (const auto kind : {AvatarBonusData::BonusType::BATTLE_ASSET_BONUS,
                                    AvatarBonusData::BonusType::DAILY_SUPPLY_BONUS})
                for (const Duskwarden::Model::Goods& goods : row->GetBonusGoods(kind)) {
                    const std::string& sub = goods.subType();
                    if (sub.find("GOLD") != std::string::npos) ++gold;
                    if (sub.find("VORNPOINT") != std::string::npos) ++vornPoint;
                    if (sub.find("CHARACTER_EXP") != std::string::npos) ++experience;
                    if (sub.find("ALL_BASIC_BOX") != std::string::npos) ++supplyBox;
                }
        }
    }
    auto show = [](pf::ui::Sprite* sprite, pf::ui::Label* label, int count) {
        SetActive(sprite, count > 0);
        SetLabel(label, std::to_string(count));
        SetActive(label, count > 0);
    };
    show(sprite_GoldUp.Get(), label_GoldUpCount.Get(), gold);
    show(sprite_VPUp.Get(), label_VPUpCount.Get(), vornPoint);
    show(sprite_EnhanceUp.Get(), label_EnhanceUpCount.Get(), experience);
    show(sprite_SupplyBox.Get(), label_SupplyBoxCount.Get(), supplyBox);
    // Laid out last, after the icons with a count of 0 have been hidden.
    if (pf::ui::Table* layout = table.Get()) layout->Reposition();
    return true;
}

void ZuUIL_AvatarRoom_TableItemUI::OnClick_PurchaseSlot() {
    OpenLabPurchase(PRODUCT_ID, LabType::AVATAR, "AVATAR_ROOM_PURCHASE_POPUP_TITLE_02",
                    "AVATAR_ROOM_PURCHASE_POPUP_DESC_02");
}

// ---------------------------------------------------------------- the production-lab row

void ZuUIL_SignatureRoom_TableItemUI::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // Creates the ActiveGroup that the next lines look up and build on.
    BuildLabRow(root);
    pf::SceneObject* active = root.transform()->Find("ActiveGroup")->gameObject();
    Caption(*active, "Label_State", 60, -20, 3);
    Place(*active, "ProgressBar", 60, -28)->AddComponent<pf::ui::ProgressBar>();
    root.AddComponent<ZuUIL_SignatureRoom_TableItemUI>();
}

void ZuUIL_SignatureRoom_TableItemUI::Initialize() {
    ZuUIL_SDRoomTableItemUI::Initialize();
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_State", label_State, false);
    // Found by type, since the row is built with a single progress bar.
    progressBar = pf::Ref<pf::ui::ProgressBar>(FindComponent<pf::ui::ProgressBar>(transform(), true));
    pf::Ref<ZuUIL_SignatureRoom_TableItemUI> self(this);
    ZuUIButton::EventClick(go, "PurchaseGroup", [self] {
        if (self) self->OnClick_PurchaseSlot();
    });
}

bool ZuUIL_SignatureRoom_TableItemUI::Set(const Parameter& param) {
    // Returning here keeps a rejected parameter from sending a request.
    if (!ZuUIL_SDRoomTableItemUI::Set(param)) return false;
    RequestLab();
    return true;
}

// Asks for the state of the row's lab and draws the reply only if it is still wanted. If the row
// shows lab 5 with serial 1 and is then set to lab 7 with serial 2, the late reply for lab 5
// carries serial 1 and is dropped.
void ZuUIL_SignatureRoom_TableItemUI::RequestLab() {
    const std::uint64_t serial = ++requestSerial_;
    const std::int64_t labNum = p_LabNum();
    pf::Ref<ZuUIL_SignatureRoom_TableItemUI> self(this);
    RequestDelegate::request<InvenApi::LabInfo>(
        InvenApi::GetLab(labNum),
        [self, serial, labNum](std::optional<RequestDelegateError> error, std::optional<InvenApi::LabInfo> reply) {
            // The row must still exist, this must be its latest request, and the row must still
            // show the lab that was asked for.
            if (!self || self->requestSerial_ != serial || self->p_LabNum() != labNum) return;
            if (error || !reply) {
                ZuLogger::LogError("[ZuUIL_SignatureRoom_TableItemUI] lab request failed : " +
                                   (error ? error->message : std::string()));
                return;
            }
            // A reply without a production record reads as one numbered 0.
            const LabProduction& production = reply->labProductionInfo;
            // The pointer leads into the reply and is good only during this call; OnRecv_GetLab
            // copies the record for its routine.
            self->OnRecv_GetLab(production.labNum() != 0 ? &production : nullptr);
        });
}

namespace {

// The share of the time that has passed: with 200 seconds in total and 50 left it is (200 - 50) /
// 200 = 0.75. A total of 0 counts as finished, which also avoids dividing by zero.
float ProgressOf(const LabProduction& production, double total) {
    return total > 0 ? static_cast<float>((total - production.GetExpireSeconds()) / total) : 1.f;
}

// The parameters are taken by value because the routine runs on after its caller has returned,
// when references to the caller's objects would dangle.
pf::Routine CoStartProgress(pf::Ref<ZuUIL_SignatureRoom_TableItemUI> row, LabProduction production,
                            std::function<void()> expired) {
    const double total = production.GetTotalSeconds();
    for (;;) {
        // Tested on every round, as the row may have been destroyed during the wait.
        if (!row) co_return;
        // Expiry is tested before drawing and reported once, after which the routine ends. The row
        // then asks the server again instead of deciding for itself that the production is
        // complete.
        if (production.IsExpired()) {
            expired();
            co_return;
        }
        ZuUIComponent::SetValue(row->p_progressBar(), ProgressOf(production, total));
        co_await pf::WaitForSeconds(1.f);
    }
}

} // namespace

void ZuUIL_SignatureRoom_TableItemUI::OnRecv_GetLab(const LabProduction* production) {
    // Stops the running progress routine whatever the reply holds; otherwise it would go on
    // drawing the older production over the new state.
    StopRoutine(PROGRESS_ROUTINE);
    if (!production) {
        ZuLogger::LogError("ServerError. LabProduction is null.");
        return;
    }
    switch (production->GetState()) {
        case LabProduction::State::Wait:
            SetLabel(label_State.Get(), LocalizationDB::Dynamic("AVATAR_ROOM_PANEL_STATE_01"));
            // Nothing has started yet, so there is no progress to show.
            SetActive(progressBar.Get(), false);
            break;
        case LabProduction::State::InProgress: {
            SetLabel(label_State.Get(), LocalizationDB::Dynamic("AVATAR_ROOM_PANEL_STATE_02"));
            SetActive(progressBar.Get(), true);
            // Drawn at once, so that a row which starts no routine below still shows the right
            // progress for this moment.
            SetValue(progressBar.Get(), ProgressOf(*production, production->GetTotalSeconds()));
            // A row of the closed list runs no routine; opening the list sets it again.
            if (!activeInHierarchy()) break;
            pf::Ref<ZuUIL_SignatureRoom_TableItemUI> self(this);
            // Started under a fixed name, which is how the next reply finds and stops it.
            StartRoutine(CoStartProgress(self, *production,
                                         [self] {
                                             if (self) self->RequestLab();
                                         }),
                         PROGRESS_ROUTINE);
            break;
        }
        case LabProduction::State::Complete:
            SetLabel(label_State.Get(), LocalizationDB::Dynamic("AVATAR_ROOM_PANEL_STATE_03"));
            SetActive(progressBar.Get(), true);
            SetValue(progressBar.Get(), 1.f);
            // The only place that turns the mark on; the base Set turns it off when the row is
            // given a lab again.
            SetActive(goCompleteMark.Get(), true);
            break;
        // An unknown state is logged, and the label and bar keep what they showed.
        default: ZuLogger::LogError(" Invalid production state."); break;
    }
}

void ZuUIL_SignatureRoom_TableItemUI::OnClick_PurchaseSlot() {
    OpenLabPurchase(PRODUCT_ID, LabType::PRODUCT, "AVATAR_ROOM_PURCHASE_POPUP_TITLE_01",
                    "AVATAR_ROOM_PURCHASE_POPUP_DESC_01");
}
