#pragma once
// What the REST wrappers write back into the signed-in player's state
// (ZuPlayerInfo, data) when a reply arrives: the lists a reply replaces and
// the user record's fields it changes. A reply that arrives while no player
// state exists (after a sign-out) changes nothing.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/records/CharacterResults.h"
#include "data/records/ModelRecords.h"
#include "data/records/OwnedGoods.h"
#include "data/records/ProductRecords.h"
#include "data/records/SocialRecords.h"
#include "net/api/PerkApi.h"
#include "platform/lib/DateTime.h"

namespace dw {

class NetPlayerRecords {
public:
    virtual ~NetPlayerRecords() = default;
    virtual void SetCharacters(const std::vector<Duskwarden::Model::Character>& characters) = 0;
    virtual void SetPerkPresetList(const std::vector<PerkApi::PerkPreset>& presets) = 0;
    // The setter of p_selectPerkPreset, which also rebuilds the active perk list.
    virtual void SetSelectPerkPreset(const PerkApi::PerkPreset& preset) = 0;
    // p_signatureManager.UpdateCharacterSignature.
    virtual void UpdateCharacterSignature(const CharacterDetailInfoResult& result) = 0;
    // The user record's activatedPotentialSkillId.
    virtual void SetActivatedPotentialSkillId(std::int32_t skillId) = 0;
    // p_potentialList, each entry's expiry computed from it.
    virtual void SetPotentialList(const std::vector<Duskwarden::Model::UserPotentialSkill>& list) = 0;
    // The user record's lastFreeVpRouletteDtm.
    virtual void SetLastFreeVpRouletteDtm(const pf::DateTime& when) = 0;
    // p_invenManager.Update(entry, isUpdate).
    virtual void UpdateInvenGoods(const Duskwarden::Model::InvenGoods& entry, bool isUpdate) = 0;
    // p_invenManager.Replace: the owned goods become the list (with the
    // defaults every player owns); none changes nothing.
    virtual void ReplaceInvenGoods(const std::optional<std::vector<Duskwarden::Model::InvenGoods>>& list) = 0;
    // p_listFriends emptied, then the list given (none: stays empty) sorted
    // newest first by addDtm.
    virtual void SetFriends(const std::optional<std::vector<Duskwarden::Model::FriendInformation>>& friends) = 0;
};

} // namespace dw
