#pragma once
// The game-ready screen's expedition part: the chosen difficulty, the
// ticket board with its refill countdown, the membership and booster icons,
// the start buttons and the prologue's replay. The start checks the
// LABYRINTH mode, the entering character and the membership's expiry, keeps
// the difficulty for the run and hands over to the expedition's entering
// steps (the stored run, the continue box, a new or continued run, the
// expedition scene), which the lobby reaches through its hooks.
//
// Decided:
// - The ticket refill time is an instant (the server sends milliseconds
//   since the epoch), so the countdown ends at that instant plus 8 hours on
//   the server-corrected UTC clock; the membership's expiry is compared as
//   an instant too. Reading either as Korean wall time would shift it by
//   nine hours on a server that keeps instants.
// - A reply that fails or lacks what the tab needs calls nothing: the tab
//   stays as it was and the player may press again.
// - The ticket purchase asks before it buys; the server checks the price.
// - A prologue that cannot be played does not hold the first run back: the
//   run starts, and the prologue is still due next time.
// - The shop and the ranking are lobby screens; while this client has
//   neither, their buttons log the refusal and the tab stays.
// - A first-show text goes to the object's own label, else to the first
//   label among its direct children (never to a label deeper down, which
//   belongs to something else).
// - The prologue fades the lobby out; when it ends the lobby fades back in
//   with its music, or the player would be left before a dark screen. A
//   press while it fades or plays is ignored.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/config/ModelEnums.h"
#include "data/records/LabyrinthData.h"
#include "data/records/OwnedGoods.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIPart.h"

namespace pf::ui {
class Label;
}
class ZuUIL_ExpiredTimeLabel;

// The two-state toggle of a difficulty (or ranking category): "Selected"
// and "UnSelected" children, each with a label.
class ZuPvE_DifficultyButton : public pf::ScriptBehaviour {
public:
    void Init();
    // Labels from "PVE_DIFFICULTY_" + the upper-case name + "_BTN_LABEL_01",
    // a click runs onClick.
    void SetData(const std::string& categoryName, std::function<void()> onClick);
    void SetData(ZuE_EXPEDITION_DIFFICULTY difficulty, std::function<void()> onClick);
    void SetSelect(bool isSelect);
    bool p_isSelected() const;

private:
    pf::Ref<pf::SceneObject> _selectObject;
    pf::Ref<pf::SceneObject> _unSelectObject;
    bool _isInitialized = false;
};

// "PvE_Ticket": the ticket count and the refill countdown.
class ZuUIL_GameReadyPart_PvE_TicketBoard : public pf::ScriptBehaviour {
public:
    static constexpr int kMaxTicketCount = 3;
    static constexpr double kTicketRefreshHours = 8.0;

    void Awake() override;
    void OnEnable() override;
    void StartBoard();
    void SetTicketCount();
    // A board out of sight (a refresh answered after the player left the
    // tab) starts its countdown when it shows again: a hidden object runs no
    // routine.
    void SetTicketTimer();
    // The ticket purchase: asks, then buys.
    void OnClickTicketBoard();
    void PurchaseTicket();

    std::string p_ticketCountText() const;
    bool p_timerShown() const;
    // A copy (a tutorial's) shows on its own widgets.
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

private:
    pf::Ref<pf::ui::Label> _ticketCountLabel;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _ticketTimeLabel;
    pf::Ref<pf::SceneObject> _timerBackgroundObject;
    bool _timerWaitsToShow = false;
};

// L_GameReady_PvE, child "Part_PvE".
class ZuUIL_GameReadyPart_PvE : public ZuUIPart {
public:
    static constexpr const char* kStartButton = "Button_Start";
    static constexpr const char* kMembershipStartButton = "Button_MembershipStart";
    static constexpr const char* kPrologueButton = "Button_Prologue";
    static constexpr const char* kTicketBoard = "PvE_Ticket";
    static constexpr const char* kShopButton = "Button_Shop";
    static constexpr const char* kRankButton = "Button_Rank";
    static constexpr const char* kMembershipIcon = "Button_PvEMembership";
    static constexpr const char* kBoosterIcon = "Button_PvEBooster";
    // The difficulty buttons, children of the part.
    static constexpr const char* kEasyButton = "Easy";
    static constexpr const char* kNormalButton = "Normal";
    static constexpr const char* kHardButton = "Hard";
    // --- the unit popup and help buttons ---
    static constexpr const char* kCharacterInfoButton = "Button_CharacterInfo";
    static constexpr const char* kHelpButton = "Button_Help";
    static constexpr const char* kMainUI = "MainUI";
    static constexpr const char* kHelpUI = "HelpUI";
    // The help panel's type, which the lobby adds by name and starts with
    // the message "Init".
    static constexpr const char* kHelpPanelType = "ZuUIL_GameReadyPart_PvE_Help";
    static constexpr double kRefreshMinRequestMinutes = 2.0;
    static constexpr double kStartMinRequestMinutes = 2.0;

    void Awake() override;
    // Each showing starts at the easy difficulty.
    void _ChangePart() override;
    void _ClosePart() override;
    bool _OnBack() override { return false; }

    void SetData();
    void SetStartButton(bool hasMembership);
    void OnClickDifficultyButton(ZuE_EXPEDITION_DIFFICULTY type);
    void OnClickStartButton();
    void PvEStartProgress(const std::optional<Duskwarden::Model::LabyrinthData>& data);
    void OpenTicketEmptyPopup();
    // The prologue; callback (if any) once the story has ended, with whether
    // it played (false: it could not). Ignored, without the callback, while
    // the prologue fades or plays.
    void OnClickPrologue(std::function<void(bool played)> callback);
    bool p_isPlayingPrologue() const { return _isPlayingPrologue; }
    // --- the unit popup and help buttons ---
    // The unit popup (p_gameReadyPvE) opened without data.
    void OnClickCharacterInfo();
    // From the main view to the help panel, and back.
    void OnClickHelp();
    void OnClickHelpBack();
    pf::SceneObject* p_mainUI() const { return _mainUI.Get(); }
    pf::SceneObject* p_helpUI() const { return _helpUI.Get(); }

    ZuE_EXPEDITION_DIFFICULTY p_selectDifficultyType() const { return _selectDifficultyType; }
    ZuUIL_GameReadyPart_PvE_TicketBoard* p_ticketBoard() const { return _ticketBoard.Get(); }
    bool p_membershipIconOn() const { return _membershipOn; }
    bool p_boosterIconOn() const { return _boosterOn; }
    bool p_membershipStartShown() const;
    const std::optional<Duskwarden::Model::LabyrinthData>& p_cacheData() const { return _cacheData; }

private:
    // The first showing's labels and the difficulty buttons.
    void FirstShow();
    // Below the icon: the text of its state.
    void ShowIconTooltip(const char* icon, bool isOn, const char* onKey, const char* offKey);
    void ActiveIcon(const char* name, bool isOn, bool& state);

    ZuE_EXPEDITION_DIFFICULTY _selectDifficultyType = ZuE_EXPEDITION_DIFFICULTY::None;
    pf::Ref<ZuUIL_GameReadyPart_PvE_TicketBoard> _ticketBoard;
    pf::Ref<pf::SceneObject> _startButton;
    pf::Ref<pf::SceneObject> _membershipStartButton;
    pf::Ref<pf::ui::Label> _membershipStartLabel;
    std::map<ZuE_EXPEDITION_DIFFICULTY, pf::Ref<ZuPvE_DifficultyButton>> _difficultyButtonDic;
    std::optional<Duskwarden::Model::LabyrinthData> _cacheData;
    std::optional<Duskwarden::Model::InvenGoods> _bindMembership;
    std::optional<Duskwarden::Model::InvenGoods> _bindMembershipTicket;
    bool _membershipOn = false;
    bool _boosterOn = false;
    bool _shownOnce = false;
    bool _isPlayingPrologue = false;
    // --- the unit popup and help buttons ---
    pf::Ref<pf::SceneObject> _mainUI;
    pf::Ref<pf::SceneObject> _helpUI;
};
