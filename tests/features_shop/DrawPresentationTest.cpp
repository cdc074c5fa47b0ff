// The research draw screen as the UI manager opens it, on the manual clock,
// with the purchase answered by a route of the test: the scanner box's gauge
// under a held and a released finger and the one purchase of a full hold;
// the reveal triggers by grade; the taps on the product area that complete a
// reveal, open the next and finish the draw once; the skip button and the
// credit total of the result step; and the result cards of one and of many
// results, duplicates with their credits, more results than cards, and what
// a tap on a card opens.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsTexts.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ProductRecords.h"
#include "data/records/ProductTableRecords.h"
#include "data/records/ProvideResult.h"
#include "data/tables/GameDB.h"
#include "net/api/ApiConstants.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "features/shop/research/GachaOpenLock.h"
#include "features/shop/research/GachaProductQueue.h"
#include "features/shop/research/GachaResult.h"
#include "features/shop/research/GachaResultItem.h"
#include "features/shop/research/GachaShowEffect.h"
#include "features/shop/research/ZuUIL_Technology.h"
#include "features/shop/research/ZuUIL_TechnologyGacha.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Random.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Tweener.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/SampleTables.h"
#include "tests/features_shop/PointPurchaseAnswers.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;
using Duskwarden::Model::ProvideResult;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::RouletteGoods;
using Duskwarden::Model::RouletteGoodsGradeData;
using Lock = GachaOpenLock::AnimationState;
using QueueState = GachaProductQueue::State;

// Time moves only by whole steps of this length, so tolerances such as 0.021 further down stand
// for one frame plus rounding.
constexpr float kFrame = 0.02f;
// Layer indices of the screen's one animator: the box's states are looked up on layer 1 and the
// opening and result states on layer 0. The card flip sits on layer 2, written as a plain number
// where it is checked.
constexpr int kLockLayer = 1;
constexpr int kScreenLayer = 0;

// Builds one card as the server's reply would carry it. The defaults make it new goods at a bonus
// rate of 1, so a card adds duplicate credit only when a test asks for it.
ProvideResult Drawn(GoodsType type, const std::string& sub, const char* grade, int credit, bool duplicate = false,
                    float rate = 1.0f) {
    ProvideResult result;
    result.rouletteGoods = RouletteGoods(type, sub, 1, RouletteGoodsGradeData{grade, credit}, false);
    result.isDuplication = duplicate;
    result.creditBonusRate = rate;
    return result;
}

// A draw bought with expedition points: the test's own route answers it.
Product DrawProduct(const std::string& kind, int draws) {
    // The id is derived from the kind, so a draw of SEASON_ROULETTE reaches the route as
    // "draw_SEASON_ROULETTE". The number of draws becomes the goods' count, which the fixed credit
    // is worked out from. The price is left at its default; one test raises it to have the
    // purchase refused.
    Product product("draw_" + kind, Duskwarden::Model::Goods(GoodsType::ROULETTE, kind, draws));
    product.purchaseMethod = PurchaseMethod::LABYRINTH_POINT;
    return product;
}

// A null object counts as not shown. Hidden parents count too, which is why the checks that care
// about an object's own flag under a hidden page ask ActiveSelf instead.
bool Shown(const pf::SceneObject* object) { return object && object->ActiveInHierarchy(); }

// Keeps the purchase half open between request and reply: the route records the product id and
// stores the callback, and the test decides when, and with what, to answer. That gap lets a test
// look at the screen before, during and after the purchase.
class DrawPresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The research room asks for the free point draw's time when it opens:
        // nothing listens on the discard port, so that request fails, logged.
        savedRoot = ApiConstants::apiRoot;
        ApiConstants::apiRoot = "http://127.0.0.1:9/";
        // The order matters from here on: the scene is emptied, the templates are registered, and
        // only then are the screens built from what has been registered.
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesShop();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        ZuPlayerInfo::Create().Initialize({}, {});
        // Two random sources are seeded, so that the gold rolls counted below come out the same on
        // each run.
        GachaProductQueue::GachaProductInfo::SeedSharedRandom(5);
        pf::EngineRandom::InitState(5);
        // The route does not call back by itself. It holds the fixture through this, so it must be
        // taken out again in TearDown before the fixture goes.
        shoptest::AnswerPointPurchases([this](const std::string& productId, ZuPurchaseManager::RouteDone done) {
                sent.push_back(productId);
                pending = std::move(done);
            });
    }
    void TearDown() override {
        // Removed first, since the route writes into members of this fixture.
        shoptest::AnswerPointPurchases(nullptr);
        ApiConstants::apiRoot = savedRoot;
        ZuPlayerInfo::Clear();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
    }

    // The scene is opened first and the product set afterwards, so the screen has already gone
    // through its opening when it learns what is drawn. A missing screen is reported with EXPECT
    // because the ASSERT macros cannot be used in a function that returns a value.
    ZuUIL_TechnologyGacha* Open(const Product& product) {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_TechnologyGacha, ZuE_UI_PART::None);
        ZuUIL_TechnologyGacha* screen = ZuUIManager::Instance().p_technologyGachaUI();
        EXPECT_NE(screen, nullptr);
        if (screen) screen->SetGachaProduct(product);
        return screen;
    }
    // Frames of kFrame until the time has passed or the condition holds; the
    // time it took.
    float StepFor(float seconds, const std::function<bool()>& until = {}) {
        // The condition is asked before each frame, so one that already holds costs no time and
        // gives 0. One that does not come true simply uses up the time, so callers must check the
        // state afterwards. The small slack stops rounding in the running sum from adding a frame:
        // 1 s is 50 frames of 0.02.
        float passed = 0.0f;
        while (passed < seconds - 1e-4f) {
            if (until && until()) break;
            engine.Step(kFrame);
            passed += kFrame;
        }
        return passed;
    }
    // The finger events are handled by the child named Box, not by the lock's own object, so
    // presses are sent straight to that child's trigger.
    pf::ui::EventTrigger* Box(ZuUIL_TechnologyGacha* screen) {
        return screen->p_openLock()->transform()->Find("Box")->gameObject()->GetComponent<pf::ui::EventTrigger>();
    }
    void Press(ZuUIL_TechnologyGacha* screen, bool down) { Box(screen)->OnPress(down); }
    // Holds the box until the gauge is full: the purchase is asked for.
    void Unlock(ZuUIL_TechnologyGacha* screen) {
        // Two seconds are ample, as a full hold takes about half a second. The purchase goes out
        // when the gauge fills, so the callback is normally waiting in pending on return. The
        // release afterwards has no effect on a completed box.
        Press(screen, true);
        StepFor(2.0f, [&] { return screen->p_openLock()->p_state() == Lock::Complete; });
        Press(screen, false);
    }
    // The cards travel as the nested results of one outer ProvideResult, not as separate replies.
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    void Answer(std::vector<ProvideResult> results) {
        ASSERT_TRUE(pending);
        ZuPurchaseManager::PurchaseResult reply;
        reply.provideResult = ProvideResult{};
        reply.provideResult->results = std::move(results);
        // Taken out and cleared before the call: a second Answer without a new purchase then
        // fails, and a purchase sent from inside the callback would keep its own entry instead of
        // being wiped.
        auto done = std::move(pending);
        pending = nullptr;
        done(std::nullopt, reply, std::nullopt);
    }
    // The widget kit's click on the product area, as a finger's tap sends it
    // to every component there.
    void TapProduct(ZuUIL_TechnologyGacha* screen) {
        pf::ui::UiCamera::Notify(screen->p_productQueue()->gameObject(), pf::ui::UiEventKind::Click);
    }
    // Taps the button component directly, without a hit test by the camera. Tests use this to send
    // a tap to a button that is already hidden and to check that nothing follows.
    static void TapButton(pf::SceneObject* object) {
        auto* button = object->GetComponent<OvikTweenButton>();
        ASSERT_NE(button, nullptr) << object->Name();
        button->Tap();
    }
    static bool InState(pf::Animator* animator, int layer, const char* state) {
        return animator->GetCurrentAnimatorStateInfo(layer).IsName(state);
    }

    // Declared first and therefore destroyed last, after the stored callback and whatever it has
    // captured.
    pf::Engine engine;
    std::vector<std::string> sent;
    // Empty while no purchase is waiting for its answer.
    ZuPurchaseManager::RouteDone pending;
    std::string savedRoot;
};

// Takes one gauge through its whole life: up to half, back to empty, caught in mid-fall, then up
// to full. The purchase list is checked on the way, as a partial hold must send nothing and a full
// one exactly one request.
TEST_F(DrawPresentationTest, AHeldBoxFillsAReleasedOneFallsBackAndAFullHoldBuysOnce) {
    ZuUIL_TechnologyGacha* screen = Open(DrawProduct("SEASON_ROULETTE", 1));
    GachaOpenLock* lock = screen->p_openLock();
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(Shown(lock->gameObject()));
    EXPECT_EQ(lock->p_state(), Lock::Forward);
    EXPECT_EQ(lock->p_progress(), 0.0f);

    Press(screen, true);
    StepFor(1.0f, [&] { return lock->p_progress() >= 0.5f; });
    const float top = lock->p_progress();
    // One frame adds roughly 0.04 at the filling speed, so the gauge may pass 0.5 by that much
    // before the wait notices. The drawing checks below therefore use the measured value instead
    // of 0.5.
    EXPECT_NEAR(top, 0.5f, 0.04f);
    EXPECT_TRUE(lock->p_scanner()->IsPlaying());
    // The gauge's drawing at this progress.
    EXPECT_NEAR(lock->p_scanner()->transform()->LocalPosition().y, 130.0f - 260.0f * top, 1e-3f);
    // At 0.5 the height is 130 of 260 and the scanner stands at 130 - 130 = 0, midway between 130
    // when empty and -130 when full. The height is a whole number, hence the rounding.
    EXPECT_EQ(lock->p_background()->Height(), static_cast<int>(std::nearbyint(top * 260.0f)));
    // The fingerprint fills only between progress 0.1 and 0.9: at 0.5 it is (0.5 - 0.1) / 0.8 =
    // 0.5. Its fill thus starts later than the gauge and ends sooner.
    EXPECT_NEAR(lock->p_fingerPrint()->FillAmount(), (top - 0.1f) / 0.8f, 1e-4f);
    EXPECT_TRUE(lock->p_fingerPrint()->Enabled());

    Press(screen, false);
    EXPECT_TRUE(InState(screen->p_animator(), kLockLayer, "Gacha_Text_Off"));
    const float fallback = StepFor(1.0f, [&] { return !lock->p_isFilling(); });
    // Falling is faster than filling: 0.5 in about 0.17 s is close to 3 per second, against about
    // 2 on the way up.
    EXPECT_NEAR(fallback, 0.17f, 0.021f) << "about 0.17 s back from 0.5";
    EXPECT_EQ(lock->p_progress(), 0.0f);
    EXPECT_FALSE(lock->p_scanner()->IsPlaying());
    EXPECT_FALSE(lock->p_fingerPrint()->Enabled());
    // Half a hold followed by a release must not cost the player anything.
    EXPECT_TRUE(sent.empty());

    // A press in mid-fall goes on from where the gauge is.
    Press(screen, true);
    // About 0.4 is gained in this hold, and the two frames of falling that follow take back
    // roughly 0.12, so the finger returns while the gauge is still well above zero.
    StepFor(0.2f);
    Press(screen, false);
    StepFor(0.04f);
    const float mid = lock->p_progress();
    ASSERT_GT(mid, 0.0f);
    Press(screen, true);
    StepFor(kFrame);
    // A gauge that restarted from zero on a new press would show just one frame's gain here,
    // without mid.
    EXPECT_NEAR(lock->p_progress(), mid + kFrame * GachaOpenLock::FORWARD_SPEED, 1e-4f);

    const float rest = StepFor(2.0f, [&] { return lock->p_state() == Lock::Complete; });
    // The frame stepped just above is not part of rest, so the sum can fall one frame's gain,
    // about 0.04, short of full.
    EXPECT_NEAR(mid + rest * GachaOpenLock::FORWARD_SPEED, 1.0f, 0.04f);
    // Compared exactly: the last frame may overshoot, and the progress has to stop at 1.
    EXPECT_EQ(lock->p_progress(), 1.0f);
    EXPECT_TRUE(InState(screen->p_animator(), kLockLayer, "Gacha_Success"));
    EXPECT_EQ(sent, (std::vector<std::string>{"draw_SEASON_ROULETTE"}));

    // Complete until made ready again: nothing moves, nothing more is bought.
    Press(screen, false);
    Press(screen, true);
    StepFor(1.0f);
    EXPECT_EQ(lock->p_state(), Lock::Complete);
    EXPECT_EQ(lock->p_progress(), 1.0f);
    EXPECT_EQ(sent.size(), 1u);
    // Ready is what brings a completed box back to an empty gauge that accepts a press. Without it
    // the box would stay deaf on the next draw.
    lock->Ready();
    EXPECT_EQ(lock->p_state(), Lock::Forward);
    EXPECT_EQ(lock->p_progress(), 0.0f);
}

TEST_F(DrawPresentationTest, AFullHoldFromRestTakesAboutHalfASecond) {
    ZuUIL_TechnologyGacha* screen = Open(DrawProduct("SEASON_ROULETTE", 1));
    Press(screen, true);
    const float held = StepFor(2.0f, [&] { return screen->p_openLock()->p_state() == Lock::Complete; });
    // From an empty gauge the time is the full way divided by the speed, give or take the frame in
    // which the end is noticed.
    EXPECT_NEAR(held, 1.0f / GachaOpenLock::FORWARD_SPEED, 0.021f);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(DrawPresentationTest, EachGradeChoosesItsRevealAndGoldIsRealOrFakeByHalves) {
    struct Case {
        const char* grade;
        const char* trigger;
    };
    // Grades with one fixed trigger. An empty grade is among them and falls back to blue, so a
    // card without a known grade still gets a reveal.
    const Case fixed[] = {{"NONE", "gacha_blue"}, {"D", "gacha_blue"}, {"C", "gacha_blue"},
                          {"B", "gacha_blue"},    {"A", "gacha_purple"}, {"", "gacha_blue"}};
    for (const Case& c : fixed) {
        GachaProductQueue::GachaProductInfo info(*Drawn(GoodsType::ASSET, "GOLD", c.grade, 5).rouletteGoods);
        EXPECT_EQ(info.GetEffectTrigger(), c.trigger) << c.grade;
    }
    // The roll is made when the product info is built, so each try needs a new object; asking one
    // object repeatedly would not sample it.
    for (const char* grade : {"S", "SS"}) {
        std::map<std::string, int> seen;
        for (int i = 0; i < 400; ++i)
            ++seen[GachaProductQueue::GachaProductInfo(*Drawn(GoodsType::ASSET, "GEM", grade, 200).rouletteGoods)
                       .GetEffectTrigger()];
        // Must come before the two lookups below, since operator[] on a map adds a missing key and
        // would hide a trigger that did not turn up.
        EXPECT_EQ(seen.size(), 2u) << grade;
        // With 400 fair rolls the expected count is 200 and the standard deviation 10, so 40
        // either way is four deviations.
        EXPECT_NEAR(seen["gacha_gold"], 200, 40) << grade;
        EXPECT_NEAR(seen["gacha_gold_fake"], 200, 40) << grade;
    }
}

// The screen's opening after the purchase: with an S or SS card among the
// results it is the gold one or the plain one by a roll of halves; without,
// always the plain one.
TEST_F(DrawPresentationTest, TheOpeningIsGoldByARollOfHalvesOnlyWithAnSOrSSCard) {
    // The S or SS card stands once in the second and once in the first place, so a roll that
    // looked at just one of the cards would be caught.
    const struct {
        const char* grades[2];
        bool goldSeen;
    } rows[] = {
        {{"B", "B"}, false},
        {{"A", "B"}, false},
        {{"B", "S"}, true},
        {{"SS", "C"}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.grades[0]) + "+" + row.grades[1]);
        std::map<std::string, int> seen;
        // If the roll is fair, 16 draws in a row without gold have a chance of 1 in 65536, so 16
        // are enough to tell a roll of halves from an opening that is always plain.
        for (int draw = 0; draw < 16; ++draw) {
            ZuUIL_TechnologyGacha* screen = Open(DrawProduct("VORNPOINT_ROULETTE", 2));
            ASSERT_NE(screen, nullptr);
            Unlock(screen);
            Answer({Drawn(GoodsType::ASSET, "GOLD", row.grades[0], 20), Drawn(GoodsType::ASSET, "GEM", row.grades[1], 20)});
            pf::Animator* animator = screen->p_animator();
            // Stops at whichever opening starts. If neither does within 3 s the draw is counted as
            // "none", which keeps a stuck opening from passing as a plain one.
            StepFor(3.0f, [&] {
                return InState(animator, kScreenLayer, "Gacha_Open") || InState(animator, kScreenLayer, "Gacha_Open_Gold");
            });
            ++seen[InState(animator, kScreenLayer, "Gacha_Open_Gold") ? "gold"
                   : InState(animator, kScreenLayer, "Gacha_Open")    ? "plain"
                                                                       : "none"];
            // Leaves the draw screen, so that the next Open is a real opening and not a change to
            // the scene already showing.
            ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
        }
        EXPECT_EQ(seen["none"], 0) << "every draw opens";
        // Asked of each row, also those with a gold card: their opening must sometimes stay plain.
        EXPECT_GT(seen["plain"], 0);
        EXPECT_EQ(seen["gold"] > 0, row.goldSeen) << seen["gold"] << " gold of 16";
    }
}

// Follows three cards through the three ways a reveal can end: a tap while it plays, running out
// by itself, and a tap before its picture has appeared. Completing a card and opening the next are
// separate taps, and finishing needs one more tap after the last card.
TEST_F(DrawPresentationTest, TapsCompleteARevealOpenTheNextAndTheTapAfterTheLastFinishesOnce) {
    ZuUIL_TechnologyGacha* screen = Open(DrawProduct("VORNPOINT_ROULETTE", 3));
    Unlock(screen);
    // The grades B, A and SS have different triggers, so the last trigger tells which card is
    // being revealed.
    Answer({Drawn(GoodsType::ASSET, "GOLD", "B", 20), Drawn(GoodsType::CHARACTER_SKIN, "10102", "A", 50),
            Drawn(GoodsType::ASSET, "GEM", "SS", 300)});
    GachaProductQueue* queue = screen->p_productQueue();
    GachaShowEffect* picture = queue->p_showEffect();
    ASSERT_NE(picture, nullptr);
    int finished = 0;
    // The screen's own handler is kept and called from the wrapper. Replacing it outright would
    // count the finish but leave the result step unopened.
    auto resultStep = queue->onGachaFinished;
    queue->onGachaFinished = [&] {
        ++finished;
        resultStep();
    };
    // The answer itself opens the first card, with no tap: one of the three is showing and two
    // wait.
    EXPECT_EQ(queue->p_state(), QueueState::Busy);
    EXPECT_EQ(queue->p_lastTrigger(), "gacha_blue");
    EXPECT_EQ(queue->p_queued(), 2u);
    EXPECT_TRUE(Shown(screen->p_skipButton()));
    EXPECT_FALSE(Shown(screen->p_result()->gameObject())) << "filled, not shown";

    // The opening shows the product area after a second, then the picture
    // comes in and plays.
    StepFor(0.9f);
    // Still within the one-second delay, so the first card is already busy while the area it
    // appears in is hidden.
    EXPECT_FALSE(Shown(queue->gameObject()));
    StepFor(2.0f, [&] { return picture->p_isPlaying(); });
    ASSERT_TRUE(picture->p_isPlaying());
    EXPECT_TRUE(InState(screen->p_animator(), kScreenLayer, "Gacha_Open"));
    EXPECT_EQ(picture->p_productName()->Text(),
              GoodsTexts::GetName(Duskwarden::Model::Goods(GoodsType::ASSET, "GOLD", 1)));

    // A tap completes the running reveal; the next one opens the next item.
    TapProduct(screen);
    EXPECT_FALSE(picture->p_isPlaying());
    // A completed reveal looks the same as one that has run to its end: no white cover left and
    // the picture fully opaque.
    EXPECT_EQ(picture->p_whiteTex()->FillAmount(), 0.0f);
    EXPECT_EQ(picture->p_mainTex()->Alpha(), 1.0f);
    EXPECT_EQ(queue->p_state(), QueueState::Idle);
    EXPECT_EQ(queue->p_queued(), 2u) << "completing opens nothing";
    // Only now is the second card, of grade A, taken from the queue.
    TapProduct(screen);
    EXPECT_EQ(queue->p_state(), QueueState::Busy);
    EXPECT_EQ(queue->p_lastTrigger(), "gacha_purple");
    EXPECT_TRUE(InState(screen->p_animator(), 2, "Gacha_Flip"));

    // Left alone the reveal ends by itself: a fill of 1 s, a fade of a
    // third, half a second more.
    StepFor(3.0f, [&] { return queue->p_state() == QueueState::Idle; });
    // Fill, fade and rest come to about 1.83 s, so 3 s leaves room for the lead-in. Becoming idle
    // does not open the third card; that still needs the tap below.
    EXPECT_EQ(queue->p_state(), QueueState::Idle);
    EXPECT_EQ(picture->p_mainTex()->Alpha(), 1.0f);

    // The third is tapped before its picture shows: it shows complete.
    TapProduct(screen);
    // An SS card rolls between the real and the fake gold, so either trigger is right here.
    EXPECT_TRUE(queue->p_lastTrigger() == "gacha_gold" || queue->p_lastTrigger() == "gacha_gold_fake");
    StepFor(kFrame);
    EXPECT_FALSE(Shown(picture->gameObject()));
    TapProduct(screen);
    // The queue counts the card as done at once, although its picture is still to come. The skip
    // flag carries the wish over until the picture appears.
    EXPECT_EQ(queue->p_state(), QueueState::Idle);
    EXPECT_TRUE(picture->p_skipFlag());
    StepFor(0.1f);
    EXPECT_TRUE(Shown(picture->gameObject()));
    EXPECT_FALSE(picture->p_isPlaying());
    // The flag is used up by the picture it was meant for, so it cannot complete another one.
    EXPECT_FALSE(picture->p_skipFlag());
    EXPECT_EQ(picture->p_mainTex()->Alpha(), 1.0f);

    // All three cards are done, yet nothing finishes until the player taps again.
    EXPECT_EQ(finished, 0);
    TapProduct(screen);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(screen->p_isResultShown());
    EXPECT_TRUE(Shown(screen->p_result()->gameObject()));
    EXPECT_FALSE(Shown(screen->p_skipButton()));
    // With the queue back at Init, further taps on the area and on the hidden skip button must not
    // call the handler a second time.
    for (int i = 0; i < 3; ++i) TapProduct(screen);
    TapButton(screen->p_skipButton());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(queue->p_state(), QueueState::Init);
}

// Guards the skip flag between cards: a wish to skip belongs to one card, and must be dropped if
// the next card opens before that picture has shown.
TEST_F(DrawPresentationTest, ASkipWaitingForItsPictureDoesNotCarryOverToTheNextItem) {
    ZuUIL_TechnologyGacha* screen = Open(DrawProduct("VORNPOINT_ROULETTE", 3));
    Unlock(screen);
    Answer({Drawn(GoodsType::ASSET, "GOLD", "B", 20), Drawn(GoodsType::ASSET, "GEM", "B", 20),
            Drawn(GoodsType::ASSET, "GOLD", "B", 20)});
    GachaProductQueue* queue = screen->p_productQueue();
    GachaShowEffect* picture = queue->p_showEffect();
    StepFor(2.0f, [&] { return picture->p_isPlaying(); });
    // The first tap completes the card that is playing, the second opens the next one.
    TapProduct(screen);
    TapProduct(screen);
    StepFor(kFrame);
    ASSERT_FALSE(Shown(picture->gameObject())) << "the second item is in its lead-in";
    // Two taps in one frame: the first skips a picture not yet shown, the
    // second opens the third item before the second's could show.
    TapProduct(screen);
    // The second card is now done without having been seen, with its skip still pending.
    EXPECT_TRUE(picture->p_skipFlag());
    TapProduct(screen);
    // Opening a card clears the flag. If it stayed set, the third picture would appear complete
    // and its reveal would be lost.
    EXPECT_FALSE(picture->p_skipFlag());
    StepFor(1.0f, [&] { return picture->p_isPlaying(); });
    EXPECT_TRUE(picture->p_isPlaying()) << "the third item plays its reveal";
}

// Runs the same cards through four kinds of draw. The credit is worked out for each of them, but
// only the season and Zovuza kinds show it and hold back the confirm button while it counts.
TEST_F(DrawPresentationTest, TheSkipButtonEndsTheDrawOnceAndOnlySeasonAndZovuzaDrawsCountTheirCredits) {
    struct Case {
        const char* kind;
        bool counts;
    };
    const Case cases[] = {{"SEASON_ROULETTE", true},
                          {"ZOVUZA_ROULETTE", true},
                          {"VORNPOINT_ROULETTE", false},
                          {"EVENT_ROULETTE", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ZuUIL_TechnologyGacha* screen = Open(DrawProduct(c.kind, 3));
        Unlock(screen);
        Answer({Drawn(GoodsType::CHARACTER_SKIN, "10102", "S", 200, true, 1.5f),
                Drawn(GoodsType::ASSET, "GOLD", "B", 20, false, 1.5f),
                Drawn(GoodsType::CHARACTER_SKIN, "10201", "A", 50, true, 1.0f)});
        // Three cards at 10 make 30; the duplicates add 200 x 1.5 = 300 and 50 x 1.0 = 50, 380
        // together. The gold card has a rate of 1.5 too, but is no duplicate and adds nothing.
        EXPECT_EQ(screen->p_creditTotalValue(), 3 * 10 + 300 + 50);
        // The product area appears after one second, so the skip arrives while the opening is
        // still under way and has to cancel what is scheduled.
        StepFor(0.5f);
        TapButton(screen->p_skipButton());
        EXPECT_TRUE(screen->p_isResultShown());
        EXPECT_TRUE(InState(screen->p_animator(), kScreenLayer, "Gacha_Result"));
        EXPECT_FALSE(Shown(screen->p_skipButton()));
        GachaResult* result = screen->p_result();
        EXPECT_TRUE(Shown(result->gameObject()));
        EXPECT_EQ(Shown(screen->p_creditTotal()), c.counts);
        // A draw that counts no credit has nothing to wait for, so its button is there at once.
        EXPECT_EQ(Shown(result->p_confirmButton()), !c.counts);
        // The opening that was still to come never plays over the result.
        StepFor(4.0f, [&] { return Shown(result->p_confirmButton()); });
        // Two pauses and the counting take about 3 s in the kinds that count, inside the 4 s
        // allowed. In the others the wait ends immediately.
        EXPECT_TRUE(Shown(result->p_confirmButton()));
        StepFor(0.5f);
        EXPECT_TRUE(InState(screen->p_animator(), kScreenLayer, "Gacha_Result"));
        if (c.counts) {
            EXPECT_EQ(screen->p_creditTotalLabel()->Text(), "380");
        }
        // Late taps after the end must not take the result away again.
        TapProduct(screen);
        TapButton(screen->p_skipButton());
        EXPECT_TRUE(Shown(result->gameObject()));

        // The confirm button closes the draw to the screen it came from.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None);
        // The same screen object may serve many draws, so the checks below look for anything left
        // over from the last one: the result page, the full gauge, the skip button.
        ZuUIL_TechnologyGacha* again = Open(DrawProduct(c.kind, 3));
        EXPECT_FALSE(again->p_isResultShown()) << "opened anew";
        EXPECT_EQ(again->p_openLock()->p_state(), Lock::Forward);
        EXPECT_FALSE(Shown(again->p_result()->gameObject()));
        // The page is hidden, so this asks for the button's own flag, which is already set
        // according to the kind of draw before any purchase.
        EXPECT_EQ(again->p_result()->p_confirmButton()->ActiveSelf(), !c.counts) << "shown with the result page";
        EXPECT_FALSE(Shown(again->p_skipButton()));
    }
}

// The season and Zovuza draws' credit: 10 a card at once, then the
// duplicates' credit counted in over a second between two pauses of one.
TEST_F(DrawPresentationTest, TheCreditTotalShowsTheFixedCreditThenCountsInTheDuplicatesBeforeTheConfirmButton) {
    ZuUIL_TechnologyGacha* screen = Open(DrawProduct("SEASON_ROULETTE", 1));
    Unlock(screen);
    Answer({Drawn(GoodsType::CHARACTER_SKIN, "10102", "A", 50, true, 1.5f)});
    // One card gives 10 and the duplicate 50 x 1.5 = 75. The label therefore starts at 10 and must
    // end at 85.
    EXPECT_EQ(screen->p_fixCredit(), 10);
    EXPECT_EQ(screen->p_addCredit(), 75);
    // Skipping goes straight to the result step, so the time measured from here on is the credit
    // display's alone.
    TapButton(screen->p_skipButton());
    pf::ui::Label* total = screen->p_creditTotalLabel();
    pf::ui::Label* logic = screen->p_logicCreditLabel();
    pf::SceneObject* confirm = screen->p_result()->p_confirmButton();
    EXPECT_EQ(total->Text(), "10");
    EXPECT_EQ(logic->Text(), "(10 + 0)");
    // Stops just short of the first pause's end, to show that the counting has not begun.
    StepFor(0.9f);
    EXPECT_EQ(total->Text(), "10") << "the first pause";
    EXPECT_FALSE(Shown(confirm));
    const float counting = StepFor(2.0f, [&] { return total->Text() == "85"; }) ;
    // What is left is 0.1 s of the pause and 1 s of counting, with two frames for noticing each
    // change.
    EXPECT_LE(counting, 1.0f + 0.1f + 2 * kFrame) << "the pause's end and one second of counting";
    EXPECT_EQ(logic->Text(), "(10 + 75)");
    // The full amount is already shown, but the player cannot leave before the last pause has run.
    EXPECT_FALSE(Shown(confirm));
    const float pause = StepFor(2.0f, [&] { return Shown(confirm); });
    EXPECT_NEAR(pause, 1.0f, 2 * kFrame + 0.021f) << "the last pause";
    EXPECT_EQ(total->Text(), "85");

    // No duplicate: the fixed credit, no breakdown, the button at once.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None);
    screen = Open(DrawProduct("SEASON_ROULETTE", 11));
    Unlock(screen);
    // The rate of 1.5 is there to show that it does nothing for goods that are not duplicates: 11
    // x 10 = 110 and no more.
    Answer(std::vector<ProvideResult>(11, Drawn(GoodsType::ASSET, "GOLD", "B", 20, false, 1.5f)));
    TapButton(screen->p_skipButton());
    EXPECT_EQ(screen->p_creditTotalLabel()->Text(), "110");
    EXPECT_EQ(screen->p_logicCreditLabel()->Text(), "");
    EXPECT_TRUE(Shown(screen->p_result()->p_confirmButton()));
}

// Tests the sum directly, without a screen. The products are added as floats and cut down to an
// integer once, at the end.
TEST_F(DrawPresentationTest, TheDuplicatesCreditIsSummedInSinglePrecisionAndTruncated) {
    struct Case {
        const char* what;
        std::vector<ProvideResult> results;
        std::int32_t credit;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Two times 0.75 gives 1.5 and so 1; cutting each product first would give 0, and rounding the
    // sum would give 2. The last two rows need a guard in the code, because casting a NaN or a
    // float beyond the range of int32 is undefined in C++: they must give 0 and the largest
    // integer.
    const Case cases[] = {
        {"rate x credit", {Drawn(GoodsType::ASSET, "GOLD", "A", 50, true, 1.5f)}, 75},
        {"1.5 in all counts 1",
         {Drawn(GoodsType::ASSET, "GOLD", "D", 1, true, 0.75f), Drawn(GoodsType::ASSET, "GOLD", "D", 1, true, 0.75f)},
         1},
        {"new goods pay nothing", {Drawn(GoodsType::ASSET, "GOLD", "S", 200, false, 1.5f)}, 0},
        {"a rate of 1", {Drawn(GoodsType::ASSET, "GOLD", "S", 200, true, 1.0f), Drawn(GoodsType::ASSET, "GOLD", "C", 10, true, 1.0f)}, 210},
        {"a rate that is no number", {Drawn(GoodsType::ASSET, "GOLD", "S", 200, true, nan)}, 0},
        {"a rate past the integers", {Drawn(GoodsType::ASSET, "GOLD", "S", 200, true, 1e30f)}, std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) EXPECT_EQ(ZuUIL_TechnologyGacha::AddCredit(c.results), c.credit) << c.what;
    EXPECT_EQ(ZuUIL_TechnologyGacha::FixCredit(11), 110);
    // A duplicate without goods has no grade to take a credit from, so even a rate of 2 adds
    // nothing and the missing goods must not be read.
    ProvideResult bare;
    bare.isDuplication = true;
    bare.creditBonusRate = 2.0f;
    EXPECT_EQ(ZuUIL_TechnologyGacha::AddCredit({bare}), 0) << "no goods, no grade";
}

// Covers two draws that go wrong in different ways: a reply with 2 cards for a draw of 11, and a
// screen opened without a product to buy.
TEST_F(DrawPresentationTest, AReplyShortOfTheDrawsCardsShowsWhatCameAndAFullGaugeWithoutAProductBuysNothing) {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None);
    std::vector<std::string> errors;
    // The view writes into a local vector, so it has to be taken out before the test ends.
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Error) errors.emplace_back(text);
    });
    ZuUIL_TechnologyGacha* screen = Open(DrawProduct("SEASON_ROULETTE", 11));
    Unlock(screen);
    Answer({Drawn(GoodsType::ASSET, "GOLD", "B", 20), Drawn(GoodsType::ASSET, "GEM", "C", 10)});
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "[ZuUIL_TechnologyGacha] 2 results for a draw of 11: those shown are all"),
              errors.end());
    EXPECT_TRUE(Shown(screen->p_skipButton()));
    TapButton(screen->p_skipButton());
    // The two cards that came take the first two places, and the third place, index 2, is hidden.
    EXPECT_TRUE(screen->p_result()->p_elevenResult()[1]->gameObject()->ActiveSelf());
    EXPECT_FALSE(screen->p_result()->p_elevenResult()[2]->gameObject()->ActiveSelf());
    // 11 x 10, from the number of draws in the product and not from the 2 results.
    EXPECT_EQ(screen->p_fixCredit(), 110) << "the credit of the draw bought";

    // A draw tab whose kind has nothing on sale leaves no product: the full
    // gauge sends nothing and takes the player back.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None);
    // Opened by hand and not through Open, which would set a product. Passing through the room
    // first gives the draw a place to go back to.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_TechnologyGacha, ZuE_UI_PART::None);
    screen->SetData(ZuUIL_TechnologyGacha::ZuE_GACHA_TYPE::ONCE, Duskwarden::Model::ZuE_ROULETTE_TYPE::ZOVUZA_ROULETTE);
    ASSERT_FALSE(screen->p_gachaProduct().has_value());
    Unlock(screen);
    ZuFirebase::SetLineView({});
    // The one request is from the first draw above. The full gauge here has added none.
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Technology);
}

TEST_F(DrawPresentationTest, TheBackKeyIsTakenAndChangesNothing) {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None);
    ZuUIL_TechnologyGacha* screen = Open(DrawProduct("SEASON_ROULETTE", 1));
    // True means the key was handled here, so nothing else should act on it. The scene is checked
    // as well, since taking the key must not close the draw either.
    EXPECT_TRUE(screen->OnBack()) << "before the draw";
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_TechnologyGacha);
    Unlock(screen);
    Answer({Drawn(GoodsType::ASSET, "GOLD", "B", 20)});
    EXPECT_TRUE(screen->OnBack()) << "during the reveals";
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_TechnologyGacha);
    EXPECT_FALSE(screen->p_isResultShown());
    // The key must not have sent a second purchase.
    EXPECT_EQ(sent.size(), 1u);
}

// A purchase that ends without a reply to show leaves the box's gauge full
// and deaf: the draw goes back to the room instead of sending again.
TEST_F(DrawPresentationTest, ADrawWhosePurchaseEndsWithoutAReplyToShowReturnsToTheRoomAndSendsNothingMore) {
    // The room is opened first, as in play, because it is where a failed draw is expected to lead
    // back to.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None);
    ZuUIL_TechnologyGacha* screen = Open(DrawProduct("SEASON_ROULETTE", 1));
    Unlock(screen);
    ASSERT_EQ(sent.size(), 1u);
    // Another product's failure is not this draw's.
    ZuPurchaseManager::Instance().onPurchaseFailed.Raise("another_product");
    // The failure event is shared by all purchases and carries the product id. The screen must
    // compare it with its own product before giving up.
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_TechnologyGacha);
    EXPECT_TRUE(screen->p_isPurchasing());

    // A reply that granted nothing: no callback comes.
    auto done = std::move(pending);
    // The result holds no ProvideResult at all, so there is nothing to draw. The screen must still
    // learn that the purchase is over, or it would wait behind a full gauge.
    done(std::nullopt, ZuPurchaseManager::PurchaseResult{}, std::nullopt);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Technology);
    // The waiting state has to be cleared too, as the next purchase starts from it.
    EXPECT_FALSE(screen->p_isPurchasing());
    EXPECT_FALSE(Shown(screen->p_skipButton()));
    EXPECT_EQ(sent.size(), 1u) << "not sent again";

    // Opened again the box is ready, and a later failure of the same product
    // after the draw closed takes the player nowhere.
    screen = Open(DrawProduct("SEASON_ROULETTE", 1));
    // Opening again has to reset the box, which was left complete by the draw that failed.
    EXPECT_EQ(screen->p_openLock()->p_state(), Lock::Forward);
    Unlock(screen);
    ASSERT_EQ(sent.size(), 2u);
    // The player leaves while the second purchase is still unanswered.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_Recommend);
    ZuPurchaseManager::Instance().onPurchaseFailed.Raise(DrawProduct("SEASON_ROULETTE", 1).productId);
    // The id matches, but the draw screen is closed: a reaction now would pull the player out of
    // the shop.
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Shop);

    // A price the player does not hold: the shortage box, nothing sent, the room.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None);
    Product dear = DrawProduct("SEASON_ROULETTE", 1);
    // The player was set up without any holdings, so 100 points cannot be paid and the purchase is
    // refused before it reaches the route.
    dear.price = 100;
    screen = Open(dear);
    Unlock(screen);
    // Still the two requests from before, although the gauge was filled a third time.
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Technology);
    EXPECT_FALSE(screen->p_isPurchasing());
}

TEST_F(DrawPresentationTest, AReplyWithoutResultsShowsNothingAndAResultWithoutGoodsIsLeftOut) {
    ZuUIL_TechnologyGacha* screen = Open(DrawProduct("SEASON_ROULETTE", 1));
    std::vector<std::string> errors;
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Error) errors.emplace_back(text);
    });
    Unlock(screen);
    ZuPurchaseManager::PurchaseResult empty;
    // Unlike a reply with no grant at all, this one has a ProvideResult, but with neither goods
    // nor a list of results.
    empty.provideResult = ProvideResult{};
    // A grant that is no draw still reaches the callback through the
    // purchase flow only with its goods; an empty one reaches it not at all.
    auto done = std::move(pending);
    done(std::nullopt, empty, std::nullopt);
    EXPECT_FALSE(Shown(screen->p_skipButton()));
    // The queue has not been started, so a tap on the area has nothing to open.
    EXPECT_EQ(screen->p_productQueue()->p_state(), QueueState::Init);

    // The empty lists are handed over directly, past the purchase flow, to reach the guards of the
    // queue and of the result page. Each logs its own line and returns.
    screen->p_productQueue()->PlayGacha({});
    screen->p_result()->SetResult({});
    ZuFirebase::SetLineView({});
    EXPECT_NE(std::find(errors.begin(), errors.end(), "goodList is null or empty"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Empty goodList"), errors.end());

    ProvideResult bare;
    // The result without goods is passed over before the first card opens, so the gold one shows
    // at once and nothing waits behind it.
    screen->p_productQueue()->PlayGacha({bare, Drawn(GoodsType::ASSET, "GOLD", "B", 20)});
    EXPECT_EQ(screen->p_productQueue()->p_state(), QueueState::Busy);
    EXPECT_EQ(screen->p_productQueue()->p_queued(), 0u) << "the one with goods is showing";
}

// Fills the result page directly, without a purchase, and goes through its layouts: eleven cards,
// fewer than eleven, a single one, and more than there is room for.
TEST_F(DrawPresentationTest, ResultCardsShowTheGoodsTheirGradeAndTheCreditsOfDuplicates) {
    ZuUIL_TechnologyGacha* screen = Open(DrawProduct("SEASON_ROULETTE", 11));
    GachaResult* result = screen->p_result();
    ASSERT_EQ(result->p_elevenResult().size(), 11u);

    std::vector<ProvideResult> eleven;
    // Plain gold cards fill the row; the four places changed below differ in type, rate or
    // duplication, so a value shown on the wrong card stands out.
    for (int i = 0; i < 11; ++i) eleven.push_back(Drawn(GoodsType::ASSET, "GOLD", "B", 20));
    eleven[2] = Drawn(GoodsType::CHARACTER_SKIN, "10102", "S", 200, true, 1.5f);
    eleven[5] = Drawn(GoodsType::CHARACTER_SKIN, "10201", "A", 50, true, 1.0f);
    eleven[7] = Drawn(GoodsType::LIVE2D_SKIN, "10202", "SS", 300, false, 1.5f);
    eleven[9] = Drawn(GoodsType::CHARACTER_SKIN, "10102", "S", 7, true, 1.01f);
    result->SetResult(eleven);
    EXPECT_FALSE(Shown(result->p_one()) || result->p_one()->ActiveSelf());
    EXPECT_TRUE(result->p_eleven()->ActiveSelf());
    EXPECT_FALSE(result->gameObject()->ActiveSelf()) << "nothing shows before the result step";

    struct Card {
        int index;
        bool credit;
        const char* label;
        const char* bonus;
        bool live;
    };
    // A duplicate at a rate above 1 shows its base credit in [s] tags and the raised one beside
    // it: 200 x 1.5 = 300. At a rate of 1 the base stands alone. The card rounds up, so 7 x 1.01 =
    // 7.07 shows 8, while the credit total cuts its sum down.
    const Card cards[] = {
        {0, false, "", "", false},
        {2, true, "[s]+200[/s]", "+300", false},
        {5, true, "+50", "", false},
        {7, false, "", "", true},
        {9, true, "[s]+7[/s]", "+8", false}, // 7.07 rounded up
    };
    for (const Card& c : cards) {
        SCOPED_TRACE(c.index);
        GachaResultItem* card = result->p_elevenResult()[static_cast<std::size_t>(c.index)].Get();
        EXPECT_TRUE(card->gameObject()->ActiveSelf());
        EXPECT_EQ(card->p_creditEffect()->ActiveSelf(), c.credit);
        // The labels are compared only on duplicates, as the other cards hide the whole credit
        // part.
        if (c.credit) {
            EXPECT_EQ(card->p_creditLabel()->Text(), c.label);
            EXPECT_EQ(card->p_creditBonusLabel()->Text(), c.bonus);
        }
        EXPECT_EQ(card->p_liveTag()->ActiveSelf(), c.live);
        EXPECT_EQ(card->p_goodsName()->Text(), "");
        const auto& grade = eleven[static_cast<std::size_t>(c.index)].rouletteGoods->rouletteGoodsGrade;
        // The expected colours come from the grade's own lookup, so the test follows a change of
        // the palette and still catches a card that uses another card's grade.
        EXPECT_EQ(card->p_glow()->GetColor(),
                  pf::Color::FromColor32(Duskwarden::Model::RouletteGoodsGradeExtend::GetGlowColor(grade)));
        EXPECT_EQ(card->p_border()->GetColor(),
                  pf::Color::FromColor32(Duskwarden::Model::RouletteGoodsGradeExtend::GetBorderColor(grade)));
        EXPECT_EQ(card->p_effectBorder()->GetColor(), card->p_border()->GetColor());
    }

    // Shown, a duplicate's shutter plays from its start.
    result->ShowResult();
    // The animation is switched on by showing the page, not by filling it. Started earlier, it
    // could run out while the page is still hidden.
    EXPECT_TRUE(result->p_elevenResult()[2]->p_creditAnimation()->Enabled());
    EXPECT_FALSE(result->p_elevenResult()[0]->p_creditAnimation()->Enabled());

    // Fewer results: the cards past them are hidden. One result: its own card.
    result->SetResult({Drawn(GoodsType::ASSET, "GOLD", "B", 20), Drawn(GoodsType::ASSET, "GEM", "C", 10)});
    // The same page is filled again, so cards left from the eleven before must be hidden and not
    // just overwritten.
    EXPECT_TRUE(result->p_elevenResult()[1]->gameObject()->ActiveSelf());
    EXPECT_FALSE(result->p_elevenResult()[2]->gameObject()->ActiveSelf());
    result->SetResult({Drawn(GoodsType::CHARACTER_SKIN, "10102", "S", 200, true, 1.0f)});
    // Each layout switches the other off; with both on, the single card would lie over the row.
    EXPECT_TRUE(result->p_one()->ActiveSelf());
    EXPECT_FALSE(result->p_eleven()->ActiveSelf());
    EXPECT_EQ(result->p_oneResult()->p_creditLabel()->Text(), "+200");

    // More results than cards: those with a card are laid out.
    std::vector<ProvideResult> twelve(12, Drawn(GoodsType::ASSET, "GOLD", "B", 20));
    // Twelve results for eleven cards: the twelfth has no card and must not be looked up past the
    // end of the list.
    result->SetResult(twelve);
    for (const auto& card : result->p_elevenResult()) EXPECT_TRUE(card->gameObject()->ActiveSelf());
}

TEST_F(DrawPresentationTest, ATapOnACardOpensTheGoodsDetailsExceptForCurrencies) {
    ZuUIL_TechnologyGacha* screen = Open(DrawProduct("SEASON_ROULETTE", 2));
    GachaResult* result = screen->p_result();
    // Two results use the row of cards, with gold at index 0 and the character skin at index 1.
    result->SetResult({Drawn(GoodsType::ASSET, "GOLD", "B", 20), Drawn(GoodsType::CHARACTER_SKIN, "10102", "S", 200)});
    result->ShowResult();
    ZuUIL_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_purchase();
    ASSERT_NE(popup, nullptr);
    // Put away first, so that its state afterwards can only come from the taps below.
    popup->gameObject()->SetActive(false);
    TapButton(result->p_elevenResult()[0]->gameObject());
    EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "gold has no details";
    TapButton(result->p_elevenResult()[1]->gameObject());
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    // The popup serves purchases as well. Without a product it shows the goods and offers nothing
    // for sale.
    EXPECT_FALSE(popup->p_product().has_value()) << "the goods' details, nothing to buy";
}

// Checks the step before the draw: how the room turns the chosen id into a product, or stays where
// it is when it finds none.
TEST_F(DrawPresentationTest, TheResearchRoomOpensTheDrawWithItsProduct) {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None);
    ZuUIL_Technology* room = ZuUIManager::Instance().p_technologyUI();
    ASSERT_NE(room, nullptr);
    // Without a table there is nothing to open.
    dwtest::TapWidget(room, ZuUIL_Technology::GACHA_BUTTON);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Technology);

    // From here on there are draw products to find, and the same button leads on to the draw.
    DecodeSampleTables({"product"});
    struct Case {
        const char* chosen;
        const char* opened;
    };
    // An empty id means that nothing was chosen, and the room falls back to roulette_vp_1. A
    // chosen id is passed on as it is.
    const Case cases[] = {{"", "roulette_vp_1"}, {"roulette_season_11", "roulette_season_11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        // Each round has to start in the room, because the one before it ended on the draw screen.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None);
        room->SetGachaProductId(c.chosen);
        dwtest::TapWidget(room, ZuUIL_Technology::GACHA_BUTTON);
        ASSERT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_TechnologyGacha);
        ZuUIL_TechnologyGacha* screen = ZuUIManager::Instance().p_technologyGachaUI();
        ASSERT_TRUE(screen->p_gachaProduct().has_value());
        EXPECT_EQ(screen->p_gachaProduct()->productId, c.opened);
    }
    // An id that names no draw product opens nothing.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None);
    // The room has to refuse an id of another kind of product and not pass it to a screen that can
    // only draw.
    room->SetGachaProductId("character_1_gem");
    dwtest::TapWidget(room, ZuUIL_Technology::GACHA_BUTTON);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Technology);
    // The tables are shared by the whole program and TearDown does not clear them, so they are
    // dropped here for the tests that expect none.
    GameDB::Clear();
}

} // namespace
