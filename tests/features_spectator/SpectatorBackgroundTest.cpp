// The spectator background: the fixed picture and the camp's music in the
// default view, the followed player's area by day and night in the detail
// view, night falling once, and the shared change handler's life.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/model/MatchSideRecords.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/views/SpectateCommonUI.h"
#include "features/spectator/views/SpectatorDefaultPanel.h"
#include "features/spectator/views/SpectatorDetailPanel.h"
#include "features/spectator/views/Spectator_Background.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/NamedPictures.h"
#include "tests/support/SampleTables.h"

namespace {

// The record holds a single watched player, number 11 in area 1, so the detail view has just one
// player to follow. Only the night flag varies between calls.
Duskwarden::Model::MyInfoData BackgroundRecord(bool night) {
    Duskwarden::Model::MyInfoData record;
    record.mode = static_cast<std::int32_t>(Duskwarden::Model::PlayMode::RANK);
    record.isNight = night;
    Duskwarden::Model::PlayerInformation p;
    p.userNum = 11;
    p.currentFieldType = 1;
    record.observerPlayers.push_back(p);
    return record;
}

// SetUp brings up the model, the background, both panels and the bar, and leaves the default view
// showing. Tests switch views through the bar's toggle and identify a picture by the name
// registered for its texture. By these names "S1" is the fixed picture, "A1" area 1 by day and
// "A1N" the same area by night.
class SpectatorBackgroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterFeaturesSpectator();
        // The field table supplies the area rows; an area without a row falls back to the fixed
        // picture, as a later test shows.
        DecodeSampleTables({"field"});
        // The first update comes before any view is built, so the views find a model when they
        // start.
        Spectator::Update(BackgroundRecord(false), false);
        pf::SceneObject* backgroundRoot = pf::SceneObject::Create("Spectator_Background");
        Spectator_Background::BuildTemplate(*backgroundRoot);
        background = Spectator_Background::inst();
        // The first pair settles the element type for the whole list, so a view added here needs a
        // BuildTemplate with the same signature.
        for (auto [name, build] : {std::pair{"SpectatorDefaultPanel", &SpectatorDefaultPanel::BuildTemplate},
                                   {"SpectatorDetailPanel", &SpectatorDetailPanel::BuildTemplate},
                                   {"SpectateCommonUI", &SpectateCommonUI::BuildTemplate}})
            build(*pf::SceneObject::Create(name));
        Frames(3);
        bar = SpectateCommonUI::inst();
    }
    void TearDown() override {
        Spectator::Destroy();
        // A frame is stepped after the root is destroyed, so removals that wait for the end of a
        // frame happen inside this test.
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) pf::Engine::Current()->Step(0.1f);
    }
    std::string Day() const { return dwtest::NamedPictures::NameOf(background->backgroundImage->MainTexture()); }
    std::string Night() const {
        return dwtest::NamedPictures::NameOf(background->backgroundNightImage->MainTexture());
    }

    // Members are destroyed in reverse order, so the log must stay first: the engine it holds then
    // outlives the pictures.
    dw::test::CapturedLog log; // holds the engine
    dwtest::NamedPictures pictures;
    Spectator_Background* background = nullptr;
    SpectateCommonUI* bar = nullptr;
};

TEST_F(SpectatorBackgroundTest, TheDetailViewShowsTheFollowedAreaAndTheDefaultViewTheFixedPicture) {
    ASSERT_NE(background, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Day(), "S1");
    EXPECT_EQ(Night(), "S1");
    EXPECT_EQ(background->currentFieldType, 0) << "the fixed picture";

    // A full second passes before the toggle; the other tests leave the same gap before each
    // switch of view.
    Frames(10);
    bar->OnClickToggle();
    ASSERT_EQ(bar->State(), SpectateCommonUI::CurrentPanelState::DETAIL);
    EXPECT_EQ(background->currentFieldType, 1);
    EXPECT_EQ(background->targetUserNum, 11);
    EXPECT_EQ(Day(), "A1") << "the area's pictures come at once for a new target";
    EXPECT_EQ(Night(), "A1N");
    EXPECT_EQ(background->backgroundNightImage->GetColor().a, 0.f) << "by day the night picture is clear";

    Spectator::Update(BackgroundRecord(true), false); // night falls
    EXPECT_TRUE(background->IsNight);
    // A second update with the same night record must leave IsNight set and not flip it back.
    Spectator::inst()->eventManager().UpdateAll();
    EXPECT_TRUE(background->IsNight);
    // Called directly, ChangeBackground applies the night at once: the night picture's alpha goes
    // from 0 to 1 without any frames between.
    background->ChangeBackground();
    EXPECT_EQ(background->backgroundNightImage->GetColor().a, 1.f);

    Frames(10);
    bar->OnClickToggle();
    EXPECT_EQ(Day(), "S1") << "back to the fixed picture";
    EXPECT_EQ(background->targetUserNum, 0);
}

TEST_F(SpectatorBackgroundTest, TheDefaultViewsMusicStartsOnceAndNotAtEachModelUpdate) {
    // Music starts are counted through the log: in this scene an attempt to start music leaves a
    // line with this text, so the number of lines stands for the number of starts.
    const auto starts = [this] {
        int n = 0;
        for (const std::string& line : log.Texts()) n += line.find("_soundBgm is Null") != std::string::npos ? 1 : 0;
        return n;
    };
    log.Clear();
    for (int i = 0; i < 3; ++i) Spectator::inst()->eventManager().UpdateAll();
    EXPECT_EQ(starts(), 0) << "the fixed picture is up: its music runs on";
    Frames(10);
    bar->OnClickToggle(); // the area's music
    Frames(10);
    // Clearing here drops the line from the area's music, so only the start on the way back is
    // counted. The update after it must add none, which keeps the total at 1.
    log.Clear();
    bar->OnClickToggle(); // back: the camp's music once
    Spectator::inst()->eventManager().UpdateAll();
    EXPECT_EQ(starts(), 1);
}

// Area 99 stands for any area missing from the field table. Darkening is checked on both pictures,
// and it sets the night one to full alpha as well.
TEST_F(SpectatorBackgroundTest, AnAreaWithoutARowKeepsTheFixedPictureAndDarkeningGreys) {
    background->currentFieldType = 99;
    background->ChangeBackground();
    EXPECT_EQ(Day(), "S1");
    background->SetColorDark();
    EXPECT_EQ(background->backgroundImage->GetColor(), (pf::Color{0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_EQ(background->backgroundNightImage->GetColor(), (pf::Color{0.5f, 0.5f, 0.5f, 1.f}));
}

TEST_F(SpectatorBackgroundTest, TheFadesChangeEventRunsWhileTheBackgroundLives) {
    Frames(10);
    bar->OnClickToggle();
    // The detail view has just loaded area 1, so "S1" can appear only if the handler reads the
    // field again when called and finds no row for 99.
    background->currentFieldType = 99; // the fade's event loads what is current
    SpectatorBackgroundAnimation::OnChange();
    EXPECT_EQ(Day(), "S1");
    pf::Destroy(background->gameObject());
    // Destroy takes effect with the frame, so the handler is checked after one step. It is shared
    // by the whole class and must be empty by then, or it would outlive the background it works
    // on.
    Frames(1);
    EXPECT_FALSE(static_cast<bool>(SpectatorBackgroundAnimation::OnChange));
    // This update runs with the background gone; the test passes if it returns without reaching
    // the removed object.
    Spectator::inst()->eventManager().UpdateAll();
    SUCCEED() << "the removed background is off the hub";
}

} // namespace
