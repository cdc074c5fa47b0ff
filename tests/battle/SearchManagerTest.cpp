// The search sequence frame by frame on the manual clock, over a battle
// scene's real parts (the area picture and its walk, the effect layer, the
// monologue, the item popup, the corpse panel, the clue answers and the fight
// view): the walk, a late reply that makes the walk replay, a surprise that
// cuts it short, cancelling, the gate before a search, the slowing effects,
// and what each kind of result shows. The facade has no battle client here;
// its queue is fed as its replies would feed it (the requests and replies
// themselves are covered against the battle peer).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/records/BattleUserInfo.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/DamageEffect.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/effects/ExpEffect.h"
#include "battle/presentation/effects/FindItemEffect.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_Choices.h"
#include "battle/session/panels/Ingame_Monologue.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/NotificationsQueueMananger.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationControl.h"
#include "data/model/ActionResults.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "tests/battle/BackGroundScene.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::BattleSearchResultType;
using Duskwarden::Model::SearchResult;
using Sequence = SearchManager::SequenceSearch;
using SequenceBG = BackGroundMapEffect::SequenceBG;
using Status = GameContext::IngameStatus;
using Steps = std::vector<std::string>;

constexpr int SearchManagerIngameScene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);
// The real walk at the matches' time scale 0.9 hands the result over about
// 1.28 s after the search began.
constexpr float SearchManagerWalkOver = 1.5f;
// One fixed step a frame, where the moments of the walk matter.
constexpr float SearchManagerStep = 0.01f;
// A grade no item has: the sparkle has not played since it was set.
constexpr auto SearchManagerNoSparkle = static_cast<Duskwarden::Model::ItemGrade>(-1);

// The title a search's monologue shows.
std::string SearchMonologueTitle(const char* stem) {
    return "monologue " + LocalizationControl::GetTextData(eTextPath_01::Game_Log, eTextPath_02::Logue_Search, stem);
}

class SearchManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // The fixed step belongs to the engine's global clock, so the old value is kept for
        // TearDown. A step of 0.01 s lets a test stop close to the moment a walk ends.
        fixedStepBefore = pf::Time::FixedDeltaTime();
        pf::Time::SetFixedDeltaTime(SearchManagerStep);
        pf::SceneManager::RegisterScene(SearchManagerIngameScene, "Ingame", [](pf::Scene&) {});
        // Both registrations have to be in place before the scene is loaded and the session is
        // made in it.
        RegisterBattleConnection();
        RegisterBattleSession();
        pf::SceneManager::LoadScene(SearchManagerIngameScene);
        engine.Step(0.02f);
        session = Ingame::InitScenario();
        // The session starts as a tutorial. Mode and status are changed to those of an ordinary
        // idle match, since the gate lets a search begin from Idle alone. Area 5 is the one the
        // gate tests ban and allow again.
        session->game->mode = static_cast<int>(Duskwarden::Model::PlayMode::NORMAL);
        session->game->gameStatus = Status::Idle;
        session->player->currentFieldType = 5;
        session->player->fieldCharacter->userNickname = "me";
        session->eventManager->OnActionLog.Subscribe(
            [this](AllLogType, const std::string& message, const std::string&) { log.push_back(message); });
        session->eventManager->OnAnimationUpdate.Subscribe([this](const std::string& c) { Note("clip " + c); });

        facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
        // The area picture and the effect layer, as the battle scene builds them.
        dwtest::ServeBasicLantern();
        RegisterBackground();
        BuildBackgroundObjects();
        pf::SceneObject* popupRoot = pf::SceneObject::Create("Ingame_ItemPopup");
        Ingame_ItemPopup::BuildTemplate(*popupRoot);
        popup = popupRoot->GetComponent<Ingame_ItemPopup>();
        Ingame_Corpse::BuildTemplate(*pf::SceneObject::Create("Ingame_Corpse"));
        Ingame_Choices::BuildTemplate(*pf::SceneObject::Create("Ingame_Choices"));
        Ingame_Monologue::BuildTemplate(*pf::SceneObject::Create("Ingame_Monologue"));
        // The objects made above get their first frame here. The parts are fetched after it, and
        // the ASSERT stops the test if one is absent, because Look uses them without asking again.
        engine.Step(0.02f); // the facade starts: its queue exists
        background = BackGroundMapEffect::Instance();
        effects = EffectManager::inst();
        ASSERT_TRUE(background && effects && popup && Ingame_Corpse::inst() && Ingame_Choices::inst());
        // The sparkle has no flag for having been shown, so an impossible grade marks it as not
        // yet played. Look compares with this mark and sets it again after reading.
        effects->FindItem->playedGrade = SearchManagerNoSparkle;
        // The casting bar, open while a timed action runs.
        pf::SceneObject* overlay = pf::SceneObject::Create("CastingUI");
        CastingUI::BuildTemplate(*overlay);
        casting = overlay->AddComponent<CastingUI>();
        // The main HUD, on which a refused search writes its line.
        Ingame_Basic::BuildTemplate(*pf::SceneObject::Create("Ingame_Basic"));

        touch = pf::SceneObject::Create("SearchCollider");
        blocker = pf::SceneObject::Create("PreventiveCollider");
        manager = pf::SceneObject::Create("SearchManager")->AddComponent<SearchManager>();
        // Two bare objects are enough for the colliders: the search switches them on and off, and
        // the tests read just that active state.
        manager->touchCollider = pf::Ref<pf::SceneObject>(touch);
        manager->preventiveCollider = pf::Ref<pf::SceneObject>(blocker);
        // Walks and hand-overs are counted from log lines, because the sequence offers no counter.
        // rfind with position 0 is a test for how the line starts. The texts must match the logged
        // ones letter by letter; if the wording changes there, the counts stay at 0 and the tests
        // that wait for them run into their limit.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
            // Each walk the sequence starts writes this line first.
            if (text.rfind("[SearchManager] this.searchTimeScale", 0) == 0) ++walks;
            if (text.rfind("[SearhMgr] End", 0) == 0) ++handOvers;
        });
    }
    void TearDown() override {
        // The view holds a pointer to this fixture, so it is removed first, before the session
        // ends and can log anything more.
        ZuFirebase::SetLineView({});
        // The mode status lives in a global manager. A PLAYEND left by a test would make the gate
        // refuse every search of the next one.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        if (Ingame::inst()) Ingame::Destroy();
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        // The engine's clock outlives the test: a later suite's timers count in its own step.
        pf::Time::SetFixedDeltaTime(fixedStepBefore);
    }
    float fixedStepBefore = 0.f;

    void Note(const std::string& step) { steps.push_back(step); }
    // Looks before it searches, so something shown by the call just made is found without stepping
    // a frame. The order of the steps is not checked here.
    bool Has(const std::string& step) {
        Look();
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
    // What the parts began to show since the last look, as lines; each part
    // is put back once read, so a second showing reads as a second line.
    void Look() {
        // A fight is noted once. The flag is not taken back in this method, so a test that expects
        // a second fight has to clear it after ending the first.
        if (BattleManager* fight = BattleManager::Live(); fight && fight->IsBattle() && !fightSeen) {
            const BattleUserInfo& enemy = fight->enemyInfo;
            Note(enemy.isMonster ? pf::Format("encounter monster {0}", enemy.monsterClass)
                                 : "encounter " + enemy.nickname);
            fightSeen = true;
        }
        Ingame_Corpse* corpse = Ingame_Corpse::inst();
        if (corpse->IsOpened() && !corpseSeen) {
            int items = 0;
            // Counts the filled slots: a null slot and an empty one both add nothing.
            for (const auto& slot : corpse->InvenItem) items += slot && !slot->isEmpty ? 1 : 0;
            Note("corpse " + corpse->CorpseName->Text());
            Note(pf::Format("corpse skin {0} picture {1} items {2}", corpse->EnemySkin, corpse->MonsterType, items));
            corpse->close();
            // Skin and picture are set back to 0, so that the next corpse cannot show numbers left
            // by this one.
            corpse->EnemySkin = corpse->MonsterType = 0;
        }
        // Read again after the close. If the panel is still open because closing takes time, it
        // counts as seen and is not noted twice.
        corpseSeen = corpse->IsOpened();
        if (popup->IsOpened()) {
            Note(pf::Format("itemPopup {0} {1}", static_cast<int>(popup->GetItemPopupType()),
                            popup->GetFindItemCount()));
            popup->close();
        }
        if (FindItemEffect* sparkle = effects->FindItem.Get(); sparkle->playedGrade != SearchManagerNoSparkle) {
            Note(pf::Format("findItemEffect {0}", static_cast<int>(sparkle->playedGrade)));
            sparkle->playedGrade = SearchManagerNoSparkle;
        }
        // The trap effect is not stopped by looking at it, so the flag follows its state and a
        // line is written just when it changes from off to on. The coins below work the same way.
        if (effects->IsPlayingTrap() && !trapSeen) Note("trapEffect");
        trapSeen = effects->IsPlayingTrap();
        if (effects->GoCoin->IsPlaying() && !coinsSeen) Note("expEffect");
        coinsSeen = effects->GoCoin->IsPlaying();
        // The monologue stays on screen after it was read, so its title is replaced by a dash as a
        // mark of having been seen. A new monologue writes a new title and is noted again, even
        // with the same text.
        if (Ingame_Monologue* monologue = Ingame_Monologue::Instance();
            monologue->p_objMonologue()->ActiveSelf() && monologue->p_title()->Text() != "-") {
            Note("monologue " + monologue->p_title()->Text());
            monologue->p_title()->SetText("-");
        }
        Ingame_Choices* choices = Ingame_Choices::inst();
        if (choices->IsOpened() && !choicesSeen) {
            std::string text = "choice";
            // Writes out every answer place, used or not, as text and clue number. An unused place
            // reads [|0], so a wrong count of answers shows up in the comparison.
            for (int i = 0; i < Ingame_Choices::kAnswerCount; ++i)
                text += pf::Format(" [{0}|{1}]", choices->p_answer(i).Text->Text(),
                                   static_cast<int>(choices->p_clue(i)));
            Note(text);
            choices->close();
        }
        choicesSeen = choices->IsOpened();
    }
    // Steps frames of 0.1 s for that many seconds of game time.
    void Play(float seconds) {
        // The small tolerance absorbs the rounding of repeated 0.1f additions, which could
        // otherwise add a frame. Play(1.5f) runs 15 frames.
        for (float t = 0; t + 1e-4f < seconds; t += 0.1f) {
            engine.Step(0.1f);
            Look();
        }
    }
    // Steps single fixed steps until `done` holds (at most 3 s).
    bool PlayUntil(const std::function<bool()>& done) {
        // The condition is asked before the first step, so one that already holds returns true
        // without a frame passing. Steps of 0.01 s up to 3 s make about 300 tries, enough for two
        // walks in a row.
        for (float t = 0; !done(); t += SearchManagerStep) {
            if (t > 3.f) return false;
            engine.Step(SearchManagerStep);
            Look();
        }
        return true;
    }
    static std::shared_ptr<SearchResult> Result(BattleSearchResultType type) {
        auto r = std::make_shared<SearchResult>();
        r->searchResultType = type;
        return r;
    }
    // Idle again: no sequence, the touch area shown, the blocker hidden.
    void ExpectReady() const {
        EXPECT_EQ(manager->currentSequence, Sequence::None);
        EXPECT_TRUE(touch->ActiveSelf());
        EXPECT_FALSE(blocker->ActiveSelf());
    }
    // A held "Dead" waiting for the search to end.
    NotificationsQueueMananger& HoldADeath() {
        NotificationsQueueMananger& held = *NotificationsQueueMananger::Instance();
        // The status has to be Searching before the notice is queued, since that is what makes the
        // queue hold it back. The count of 1 proves it was held and not delivered.
        session->game->gameStatus = Status::Searching;
        held.EnqueueNoti(HeldNotification{pf::Ref<pf::SceneObject>(facade->gameObject()), "Dead", ""});
        EXPECT_EQ(held.HeldCount(), 1u);
        return held;
    }

    // The engine is declared first, so it is destroyed last. The pointers below do not own
    // anything; the objects belong to the scene and the session.
    pf::Engine engine;
    Ingame* session = nullptr;
    Ingame_Socket* facade = nullptr;
    BackGroundMapEffect* background = nullptr;
    EffectManager* effects = nullptr;
    Ingame_ItemPopup* popup = nullptr;
    SearchManager* manager = nullptr;
    pf::SceneObject* touch = nullptr;
    pf::SceneObject* blocker = nullptr;
    CastingUI* casting = nullptr;
    // These remember what was on show at the last look, so Look can tell something that has just
    // begun from something that goes on.
    bool fightSeen = false, trapSeen = false, coinsSeen = false, corpseSeen = false, choicesSeen = false;
    int walks = 0, handOvers = 0;
    // Three separate records: steps is what the parts showed, in order; log is the action log the
    // player reads; errors holds the log lines of error level.
    Steps steps, log, errors;
};

// --- the walk, a late reply, a surprise, a cancel ---

TEST_F(SearchManagerTest, ALateReplyReplaysTheWalkUntilItArrives) {
    // PrepareSearch starts the sequence without sending a request, so the test decides when the
    // reply comes. Search would ask the facade, which has no client, and be cancelled at once.
    manager->PrepareSearch();
    EXPECT_EQ(session->game->gameStatus, Status::Searching);
    EXPECT_FALSE(touch->ActiveSelf());
    EXPECT_TRUE(blocker->ActiveSelf());
    EXPECT_EQ(background->currentSequence, SequenceBG::Search);
    // Stops on the very step of the hand-over. One step later the replay has begun, so the waiting
    // state between the two could not be seen with steps of 0.1 s.
    ASSERT_TRUE(PlayUntil([this] { return handOvers == 1; }));
    EXPECT_EQ(walks, 1);
    EXPECT_TRUE(manager->IsReTryPending()) << "no reply yet";
    engine.Step(SearchManagerStep);
    EXPECT_EQ(walks, 2) << "replayed on a later fixed step";
    EXPECT_EQ(manager->currentSequence, Sequence::Searching);
    EXPECT_EQ(background->currentSequence, SequenceBG::Search);

    auto found = Result(BattleSearchResultType::FIND_FIELD_ITEM);
    found->itemList.resize(1);
    facade->EnqueueSearchResult(found);
    // Has looks at once, with no frame in between, so this proves that putting an ordinary reply
    // in the queue shows nothing by itself. It is played at the second hand-over, and no third
    // walk starts.
    EXPECT_FALSE(Has("itemPopup 1 1")) << "an ordinary reply waits for the walk";
    ASSERT_TRUE(PlayUntil([this] { return handOvers == 2; }));
    EXPECT_TRUE(Has("itemPopup 1 1"));
    EXPECT_EQ(walks, 2);
    EXPECT_EQ(session->game->gameStatus, Status::Idle);
    ExpectReady();
    // One second would be time enough for a replay left pending to start a walk, which would raise
    // the count to 3.
    Play(1.0f);
    EXPECT_EQ(walks, 2) << "nothing replays after the result";
    EXPECT_EQ(background->currentSequence, SequenceBG::None);
}

TEST_F(SearchManagerTest, WithoutAnAreaPictureALateReplyIsStillWaitedFor) {
    // With the picture gone there is nothing to walk, so each walk ends as soon as it starts. The
    // waiting for the reply must not depend on the length of a walk.
    pf::DestroyImmediate(background->gameObject());
    manager->PrepareSearch(); // the walk ends at once
    for (int i = 0; i < 10; ++i) {
        Play(0.1f);
        EXPECT_TRUE(manager->IsReTryPending()) << "still waiting after frame " << i;
    }
    auto found = Result(BattleSearchResultType::FIND_FIELD_ITEM);
    found->itemList.resize(2);
    facade->EnqueueSearchResult(found);
    Play(0.1f);
    // The first number is the kind of popup and the second the count: two items open kind 2, while
    // a single item opens kind 1.
    EXPECT_TRUE(Has("itemPopup 2 2"));
    ExpectReady();
    EXPECT_FALSE(manager->IsReTryPending());
}

TEST_F(SearchManagerTest, ATrapCutsTheWalkShortAndIsPlayedAtOnce) {
    DamageEffect::BuildTemplate(*pf::SceneObject::Create("DamageEffect"));
    manager->PrepareSearch();
    // Half a second is well before the usual hand-over at 1.28 s, so the trap arrives in the
    // middle of the walk.
    Play(0.5f);
    auto trap = Result(BattleSearchResultType::TRAP);
    // A fraction that tells truncating from rounding: 17.9 gives -17 on the label, where rounding
    // would give -18.
    trap->damage = 17.9f;
    trap->trap.emplace();
    // Unlike an ordinary reply, a surprise takes effect inside this call. The checks below run
    // with no frame in between, and the sequence is already reset by then.
    facade->EnqueueSearchResult(trap);
    EXPECT_TRUE(Has("trapEffect"));
    EXPECT_TRUE(Has(SearchMonologueTitle("Trap")));
    EXPECT_EQ(log, Steps{"트랩밟음"});
    EXPECT_EQ(background->currentSequence, SequenceBG::Battle) << "the walk is skipped and the blur is on";
    ExpectReady();
    // Two seconds are enough for the trap effect to finish and take the blur with it. The walk
    // count of 1 shows that the walk that was cut short is not made up for later.
    Play(2.0f);
    EXPECT_EQ(DamageEffect::inst()->Hit->damageLabel->Text(), "-17") << "the damage as a whole number, truncated";
    EXPECT_FALSE(effects->IsPlayingTrap());
    EXPECT_EQ(background->currentSequence, SequenceBG::None) << "the blur ends with the trap effect";
    EXPECT_EQ(walks, 1);
}

TEST_F(SearchManagerTest, AnEnemyStrikingFirstStartsTheFightAndKeepsTheHeldNotices) {
    // The held notice has to be there before the ambush, because the test is about who releases
    // it. An ordinary result does so, while an ambush leaves it to the fight.
    NotificationsQueueMananger& held = HoldADeath();
    // Switched on so that there is an effect running which the start of the fight has to stop.
    effects->OnStartSetRestSt(true);
    manager->PrepareSearch();
    Play(0.3f);
    auto ambush = Result(BattleSearchResultType::ENCOUNTER_ENEMY);
    ambush->enemyNickname = "foe";
    Duskwarden::Model::FightUnitInfo me, foe;
    me.nickname = "me";
    foe.nickname = "foe";
    Duskwarden::Model::FightInfo strike;
    // The enemy is the attacker and the player, whose nickname is "me", the defender. That
    // direction of the first strike makes it a surprise attack.
    strike.attackerInfo = foe;
    strike.defenderInfo = me;
    strike.fightAttackType = Duskwarden::Model::FightAttackType::Normal;
    ambush->fightInfoList = {strike};
    facade->EnqueueSearchResult(ambush);
    EXPECT_TRUE(Has("encounter foe"));
    EXPECT_EQ(BattleManager::Live()->GetBattleMode(), BattleMode::SurpriseAttack);
    EXPECT_FALSE(effects->RestSt->ActiveSelf()) << "the effects stop for the fight";
    EXPECT_EQ(session->game->gameStatus, Status::Battle);
    EXPECT_EQ(held.HeldCount(), 1u) << "the fight releases them, not the search";
}

TEST_F(SearchManagerTest, AnOrdinaryResultReleasesTheHeldNotices) {
    NotificationsQueueMananger& held = HoldADeath();
    manager->PrepareSearch();
    // The reply is in the queue long before the walk ends, so the first hand-over finds it and no
    // replay is needed.
    facade->EnqueueSearchResult(Result(BattleSearchResultType::NONE));
    ASSERT_TRUE(PlayUntil([this] { return handOvers == 1; }));
    EXPECT_TRUE(Has(SearchMonologueTitle("Nothing")));
    EXPECT_TRUE(held.IsRunningDeque());
}

TEST_F(SearchManagerTest, ASurpriseBetweenTwoWalksIsPlayedWhenTheReplayWaitEnds) {
    // Without the picture each walk ends at once, so the replay wait holds
    // the sequence between two walks.
    pf::DestroyImmediate(background->gameObject());
    manager->PrepareSearch();
    Play(0.1f);
    ASSERT_TRUE(manager->IsReTryPending());
    facade->EnqueueSearchResult(Result(BattleSearchResultType::TRAP)); // no walk left to cut short
    // With no walk to cut short the trap is not played here. The sequence is marked Interrupt and
    // keeps the result until the replay wait ends in a later frame.
    EXPECT_EQ(manager->currentSequence, Sequence::Interrupt);
    EXPECT_FALSE(Has("trapEffect"));
    Play(0.1f);
    EXPECT_TRUE(Has("trapEffect"));
    ExpectReady();
}

TEST_F(SearchManagerTest, ACancelEmptiesTheQueueStopsTheReplayAndIgnoresTheWalksEnd) {
    manager->PrepareSearch();
    ASSERT_TRUE(PlayUntil([this] { return handOvers == 1; }));
    ASSERT_TRUE(manager->IsReTryPending());
    // Put straight into the list and not through EnqueueSearchResult, so that the cancel surely
    // has a reply to throw away and nothing has reacted to it before.
    facade->SearchResultList()->push_back(Result(BattleSearchResultType::FIND_CLUE));
    manager->CancelSearch();
    EXPECT_TRUE(facade->SearchResultList()->empty());
    EXPECT_EQ(manager->searchResultProcess->searchResult, nullptr);
    EXPECT_EQ(session->game->gameStatus, Status::Idle);
    EXPECT_EQ(background->currentSequence, SequenceBG::None) << "the walk stops";
    ExpectReady();
    // Three seconds would hold two whole walks of 1.28 s, so a replay that survived the cancel
    // would raise both counts.
    Play(3.0f);
    EXPECT_EQ(walks, 1) << "the pending replay is gone";
    EXPECT_EQ(handOvers, 1) << "nothing walks to hand over";
    // Reports the end of a walk after the cancel. With the sequence at None, End must play no
    // result and leave the colliders alone, or a late report would disturb the idle state.
    manager->End(); // a walk that still reports its end
    Look();
    EXPECT_TRUE(steps.empty());
    ExpectReady();
}

TEST_F(SearchManagerTest, AFailedSearchRequestCancelsTheSequenceForBothKinds) {
    // This facade has no battle client: each request fails at once.
    for (const bool itemSearch : {false, true}) {
        SCOPED_TRACE(itemSearch ? "item search" : "area search");
        // The second round must not begin with a picture still busy from the first, since the gate
        // would refuse the search and the checks would pass for the wrong reason.
        background->Init();
        session->game->gameStatus = Status::Idle;
        if (itemSearch)
            manager->SearchFieldItem(Duskwarden::Model::FieldItem{});
        else
            manager->Search();
        EXPECT_EQ(background->currentSequence, SequenceBG::None) << "the walk is cancelled";
        EXPECT_EQ(session->game->gameStatus, Status::Idle);
        ExpectReady();
        // Long enough for several walks, so a replay left waiting would have had its chance.
        Play(5.0f);
        EXPECT_FALSE(manager->IsReTryPending());
    }
}

TEST_F(SearchManagerTest, AtTheEndOfPlayAFinishedWalkOnlyResetsTheStatus) {
    manager->PrepareSearch();
    facade->EnqueueSearchResult(Result(BattleSearchResultType::EXP_ACQUISITION));
    // Set after the search has begun, because the gate refuses to start one in this state. The
    // walk still runs to its end, where the reply in the queue is left unplayed and just the
    // status returns to Idle.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    Play(SearchManagerWalkOver);
    EXPECT_EQ(session->game->gameStatus, Status::Idle);
    EXPECT_FALSE(Has("expEffect"));
}

// --- the gate ---

TEST_F(SearchManagerTest, ASearchIsRefusedWhileAnythingElseRuns) {
    // Each case sets up a single obstacle on top of a state in which a search is allowed, so a
    // refusal can be traced to that obstacle.
    struct Case {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"end of play", [] { ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND); }},
        {"a search runs", [this] { manager->currentSequence = Sequence::Interrupt; }},
        {"not idle", [this] { session->game->gameStatus = Status::Battle; }},
        {"the picture is busy", [this] { background->SetBlurEffect(true); }},
        {"the item popup is open", [this] { popup->openPopup(); }},
        {"a trap plays", [this] { effects->OnStartTrapEffect(0, {}); }},
        {"the casting bar is open",
         [this] { casting->ShowUI(Duskwarden::Model::CastingType::BULLET_LOAD, 10.f, {}, nullptr); }},
        {"a banned area",
         [this] { session->game->fieldInformation.SetFieldInfo(5, Duskwarden::Model::FieldStatus::Ban, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        EXPECT_FALSE(manager->IsSearchable());
        // Besides asking the gate, the search is really attempted. No walk starts and no line is
        // written to the action log: these refusals are silent, unlike that of the prison camp.
        manager->Search();
        Play(0.1f);
        EXPECT_EQ(walks, 0);
        EXPECT_TRUE(log.empty());
        // Back to a state where a search may start.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        // Undoes every obstacle, whichever case ran, so a new case that sets something else needs
        // its counterpart here.
        manager->currentSequence = Sequence::None;
        session->game->gameStatus = Status::Idle;
        background->SetBlurEffect(false);
        popup->close();
        effects->StopEffect();
        casting->Close(); // a loading ends on the client
        session->game->fieldInformation.SetFieldInfo(5, Duskwarden::Model::FieldStatus::Normal, 0);
        Play(2.0f); // the trap's effect and the picture's turn are over
        // Proves that the clean-up was complete. Without this check a leftover obstacle could
        // refuse the next search and hide a gate that ignores the next case.
        EXPECT_TRUE(manager->IsSearchable()) << "after " << c.name;
    }
}

TEST_F(SearchManagerTest, ThePrisonCampRefusesWithALineAndScriptedPlayIgnoresABan) {
    // Area 23 refuses by its number, with no ban set, and it is the one refusal here that tells
    // the player something in the log.
    session->player->currentFieldType = 23;
    manager->Search();
    EXPECT_EQ(log, Steps{"어서 이곳을 빠져나가자..."});
    EXPECT_EQ(walks, 0);
    EXPECT_EQ(background->currentSequence, SequenceBG::None);

    session->player->currentFieldType = 5;
    session->game->fieldInformation.SetFieldInfo(5, Duskwarden::Model::FieldStatus::Ban, 0);
    // The ban on area 5 set just before is still in force, so the answer can change for one reason
    // alone: without a facade the ban is not considered.
    pf::DestroyImmediate(facade->gameObject());
    EXPECT_TRUE(manager->IsSearchable()) << "without a facade the search is allowed";
}

// --- the slowing effects ---

TEST_F(SearchManagerTest, SlowingEffectsSlowTheWalkUntilTheLastOneEnds) {
    // The contexts below take the addresses of these three, so the skill data is declared before
    // them and is destroyed after them.
    SkillData slowA, slowB, other;
    slowA.id = SearchManager::SlowSearchEffectA;
    slowB.id = SearchManager::SlowSearchEffectB;
    other.id = 11000;
    StatusEffectContext a(&slowA, *session->eventManager), b(&slowB, *session->eventManager),
        unrelated(&other, *session->eventManager);
    IngameEventManager& hub = *session->eventManager;
    const float mode = 0.9f;
    EXPECT_FLOAT_EQ(manager->searchTimeScale, mode);
    // The lantern's scale is not taken from the mode at the start. The first slowing effect to
    // come or go sets it, so after the last one ends it is 0.9 and not the 1 it began with.
    EXPECT_FLOAT_EQ(manager->lanternTimeScale, 1.0f) << "1 until a slowing effect starts or ends";
    hub.StatusEffectActivated(unrelated);
    EXPECT_FLOAT_EQ(manager->searchTimeScale, mode);
    hub.StatusEffectActivated(a);
    // An update counts as being active too: b was never activated, yet from here on both effects
    // must end before the slowing does.
    hub.StatusEffectUpdated(b);
    // The slowing is applied once, however many effects are on: 0.9 x 1.15 = 1.035, not 0.9 x 1.15
    // x 1.15. The lantern gets 0.9 x 0.95 = 0.855.
    EXPECT_FLOAT_EQ(manager->searchTimeScale, mode * 1.15f);
    EXPECT_FLOAT_EQ(manager->lanternTimeScale, mode * 0.95f);
    hub.StatusEffectDeactivated(slowB.id);
    EXPECT_FLOAT_EQ(manager->searchTimeScale, mode * 1.15f) << "the other one is still on";
    // The picture walks at the slowed scale: the hand-over comes at
    // 1.42 x 0.9 x 1.15 s instead of 1.28 s.
    manager->PrepareSearch();
    float waited = 0;
    ASSERT_TRUE(PlayUntil([&] {
        // Counted on each question, and PlayUntil asks once before its first step, so the sum is
        // one step of 0.01 s too long. The tolerance of 0.03 s covers that.
        waited += SearchManagerStep;
        return handOvers == 1;
    }));
    // 1.42 x 1.035 is about 1.47 s. The unslowed 1.28 s lies far outside the tolerance, so the
    // picture really has to take over the slowed scale.
    EXPECT_NEAR(waited, 1.47f, 0.03f);
    hub.StatusEffectDeactivated(slowA.id);
    EXPECT_FLOAT_EQ(manager->searchTimeScale, mode);
    EXPECT_FLOAT_EQ(manager->lanternTimeScale, mode);
}

// --- each result kind ---

TEST_F(SearchManagerTest, EachResultKindIsPlayedThenTheSequenceResets) {
    using T = BattleSearchResultType;
    // Makes a result of one kind and lets the case fill in more. An empty function may not be
    // called, so it is checked first for the kinds that need nothing else.
    auto make = [](T type, const std::function<void(SearchResult&)>& fill = {}) {
        auto r = Result(type);
        if (fill) fill(*r);
        return r;
    };
    struct Case {
        const char* name;
        std::shared_ptr<SearchResult> result;
        // The full list of what may be shown, in order. An empty list says that nothing at all
        // appears.
        Steps expected;
        bool passCode = false;
    } cases[] = {
        {"nothing", make(T::NONE), {"clip E_failed", SearchMonologueTitle("Nothing")}},
        {"burnout", make(T::BURNOUT), {}},
        {"a wild animal",
         make(T::ENCOUNTER_MONSTER, [](SearchResult& r) { r.monsterClass = 4; }),
         {"encounter monster 4"}},
        {"a player's corpse killed by a player",
         make(T::FIND_DEAD_ENEMY,
              [](SearchResult& r) {
                  r.deadNickname = "dead";
                  r.killerNickname = "killer";
                  // Class 0 means that no wild animal was the killer, so the title is built from
                  // the killer's nickname.
                  r.killerMonsterClass = 0;
                  r.enemySkinType = 12;
                  // Two default items count as two filled slots on the panel.
                  r.items.resize(2);
              }),
         {"corpse killer가 죽인 dead의 시체", "corpse skin 12 picture 0 items 2"}},
        {"a player's corpse killed by a wild animal",
         make(T::FIND_DEAD_ENEMY,
              [](SearchResult& r) {
                  r.deadNickname = "dead";
                  // A class other than 0 and no killer's name: the title changes to the sentence
                  // for a player who gave up on life, and the animal is not named.
                  r.killerMonsterClass = 3;
              }),
         {"corpse 삶을 포기한 dead의 시체", "corpse skin 0 picture 0 items 0"}},
        {"an animal's corpse",
         make(T::FIND_DEAD_MONSTER,
              [](SearchResult& r) {
                  // The class of the animal goes to the picture, and the skin stays 0. No name of
                  // the dead is given, which leaves the gap before the last two words of the
                  // expected title.
                  r.monsterClass = 6;
                  r.killerNickname = "hunter";
              }),
         {"corpse hunter가 죽인 의 시체", "corpse skin 0 picture 6 items 0"}},
        {"one item",
         make(T::FIND_FIELD_ITEM, [](SearchResult& r) { r.itemList.resize(1); }),
         {"itemPopup 1 1", "findItemEffect 0"}},
        {"several items", make(T::FIND_FIELD_ITEM, [](SearchResult& r) { r.itemList.resize(3); }), {"itemPopup 2 3"}},
        {"an item without its list", make(T::FIND_FIELD_ITEM), {}},
        {"experience", make(T::EXP_ACQUISITION), {"expEffect", SearchMonologueTitle("Exp")}},
        {"a clue without the code",
         make(T::FIND_CLUE),
         {"choice [여기서 시스템을 제어할 수 있을 것 같은데.. (시스템암호코드 필요)|0] [아무것도 하지 않는다|0] [|0]"}},
        {"a clue with the code",
         make(T::FIND_CLUE),
         {"choice [시스템 해제 코드 사용|1] [아무것도 하지 않는다|0] [|0]"},
         true},
        {"an unknown kind", make(static_cast<T>(42)), {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        session->game->gameStatus = Status::Idle;
        // The bag is emptied for each case, so the pass code put in for one clue case cannot
        // change the answers of another.
        session->player->inventory->FieldItems.clear();
        if (c.passCode) {
            Duskwarden::Model::FieldItem code;
            // With this item in the bag the first answer offers to use the code and carries clue
            // 1. Without it the answer says what is needed and carries clue 0.
            code.item = SearchManager::PassCodeItem;
            code.quantity = 1;
            session->player->inventory->FieldItems.push_back(code);
        }
        manager->PrepareSearch();
        // Put straight into the list, so that each kind takes the same road: the walk runs to its
        // end and hands the result over. The records are cleared after the start, so they hold
        // just what the result brings.
        facade->SearchResultList()->push_back(c.result);
        steps.clear();
        errors.clear();
        Play(SearchManagerWalkOver);
        // Compares the whole list, so a step too many or in the wrong order fails as well as a
        // missing one.
        EXPECT_EQ(steps, c.expected);
        // A fight the search ran into ends before the next search.
        if (BattleManager* fight = BattleManager::Live(); fight && fight->IsBattle()) {
            fight->ForceEndBattle();
            // Ending a fight takes some frames, so up to 100 of 0.1 s are allowed. The flag is
            // then cleared by hand, as Look would otherwise overlook a later fight.
            for (int frame = 0; frame < 100 && fight->IsBattle(); ++frame) Play(0.1f);
            fightSeen = false;
        }
        ExpectReady();
        EXPECT_EQ(session->game->gameStatus, Status::Idle);
        // A found item without its list shows nothing, but it has to leave an error in the log.
        // The sequence is reset all the same, as checked above.
        const bool logsError = c.result->searchResultType == T::FIND_FIELD_ITEM && c.result->itemList.empty();
        if (logsError) {
            EXPECT_NE(std::find(errors.begin(), errors.end(), "[SearchResult] item is null "), errors.end());
        }
        // A kind the sequence does not know is logged exactly once, shows nothing and must not
        // leave the search stuck.
        if (static_cast<int>(c.result->searchResultType) == 42) {
            EXPECT_EQ(errors.size(), 1u);
        }
    }
}

} // namespace
