// The player's items: taking found, supplied and team items, leaving found
// ones, using, unequipping, dropping and uploading inventory items,
// crafting, the starting weapon, item and equipment, and the supply drops.
//
// Decided:
// - A failed drop puts the dropped slot back: the HUD takes it off at once,
//   and without the redraw a drop the server refused would leave the item
//   missing from the inventory view until the next reply.
// - Arrows load like bullets: 1 s plus the worn trinket's loading option
//   (6015 for arrows, 6016 for bullets).
// - A supply request the server refuses is logged; the supply panel gets no
//   answer, as before.
// - A refusal on the client and every failure leave the item popup out of
//   CALL (FAILED), also when the socket goes away with the request pending:
//   the client answers those with no result.
#include <memory>
#include <string>
#include <utility>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameRequestFailed.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/facade/IngameSocketReplies.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/messages/IngameRequest.h"
#include "battle/connection/records/IngameStatusValues.h"
#include "battle/connection/records/ItemPopupStatus.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/IngameUIManager.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/model/DataBattleSession.h"
#include "data/model/Inventory.h"
#include "data/model/ItemTypeExtension.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Format.h"

using namespace Duskwarden::Model;
using Panel = IngameFailureEffects::Panel;

namespace {

// UseMyItem compares the item code with this before it looks at the item type, because the device
// needs a server check ahead of its cast.
constexpr int HackingDeviceCode = 53009;
constexpr int ItemsTeamHackingSkillId = 1511;
// The one field type in which ChangeStartItem sends its request.
constexpr int PrisonCamp = 23;
constexpr int BulletLoadOption = 6016;
constexpr int ArrowLoadOption = 6015;

using dw::ingame_status::StatusIdle;
using dw::ingame_status::StatusBattle;
using dw::ingame_status::StatusFieldCasting;

// Both constants are keys, not finished text: PopupVibration hands them to
// LocalizationDB::Dynamic. Changing a letter changes the entry that is looked up.
constexpr const char* CommunicationError = "통신에러발생";
constexpr const char* NotYet = "아직 사용할 수 없어";

using dw::facade::Act;
using dw::facade::Call;
using dw::facade::CloseMainCollider;
using dw::facade::Hooks;
using dw::facade::Reply;
using dw::facade::SendOn;

Ingame_ItemPopup* ItemsPopup() { return Ingame_ItemPopup::inst(); }

// Without a popup the status is simply dropped, so the request handlers need not test for one.
void SetPopupStatus(ItemPopupStatus status) {
    if (Ingame_ItemPopup* popup = ItemsPopup()) popup->SetItemPopUpStatus(status);
}
// The popup's failure answer, as the failure handlers give it.
void PopupFailed(Ingame_Socket&) { SetPopupStatus(ItemPopupStatus::FAILED); }

// The item popup shakes with the text-database entry.
void PopupVibration(const std::string& key) {
    DefaultEffects().Vibrate(Panel::ItemPopup, LocalizationDB::Dynamic(key));
}

// The seconds of loading ammunition: 1 s plus the worn trinket's option.
float LoadSeconds(int trinketCode, int option) {
    // With no trinket the result is 1 s. A worn trinket whose option has the value -0.25 gives
    // 0.75 s, and one with 0.5 gives 1.5 s.
    float seconds = 1.0f;
    if (trinketCode == 0) return seconds;
    // This temporary item carries only the code, which is enough to reach the table row. A missing
    // row or a row without the option leaves the 1 s unchanged.
    FieldItem trinket;
    trinket.item = trinketCode;
    if (const ItemData* row = trinket.GetItemData())
        if (const ItemBaseStat* stat = row->GetItemOption(static_cast<ItemBaseAbility>(option))) seconds += stat->value;
    return seconds;
}

// The inventory ring turns to the slot that holds the item (-1: none).
void ShowSlotOf(int itemCode) {
    const Ingame_Basic* hud = Ingame_Basic::inst();
    // A missing HUD counts like an item that is not held: the ring is still told -1.
    const int slot = hud ? hud->GetSelectItemNumber(itemCode) : -1;
    if (InventoryRotate* ring = InventoryRotate::Instance()) ring->SetInventoryPosition(slot);
}

void RememberItems(const std::vector<FieldItem>& items) {
    if (Ingame_RememberBox* box = Ingame_RememberBox::inst()) box->SetRememberBox(items);
}

void ShowItemCast(CastingType type, float duration, std::function<void()> onEnd, pf::Texture* icon) {
    // The end action is handed to the casting UI, and for a cast item that action is what sends
    // the use request. If there is no casting UI, the action is dropped and nothing is requested.
    if (CastingUI* casting = CastingUI::Instance()) casting->ShowUI(type, duration, std::move(onEnd), icon);
}

// Fills in the codes alone. That suffices for a use request and for finding the table row; the
// other fields keep their defaults.
FieldItem ItemOf(int itemCode, const std::string& fieldItemCode = {}) {
    FieldItem item;
    item.item = itemCode;
    item.fieldItemCode = fieldItemCode;
    return item;
}

} // namespace

void Ingame_Socket::SetItemPopupStatus(ItemPopupStatus status) { SetPopupStatus(status); }

// Ends a running rest, not an item cast. DropMyItem and UploadTeamItem call it before their null
// test, so even a call without an item ends the rest.
void Ingame_Socket::EndCastFirst() {
    if (CastingUI::LiveRestStatus(false)) EndRest();
}

bool Ingame_Socket::isTeamMode() const {
    return PlayModeExtension::IsTeamMode(static_cast<PlayMode>(dw::RunningBattle::PlayMode()));
}

// The take handlers call this after ProcessActionResult, because the slot is looked up in the HUD
// as it stands at that moment. The remembered items change only when the answer carries player
// data.
void Ingame_Socket::ShowTakenItem(const FieldItem& item, const ActionResult& result) {
    ShowSlotOf(item.item);
    if (result.me) RememberItems(result.me->memoryFieldItem);
}

// --- Taking and leaving items ---

void Ingame_Socket::GetItemInFoundItems(const FieldItem* targetItem) {
    if (!targetItem) {
        ZuLogger::Log("[Ingame_Socket.GetFindItem] targetItem is null");
        return;
    }
    // Copied because the success handler runs when the answer arrives, and the caller's pointer
    // need not be valid by then.
    const FieldItem item = *targetItem;
    Act<ActionResult>(
        this, "[TakeFindItem ERROR]",
        [code = item.fieldItemCode](IngameClient& client, auto reply) { client.TakeFindItem(code, std::move(reply)); },
        [item](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
            self.ProcessActionResult(result);
            self.ShowTakenItem(item, *result);
            Ingame_ItemPopup* popup = ItemsPopup();
            // The taken item must leave the hand before IsEmptyHandItems is asked below, or it
            // would count as still waiting. With two items in the hand, the first take leaves one
            // and the popup returns to OPENED; the second take closes the collider.
            if (popup) popup->ClearHandItem(item.fieldItemCode);
            SetPopupStatus(ItemPopupStatus::SUCCESS);
            // More found items wait in the popup's hand: it stays open for the next take.
            if (!popup || popup->IsEmptyHandItems())
                CloseMainCollider();
            else
                SetPopupStatus(ItemPopupStatus::OPENED);
        },
        PopupFailed);
}

// Sends the same request as GetItemInFoundItems, but on success neither clears the popup's hand
// nor closes the main collider. It suits a single item, where no further take has to be prepared.
void Ingame_Socket::GetFindItem(const FieldItem* targetItem) {
    if (!targetItem) {
        ZuLogger::Log("[Ingame_Socket.GetFindItem] targetItem is null");
        return;
    }
    const FieldItem item = *targetItem;
    Act<ActionResult>(
        this, "[TakeFindItem ERROR]",
        [code = item.fieldItemCode](IngameClient& client, auto reply) { client.TakeFindItem(code, std::move(reply)); },
        [item](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
            SetPopupStatus(ItemPopupStatus::SUCCESS);
            self.ProcessActionResult(result);
            self.ShowTakenItem(item, *result);
        },
        PopupFailed);
}

// Works without the item popup: no status is set on success, and no failure handler is passed to
// set FAILED.
void Ingame_Socket::GetSupplyItem(const FieldItem* supplyItem) {
    if (!supplyItem) {
        ZuLogger::Log("[Ingame_Socket.GetSupplyItem] supplyItem is null");
        return;
    }
    const FieldItem item = *supplyItem;
    Act<ActionResult>(
        this, "[TakeSupplyItem ERROR]",
        [code = item.fieldItemCode](IngameClient& client, auto reply) {
            client.TakeSupplyItem(code, std::move(reply));
        },
        [item](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
            self.ProcessActionResult(result);
            self.ShowTakenItem(item, *result);
        });
}

void Ingame_Socket::DownloadTeamItem(const FieldItem* targetItem) {
    if (!targetItem) {
        ZuLogger::Log("[Ingame_Socket.DownloadTeamItem] item is null");
        return;
    }
    // Only the field item code is needed later, and the capture copies it before the call returns,
    // so the item itself need not be kept.
    Act<ActionResult>(
        this, "[DownloadTeamItem ERROR]",
        [code = targetItem->fieldItemCode](IngameClient& client, auto reply) {
            client.DownloadTeamItem(code, std::move(reply));
        },
        [](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
            SetPopupStatus(ItemPopupStatus::SUCCESS);
            self.ProcessActionResult(result);
            // Updates the remembered items but, unlike ShowTakenItem, leaves the inventory ring
            // where it is.
            if (result->me) RememberItems(result->me->memoryFieldItem);
            CloseMainCollider();
        },
        PopupFailed);
}

void Ingame_Socket::DumpFindItem(const std::string& fieldItemCode) {
    // The collider closes at once, before the server has answered. The sound and the SUCCESS
    // status wait for the answer.
    CloseMainCollider();
    Act<ActionResult>(
        this, "DumpFindItem",
        [fieldItemCode](IngameClient& client, auto reply) { client.DumpFindItem(fieldItemCode, std::move(reply)); },
        [](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
            SetPopupStatus(ItemPopupStatus::SUCCESS);
            self.ProcessActionResult(result);
            ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::ITEM_DUMP);
        },
        PopupFailed);
}

// --- Using an item ---

void Ingame_Socket::UseMyItem(const ItemData* itemData, const std::string& fieldItemCode) {
    // There are three ways to the use request: the hacking device asks the server and then casts,
    // special, trap and ammunition items cast first, and other types are requested at once. A
    // refusal on the way either sets the popup to FAILED or shakes the inventory ring.
    if (!itemData) {
        SetItemPopupStatus(ItemPopupStatus::FAILED);
        PopupVibration(CommunicationError);
        return;
    }
    EndCastFirst();

    const ItemType type = itemData->itemType();
    if (type == ItemType::HEALTH_FOOD || type == ItemType::STAMINA_FOOD) {
        // Effects that can bar this food. With an empty list or no live player the test is skipped
        // and the food goes on to the request.
        const std::vector<std::int32_t> blocks = ItemTypeExtension::GetRecoveryDebuff(type, itemData);
        const PlayerContext* player = Ingame::LivePlayer();
        if (!blocks.empty() && player && player->IsContainEffectAtLeast(&blocks)) {
            ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::UI_CHAT);
            InventoryRotate* ring = InventoryRotate::Instance();
            // The refusal shows where the player is looking: the ring shakes when it is in a type
            // other than Normal. With a Normal ring, or none, the popup is set to FAILED and
            // shakes instead.
            if (ring && !ring->EqualInventoryType(InventoryRotate::InventoryType::Normal)) {
                ring->Vibrate(LocalizationDB::Dynamic("log/potion_cooltime"));
            } else {
                SetItemPopupStatus(ItemPopupStatus::FAILED);
                PopupVibration(NotYet);
            }
            return;
        }
    }

    if (itemData->code == HackingDeviceCode) {
        IngameUIManager* manager = IngameUIManager::Instance();
        if (manager && manager->IsHackingOpened()) {
            SetItemPopupStatus(ItemPopupStatus::FAILED);
            // A running hack refuses a second use of the device here, without any request to the
            // server.
            if (manager->IsHackingRunning()) {
                PopupVibration("현재 해킹을 진행중입니다.");
                return;
            }
        } else if (CastingUI::LiveIsOpened()) {
            ZuLogger::LogError("[UseMyItem] Already opened the skill casting popup");
        } else {
            // The return below matters: UseHackingDevice sends the use request itself after its
            // cast, so going on to the type switch would use the device twice.
            UseHackingDevice(itemData, fieldItemCode);
            return;
        }
    }

    switch (type) {
    case ItemType::SPECIAL: {
        const float seconds = itemData->skillId == 5072 ? 3.0f : itemData->skillId == 5028 ? 1.0f : 2.0f;
        ShowCastingUI(CastingType::USE_ITEM_SKILL, seconds, itemData, fieldItemCode);
        break;
    }
    case ItemType::TRAP: ShowCastingUI(CastingType::TRAP, 1.0f, itemData, fieldItemCode); break;
    case ItemType::AMMO: {
        const PlayerContext* player = Ingame::LivePlayer();
        const FieldItem* worn = player ? player->GetEquipedFieldItem(ItemType::TRINKET) : nullptr;
        const int trinket = worn ? worn->item : 0;
        // Without a live player the weapon counts as PUNCH and the trinket as 0, so the ammunition
        // is refused below.
        const ZuE_WEAPON_TYPE weapon = player ? player->GetEquipedWeaponType() : ZuE_WEAPON_TYPE::PUNCH;
        // Weapon and ammunition must match. A gun with bullets and no trinket casts BULLET_LOAD
        // for 1 s, while a gun with arrows ends in FAILED and nothing is sent.
        if (weapon == ZuE_WEAPON_TYPE::GUN && itemData->loadableType == LoadableType::BULLET) {
            ShowCastingUI(CastingType::BULLET_LOAD, LoadSeconds(trinket, BulletLoadOption), itemData, fieldItemCode);
        } else if (weapon == ZuE_WEAPON_TYPE::BOW && itemData->loadableType == LoadableType::ARROW) {
            ShowCastingUI(CastingType::ARROW_LOAD, LoadSeconds(trinket, ArrowLoadOption), itemData, fieldItemCode);
        } else {
            SetItemPopupStatus(ItemPopupStatus::FAILED);
            PopupVibration(NotYet);
        }
        break;
    }
    // No cast here: the request goes out at once and the popup keeps its status until the answer.
    default: RequestUseItem(itemData, fieldItemCode); break;
    }
}

void Ingame_Socket::UseHackingDevice(const ItemData* itemData, const std::string& fieldItemCode) {
    // Using the device takes two requests. CheckHackStatus asks whether hacking may start, and the
    // item itself is used only when the 2 s cast has ended.
    PlayerContext* player = Ingame::LivePlayer();
    CharacterSkillContext* hacking = player ? player->FindSkillContext(ItemsTeamHackingSkillId) : nullptr;
    // Tested only in team mode. A player without this skill context passes on to the server's
    // check.
    if (isTeamMode() && hacking && !hacking->CheckEnable(nullptr)) {
        SetItemPopupStatus(ItemPopupStatus::FAILED);
        MakeActionLog(LocalizationDB::Dynamic("쿨타임 중에는 사용할 수 없습니다"));
        return;
    }
    Act<ActionResult>(
        this, "[CheckHackingStatus ERROR]",
        [](IngameClient& client, auto reply) { client.CheckHackStatus(std::move(reply)); },
        [itemData, fieldItemCode](Ingame_Socket& self, std::shared_ptr<ActionResult>) {
            SetPopupStatus(ItemPopupStatus::SUCCESS);
            CloseMainCollider();
            // A battle status is left alone. Otherwise the status marks the cast, and EndItemCast
            // takes the mark away again.
            if (Ingame::LiveGameStatus() != StatusBattle) Ingame::SetLiveGameStatus(StatusFieldCasting);
            ShowItemCast(CastingType::USE_ITEM_SKILL, 2.0f, self.ItemCastEnd(itemData, fieldItemCode),
                         itemData->GetIconTexture());
        },
        PopupFailed);
}

void Ingame_Socket::ShowCastingUI(CastingType type, float duration, const ItemData* itemData,
                                  const std::string& fieldItemCode) {
    // An open popup is closed before the cast shows. The game status stays as it is here; only
    // UseHackingDevice marks the cast in it.
    if (Ingame_ItemPopup* popup = ItemsPopup(); popup && popup->IsOpened()) popup->close();
    ShowItemCast(type, duration, ItemCastEnd(itemData, fieldItemCode), itemData ? itemData->GetIconTexture() : nullptr);
}

// The action may run seconds later, so the socket is tested first and the field item code is a
// copy. itemData stays a bare pointer and must remain valid until the cast ends and the use
// request is answered.
std::function<void()> Ingame_Socket::ItemCastEnd(const ItemData* itemData, const std::string& fieldItemCode) {
    return [self = pf::Ref<Ingame_Socket>(this), itemData, fieldItemCode] {
        if (self) self->EndItemCast(itemData, fieldItemCode);
    };
}

void Ingame_Socket::EndItemCast(const ItemData* itemData, const std::string& fieldItemCode) {
    // Clears only the mark set by UseHackingDevice. If a battle began during the cast, its status
    // must survive, so other values are not touched.
    if (Ingame::LiveGameStatus() == StatusFieldCasting) Ingame::SetLiveGameStatus(StatusIdle);
    RequestUseItem(itemData, fieldItemCode);
}

// Direct use and finished casts both end here. The null test is needed because ShowCastingUI
// accepts a cast without item data and the code is read below.
void Ingame_Socket::RequestUseItem(const ItemData* itemData, const std::string& fieldItemCode) {
    if (!itemData) {
        ZuLogger::LogError("[Ingame_Socket.RequestUseItem] itemData is null");
        SetItemPopupStatus(ItemPopupStatus::FAILED);
        return;
    }
    Act<UseInventoryItemResult>(
        this, "[UseMyItem ERROR]",
        [item = ItemOf(itemData->code, fieldItemCode)](IngameClient& client, auto reply) {
            client.UseMyItem(item, std::move(reply));
        },
        [itemData](Ingame_Socket& self, std::shared_ptr<UseInventoryItemResult> result) {
            self.OnItemUsed(itemData, result);
        },
        PopupFailed);
}

void Ingame_Socket::OnItemUsed(const ItemData* itemData, const std::shared_ptr<UseInventoryItemResult>& result) {
    // The answer is first handled as a plain ActionResult, as for other actions. The pointer cast
    // shares ownership with the original, whose use-specific fields are read further down.
    ProcessActionResult(std::static_pointer_cast<ActionResult>(result));
    CloseMainCollider();
    SetItemPopupStatus(ItemPopupStatus::SUCCESS);
    if (Ingame_ItemPopup* popup = ItemsPopup()) popup->ClearOneHandItem();
    ApplyHackResult(*result);

    // Both conditions must hold. The log shows the amount cut to a whole number: 2.7 is reported
    // as 2, and 0.5 writes no line at all.
    if (result->weaponEnhanceResult == WeaponEnhanceResult::SUCCEED && result->enhanceAmount >= 1.0f) {
        // Stays empty when the answer has no equipment, no weapon or no table row; the success
        // line is then written with an empty weapon name.
        std::string weaponName;
        if (result->me && result->me->equipments)
            if (const FieldItem* weapon = result->me->equipments->GetEquipItem(ItemType::WEAPON))
                if (const ItemData* row = weapon->GetItemData()) weaponName = row->GetItemColorName();
        MakeActionLog(LocalizationDB::StringFormat("useitem/strengthen_SUCCEED", itemData->GetItemColorName(),
                                                   weaponName, static_cast<int>(result->enhanceAmount)));
    }

    // A trap searches the skills of the player's class for one that reports item use. The class
    // comes from the server's answer, so without player data this step is skipped.
    if (itemData->itemType() == ItemType::TRAP && result->me) {
        if (const CharacterDB* characters = GameDB::character()) {
            for (const SkillData* skill :
                 characters->FindSkillData(static_cast<std::int32_t>(result->me->characterClass)))
                if (skill && skill->skillLogNotiType == SkillLogNotiType::UseItem) {
                    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::USE_TRAP);
                    // The first matching skill settles it: the trap sound takes the place of the
                    // skill's log line and of the UseItem event below.
                    return;
                }
        }
    }

    if (itemData->skillId != 0) {
        // The key is built from the skill number, so skill 5072 looks up "use_item_skill/5072". A
        // skill whose entry comes back empty writes nothing.
        const std::string line = LocalizationDB::IgnoreDynamic(pf::Format("use_item_skill/{0}", itemData->skillId));
        if (!line.empty()) MakeActionLog(line);
    }
    // The event carries the recovery amounts from the server's answer, not those of the item
    // table.
    if (Ingame* session = Ingame::inst())
        session->eventManager->UseItem(itemData, result->increaseHealth, result->increaseStamina);
}

// --- Equipment and the inventory ---

void Ingame_Socket::UnEquipMyItem(const std::string& fieldItemCode) {
    // Only a success changes anything further: the result is processed, then the sound plays and
    // the collider closes. The popup's status is never set on this path.
    EndCastFirst();
    Act<ActionResult>(
        this, "UnEquipMyItem",
        [fieldItemCode](IngameClient& client, auto reply) { client.UnEquip(fieldItemCode, std::move(reply)); },
        [](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
            self.ProcessActionResult(result);
            ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::ITEM_TAKEOFF);
            CloseMainCollider();
        });
}

// The callback runs only on success and after the result has been processed, so it meets the
// updated state. An empty callback is allowed.
void Ingame_Socket::ChangeStartWeapon(ZuE_WEAPON_TYPE weapon, std::function<void()> callback) {
    EndCastFirst();
    Act<ActionResult>(
        this, "ChangeStartWeapon",
        [weapon](IngameClient& client, auto reply) { client.ChangeStartWeapon(weapon, std::move(reply)); },
        [callback = std::move(callback)](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
            self.ProcessActionResult(result);
            if (callback) callback();
        });
}

void Ingame_Socket::ChangeStartItem(int itemCode, std::function<void()> callback) {
    const int field = dw::RunningBattle::CurrentFieldType();
    // In another field the call ends with a log line: nothing is sent and the callback does not
    // run.
    if (field != PrisonCamp) {
        ZuLogger::Log(pf::Format("Curren Field Type || {0}", field));
        return;
    }
    Act<ActionResult>(
        this, "ChangeStartItem",
        [itemCode](IngameClient& client, auto reply) { client.ChangeStartItem(itemCode, std::move(reply)); },
        [callback = std::move(callback)](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
            self.ProcessActionResult(result);
            if (callback) callback();
        });
}

void Ingame_Socket::TakeStartEquip(int familiarity) {
    Act<ActionResult>(
        this, "TakeStartEquip",
        [familiarity](IngameClient& client, auto reply) { client.TakeStartEquip(familiarity, std::move(reply)); },
        [](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
            // The weapon grades are written straight into the live character before UpdateMe, so
            // whatever that refreshes already finds the new ones. Both a live player and player
            // data in the answer are needed.
            if (PlayerContext* player = Ingame::LivePlayer(); player && result->me)
                player->fieldCharacter->weaponVeteranGrades = result->me->weaponVeteranGrades;
            self.UpdateMe(MeOf(result));
        });
}

void Ingame_Socket::DropMyItem(const FieldItem* targetItem) {
    EndCastFirst();
    if (!targetItem) {
        ZuLogger::Log("[discardItem] dropItemCode is null");
        return;
    }
    // Only the HUD loses the item here; the player's own inventory is left as it is. The failure
    // handler relies on that when it redraws from the inventory.
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->RemoveInventoryItem(targetItem->fieldItemCode);
    Act<ActionResult>(
        this, "DropMyItem",
        [code = targetItem->fieldItemCode](IngameClient& client, auto reply) {
            client.DropMyItem(code, std::move(reply));
        },
        [](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
            SetPopupStatus(ItemPopupStatus::SUCCESS);
            self.ProcessActionResult(result);
        },
        [](Ingame_Socket& self) {
            PopupFailed(self);
            // The item is still the player's: its slot comes back.
            Ingame_Basic* hud = Ingame_Basic::inst();
            // Redraws the whole inventory rather than the single slot, and needs both the HUD and
            // a live player.
            if (PlayerContext* player = Ingame::LivePlayer(); hud && player) hud->UpdateInventory(*player->inventory);
        });
}

void Ingame_Socket::UploadTeamItem(const FieldItem* targetItem) {
    EndCastFirst();
    if (!targetItem) {
        ZuLogger::Log("[UploadTeam] targetItem is null");
        return;
    }
    // Unlike a drop, the item stays visible in the HUD while the request is pending, so a refusal
    // only has to set the popup to FAILED.
    Act<ActionResult>(
        this, "UploadTeamItem",
        [code = targetItem->fieldItemCode](IngameClient& client, auto reply) {
            client.UploadTeamItem(code, std::move(reply));
        },
        [](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
            SetPopupStatus(ItemPopupStatus::SUCCESS);
            self.ProcessActionResult(result);
            CloseMainCollider();
        },
        PopupFailed);
}

// --- Crafting and supplies ---

void Ingame_Socket::MixMyItem(int materialCode1, int materialCode2, int targetItemCode) {
    // The target code travels with the success handler, since OnItemCrafted needs it to find the
    // new item. No failure handler is given, so the crafting panel is not closed by a refusal.
    EndCastFirst();
    Act<ActionResult>(
        this, "MixMyItem",
        [materialCode1, materialCode2, targetItemCode](IngameClient& client, auto reply) {
            client.MakeNewItem(materialCode1, materialCode2, targetItemCode, std::move(reply));
        },
        [targetItemCode](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
            self.OnItemCrafted(targetItemCode, result);
        });
}

void Ingame_Socket::OnItemCrafted(int targetItemCode, const std::shared_ptr<ActionResult>& result) {
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::ITEM_TAKEOFF);
    DefaultEffects().ClosePanel(Panel::MakeItem);
    // Must come before the search below: the crafted item arrives with this result, and the HUD is
    // asked for it next.
    ProcessActionResult(result);

    Ingame_ItemPopup* popup = ItemsPopup();
    if (popup) popup->ClearOneHandItem();
    const Ingame_Basic* hud = Ingame_Basic::inst();
    // Without a HUD, or when the item is not found, only the popup part is replaced by a warning.
    // The log line, the find effect and the ring still follow.
    if (const FieldItem* crafted = hud ? hud->GetSelectItem(targetItemCode) : nullptr) {
        if (popup) {
            // A code-only item for the buttons, next to the HUD's full item for the basic view. It
            // lives only to the end of this block.
            const FieldItem origin = ItemOf(targetItemCode);
            popup->SetItemBasic(crafted, true);
            popup->SetItemBtnStatus(PopupType::Inventory, &origin);
            popup->openPopup();
        }
    } else {
        ZuLogger::LogWarning(
            pf::Format("[Ingame_Socket.MixMyItem] the inventory does not hold the item {0}", targetItemCode));
    }

    // The row is looked up by code and not through the HUD, so the bonus line and the effect work
    // even when the item was not found there.
    const ItemData* row = ItemOf(targetItemCode).GetItemData();
    // The bonus line needs a weapon of grade UNCOMMON or higher; a lower grade or another item
    // type still gets the effect below.
    if (row && row->itemType() == ItemType::WEAPON && row->itemGrade >= ItemGrade::UNCOMMON)
        MakeActionLog(Korean::ReplaceJosa(LocalizationDB::Dynamic("무기 제작 보너스")));
    if (EffectManager* effects = EffectManager::inst(); effects && row) effects->OnStartFindItem(row->itemGrade);
    ShowSlotOf(targetItemCode);
    UpdateMe(MeOf(result));
}

// Uses SendOn with Reply instead of Act, so this handler also sees an answer without a result and
// reports the failure itself. The callback runs only for a living player with a result.
void Ingame_Socket::RequestSupply(int code, int step, SupplyCallback callback) {
    if (code < 1) {
        ZuLogger::Log("code is Zero");
        return;
    }
    SendOn<RequestSupplyResult>(
        ingameClientComp(), "RequestSupply",
        Reply<RequestSupplyResult>(
            this,
            [callback = std::move(callback)](Ingame_Socket& self, const std::shared_ptr<IngameRequest>& request,
                                             std::shared_ptr<RequestSupplyResult> result) {
                // A missing result means the request failed. The request itself may be missing
                // too, and the log then shows an empty message.
                if (!result) {
                    ZuLogger::LogError(pf::Format("[Ingame_Socket.RequestSupply] no result: {0}",
                                                  request ? request->ExceptionMessage() : std::string()));
                    // A refused take (the window is over, already taken...)
                    // is shown as every refused action is.
                    IngameRequestFailed::DebugIngameRequestFailed(&self, request.get(), "RequestSupply");
                    return;
                }
                // For a dead player the answer is dropped whole: neither the player data nor the
                // callback is touched.
                if (result->me && result->me->isDead) {
                    ZuLogger::Log("User is Dead");
                    return;
                }
                // The player is updated before the callback, so the receiver of the supply result
                // works with current data.
                self.UpdateMe(MeOf(result));
                if (callback) callback(result);
            }),
        [code, step](IngameClient& client, auto reply) { client.RequestSupply(code, step, std::move(reply)); });
}
