/*
 * Registers the overlay's types and template and connects two sockets to the lobby: the battle
 * socket through LobbyMatchingStrip, the matchmaking socket through LobbyMatchingScreens. Both
 * adapters hold no state and look their screens up through ZuUIManager at each call, so a notice
 * that arrives while a screen is absent ends at a null check and is not kept for later. The two
 * roles are set by separate functions.
 */
#include "lobby/registration/LobbyRegistrationParts.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "battle/matching/BattleMatchingStrip.h"
#include "battle/matching/MatchingLobbyScreens.h"
#include "core/app/Roles.h"
#include "core/ui/ZuUIManager.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_TeamRoom.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyTeamChat.h"
#include "lobby/shell/ZuUIL_Lobby_TournamentInfo.h"
#include "lobby/waiting/ZuUIL_Chat_Matching.h"
#include "lobby/shell/ZuUIL_LobbyBackground.h"
#include "platform/engine/SceneObject.h"
#include "lobby/shell/ZuUIL_BuffUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_GoodsItem.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "lobby/shell/ZuUIL_MatchingUI.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// The overlay's matching overlay while the lobby scene is loaded, else none.
ZuUIL_MatchingUI* Matching() {
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    return overlay ? overlay->p_matchingUI() : nullptr;
}

// A missing overlay counts as not waiting.
bool Waiting() {
    ZuUIL_MatchingUI* matching = Matching();
    return matching && matching->IsWaiting(false);
}

void Cancel() {
    if (ZuUIL_MatchingUI* matching = Matching()) matching->CancelMatch();
}

// The overlay's matching strip as the battle socket's join notices reach it.
class LobbyMatchingStrip final : public dw::BattleMatchingStrip {
public:
    // Tells a missing strip from an idle one; Waiting answers false for both.
    bool Exists() const override { return Matching() != nullptr; }
    // The leading colons reach the free function above. Without them the name would find this
    // method itself and the call would never end.
    bool Waiting() const override { return ::Waiting(); }
    void MatchFound() override {
        if (ZuUIL_MatchingUI* strip = Matching()) strip->OnSuccessMatching();
    }
    void CancelMatch() override { Cancel(); }
};

// The lobby's matching screens as the matchmaking socket reaches them; each
// step does nothing while its screen is not there.
class LobbyMatchingScreens final : public dw::MatchingLobbyScreens {
public:
    // Shows the strip before the waiting starts. StripSetWaiting, by contrast, only sets values
    // and does not call Show.
    void StripStartWaiting(std::int32_t playMode) override {
        if (ZuUIL_MatchingUI* strip = Strip()) {
            strip->Show();
            strip->OnStartWaiting(static_cast<Duskwarden::Model::PlayMode>(playMode));
        }
    }
    void StripSetWaiting(bool waiting, std::int32_t playMode) override {
        ZuUIL_MatchingUI* strip = Strip();
        if (!strip) return;
        strip->SetWaiting(waiting);
        // The play mode counts only while waiting: a call with false ignores the mode passed and
        // does not set it on the strip.
        if (waiting) strip->SetPlayMode(static_cast<Duskwarden::Model::PlayMode>(playMode));
    }
    void StripCancel() override {
        if (ZuUIL_MatchingUI* strip = Strip()) strip->CancelMatch();
    }

    bool TeamRoomTabLeaving() override {
        const ZuUIL_GameReadyPart_TeamRoom* room = TeamRoom();
        // The exit flag counts only while the room is active in the hierarchy, so a hidden room
        // with the flag still set answers false.
        return room && room->gameObject()->ActiveInHierarchy() && room->p_isExit;
    }
    void TeamRoomTabUpdate() override {
        if (ZuUIL_GameReadyPart_TeamRoom* room = TeamRoom()) room->UpdateData();
    }

    void TeamRoomChat(const std::deque<std::string>& lines) override {
        ZuUIL_GameReadyPart_TeamRoom* room = TeamRoom();
        // The room and its chat may each be absent; lines that arrive then are dropped here, so
        // the caller has to send them again once the chat exists.
        if (ZuUIL_Chat_Matching* chat = room ? room->chat() : nullptr) chat->UpdateChat(lines);
    }
    void LobbyTeamChat(const std::deque<std::string>& lines) override {
        // This chat belongs to the home screen's team panel and is separate from the team room's,
        // so lines sent to one do not appear in the other through these calls.
        if (ZuUIL_Lobby* home = HomeScreen())
            if (ZuUIL_LobbyTeamChat* panel = home->p_teamChat())
                if (ZuUIL_Chat_Matching* chat = panel->p_chat()) chat->UpdateChat(lines);
    }

    void LobbyTournamentInfo(std::int32_t count, std::int64_t reward) override {
        if (ZuUIL_Lobby* home = HomeScreen())
            if (ZuUIL_Lobby_TournamentInfo* info = home->p_tournamentInfo()) info->UpdateTournamentInfo(count, reward);
    }
    void LobbyUpdateTournament() override {
        if (ZuUIL_Lobby* home = HomeScreen()) home->UpdateTournament();
    }

private:
    // The overlay's matching strip while the lobby scene is loaded.
    static ZuUIL_MatchingUI* Strip() {
        auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
        return overlay ? overlay->p_matchingUI() : nullptr;
    }
    // The team room hangs from the game-ready screen, not from the overlay, so it can be absent
    // while the strip exists.
    static ZuUIL_GameReadyPart_TeamRoom* TeamRoom() {
        const ZuUIL_GameReady* screen = ZuUIManager::Instance().p_gameReadyUI();
        return screen ? screen->p_partTeamRoom() : nullptr;
    }
    static ZuUIL_Lobby* HomeScreen() { return ZuUIManager::Instance().p_lobbyUI(); }
};

} // namespace

void RegisterLobbyOverlay() {
    pf::TypeRegistry::Register<ZuUIL_LobbyGlobalUI>("ZuUIL_LobbyGlobalUI");
    pf::TypeRegistry::Register<ZuUIL_LobbyGlobalUI_NaviBar>("ZuUIL_LobbyGlobalUI_NaviBar");
    pf::TypeRegistry::Register<ZuUIL_LobbyGlobalUI_GoodsItem>("ZuUIL_LobbyGlobalUI_GoodsItem");
    pf::TypeRegistry::Register<ZuUIL_BuffUI>("ZuUIL_BuffUI");
    pf::TypeRegistry::Register<ZuUIL_BuffUI_Item>("ZuUIL_BuffUI_Item");
    pf::TypeRegistry::Register<ZuUIL_MatchingUI>("ZuUIL_MatchingUI");
    pf::RegisterTemplate("UIL_LobbyGlobalUI", &ZuUIL_LobbyGlobalUI::BuildTemplate, pf::TemplateRoot::UI);

    dw::SetRole<dw::BattleMatchingStrip>(std::make_unique<LobbyMatchingStrip>());
}

// Sets only the role. RegisterLobbyGameReady, which registers the team room's type, may run later,
// since the adapter looks for its screens when it is called and not when it is made.
void RegisterLobbyMatchingScreens() { dw::SetRole<dw::MatchingLobbyScreens>(std::make_unique<LobbyMatchingScreens>()); }
