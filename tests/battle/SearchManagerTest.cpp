// The search sequence frame by frame on the manual clock: the walk over a
// stand-in area picture, a late reply that makes the walk replay, a surprise
// that cuts it short, cancelling, the gate before a search, the slowing
// effects, and how each kind of result is played. The facade has no battle
// client here; its queue is fed as its replies would feed it (the requests
// and replies themselves are covered against the battle peer).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/records/BattleUserInfo.h"
#include "battle/panels/BattleManager.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/skills/SearchHooks.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/NotificationsQueueMananger.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "data/model/ActionResults.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::BattleSearchResultType;
using Duskwarden::Model::SearchResult;
using Sequence = SearchManager::SequenceSearch;
using Status = GameContext::IngameStatus;
using Steps = std::vector<std::string>;

constexpr int SearchManagerIngameScene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);
// The stand-in walk: this many seconds at a time scale of 1.
constexpr float WalkSeconds = 2.0f;

// The area picture's walk: it runs for WalkSeconds x the walk factor, then
// calls End(); skipped by an interrupt while it walks.
class WalkingBackground : public pf::ScriptBehaviour {
public:
    void Update() override {
        if (!walking) return;
        elapsed += pf::Time::DeltaTime();
        if (elapsed + 1e-4f >= length) Finish();
    }
    void Search(float searchTimeScale, float lanternTimeScale) {
        ++walks;
        scales.push_back(searchTimeScale);
        lanterns.push_back(lanternTimeScale);
        walking = true;
        sequence = 1;
        elapsed = 0;
        length = WalkSeconds * searchTimeScale;
    }
    void Interrupt() {
        blurred = true;
        if (walking) Finish();
    }
    void Stop() {
        walking = false;
        sequence = 0;
    }
    void Finish() {
        Stop();
        if (SearchManager* manager = SearchManager::Instance()) manager->End();
    }

    bool walking = false;
    bool blurred = false;
    int sequence = 0;
    int walks = 0;
    float elapsed = 0, length = 0;
    std::vector<float> scales, lanterns;
};

class SearchManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::SceneManager::RegisterScene(SearchManagerIngameScene, "Ingame", [](pf::Scene&) {});
        RegisterBattleConnection();
        RegisterBattleSession();
        pf::SceneManager::LoadScene(SearchManagerIngameScene);
        engine.Step(0.02f);
        session = Ingame::InitScenario();
        session->game->mode = static_cast<int>(Duskwarden::Model::PlayMode::NORMAL);
        session->game->gameStatus = Status::Idle;
        session->player->currentFieldType = 5;
        session->player->fieldCharacter->userNickname = "me";
        session->eventManager->OnActionLog.Subscribe(
            [this](AllLogType, const std::string& message, const std::string&) { log.push_back(message); });
        session->eventManager->OnAnimationUpdate.Subscribe([this](const std::string& c) { Note("clip " + c); });

        facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
        background = pf::SceneObject::Create("BackGround")->AddComponent<WalkingBackground>();
        engine.Step(0.02f); // the facade starts: its queue exists
        InstallHooks();

        touch = pf::SceneObject::Create("SearchCollider");
        blocker = pf::SceneObject::Create("PreventiveCollider");
        manager = pf::SceneObject::Create("SearchManager")->AddComponent<SearchManager>();
        manager->touchCollider = pf::Ref<pf::SceneObject>(touch);
        manager->preventiveCollider = pf::Ref<pf::SceneObject>(blocker);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        if (Ingame::inst()) Ingame::Destroy();
    }
    void InstallHooks() {
        auto& h = dw::SearchHooks::Get();
        h.backgroundSequence = [this] { return background->sequence; };
        h.backgroundSearch = [this](float s, float l) { background->Search(s, l); };
        h.backgroundInterrupt = [this] { background->Interrupt(); };
        h.backgroundCancelSearch = [this] { background->Stop(); };
        h.backgroundInit = [this] { background->Stop(); };
        h.backgroundSetBlurEffect = [this](bool on) { background->blurred = on; };
        h.effectManagerIsPlayingTrap = [this] { return trapPlaying; };
        h.effectManagerStopEffect = [this] { Note("stopEffect"); };
        h.effectManagerOnStartTrapEffect = [this](int damage, std::function<void()> onEnd) {
            Note(pf::Format("trapEffect {0}", damage));
            trapEnd = std::move(onEnd);
        };
        h.effectManagerOnStartFindItem = [this](int grade) { Note(pf::Format("findItemEffect {0}", grade)); };
        h.effectManagerOnStartGetExpEffect = [this] { Note("expEffect"); };
        h.monologueShowMoveMap = [this](int i, float d) { Note(pf::Format("moveMonologue {0} {1}", i, d)); };
        h.monologueShow = [this](int type) { Note(pf::Format("monologue {0}", type)); };
        h.itemPopupIsOpened = [this] { return popupOpen; };
        h.itemPopupShowFoundItems = [this](int type, const std::vector<Duskwarden::Model::FieldItem>& items) {
            Note(pf::Format("itemPopup {0} {1}", type, static_cast<int>(items.size())));
        };
        h.battleManagerEncounter = [this](const std::vector<Duskwarden::Model::FightInfo>&,
                                          const Duskwarden::Model::FightInfo*, const Duskwarden::Model::FightInfo*,
                                          const std::vector<Duskwarden::Model::FieldItem>&,
                                          const BattleUserInfo& enemy) {
            Note(enemy.isMonster ? pf::Format("encounter monster {0}", enemy.monsterClass)
                                 : "encounter " + enemy.nickname);
            // The fight view takes the fight over, as a surprise attack.
            if (surpriseFight) session->game->gameStatus = Status::Battle;
        };
        h.corpseSetupCorpseName = [this](const std::string& n, const std::string& k) {
            Note("corpse " + n + " by " + k);
        };
        h.corpseSetupCorpseNameByMonster = [this](const std::string& n, int k) {
            Note(pf::Format("corpse {0} by animal {1}", n, k));
        };
        h.corpseSetupMonsterCorpseName = [this](int m, const std::string& k) {
            Note(pf::Format("corpse animal {0} by {1}", m, k));
        };
        h.corpseSetupCorpsePlayer = [this](int skin) { Note(pf::Format("corpseSkin {0}", skin)); };
        h.corpseSetupCorpseMonster = [this](int m) { Note(pf::Format("corpsePicture {0}", m)); };
        h.corpseSetupCorpseItems = [this](const std::vector<Duskwarden::Model::FieldItem>& items) {
            Note(pf::Format("corpseItems {0}", static_cast<int>(items.size())));
        };
        h.corpseOpenPopup = [this] { Note("corpseOpen"); };
        h.choicePanelOpen = [this](const std::vector<dw::SearchHooks::Question>& questions) {
            std::string text = "choice";
            for (const auto& q : questions) text += pf::Format(" [{0}|{1}]", q.text, q.clueType);
            Note(text);
        };
        h.supplyDroneSetHide = [this](bool hidden) { Note(pf::Format("droneHidden {0}", hidden)); };
        dw::IngameActionHooks::Get().castingIsOpened = [this] { return castingOpen; };
        // The main HUD, on which a refused search writes its line.
        Ingame_Basic::BuildTemplate(*pf::SceneObject::Create("Ingame_Basic"));
    }

    void Note(const std::string& step) { steps.push_back(step); }
    bool Has(const std::string& step) const { return std::find(steps.begin(), steps.end(), step) != steps.end(); }
    // Steps frames of 0.1 s for that many seconds of game time.
    void Play(float seconds) {
        for (float t = 0; t + 1e-4f < seconds; t += 0.1f) engine.Step(0.1f);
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
        session->game->gameStatus = Status::Searching;
        held.EnqueueNoti(HeldNotification{pf::Ref<pf::SceneObject>(facade->gameObject()), "Dead", ""});
        EXPECT_EQ(held.HeldCount(), 1u);
        return held;
    }

    pf::Engine engine;
    Ingame* session = nullptr;
    Ingame_Socket* facade = nullptr;
    WalkingBackground* background = nullptr;
    SearchManager* manager = nullptr;
    pf::SceneObject* touch = nullptr;
    pf::SceneObject* blocker = nullptr;
    std::function<void()> trapEnd;
    bool popupOpen = false, trapPlaying = false, castingOpen = false, surpriseFight = false;
    Steps steps, log, errors;
};

// --- the walk, a late reply, a surprise, a cancel ---

TEST_F(SearchManagerTest, ALateReplyReplaysTheWalkUntilItArrives) {
    manager->PrepareSearch();
    EXPECT_EQ(session->game->gameStatus, Status::Searching);
    EXPECT_FALSE(touch->ActiveSelf());
    EXPECT_TRUE(blocker->ActiveSelf());
    Play(1.8f); // one walk at 0.9
    EXPECT_EQ(background->walks, 1);
    EXPECT_TRUE(manager->IsReTryPending()) << "no reply yet";
    Play(0.2f);
    EXPECT_EQ(background->walks, 2) << "replayed on a later fixed step";
    EXPECT_EQ(manager->currentSequence, Sequence::Searching);

    auto found = Result(BattleSearchResultType::FIND_FIELD_ITEM);
    found->itemList.resize(1);
    facade->EnqueueSearchResult(found);
    EXPECT_FALSE(Has("itemPopup 1 1")) << "an ordinary reply waits for the walk";
    Play(1.8f);
    EXPECT_TRUE(Has("itemPopup 1 1"));
    EXPECT_EQ(background->walks, 2);
    EXPECT_EQ(session->game->gameStatus, Status::Idle);
    ExpectReady();
    Play(1.0f);
    EXPECT_EQ(background->walks, 2) << "nothing replays after the result";
}

TEST_F(SearchManagerTest, WithoutAnAreaPictureALateReplyIsStillWaitedFor) {
    auto& h = dw::SearchHooks::Get();
    h.backgroundSearch = nullptr;
    h.backgroundInterrupt = nullptr;
    manager->PrepareSearch(); // the walk ends at once
    for (int i = 0; i < 10; ++i) {
        Play(0.1f);
        EXPECT_TRUE(manager->IsReTryPending()) << "still waiting after frame " << i;
    }
    auto found = Result(BattleSearchResultType::FIND_FIELD_ITEM);
    found->itemList.resize(2);
    facade->EnqueueSearchResult(found);
    Play(0.1f);
    EXPECT_TRUE(Has("itemPopup 2 2"));
    ExpectReady();
    EXPECT_FALSE(manager->IsReTryPending());
}

TEST_F(SearchManagerTest, ATrapCutsTheWalkShortAndIsPlayedAtOnce) {
    manager->PrepareSearch();
    Play(0.5f);
    auto trap = Result(BattleSearchResultType::TRAP);
    trap->damage = 17.9f;
    trap->trap.emplace();
    facade->EnqueueSearchResult(trap);
    EXPECT_TRUE(Has("trapEffect 17")) << "the damage as a whole number, truncated";
    EXPECT_TRUE(Has("monologue 2"));
    EXPECT_EQ(log, Steps{"트랩밟음"});
    EXPECT_TRUE(background->blurred);
    ExpectReady();
    ASSERT_TRUE(trapEnd);
    trapEnd();
    EXPECT_FALSE(background->blurred) << "the blur ends with the trap effect";
}

TEST_F(SearchManagerTest, AnEnemyStrikingFirstStartsTheFightAndKeepsTheHeldNotices) {
    NotificationsQueueMananger& held = HoldADeath();
    surpriseFight = true;
    BattleManager::Instance()->battleMode = BattleMode::SurpriseAttack;
    manager->PrepareSearch();
    Play(0.3f);
    auto ambush = Result(BattleSearchResultType::ENCOUNTER_ENEMY);
    ambush->enemyNickname = "foe";
    Duskwarden::Model::FightUnitInfo me, foe;
    me.nickname = "me";
    foe.nickname = "foe";
    Duskwarden::Model::FightInfo strike;
    strike.attackerInfo = foe;
    strike.defenderInfo = me;
    strike.fightAttackType = Duskwarden::Model::FightAttackType::Normal;
    ambush->fightInfoList = {strike};
    facade->EnqueueSearchResult(ambush);
    EXPECT_TRUE(Has("encounter foe"));
    EXPECT_TRUE(Has("stopEffect"));
    EXPECT_EQ(session->game->gameStatus, Status::Battle);
    Play(0.5f);
    EXPECT_EQ(held.HeldCount(), 1u) << "the fight releases them, not the search";
}

TEST_F(SearchManagerTest, AnOrdinaryResultReleasesTheHeldNotices) {
    NotificationsQueueMananger& held = HoldADeath();
    manager->PrepareSearch();
    facade->EnqueueSearchResult(Result(BattleSearchResultType::NONE));
    Play(1.8f);
    EXPECT_TRUE(Has("moveMonologue 0 0.3"));
    EXPECT_TRUE(held.IsRunningDeque());
}

TEST_F(SearchManagerTest, ASurpriseBetweenTwoWalksIsPlayedWhenTheReplayWaitEnds) {
    manager->PrepareSearch();
    Play(1.8f);
    ASSERT_TRUE(manager->IsReTryPending());
    facade->EnqueueSearchResult(Result(BattleSearchResultType::TRAP)); // no walk left to cut short
    EXPECT_EQ(manager->currentSequence, Sequence::Interrupt);
    Play(0.1f);
    EXPECT_TRUE(Has("trapEffect 0"));
    ExpectReady();
    EXPECT_EQ(background->walks, 1);
}

TEST_F(SearchManagerTest, ACancelEmptiesTheQueueStopsTheReplayAndIgnoresTheWalksEnd) {
    manager->PrepareSearch();
    Play(1.8f);
    ASSERT_TRUE(manager->IsReTryPending());
    facade->SearchResultList()->push_back(Result(BattleSearchResultType::FIND_CLUE));
    manager->CancelSearch();
    EXPECT_TRUE(facade->SearchResultList()->empty());
    EXPECT_EQ(manager->searchResultProcess->searchResult, nullptr);
    EXPECT_EQ(session->game->gameStatus, Status::Idle);
    ExpectReady();
    Play(3.0f);
    EXPECT_EQ(background->walks, 1) << "the pending replay is gone";
    manager->End(); // a walk that still reports its end
    EXPECT_TRUE(steps.empty() || !Has("choice"));
    ExpectReady();
}

TEST_F(SearchManagerTest, AFailedSearchRequestCancelsTheSequenceForBothKinds) {
    // This facade has no battle client: each request fails at once.
    for (const bool itemSearch : {false, true}) {
        SCOPED_TRACE(itemSearch ? "item search" : "area search");
        background->Stop();
        session->game->gameStatus = Status::Idle;
        if (itemSearch)
            manager->SearchFieldItem(Duskwarden::Model::FieldItem{});
        else
            manager->Search();
        EXPECT_EQ(background->sequence, 0) << "the walk is cancelled";
        EXPECT_EQ(session->game->gameStatus, Status::Idle);
        ExpectReady();
        Play(5.0f);
        EXPECT_FALSE(manager->IsReTryPending());
    }
}

TEST_F(SearchManagerTest, AtTheEndOfPlayAFinishedWalkOnlyResetsTheStatus) {
    manager->PrepareSearch();
    facade->EnqueueSearchResult(Result(BattleSearchResultType::EXP_ACQUISITION));
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    Play(1.8f);
    EXPECT_EQ(session->game->gameStatus, Status::Idle);
    EXPECT_FALSE(Has("expEffect"));
}

// --- the gate ---

TEST_F(SearchManagerTest, ASearchIsRefusedWhileAnythingElseRuns) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"end of play", [] { ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND); }},
        {"a search runs", [this] { manager->currentSequence = Sequence::Interrupt; }},
        {"not idle", [this] { session->game->gameStatus = Status::Battle; }},
        {"the picture is busy", [this] { background->sequence = 2; }},
        {"the item popup is open", [this] { popupOpen = true; }},
        {"a trap plays", [this] { trapPlaying = true; }},
        {"the casting bar is open", [this] { castingOpen = true; }},
        {"a banned area",
         [this] { session->game->fieldInformation.SetFieldInfo(5, Duskwarden::Model::FieldStatus::Ban, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        EXPECT_FALSE(manager->IsSearchable());
        manager->Search();
        EXPECT_EQ(background->walks, 0);
        EXPECT_TRUE(log.empty());
        // Back to a state where a search may start.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        manager->currentSequence = Sequence::None;
        session->game->gameStatus = Status::Idle;
        background->sequence = 0;
        popupOpen = trapPlaying = castingOpen = false;
        session->game->fieldInformation.SetFieldInfo(5, Duskwarden::Model::FieldStatus::Normal, 0);
    }
    EXPECT_TRUE(manager->IsSearchable());
}

TEST_F(SearchManagerTest, ThePrisonCampRefusesWithALineAndScriptedPlayIgnoresABan) {
    session->player->currentFieldType = 23;
    manager->Search();
    EXPECT_EQ(log, Steps{"어서 이곳을 빠져나가자..."});
    EXPECT_EQ(background->walks, 0);

    session->player->currentFieldType = 5;
    session->game->fieldInformation.SetFieldInfo(5, Duskwarden::Model::FieldStatus::Ban, 0);
    pf::DestroyImmediate(facade->gameObject());
    EXPECT_TRUE(manager->IsSearchable()) << "without a facade the search is allowed";
}

// --- the slowing effects ---

TEST_F(SearchManagerTest, SlowingEffectsSlowTheWalkUntilTheLastOneEnds) {
    SkillData slowA, slowB, other;
    slowA.id = SearchManager::SlowSearchEffectA;
    slowB.id = SearchManager::SlowSearchEffectB;
    other.id = 11000;
    StatusEffectContext a(&slowA, *session->eventManager), b(&slowB, *session->eventManager),
        unrelated(&other, *session->eventManager);
    IngameEventManager& hub = *session->eventManager;
    const float mode = 0.9f;
    EXPECT_FLOAT_EQ(manager->searchTimeScale, mode);
    EXPECT_FLOAT_EQ(manager->lanternTimeScale, 1.0f) << "1 until a slowing effect starts or ends";
    hub.StatusEffectActivated(unrelated);
    EXPECT_FLOAT_EQ(manager->searchTimeScale, mode);
    hub.StatusEffectActivated(a);
    hub.StatusEffectUpdated(b);
    EXPECT_FLOAT_EQ(manager->searchTimeScale, mode * 1.15f);
    EXPECT_FLOAT_EQ(manager->lanternTimeScale, mode * 0.95f);
    hub.StatusEffectDeactivated(slowB.id);
    EXPECT_FLOAT_EQ(manager->searchTimeScale, mode * 1.15f) << "the other one is still on";
    manager->PrepareSearch();
    EXPECT_FLOAT_EQ(background->scales.back(), mode * 1.15f);
    EXPECT_FLOAT_EQ(background->lanterns.back(), mode * 0.95f);
    hub.StatusEffectDeactivated(slowA.id);
    EXPECT_FLOAT_EQ(manager->searchTimeScale, mode);
    EXPECT_FLOAT_EQ(manager->lanternTimeScale, mode);
}

// --- each result kind ---

TEST_F(SearchManagerTest, EachResultKindIsPlayedThenTheSequenceResets) {
    using T = BattleSearchResultType;
    auto make = [](T type, const std::function<void(SearchResult&)>& fill = {}) {
        auto r = Result(type);
        if (fill) fill(*r);
        return r;
    };
    struct Case {
        const char* name;
        std::shared_ptr<SearchResult> result;
        Steps expected;
        bool passCode = false;
    } cases[] = {
        {"nothing", make(T::NONE), {"moveMonologue 0 0.3", "clip E_failed"}},
        {"burnout", make(T::BURNOUT), {}},
        {"a wild animal",
         make(T::ENCOUNTER_MONSTER, [](SearchResult& r) { r.monsterClass = 4; }),
         {"encounter monster 4"}},
        {"a player's corpse killed by a player",
         make(T::FIND_DEAD_ENEMY,
              [](SearchResult& r) {
                  r.deadNickname = "dead";
                  r.killerNickname = "killer";
                  r.killerMonsterClass = 0;
                  r.enemySkinType = 12;
                  r.items.resize(2);
              }),
         {"corpse dead by killer", "corpseSkin 12", "corpseItems 2", "corpseOpen"}},
        {"a player's corpse killed by a wild animal",
         make(T::FIND_DEAD_ENEMY,
              [](SearchResult& r) {
                  r.deadNickname = "dead";
                  r.killerMonsterClass = 3;
              }),
         {"corpse dead by animal 3", "corpseSkin 0", "corpseItems 0", "corpseOpen"}},
        {"an animal's corpse",
         make(T::FIND_DEAD_MONSTER,
              [](SearchResult& r) {
                  r.monsterClass = 6;
                  r.killerNickname = "hunter";
              }),
         {"corpse animal 6 by hunter", "corpsePicture 6", "corpseItems 0", "corpseOpen"}},
        {"one item",
         make(T::FIND_FIELD_ITEM, [](SearchResult& r) { r.itemList.resize(1); }),
         {"itemPopup 1 1", "findItemEffect 0"}},
        {"several items", make(T::FIND_FIELD_ITEM, [](SearchResult& r) { r.itemList.resize(3); }), {"itemPopup 2 3"}},
        {"an item without its list", make(T::FIND_FIELD_ITEM), {}},
        {"experience", make(T::EXP_ACQUISITION), {"expEffect", "monologue 3"}},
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
        session->player->inventory->FieldItems.clear();
        if (c.passCode) {
            Duskwarden::Model::FieldItem code;
            code.item = SearchManager::PassCodeItem;
            code.quantity = 1;
            session->player->inventory->FieldItems.push_back(code);
        }
        manager->PrepareSearch();
        facade->SearchResultList()->push_back(c.result);
        steps.clear();
        errors.clear();
        Play(1.8f);
        std::erase_if(steps, [](const std::string& s) { return s.rfind("droneHidden", 0) == 0; });
        EXPECT_EQ(steps, c.expected);
        ExpectReady();
        EXPECT_EQ(session->game->gameStatus, Status::Idle);
        const bool logsError = c.result->searchResultType == T::FIND_FIELD_ITEM && c.result->itemList.empty();
        if (logsError) {
            EXPECT_NE(std::find(errors.begin(), errors.end(), "[SearchResult] item is null "), errors.end());
        }
        if (static_cast<int>(c.result->searchResultType) == 42) {
            EXPECT_EQ(errors.size(), 1u);
        }
    }
}

} // namespace
