#include "data/DataRegistration.h"

#include "core/Hooks.h"
#include "core/app/ZuNetworkManager.h"
#include "data/UrlDB.h"
#include "data/ZuPlayerInfo.h"
#include "data/records/MatchingUser.h"
#include "net/Hooks.h"

namespace {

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
    dw::NetHooks::Get().isSignedIn = [] { return SignedInUser() != nullptr; };

    // --- ZuUIManager: the team-room guard ---
    core.teamRoomHoldsSignedInUser = [] {
        const ZuPlayerInfo::User* user = SignedInUser();
        if (!user) return false;
        for (const auto& member : ZuNetworkManager::Instance().p_teamRoomUserList())
            if (member && member->userNum == user->userNum) return true;
        return false;
    };
}
