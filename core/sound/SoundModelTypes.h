#pragma once
// The data-model types the sound system reads: the areas and wild-animal
// classes (their values pick ambience and monster voices), the announcer rows
// the battle binds, and the expedition's unit classes. Defined here because
// the core cannot include the data model; the data model and the modules above
// reuse these rather than declaring them again (as core/config/ModelEnums.h).
#include <cstdint>
#include <string>

#include "core/config/CharacterClassExtension.h"
#include "core/config/ModelEnums.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

// The areas of both maps (1 to 24 the island, 101 to 114 the second map,
// 200 to 224 the expedition's copies of the island's areas).
PF_ENUM(FieldType, std::int32_t, (NONE, 0), (HARBOR, 1), (FACTORY, 2), (SLUM, 3), (VILLAGE_HALL, 4), (FIRE_STATION, 5),
        (POND, 6), (CHURCH, 7), (HOTEL, 8), (ALLEY, 9), (SCHOOL, 10), (LABORATORY, 11), (TUNNEL, 12), (UPTOWN, 13),
        (ARCHER_CENTER, 14), (TRAIL, 15), (CEMETERY, 16), (HOSPITAL, 17), (FOREST, 18), (CLEAN_WELL, 19), (TEMPLE, 20),
        (SANDY_BEACH, 21), (LIGHTHOUSE, 22), (RIZERAD, 23), (RANDOM_TARSEL, 24), (STATION, 101), (MILITARY_BASE, 102),
        (MOUNTAIN, 103), (ISLAND, 104), (BRIDGE, 105), (SEOUL_FOREST, 106), (LAKE, 107), (BOULEVARD, 108),
        (SPORTS_COMPLEX, 109), (AVENUE, 110), (CONVENTION_CENTER, 111), (POST_OFFICE, 112), (RANDOM_SEOUL, 114),
        (PVE_FIELD, 200), (HARBOR_EXPEDITION, 201), (FACTORY_EXPEDITION, 202), (SLUM_EXPEDITION, 203),
        (VILLAGE_HALL_EXPEDITION, 204), (FIRE_STATION_EXPEDITION, 205), (POND_EXPEDITION, 206),
        (CHURCH_EXPEDITION, 207), (HOTEL_EXPEDITION, 208), (ALLEY_EXPEDITION, 209), (SCHOOL_EXPEDITION, 210),
        (LABORATORY_EXPEDITION, 211), (TUNNEL_EXPEDITION, 212), (UPTOWN_EXPEDITION, 213),
        (ARCHER_CENTER_EXPEDITION, 214), (TRAIL_EXPEDITION, 215), (CEMETERY_EXPEDITION, 216),
        (HOSPITAL_EXPEDITION, 217), (FOREST_EXPEDITION, 218), (CLEAN_WELL_EXPEDITION, 219), (TEMPLE_EXPEDITION, 220),
        (SANDY_BEACH_EXPEDITION, 221), (LIGHTHOUSE_EXPEDITION, 222), (RIZERAD_EXPEDITION, 223),
        (RANDOM_EXPEDITION, 224), (SPECIAL, 250), (PATH_RESTRICT, 261), (PATH_LABORATORY, 262));

// Wild animals and named monsters; 51 to 57 are second-map variants of 1 to 7.
PF_ENUM(MonsterClass, std::int32_t, (NONE, 0), (CROW, 1), (OSPREY, 2), (BAT, 3), (HUNTING_DOG, 4), (BLOOD_HOUND, 5),
        (GORILLA, 6), (BEAR, 7), (RERIZAZID, 8), (MAGE, 9), (MonsterCount, 10), (CROW2, 51), (OSPREY2, 52), (BAT2, 53),
        (HUNTING_DOG2, 54), (BLOOD_HOUND2, 55), (GORILLA2, 56), (BEAR2, 57));

class MonsterClassExtension {
public:
    MonsterClassExtension() = delete;
    // The second-map classes 51 to 57 become 1 to 7; any other value stays.
    static MonsterClass GetMonsterType(MonsterClass monsterClass) {
        const auto v = static_cast<std::int32_t>(monsterClass);
        return v >= 51 && v <= 57 ? static_cast<MonsterClass>(v - 50) : monsterClass;
    }
    static std::int32_t GetMonsterCode(MonsterClass monsterClass) {
        return static_cast<std::int32_t>(GetMonsterType(monsterClass));
    }
};

// A row of the announcer table: the folder of its announcement events
// (_texture) and its kind (_type).
class AnnounceType {
public:
    AnnounceType() = default;
    AnnounceType(std::string type, std::string texture) : _type(std::move(type)), _texture(std::move(texture)) {}
    virtual ~AnnounceType() = default;

    std::string _type;
    std::string _texture;
};

// An announcer that is a character's monologue set.
class MonologueType : public AnnounceType {
public:
    MonologueType() = default;
    MonologueType(std::string type, std::string texture, ZuE_CharacterClass characterClass, std::int32_t skinType)
        : AnnounceType(std::move(type), std::move(texture)), _characterClass(characterClass),
          _characterSkinType(skinType) {}

    ZuE_CharacterClass _characterClass = ZuE_CharacterClass::None;
    std::int32_t _characterSkinType = 0;
};

} // namespace Duskwarden::Model

namespace dw {

// A ZuE_UNIT_CLASS value of the expedition (its member list belongs to the
// expedition's tables): playable characters below 10001, wild animals 10001
// to 10007, named monsters 10008 to 20000, dummies 20001 to 30000, bosses
// above 30000. Distinct from int so the manager's overloads stay apart.
enum class UnitClass : std::int32_t {};

// ZuPvE_MasteryTypeExtension's class ranges.
inline bool IsBossMonster(UnitClass classType) { return static_cast<std::int32_t>(classType) > 30000; }
inline bool TryGetDummyMonster(UnitClass classType, std::int32_t& dummyCode) {
    const auto v = static_cast<std::int32_t>(classType);
    dummyCode = v >= 20001 && v <= 30000 ? v : 0;
    return dummyCode != 0;
}
inline bool TryGetWildMonster(UnitClass classType, std::int32_t& monsterCode) {
    const auto v = static_cast<std::int32_t>(classType);
    monsterCode = v >= 10001 && v <= 10007 ? v - 10000 : 0;
    return monsterCode != 0;
}

} // namespace dw
