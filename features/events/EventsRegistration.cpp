/*
 * Wires the tournament and vote feature into the rest of the program at start-up.
 * RegisterFeaturesEvents makes the screen types and templates known by name, puts adapter objects
 * into role slots and fills hook tables with small functions. The adapters and hooks keep no state
 * of their own: they go to the manager singletons when they are called, so their answers follow
 * the last stored summary and phase list. The two lobby hooks for the loadout panel look up the
 * tournament screen through the UI manager in the same way, and cope with there being none.
 */
#include "features/events/EventsRegistration.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/LeagueRecords.h"
#include "features/events/tournament/ZuTournamentManager.h"
#include "features/events/tournament/ZuUIL_Tournament.h"
#include "features/events/tournament/ZuUIL_TournamentParts.h"
#include "features/events/tournament/ZuUIL_TournamentRank.h"
#include "features/events/tournament/ZuUIL_TournamentShop.h"
#include "features/events/tournament/ZuUIL_Tournament_SelectMode_Popup.h"
#include "lobby/LobbyHooks.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/widgets/ZuUIScrollViewItem.h"
#include "battle/matching/MatchingTournamentEntry.h"
#include "features/events/vote/VoteScreens.h"
#include "features/events/vote/ZuVoteManager.h"
#include "data/records/TournamentRecords.h"
#include "lobby/LobbyEvents.h"
#include "net/api/NetTournament.h"

namespace {

// Both adapters below write the start through this helper. It moves the start alone: the stored
// summary stays as it was, so until the next summary the stage timeline runs from the new start
// with the old stage and durations.
void SetStartDtm(const pf::DateTime& start) { ZuTournamentManager::Instance().p_startDtm = start; }

// The tournament the player chose, as a tournament entry names it; without a
// summary there is no stage to enter.
class EventsTournamentEntry final : public dw::MatchingTournamentEntry {
public:
    std::optional<dw::TournamentEntryChoice> EntryChoice() override {
        // Mode and border are read through the manager's accessors, not from the screen's choice,
        // so a player who already takes part is entered with the mode and border of their first
        // entry.
        const ZuTournamentManager& manager = ZuTournamentManager::Instance();
        if (!manager.p_summary) return std::nullopt;
        return dw::TournamentEntryChoice{static_cast<std::int32_t>(manager.p_selectedMode()),
                                         static_cast<std::int32_t>(manager.p_selectedLeagueBorder()),
                                         manager.p_summary->stage};
    }
};

// The tournament and the vote, as the lobby's screens read them.
class EventsForLobby final : public dw::LobbyEvents {
public:
    bool IsTournamentEnd() override { return ZuTournamentManager::Instance().IsEnd(); }
    // The answer is in seconds, so the manager's 999 hours for "no opening ahead" arrive here as
    // 3596400.
    double GetTournamentRemainTimeForOpen() override {
        return ZuTournamentManager::Instance().GetRemainTimeForOpen().TotalSeconds();
    }
    void RequestTournamentSummary(std::function<void(bool)> callback) override {
        // The manager stores the reply before it runs this lambda, so the test sees the new
        // summary. On an error the manager calls nothing, so the caller's callback does not run at
        // all then, not even with false.
        ZuTournamentManager::Instance().RequestApi_Summary([callback = std::move(callback)] {
            if (callback) callback(ZuTournamentManager::Instance().p_summary.has_value());
        });
    }
    // Handed out as a copy, so the summary a caller holds does not change when a later reply
    // replaces the manager's.
    std::optional<TournamentApi::TournamentSummary> TournamentSummary() override {
        return ZuTournamentManager::Instance().p_summary;
    }
    std::int32_t TournamentSelectedMode() override {
        return static_cast<std::int32_t>(ZuTournamentManager::Instance().p_selectedMode());
    }
    void SetTournamentStartDtm(const pf::DateTime& start) override { SetStartDtm(start); }
    bool IsTournamentFinalStage() override { return ZuTournamentManager::Instance().IsFinalStage(); }
    std::string TournamentSelectedLeagueBorderName() override {
        return Duskwarden::Model::LeagueBorderExtension::GetName(ZuTournamentManager::Instance().p_selectedLeagueBorder());
    }
    std::string GetTournamentRemainTimeToEnterDeadLine(bool isElectronicClock) override {
        return ZuTournamentManager::Instance().GetRemainTimeToString_For_EnterDeadLine(isElectronicClock);
    }

    // The new list replaces the old one whole. With an empty list both the mini banner and the
    // vote view are hidden, as neither finds its phase rows.
    void SetVotePhaseList(const std::vector<Duskwarden::Model::VotePhase>& list) override {
        ZuVoteManager::Instance()->p_votePhaseList = list;
    }
    std::optional<pf::DateTime> GetVoteMiniBannerExpireTime() override {
        const ZuVoteManager* vote = ZuVoteManager::Instance();
        // The window has to be tested first: without a sixth phase the expire time would be the
        // smallest date, which a caller could take for a real one.
        if (!vote->IsShowMiniBanner()) return std::nullopt;
        return vote->GetMiniBannerExpireTime();
    }
    bool IsShowVoteView() override { return ZuVoteManager::Instance()->IsShowVoteView(); }
};

// The tournament's start as the replies carry it.
class EventsNetTournament final : public dw::NetTournament {
public:
    // The leading :: picks the free helper above; without it the name would find this method and
    // call itself without end.
    void SetStartDtm(const pf::DateTime& when) override { ::SetStartDtm(when); }
};

// The tournament screen, its parts, its history rows and its mode popup.
void RegisterTournamentScreen() {
    pf::TypeRegistry::Register<ZuUIL_Tournament>("ZuUIL_Tournament");
    pf::TypeRegistry::Register<ZuUIL_TournamentPart_Preliminary>("ZuUIL_TournamentPart_Preliminary");
    pf::TypeRegistry::Register<ZuUIL_TournamentPart_Final>("ZuUIL_TournamentPart_Final");
    pf::TypeRegistry::Register<ZuUIL_Tournament_League_Item>("ZuUIL_Tournament_League_Item");
    // This row and ZuUIL_TournamentShop_Item are registered together with ZuUIScrollViewItem, the
    // other types under their own name alone.
    pf::TypeRegistry::Register<ZuUIL_Tournament_History_Item, ZuUIScrollViewItem>("ZuUIL_Tournament_History_Item");
    pf::TypeRegistry::Register<ZuUIL_Tournament_SelectMode_Popup>("ZuUIL_Tournament_SelectMode_Popup");
    pf::TypeRegistry::Register<ZuUIL_Tournament_SelectMode_Item>("ZuUIL_Tournament_SelectMode_Item");
    // Templates of whole screens and of the popup are registered with the UI root, those of single
    // rows with the default root. The two parts have no template line here because
    // ZuUIL_Tournament::BuildTemplate builds them inside the screen.
    pf::RegisterTemplate(ZuUIL_Tournament::TEMPLATE_NAME, &ZuUIL_Tournament::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Tournament_History_Item::TEMPLATE_NAME, &ZuUIL_Tournament_History_Item::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_Tournament_SelectMode_Popup::TEMPLATE_NAME, &ZuUIL_Tournament_SelectMode_Popup::BuildTemplate,
                         pf::TemplateRoot::UI);

    pf::TypeRegistry::Register<ZuUIL_TournamentRank>("ZuUIL_TournamentRank");
    pf::TypeRegistry::Register<ZuUIL_TournamentRankPart_RealTime>("ZuUIL_TournamentRankPart_RealTime");
    pf::TypeRegistry::Register<ZuUIL_TournamentRankPart_Accumulate>("ZuUIL_TournamentRankPart_Accumulate");
    pf::TypeRegistry::Register<ZuUIL_TournamentRank_Item>("ZuUIL_TournamentRank_Item");
    pf::RegisterTemplate(ZuUIL_TournamentRank::TEMPLATE_NAME, &ZuUIL_TournamentRank::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_TournamentRank_Item::TEMPLATE_NAME, &ZuUIL_TournamentRank_Item::BuildTemplate);

    pf::TypeRegistry::Register<ZuUIL_TournamentShop>("ZuUIL_TournamentShop");
    pf::TypeRegistry::Register<ZuUIL_TournamentShop_Banner_Item>("ZuUIL_TournamentShop_Banner_Item");
    pf::TypeRegistry::Register<ZuUIL_TournamentShop_Item, ZuUIScrollViewItem>("ZuUIL_TournamentShop_Item");
    pf::TypeRegistry::Register<ZuUIL_Tournament_Shop_DropBox_Item>("ZuUIL_Tournament_Shop_DropBox_Item");
    pf::RegisterTemplate(ZuUIL_TournamentShop::TEMPLATE_NAME, &ZuUIL_TournamentShop::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_TournamentShop_Item::TEMPLATE_NAME, &ZuUIL_TournamentShop_Item::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_Tournament_Shop_DropBox_Item::TEMPLATE_NAME, &ZuUIL_Tournament_Shop_DropBox_Item::BuildTemplate);

    // The loadout panel embedded in the tournament screen.
    dw::LobbyHooks& lobby = dw::LobbyHooks::Get();
    // The screen is looked up on each call instead of being captured, since these hooks are set at
    // start-up and the screen may not exist when they run. Without it nothing happens.
    lobby.zuUIL_TournamentClosedGameReadySetting = [] {
        if (ZuUIL_Tournament* screen = ZuUIManager::Instance().p_tournament()) screen->ClosedGameReadySetting();
    };
    // Null while there is no tournament screen, and also when the screen found no loadout panel,
    // so a caller has to test the result.
    lobby.zuUIL_TournamentGameReadySetting = []() -> ZuUIL_GameReadySetting* {
        ZuUIL_Tournament* screen = ZuUIManager::Instance().p_tournament();
        return screen ? screen->p_gameReadySetting() : nullptr;
    };
}

} // namespace

void RegisterFeaturesEvents() {
    RegisterTournamentScreen();
    // The role takes ownership of the adapter through the unique_ptr, so nothing here may keep a
    // pointer to it.
    dw::SetRole<dw::LobbyEvents>(std::make_unique<EventsForLobby>());
    dw::SetRole<dw::NetTournament>(std::make_unique<EventsNetTournament>());
    dw::SetRole<dw::MatchingTournamentEntry>(std::make_unique<EventsTournamentEntry>());

    // The tournament screen's tab as the UI manager picks it.
    dw::CoreHooks& hooks = dw::CoreHooks::Get();
    // Before the first summary the manager reports the tournament as ended, so this hook answers
    // true from start-up on.
    hooks.tournamentIsEnd = [] { return ZuTournamentManager::Instance().IsEnd(); };
    hooks.tournamentIsParticipated = [] {
        // The reference is to the manager's optional itself, so it has to be tested before it is
        // read; without a summary the player counts as not taking part.
        const auto& summary = ZuTournamentManager::Instance().p_summary;
        return summary && summary->IsParticipated();
    };
    hooks.tournamentIsParticipatedInStage = [](std::int64_t stage) {
        const auto& summary = ZuTournamentManager::Instance().p_summary;
        return summary && summary->IsParticipated(stage);
    };
    hooks.tournamentIsDropOutForPrevStage = [] { return ZuTournamentManager::Instance().IsDropOutForPrevStage(); };

    // What the tournament mode texts read of the last summary.
    dw::TournamentView& view = dw::TournamentView::Get();
    view.isWeekend = [] { return ZuTournamentManager::Instance().IsWeekend(); };
    // An unknown count and a count of zero stay apart: no summary, or a mode missing from the
    // ticket map, gives no value, while a mode listed with 0 tickets gives 0.
    view.ticketsForMode = [](std::int32_t mode) -> std::optional<std::int32_t> {
        const auto& summary = ZuTournamentManager::Instance().p_summary;
        if (!summary) return std::nullopt;
        const auto found = summary->typeTicketMap.find(mode);
        if (found == summary->typeTicketMap.end()) return std::nullopt;
        return found->second;
    };

    // The vote's screens and popups.
    RegisterVoteScreens();
}
