// The live log's rows: the play-time stamp, the 22 recycled rows and their
// order, the history's cap, the time label's place with and without pictures, no stale
// pictures in a reused row, and the quiet history while the log is hidden.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/views/SpectateLogPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"
#include "ui/studio/OvikImageRenderer.h"

namespace {

// Covers the edges of the stamp. Times below zero read as zero, part seconds are cut (65432 ms is
// 65 s, so 01:05), and minutes are padded to two digits but may grow longer, as 100:00 shows. In
// the last row the nearest float to 59,999,999 is 60,000,000, so the stamp moves up to the full
// minute.
TEST(SpectateLogStampTest, PlayTimeReadsAsMinutesAndSecondsUncapped) {
    const struct {
        std::int64_t ms;
        const char* stamp;
    } cases[] = {
        {-8000, "[00:00]"},
        {-1, "[00:00]"},
        {0, "[00:00]"},
        {999, "[00:00]"},
        {59999, "[00:59]"},
        {60000, "[01:00]"},
        {65432, "[01:05]"},
        {6000000, "[100:00]"},
        // Single precision: 59,999,999 ms is 60,000 s as a float.
        {59999999, "[1000:00]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpectateLogPanel::LogParagraph(c.ms, "", nullptr).TimeLabel(), c.stamp) << c.ms;
}

class SpectateLogPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // Comes before the template is built, so the spectator's components are registered by the
        // time the panel needs them.
        RegisterFeaturesSpectator();
        root = pf::SceneObject::Create("LogPanel");
        SpectateLogPanel::BuildTemplate(*root);
        panel = root->GetComponent<SpectateLogPanel>();
    }
    // Rows are read after some frames have run, because adding a line does not fill them on the
    // spot; three frames leave room for the redraw.
    void Frames(int n = 3) {
        for (int i = 0; i < n; ++i) pf::Engine::Current()->Step(0.1f);
    }
    void Add(int count, std::int64_t fromMs = 0) {
        for (int i = 0; i < count; ++i) {
            // Time and text both come from the history's size before the line goes in, so line n
            // is stamped n seconds after fromMs. At the cap the size stops growing, so a second
            // line past it would repeat the first one's text.
            const std::int64_t ms = fromMs + 1000 * static_cast<std::int64_t>(panel->logs.size());
            panel->UpdateLog(ms, "line " + std::to_string(panel->logs.size()), nullptr);
        }
        // Runs once after the whole batch, so many lines share one redraw.
        Frames();
    }
    static std::string RowText(SpectateLiveLogItem* row) { return row->messageTable->message->Text(); }
    // Counts the cells switched on, whether or not they hold a texture, so an empty picture counts
    // too.
    static int ShownPictures(SpectateLiveLogItem* row) {
        int shown = 0;
        for (const auto& icon : row->messageTable->imageGrid->cacheIcons)
            shown += icon.renderer->gameObject()->ActiveSelf() ? 1 : 0;
        return shown;
    }

    dw::test::CapturedLog log; // holds the engine
    pf::SceneObject* root = nullptr;
    SpectateLogPanel* panel = nullptr;
};

TEST_F(SpectateLogPanelTest, TwentyTwoRowsShowTheNewestLinesAndRecyclingStartsWithThe23rd) {
    // All rows exist from the template on; lines only fill them and switch them on.
    ASSERT_EQ(panel->logItems.size(), static_cast<std::size_t>(SpectateLogPanel::MAX_ITEM_COUNT));
    for (auto& row : panel->logItems) EXPECT_FALSE(row->gameObject()->ActiveSelf()) << "rows start empty";

    Add(1);
    EXPECT_EQ(RowText(panel->logItems[0].Get()), "line 0") << "the first line shows at the top";
    EXPECT_TRUE(panel->logItems[0]->gameObject()->ActiveSelf());
    EXPECT_FALSE(panel->logItems[1]->gameObject()->ActiveSelf());

    Add(21);
    EXPECT_EQ(panel->logs.size(), 22u);
    EXPECT_FALSE(panel->scrolling) << "22 lines fit the rows";
    EXPECT_EQ(RowText(panel->logItems[0].Get()), "line 21") << "newest first";
    EXPECT_EQ(RowText(panel->logItems[21].Get()), "line 0");
    EXPECT_EQ(panel->logItems[21]->gameObject()->Name(), "000021") << "rows are named by position for the table";

    Add(1);
    EXPECT_TRUE(panel->scrolling) << "the 23rd line turns recycling on";
    EXPECT_EQ(panel->index, 0);
    EXPECT_EQ(RowText(panel->logItems[21].Get()), "line 1") << "the oldest line waits off the rows";

    // 1 + 21 + 1 = 23 lines are in already, so this fills the history exactly to its cap without
    // dropping any.
    Add(static_cast<int>(SpectateLogPanel::MAX_LOG_LINES) - 23);
    ASSERT_EQ(panel->logs.size(), SpectateLogPanel::MAX_LOG_LINES);
    EXPECT_EQ(panel->logs.back().Message(), "line 0") << "at the cap the oldest line stays";
    Add(1);
    EXPECT_EQ(panel->logs.size(), SpectateLogPanel::MAX_LOG_LINES) << "one past the cap lets the oldest go";
    EXPECT_EQ(panel->logs.back().Message(), "line 1");
    // The newest line took its number from the full history, so it equals the cap.
    EXPECT_EQ(panel->logs.front().Message(), "line " + std::to_string(SpectateLogPanel::MAX_LOG_LINES));
    // The true includes rows that are switched off, so a hidden spare row would be counted as
    // well.
    EXPECT_EQ(root->GetComponentsInChildren<SpectateLiveLogItem>(true).size(),
              static_cast<std::size_t>(SpectateLogPanel::MAX_ITEM_COUNT))
        << "no row is ever added";
}

TEST_F(SpectateLogPanelTest, ScrollingPastTheLastRowRecyclesTheFirstIntoTheEnd) {
    Add(30);
    ASSERT_TRUE(panel->scrolling);
    // Kept to show that the very same object turns up at the end, not a new row with the same
    // content.
    SpectateLiveLogItem* first = panel->logItems[0].Get();
    // Scroll down until the last row shows and the first one has left.
    for (int step = 0; step < 200 && panel->index == 0; ++step) {
        // Moves in small steps and stops at the first recycling. The limit of 200 steps turns a
        // list that never recycles into a failed check instead of an endless loop.
        panel->scrollView->MoveRelative(pf::Vector3{0.f, 40.f, 0.f});
        Frames(1);
    }
    ASSERT_EQ(panel->index, 1) << "one row recycled";
    EXPECT_EQ(panel->logItems.back().Get(), first) << "the first row moved to the end";
    EXPECT_EQ(RowText(first), "line 7") << "history line 22 (newest first) fills it";
    EXPECT_EQ(first->gameObject()->Name(), "000021");
}

TEST_F(SpectateLogPanelTest, PicturesMoveTheTimeLabelAndAReusedRowShowsNoStalePicture) {
    pf::Texture2D face(4, 4);
    const std::vector<SpectateLogPicture> pictures{SpectateLogPicture(static_cast<pf::Texture*>(&face)),
                                                   SpectateLogPicture()};
    panel->UpdateLog(1000, "with pictures", &pictures);
    Frames();
    // Kept across the next line on purpose: rows stay in place while the lines move down through
    // them, so this row must swap its pictures for plain text.
    SpectateLiveLogItem* row = panel->logItems[0].Get();
    EXPECT_EQ(row->timeLabel->transform()->LocalPosition().y, SpectateLiveLogItem::TIME_LABEL_IMAGE_Y);
    EXPECT_EQ(ShownPictures(row), 2) << "an empty picture still takes its cell";

    // An empty list, where other tests pass null; the label must go back to its place for plain
    // lines all the same.
    const std::vector<SpectateLogPicture> none;
    panel->UpdateLog(2000, "plain", &none);
    Frames();
    EXPECT_EQ(RowText(row), "plain");
    EXPECT_EQ(row->timeLabel->transform()->LocalPosition().y, SpectateLiveLogItem::TIME_LABEL_SIMPLE_Y);
    EXPECT_EQ(ShownPictures(row), 0) << "the reused row shows no stale picture";
    EXPECT_EQ(row->timeLabel->Text(), "[00:02]");
    // The pictures belong to the line, not the row, and have moved down with it to the second row.
    EXPECT_EQ(ShownPictures(panel->logItems[1].Get()), 2);
    panel->logs.clear(); // the history holds the texture, which goes first
}

TEST_F(SpectateLogPanelTest, AHiddenLogOnlyStoresAndRedrawsWhenAskedAgain) {
    Add(2);
    root->SetActive(false);
    // Goes into the history at once even though the panel is inactive, so nothing logged in the
    // meantime is lost.
    panel->UpdateLog(5000, "while hidden", nullptr);
    Frames();
    EXPECT_EQ(panel->logs.front().Message(), "while hidden");
    // The row still holds the newer of the two lines added before hiding.
    EXPECT_EQ(RowText(panel->logItems[0].Get()), "line 1") << "no redraw while hidden";

    root->SetActive(true);
    // Switched on first and then asked to redraw: the rows are filled from the history, so this
    // one call catches up with what was stored while hidden.
    panel->StartRedraw();
    Frames();
    EXPECT_EQ(RowText(panel->logItems[0].Get()), "while hidden");
}

} // namespace
