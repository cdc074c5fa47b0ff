/*
 * Runs a team's pick before a match: three player cards, lists of characters and skins, a
 * count-down, a ready button and a chat. BuildTemplate creates the named objects and Awake finds
 * them again by those names. A tapped item goes through SendPick to the server, and only the
 * confirmation changes the selected class, skin and grade, the focus and the own card. SetData,
 * JoinTeamPlayer and ExitPlayer keep members_ and the cards up to date. _isReady locks the tabs,
 * the picks and the button, while _isAllReady ends the count-down early.
 */
#include "lobby/waiting/ZuUIL_GameWaitingPart_TeamRoom.h"

#include <algorithm>
#include <array>

#include "battle/facade/Ingame_Socket.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/records/CharacterCollection.h"
#include "data/records/CharacterResults.h"
#include "data/records/User.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "data/tables/SkillDB.h"
#include "lobby/loadout/LoadoutPick.h"
#include "lobby/waiting/WaitingViews.h"
#include "lobby/waiting/ZuUIL_Chat.h"
#include "lobby/waiting/ZuUIL_GameWaiting.h"
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_Character_Item.h"
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_Player_Item.h"
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_Skin_Item.h"
#include "net/api/CharacterApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/FadeControl.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {
using Duskwarden::Model::Character;
using Duskwarden::Model::CharacterSkin;
using CharacterItem = ZuUIL_GameWaiting_TeamRoom_Character_Item;
using SkinItem = ZuUIL_GameWaiting_TeamRoom_Skin_Item;

// The order is the slot order: SetData puts member i on card i, and BuildTemplate and Awake both
// walk this list, so a renamed card needs changing only here.
constexpr const char* CardNames[] = {"Player_01", "Player_02", "Player_03"};
// Awake registers both tabs under this group and _ChangePart activates one through it, so the two
// must use the same value.
constexpr ZuE_TOOGLE_GROUP TabGroup = ZuE_TOOGLE_GROUP::L_GameWaiting_TeamRoom;

std::string CharacterName(int characterClass) {
    const CharacterDB* db = GameDB::character();
    return db ? db->GetCharacterName(characterClass) : std::string{};
}
const SkillData* PotentialSkill(int skillId) {
    const SkillDB* skills = GameDB::skill();
    return skills ? skills->Find(skillId) : nullptr;
}
// Free and bought characters rank alike, above trial ones, above not owned.
int OwnershipRank(const Character& c) { return std::min(2, static_cast<int>(c.characterPurchaseType)); }

// Gives 0 when there is no player or no user.
std::int64_t OwnTeamRoomUserNum() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->p_user() ? player->p_user()->userNum : 0;
}
// The preset the own card shows: the selected one, else the activated one.
const PerkApi::PerkPreset* OwnPreset() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player) return nullptr;
    if (player->p_selectPerkPreset()) return &*player->p_selectPerkPreset();
    if (!player->p_perkPresetList) return nullptr;
    // The first activated preset wins. The result points into the player's own list, so use it at
    // once and do not store it.
    for (const PerkApi::PerkPreset& preset : *player->p_perkPresetList)
        if (preset.activated) return &preset;
    return nullptr;
}
std::string MainPerkIcon(const PerkData* perk) { return perk ? perk->GetPerkIconName_Main() : std::string{}; }

// The view may be empty when the part has no such list; the call then does nothing.
void ShowList(const pf::Ref<ZuUIScrollView>& view, bool show) {
    if (view) view.Get()->gameObject()->SetActive(show);
}
} // namespace

void ZuUIL_GameWaitingPart_TeamRoom::Awake() {
    pf::SceneObject* go = gameObject();
    // The fade control sits on the part's own object, which a search of its
    // children by that name never reaches.
    if (auto* fade = go->GetComponent<FadeControl>()) _fadeControl = pf::Ref<FadeControl>(fade);
    else dw::waiting::FindIn(go, go->Name(), _fadeControl);
    // Binds a tab and captions it in one go. The lambda runs only inside Awake, so holding the
    // plain object pointer is enough.
    const auto tab = [go](const char* name, const char* key, Callback onClick) {
        pf::SceneObject* button = ZuUITabButton::EventClick(TabGroup, go, name, std::move(onClick));
        pf::Ref<pf::ui::Label> label;
        if (dw::waiting::FindIn(button, "Label", label)) label.Get()->SetText(LocalizationDB::Dynamic(key));
    };
    tab("Tab_Character", "LOBBY_START_MULTI_TEAM_READY_TAB_01", [this] { OnClick_Tab_Character(); });
    tab("Tab_Skin", "LOBBY_START_MULTI_TEAM_READY_TAB_02", [this] { OnClick_Tab_Skin(); });
    dw::waiting::FindIn(go, "ScrollView_Character", _characterScrollView);
    dw::waiting::FindIn(go, "ScrollView_Skin", _skinScrollView);
    pf::Ref<pf::ui::Label> teamPlayers;
    if (dw::waiting::FindIn(go, "Label_TeamPlayers", teamPlayers)) teamPlayers.Get()->SetText(LocalizationDB::Dynamic("팀원들"));
    // Emptying the list first keeps a repeated Awake from holding each card twice.
    _teamPlayers.clear();
    for (const char* name : CardNames) {
        pf::Ref<ZuUIL_GameWaiting_TeamRoom_Player_Item> card;
        dw::waiting::FindIn(go, name, card);
        // A card that was not found still takes its place as an empty reference; p_teamPlayers
        // leaves it out, so the other methods need no check.
        _teamPlayers.push_back(card);
    }
    dw::waiting::FindIn(go, "Label_RemainTime", _remainTimeLabel);
    // The label is searched below the button, so without a button both references stay empty and
    // the later steps skip them.
    if (pf::SceneObject* ready = ZuUIButton::EventClick(go, "Button_Ready", [this] { OnClick_Btn_Ready(); })) {
        _readyButtonObj = pf::Ref<pf::SceneObject>(ready);
        dw::waiting::FindIn(ready, "Label_Ready", _readyButtonLabel);
    }
    if (ZuUIL_Chat* chat = dw::waiting::FindIn(go, "UIL_Chat", _chat)) chat->Init();
}

// Positions here count only the cards that exist: if Player_01 were absent, index 0 would be
// Player_02.
std::vector<ZuUIL_GameWaiting_TeamRoom_Player_Item*> ZuUIL_GameWaitingPart_TeamRoom::p_teamPlayers() const {
    std::vector<ZuUIL_GameWaiting_TeamRoom_Player_Item*> cards;
    for (const auto& card : _teamPlayers)
        if (card) cards.push_back(card.Get());
    return cards;
}

ZuUIL_GameWaiting_TeamRoom_Player_Item* ZuUIL_GameWaitingPart_TeamRoom::FindCard(std::int64_t userNum) const {
    // The number is compared only on cards in use. IsDirty is also what JoinTeamPlayer asks to
    // find a free card, so both must agree on what a taken card is.
    for (ZuUIL_GameWaiting_TeamRoom_Player_Item* card : p_teamPlayers())
        if (card->IsDirty() && card->IsSamePlayer(userNum)) return card;
    return nullptr;
}

ZuUIL_GameWaiting_TeamRoom_Player_Item* ZuUIL_GameWaitingPart_TeamRoom::OwnCard() const { return FindCard(OwnTeamRoomUserNum()); }

// --- showing and leaving the part ---

void ZuUIL_GameWaitingPart_TeamRoom::_ChangePart() {
    // The item templates are set once for the part's life, and before the tab handler below
    // requests the characters whose reply fills the list.
    if (!_templatesSet) {
        _templatesSet = true;
        if (_characterScrollView) _characterScrollView.Get()->SetTemplate(CharacterItemTemplate);
        if (_skinScrollView) _skinScrollView.Get()->SetTemplate(SkinItemTemplate);
    }
    // Opening the part takes the same path as a tap on the character tab, so the list is shown and
    // its data requested in one place.
    OnClick_Tab_Character();
    // The handler only switches the lists and loads data; the tab's own look has to be set
    // separately.
    ZuUITabButton::ActiveTabButtonUI(TabGroup, "Tab_Character");
}

void ZuUIL_GameWaitingPart_TeamRoom::NoteLoadoutPopup(ZuUIPopup* popup) {
    // Collects the popups that _ClosePart has to close. Null is ignored, and a popup reported
    // again is kept once, compared by its address.
    if (!popup) return;
    const bool known = std::any_of(_loadoutPopups.begin(), _loadoutPopups.end(),
                                   [popup](const pf::Ref<ZuUIPopup>& p) { return p.Get() == popup; });
    if (!known) _loadoutPopups.emplace_back(popup);
}

void ZuUIL_GameWaitingPart_TeamRoom::_ClosePart() {
    // Only the popups the pick opened: asking the popup manager for the
    // others would make them just to close them.
    for (const pf::Ref<ZuUIPopup>& slot : _loadoutPopups)
        if (ZuUIPopup* popup = slot.Get(); popup && popup->gameObject()->ActiveSelf() && !popup->p_isClosing())
            popup->Close();
    // Drops only the references whose popup is gone. Popups that still exist stay noted, so one
    // that opens again is closed with the part next time too.
    std::erase_if(_loadoutPopups, [](const pf::Ref<ZuUIPopup>& p) { return !p; });
    if (_chat) _chat.Get()->Clear();
}

// --- the pick's time ---

void ZuUIL_GameWaitingPart_TeamRoom::SetTime(int remainTime) {
    // Puts the pick back to not ready and asks for the characters again. A positive time also
    // starts the count-down once the reply is in; 0, as the character tab passes, only reloads the
    // list.
    p_time = remainTime;
    // Unlocks the tabs, the picks and the ready button, which all return early while this is set.
    _isReady = false;
    // A new pick starts not all ready, so an earlier match's last reply
    // cannot end this count-down at its first step.
    _isAllReady = false;
    if (_readyButtonObj)
        if (auto* button = _readyButtonObj.Get()->GetComponent<ZuUIButton>()) button->GrayScale(false);
    if (_readyButtonLabel) _readyButtonLabel.Get()->SetText(LocalizationDB::Dynamic("준비"));
    for (ZuUIL_GameWaiting_TeamRoom_Player_Item* card : p_teamPlayers()) card->ActiveReady(false);
    // The reply can come after the part is gone, so the callback holds a reference it can test
    // instead of the bare this pointer.
    const pf::Ref<ZuUIL_GameWaitingPart_TeamRoom> self(this);
    CharacterApi::RequestAllCharacterList(PickPlayMode, [self, remainTime](const CharactersResult& reply) {
        ZuUIL_GameWaitingPart_TeamRoom* part = self.Get();
        if (!part) return;
        // The list is filled even while the part is hidden; only the routines below need it
        // visible.
        part->SetChracters(reply.characters);
        // Routines run on the part's object: a hidden part starts none.
        if (!part->gameObject()->ActiveInHierarchy()) return;
        // The count-down runs from the time given to this call, not from p_time, which a later
        // SetTime may have replaced by the time the reply arrives.
        if (remainTime > 0) part->StartRoutine(part->UpdateRemainTime(remainTime), "UpdateRemainTime");
        part->StartRoutine(part->WaitingFade({}), "WaitingFade");
    });
}

void ZuUIL_GameWaitingPart_TeamRoom::SortCharacters(std::vector<Character>& characters, int selectedCharacterClass) {
    // Order of the keys: the picked character, then ownership, then the higher grade, then the
    // lower class number. Each key decides only when the ones before it are equal, and entries
    // equal in all four keep the order of the reply.
    std::stable_sort(characters.begin(), characters.end(), [selectedCharacterClass](const Character& x, const Character& y) {
        const bool xPicked = x.characterClass == selectedCharacterClass;
        const bool yPicked = y.characterClass == selectedCharacterClass;
        // Reached only when exactly one of the two is picked, so returning xPicked puts that one
        // first. Two equal entries fall through to the last line and give false, as the sort
        // requires of its comparison.
        if (xPicked != yPicked) return xPicked;
        // Purchase types 2 and 3 both rank 2, so between them the grade decides; type 1 ranks
        // below both, whatever its grade.
        if (OwnershipRank(x) != OwnershipRank(y)) return OwnershipRank(x) > OwnershipRank(y);
        if (x.characterGrade != y.characterGrade) return x.characterGrade > y.characterGrade;
        return x.characterClass < y.characterClass;
    });
}

void ZuUIL_GameWaitingPart_TeamRoom::SetChracters(std::vector<Character> characters) {
    // An empty reply is logged and the list shown so far stays, rather than being replaced by an
    // empty one.
    if (characters.empty()) {
        ZuLogger::LogError("[ZuUIL_GameWaitingPart_TeamRoom.SetData_Chracters] charcter is null");
        return;
    }
    // Sorting uses the pick as it stands now, so the class chosen last leads the list. The vector
    // is this method's own copy, which leaves the reply untouched.
    SortCharacters(characters, p_selectedCharacterClass);
    // The picked character shows the skin chosen here, which may differ from the one in the reply.
    // SelectCharacter later reads the skin from the item, so a tap on that character sends the
    // chosen skin again.
    for (Character& c : characters)
        if (c.characterClass == p_selectedCharacterClass) c.activeCharacterSkinType = p_selectedSkinCode;
    characters_ = std::move(characters);
    if (_characterScrollView) _characterScrollView.Get()->SetData(characters_);
}

pf::Routine ZuUIL_GameWaitingPart_TeamRoom::UpdateRemainTime(int remainTime) {
    // With 3 the label shows 3, 2 and 1 for a second each, then the loop ends. _isAllReady is read
    // once per step, so an early start shows after at most the second being waited for.
    while (remainTime >= 1 && !_isAllReady) {
        if (_remainTimeLabel)
            _remainTimeLabel.Get()->SetText(LocalizationDB::StringFormat("게임시작 {0}초 전", std::to_string(remainTime)));
        --remainTime;
        co_await pf::WaitForSeconds(1.f);
    }
    // Both ways out of the loop end here. After an early start OnClick_Btn_Ready has already made
    // these changes, and making them again sets the same state. They touch only this part's
    // display and flags; nothing is sent to the server.
    ShowAllReady();
    ReadyGame();
    StartGame();
}

pf::Routine ZuUIL_GameWaitingPart_TeamRoom::WaitingFade(std::function<void()> callback) {
    while (_fadeControl && _fadeControl.Get()->IsFading()) co_await pf::NextFrame{};
    // SetTime passes an empty function, and calling an empty std::function would throw.
    if (callback) callback();
}

// --- ready ---

void ZuUIL_GameWaitingPart_TeamRoom::ShowAllReady() {
    for (ZuUIL_GameWaiting_TeamRoom_Player_Item* card : p_teamPlayers()) card->ActiveReady(true);
}

void ZuUIL_GameWaitingPart_TeamRoom::ReadyGame() {
    // From here the tabs, both selections and the ready button ignore taps until SetTime clears
    // the flag.
    _isReady = true;
    if (_readyButtonObj)
        if (auto* button = _readyButtonObj.Get()->GetComponent<ZuUIButton>()) button->GrayScale(true);
    if (_readyButtonLabel) _readyButtonLabel.Get()->SetText(LocalizationDB::Dynamic("준비완료"));
}

void ZuUIL_GameWaitingPart_TeamRoom::StartGame() {
    if (_remainTimeLabel)
        _remainTimeLabel.Get()->SetText("[FF0000FF]" + LocalizationDB::Dynamic("곧 게임이 시작됩니다.") + "[-]");
}

void ZuUIL_GameWaitingPart_TeamRoom::OnClick_Btn_Ready() {
    if (_isReady) return;
    Ingame_Socket* socket = Ingame_Socket::instance();
    // Without a socket the button stays as it is, because the ready state is shown only by the
    // reply below.
    if (!socket) return;
    const pf::Ref<ZuUIL_GameWaitingPart_TeamRoom> self(this);
    socket->TeamReady([self](bool wasStarted) {
        ZuUIL_GameWaitingPart_TeamRoom* part = self.Get();
        if (!part) return;
        part->ReadyGame();
        // Set when the reply says the match has started. UpdateRemainTime sees it at its next step
        // and stops counting; the lines below show the same end state at once instead of waiting
        // for that step.
        part->_isAllReady = wasStarted;
        if (wasStarted) {
            part->ShowAllReady();
            part->StartGame();
        }
    });
}

// Being called is what marks the player as ready, so callers pass on only players who are. The
// marks are taken back together in SetTime.
void ZuUIL_GameWaitingPart_TeamRoom::ReadyPlayer(std::int64_t userNum, bool /*isReady*/) {
    ZuUIL_GameWaiting_TeamRoom_Player_Item* card = FindCard(userNum);
    // A user without a card, such as one who has left meanwhile, is only logged.
    if (!card) {
        ZuLogger::LogWarning("[ZuUIL_GameWaitingPart_TeamRoom.ReadyPlayer] no card for user " + std::to_string(userNum));
        return;
    }
    card->ActiveReady(true);
}

// --- the cards ---

void ZuUIL_GameWaitingPart_TeamRoom::FillCard(ZuUIL_GameWaiting_TeamRoom_Player_Item& card, Character& c,
                                              const std::vector<std::int32_t>* perkIdList, std::int32_t title) {
    // Collects everything a card shows and hands it over in one call. The record is taken by
    // reference because the own player's potential skill is written back into it.
    ZuUIL_GameWaiting_TeamRoom_Player_Item::PlayerData data;
    const bool own = c.userNum == OwnTeamRoomUserNum();
    const PerkDB* perks = GameDB::perk();
    // A null list and an empty one mean the same: no perk on the card, even for the own player who
    // has a preset.
    if (perkIdList && !perkIdList->empty()) {
        if (own) {
            // A perk list without a selected or activated page shows no perk.
            if (const PerkApi::PerkPreset* preset = OwnPreset()) {
                data.perkIconName = MainPerkIcon(preset->GetPerkData());
                data.perkName = preset->GetName();
            }
        } else if (const PerkData* perk = perks ? perks->GetPerkData(perkIdList->front()) : nullptr) {
            data.perkIconName = perk->GetPerkIconName_Main();
            data.perkName = perk->GetPerkTitle_Main();
        }
    }
    // For the own player the skill activated in the player info replaces the one in the record.
    // This has to come before the skill is looked up below.
    if (own)
        if (const ZuPlayerInfo* player = ZuPlayerInfo::Instance(); player && player->p_user())
            c.potentialSkillId = player->p_user()->activatedPotentialSkillId;
    data.userNumber = c.userNum;
    data.skinType = c.activeCharacterSkinType;
    data.skinName = CharacterName(c.characterClass);
    data.nickname = c.userNickname;
    // An unknown skill leaves the potential data at its default.
    if (const SkillData* skill = PotentialSkill(c.potentialSkillId)) data.potentialData = *skill;
    data.titleId = title;
    card.SetData(data);
}

void ZuUIL_GameWaitingPart_TeamRoom::SetData(std::vector<CharacterRef> members, int myTeamNumber, const PerkMap& perkDic,
                                             const CodeMap& titleDic) {
    p_myTeamNumber = myTeamNumber;
    // The pick to start from is the character the player entered with; its class, skin and grade
    // go into the selected fields, which later sends and the sorting of the list rely on.
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const Character* entered = player && player->p_enterCharacter ? &*player->p_enterCharacter : nullptr;
    // Without an entered character the own record (first) holds the pick.
    if (!entered && !members.empty() && members[0]) entered = members[0].get();
    // With neither an entered character nor a first record, the earlier selection stays.
    if (entered) {
        p_selectedCharacterClass = entered->characterClass;
        p_selectedSkinCode = entered->activeCharacterSkinType;
        p_selectedCharacterGrade = static_cast<int>(entered->characterGrade);
    }
    members_ = std::move(members);
    const auto cards = p_teamPlayers();
    // Member i goes on card i. With two members and three cards the third card is cleared, as is
    // the card of an empty record; members beyond the last card are kept in members_ but not
    // shown.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i >= members_.size() || !members_[i]) {
            cards[i]->Clear();
            continue;
        }
        Character& c = *members_[i];
        const auto perks = perkDic.find(c.userNum);
        const auto title = titleDic.find(c.userNum);
        // A player absent from the perk map gets no perk, and one absent from the title map gets
        // title 0.
        FillCard(*cards[i], c, perks != perkDic.end() ? &perks->second : nullptr,
                 title != titleDic.end() ? title->second : 0);
    }
    // Asked after the cards are filled, because ReadyPlayer finds a card by its user number and
    // could only log a warning on cards without a player.
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!socket) return;
    const pf::Ref<ZuUIL_GameWaitingPart_TeamRoom> self(this);
    socket->TeamReadyStatus([self](const std::map<std::int64_t, bool>& status) {
        ZuUIL_GameWaitingPart_TeamRoom* part = self.Get();
        if (!part) return;
        for (const auto& [user, ready] : status)
            if (ready) part->ReadyPlayer(user, false);
    });
}

void ZuUIL_GameWaitingPart_TeamRoom::JoinTeamPlayer(const CharacterRef& character,
                                                    const std::vector<std::int32_t>& perkIdList, std::int32_t title) {
    if (!character) return;
    // Players of the other team are only logged: this part shows the own team, whose number
    // SetData stored, so SetData has to run before the first join.
    if (character->teamNumber != p_myTeamNumber) {
        ZuLogger::Log("[AddTeamPlayer] teamNumber is not matched / myTeam " + std::to_string(p_myTeamNumber) +
                      " / joinTeam " + std::to_string(character->teamNumber));
        return;
    }
    // Someone who joins again does not get a second record; the earlier one stays.
    const bool known = std::any_of(members_.begin(), members_.end(),
                                   [&](const CharacterRef& m) { return m && m->userNum == character->userNum; });
    if (!known) members_.push_back(character);
    // A player who already has a card keeps it as it is, so the new perks and title are not
    // applied to it.
    if (FindCard(character->userNum)) return;
    // The first free card takes the player. If all are taken, the player is in members_ without a
    // card.
    for (ZuUIL_GameWaiting_TeamRoom_Player_Item* card : p_teamPlayers())
        if (!card->IsDirty()) {
            FillCard(*card, *character, &perkIdList, title);
            return;
        }
}

void ZuUIL_GameWaitingPart_TeamRoom::ExitPlayer(std::int64_t userNum) {
    // Empty records go along with the leaving player's. The remaining cards do not move up, so a
    // mate stays on the same card after someone else leaves.
    std::erase_if(members_, [&](const CharacterRef& m) { return !m || m->userNum == userNum; });
    if (ZuUIL_GameWaiting_TeamRoom_Player_Item* card = FindCard(userNum)) card->Clear();
}

void ZuUIL_GameWaitingPart_TeamRoom::SetData_Player(std::int64_t userNum, int characterClass, int activeSkinType,
                                                    int potentialSkillId, const std::vector<std::int32_t>& perkIdList) {
    // Changes the picture, skin name, potential and perk on the player's card. Nickname, title and
    // the record in members_ stay as they are.
    ZuUIL_GameWaiting_TeamRoom_Player_Item* card = FindCard(userNum);
    if (!card) {
        ZuLogger::LogWarning("[ZuUIL_GameWaitingPart_TeamRoom.SetData_Player] no card for user " + std::to_string(userNum));
        return;
    }
    card->SetCharacterTexture(activeSkinType);
    card->SetSkinName(CharacterName(characterClass));
    const SkillData* skill = PotentialSkill(potentialSkillId);
    // An unknown skill passes two empty strings, so the former potential does not stay on the
    // card.
    card->SetPotential(skill ? skill->GetIconSprite() : std::string(), skill ? skill->GetName(false) : std::string());
    // This comes before the check for the own player, so an empty list turns the perk off on the
    // own card as well.
    if (perkIdList.empty()) {
        card->ActivePerk(false);
        return;
    }
    // The own perk is a named preset that SetPerk_My puts on the card; going on would replace it
    // with the title of the first perk.
    if (userNum == OwnTeamRoomUserNum()) return;
    // The room gets the whole list before the table is searched, so it has the perks even when the
    // first one is unknown and the card's perk stays unchanged.
    if (auto* room = dynamic_cast<ZuUIL_GameWaiting*>(p_scene())) room->SetPerk(userNum, perkIdList);
    const PerkDB* perks = GameDB::perk();
    const PerkData* perk = perks ? perks->GetPerkData(perkIdList.front()) : nullptr;
    if (!perk) return;
    card->SetPerk(perk->GetPerkIconName_Main(), perk->GetPerkTitle_Main());
}

void ZuUIL_GameWaitingPart_TeamRoom::SetPerk_My(const PerkApi::PerkPreset& preset) {
    // The preset is kept even when the own player has no card yet.
    p_myPerkPreset = preset;
    if (ZuUIL_GameWaiting_TeamRoom_Player_Item* card = OwnCard())
        card->SetPerk(MainPerkIcon(preset.GetPerkData()), preset.GetName());
}

void ZuUIL_GameWaitingPart_TeamRoom::UpdateChat(const std::string& nick, const std::string& message) {
    if (_chat) _chat.Get()->UpdateChat(nick, message);
}

// --- the picks ---

void ZuUIL_GameWaitingPart_TeamRoom::SendPick(int characterClass, int skinType, int grade, bool isActiveLive2d,
                                              std::function<void()> onChanged) {
    // Both kinds of pick go out through here with the potential skill and perks current at that
    // moment. Nothing is changed locally: the callers update the selection in onChanged, so
    // without a socket or a player the pick stays as it was.
    Ingame_Socket* socket = Ingame_Socket::instance();
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!socket || !player) return;
    // A page of fewer than three perks sends 0 for the missing ones: the
    // server refuses such a pick, and the refusal leaves the pick as it was.
    const std::array<int, 3> perks = dw::loadout::CurrentPerkIds();
    socket->ChangeEnterCharacter(characterClass, skinType, grade, player->p_selectPotentialSkillId, isActiveLive2d,
                                 perks[0], perks[1], perks[2], std::move(onChanged));
}

void ZuUIL_GameWaitingPart_TeamRoom::SelectCharacter(CharacterItem* item) {
    if (_isReady) return;
    if (!item) {
        ZuLogger::Debug("[ZuUIL_GameWaitingPart_TeamRoom.SelectCharacter] have to select a character");
        return;
    }
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // The lookup supplies the skin's Live2D flag, which the list item does not give here. A skin
    // the player info does not know stops the pick before anything is sent.
    const CharacterSkin* skin =
        player ? player->FindCharacterSkin(item->GetChracterClass(), item->GetActiveSkinType()) : nullptr;
    if (!skin) {
        ZuLogger::LogError("[ZuUIL_GameWaitingPart_TeamRoom.SelectCharacter] enter character skin is null");
        return;
    }
    const pf::Ref<ZuUIL_GameWaitingPart_TeamRoom> self(this);
    // The item needs a reference of its own: a new character list can replace it while the part
    // itself lives on.
    const pf::Ref<CharacterItem> picked(item);
    SendPick(item->GetChracterClass(), item->GetActiveSkinType(), item->GetCharacterGrade(), skin->activeLive2D,
             [self, picked] {
                 if (ZuUIL_GameWaitingPart_TeamRoom* part = self.Get()) part->OnChanged_Character(picked.Get());
             });
}

void ZuUIL_GameWaitingPart_TeamRoom::OnChanged_Character(CharacterItem* item) {
    // The list may have been rebuilt while the pick was on its way.
    if (!item) return;
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const auto characterClass = static_cast<Duskwarden::Model::ZuE_CharacterClass>(item->GetChracterClass());
    // Ownership is tested once more on confirmation; if it fails, the former selection, focus and
    // card all stay.
    if (!player || !player->IsOwnCharacter(characterClass, false)) {
        ZuLogger::LogError("[ZuUIL_GameWaitingPart_TeamRoom.OnChanged_Character] isOwnCharacter is false");
        return;
    }
    ZuLogger::DebugHighlight("[ZuUIL_GameWaitingPart_TeamRoom.OnChanged_Character] Character Class = " +
                             std::to_string(item->GetChracterClass()));
    // The three fields belong together: SelectSkin sends the class and grade from here with a new
    // skin, so a class without its grade would make a mixed pick.
    p_selectedCharacterClass = item->GetChracterClass();
    p_selectedSkinCode = item->GetActiveSkinType();
    p_selectedCharacterGrade = item->GetCharacterGrade();
    if (_characterScrollView)
        if (auto items = _characterScrollView.Get()->GetItemList<CharacterItem>(false))
            for (CharacterItem* each : *items) each->OnFocus(each->GetChracterClass() == p_selectedCharacterClass);
    SetData_Player(OwnTeamRoomUserNum(), p_selectedCharacterClass, p_selectedSkinCode, player->p_selectPotentialSkillId,
                   player->p_perkList());
}

void ZuUIL_GameWaitingPart_TeamRoom::SelectSkin(SkinItem* item) {
    if (_isReady) return;
    if (!item) {
        ZuLogger::Debug("[ZuUIL_GameWaitingPart_TeamRoom.SelectSkin] have to select a Skin");
        return;
    }
    const pf::Ref<ZuUIL_GameWaitingPart_TeamRoom> self(this);
    const pf::Ref<SkinItem> picked(item);
    // Only the skin comes from the item; class and grade are those of the last confirmed
    // character.
    SendPick(p_selectedCharacterClass, item->GetSkinCode(), p_selectedCharacterGrade, item->IsActiveLive2D(),
             [self, picked] {
                 if (ZuUIL_GameWaitingPart_TeamRoom* part = self.Get()) part->OnChanged_Skin(picked.Get());
             });
}

void ZuUIL_GameWaitingPart_TeamRoom::OnChanged_Skin(SkinItem* item) {
    if (!item) return;
    // The record in characters_ keeps its old skin for now. Going back to the character tab
    // requests the list again, and SetChracters then writes this code into the picked character.
    p_selectedSkinCode = item->GetSkinCode();
    if (_skinScrollView)
        if (auto items = _skinScrollView.Get()->GetItemList<SkinItem>(false))
            for (SkinItem* each : *items) each->OnFocus(each->GetSkinCode() == p_selectedSkinCode);
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // The selection and focus are already updated at this point; without a player only the card is
    // left as it was.
    if (!player) return;
    SetData_Player(OwnTeamRoomUserNum(), p_selectedCharacterClass, p_selectedSkinCode, player->p_selectPotentialSkillId,
                   player->p_perkList());
}

// --- the tabs ---

void ZuUIL_GameWaitingPart_TeamRoom::OnClick_Tab_Character() {
    if (_isReady) return;
    ShowList(_characterScrollView, true);
    ShowList(_skinScrollView, false);
    // Zero reloads the characters without a count-down, so the list comes back with the current
    // pick in front and its current skin.
    SetTime(0);
}

void ZuUIL_GameWaitingPart_TeamRoom::OnClick_Tab_Skin() {
    if (_isReady) return;
    // The skin list opens with what it last held and is refilled when the reply comes.
    ShowList(_characterScrollView, false);
    ShowList(_skinScrollView, true);
    const pf::Ref<ZuUIL_GameWaitingPart_TeamRoom> self(this);
    // Requested on every tap for the confirmed class, so the list follows a change of character.
    CharacterApi::RequestCharacterSkinList(p_selectedCharacterClass, [self](const SkinsResult& reply) {
        ZuUIL_GameWaitingPart_TeamRoom* part = self.Get();
        // Both the part and its list are tested, as either can be gone when the reply arrives.
        if (part && part->_skinScrollView) part->_skinScrollView.Get()->SetData(reply.skins);
    });
}

// --- the template ---

namespace {
// The pick's lists show from their left edge, as a player scrolls them.
constexpr float kTeamRoomListWidth = 600.f;
constexpr float kTeamRoomCardWidth = 160.f;

void BuildList(pf::SceneObject& part, const char* name, float x, float y) {
    pf::SceneObject* view = dw::templates::Place(part, name, x, y);
    auto* panel = view->AddComponent<pf::ui::Panel>();
    panel->SetClipping(pf::ui::Clipping::SoftClip);
    panel->SetBaseClipRegion({0.f, 0.f, kTeamRoomListWidth, 240.f});
    // Puts the first card against the left edge: (160 - 600) / 2 = -220 is its middle, so it
    // starts at -300, where the clipped region of 600 starts too.
    auto* grid = dw::templates::Place(*view, "Grid", (kTeamRoomCardWidth - kTeamRoomListWidth) / 2.f, 0)
                     ->AddComponent<pf::ui::Grid>();
    // Leaves 10 between cards of 160. Three cards end at 200, and the fourth, from 210 to 370, is
    // cut at 300, which shows that the list goes on.
    grid->cellWidth = 170.f;
    grid->arrangement = pf::ui::Grid::Arrangement::Horizontal;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Horizontal;
    list->p_findAlreadyItem(false);
}
} // namespace

// On the 1280 x 720 design screen (origin in the middle): the mates' cards
// and the chat on the left half, the pick's tabs, lists and ready button on
// the right half, so nothing a player taps overlaps or leaves the screen.
void ZuUIL_GameWaitingPart_TeamRoom::BuildTemplate(pf::SceneObject& part) {
    using namespace dw::templates;
    // The part fades in each time it is shown; the pick's start waits for it.
    part.AddComponent<pf::ui::Widget>();
    // Sits on the part itself, where Awake looks first.
    part.AddComponent<FadeControl>();
    // The cards stand at x -420, -220 and -20. The first is built with a different flag, and it is
    // the slot SetData gives to the first member.
    for (std::size_t i = 0; i < std::size(CardNames); ++i)
        ZuUIL_GameWaiting_TeamRoom_Player_Item::BuildTemplate(*Place(part, CardNames[i], -420.f + 200.f * i, 140), i == 0);
    Caption(part, "Label_TeamPlayers", -320, 320, 5);
    Button(part, "Tab_Character", 100, 200, 5);
    Button(part, "Tab_Skin", 320, 200, 5);
    // Needs the two tabs built just above, as the search result is used without a check. Both
    // marks start hidden, and _ChangePart activates the character tab.
    for (const char* tab : {"Tab_Character", "Tab_Skin"})
        Place(*ZuObjectFinder::FindChild(&part, tab), "Selected", 0, 0)->SetActive(false);
    // Both lists share one place because the tab handlers show one and hide the other. At x 330
    // and 600 wide they run from 30 to 630, inside the right half that ends at 640.
    BuildList(part, "ScrollView_Character", 330, 20);
    BuildList(part, "ScrollView_Skin", 330, 20);
    Caption(part, "Label_RemainTime", 320, 320, 5);
    Button(part, "Button_Ready", 530, -300, 5, false);
    // The label has to be a child of the button, since Awake searches for it only there.
    Caption(*ZuObjectFinder::FindChild(&part, "Button_Ready"), "Label_Ready", 0, 0, 6);
}
