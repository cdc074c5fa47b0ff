#pragma once
// The waiting room's team pick (L_GameWaiting_TeamRoom) of a queued team
// match: the own team's three cards with their picks, potentials, perks and
// ready marks; the team mode's character list and the picked character's
// skins; 30 seconds to pick, the ready button ("ready2Start") and the start
// text. Every pick goes to the battle server as "changeCharacter" and shows
// on the own card only once the server took it; a refusal leaves the pick
// as it was. The room hands the part its own team; the battle connection's
// team notices update the cards. A notice for a member without a card is
// logged and changes nothing.
#include <cstdint>
#include <functional>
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
struct CharacterSkin;
} // namespace Duskwarden::Model
namespace pf::ui {
class Label;
}
class FadeControl;
class ZuUIL_Chat;
class ZuUIPopup;
class ZuUIScrollView;
class ZuUIL_GameWaiting_TeamRoom_Character_Item;
class ZuUIL_GameWaiting_TeamRoom_Player_Item;
class ZuUIL_GameWaiting_TeamRoom_Skin_Item;

class ZuUIL_GameWaitingPart_TeamRoom : public ZuUIPart {
public:
    using Character = Duskwarden::Model::Character;
    using CharacterRef = std::shared_ptr<Character>;
    using PerkMap = std::map<std::int64_t, std::vector<std::int32_t>>;
    using CodeMap = std::map<std::int64_t, std::int32_t>;
    static constexpr int TEAM_PLAYER_COUNT = 3;
    // The play mode whose character list the pick offers (TEAM).
    static constexpr int PickPlayMode = 40;
    static constexpr const char* CharacterItemTemplate = "UIL_GameWaiting_TeamRoom_Character_Item";
    static constexpr const char* SkinItemTemplate = "UIL_GameWaiting_TeamRoom_Skin_Item";

    void Awake() override;

    // Opens the pick: not ready, no ready marks, the team mode's character
    // list asked for; on its reply the list is sorted and, for a positive
    // time, the count-down runs.
    void SetTime(int remainTime);
    // The own team, own record first: the pick taken from the entered
    // character, the cards filled with each member's perks and title, then
    // the ready flags asked for.
    void SetData(std::vector<CharacterRef> members, int myTeamNumber, const PerkMap& perkDic = {},
                 const CodeMap& titleDic = {});
    // A joiner of the own team takes the first empty card.
    void JoinTeamPlayer(const CharacterRef& character, const std::vector<std::int32_t>& perkIdList = {},
                        std::int32_t title = 0);
    void ExitPlayer(std::int64_t userNum);
    // A member's new pick: picture, character name and potential; the perk
    // of a mate (the own perk shows through SetPerk_My), hidden for an empty
    // list.
    void SetData_Player(std::int64_t userNum, int characterClass, int activeSkinType, int potentialSkillId,
                        const std::vector<std::int32_t>& perkIdList);
    // Shows the member's ready mark whatever the flag says: the ready-status
    // reply passes false for every ready member.
    void ReadyPlayer(std::int64_t userNum, bool isReady);
    void StartGame();
    // The local player's perk page, shown on its own card.
    void SetPerk_My(const PerkApi::PerkPreset& preset);
    PerkApi::PerkPreset p_myPerkPreset;
    // A line for the part's own chat.
    void UpdateChat(const std::string& nick, const std::string& message);

    // The list items' picks; nothing while the pick is locked.
    void SelectCharacter(ZuUIL_GameWaiting_TeamRoom_Character_Item* item);
    void SelectSkin(ZuUIL_GameWaiting_TeamRoom_Skin_Item* item);

    // A loadout popup the own card opened; leaving the pick closes it.
    void NoteLoadoutPopup(ZuUIPopup* popup);

    void OnClick_Tab_Character();
    void OnClick_Tab_Skin();
    void OnClick_Btn_Ready();

    // The pick order of the list: the picked class first, then free and
    // bought, trial, not owned; then higher grade; then lower class.
    static void SortCharacters(std::vector<Character>& characters, int selectedCharacterClass);

    const std::vector<CharacterRef>& p_members() const { return members_; }
    const std::vector<Character>& p_characters() const { return characters_; }
    std::vector<ZuUIL_GameWaiting_TeamRoom_Player_Item*> p_teamPlayers() const;
    ZuUIScrollView* p_characterScrollView() const { return _characterScrollView.Get(); }
    ZuUIScrollView* p_skinScrollView() const { return _skinScrollView.Get(); }
    ZuUIL_Chat* p_chat() const { return _chat.Get(); }
    bool p_isReady() const { return _isReady; }
    bool p_isAllReady() const { return _isAllReady; }
    int p_time = 0;
    int p_myTeamNumber = 0;
    int p_selectedCharacterClass = 0;
    int p_selectedSkinCode = 0;
    int p_selectedCharacterGrade = 0;

    void _ChangePart() override;
    // Leaving the pick for the team layout closes the loadout popups and
    // empties its chat.
    void _ClosePart() override;
    bool _OnBack() override { return false; }

    static void BuildTemplate(pf::SceneObject& part);

private:
    ZuUIL_GameWaiting_TeamRoom_Player_Item* FindCard(std::int64_t userNum) const;
    ZuUIL_GameWaiting_TeamRoom_Player_Item* OwnCard() const;
    void FillCard(ZuUIL_GameWaiting_TeamRoom_Player_Item& card, Character& character,
                  const std::vector<std::int32_t>* perkIdList, std::int32_t title);
    void SetChracters(std::vector<Character> characters);
    void OnChanged_Character(ZuUIL_GameWaiting_TeamRoom_Character_Item* item);
    void OnChanged_Skin(ZuUIL_GameWaiting_TeamRoom_Skin_Item* item);
    // Sends the pick with the player's potential and perk page.
    void SendPick(int characterClass, int skinType, int grade, bool isActiveLive2d, std::function<void()> onChanged);
    void ReadyGame();
    void ShowAllReady();
    pf::Routine UpdateRemainTime(int remainTime);
    pf::Routine WaitingFade(std::function<void()> callback);

    pf::Ref<FadeControl> _fadeControl;
    pf::Ref<ZuUIScrollView> _characterScrollView;
    pf::Ref<ZuUIScrollView> _skinScrollView;
    std::vector<pf::Ref<ZuUIL_GameWaiting_TeamRoom_Player_Item>> _teamPlayers;
    pf::Ref<pf::ui::Label> _remainTimeLabel;
    pf::Ref<pf::ui::Label> _readyButtonLabel;
    pf::Ref<pf::SceneObject> _readyButtonObj;
    pf::Ref<ZuUIL_Chat> _chat;
    bool _isReady = false;
    bool _isAllReady = false;
    bool _templatesSet = false;
    std::vector<pf::Ref<ZuUIPopup>> _loadoutPopups;
    std::vector<CharacterRef> members_;
    std::vector<Character> characters_;
};
