#pragma once
// The monster table: the wild animals of each map with their class, areas,
// health, attack, defence, experience, spawn intervals, weapon kind and
// drops. The battle (encounters, fight panels, action log), the spectator
// view and the wild-animal dictionary read it. The game-data loader fills it
// from the server table "monster" (GameDB::monster); it never changes
// afterwards.
//
// Decided:
// - A row is left out when the table is built, with one log line
//   "[MonsterDB] ..." naming its code, when its class, map, weapon kind or a
//   supply box kind is a value the client does not define, when it stands in
//   an area that the area table has no row for, or when it drops an item
//   that the item table has no row for.
// - Areas and items are checked against the tables as they stand when this
//   one is built; a table not loaded yet checks nothing, since the loader
//   builds tables in whatever order their replies come.
#include <cstdint>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "core/sound/SoundModelTypes.h"
#include "data/records/GoodsSubTypes.h"
#include "data/records/MapType.h"
#include "platform/engine/Rect.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

class FieldTypeDB;
class ItemDB;
namespace pf {
class Texture;
} // namespace pf

namespace Duskwarden::Model {
PF_ENUM(MonsterWeaponType, std::int32_t, (None, 0), (Claw, 1), (Teeth, 2), (Injector, 3), (HandCannon, 4));

struct MonsterActionLog {
    // Draws n from 1 and 2 (pf::EngineRandom): for CROW, OSPREY and BAT the
    // text of "actionlog/notice/wild_animal_appearance/birds_{n}", for
    // HUNTING_DOG, BLOOD_HOUND, GORILLA and BEAR that of ".../mammals_{n}";
    // empty when the key has no text and for every other class (the second
    // variants 51 to 57 too).
    static std::string GetMonsterGenActionLog(MonsterClass monster);
};
} // namespace Duskwarden::Model

// One monster on one map.
struct MonsterData {
    using MapType = Duskwarden::Model::MapType;
    using MonsterWeaponType = Duskwarden::Model::MonsterWeaponType;
    using SupplyBoxType = Duskwarden::Model::SupplyBoxType;

    std::int32_t code = 0; // row code; the table's log lines name it
    MapType mapType = MapType::NONE;
    std::int32_t monsterClass = 0;              // a MonsterClass value
    std::vector<std::int32_t> appearFieldTypes; // area codes it spawns in; empty: random places
    std::vector<std::int32_t> fixedDropItem;    // item codes it always drops
    std::int32_t health = 0;
    std::int32_t attack = 0;
    std::int32_t defence = 0;
    std::int32_t expContribution = 0;
    std::int32_t initialIntervalSeconds = 0;
    std::int32_t regenIntervalSeconds = 0;
    MonsterWeaponType monsterWeaponType = MonsterWeaponType::None;
    std::int32_t defaultDamage = 0;
    std::vector<SupplyBoxType> supplyBoxTypes; // kinds of supply box it may drop at random

    std::string GetName() const;       // "Concept/Monster_Name/<class name>"
    std::string GetDesc() const;       // "Concept/Monster_Desc/<class name>"
    std::string GetWatchword() const;  // "Game_Event/Monster_WatchWord/<class name>"
    std::string GetWeaponName() const; // "Lobby_LUI/Common/None" for None, else "Game_Event/Monster/<kind>"
    // The appearance areas' names joined by ", " (an area without row gives an
    // empty name); without areas the random-movement text.
    std::string monsterPlaceDesc() const;
    // "MonsterView/Item/<kind>" of each supply box kind, joined by ", ";
    // empty without kinds.
    std::string GetRandomItemDesc() const;
    // "MobProfile_{0:000}", "MobFull_{0:000}" and
    // "Fx_Event_Attack_MobProfile_{0:000}" filled with the monster code: the
    // base class of a defined class (51 to 57 share 1 to 7), else the class
    // number itself.
    pf::Texture* GetProfileTexture() const;
    pf::Texture* GetFullTexture() const;
    pf::Texture* GetEventStatTexture() const;
    // The crop rectangle of the class's picture, as fractions of the picture;
    // all 0 for classes without one.
    pf::Rect GetTextureUVRect() const;

    // The code the three textures are filled with.
    std::int32_t TextureCode() const;
};
PF_JSON_FIELDS(MonsterData, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(mapType, "mtp"), PF_JSON_KEY(monsterClass, "msc"),
               PF_JSON_KEY(appearFieldTypes, "aft"), PF_JSON_KEY(fixedDropItem, "fdi"), PF_JSON_KEY(health, "hlt"),
               PF_JSON_KEY(attack, "atk"), PF_JSON_KEY(defence, "def"), PF_JSON_KEY(expContribution, "exp"),
               PF_JSON_KEY(initialIntervalSeconds, "iis"), PF_JSON_KEY(regenIntervalSeconds, "ris"),
               PF_JSON_KEY(monsterWeaponType, "mwt"), PF_JSON_KEY(defaultDamage, "mmd"),
               PF_JSON_KEY(supplyBoxTypes, "sbt"));

class MonsterDB {
public:
    using MapType = Duskwarden::Model::MapType;
    using PlayMode = Duskwarden::Model::PlayMode;

    struct Model {
        std::vector<MonsterData> monsters;
    };

    MonsterDB() = default;
    // Checks areas and drops against GameDB's area and item tables as they stand.
    explicit MonsterDB(Model model);
    // Checks against the given tables (none: that check is not made).
    MonsterDB(Model model, const FieldTypeDB* fields, const ItemDB* items);

    // The first row of that class on that map; none when there is none.
    const MonsterData* Find(std::int32_t monsterClass, MapType mapType) const;
    // The same on the play mode's map: SEOUL for TEAM and TEAM_PRIVATE, the
    // island for every other mode.
    const MonsterData* Find(std::int32_t monsterClass, PlayMode playMode) const;
    // The rows of that class on every map, in table order.
    std::vector<const MonsterData*> FindClass(std::int32_t monsterClass) const;
    // The rows of that map, in table order.
    std::vector<const MonsterData*> FindClassAll(MapType mapType) const;

    // The first row of the class answers; empty (none, 0) without one.
    std::string GetName(std::int32_t monsterClass) const;
    std::string GetDesc(std::int32_t monsterClass) const;
    pf::Texture* GetProfileTexture(std::int32_t monsterClass) const;
    pf::Texture* GetFullTexture(std::int32_t monsterClass) const;
    // The first row's initialIntervalSeconds / 180 (integer division).
    int GetInitialIntervalCount(std::int32_t monsterClass) const;

    const std::vector<MonsterData>& monsters() const { return monsters_; }

private:
    const MonsterData* FirstOfClass(std::int32_t monsterClass) const;

    const std::vector<MonsterData> monsters_{};
};
PF_JSON_FIELDS(MonsterDB::Model, monsters);
