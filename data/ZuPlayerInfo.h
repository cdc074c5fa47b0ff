#pragma once
// The signed-in player's state, in the least form the application core
// reads: the user (absent before sign-in) and the login identity. The
// inventory, characters, perks and the rest come with the data model.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/lib/EnumTable.h"

// Login providers; only GUEST's value is fixed here.
PF_ENUM(AuthProvider, int, (NONE, 0), (GUEST, 20));

class ZuPlayerInfo {
public:
    struct User {
        std::int64_t userNum = 0;
        std::string nickname; // empty for a new account
    };
    struct UserId {
        AuthProvider authProvider = AuthProvider::NONE;
    };

    // None until the start-up flow makes the player's state; none again after
    // the engine's static reset.
    static ZuPlayerInfo* Instance() { return instance_.get(); }
    static ZuPlayerInfo& Create();
    static void Clear() { instance_.reset(); }

    std::optional<User> user;
    UserId userId;

private:
    inline static std::unique_ptr<ZuPlayerInfo> instance_;
};
