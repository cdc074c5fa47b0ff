#include "lobby/waiting/ZuUIL_GameWaitingPart_TeamRoom.h"

#include <algorithm>

#include "battle/connection/Ingame_Socket.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/records/Character.h"
#include "data/records/CharacterResults.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "lobby/waiting/WaitingViews.h"
#include "lobby/waiting/ZuUIL_Chat.h"
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_Player_Item.h"
#include "net/api/CharacterApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "ui/base/ZuUIButton.h"

namespace {
using Duskwarden::Model::Character;
using Duskwarden::Model::CharacterPurchaseType;

constexpr const char* CardNames[] = {"Player_01", "Player_02", "Player_03"};

std::string CharacterName(int characterClass) {
    const CharacterDB* db = GameDB::character();
    return db ? db->GetCharacterName(characterClass) : std::string{};
}
// Free and bought characters rank alike, above trial ones, above not owned.
int OwnershipRank(const Character& c) { return std::min(2, static_cast<int>(c.characterPurchaseType)); }
} // namespace

void ZuUIL_GameWaitingPart_TeamRoom::Awake() {
    pf::SceneObject* go = gameObject();
    _teamPlayers.clear();
    for (const char* name : CardNames) {
        pf::Ref<ZuUIL_GameWaiting_TeamRoom_Player_Item> card;
        dw::waiting::FindIn(go, name, card);
        _teamPlayers.push_back(card);
    }
    dw::waiting::FindIn(go, "Label_RemainTime", _remainTimeLabel);
    if (pf::SceneObject* ready = ZuUIButton::EventClick(go, "Button_Ready", [this] { OnClick_Btn_Ready(); })) {
        _readyButtonObj = pf::Ref<pf::SceneObject>(ready);
        dw::waiting::FindIn(ready, "Label_Ready", _readyButtonLabel);
    }
}

std::vector<ZuUIL_GameWaiting_TeamRoom_Player_Item*> ZuUIL_GameWaitingPart_TeamRoom::p_teamPlayers() const {
    std::vector<ZuUIL_GameWaiting_TeamRoom_Player_Item*> cards;
    for (const auto& card : _teamPlayers)
        if (card) cards.push_back(card.Get());
    return cards;
}

ZuUIL_GameWaiting_TeamRoom_Player_Item* ZuUIL_GameWaitingPart_TeamRoom::FindCard(std::int64_t userNum) const {
    for (ZuUIL_GameWaiting_TeamRoom_Player_Item* card : p_teamPlayers())
        if (card->IsDirty() && card->IsSamePlayer(userNum)) return card;
    return nullptr;
}

void ZuUIL_GameWaitingPart_TeamRoom::SetTime(int remainTime) {
    p_time = remainTime;
    _isReady = false;
    // A new pick starts not all ready, so an earlier match's last reply
    // cannot end this count-down at its first step.
    _isAllReady = false;
    if (_readyButtonObj)
        if (auto* button = _readyButtonObj.Get()->GetComponent<ZuUIButton>()) button->GrayScale(false);
    if (_readyButtonLabel) _readyButtonLabel.Get()->SetText(LocalizationDB::Dynamic("준비"));
    for (ZuUIL_GameWaiting_TeamRoom_Player_Item* card : p_teamPlayers()) card->ActiveReady(false);
    const pf::Ref<ZuUIL_GameWaitingPart_TeamRoom> self(this);
    CharacterApi::RequestAllCharacterList(PickPlayMode, [self, remainTime](const CharactersResult& reply) {
        ZuUIL_GameWaitingPart_TeamRoom* part = self.Get();
        if (!part) return;
        part->SetChracters(reply.characters);
        if (remainTime > 0 && part->gameObject()->ActiveInHierarchy())
            part->StartRoutine(part->UpdateRemainTime(remainTime), "UpdateRemainTime");
    });
}

void ZuUIL_GameWaitingPart_TeamRoom::SortCharacters(std::vector<Character>& characters, int selectedCharacterClass) {
    std::stable_sort(characters.begin(), characters.end(), [selectedCharacterClass](const Character& x, const Character& y) {
        const bool xPicked = x.characterClass == selectedCharacterClass;
        const bool yPicked = y.characterClass == selectedCharacterClass;
        if (xPicked != yPicked) return xPicked;
        if (OwnershipRank(x) != OwnershipRank(y)) return OwnershipRank(x) > OwnershipRank(y);
        if (x.characterGrade != y.characterGrade) return x.characterGrade > y.characterGrade;
        return x.characterClass < y.characterClass;
    });
}

void ZuUIL_GameWaitingPart_TeamRoom::SetChracters(std::vector<Character> characters) {
    if (characters.empty()) {
        ZuLogger::LogError("[ZuUIL_GameWaitingPart_TeamRoom.SetData_Chracters] charcter is null");
        return;
    }
    SortCharacters(characters, p_selectedCharacterClass);
    for (Character& c : characters)
        if (c.characterClass == p_selectedCharacterClass) c.activeCharacterSkinType = p_selectedSkinCode;
    characters_ = std::move(characters);
}

pf::Routine ZuUIL_GameWaitingPart_TeamRoom::UpdateRemainTime(int remainTime) {
    while (remainTime >= 1 && !_isAllReady) {
        if (_remainTimeLabel)
            _remainTimeLabel.Get()->SetText(LocalizationDB::StringFormat("게임시작 {0}초 전", std::to_string(remainTime)));
        --remainTime;
        co_await pf::WaitForSeconds(1.f);
    }
    ShowAllReady();
    ReadyGame();
    StartGame();
}

void ZuUIL_GameWaitingPart_TeamRoom::ShowAllReady() {
    for (ZuUIL_GameWaiting_TeamRoom_Player_Item* card : p_teamPlayers()) card->ActiveReady(true);
}

void ZuUIL_GameWaitingPart_TeamRoom::ReadyGame() {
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
    if (!socket) return;
    const pf::Ref<ZuUIL_GameWaitingPart_TeamRoom> self(this);
    socket->TeamReady([self](bool wasStarted) {
        ZuUIL_GameWaitingPart_TeamRoom* part = self.Get();
        if (!part) return;
        part->ReadyGame();
        part->_isAllReady = wasStarted;
        if (wasStarted) {
            part->ShowAllReady();
            part->StartGame();
        }
    });
}

void ZuUIL_GameWaitingPart_TeamRoom::FillCard(ZuUIL_GameWaiting_TeamRoom_Player_Item& card, const Character& c) {
    ZuUIL_GameWaiting_TeamRoom_Player_Item::PlayerData data;
    data.userNumber = c.userNum;
    data.skinType = c.activeCharacterSkinType;
    data.skinName = CharacterName(c.characterClass);
    data.nickname = c.userNickname;
    card.SetData(data);
}

void ZuUIL_GameWaitingPart_TeamRoom::SetData(std::vector<CharacterRef> members, int myTeamNumber) {
    members_ = std::move(members);
    p_myTeamNumber = myTeamNumber;
    if (!members_.empty() && members_[0]) {
        p_selectedCharacterClass = members_[0]->characterClass;
        p_selectedSkinCode = members_[0]->activeCharacterSkinType;
        p_selectedCharacterGrade = static_cast<int>(members_[0]->characterGrade);
    }
    const auto cards = p_teamPlayers();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i < members_.size() && members_[i]) FillCard(*cards[i], *members_[i]);
        else cards[i]->Clear();
    }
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

void ZuUIL_GameWaitingPart_TeamRoom::JoinTeamPlayer(const CharacterRef& character) {
    if (!character) return;
    if (character->teamNumber != p_myTeamNumber) {
        ZuLogger::Log("[AddTeamPlayer] teamNumber is not matched / myTeam " + std::to_string(p_myTeamNumber) +
                      " / joinTeam " + std::to_string(character->teamNumber));
        return;
    }
    const bool known = std::any_of(members_.begin(), members_.end(),
                                   [&](const CharacterRef& m) { return m && m->userNum == character->userNum; });
    if (!known) members_.push_back(character);
    if (FindCard(character->userNum)) return;
    for (ZuUIL_GameWaiting_TeamRoom_Player_Item* card : p_teamPlayers())
        if (!card->IsDirty()) {
            FillCard(*card, *character);
            return;
        }
}

void ZuUIL_GameWaitingPart_TeamRoom::ExitPlayer(std::int64_t userNum) {
    std::erase_if(members_, [&](const CharacterRef& m) { return !m || m->userNum == userNum; });
    if (ZuUIL_GameWaiting_TeamRoom_Player_Item* card = FindCard(userNum)) card->Clear();
}

void ZuUIL_GameWaitingPart_TeamRoom::SetData_Player(std::int64_t userNum, int characterClass, int /*activeSkinType*/,
                                                    int /*potentialSkillId*/, const std::vector<std::int32_t>& /*perkIdList*/) {
    ZuUIL_GameWaiting_TeamRoom_Player_Item* card = FindCard(userNum);
    if (!card) {
        ZuLogger::LogWarning("[ZuUIL_GameWaitingPart_TeamRoom.SetData_Player] no card for user " + std::to_string(userNum));
        return;
    }
    card->SetSkinName(CharacterName(characterClass));
}

void ZuUIL_GameWaitingPart_TeamRoom::ReadyPlayer(std::int64_t userNum, bool /*isReady*/) {
    ZuUIL_GameWaiting_TeamRoom_Player_Item* card = FindCard(userNum);
    if (!card) {
        ZuLogger::LogWarning("[ZuUIL_GameWaitingPart_TeamRoom.ReadyPlayer] no card for user " + std::to_string(userNum));
        return;
    }
    card->ActiveReady(true);
}

void ZuUIL_GameWaitingPart_TeamRoom::UpdateChat(const std::string& nick, const std::string& message) {
    pf::SceneObject* chat = ZuObjectFinder::FindChild(gameObject(), "UIL_Chat");
    if (ZuUIL_Chat* widget = chat ? chat->GetComponent<ZuUIL_Chat>() : nullptr) widget->UpdateChat(nick, message);
}

void ZuUIL_GameWaitingPart_TeamRoom::_ClosePart() {
    pf::SceneObject* chat = ZuObjectFinder::FindChild(gameObject(), "UIL_Chat");
    if (ZuUIL_Chat* widget = chat ? chat->GetComponent<ZuUIL_Chat>() : nullptr) widget->Clear();
}

void ZuUIL_GameWaitingPart_TeamRoom::BuildTemplate(pf::SceneObject& part) {
    for (const char* name : CardNames) ZuUIL_GameWaiting_TeamRoom_Player_Item::BuildTemplate(*pf::CreateChild(part, name));
    pf::CreateChild(part, "Label_RemainTime")->AddComponent<pf::ui::Label>();
    pf::SceneObject* ready = pf::CreateChild(part, "Button_Ready");
    pf::CreateChild(*ready, "Label_Ready")->AddComponent<pf::ui::Label>();
}
