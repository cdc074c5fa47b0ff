// The player's collections end to end: the client binary signs in as a guest
// on the development server and the input script drives three screens.
// - The goods collection (the home screen's "BTN_Collection"): one DNA
//   decomposed through the info view and its popup, then two in one batch,
//   one of them narrowed in the popup.
// - The character detail screen's signature page: one signature upgraded,
//   then one DNA made from samples.
// - The skin collection (the menu's "BTN_Collection"): a finished
//   collection claimed; its red dots go out, down to the menu's.
// Each row seeds what it needs through the server's test switches and ends
// by reading the server's state: what the screen shows is what the server
// holds.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/lib/Base64.h"
#include "platform/lib/Format.h"
#include "platform/lib/HttpTransport.h"
#include "platform/lib/Json.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"

namespace {

// The lobby comes at frame 500 to 1,200 (the replies keep real time); each
// row needs some 150 frames after it.
constexpr long kCollectionE2EFrames = 4000;
constexpr double kCollectionE2ESeconds = 120;
// The guest the sign-in makes (routes/users.py).
constexpr int kCollectionGuest = 8001;
// Zividu, the lobby's entered character; the client's signature table has
// his four growth signatures (content/metaData/signature.json).
constexpr int kCollectionZividu = 1;
constexpr const char* kCollectionSample = "DNA_SAMPLE";

// Owned DNA by sub type ("Zividu-A_GROWTH"), or signature levels by type number.
using CollectionCounts = std::map<std::string, int>;

// The decompose popup, reused by the single and the batch decompose.
const std::string kCollectionPopup = "UIL_Collection_Decompose_Popup";

class CollectionE2E : public e2e::RoadTest {
protected:
    // The guest's DNA from the start. The signature service adds its
    // sample's goods (routes/signature.py) only where a code is not owned
    // yet: seeding every code it knows keeps the counts the test's own.
    void SeedDna(const CollectionCounts& dna) {
        std::string goods;
        int number = 301;
        for (const auto& [sub, amount] : dna)
            goods += pf::Format(R"({0}{{"c": "35-{1}", "a": {2}, "n": {3}, "ia": false}})", goods.empty() ? "" : ", ",
                                sub, amount, number++);
        dwtest::DevControl(*server, "/_dev/inven/goods",
                           pf::Format(R"({{"userNum": {0}, "goods": [{1}]}})", kCollectionGuest, goods));
    }
    // The signature service's reply for the character, asked as the guest
    // (a read: "/signature/info" changes nothing once the guest has used
    // the service).
    pf::JsonValue ServerSignatures(int characterClass) const {
        // The session the server reads: these keys in this order (routes/api.py).
        const std::string session = pf::Format(
            R"({{"snm": {0}, "atp": 20, "bpf": 3, "otp": 1, "ovs": "", "avs": "", "gst": true, "snk": "e2e", )"
            R"("dlc": "en", "alc": "en", "mkt": 10, "atb": "", "dloc": ""}})",
            kCollectionGuest);
        pf::HttpRequest request;
        request.url = server->url(pf::Format("/signature/info/{0}", characterClass));
        request.headers = {{"X-Yv-Session", pf::Base64::Encode(session)}};
        request.totalTimeoutMs = 10'000;
        const pf::HttpResult result = pf::HttpTransportPool::Perform(request);
        EXPECT_TRUE(result.error.empty() && result.status == 200) << result.error << " " << result.status;
        const pf::JsonValue reply = pf::JsonValue::Parse(result.body.empty() ? "{}" : result.body);
        EXPECT_EQ(reply.Get("cod").ToString(), "200") << result.body;
        return reply.Get("rst");
    }
    CollectionCounts ServerDna() const {
        CollectionCounts counts;
        const pf::JsonValue goods = ServerSignatures(kCollectionZividu).Get("dnaInvenGoods");
        for (std::size_t i = 0; i < goods.Size(); ++i)
            counts[goods.At(i).Get("c").AsString().substr(3)] = static_cast<int>(goods.At(i).Get("a").AsInt64());
        return counts;
    }
    CollectionCounts ServerLevels() const {
        CollectionCounts levels;
        const pf::JsonValue list = ServerSignatures(kCollectionZividu).Get("characterSignatureList");
        for (std::size_t i = 0; i < list.Size(); ++i)
            levels[list.At(i).Get("type").ToString()] = static_cast<int>(list.At(i).Get("level").AsInt64());
        return levels;
    }
    // The requests of `method` on `path` the server saw.
    int Sent(const std::string& method, const std::string& path) const {
        const pf::JsonValue all = pf::JsonValue::Parse(Requests());
        int count = 0;
        for (std::size_t i = 0; i < all.Size(); ++i)
            if (all.At(i).Get("path").ToString() == path && all.At(i).Get("method").ToString() == method) ++count;
        return count;
    }
    pf::JsonValue BatchBody() const {
        const pf::JsonValue all = pf::JsonValue::Parse(Requests());
        for (std::size_t i = 0; i < all.Size(); ++i)
            if (all.At(i).Get("path").ToString() == "/signature/decompose/batch") return all.At(i).Get("body");
        return {};
    }

    // The amounts the goods collection's list shows ("x30"), in its order.
    static std::vector<int> Listed(const std::string& view) {
        const std::string list = e2e::ViewBlock(e2e::ViewBlock(view, "UIL_Collection"), "ScrollView");
        std::vector<int> amounts;
        const std::string label = "Label_Desc: Label \"";
        for (std::size_t at = list.find(label); at != std::string::npos; at = list.find(label, at + 1)) {
            std::size_t digit = at + label.size();
            while (digit < list.size() && list[digit] != '"' && !std::isdigit(static_cast<unsigned char>(list[digit])))
                ++digit;
            int amount = 0;
            while (digit < list.size() && std::isdigit(static_cast<unsigned char>(list[digit])))
                amount = amount * 10 + (list[digit++] - '0');
            amounts.push_back(amount);
        }
        return amounts;
    }
    static bool HasDot(const std::string& block) { return block.find("Sprite_RedDot:") != std::string::npos; }
};

TEST_F(CollectionE2E, OneDnaDecomposedAndTwoInABatchLeaveTheListAsTheServerCounts) {
    StartServer();
    SeedDna({{kCollectionSample, 30},
             {"Zividu-A_GROWTH", 5},
             {"Zividu-B_GROWTH", 2},
             {"Zividu-C_GROWTH", 7},
             {"Rurad-D_GROWTH", 4}});
    // The list's cards show only their amounts: the seed gives each a
    // different one, so "reading" picks the card. The plus and minus act on
    // their press ("push"). The popup's button takes one click per half
    // second of the frame-driven clock, and both decompositions use it. A
    // view's step ends its frame only when the step after it waits (a tap
    // acts at once): "wait 0.1" keeps the view before the batch mode.
    const std::string script = pf::Format(
        "{1}{2} tap UIL_Lobby/BTN_Collection when shows UIL_EventBanner_Normal; tap BTN_Dna;"
        // One of Zividu C's seven.
        " tap UIL_CollectionItem reading x7;"
        " tap ItemInfo/ButtonTable/Button_Interaction when shows ItemInfo/Label_Amount reading x7;"
        " push {0}/PlusButton; view when shows {0}/DecomposeSlider/DecomposeCountLabel reading 1 / 7; wait 0.1;"
        " tap {0}/DecomposeButton;"
        " view when shows UIL_CollectionItem reading x31; wait 0.1;"
        // Zividu A's five narrowed to three, and B's two, in one batch.
        " tap ManageButton; tap UIL_CollectionItem reading x5; tap UIL_CollectionItem reading x2;"
        " tap BatchAmountInfo reading 5 / 5; push {0}/MinusButton; push {0}/MinusButton; wait 0.5;"
        " tap {0}/DecomposeButton when shows {0}/DecomposeSlider/DecomposeCountLabel reading 3 / 5;"
        " tap BatchInfo/BTN_Decompose when shows BatchInfo/Label_Number reading +5;"
        // Batch mode ends once the batch's reply is in; the DNA tab lists the samples again.
        " tap ManageButton when log [InvenContext.Update] DNA, DNA_SAMPLE, 36;"
        " view when shows UIL_CollectionItem reading x36",
        kCollectionPopup, e2e::kLoginPopupsClosed, e2e::kLobbyGuidesSkipped);
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kCollectionE2EFrames, "none"),
                                              kCollectionE2ESeconds);
    const std::string tail = Tail(run.out);

    ASSERT_TRUE(Has(run, "script: step 26 view")) << "every step ran\n" << tail;
    EXPECT_EQ(run.out.find("pressed by name"), std::string::npos) << "every tap by finger\n" << tail;
    // Listed in the table's order: samples, Zividu A, B, C, then Rurad's
    // DNA, which the client's table has no row of.
    // The popup shows the DNA's character, and no screen of the run shows a text key.
    const std::string popup = e2e::ViewBlock(ViewAfter(run.out, "script: step 11 view"), kCollectionPopup);
    EXPECT_NE(e2e::ViewBlock(popup, "UIL_Dna_Icon").find("CharacterTexture: TextureWidget Fx_Event_Attack_Char_00101"),
              std::string::npos)
        << popup;
    EXPECT_EQ(e2e::LoggedMissingKeys(run.out), std::set<std::string>{});
    const std::string single = ViewAfter(run.out, "script: step 14 view");
    EXPECT_EQ(Listed(single), (std::vector<int>{31, 5, 2, 6, 4})) << single;
    const std::string end = ViewAfter(run.out, "script: step 26 view");
    for (const std::string& view : {single, end})
        EXPECT_EQ(e2e::SpritesWithoutPicture(e2e::ViewBlock(view, "UIL_Collection")), std::vector<std::string>{});
    EXPECT_EQ(Listed(end), (std::vector<int>{36, 2, 6, 4})) << "B's two are gone\n" << end;
    EXPECT_EQ(e2e::CountOf(run.out, ": box \"Decomposition Complete\": You received DNA Sample x5."), 1) << tail;

    const CollectionCounts server = ServerDna();
    EXPECT_EQ(server,
              (CollectionCounts{
                  {kCollectionSample, 36}, {"Zividu-A_GROWTH", 2}, {"Zividu-C_GROWTH", 6}, {"Rurad-D_GROWTH", 4}}));
    EXPECT_EQ(Sent("GET", "/signature/decompose/1/301/1"), 1) << "one of C (type 301)";
    const pf::JsonValue batch = BatchBody();
    ASSERT_EQ(batch.Size(), 2u) << batch.Dump();
    CollectionCounts asked;
    for (std::size_t i = 0; i < batch.Size(); ++i)
        asked[batch.At(i).Get("c").AsString()] = static_cast<int>(batch.At(i).Get("a").AsInt64());
    EXPECT_EQ(asked, (CollectionCounts{{"35-Zividu-A_GROWTH", 3}, {"35-Zividu-B_GROWTH", 2}})) << batch.Dump();
}

TEST_F(CollectionE2E, TheSignaturePageUpgradesOneSignatureAndMakesOneDnaAsTheServerCounts) {
    StartServer();
    // The info replies carry the server's levels (A 2, B 0, C 4, D 1), as
    // the page reads them; 20 of A's DNA cover the client's table's price.
    dwtest::DevControl(*server, "/_dev/characters/signatures", pf::Format(R"({{"userNum": {0}}})", kCollectionGuest));
    SeedDna({{kCollectionSample, 30}, {"Zividu-A_GROWTH", 20}, {"Zividu-B_GROWTH", 2}, {"Rurad-D_GROWTH", 4}});
    // Make takes samples, three for one DNA; a plus adds one sample.
    const std::string script =
        std::string(e2e::kLoginPopupsClosed) + e2e::kLobbyGuidesSkipped +
        " tap BTN_Character when shows UIL_EventBanner_Normal; tap UIL_Character_Item reading Zividu;"
        " tap BTN_Signature; tap Signature_A_Type when shows Signature_A_Type/Level/LevelLabel reading 2;"
        " tap SignatureDetailView/EnhanceButton when shows EnhanceView/RequiredLabel reading Owned 20;"
        " tap CreateTab when shows SelectSignatureIcon/Level/LevelLabel reading 3;"
        " push CreateView/PlusButton; push CreateView/PlusButton; push CreateView/PlusButton;"
        " tap CreateView/CreateButton when shows CreateView/RequiredLabel reading 3 / 30;"
        " view when shows CreateView/AmountLabel reading Owned: 19";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kCollectionE2EFrames, "none"),
                                              kCollectionE2ESeconds);
    const std::string tail = Tail(run.out);

    ASSERT_TRUE(Has(run, "script: step 16 view")) << "every step ran\n" << tail;
    EXPECT_EQ(run.out.find("pressed by name"), std::string::npos) << "every tap by finger\n" << tail;
    const std::string page = e2e::ViewBlock(ViewAfter(run.out, "script: step 16 view"), "SignatureDetailView");
    EXPECT_NE(e2e::ViewBlock(page, "SelectSignatureIcon").find("LevelLabel: Label \"3\""), std::string::npos) << page;
    // The options' names and the type frames are in the content.
    EXPECT_EQ(e2e::LoggedMissingKeys(run.out), std::set<std::string>{});
    EXPECT_EQ(run.out.find("Not Found File!!! : TYPE_"), std::string::npos) << tail;

    const CollectionCounts levels = ServerLevels();
    EXPECT_EQ(levels, (CollectionCounts{{"101", 3}, {"201", 0}, {"301", 4}, {"401", 1}}))
        << "A one up, the others kept";
    const CollectionCounts dna = ServerDna();
    // The upgrade's price is the server's (2), the make's 3 samples per DNA.
    EXPECT_EQ(dna.at("Zividu-A_GROWTH"), 20 - 2 + 1);
    EXPECT_EQ(dna.at(kCollectionSample), 30 - 3);
    EXPECT_NE(page.find(pf::Format("AmountLabel: Label \"Owned: {0}\"", dna.at("Zividu-A_GROWTH"))), std::string::npos)
        << page;
    EXPECT_NE(page.find(pf::Format(" / {0}\"", dna.at(kCollectionSample))), std::string::npos) << "the samples left\n"
                                                                                               << page;
    EXPECT_EQ(Sent("GET", "/signature/upgrade/1/101"), 1);
    EXPECT_EQ(Sent("GET", "/signature/make/1/101/3"), 1);
}

TEST_F(CollectionE2E, AFinishedSkinCollectionIsClaimedOnceAndItsRedDotsGoOut) {
    StartServer();
    // "First Encounter" (1) has both its skins, its 500 gold waiting;
    // "Night Shift" (2) was claimed before.
    dwtest::DevControl(*server, "/_dev/collections",
                       pf::Format(R"({{"userNum": {0}, "collections": [{{"scd": 1, "vl": 2, "rwd": false}}, )"
                                  R"({{"scd": 2, "vl": 2, "rwd": true}}]}})",
                                  kCollectionGuest));
    // A view's step ends its frame only when the step after it waits
    // (a tap acts at once): "wait 0.1" keeps each view before the tap it
    // shows the state for. The menu button takes one click per half second
    // of the frame-driven clock, and is pressed twice.
    const std::string script =
        std::string(e2e::kLoginPopupsClosed) + e2e::kLobbyGuidesSkipped +
        " tap BTN_Hamburger when shows UIL_EventBanner_Normal;"
        " view when shows HamburgerWindow/BTN_Collection; wait 0.1; tap HamburgerWindow/BTN_Collection;"
        " view when shows Reward/Button_Get; wait 0.1; tap Reward/Button_Get;"
        " view when shows UIL_RewardPopup/MessagePivot/Label_Desc reading 500; wait 0.1; tap UIL_RewardPopup/BTN_OK;"
        " tap BTN_Home; wait 0.5; tap BTN_Hamburger when shows UIL_Lobby/BTN_Collection;"
        " view when shows HamburgerWindow/BTN_Collection";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kCollectionE2EFrames, "none"),
                                              kCollectionE2ESeconds);
    const std::string tail = Tail(run.out);

    ASSERT_TRUE(Has(run, "script: step 19 view")) << "every step ran\n" << tail;
    EXPECT_EQ(run.out.find("pressed by name"), std::string::npos) << "every tap by finger\n" << tail;
    const auto menuEntry = [](const std::string& view) {
        return e2e::ViewBlock(e2e::ViewBlock(view, "HamburgerWindow"), "BTN_Collection");
    };
    // Rows by their name: the row's block holds it.
    const auto row = [](const std::string& view, const std::string& name) {
        const std::string grid = e2e::ViewBlock(e2e::ViewBlock(view, "Part_ThemeCollection"), "Grid");
        for (std::size_t at = grid.find("UIL_SkinCollection_ThemeItem"); at != std::string::npos;
             at = grid.find("UIL_SkinCollection_ThemeItem", at + 1)) {
            const std::size_t colon = grid.find(':', at);
            const std::string item = e2e::ViewBlock(grid, grid.substr(at, colon - at), at);
            if (item.find("Label_ThemaName: Label \"" + name + "\"") != std::string::npos) return item;
        }
        return std::string();
    };
    const std::string before = ViewAfter(run.out, "script: step 7 view");
    const std::string tab = ViewAfter(run.out, "script: step 10 view");
    const std::string claimed = ViewAfter(run.out, "script: step 13 view");
    const std::string after = ViewAfter(run.out, "script: step 19 view");

    ASSERT_FALSE(menuEntry(before).empty()) << before;
    EXPECT_TRUE(HasDot(menuEntry(before))) << "the reward waits\n" << menuEntry(before);
    const std::string waiting = row(tab, "First Encounter");
    EXPECT_TRUE(HasDot(waiting) && waiting.find("Label_GetReward: Label \"Claim\"") != std::string::npos) << waiting;
    EXPECT_TRUE(HasDot(e2e::ViewBlock(tab, "BTN_ThemaCollection"))) << tab;

    const std::string done = row(claimed, "First Encounter");
    ASSERT_FALSE(done.empty()) << claimed;
    EXPECT_FALSE(HasDot(done)) << done;
    EXPECT_NE(done.find("Sprite_Clear:"), std::string::npos) << "shown as complete\n" << done;
    EXPECT_EQ(done.find("Button_Get"), std::string::npos) << "nothing more to claim\n" << done;
    EXPECT_FALSE(HasDot(e2e::ViewBlock(claimed, "BTN_ThemaCollection"))) << claimed;
    ASSERT_FALSE(menuEntry(after).empty()) << after;
    EXPECT_FALSE(HasDot(menuEntry(after))) << menuEntry(after);

    const pf::JsonValue state = pf::JsonValue::Parse(
        dwtest::DevControl(*server, pf::Format("/_dev/collections?userNum={0}", kCollectionGuest)));
    EXPECT_EQ(state.Get("claimRequests").AsInt64(), 1) << "sent once";
    EXPECT_EQ(state.Get("claims").AsInt64(), 1);
    const pf::JsonValue records = state.Get("collections");
    for (std::size_t i = 0; i < records.Size(); ++i)
        EXPECT_TRUE(records.At(i).Get("rwd").AsBool()) << records.At(i).Dump();
    const pf::JsonValue store = pf::JsonValue::Parse(
        dwtest::DevControl(*server, pf::Format("/_dev/store/state?userNum={0}", kCollectionGuest)));
    EXPECT_EQ(store.Get("balances").Get("GOLD").AsInt64(), 5000 + 500);
}

} // namespace
