/*
 * Folds two groups of play-mode buttons and passes each choice through the screen before showing
 * it. A header press goes to Fold, which closes the other group, opens its own and picks a mode
 * with ChooseClassic or ChooseTeam; a press on a mode button skips Fold and starts at its own
 * choice. Both paths end in Choose, whose callback moves the mark and has the screen rebuild
 * itself. ShowMode joins the same path by storing a wanted mode in _needShowPlayMode and pressing
 * the header, so the value must be set before the press. Lookups happen once in Bind, and the rank
 * button's look is refreshed in _ChangePart.
 */
#include "lobby/gameready/ZuUIL_GameReadyPart_MultiPlay.h"

#include <functional>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "lobby/gameready/GroupArrow.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::LeagueExtension;
using Duskwarden::Model::PlayMode;

// Opacity of the rank icon and title while the player's league locks ranked play; 1.0 restores
// them.
constexpr float kLockedAlpha = 0.1f;

// Reads the league anew on each call, so a changed league counts at the next press. Without a
// player or user it is NONE.
Duskwarden::Model::League PlayerLeague() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->p_user() ? player->p_user()->league : Duskwarden::Model::League::NONE;
}
bool IsHerbivore() { return LeagueExtension::IsHerbivoreLeague(PlayerLeague()); }

void SetAlpha(pf::SceneObject* object, float alpha) {
    if (!object) return;
    if (auto* widget = object->GetComponent<pf::ui::Widget>()) widget->SetAlpha(alpha);
}
void SetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
// Accepts a null parent, so lookups can be chained: a missing header gives a null grid, and that
// gives null buttons, which Bind skips.
pf::SceneObject* Child(pf::SceneObject* parent, const char* name) {
    return parent ? ZuObjectFinder::FindChild(parent, name) : nullptr;
}

} // namespace

// Null when the part's scene is not a game-ready screen, so callers test the result before using
// it.
ZuUIL_GameReady* ZuUIL_GameReadyPart_MultiPlay::Screen() const { return dynamic_cast<ZuUIL_GameReady*>(p_scene()); }

void ZuUIL_GameReadyPart_MultiPlay::Awake() { Bind(); }

// The part's object is complete only once its screen finds it, so binding
// also runs on first use.
void ZuUIL_GameReadyPart_MultiPlay::Bind() {
    // The lookups run once. A child not found then stays null, which SetActive, SetAlpha and Child
    // all accept.
    if (_bound) return;
    _bound = true;
    pf::SceneObject* root = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    _table = Child(root, "Table_MultiPlay");
    // Without the table object the groups are looked up directly under the part, and Reposition
    // does nothing because _table is null.
    pf::SceneObject* table = _table ? _table.Get() : root;

    _classic.header = Child(table, "Btn_ClassicGame");
    _team.header = Child(table, "Btn_TeamGame");
    _classic.grid = Child(_classic.header.Get(), "Grid_Btns");
    _team.grid = Child(_team.header.Get(), "Grid_Btns");
    _classic.arrow = dw::gameready::FindGroupArrow(_classic.header.Get());
    _team.arrow = dw::gameready::FindGroupArrow(_team.header.Get());
    // The header's own button is its object; its grid's buttons are bound below.
    if (_classic.header) {
        ZuUIButton::EventClick(_classic.header.Get(), [this] { OnClick_Classic(); });
        ui.SetUILabel(_classic.header.Get(), "Label", "LOBBY_START_MULTI_NAME_01", true);
    }
    if (_team.header) {
        ZuUIButton::EventClick(_team.header.Get(), [this] { OnClick_Team(); });
        ui.SetUILabel(_team.header.Get(), "Label", "LOBBY_START_MULTI_NAME_02", true);
    }

    // One row per mode button. Team normal and together share PlayMode::TEAM, so only the last
    // argument of Choose, 0 or 1, tells them apart; -1 leaves the screen's together flag alone.
    struct ModeButton {
        Group* group;
        int index;
        const char* name;
        const char* titleKey; // none: the ranked title is set when the part is shown
        std::function<void()> choose;
    };
    // The classic normal button is spelled "Btn_NomalMode", the team one
    // "Btn_NormalMode".
    const ModeButton buttons[] = {
        {&_classic, kRank, "Btn_RankMode", nullptr, [this] { ChooseRank(); }},
        {&_classic, kNormal, "Btn_NomalMode", "LOBBY_START_MODE_02",
         [this] { Choose(_classic, kNormal, PlayMode::NORMAL, -1); }},
        {&_classic, kPrivate, "Btn_PrivateMode", "LOBBY_START_MODE_04",
         [this] { Choose(_classic, kPrivate, PlayMode::HIDDEN, -1); }},
        {&_team, kTeamNormal, "Btn_NormalMode", "LOBBY_START_MODE_02",
         [this] { Choose(_team, kTeamNormal, PlayMode::TEAM, 0); }},
        {&_team, kTogether, "Btn_TogetherMode", "LOBBY_START_MODE_03",
         [this] { Choose(_team, kTogether, PlayMode::TEAM, 1); }},
        {&_team, kTeamPrivate, "Btn_PrivateMode", "LOBBY_START_MODE_04",
         [this] { Choose(_team, kTeamPrivate, PlayMode::TEAM_PRIVATE, -1); }},
    };
    for (const ModeButton& entry : buttons) {
        pf::SceneObject* button = Child(entry.group->grid.Get(), entry.name);
        if (!button) continue;
        ZuUIButton::EventClick(button, entry.choose);
        entry.group->marks[entry.index] = Child(button, "Sprite_Selected_Bg");
        if (entry.titleKey) ui.SetUILabel(button, "Label_Title", entry.titleKey, true);
        // kRank and kTeamNormal are both 0, so the index alone would also match the team's normal
        // button; the group must be compared too.
        if (entry.index == kRank && entry.group == &_classic) {
            _rankIcon = Child(button, "Sprite_Icon");
            _rankTitle = Child(button, "Label_Title");
            _rankLock = Child(button, "Sprite_LockIcon");
            _promotion = Child(button, "Promotion");
            _promotionGoal = Child(button, "Label_RP");
            _promotionCurrent = Child(button, "Label_PromotionRP");
            for (int i = 0; i < 3; ++i) {
                // Rounds are named from 1 while the icons are indexed from 0: i = 0 binds
                // "Sprite_Round_01" to _promotionIcons[0].
                pf::SceneObject* round = Child(_promotion.Get(), pf::Format("Sprite_Round_{0:00}", i + 1).c_str());
                _promotionIcons[i] = Child(round, "Sprite_Selected");
            }
        }
    }
}

void ZuUIL_GameReadyPart_MultiPlay::Reposition() {
    if (!_table) return;
    if (auto* table = _table->GetComponent<pf::ui::Table>()) table->Reposition();
}

// Resets only this part's own look and any pending pre-selection; the current play mode is left as
// it is.
void ZuUIL_GameReadyPart_MultiPlay::Clear() {
    Bind();
    for (Group* group : {&_classic, &_team}) {
        SetActive(group->grid, false);
        group->open = false;
        // A group closed here shows its arrow closed too.
        dw::gameready::RestGroupArrow(group->arrow.Get());
        for (const auto& mark : group->marks) SetActive(mark, false);
    }
    SetActive(_rankLock, false);
    SetActive(_promotion, false);
    Reposition();
    _needShowPlayMode = ZuE_PLAY_MODE::None;
}

// Clear must run first: it hides the lock and the promotion panel, and the code below shows them
// again only where they apply. That is why the branch without a promotion series never hides the
// panel itself.
void ZuUIL_GameReadyPart_MultiPlay::_ChangePart() {
    Clear();
    const bool herbivore = IsHerbivore();
    SetActive(_rankLock, herbivore);
    SetAlpha(_rankIcon.Get(), herbivore ? kLockedAlpha : 1.0f);
    SetAlpha(_rankTitle.Get(), herbivore ? kLockedAlpha : 1.0f);

    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const auto setText = [](const pf::Ref<pf::SceneObject>& object, const std::string& text) {
        if (object)
            if (auto* label = object->GetComponent<pf::ui::Label>()) label->SetText(text);
    };
    if (!player || !player->p_upgradeLeagueInfo) {
        SetActive(_rankIcon, true);
        setText(_rankTitle, LocalizationDB::Dynamic("LOBBY_START_MODE_01"));
        return;
    }
    const auto& series = *player->p_upgradeLeagueInfo;
    SetActive(_rankIcon, false);
    setText(_rankTitle, LocalizationDB::Dynamic("Promotion_System_01"));
    SetActive(_promotion, true);
    // Lights one icon per round played: with playCount 2, icons 0 and 1 are on and icon 2 is off.
    for (int k = 0; k < 3; ++k) SetActive(_promotionIcons[k], k < series.playCount);
    const LeagueDB* leagues = GameDB::league();
    // The goal belongs to the league after the player's own; if the table or its entry is missing,
    // the label shows 0.
    const LeagueData* next = leagues ? leagues->Find(LeagueExtension::NextPromotionLeague(PlayerLeague())) : nullptr;
    setText(_promotionGoal, pf::Format("{0} : {1}", LocalizationDB::Dynamic("Promotion_Carnovire_Quest_RP"),
                                       next ? next->p_needUpgradePoint() : 0));
    setText(_promotionCurrent, pf::Format("RP : {0}", series.getTotalGainPoint));
}

void ZuUIL_GameReadyPart_MultiPlay::OnClick_Classic() { Fold(_classic, _team, false); }
void ZuUIL_GameReadyPart_MultiPlay::OnClick_Team() { Fold(_team, _classic, true); }
void ZuUIL_GameReadyPart_MultiPlay::ClickPrivateMode() { OnClick_Team(); }

// The fold takes effect at once: the arrow's turn is the look's, not a wait.
void ZuUIL_GameReadyPart_MultiPlay::Fold(Group& group, Group& other, bool isTeam) {
    Bind();
    // Passes the state the group is about to have, so this must come before group.open changes.
    dw::gameready::TurnGroupArrow(group.arrow.Get(), !group.open);
    if (group.open) {
        if (ZuUIL_GameReady* screen = Screen()) screen->Clear();
        SetActive(group.grid, false);
        group.open = false;
        Reposition();
        return;
    }
    // The other group is open here, so its click takes the closing branch above and cannot recurse
    // further. That branch returns before the reset at the end, which keeps a mode requested by
    // ShowMode for the choice below. It also clears the screen, so it has to precede the new
    // choice.
    if (other.open) isTeam ? OnClick_Classic() : OnClick_Team();
    SetActive(group.grid, true);
    group.open = true;
    isTeam ? ChooseTeam() : ChooseClassic();
    Reposition();
    // The request serves one opening; a later press on the header gets the default mode again.
    _needShowPlayMode = ZuE_PLAY_MODE::None;
}

// Private is tested before the league, so a herbivore can still be given it. A herbivore for whom
// Rank was requested gets Normal, which avoids the refusal message in ChooseRank.
void ZuUIL_GameReadyPart_MultiPlay::ChooseClassic() {
    if (_needShowPlayMode == ZuE_PLAY_MODE::Private) Choose(_classic, kPrivate, PlayMode::HIDDEN, -1);
    else if (IsHerbivore() || _needShowPlayMode == ZuE_PLAY_MODE::Normal) Choose(_classic, kNormal, PlayMode::NORMAL, -1);
    else ChooseRank();
}

// A plain Team request, or none, falls through to the normal team mode.
void ZuUIL_GameReadyPart_MultiPlay::ChooseTeam() {
    if (_needShowPlayMode == ZuE_PLAY_MODE::Team_Private) Choose(_team, kTeamPrivate, PlayMode::TEAM_PRIVATE, -1);
    else if (_needShowPlayMode == ZuE_PLAY_MODE::Team_Together) Choose(_team, kTogether, PlayMode::TEAM, 1);
    else Choose(_team, kTeamNormal, PlayMode::TEAM, 0);
}

// The league is checked here as well because the rank button calls this directly, without
// ChooseClassic.
void ZuUIL_GameReadyPart_MultiPlay::ChooseRank() {
    if (IsHerbivore()) {
        if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
            box->ShowMessageFromGameText("Lobby_LUI/Common/Rank_Not_Available", ZuE_MESSAGE_BOX_TYPE::OK, {});
        return;
    }
    Choose(_classic, kRank, PlayMode::RANK, -1);
}

void ZuUIL_GameReadyPart_MultiPlay::Choose(Group& group, int index, PlayMode mode, int togetherFlag) {
    ZuUIL_GameReady* screen = Screen();
    if (!screen) return;
    // The callback may run after the part is gone, so it holds a Ref and tests it first. `target`
    // points into this part and may be used only after that test.
    pf::Ref<ZuUIL_GameReadyPart_MultiPlay> self(this);
    Group* target = &group;
    screen->CheckMode(mode, [self, target, index, togetherFlag] {
        if (!self) return;
        // Marks change only inside the callback, so a refused mode leaves the previous mark in
        // place. The other group's marks are untouched; its grid is hidden while this group is
        // open.
        for (const auto& mark : target->marks) SetActive(mark, false);
        SetActive(target->marks[index], true);
        ZuUIL_GameReady* screen = self->Screen();
        if (!screen) return;
        // Written before UpdateData so that the rebuild runs with the new flag.
        if (togetherFlag >= 0) screen->p_selectedTeamTogetherMode = togetherFlag == 1;
        screen->UpdateData();
    });
}

// For example, Team_Together with the classic group open and the team group closed: the team
// header press closes classic, opens team, and ChooseTeam asks for TEAM with flag 1. None presses
// nothing.
void ZuUIL_GameReadyPart_MultiPlay::ShowMode(ZuE_PLAY_MODE mode) {
    _needShowPlayMode = mode;
    switch (mode) {
    case ZuE_PLAY_MODE::Rank:
    case ZuE_PLAY_MODE::Normal:
    case ZuE_PLAY_MODE::Private: OnClick_Classic(); break;
    case ZuE_PLAY_MODE::Team:
    case ZuE_PLAY_MODE::Team_Together:
    case ZuE_PLAY_MODE::Team_Private: OnClick_Team(); break;
    default: break;
    }
}
