#pragma once
// The two parts under the tournament screen's header (ZuUIL_Tournament), the
// one shown picked by the participation rules (ZuUIManager::CheckChangePart):
// - ZuUIL_TournamentPart_Preliminary (L_Tournament_Preliminary, child
//   "Part_Preliminary"): the grid of the five leagues under "FirstRound"; a
//   tapped league starts the entry check for it. Leagues below the player's
//   own league border are locked; after the end every item shows only its
//   overlay.
// - ZuUIL_TournamentPart_Final (L_Tournament_Final, child "Part_Final"): a
//   qualified player's league and stage title, standing, the league's
//   participants and prize money, the history of the player's stages (the
//   final still to play added as a challenge) and the start button.
// Neither keeps tournament data between showings: every _ChangePart reads
// ZuTournamentManager afresh, and neither takes the back key.
//
// A league item does not test its own lock: the server refuses a league the
// player may not enter, and its refusal is the message the player reads.
#include <any>
#include <cstdint>
#include <vector>

#include "data/records/LeagueRecords.h"
#include "data/records/TournamentRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIPart.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIScrollView;
class ZuUI_CenterOnChild;
namespace pf {
class SceneObject;
namespace ui {
class Grid;
class Label;
} // namespace ui
} // namespace pf

// One league of the preliminary grid; its own object is its button.
class ZuUIL_Tournament_League_Item : public pf::ScriptBehaviour {
public:
    using LeagueBorder = Duskwarden::Model::LeagueBorder;

    // A copy binds its own children again and keeps only the league.
    ZuUIL_Tournament_League_Item() = default;
    ZuUIL_Tournament_League_Item(const ZuUIL_Tournament_League_Item& other)
        : pf::ScriptBehaviour(other), _league(other._league) {}
    static void BuildTemplate(pf::SceneObject& root);

    // Binds the children (once).
    void Init();
    // The league and, for the five leagues, its title; another value is
    // kept with the title left alone.
    void SetLeague(LeagueBorder league);
    LeagueBorder GetLeague() const { return _league; }
    // The count, the prize and the lock of a running tournament.
    void SetData(const Duskwarden::Model::TournamentState& state, bool isLock);
    void SetUserInfo(std::int32_t count);
    void SetPrize(std::int64_t amount);
    // The overlay shown exactly when locked; the lock icon always.
    void Lock(bool isLock);
    // The tournament has ended: no count, no prize, the overlay without
    // the lock icon.
    void End();
    void OnClick_Btn();

    bool p_isLock() const { return _isLock; }

private:
    void Relayout();

    bool _initialized = false;
    LeagueBorder _league = LeagueBorder::FOX;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::SceneObject> _lockObj;
    pf::Ref<pf::SceneObject> _lockIconObj;
    pf::Ref<pf::ui::Grid> _grid;
    pf::Ref<pf::ui::Label> _userInfoLabel;
    pf::Ref<pf::SceneObject> _prizeObj;
    pf::Ref<pf::ui::Label> _prizeLabel;
    bool _isLock = false;
};

// One stage of the final part's history (template
// "UIL_Tournament_SecondRound_Item").
class ZuUIL_Tournament_History_Item : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Tournament_SecondRound_Item";

    struct ItemInfo {
        bool isFinalStage = false;
        std::int32_t rank = 0;
        // The final still to be played.
        bool isChallenge = false;
    };

    ZuUIL_Tournament_History_Item() = default;
    ZuUIL_Tournament_History_Item(const ZuUIL_Tournament_History_Item& other) : ZuUIScrollViewItem(other) {}
    static void BuildTemplate(pf::SceneObject& root);

    // An ItemInfo is drawn; anything else is ignored. A place past 3 (or
    // none) leaves the rank label as it was.
    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;
    void SetStageLabel(bool isFinalStage);

    pf::ui::Label* p_stageLabel() const { return _stageLabel.Get(); }
    pf::ui::Label* p_rankLabel() const { return _rankLabel.Get(); }

protected:
    void _Init() override;

private:
    bool _initialized = false;
    pf::Ref<pf::ui::Label> _stageLabel;
    pf::Ref<pf::ui::Label> _rankLabel;
};

class ZuUIL_TournamentPart_Preliminary : public ZuUIPart {
public:
    // A copy finds its own league items again.
    ZuUIL_TournamentPart_Preliminary() = default;
    ZuUIL_TournamentPart_Preliminary(const ZuUIL_TournamentPart_Preliminary& other) : ZuUIPart(other) {}
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    const std::vector<pf::Ref<ZuUIL_Tournament_League_Item>>& p_leagueItems() const { return _tournamentItemLeagues; }

private:
    void Init();

    bool _initialized = false;
    std::vector<pf::Ref<ZuUIL_Tournament_League_Item>> _tournamentItemLeagues;
};

class ZuUIL_TournamentPart_Final : public ZuUIPart {
public:
    using History = ZuUIL_Tournament_History_Item::ItemInfo;

    // A copy binds its own children again.
    ZuUIL_TournamentPart_Final() = default;
    ZuUIL_TournamentPart_Final(const ZuUIL_TournamentPart_Final& other) : ZuUIPart(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    void SetData(const Duskwarden::Model::TournamentState& state,
                 const std::vector<Duskwarden::Model::TournamentEntry>& entries);
    void UpdateTitle(Duskwarden::Model::LeagueBorder league);
    void UpdateUserStatus();
    void UpdateParticipant(std::int32_t count);
    void UpdatePrize(std::int64_t amount);
    void OnClick_Btn_ToolTip();
    void OnClick_Btn_Start();
    void OnClick_Btn_Arrow_L();
    void OnClick_Btn_Arrow_R();

    // The history as last drawn.
    const std::vector<History>& p_history() const { return _history; }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

    // The stage whose place decides the standing: the one just played
    // while the next one's entry is open, else the current one.
    static std::int64_t DecidingStage();

private:
    void Init();

    bool _initialized = false;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::Label> _userLabel;
    pf::Ref<pf::SceneObject> _tooltipBtnObj;
    pf::Ref<pf::ui::Label> _participantLabel;
    pf::Ref<pf::ui::Label> _prizeLabel;
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<ZuUI_CenterOnChild> _acUICenterOnChild;
    std::vector<History> _history;
};
