#pragma once
// The signed-in player's state, in the least form the application core, the
// request wrappers and the battle options use: the user (absent before
// sign-in), the login identity, the characters with the one chosen for the
// match, the perk presets with the preset in use, the potential skills with
// the one chosen, the chosen supplies and boosters, the owned goods, and the
// signature state the characters feature installs. The rest comes with the
// data model.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/player/ZuInvenManager.h"
#include "data/records/CharacterResults.h"
#include "data/records/ModelRecords.h"
#include "net/api/PerkApi.h"

namespace dw {

// ZuSignatureManager (the characters feature): the signatures, document
// and skins of each character.
class ISignatureManager {
public:
    virtual ~ISignatureManager() = default;
    // Stores the character's signatures, document and skins from the reply.
    virtual void UpdateCharacterSignature(const CharacterDetailInfoResult& result) = 0;
};

} // namespace dw

class ZuPlayerInfo {
public:
    struct User {
        std::int64_t userNum = 0;
        std::string nickname; // empty for a new account
        std::int32_t activatedPotentialSkillId = 0;
    };
    struct UserId {
        Duskwarden::Model::AuthProvider authProvider = Duskwarden::Model::AuthProvider::NONE;
    };

    // None until the start-up flow makes the player's state; none again after
    // the engine's static reset.
    static ZuPlayerInfo* Instance() { return instance_.get(); }
    static ZuPlayerInfo& Create();
    static void Clear() { instance_.reset(); }

    std::optional<User> user;
    UserId userId;

    // The all-characters reply's characters; none before it came.
    std::optional<std::vector<Duskwarden::Model::Character>> p_characters;
    // The perk presets, replaced whole by each reply that carries them.
    std::optional<std::vector<PerkApi::PerkPreset>> p_perkPresetList;
    // The signature state; none until the characters feature installs it.
    std::shared_ptr<dw::ISignatureManager> p_signatureManager;
    // The character chosen to enter the match; none before one is chosen.
    std::optional<Duskwarden::Model::Character> p_enterCharacter;
    // The potential skills the player holds; none before the list came.
    std::optional<std::vector<Duskwarden::Model::UserPotentialSkill>> p_potentialList;
    // The potential skill chosen for the next match (6001 is the default one).
    std::int32_t p_selectPotentialSkillId = 0;
    // Product ids of the boosters and supply boxes chosen for the next match;
    // none until the game-ready screens choose.
    std::optional<std::vector<std::string>> p_BoosterIdList;
    std::optional<std::vector<std::string>> p_SupplyIdList;
    // The owned goods.
    ZuInvenManager p_invenManager;

    // The preset in use; none until one is selected.
    const std::optional<PerkApi::PerkPreset>& p_selectPerkPreset() const { return selectPerkPreset_; }
    // Ignores a preset whose main perk (category) or either normal perk
    // (baseFirst, baseSecond) has no row in the perk table; otherwise stores
    // it and rebuilds p_perkList from the three ids, main perk first.
    void SetSelectPerkPreset(const PerkApi::PerkPreset& preset);
    // The perk ids of the preset in use, sent with a match start.
    const std::vector<std::int32_t>& p_perkList() const { return perkList_; }

private:
    std::optional<PerkApi::PerkPreset> selectPerkPreset_;
    std::vector<std::int32_t> perkList_;
    inline static std::unique_ptr<ZuPlayerInfo> instance_;
};
