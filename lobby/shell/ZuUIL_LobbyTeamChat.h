#pragma once
// The home screen's chat panel for a team of two or more waiting for a team
// match: one card per other member (nickname and league mark) beside the
// matching chat. The home screen closes it on every refresh; its button
// opens it. The members shown are those of the last UpdateData.
//
// - The cards are every ZuUIL_LobbyTeamChat_User_Item below the panel, in
//   hierarchy order; card i shows the i-th other member, and members beyond
//   the cards are not shown.
// - A member's nickname is player text: it reaches its label escaped, never
//   as mark-up. The card's character picture and tournament title are found
//   but left hidden: nothing is settled for them to show.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/records/MatchingUser.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
class Sprite;
class Table;
} // namespace pf::ui

class ZuUIL_Chat_Matching;

class ZuUIL_LobbyTeamChat_User_Item : public pf::ScriptBehaviour {
public:
    using MatchingUser = ::MatchingUser;

    void Init();
    void SetData(std::shared_ptr<MatchingUser> matchingUser);
    void Clear();

    const std::shared_ptr<MatchingUser>& p_matchingUser() const { return _matchingUser; }

    static void BuildTemplate(pf::SceneObject& root);

private:
    pf::Ref<pf::ui::Sprite> _rankIconSprite;
    pf::Ref<pf::ui::Sprite> _rankNumberIconSprite;
    pf::Ref<pf::SceneObject> _characterTexture;
    pf::Ref<pf::ui::Table> _table;
    pf::Ref<pf::SceneObject> _tournamentTitleSprite;
    pf::Ref<pf::ui::Label> _nicknameLabel;
    pf::Ref<pf::SceneObject> _emptyObj;
    std::shared_ptr<MatchingUser> _matchingUser;
};

class ZuUIL_LobbyTeamChat : public pf::ScriptBehaviour {
public:
    static constexpr int ITEM_COUNT = 3;

    void Init();
    void UpdateData();
    void Open();
    void Close();

    ZuUIL_Chat_Matching* p_chat() const { return _chat.Get(); }
    const std::vector<pf::Ref<ZuUIL_LobbyTeamChat_User_Item>>& p_items() const {
        return _lobbyTeamChatUserItemList;
    }

    // "Label_Title", "Btn_Close", ITEM_COUNT member cards and the chat.
    static void BuildTemplate(pf::SceneObject& root);

private:
    std::vector<pf::Ref<ZuUIL_LobbyTeamChat_User_Item>> _lobbyTeamChatUserItemList;
    pf::Ref<ZuUIL_Chat_Matching> _chat;
};
