/*
 * Shows one currency amount with its icon and ties the purchase button to that currency's action.
 * SetData picks the currency: it looks up the child widgets, binds the button, then lets SetUI
 * fill icon, corner mark and click action from the matching row of kRows. The number on the label
 * is the user record's amount plus a running pending change, so a price can show before the record
 * itself moves. A new currency needs an enum value, a user field and a row here; without a row its
 * amount reads as 0.
 */
#include "lobby/shell/ZuUIL_LobbyGlobalUI_GoodsItem.h"

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"

namespace {

using GoodsType = ZuUIL_LobbyGlobalUI_GoodsItem::ZuE_GOODS_TYPE;
using User = Duskwarden::Model::User;

// What a counter's purchase button does: the shop on a tab, or a tooltip.
struct GoodsRow {
    GoodsType type;
    // Pointer to the User field, so StoredAmount reads any currency with one expression instead of
    // a switch.
    std::int32_t User::*amount;
    const char* icon;
    const char* corner;
    ZuE_UI_PART shopTab; // None: a tooltip
    // Must be set where shopTab is None: SetUI builds a std::string from it, which is undefined
    // for a null pointer.
    const char* tooltipKey;
};

// Sprite name for the corner mark. Inside the class's methods the same identifier means the class
// constant, the child's name "Sprite_Icon_Plus", because class scope is searched first.
constexpr const char* kPlus = "Icon_+";
constexpr const char* kInfo = "Icon_I";

const GoodsRow kRows[] = {
    {GoodsType::Gem, &User::gem, "Common_Icon_Gem", kPlus, ZuE_UI_PART::L_Shop_IAP, nullptr},
    {GoodsType::Gold, &User::gold, "Common_Icon_Gold", kPlus, ZuE_UI_PART::L_Shop_IAP, nullptr},
    {GoodsType::VornPoint, &User::vornPoint, "Common_Icon_VornPoint", kInfo, ZuE_UI_PART::None,
     "LOBBY_NAVI_ASSET_VP_TOOLTIP"},
    {GoodsType::Memory, &User::experimentMemory, "Common_Icon_Experimental_memory", kPlus, ZuE_UI_PART::L_Shop_Item,
     nullptr},
    {GoodsType::Credit, &User::credit, "Common_Icon_Credit", kPlus, ZuE_UI_PART::L_Shop_IAP, nullptr},
    {GoodsType::Mileage, &User::mileage, "Common_Icon_Mileage", kInfo, ZuE_UI_PART::None,
     "LOBBY_NAVI_ASSET_MILEAGE_TOOLTIP"},
    {GoodsType::Tournament_Point, &User::tournamentPoint, "Tp_Icon", kInfo, ZuE_UI_PART::None,
     "LOBBY_NAVI_ASSET_TP_TOOLTIP"},
    {GoodsType::Tournament_Tiket, &User::tournamentTicket, "Tournament_Ticket", kPlus, ZuE_UI_PART::L_Shop_Item,
     nullptr},
    {GoodsType::VoteTicket, &User::voteTicket, "Common_VoteToken", kPlus, ZuE_UI_PART::L_Shop_Item, nullptr},
    {GoodsType::VoteStamp, &User::voteStamp, "Common_Icon_Vote_Stamp", kInfo, ZuE_UI_PART::None,
     "VOTE_ASSET_EXTEND_STAMP_TOOLTIP"},
    {GoodsType::Labyrinth_Point, &User::labyrinthPoint, "Common_Icon_PvE_Point", kInfo, ZuE_UI_PART::None,
     "PVE_LABYRINTH_POINT_TOOLTIP_01"},
};

// Null for None and for any type without a row, so callers must test the result. Types are unique
// in the table, and the row order has no effect.
const GoodsRow* RowOf(GoodsType type) {
    for (const GoodsRow& row : kRows)
        if (row.type == type) return &row;
    return nullptr;
}

// Reserves before changing, while the current screen is still the one the player should come back
// to.
void OpenShop(ZuE_UI_PART tab) {
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.SetReservationScene();
    ui.ChangeScene(ZuE_UI_SCENE::L_Shop, tab);
}

} // namespace

// Widens the 32-bit field to 64 bits, so adding the pending change in ShowCount is done in 64
// bits.
std::int64_t ZuUIL_LobbyGlobalUI_GoodsItem::StoredAmount(ZuE_GOODS_TYPE type) {
    const GoodsRow* row = RowOf(type);
    const auto& user = ZuPlayerInfo::Get().p_user();
    if (!row || !user) return 0;
    return (*user).*(row->amount);
}

// Looks up only what is still unset, so repeated SetData calls on a reused slot don't search
// again. A missing child leaves its reference empty, and later code skips it.
void ZuUIL_LobbyGlobalUI_GoodsItem::Find() {
    pf::SceneObject* self = gameObject();
    if (!_lblCount)
        if (auto* o = ZuObjectFinder::FindChild(self, kCountLabel)) _lblCount = o->GetComponent<pf::ui::Label>();
    if (!_sprIcon)
        if (auto* o = ZuObjectFinder::FindChild(self, kIcon)) _sprIcon = o->GetComponent<pf::ui::Sprite>();
    if (!_sprPlus)
        if (auto* o = ZuObjectFinder::FindChild(self, kPlus)) _sprPlus = o->GetComponent<pf::ui::Sprite>();
}

void ZuUIL_LobbyGlobalUI_GoodsItem::SetData(ZuE_GOODS_TYPE type) {
    Find();
    pf::Ref<ZuUIL_LobbyGlobalUI_GoodsItem> self(this);
    // The button object is kept because the tooltip is placed against it. The click goes through
    // OnClick_Btn_Info, so it runs whichever callback the last SetUI stored.
    _goBtnPurchase = ZuUIButton::EventClick(gameObject(), kPurchase, [self] {
        if (self) self->OnClick_Btn_Info();
    });
    _type = type;
    SetActive(true);
    SetUI();
}

void ZuUIL_LobbyGlobalUI_GoodsItem::SetActive(bool active) { gameObject()->SetActive(active); }

void ZuUIL_LobbyGlobalUI_GoodsItem::SetUI() {
    // Cleared before the row test, so a pending change never carries over to another currency.
    _changedGoodsCount = 0;
    const GoodsRow* row = RowOf(_type);
    if (!row) return;
    ShowCount();
    if (_sprIcon) _sprIcon->SetSpriteName(row->icon);
    if (_sprPlus) {
        _sprPlus->SetSpriteName(row->corner);
        _sprPlus->MakePixelPerfect();
    }
    if (row->shopTab != ZuE_UI_PART::None) {
        _callback = [tab = row->shopTab] { OpenShop(tab); };
    } else {
        pf::Ref<ZuUIL_LobbyGlobalUI_GoodsItem> self(this);
        // The key is copied into the callback; the counter is tested at click time, since its
        // button is the tooltip's anchor.
        _callback = [self, key = std::string(row->tooltipKey)] {
            auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>();
            if (tooltip && self)
                tooltip->ShowMessageFromGameText(key, self->_goBtnPurchase.Get(), E_DIRECTION::BottomLeft, 0.f, 0.f);
        };
    }
}

void ZuUIL_LobbyGlobalUI_GoodsItem::UpdateGoods(std::int64_t goodsCount) {
    // Changes add up: with 1000 stored, -300 and then -200 show 700 and then 500, and RefreshUI
    // returns to the stored amount.
    _changedGoodsCount += goodsCount;
    ShowCount();
}

void ZuUIL_LobbyGlobalUI_GoodsItem::RefreshUI() {
    _changedGoodsCount = 0;
    ShowCount();
}

void ZuUIL_LobbyGlobalUI_GoodsItem::ShowCount() {
    if (_lblCount) _lblCount->SetText(LocalizationDB::GetNumberComma(StoredAmount(_type) + _changedGoodsCount));
}

void ZuUIL_LobbyGlobalUI_GoodsItem::OnClick_Btn_Info() {
    if (_callback) _callback();
}

// The child names must match those Find and SetData look up. The corner sprite sits under the
// button, and the collider has the button sprite's 160 by 44 size, so the whole button takes
// clicks.
void ZuUIL_LobbyGlobalUI_GoodsItem::BuildTemplate(pf::SceneObject& root) {
    pf::CreateChild(root, kIcon, pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, kCountLabel, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* button = pf::CreateChild(root, kPurchase, pf::TemplateRoot::UI);
    auto* sprite = button->AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(160, 44);
    button->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(160.f, 44.f, 0.f));
    pf::CreateChild(*button, kPlus, pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
}
