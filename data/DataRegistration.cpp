#include "data/DataRegistration.h"

#include "core/Hooks.h"
#include "core/app/ZuNetworkManager.h"
#include "data/UrlDB.h"
#include "data/ZuPlayerInfo.h"
#include "data/records/MatchingUser.h"
#include "net/Hooks.h"

namespace {

constexpr int BuildPlatformMobtech = 3;

const ZuPlayerInfo::User* SignedInUser() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->user ? &*player->user : nullptr;
}

} // namespace

void RegisterData() {
    dw::CoreHooks& core = dw::CoreHooks::Get();
    core.makeUrlTable = [](const std::map<std::string, std::string>& urls) {
        return std::make_shared<UrlDB>(urls);
    };
    core.signedInPlayer = []() -> std::optional<dw::SignedInPlayer> {
        const ZuPlayerInfo::User* user = SignedInUser();
        if (!user) return std::nullopt;
        return dw::SignedInPlayer{user->userNum, user->nickname};
    };
    core.signedInNickname = []() -> std::optional<std::string> {
        const ZuPlayerInfo::User* user = SignedInUser();
        if (!user) return std::nullopt;
        return user->nickname;
    };
    dw::NetHooks& net = dw::NetHooks::Get();
    net.isSignedIn = [] { return SignedInUser() != nullptr; };

    // --- REST endpoint wrappers: what they read of the player and write back ---
    net.signedInUserNum = []() -> std::optional<std::int64_t> {
        const ZuPlayerInfo::User* user = SignedInUser();
        if (!user) return std::nullopt;
        return user->userNum;
    };
    // A reply that comes when no player state exists (after a sign-out) has no one to change.
    net.setCharacters = [](const std::vector<Duskwarden::Model::Character>& characters) {
        if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->p_characters = characters;
    };
    net.setPerkPresetList = [](const std::vector<PerkApi::PerkPreset>& presets) {
        if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->p_perkPresetList = presets;
    };
    net.setSelectPerkPreset = [](const PerkApi::PerkPreset& preset) {
        if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->SetSelectPerkPreset(preset);
    };
    net.updateCharacterSignature = [](const CharacterDetailInfoResult& result) {
        ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        if (player && player->p_signatureManager) player->p_signatureManager->UpdateCharacterSignature(result);
    };
    // ZuBuildPlatformExtension.GetBuildPlatform: this build's platform is BuildPlatform.Mobtech.
    net.buildPlatform = [] { return BuildPlatformMobtech; };

    // --- ZuUIManager: the team-room guard ---
    core.teamRoomHoldsSignedInUser = [] {
        const ZuPlayerInfo::User* user = SignedInUser();
        if (!user) return false;
        for (const auto& member : ZuNetworkManager::Instance().p_teamRoomUserList())
            if (member && member->userNum == user->userNum) return true;
        return false;
    };
}
