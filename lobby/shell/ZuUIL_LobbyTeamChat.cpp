/*
 * Shows the other members of the team on cards beside the matching chat. The panel's Init collects
 * the cards below it and initialises each one, which has to happen before UpdateData can fill
 * them. UpdateData reads the team list from the network manager, drops the player's own entry and
 * hands each card a member or clears it. Opening and closing only switch the object on and off, so
 * neither refreshes the cards.
 */
#include "lobby/shell/ZuUIL_LobbyTeamChat.h"

#include <string>
#include <utility>

#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/LeagueRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "lobby/waiting/ZuUIL_Chat_Matching.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;

// Both overloads accept a part that Init did not find and then do nothing, so the card code can
// call them without a check of its own.
void LobbyTeamChatSetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Switches the sprite's whole object, so the objects below it appear and disappear with it.
void LobbyTeamChatSetActive(pf::ui::Sprite* sprite, bool active) {
    if (sprite) sprite->gameObject()->SetActive(active);
}

} // namespace

// ---------------------------------------------------------------- member card

void ZuUIL_LobbyTeamChat_User_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Place;
    constexpr int depth = 16;
    pf::SceneObject* league = Place(root, "Sprite_League", -60.f, 0.f);
    league->AddComponent<pf::ui::Sprite>()->SetDepth(depth);
    // The tier mark is a child of the league icon: Init searches for it there, and hiding the icon
    // hides the mark too.
    Place(*league, "Sprite_Tier", 0.f, -10.f)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
    Place(root, "Texture_Character", -30.f, 0.f)->AddComponent<pf::ui::Sprite>()->SetDepth(depth);
    pf::SceneObject* table = Place(root, "Table", 20.f, 0.f);
    table->AddComponent<pf::ui::Table>();
    Place(*table, "Sprite_TournamentTitle", 0.f, 0.f)->AddComponent<pf::ui::Sprite>()->SetDepth(depth);
    dw::templates::Caption(*table, "Label_NicName", 0.f, 0.f, depth + 1);
    Place(root, "Sprite_Empty", 0.f, 0.f)->AddComponent<pf::ui::Sprite>()->SetDepth(depth);
}

void ZuUIL_LobbyTeamChat_User_Item::Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Sprite_League", _rankIconSprite, false);
    if (_rankIconSprite)
        ZuObjectFinder::FindComponent(_rankIconSprite->gameObject(), "Sprite_Tier", _rankNumberIconSprite, false);
    _characterTexture = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Texture_Character"));
    ZuObjectFinder::FindComponent(go, "Table", _table, false);
    if (_table) {
        _tournamentTitleSprite =
            pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(_table->gameObject(), "Sprite_TournamentTitle"));
        ZuObjectFinder::FindComponent(_table->gameObject(), "Label_NicName", _nicknameLabel, false);
    }
    _emptyObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Empty"));
}

// Brings the card to its empty state, which is also the starting point of SetData. The tier mark
// needs no line here because it goes with its parent, the league icon.
void ZuUIL_LobbyTeamChat_User_Item::Clear() {
    LobbyTeamChatSetActive(_rankIconSprite.Get(), false);
    LobbyTeamChatSetActive(_characterTexture, false);
    LobbyTeamChatSetActive(_tournamentTitleSprite, false);
    if (_nicknameLabel) _nicknameLabel->SetText("");
    LobbyTeamChatSetActive(_emptyObj, true);
    _matchingUser.reset();
}

void ZuUIL_LobbyTeamChat_User_Item::SetData(std::shared_ptr<MatchingUser> matchingUser) {
    // Clearing first means that a null member leaves an empty card and that nothing of the
    // previous member stays visible. The pointer is taken by value, so the member survives the
    // reset in Clear even if the card itself held it before.
    Clear();
    if (!matchingUser) return;
    _matchingUser = std::move(matchingUser);
    if (_nicknameLabel) _nicknameLabel->SetText(pf::ui::Markup::EscapeSymbols(_matchingUser->nickname));
    // Runs after the title is hidden and the nickname is set, so that the row is arranged for its
    // new contents.
    if (_table) _table->Reposition();
    const LeagueDB* leagues = GameDB::league();
    // Without the league table the league falls back to NONE, and the rank points have no effect.
    const League league = leagues ? leagues->GetLeagueByPoint(_matchingUser->rankPoint) : League::NONE;
    const bool placing = _matchingUser->batchEnd;
    if (_rankIconSprite) {
        _rankIconSprite->SetSpriteName(LeagueExtension::GetIconName(placing ? League::NONE : league));
        LobbyTeamChatSetActive(_rankIconSprite.Get(), true);
    }
    if (_rankNumberIconSprite) {
        // While placing, the mark gets an empty sprite name and is hidden. Otherwise it is
        // switched on, since the last member on this card may have left it off.
        _rankNumberIconSprite->SetSpriteName(placing || !leagues ? std::string() : leagues->GetLevelMarkSprite(league));
        LobbyTeamChatSetActive(_rankNumberIconSprite.Get(), !placing);
    }
    // Clear switched the empty mark on, so it has to go off again now that the card has a member.
    LobbyTeamChatSetActive(_emptyObj, false);
}

// ---------------------------------------------------------------- panel

void ZuUIL_LobbyTeamChat::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Place;
    constexpr int depth = 15;
    dw::templates::Caption(root, "Label_Title", 0.f, 80.f, depth);
    dw::templates::Button(root, "Btn_Close", 120.f, 80.f, depth, false);
    pf::SceneObject* members = Place(root, "Members", 0.f, 40.f);
    for (int i = 0; i < ITEM_COUNT; ++i) {
        // The rows go downwards in steps of 30: with three cards they lie at 0, -30 and -60. They
        // share one name, which is fine because Init collects them by component type.
        pf::SceneObject* item = Place(*members, "User_Item", 0.f, -30.f * static_cast<float>(i));
        ZuUIL_LobbyTeamChat_User_Item::BuildTemplate(*item);
        item->AddComponent<ZuUIL_LobbyTeamChat_User_Item>();
    }
    pf::SceneObject* chat = Place(root, "Chat", 0.f, -60.f);
    ZuUIL_Chat_Matching::BuildTemplate(*chat);
    chat->AddComponent<ZuUIL_Chat_Matching>();
}

void ZuUIL_LobbyTeamChat::Init() {
    pf::SceneObject* go = gameObject();
    if (auto* title = ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Label_Title", false))
        title->SetText(LocalizationDB::Dynamic("LOBBY_CHAT_TEAM_TITLE_01"));
    pf::Ref<ZuUIL_LobbyTeamChat> self(this);
    ZuUIButton::EventClick(go, "Btn_Close", [self] {
        if (self) self->Close();
    });
    // Starts from an empty list, so that a repeated Init does not enter each card twice and shift
    // members onto the wrong index.
    _lobbyTeamChatUserItemList.clear();
    for (ZuUIL_LobbyTeamChat_User_Item* item : go->GetComponentsInChildren<ZuUIL_LobbyTeamChat_User_Item>(true)) {
        item->Init();
        _lobbyTeamChatUserItemList.emplace_back(item);
    }
    if (ZuObjectFinder::FindComponent(go, "Chat", _chat, false)) _chat->Init();
}

void ZuUIL_LobbyTeamChat::UpdateData() {
    const ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // With no user loaded the own number is 0, so a member is left out only if its number is 0 as
    // well.
    const std::int64_t ownUserNum = player.p_user() ? player.p_user()->userNum : 0;
    std::vector<std::shared_ptr<MatchingUser>> others;
    // Null entries are dropped here, so they take up no card. If the player is 7 and the team is
    // 8, 7, 9, the list becomes 8, 9: card 0 shows 8, card 1 shows 9 and card 2 is cleared.
    for (const auto& member : ZuNetworkManager::Instance().p_teamRoomUserList())
        if (member && member->userNum != ownUserNum) others.push_back(member);
    for (std::size_t i = 0; i < _lobbyTeamChatUserItemList.size(); ++i) {
        ZuUIL_LobbyTeamChat_User_Item* item = _lobbyTeamChatUserItemList[i].Get();
        if (!item) continue;
        if (i < others.size())
            item->SetData(others[i]);
        else
            item->Clear();
    }
}

void ZuUIL_LobbyTeamChat::Open() { gameObject()->SetActive(true); }

void ZuUIL_LobbyTeamChat::Close() { gameObject()->SetActive(false); }
