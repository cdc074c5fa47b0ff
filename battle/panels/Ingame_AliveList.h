#pragma once
// The survivor list: the players the local player knows of, up to ten rows
// (AliveListItem) in the order of CompareEnemy, with when and where each was
// last met, a mute toggle for each player's chat (solo modes) and a slayer
// tag (team modes). Its header counts the survivors, or shows the two team
// scores in the team modes. The reconnoitre button spends one of the
// player's uses ("reconnoiter"); the reply refreshes the book, which
// refreshes an open list.
//
// Decided:
// - The order is a strict weak order (the own team, then the local player,
//   then the living, then the shortest time since the meeting) sorted
//   stably, so players that compare equal keep the book's order.
// - The mute button is bound to the row's player when the row shows another
//   player; a tap asks the server and only its answer changes the mute list.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/panels/PlayerListItem.h"
#include "battle/session/panels/Ingame_Panel.h"

class OvikTweenButton;
namespace pf::ui {
class Grid;
class ScrollView;
} // namespace pf::ui

class AliveListItem : public PlayerListItem {
public:
    static constexpr const char* MuteOnSprite = "Ingame_Chat_Icon_On";
    static constexpr const char* MuteOffSprite = "Ingame_Chat_Icon_Off";

    // The row's own parts besides the base's: "tagSlayer", the mute icon
    // "Mute_Icon" with its button "Mute_Icon/Mute_Button", the last-met
    // label "Label_Time"; then this component.
    static void BuildRow(pf::SceneObject& row);

    void Init() override;
    void InitConfig() override;
    void SetInfo(const Duskwarden::Model::EnemyInfomation* enemy) override;
    void SetAliveList(bool isDead) override;
    // An item row the cell does not show yet; none changes nothing.
    void ChangeItemTexture(int index, const Duskwarden::Model::FieldItem* item) override;

    void SetMuteButton(const std::string& nick, int mode);
    void MuteUpdate();
    void SetLabelMeetInfo(const std::string& nickName, std::int64_t seconds, const std::string& areaName, bool isDead);
    void SetSlayer(bool isOn);
    void OnClickMute();
    const std::string& CurrentNick() const { return currentNick; }

    pf::Ref<pf::SceneObject> tagSlayer;
    pf::Ref<pf::ui::Sprite> muteIcon;
    pf::Ref<OvikTweenButton> muteButton;
    pf::Ref<pf::ui::Label> lbLastTime;

protected:
    void OnDestroy() override;

private:
    std::string currentNick;
    bool rowFound = false;
};

class Ingame_AliveList : public Ingame_Panel<Ingame_AliveList> {
public:
    static constexpr int MAX_USER_LIST = 10;
    static constexpr int MAX_RECON_COUNT = 2;

    // The tree ("UI/Ingame_AliveList"): "ListScroll" (scroll view) with its
    // grid "ListScroll/Grid" and the rows "UserListInfo_01" to "_10",
    // "Btn_Reconnoiter" with "Btn_Reconnoiter/Label", the headers
    // "bg_top/team" (labels "myTeamScore", "otherTeamScore") and
    // "bg_top/classic" (label "aliveCount"). The object starts hidden.
    static void BuildTemplate(pf::SceneObject& root);
    // The same tree without the component: a derived list adds its own.
    static void BuildTree(pf::SceneObject& root);

    // Negative puts x first.
    static int CompareEnemy(const Duskwarden::Model::EnemyInfomation& x, const Duskwarden::Model::EnemyInfomation& y);

    virtual void AutoUpdateUI();
    void AutoUpdateInOpen();
    void SetAllInfo(std::vector<const Duskwarden::Model::EnemyInfomation*> players);
    void UpdateAliveCount(int count);
    void UpdateTeamScore(int myTeamScore, int otherTeamScore);
    void UpdateReconButton(int count);
    void OnClickReconnoiter();

    std::vector<pf::Ref<AliveListItem>> UserListInfo;
    pf::Ref<pf::ui::ScrollView> ScrollPanel;
    pf::Ref<OvikTweenButton> reconButton;
    pf::Ref<pf::ui::Label> reconLabel;
    pf::Ref<pf::SceneObject> team, classic;
    pf::Ref<pf::ui::Label> aliveCount, myTeamScore, otherTeamScore;

protected:
    void _OnCreate() override;
    void _OnRemove() override;
    void OnInit() override;
    void OnOpen() override;
};
