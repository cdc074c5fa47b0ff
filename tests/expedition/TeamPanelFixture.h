/*
 * Sets a team panel beside the battle screen's test set-up and gives tests the means to drive it
 * and to read what it shows and sends. Events go in through ToPanel, or through Routed by way of
 * the battle screen, and each runs the frames its delivery needs. Messages that come out are kept
 * by receiver and read with Sent, while parts, labels and the toast are read from the scene
 * objects. SetUp must have run first, because UnitAt and Entry use the team and the panel without
 * a check.
 */
#pragma once
// The battle HUD's team panel (BATTLE_TEAM_INFO_UI 1301) with its three
// entries, built from its layout beside the seeded battle screen, bound to a
// user team of three ZIVIDU units in the Battle form. Still portraits (the
// animated-portrait option off). A small item table: foods, a gun with its
// bullets, arrows, a helmet, a trap and a blade-and-stab weapon. What the
// panel and its entries send is kept, by receiver id.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "data/model/Inventory.h"
#include "data/model/ItemBaseStat.h"
#include "data/tables/ExpeditionUnitEnums.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/screens/team/ZuUIP_TeamUI.h"
#include "expedition/screens/team/ZuUIP_TeamUI_Item.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "tests/expedition/BattleScreenFixture.h"

namespace dwtest::team {

using Duskwarden::Model::FieldItem;
using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Duskwarden::PvE::ZuPvESkillEffectBase;
using Duskwarden::PvE::ZuUIP_TeamUI;
using Duskwarden::PvE::ZuUIP_TeamUI_Item;
using Duskwarden::PvE::ZuUIP_ToastMsgUI;
using Slot = Duskwarden::PvE::ZuPvETeam::CharacterID;
using bscreen::Id;
using bscreen::Obj;
using bscreen::Team;
using bscreen::TeamID;
using bscreen::Unit;
using bscreen::ZuEventMessage;
using bscreen::ZuPvECharacter;
using bscreen::ZuPvEDamageData;
using bscreen::ZuPvESimpleUseCardInfo;

// Item codes of the fixture's table.
enum TeamItemCode : std::int32_t {
    kHealthFood = 101,
    kStaminaFood = 102,
    kGun = 103,
    kBullets = 104,
    kArrows = 105,
    kHelmet = 106,
    kTrap = 107,
    kBladeStab = 108,
};

class TeamPanelFixture : public bscreen::BattleScreenFixture {
protected:
    using ItemType = Duskwarden::Model::ItemType;
    using Ability = Duskwarden::Model::ItemBaseAbility;
    using Weapon = Duskwarden::Model::ZuE_WEAPON_TYPE;
    using Loadable = Duskwarden::Model::LoadableType;

    void SetUp() override {
        BattleScreenFixture::SetUp();
        // The option belongs to a shared user configuration, so its old value is kept for
        // TearDown. It is switched off before the panel is built.
        wasLive2D = ZuUserConfig::Instance().p_isPVELive2D();
        ZuUserConfig::Instance().SetPVELive2DOption(false);

        ItemDB::Model items;
        // The gun and the bullets share the loadable type BULLET, and the gun holds 6. The arrows
        // are ARROW, so the table also has ammunition of a kind the gun does not take.
        items.items = {Row(kHealthFood, ItemType::HEALTH_FOOD, {{Ability::ITEM_HPRCVRY, 40.f}}),
                       Row(kStaminaFood, ItemType::STAMINA_FOOD, {{Ability::ITEM_SPRCVRY, 30.f}}),
                       Row(kGun, ItemType::WEAPON, {}, Weapon::GUN, Loadable::BULLET, 6),
                       Row(kBullets, ItemType::AMMO, {}, Weapon::NONE, Loadable::BULLET),
                       Row(kArrows, ItemType::AMMO, {}, Weapon::NONE, Loadable::ARROW),
                       Row(kHelmet, ItemType::HEAD_PROTECTOR, {}), Row(kTrap, ItemType::TRAP, {}),
                       Row(kBladeStab, ItemType::WEAPON, {}, Weapon::BLADE_STAB)};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        // Each key stands for its own text, so a test can compare a toast or a label with the key
        // itself.
        for (const char* key :
             {"PVE_BATTLE_STUN_TM", "PVE_BATTLE_ACTION_COST_LACKING_TM", "PVE_BATTLE_BULLET_FULL_TM",
              "PVE_BATTLE_ARROW_FULL_TM", "PVE_BATTLE_SP_FULL_TM", "PVE_BATTLE_HP_FULL_TM", "PVE_TEAM_HUD_EMPTY_TM_01",
              "PVE_SEARCH_USE_ITEM_TARGET_LABEL_01", "PVE_SEARCH_EQUIP_ITEM_TARGET_LABEL_01"})
            LocalizationDB::localData[key] = key;

        // The battle fixture already keeps what reaches the portrait camera.
        for (Obj id : {Obj::SCENE_UI, Obj::SEARCH_BAG_UI, Obj::PREPARATION_UI, Obj::BATTLE_BATTLE_UI}) {
            // Each receiver has its own list in received, and the inboxes list keeps the inboxes
            // alive, since AddReceiver gets a bare pointer.
            inboxes.push_back(std::make_unique<bscreen::ScreenInbox>(id, received[id]));
            ZuPvEScene::AddReceiver(inboxes.back().get());
        }

        pf::SceneObject* toast = pf::SceneObject::CreateUI("ZuUIP_ToastMsgUI");
        ZuUIP_ToastMsgUI::BuildTemplate(*toast);
        toast->GetComponent<ZuUIP_ToastMsgUI>()->Initialize();

        pf::SceneObject* object = pf::SceneObject::CreateUI("UIP_TeamInfoUI");
        ZuUIP_TeamUI::BuildLayout(*object);
        panel = object->AddComponent<ZuUIP_TeamUI>();
        panel->Initialize();
        team = Side(TeamID::BLUE, {1, 1, 1}, false);
        // The game manager and the panel must refer to the same team, so that a change to a unit
        // is seen through both.
        ZuPvEScene::p_sGameManager()->myTeam = team;
        panel->SetTeamInfo(team, ZuUIP_TeamUI::ZuE_UI_TYPE::Battle);
        // One frame delivers what the set-up has queued. Only then are the messages and the logged
        // errors and warnings cleared, so a test sees just what it causes.
        Frame();
        ClearReceived();
        errors.clear();
        warnings.clear();
    }

    // The option and the item table outlive a test, so they are put back before the base is torn
    // down.
    void TearDown() override {
        ZuUserConfig::Instance().SetPVELive2DOption(wasLive2D);
        GameDB::set_item(nullptr);
        BattleScreenFixture::TearDown();
    }

    static ItemData Row(std::int32_t code, ItemType type, std::vector<ItemBaseStat> properties,
                        Weapon weapon = Weapon::NONE, Loadable loadable = Loadable::NONE, std::int32_t capacity = 0) {
        ItemData row;
        row.code = code;
        row.itemTypeCode = static_cast<std::int32_t>(type);
        row.weaponType = weapon;
        row.loadableType = loadable;
        row.loadingCapacity = capacity;
        row.properties = std::move(properties);
        return row;
    }
    // The item's own key is its code times ten, so the gun 103 gets "1030". Two items of the same
    // code share a key, which matters to a test that needs to tell them apart.
    static FieldItem Item(std::int32_t code, std::int32_t quantity = 1, std::int32_t loaded = 0) {
        FieldItem item;
        item.fieldItemCode = std::to_string(code * 10);
        item.item = code;
        item.quantity = quantity;
        item.loadingQuantity = loaded;
        return item;
    }
    static std::shared_ptr<ZuPvESimpleCardInfo> ItemCard(std::int32_t code, std::int32_t quantity = 1) {
        return std::make_shared<ZuPvESimpleCardInfo>(code, Item(code, quantity));
    }
    // The duration is fixed at 2, and tests choose only the id and the group.
    static std::shared_ptr<ZuPvESkillEffectBase> Effect(std::int32_t id, std::int32_t group) {
        ExpeditionSkillData row;
        row.expeditionSkillId = id;
        row.skillGroupId = group;
        row.duration = 2;
        return std::make_shared<ZuPvESkillEffectBase>(row);
    }

    Unit UnitAt(Slot slot) const { return team->GetCharacter(slot); }
    ZuUIP_TeamUI_Item* Entry(Slot slot) const { return panel->GetItem(slot); }

    // An event to the panel, delivered on the next dispatch.
    void ToPanel(Id id, std::vector<pf::Box> param = {}) {
        ZuPvEScene::RegistEvent(id, Obj::BATTLE_CONTROLLER, Obj::BATTLE_TEAM_INFO_UI, std::move(param));
        Frame();
    }
    // An event of the battle logic that the battle screen routes to its unit's
    // panel: one dispatch reaches the screen, the next the panel.
    void Routed(Id id, std::vector<pf::Box> param) {
        ToScreen(id, std::move(param));
        Frames(2);
    }
    // What the panel or an entry sent to that receiver with that id, in order
    // (delivered on the next dispatch).
    std::vector<ZuEventMessage> Sent(Obj receiver, Id id, std::int32_t sender = kTeamPanelId) {
        // Every call runs a frame, so asking also moves the scene on. Nothing is removed from the
        // list, so a second call returns the earlier messages again unless ClearReceived was
        // called between. Messages from another sender than the panel need that sender's id as the
        // third argument.
        Frame();
        std::vector<ZuEventMessage> out;
        for (const ZuEventMessage& m : received[receiver])
            if (m.eventId == static_cast<std::int32_t>(id) && m.senderId == sender) out.push_back(m);
        return out;
    }
    // An empty text means that there is no toast, that it is hidden or that it has no label, so a
    // test for "no toast" needs no further check.
    static std::string ToastText() {
        ZuUIP_ToastMsgUI* toast = ZuUIP_ToastMsgUI::Instance();
        return toast && toast->gameObject()->ActiveSelf() && toast->p_label() ? toast->p_label()->Text()
                                                                                : std::string();
    }
    static void HideToast() {
        if (ZuUIP_ToastMsgUI* toast = ZuUIP_ToastMsgUI::Instance()) toast->Hide();
    }
    static pf::SceneObject* Part(ZuUIP_TeamUI_Item* entry, const char* path) {
        pf::Transform* found = entry->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    // A missing part gives false just like a hidden one, so a mistyped path would pass a check
    // that something is not shown.
    static bool Shown(ZuUIP_TeamUI_Item* entry, const char* path) {
        pf::SceneObject* part = Part(entry, path);
        return part && part->ActiveSelf();
    }
    static std::string LabelAt(ZuUIP_TeamUI_Item* entry, const char* path) {
        pf::SceneObject* part = Part(entry, path);
        pf::ui::Label* label = part ? part->GetComponent<pf::ui::Label>() : nullptr;
        return label ? label->Text() : std::string("<none>");
    }

    static constexpr std::int32_t kTeamPanelId = ZuUIP_TeamUI::kObjId;
    ZuUIP_TeamUI* panel = nullptr;
    Team team;
    bool wasLive2D = false;
};

} // namespace dwtest::team
