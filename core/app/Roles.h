#pragma once
// Roles: how a lower module calls up into a higher one.
//
// A role is an abstract class of the lower module, named after what the
// higher class is to its caller (dw::BattleLobbyScreens is what the lobby is
// to the battle). The one class of the higher module that plays it implements
// it, and that module's registration function sets it:
//
//     dw::SetRole<dw::BattleLobbyScreens>(std::make_unique<LobbyBattleScreens>());
//
// The caller asks for the player where it needs it and does without when
// there is none (a module test that sets only what it uses):
//
//     if (auto* lobby = dw::RoleOf<dw::BattleLobbyScreens>()) lobby->OpenWaitingRoom();
//
// The lower module's own registration names each role it expects
// (dw::ExpectRole<I>("dw::BattleLobbyScreens")), so the application's test
// can list every role that its registration left without a player
// (dw::UnsetRoles()). Players and expectations return to none at each engine
// static reset, as the hook tables do.
#include <memory>
#include <string>
#include <vector>

#include "core/app/EngineReset.h"

namespace dw {

namespace detail {

template <class I>
struct RoleHolder {
    std::unique_ptr<I> owned;
    I* player = nullptr;
};

template <class I>
RoleHolder<I>& HolderOf() {
    return ResetWithEngineInstance<RoleHolder<I>>();
}

void NoteExpectedRole(std::string name, bool (*isSet)());

} // namespace detail

// The player of role I, or null when none is set.
template <class I>
I* RoleOf() {
    return detail::HolderOf<I>().player;
}

// Sets the player of role I, kept alive by the role until the next one or the
// engine's static reset.
template <class I>
void SetRole(std::unique_ptr<I> player) {
    auto& holder = detail::HolderOf<I>();
    holder.player = player.get();
    holder.owned = std::move(player);
}

// Sets a player that lives elsewhere (a test's double, a static object); null
// clears the role.
template <class I>
void SetRole(I* player) {
    auto& holder = detail::HolderOf<I>();
    holder.owned.reset();
    holder.player = player;
}

// Sets a player that stands in front of the current one (a test's double that
// passes on what it does not answer itself); the player it stands in front
// of, which the role may own, stays alive until the next player or the
// engine's static reset. Answers that player.
template <class I>
I* SetRoleInFront(I* player) {
    auto& holder = detail::HolderOf<I>();
    I* before = holder.player;
    holder.player = player;
    return before;
}

// Names a role the calling module needs a player for.
template <class I>
void ExpectRole(std::string name) {
    detail::NoteExpectedRole(std::move(name), [] { return RoleOf<I>() != nullptr; });
}

// The names of the expected roles that have no player, in the order they were
// named; each name once.
std::vector<std::string> UnsetRoles();

} // namespace dw
