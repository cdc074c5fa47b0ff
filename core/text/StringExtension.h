#pragma once
// Whether a nickname is the local player's. The battle session and the
// signed-in user live in modules above the core, reached through the core's
// roles (dw::CoreBattleSession::MyNickname, dw::CorePlayerData::SignedIn).
#include <string_view>

class StringExtension {
public:
    StringExtension() = delete;

    // Exact, case-sensitive comparison; false when neither source knows a name.
    static bool IsMine(std::string_view name);
};
