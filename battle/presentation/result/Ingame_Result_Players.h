#pragma once
// The result screen's players list: up to ten rows (ResultPlayerItem), one
// per battle character, by placing (in the team modes the winning team, or
// in a draw the player's own team, first), each with the result view
// (placing, death reason, damage) or the equipment view (the equipped items
// with their stat tooltips), the players who left the room greyed, and in
// the team modes a friend request ("/community/friend/add/{0}/{1}"). Every
// battle-status reply refills it; the spectator's end fills it by rank.
//
// Decided:
// - The friend request names the signed-in player as the sender; the
//   server ties it to the session and refuses another user's number.
// - A friend request goes out once per player: the button of a player
//   already asked stays grey whichever row he lands on at the next refill,
//   and taps while a request is on its way are ignored.
// - The list opens after the player's game has ended, so it is openable
//   then (OpenableAfterEndGame).
// - Nicknames reach the labels escaped, as peer text.
// - The status replies come before the list is first shown: a fill finds
//   the rows first.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/panels/PlayerListItem.h"
#include "battle/session/panels/Ingame_Panel.h"
#include "platform/lib/Color.h"

class ButtonProperty;
class ItemData;
class OvikTweenButton;
namespace Duskwarden::Model {
struct FieldCharacterStatus;
} // namespace Duskwarden::Model
namespace pf::ui {
class Grid;
class ScrollView;
class TweenAlpha;
} // namespace pf::ui

class ResultPlayerItem : public PlayerListItem {
public:
    static constexpr pf::Color32 second_color{225, 239, 251, 255};
    static constexpr pf::Color32 second_gradient{50, 74, 93, 255};
    static constexpr pf::Color32 third_color{228, 185, 143, 255};
    static constexpr pf::Color32 third_gradient{116, 55, 42, 255};
    static constexpr pf::Color32 ingame_gradient{128, 128, 128, 255};
    static constexpr pf::Color32 left_color{128, 128, 128, 255};

    // The base's parts, then the result view "ParentView2" (with "WinLose"
    // and its "LabelWin", "LabelLose", "LabelDeadReason", "SeasonIcon/Icon",
    // "PlayerDamage", "MonsterDamage", "AddButton"), the blocks
    // "ParentView1/Offence" and "ParentView1/Defense" with their "Desc"
    // labels, "Label_MonsterCount"; then this component.
    static void BuildRow(pf::SceneObject& row);

    void Init() override;
    void SetResult(const Duskwarden::Model::FieldCharacterStatus& status, int playMode);
    void ChangeView(bool isEquipmentView);
    void UserLeft();
    void OnClickAdd();
    // The user numbers already asked, shared by the list's rows.
    void SetRequestedFriends(std::shared_ptr<std::set<std::int64_t>> asked) { requested = std::move(asked); }

    pf::Ref<pf::SceneObject> parentView2, winLose, offenceBlock, defenceBlock;
    pf::Ref<pf::ui::Label> win, lose, deadReason, offence, defence, playerDamage, monsterDamage, monsterKillLabel;
    pf::Ref<pf::ui::Sprite> seasonIcon;
    pf::Ref<ButtonProperty> property;
    pf::Ref<OvikTweenButton> addButton;

private:
    void SetDesc(int mode, int teamNumber, int rank, const Duskwarden::Model::FieldCharacterStatus& status);
    void SetAddButton(bool shown);
    void OnFriendReply(std::int64_t target, int errorCode, const std::string& message);
    bool isInit = false;
    bool sending = false;
    std::shared_ptr<std::set<std::int64_t>> requested;
};

// An item's tooltip: its coloured name and its stat line.
class Result_Tooltip : public pf::ScriptBehaviour {
public:
    // The stat line: the item's active point with the added point (green
    // when positive, red when negative) as defence, attack or "???".
    static std::string SetDesc(const ::ItemData& data, int addPoint);
    void Show(const ::ItemData& data, int addPoint);

    pf::Ref<pf::ui::Label> itemName, itemDesc;
    pf::Ref<pf::ui::TweenAlpha> tween;
};

class Ingame_Result_Players : public Ingame_Panel<Ingame_Result_Players> {
public:
    static constexpr int RowCount = 10;

    // The tree ("UI/Ingame_Result_Players"): "Panel_Rank" (scroll view) with
    // "Panel_Rank/Grid" and its rows "UserListInfo_01" to "_10", the view
    // toggle "Btn_Detail" with its label "Btn_Detail/Label", "Btn_Left" and
    // "Btn_Close". The object starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    void UpdatePlayerStatus(std::vector<Duskwarden::Model::FieldCharacterStatus> statuses);
    void UpdatePlayerStatusObserver(std::vector<Duskwarden::Model::FieldCharacterStatus> statuses);
    void UserLeft(const std::string& nickname);
    void OnClickDetail();
    void SetActive(bool isEquipmentView);
    void OnClickLeft();
    void OnClickClose();
    int FieldCharacterCount() const { return fieldCharacterCount; }
    ResultPlayerItem* Row(int index) const;

    pf::Ref<pf::ui::ScrollView> scrollView;
    pf::Ref<pf::ui::Grid> grid;
    std::array<pf::Ref<ResultPlayerItem>, RowCount> players{};
    std::vector<std::string> leftUserNicknames;
    pf::Ref<pf::ui::Label> detailButton;
    bool isWeaponePanel = false;

protected:
    void _OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Fill(const std::vector<Duskwarden::Model::FieldCharacterStatus>& statuses, int mode);
    // The parts, found once: at creation, or at the first fill of a list
    // whose object has not been shown yet (it is created at its first open).
    void FindParts();
    bool partsFound = false;
    int fieldCharacterCount = 0;
    std::shared_ptr<std::set<std::int64_t>> requestedFriends = std::make_shared<std::set<std::int64_t>>();
};
