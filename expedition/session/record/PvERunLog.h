#pragma once
// The run's hit and taken-item logs as the run record carries them. Written
// compact, members in this order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "expedition/session/record/PvECharacterData.h"
#include "platform/lib/Json.h"

namespace Duskwarden::PvE::Log {

struct CharacterLog {
    std::optional<Duskwarden::Model::PvECharacterData> character;
    std::optional<std::vector<std::int32_t>> effGroupId; // null without effects
};
PF_JSON_FIELDS(CharacterLog, PF_JSON_KEY(character, "chrt"), PF_JSON_KEY(effGroupId, "egid"));

struct UseCardLog {
    std::int32_t cardID = 0;
    std::int32_t cardLv = 0;
};
PF_JSON_FIELDS(UseCardLog, PF_JSON_KEY(cardID, "cid"), PF_JSON_KEY(cardLv, "clv"));

struct DamageLog {
    std::optional<CharacterLog> attacker;
    std::optional<CharacterLog> target;
    std::optional<UseCardLog> useCard;
    float damage = 0;
    float normalDamage = 0;

    // No units, no card, both damages 0.
    void Clear() { *this = DamageLog{}; }
};
PF_JSON_FIELDS(DamageLog, PF_JSON_KEY(attacker, "atkr"), PF_JSON_KEY(target, "tgt"), PF_JSON_KEY(useCard, "uc"),
               PF_JSON_KEY(damage, "dmg"), PF_JSON_KEY(normalDamage, "ndmg"));

struct FieldItemLog {
    std::string fieldItemCode;
    std::int32_t itemCode = 0;
    std::int32_t itemQt = 0;
    std::int32_t loadingQt = 0;
};
PF_JSON_FIELDS(FieldItemLog, PF_JSON_KEY(fieldItemCode, "fic"), PF_JSON_KEY(itemCode, "ic"),
               PF_JSON_KEY(itemQt, "qt"), PF_JSON_KEY(loadingQt, "lqt"));

} // namespace Duskwarden::PvE::Log
