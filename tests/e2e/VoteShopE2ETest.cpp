// The vote shop end to end: the client binary signs in as a guest on the
// development server, whose content folder (the test's own: the shipped one
// with the vote's end added to the schedule and a skin sold for 2.5 vote
// stamps added to the store) keeps the vote open. The skin is one of a
// character the guest holds and needs no other skin, so the purchase popup
// offers it. The input script goes from the lobby's menu to the vote, its
// shop, the skin's purchase popup and the purchase. The server is asked
// once, charges 2 of the guest's 5 stamps, and the skin's item then shows it
// owned.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/lib/Json.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"
#include "tests/support/TempDir.h"

namespace {

constexpr long kVoteShopFrames = 4000;
constexpr double kVoteShopSeconds = 120;
// The guest the sign-in makes (routes/users.py).
constexpr int kVoteShopGuest = 8001;
constexpr const char* kVoteShopPhases =
    R"([{"snm": 1, "pha": 101, "bdtm": 1714521600000, "edtm": 1893456000000, "vcn": 3, "srk": 10, "vst": 1},)"
    R"( {"snm": 1, "pha": 200, "bdtm": 1893456000000, "edtm": 1896134400000, "vcn": 0, "srk": 0, "vst": 1}])";
constexpr const char* kVoteShopSkin = R"({"pid": "vote_skin", "pm": 11, "pri": 2.5, "gs": {"c": "4-102", "a": 1}})";

class VoteShopE2E : public e2e::RoadTest {
protected:
    // The shipped content folder, its entries linked, with the schedule and
    // the store's catalogue replaced.
    std::string ShopContent() {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(DW_SOURCE_DIR) / "content";
        const fs::path root = fs::path(content.path()) / "content";
        const std::pair<const char*, const char*> replaced[] = {{"lobby", "votePhases.json"}, {"store", "catalogue.json"}};
        fs::create_directories(root);
        for (const auto& entry : fs::directory_iterator(shipped)) {
            const std::string name = entry.path().filename().string();
            if (name != "lobby" && name != "store") {
                fs::create_directory_symlink(entry.path(), root / name);
                continue;
            }
            fs::create_directories(root / name);
            for (const auto& inner : fs::directory_iterator(entry.path())) {
                bool keep = true;
                for (const auto& [folder, file] : replaced)
                    if (name == folder && inner.path().filename() == file) keep = false;
                if (keep) fs::create_symlink(inner.path(), root / name / inner.path().filename());
            }
        }
        std::ofstream(root / "lobby" / "votePhases.json") << kVoteShopPhases;
        std::ifstream in(shipped / "store" / "catalogue.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string catalogue = text.str();
        const std::size_t products = catalogue.find("\"products\"");
        const std::size_t open = catalogue.find('[', products);
        catalogue.insert(open + 1, std::string(kVoteShopSkin) + ",");
        std::ofstream(root / "store" / "catalogue.json") << catalogue;
        return root.string();
    }
    int PurchasesOf(const std::string& path) const {
        const pf::JsonValue all = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
        int count = 0;
        for (std::size_t i = 0; i < all.Size(); ++i)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path) ++count;
        return count;
    }

    dwtest::TempDir content;
};

TEST_F(VoteShopE2E, ASkinBoughtWithVoteStampsIsAskedOnceAndThenShownOwned) {
    StartServer({}, {"--content", ShopContent()});
    const std::string script = std::string(e2e::kLoginPopupsClosed) + e2e::kLobbyGuidesSkipped +
                               " tap BTN_Hamburger when shows UIL_EventBanner_Normal; tap BTN_Vote;"
                               " tap UIL_Vote/Button_Shop;"
                               " view when shows PriceInfo/Label_Price reading 2.5;"
                               " tap UIL_Vote_Shop_Item when shows PriceInfo/Label_Price reading 2.5;"
                               " tap UIL_Purchase_Popup/Button_Purchase;"
                               " view when shows UIL_Vote_Shop_Item/Have";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kVoteShopFrames, "none"), kVoteShopSeconds);
    const std::string tail = Tail(run.out);
    ASSERT_TRUE(Has(run, "script: step 12 view")) << "every step ran\n" << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 2u) << tail;

    // Before: the season row's skin at the price as sent, the credit row's
    // exchange beside it.
    const std::string before = e2e::ViewBlock(views[0], "UIL_Vote_Shop");
    ASSERT_FALSE(before.empty()) << views[0];
    const std::string skinBefore = e2e::ViewBlock(before, "UIL_Vote_Shop_Item");
    EXPECT_EQ(e2e::ViewLabel(skinBefore, "Label_Price"), "2.5") << skinBefore;
    EXPECT_TRUE(e2e::ViewBlock(skinBefore, "Have").empty()) << skinBefore;
    EXPECT_EQ(e2e::BarCount(views[0], "Common_Icon_Vote_Stamp"), 5) << views[0];

    // After: the same item drawn again as owned, the bar's stamps the server's.
    const std::string after = e2e::ViewBlock(views[1], "UIL_Vote_Shop");
    const std::string skinAfter = e2e::ViewBlock(after, "UIL_Vote_Shop_Item");
    EXPECT_FALSE(e2e::ViewBlock(skinAfter, "Have").empty()) << skinAfter;
    EXPECT_TRUE(e2e::ViewBlock(skinAfter, "PriceInfo").empty()) << skinAfter;
    EXPECT_EQ(e2e::BarCount(views[1], "Common_Icon_Vote_Stamp"), 3) << views[1];
    EXPECT_EQ(PurchasesOf("/vote/shop/purchase/vote_skin"), 1) << "never sent again\n" << tail;
    const pf::JsonValue state = pf::JsonValue::Parse(
        dwtest::DevControl(*server, "/_dev/store/state?userNum=" + std::to_string(kVoteShopGuest)));
    EXPECT_EQ(state.Get("balances").Get("VOTE_STAMP").AsInt64(), 3) << "2.5 shown, 2 charged";
}

} // namespace
