#pragma once
// The waiting room's team pick (L_GameWaiting_TeamRoom) of a queued team
// match: the own team's three cards with their ready marks, 30 seconds to
// pick, the ready button ("ready2Start") and the start text. The room hands
// it its own team; the battle connection's team notices update the cards.
// A notice for a member without a card is logged and changes nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/api/PerkApi.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIPart.h"

namespace Duskwarden::Model {
struct Character;
}
namespace pf::ui {
class Label;
}
class ZuUIL_GameWaiting_TeamRoom_Player_Item;

class ZuUIL_GameWaitingPart_TeamRoom : public ZuUIPart {
public:
    using Character = Duskwarden::Model::Character;
    using CharacterRef = std::shared_ptr<Character>;
    static constexpr int TEAM_PLAYER_COUNT = 3;
    // The play mode whose character list the pick offers (TEAM).
    static constexpr int PickPlayMode = 40;

    void Awake() override;

    // Opens the pick: not ready, no ready marks, the team mode's character
    // list asked for; on its reply the list is sorted and, for a positive
    // time, the count-down runs.
    void SetTime(int remainTime);
    // The own team, own record first: the cards, then the ready flags.
    void SetData(std::vector<CharacterRef> members, int myTeamNumber);
    // A joiner of the own team takes the first empty card.
    void JoinTeamPlayer(const CharacterRef& character);
    void ExitPlayer(std::int64_t userNum);
    // A member's new pick (the character name on the card).
    void SetData_Player(std::int64_t userNum, int characterClass, int activeSkinType, int potentialSkillId,
                        const std::vector<std::int32_t>& perkIdList);
    // Shows the member's ready mark whatever the flag says: the ready-status
    // reply passes false for every ready member.
    void ReadyPlayer(std::int64_t userNum, bool isReady);
    void StartGame();
    void OnClick_Btn_Ready();
    // The local player's perk page, shown on its own card.
    void SetPerk_My(const PerkApi::PerkPreset& preset) { p_myPerkPreset = preset; }
    PerkApi::PerkPreset p_myPerkPreset;
    // A line for the part's own chat, when it has one.
    void UpdateChat(const std::string& nick, const std::string& message);

    // The pick order of the list: the picked class first, then free and
    // bought, trial, not owned; then higher grade; then lower class.
    static void SortCharacters(std::vector<Character>& characters, int selectedCharacterClass);

    const std::vector<CharacterRef>& p_members() const { return members_; }
    const std::vector<Character>& p_characters() const { return characters_; }
    std::vector<ZuUIL_GameWaiting_TeamRoom_Player_Item*> p_teamPlayers() const;
    bool p_isReady() const { return _isReady; }
    bool p_isAllReady() const { return _isAllReady; }
    int p_time = 0;
    int p_myTeamNumber = 0;
    int p_selectedCharacterClass = 0;
    int p_selectedSkinCode = 0;
    int p_selectedCharacterGrade = 0;

    void _ChangePart() override {}
    // Leaving the pick for the team layout empties its chat.
    void _ClosePart() override;
    bool _OnBack() override { return false; }

    static void BuildTemplate(pf::SceneObject& part);

private:
    ZuUIL_GameWaiting_TeamRoom_Player_Item* FindCard(std::int64_t userNum) const;
    void FillCard(ZuUIL_GameWaiting_TeamRoom_Player_Item& card, const Character& character);
    void SetChracters(std::vector<Character> characters);
    void ReadyGame();
    void ShowAllReady();
    pf::Routine UpdateRemainTime(int remainTime);

    std::vector<pf::Ref<ZuUIL_GameWaiting_TeamRoom_Player_Item>> _teamPlayers;
    pf::Ref<pf::ui::Label> _remainTimeLabel;
    pf::Ref<pf::ui::Label> _readyButtonLabel;
    pf::Ref<pf::SceneObject> _readyButtonObj;
    bool _isReady = false;
    bool _isAllReady = false;
    std::vector<CharacterRef> members_;
    std::vector<Character> characters_;
};
