// The item popup's actions: what each button does for each action kind, the
// take handler of the found-item frames, the automatic abandon on close and
// the request status.
#include <string>

#include "battle/connection/client/ConnectionTutorial.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/panels/items/FindedItemFrame.h"
#include "battle/panels/items/Item_VeteranAlertPopup.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/skills/PanelHacking.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/ScenarioPlayerContext.h"
#include "battle/session/state/TeamContexts.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/ItemData.h"
#include "platform/lib/Format.h"
#include "ui/base/ButtonProperty.h"

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::ItemUseType;

namespace {

// Compared with a table row's code when an item is used and with FieldItem's item when it is
// dropped, so both fields must carry the same kind of id.
constexpr int kItemPopupActionsHackingDevice = 53009;
constexpr int kPopupPrisonCamp = 23; // RIZERAD
constexpr std::size_t kScenarioInventorySize = 5;

// The Korean text is itself the lookup key: Shake passes it to LocalizationDB::Dynamic. Editing
// the wording here therefore also changes which entry is looked up.
constexpr const char* kInventoryFull = "인벤토리가 가득 찼어";

Ingame* ItemPopupActionsSession() { return Ingame::inst(); }
// Answers null both without a session and without a player in it, so callers test one pointer for
// both cases. The pointer is borrowed from the session; fetch it again in each handler rather than
// storing it.
PlayerContext* ItemPopupActionsPlayer() {
    Ingame* session = ItemPopupActionsSession();
    return session ? session->player.get() : nullptr;
}
// The scripted battles' player, when no battle connection runs.
ScenarioPlayerContext* ScenarioPlayer() { return dynamic_cast<ScenarioPlayerContext*>(ItemPopupActionsPlayer()); }

// A panel that exists but is closed or not enabled does not count as hacking, so the drop of the
// hacking device is blocked only while all three conditions hold.
bool HackingRuns() {
    const PanelHacking* hacking = PanelHacking::inst();
    return hacking && hacking->IsOpened() && hacking->p_isEnable();
}

// The line is dropped silently when there is no session or event manager, so callers need no check
// of their own.
void ItemPopupActionsActionLog(const std::string& text) {
    if (Ingame* session = ItemPopupActionsSession(); session && session->eventManager)
        session->eventManager->MakeActionLog(AllLogType::LOG, text);
}

void PlayDump() { ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::ITEM_DUMP); }

// Why the player cannot use the item now, as a text key; none when nothing
// stands in the way. Checked before a use is sent.
const char* UseRefusal(const ItemData& row) {
    const PlayerContext* player = ItemPopupActionsPlayer();
    // No player means no refusal, not a failed check: the use goes on and the facade decides.
    if (!player) return nullptr;
    const auto& equipments = *player->equipments;
    if (row.code == Duskwarden::Model::kSilencerItem || row.code == Duskwarden::Model::kSilencerItemAlt) {
        // The order picks the message: without a weapon that can take a silencer the player reads
        // about that first, and the question of an attached one is not asked.
        if (!equipments.IsUsableSilencer()) return "소음기는 총에만 장착할 수 있어.";
        // Despite its name this call asks rather than attaches: equipments is a const reference
        // here, and a true answer produces the "already attached" refusal.
        if (equipments.UseSilencer(row.code)) return "이미 소음기가 부착돼있어.";
    }
    if (row.code == kItemPopupActionsHackingDevice && player->currentFieldType == kPopupPrisonCamp) return "지금 그 아이템은 사용할 수 없어";
    // Refused at or above the limit: with 30 loadable, 30 loaded is refused, while 29 still lets
    // the ammunition be used.
    if (row.itemType() == ItemType::AMMO &&
        equipments.GetProjectileQuantity() >= equipments.LoadableProjectileQuantity())
        return "장전할 수 없어";
    // Stamina exactly at the maximum already refuses; one point below it passes, even if the item
    // would restore more than is missing. Health food follows the same rule with health.
    if (row.itemType() == ItemType::STAMINA_FOOD && player->GetStamina() >= player->GetMaxStamina())
        return "목마르지 않아";
    if (row.itemType() == ItemType::HEALTH_FOOD && player->GetHealth() >= player->GetMaxHealth())
        return "배불러서 더 먹을수 없어";
    return nullptr;
}

} // namespace

// --- the request status ---

void Ingame_ItemPopup::SetItemPopUpStatus(ItemPopupStatus status) {
    // Kept because CurrentStatus may change below, and the warning at the end must still name the
    // status the transition started from.
    const ItemPopupStatus current = CurrentStatus;
    bool normal = true;
    // The regular path is OPENED, CALL, then SUCCESS or FAILED, and FAILED is stored as OPENED.
    // For example OPENED, CALL, FAILED ends in OPENED, and a second FAILED is then rejected
    // because no call is pending. NONE is accepted from any status.
    switch (status) {
    case ItemPopupStatus::NONE: CurrentStatus = ItemPopupStatus::NONE; break;
    case ItemPopupStatus::OPENED:
        // Reopening while a request is pending is reported as an error but still carried out,
        // otherwise the popup would stay locked in CALL. Reopening an already open popup changes
        // nothing and just logs the warning.
        if (current == ItemPopupStatus::CALL) {
            ZuLogger::LogError("[Ingame_ItemPopup.SetItemPopUpStatus] set open status : current status is call");
            normal = false;
            CurrentStatus = ItemPopupStatus::OPENED;
        } else if (current == ItemPopupStatus::OPENED) {
            normal = false;
        } else {
            CurrentStatus = ItemPopupStatus::OPENED;
        }
        break;
    case ItemPopupStatus::CALL:
        // A rejected CALL leaves the status alone and the caller is not told, since the method
        // returns nothing. Handlers such as OnClickUseItem therefore test for OPENED themselves
        // before they send.
        normal = current == ItemPopupStatus::OPENED;
        if (normal) CurrentStatus = ItemPopupStatus::CALL;
        break;
    case ItemPopupStatus::SUCCESS:
        normal = current == ItemPopupStatus::CALL;
        if (normal) CurrentStatus = ItemPopupStatus::SUCCESS;
        break;
    case ItemPopupStatus::FAILED:
        // A refused request leaves the popup usable again.
        normal = current == ItemPopupStatus::CALL;
        if (normal) CurrentStatus = ItemPopupStatus::OPENED;
        break;
    }
    if (normal) return;
    ZuLogger::LogWarning(pf::Format("[ItemPopUp= STATUS]{0} 비정상", status));
    ZuLogger::LogWarning(pf::Format("[ItemPopUp= STATUS] {0} ---> {1}", current, status));
}

// --- shared steps ---

void Ingame_ItemPopup::ClosePanels() {
    Ingame_MainCollider* collider = Ingame_MainCollider::Instance();
    // With the catcher active its own click handler does the closing, so a button closes the
    // panels exactly as a tap outside would.
    if (collider && collider->gameObject()->ActiveSelf()) {
        collider->OnClickCloseCollider();
        return;
    }
    // Opened without the catcher (a scripted step): close this one at least.
    close();
}

// Takes a text key, not finished text; the lookup happens here and Vibration gets the translated
// string.
void Ingame_ItemPopup::Shake(const std::string& key) { Vibration(LocalizationDB::Dynamic(key)); }

void Ingame_ItemPopup::LogStatus(const char* handler) const {
    ZuLogger::Log(pf::Format("[{0}] ItemPopupStatus = {1}", handler, CurrentStatus));
}

// A missing player or inventory counts as no room, so the take handlers refuse with the "inventory
// full" text instead of going on with a null pointer.
bool Ingame_ItemPopup::HasInventoryRoom(const FieldItem& item) const {
    const PlayerContext* player = ItemPopupActionsPlayer();
    return player && player->inventory && player->inventory->IsAddableItem(item);
}

// --- the buttons ---

void Ingame_ItemPopup::OnClickExcute(const ButtonProperty& property) {
    const int index = property.optionNumber;
    // The property's number comes from the button's setup, and ItemBtnType is indexed below
    // without a bounds check, so anything outside 0-3 has to stop here.
    if (index < 0 || index >= kButtonCount) return;
    switch (ItemBtnType[static_cast<std::size_t>(index)]) {
    case ItemUseType::Get: OnClickGetNewItem(); break;
    case ItemUseType::Mix: OnClickMakeItemPopup(); break;
    case ItemUseType::Abandon: OnClickDumpItem(); break;
    case ItemUseType::Use:
    case ItemUseType::Install: OnClickUseItem(); break;
    case ItemUseType::Drop: OnClickDropItem(); break;
    case ItemUseType::UnEquip: OnClickUnEquipItem(); break;
    // Equipping ends in OnClickUseItem like Use and Install; the difference is the veteran alert
    // that may come first.
    case ItemUseType::Equip: CheckVeteranAlertOpen(); break;
    case ItemUseType::CastingToGet: OnClickCastingToGet(); break;
    case ItemUseType::DropSupplyItem: OnCickDropSupplyItem(); break;
    case ItemUseType::Upload: OnClickUploadItem(); break;
    case ItemUseType::Download: OnClickDownloadItem(); break;
    case ItemUseType::None: break;
    }
}

void Ingame_ItemPopup::OnClickGetNewItem() {
    LogStatus("OnClickGetNewItem");
    if (handItems.empty()) return;
    // A copy, not a reference: ClearHandItem below removes this entry from handItems while its
    // code is still in use.
    const FieldItem item = handItems.front();
    // Room is tested before the status, so a full inventory shakes the popup even while a request
    // is pending.
    if (!HasInventoryRoom(item)) {
        Shake(kInventoryFull);
        return;
    }
    if (CurrentStatus != ItemPopupStatus::OPENED) return;
    if (Ingame_Socket* socket = Ingame_Socket::instance()) {
        // Set before the request goes out, so a further tap already finds the status changed and
        // sends nothing.
        SetItemPopUpStatus(ItemPopupStatus::CALL);
        const FieldItem copy = item.DeepCopy();
        socket->GetFindItem(&copy);
        // Taken out at once, so the close below leaves nothing to abandon.
        ClearHandItem(item.fieldItemCode);
    } else {
        // No reply will arrive on this path, so the whole cycle runs within this call. CALL still
        // has to come first, because SetItemPopUpStatus accepts SUCCESS and FAILED from CALL
        // alone.
        SetItemPopUpStatus(ItemPopupStatus::CALL);
        ScenarioPlayerContext* player = ScenarioPlayer();
        // The inventory pointer needs no test here, since HasInventoryRoom has already required it
        // for the same player.
        if (!player || player->inventory->FieldItems.size() > kScenarioInventorySize) {
            Shake(kInventoryFull);
            SetItemPopUpStatus(ItemPopupStatus::FAILED);
            return;
        }
        player->AddItem(item);
        SetItemPopUpStatus(ItemPopupStatus::SUCCESS);
    }
    ClosePanels();
}

// Sends nothing itself. While a request is pending the tap is ignored, because AutoAbandon acts on
// OPENED alone.
void Ingame_ItemPopup::OnClickDumpItem() {
    LogStatus("OnClickDumpItem");
    // The items are given back by the abandon that the close runs.
    if (CurrentStatus == ItemPopupStatus::OPENED) ClosePanels();
}

void Ingame_ItemPopup::CheckVeteranAlertOpen() {
    Item_VeteranAlertPopup* alert = veteranAlert.Get();
    // The alert needs a low veteran grade, a known item row, the alert widget and the user's
    // option. If one is missing the item is equipped straight away, so a missing widget never
    // blocks equipping.
    if (LowVeteran && itemData && alert && ZuUserConfig::Instance().GetIngameVeteranPopupOption()) {
        // The callback runs when the alert is answered, possibly after this popup is gone, so it
        // holds a Ref and tests it instead of capturing this.
        pf::Ref<Ingame_ItemPopup> self(this);
        alert->SetupPopup(
            [self] {
                if (self) self->OnClickUseItem();
            },
            *itemData);
        return;
    }
    OnClickUseItem();
}

void Ingame_ItemPopup::OnClickUseItem() {
    LogStatus("OnClickUseItem");
    if (CurrentStatus != ItemPopupStatus::OPENED) return;
    if (!handOneItem) {
        ZuLogger::LogError("[Ingame_ItemPopup.OnClickUseItem] handOneItem is null");
        return;
    }
    // The handler works on its own copy, so a change to handOneItem during the calls below cannot
    // switch the item halfway.
    const FieldItem item = *handOneItem;
    const ItemData* row = item.GetItemData();
    if (Ingame_Socket* socket = Ingame_Socket::instance()) {
        // An item without a table row skips these checks. The refusal comes before CALL is set, so
        // the popup stays OPENED and the player can pick another action at once.
        if (const char* refusal = row ? UseRefusal(*row) : nullptr) {
            Shake(refusal);
            return;
        }
        SetItemPopUpStatus(ItemPopupStatus::CALL);
        // The facade answers a missing row with its own refusal.
        socket->UseMyItem(row, item.fieldItemCode);
        return;
    }
    SetItemPopUpStatus(ItemPopupStatus::CALL);
    ScenarioPlayerContext* scenario = ScenarioPlayer();
    // A missing scenario player and a refused use end alike: FAILED returns the status to OPENED
    // and the popup stays on screen.
    if (!scenario || !scenario->UseItem(item)) {
        SetItemPopUpStatus(ItemPopupStatus::FAILED);
        return;
    }
    SetItemPopUpStatus(ItemPopupStatus::SUCCESS);
    ClosePanels();
    if (row && dw::TutorialRunning())
        if (Ingame_Basic* hud = Ingame_Basic::inst()) {
            // The row's active point is passed for both amounts; the scripted use has no reply
            // that could supply separate values.
            const auto point = static_cast<float>(row->GetActivePoint());
            hud->ResultUseItem(row, point, point);
        }
}

void Ingame_ItemPopup::OnClickDropItem() {
    LogStatus("OnClickDropItem");
    if (CurrentStatus != ItemPopupStatus::OPENED) return;
    if (!handOneItem) {
        ZuLogger::LogError("[OnClickDropItem] handItem is null");
        return;
    }
    const FieldItem item = *handOneItem;
    // The device cannot be dropped while its hacking panel runs. No request starts in this branch,
    // so the status is left as it was.
    if (item.item == kItemPopupActionsHackingDevice && HackingRuns()) {
        ItemPopupActionsActionLog(LocalizationDB::Dynamic("해킹중에는 네트워크PC를 버릴 수 없습니다."));
    } else if (Ingame_Socket* socket = Ingame_Socket::instance()) {
        SetItemPopUpStatus(ItemPopupStatus::CALL);
        PlayDump();
        const FieldItem copy = item.DeepCopy();
        socket->DropMyItem(&copy);
        // The hand item is cleared right after sending, so no later action can act on an item
        // already being dropped. The request uses the separate copy.
        ClearOneHandItem();
    } else {
        SetItemPopUpStatus(ItemPopupStatus::CALL);
        ScenarioPlayerContext* scenario = ScenarioPlayer();
        if (scenario && scenario->RemoveItem(item)) {
            SetItemPopUpStatus(ItemPopupStatus::SUCCESS);
        } else {
            // Written to the action log rather than into the title, because the popup closes below
            // on failure too and a title text would vanish with it.
            ItemPopupActionsActionLog(LocalizationDB::Dynamic("아이템을 버릴 수 없어"));
            SetItemPopUpStatus(ItemPopupStatus::FAILED);
        }
    }
    ClosePanels();
}

void Ingame_ItemPopup::OnClickUnEquipItem() {
    if (!handOneItem) return;
    const FieldItem item = *handOneItem;
    const PlayerContext* player = ItemPopupActionsPlayer();
    // The item goes back into the inventory when taken off, so a slot must be free first.
    if (!player || !player->inventory->IsAvailable(item)) {
        Shake(kInventoryFull);
        return;
    }
    Ingame_Socket* socket = Ingame_Socket::instance();
    // An item without a code cannot be named in a request, so it falls through to the scenario
    // player even with a facade. In a connected match that cast gives null and nothing is taken
    // off.
    if (socket && !item.fieldItemCode.empty()) {
        socket->UnEquipMyItem(item.fieldItemCode);
    } else if (ScenarioPlayerContext* scenario = ScenarioPlayer()) {
        // The scenario player takes off by item type, not by code, so an item without a table row
        // is left on.
        if (const ItemData* row = item.GetItemData()) scenario->UnEquipItem(row->itemType());
    }
    ClosePanels();
    if (IngameUIManager* ui = IngameUIManager::Instance()) ui->CloseCharInfo();
}

void Ingame_ItemPopup::OnClickMakeItemPopup() {
    LogStatus("OnClickMakeItemPopup");
    if (CurrentStatus != ItemPopupStatus::OPENED) return;
    // Popups of other origins, such as the team box, stay open under the craft view. handOneItem
    // is read after this close, so closing must not clear it.
    if (popupType == PopupType::NONE || popupType == PopupType::Inventory || popupType == PopupType::CharacterEquipment)
        ClosePanels();
    if (!handOneItem) {
        ZuLogger::LogError("[OnClickMakeItemPopup] handItem is null");
        return;
    }
    const ItemData* row = handOneItem->GetItemData();
    if (!row) return;
    itemData = row;
    if (Ingame_MakeItem* make = Ingame_MakeItem::inst()) make->OpenMakeView(*row);
}

void Ingame_ItemPopup::OnClickUploadItem() {
    LogStatus("OnClickUploadItem");
    if (CurrentStatus != ItemPopupStatus::OPENED) return;
    Ingame* session = ItemPopupActionsSession();
    // The cast gives null outside team modes, which ends the upload before anything is sent.
    TeamGameContext* team = session && session->game ? session->game->Casting<TeamGameContext>() : nullptr;
    if (!team) {
        ZuLogger::LogError("[OnClickUploadItem] PlayMode is Not Team");
        return;
    }
    if (!handOneItem) {
        ZuLogger::LogError("[Ingame_ItemPopup.OnClickUploadItem] handItem is null");
        return;
    }
    if (!team->IsAddableTeamItem(handOneItem->item, session->player ? session->player->GetUserNum() : 0)) {
        Shake("더 이상 공유할 수 없어");
        // Passes the team's current list through its own update again, so a refused upload is
        // followed by a refresh of the team box.
        team->UpdateTeamInventory(team->GetTeamInventory());
        return;
    }
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!socket) {
        ZuLogger::LogError("[Ingame_ItemPopup.OnClickUploadItem] Ingame_Socket.Instance is null");
        return;
    }
    // The popup is not closed here: it stays up in CALL, which blocks further uploads until the
    // status is set again.
    SetItemPopUpStatus(ItemPopupStatus::CALL);
    PlayDump();
    const FieldItem copy = handOneItem->DeepCopy();
    socket->UploadTeamItem(&copy);
}

void Ingame_ItemPopup::OnClickDownloadItem() {
    ZuLogger::Log(pf::Format("[OnClickDownLoadItem] ItemPopupStatus = {0}", CurrentStatus));
    // Here the status is tested before the room, so a tap during a pending request is logged
    // without shaking the popup.
    if (CurrentStatus != ItemPopupStatus::OPENED) {
        ZuLogger::Log("[Ingame_ItemPopup.OnClickDownloadItem] not opended");
        return;
    }
    if (!handOneItem) {
        ZuLogger::LogError("[Ingame_ItemPopup.OnClickDownloadItem] handItem is null");
        return;
    }
    const PlayerContext* player = ItemPopupActionsPlayer();
    if (!player || !player->inventory->IsAvailable(*handOneItem)) {
        Shake(kInventoryFull);
        return;
    }
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!socket) {
        ZuLogger::LogError("[Ingame_ItemPopup.OnClickDownloadItem] Ingame_Socket.Instance is null");
        return;
    }
    // As with the upload, the popup remains open in CALL after sending.
    SetItemPopUpStatus(ItemPopupStatus::CALL);
    const FieldItem copy = handOneItem->DeepCopy();
    socket->DownloadTeamItem(&copy);
}

void Ingame_ItemPopup::OnClickCastingToGet() {
    if (!handOneItem) {
        ZuLogger::LogError("[Ingame_ItemPopup.OnCickCastinToGet] handItem is null");
        return;
    }
    // Room is checked before the casting starts, so the player does not wait through it for an
    // item that cannot be carried.
    const PlayerContext* player = ItemPopupActionsPlayer();
    if (!player || !player->inventory->IsAvailable(*handOneItem)) {
        Shake(kInventoryFull);
        return;
    }
    SetItemPopUpStatus(ItemPopupStatus::SUCCESS);
    ClosePanels();
    IngameUIManager* ui = IngameUIManager::Instance();
    if (!ui) return;
    pf::Ref<Ingame_ItemPopup> self(this);
    // The request is sent from the callback, not on the tap. Between the two the popup is closed
    // but must still exist and keep handOneItem.
    ui->ShowCastingUI(
        0, 5.f, "Ingame_Skill_Icon_06002", LocalizationDB::Dynamic("보급아이템 줍기! 두근두근.."),
        [self] {
            // The item is read when the callback runs, not captured at the tap, so both the popup
            // and its hand item are tested again.
            if (!self || !self->handOneItem) {
                ZuLogger::LogError("[Ingame_ItemPopup.ShowCastingUI.Callback] handItem is null");
                return;
            }
            if (Ingame_Socket* socket = Ingame_Socket::instance()) {
                const FieldItem copy = self->handOneItem->DeepCopy();
                socket->GetSupplyItem(&copy);
            }
        },
        false);
}

// Plays the sound and closes; no request goes to the facade.
void Ingame_ItemPopup::OnCickDropSupplyItem() {
    PlayDump();
    SetItemPopUpStatus(ItemPopupStatus::SUCCESS);
    ClosePanels();
}

void Ingame_ItemPopup::GetFocusItem(int n) {
    ZuLogger::Log(pf::Format("[OnClickGetFocusItem] ItemPopupStatus = {0}, index = {1}, count = {2}", CurrentStatus,
                             n, handItems.size()));
    if (handItems.empty()) {
        ZuLogger::LogError("[OnClickGetFocusItem] handItems is null");
        return;
    }
    // Counts from 1: with three found items, 2 takes handItems[1], while 0 and 4 are rejected.
    if (n < 1 || n > static_cast<int>(handItems.size())) {
        ZuLogger::LogError("[OnClickGetFocusItem] error index");
        return;
    }
    const FieldItem item = handItems[static_cast<std::size_t>(n - 1)];
    if (!HasInventoryRoom(item)) {
        Shake(kInventoryFull);
        return;
    }
    if (CurrentStatus != ItemPopupStatus::OPENED) return;
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!socket) {
        // Only a search of a connected match offers several items.
        ZuLogger::LogError("[OnClickGetFocusItem] Ingame_Socket.Instance is null");
        return;
    }
    // Zero matches no frame, so this removes the focus from all of them before the request goes
    // out.
    FocusControl(0);
    SetItemPopUpStatus(ItemPopupStatus::CALL);
    const FieldItem copy = item.DeepCopy();
    // Unlike OnClickGetNewItem, this neither removes the item from handItems nor closes the popup,
    // so the other found items stay available for a later choice.
    socket->GetItemInFoundItems(&copy);
}

void Ingame_ItemPopup::AutoAbandon() {
    ZuLogger::Log(pf::Format("AutoAbandon : GetItemPopUpStatus() = {0}", CurrentStatus));
    // Any status but OPENED means an action has already been started or finished for this popup,
    // so nothing may be given back on top of it.
    if (CurrentStatus != ItemPopupStatus::OPENED) return;
    // Once the match is won or play has ended, nothing is returned to the field.
    if (ZuNetworkManager::Instance().isGameWin) return;
    if (ZuGameManager::Instance().p_modeStatus() == ZuE_GAME_MODE::PLAYEND) return;
    // Items from the inventory, the team box or the equipment already have a place; closing their
    // popup must not discard them.
    if (popupType != PopupType::FindItem && popupType != PopupType::FindMultipleItem) return;
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!socket) return;
    if (handItems.empty()) {
        ZuLogger::Log("AutoAbandon : HandItems = NULL");
        return;
    }
    // Set before sending, so a second close finds CALL and does not abandon the items twice.
    SetItemPopUpStatus(ItemPopupStatus::CALL);
    ZuLogger::Log("AutoAbandon : HandItems = Call");
    // One request is sent with the first item's code, even when two or three found items are held.
    socket->DumpFindItem(handItems.front().fieldItemCode);
}
