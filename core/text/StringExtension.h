#pragma once
// Whether a nickname is the local player's. The battle session and the
// signed-in user live in modules above the core; they install these hooks.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class StringExtension {
public:
    StringExtension() = delete;

    struct Hooks {
        // The local player's nickname from the battle session's player context
        // (PlayerContext.GetMyNickname); none while no battle session exists.
        std::function<std::optional<std::string>()> battleNickname;
        // The signed-in user's nickname (ZuPlayerInfo); none before sign-in.
        std::function<std::optional<std::string>()> signedInNickname;
    };
    static Hooks& hooks();

    // Exact, case-sensitive comparison; false when neither source knows a name.
    static bool IsMine(std::string_view name);
};
