#pragma once
// A spectated player: the start record's player (the battle server's
// record, which the result screens read too) with what the spectator keeps
// of it since it was added: its running skills and the wounds seen.
// The model owns it at a fixed address; views keep pointers to it while the
// root lives.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/model/FightRecords.h"
#include "data/model/MatchSideRecords.h"
#include "features/spectator/model/PlayerSkillContext.h"

class PerkData;

class SpectatorPlayerInformation : public Duskwarden::Model::PlayerInformation {
public:
    explicit SpectatorPlayerInformation(const Duskwarden::Model::PlayerInformation& record)
        : Duskwarden::Model::PlayerInformation(record) {}
    SpectatorPlayerInformation(const SpectatorPlayerInformation&) = delete;
    SpectatorPlayerInformation& operator=(const SpectatorPlayerInformation&) = delete;

    // Running skills in the order they began.
    std::vector<std::unique_ptr<PlayerSkillContext>> skillContexts;
    // Wounds seen since the player was added, each once.
    std::vector<Duskwarden::Model::WoundType> wounds;

    // A new context of the status's skill; none for a skill without a row.
    void AddSkillContext(const Duskwarden::Model::SkillStatus& status);
    // The first context of that skill; the callback runs on it when found.
    PlayerSkillContext* FindSkillContext(std::int32_t skillId,
                                         const std::function<void(PlayerSkillContext&)>& callback = {});
    // Raises OnRemovePlayerSkillStatus while the root exists, then removes
    // every context of that skill.
    void RemoveSkillContext(std::int32_t skillId);

    // The wound of a WOUND_* effect, once; any other effect adds none.
    void AddWound(Duskwarden::Model::FightAddtionalEffect effect);
    // Keeps only the wounds named (NONE names none): what first aid left.
    void RemoveWound(Duskwarden::Model::WoundType first, Duskwarden::Model::WoundType second);
    // Rebuilds the equipment by item type from the items that have a row;
    // a list naming one item type twice is logged and changes nothing.
    void UpdateEquipments(const std::vector<Duskwarden::Model::FieldItem>* items);

    // PUNCH without equipment; the mixed blade resolves to the blade kind
    // the player knows better (STAB only when strictly better).
    Duskwarden::Model::ZuE_WEAPON_TYPE InitializeWeaponType() const;
    float GetPrimitiveFamilarityValue(Duskwarden::Model::ZuE_WEAPON_TYPE type) const;
    // The mixed blade type: the better of BLADE and STAB.
    float GetFamiliarity(Duskwarden::Model::ZuE_WEAPON_TYPE type) const;
    const PerkData* GetFirstAchievementPerkData() const;
    const PerkData* GetSecondAchievementPerkData() const;
    // Health over its maximum, 0 without an ability record or a maximum
    // above 0 (never a non-number for a bar).
    float GetHealthRatio() const;
};
