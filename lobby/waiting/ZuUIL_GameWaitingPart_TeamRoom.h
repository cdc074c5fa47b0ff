#pragma once
// The waiting room's team character-choice part (L_GameWaiting_TeamRoom).
// This holds what the room itself calls of it: the choice's time and the
// members of the own team. The choice itself (characters, skins, ready)
// belongs to the team pick.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/api/PerkApi.h"
#include "ui/ZuUIPart.h"

namespace Duskwarden::Model {
struct Character;
}

class ZuUIL_GameWaitingPart_TeamRoom : public ZuUIPart {
public:
    using CharacterRef = std::shared_ptr<Duskwarden::Model::Character>;

    void SetTime(int seconds) { p_time = seconds; }
    void SetData(std::vector<CharacterRef> members, int myTeamNumber);
    void JoinTeamPlayer(const CharacterRef& character);
    void ExitPlayer(std::int64_t userNum);
    // The local player's perk page, shown on its own card.
    void SetPerk_My(const PerkApi::PerkPreset& preset) { p_myPerkPreset = preset; }
    PerkApi::PerkPreset p_myPerkPreset;
    // A line for the part's own chat, when it has one.
    void UpdateChat(const std::string& nick, const std::string& message);

    const std::vector<CharacterRef>& p_members() const { return members_; }
    int p_time = 0;
    int p_myTeamNumber = 0;

    void _ChangePart() override {}
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

private:
    std::vector<CharacterRef> members_;
};
