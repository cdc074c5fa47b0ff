// The signature requests against the development server on loopback: each
// reply written into the signature cache and the owned goods (whose event
// comes before the caller's callback), the upgrade's merge, the batch that
// leaves the cache alone, the matchmaking guard that sends nothing, a refused
// request that changes nothing but still hides the overlay, and a reply
// arriving after a later one that does not overwrite it.
#include "features/characters/signature/SignatureApi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/characters/CharactersRegistration.h"
#include "features/characters/ZuSignatureManager.h"
#include "net/http/HttpRequest.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Json.h"
#include "tests/support/DevControl.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/MatchingLobbyGlobal.h"

namespace {

using Result = SignatureApi::SignatureResult;
using Type = ZuScript::GameDB::ZuE_SignatureType;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;

using FakeLobbyGlobal = dwtest::MatchingLobbyGlobal;

// Stands in for the loading overlay and records each call as text, such as "show 10" or "hide 10".
// The order and the time can then be compared in one go, and two entries mean one complete
// request.
class FakeLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float closeTime) override {
        shown = show;
        // The time is cut down to whole seconds, so the recorded text does not depend on how a
        // float is printed.
        events.push_back(std::string(show ? "show " : "hide ") + std::to_string(static_cast<int>(closeTime)));
    }
    bool p_isLoading() const override { return shown; }
    bool shown = false;
    std::vector<std::string> events;
};

class SignatureApiTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        RegisterFeaturesCharacters();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        // Lets the lobby scene finish loading before the global objects are created, so they
        // belong to the lobby and are not created ahead of the scene change.
        engine.Step(0.01f);
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        loading = global->AddComponent<FakeLoading>();
        lobby = global->AddComponent<FakeLobbyGlobal>();
        // The requests reach the message box, the overlay and the matchmaking guard through the
        // manager, so the fakes must be registered before a test sends anything.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, lobby);
        SignInFreshUser();
        // The listener is added after sign-in, so inventory changes from signing in do not appear
        // in `order`. From here on it shows whether the inventory event came before or after the
        // callback.
        Inven().AddOnUpdateInven([this] { order.push_back("inventory"); });
    }

    static ZuInvenManager& Inven() { return *ZuPlayerInfo::Get().p_invenManager; }
    static ZuSignatureManager& Cache() { return *ZuSignatureManager::Current(); }

    // The owned DNA by sub type.
    static std::map<std::string, int> Dna() {
        // Sub types serve as keys, so one comparison covers both amounts and absence. Looking up a
        // missing key with [] on the returned copy gives 0, so tests use count() where they must
        // show that an entry is gone.
        std::map<std::string, int> owned;
        for (const InvenGoods& goods : Inven().GetInvenGoodsList(GoodsType::DNA)) owned[goods.subType()] = goods.amount;
        return owned;
    }
    static std::optional<int> Level(int code, Type type) { return Cache().TryGetCharacterSignature(code, type); }

    SignatureApi::Callback Keep(std::optional<Result>& into) {
        // The optional is held by reference and is written when the reply arrives, so it must
        // outlive the request. Filling it is also the signal that the waiting loops look for.
        return [this, &into](const Result& result) {
            order.push_back("callback");
            into = result;
        };
    }
    // Sends through `send` and steps until the reply was handled.
    Result Answered(const std::function<void(SignatureApi::Callback)>& send) {
        std::optional<Result> result;
        send(Keep(result));
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        // A timeout is reported by the EXPECT above without leaving the function, so an empty
        // result is returned to let the test go on to its own checks.
        return result.value_or(Result{});
    }

    dwtest::RecordingMessageBox* box = nullptr;
    FakeLoading* loading = nullptr;
    FakeLobbyGlobal* lobby = nullptr;
    std::vector<std::string> order;
};

TEST_F(SignatureApiTest, EveryPathIsItsMethodAndDecimalSegments) {
    struct Case {
        SignatureApi::RequestPtr request;
        const char* method;
        const char* path;
    };
    // The requests are only built here, not sent. The table fixes the type numbers in the path (A
    // 101, B 201, C 301, D 401), that a class may be given by number or by enum, and that a count
    // of -1 keeps its sign.
    const std::vector<Case> cases = {
        {SignatureApi::CharacterDetailInfo(1), "GET", "/signature/info/1"},
        {SignatureApi::CharacterDetailInfo(Duskwarden::Model::ZuE_CharacterClass::Zahir), "GET", "/signature/info/3"},
        {SignatureApi::MakeCharacterDna(1, Type::A_GROWTH, 0), "GET", "/signature/make/1/101/0"},
        {SignatureApi::MakeCharacterDna(12, Type::D_GROWTH, 9), "GET", "/signature/make/12/401/9"},
        {SignatureApi::UpgradeCharacterDna(1, Type::C_GROWTH), "GET", "/signature/upgrade/1/301"},
        {SignatureApi::DecomposeCharacterDna(2, Type::B_GROWTH, 3), "GET", "/signature/decompose/2/201/3"},
        {SignatureApi::DecomposeCharacterDna(2, Type::B_GROWTH, -1), "GET", "/signature/decompose/2/201/-1"},
        {SignatureApi::BatchDecomposeCharacterDna({}), "POST", "/signature/decompose/batch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.request->Method(), c.method);
        EXPECT_EQ(c.request->Url(), server->url(c.path));
    }
}

TEST_F(SignatureApiTest, InfoFillsTheCacheAndReplacesTheOwnedDnaBeforeTheCallback) {
    // Both goods exist only on this side, so the reply lists neither. The DNA must vanish while
    // the ticket stays, which shows that the replacement is limited to DNA. Passing false keeps
    // these updates out of `order`, where exactly two entries are expected.
    Inven().Update(InvenGoods(GoodsType::DNA, "Zahir-A_GROWTH", 1), false);
    Inven().Update(InvenGoods(GoodsType::TICKET, "LABYRINTH_TICKET", 2), false);
    const Result reply = Answered([](auto done) { SignatureApi::RequestCharacterDetailInfo(1, done); });
    EXPECT_EQ(order, (std::vector<std::string>{"inventory", "callback"}));
    EXPECT_EQ(reply.characterSignatureList.size(), 4u);
    EXPECT_EQ(Level(1, Type::A_GROWTH), 2);
    EXPECT_EQ(Level(1, Type::B_GROWTH), 0);
    EXPECT_EQ(Dna(), (std::map<std::string, int>{{"DNA_SAMPLE", 30}, {"Rurad-D_GROWTH", 4}, {"Zividu-A_GROWTH", 5},
                                                 {"Zividu-B_GROWTH", 2}}))
        << "owned DNA the reply does not list is gone";
    EXPECT_NE(Inven().GetInvenGoods(GoodsType::TICKET, "LABYRINTH_TICKET"), nullptr) << "other goods stay";
    EXPECT_TRUE(loading->events.empty()) << "info shows no overlay";
}

TEST_F(SignatureApiTest, UpgradeMergesTheDnaDropsWhatItUsedUpAndMakeReplacesIt) {
    Answered([](auto done) { SignatureApi::RequestCharacterDetailInfo(1, done); });
    // The server does not know of this DNA, which makes it a marker for the two ways of applying a
    // reply: it survives the upgrade's merge and is removed by the replacement after a make.
    Inven().Update(InvenGoods(GoodsType::DNA, "Zahir-A_GROWTH", 1), false);
    loading->events.clear();

    // Zividu's B DNA: 2, an upgrade costs 2.
    Answered([](auto done) { SignatureApi::RequestUpgradeCharacterDna(1, Type::B_GROWTH, done); });
    EXPECT_EQ(Level(1, Type::B_GROWTH), 1);
    EXPECT_EQ(loading->events, (std::vector<std::string>{"show 10", "hide 10"}));
    std::map<std::string, int> owned = Dna();
    // Two DNA minus the cost of 2 leaves 0, and an amount of 0 must remove the entry and not leave
    // it in the list. That is why the test uses count() here.
    EXPECT_EQ(owned.count("Zividu-B_GROWTH"), 0u) << "the upgrade used it up";
    EXPECT_EQ(owned["Zahir-A_GROWTH"], 1) << "DNA the upgrade reply does not list stays";

    // A count of 0 is sent as it is: nothing made, the DNA replaced.
    Answered([](auto done) { SignatureApi::RequestMakeCharacterDna(1, Type::A_GROWTH, 0, done); });
    owned = Dna();
    EXPECT_EQ(owned.count("Zahir-A_GROWTH"), 0u);
    EXPECT_EQ(owned["DNA_SAMPLE"], 30);
    // Six samples at 3 for each DNA make 2, and the samples fall from 30 to 24.
    Answered([](auto done) { SignatureApi::RequestMakeCharacterDna(1, Type::C_GROWTH, 6, done); });
    EXPECT_EQ(Dna()["Zividu-C_GROWTH"], 2);
    EXPECT_EQ(Dna()["DNA_SAMPLE"], 24);
}

TEST_F(SignatureApiTest, WhileMatchmakingRunsDecomposeSendsNothing) {
    lobby->waiting = true;
    bool called = false;
    // Counts what the server has already received, so the later check looks at the difference and
    // does not depend on earlier traffic.
    const int before = Received("/signature/decompose/1/101/1");
    SignatureApi::RequestDecomposeCharacterDna(1, Type::A_GROWTH, 1, [&](const Result&) { called = true; });
    SignatureApi::RequestBatchDecomposeCharacterDna({InvenGoods(GoodsType::DNA, "Zividu-A_GROWTH", 1)},
                                                    [&](const Result&) { called = true; });
    // Gives a request that slipped through a quarter of a second to go out. There is no reply to
    // wait for when nothing is sent, so a fixed number of steps takes the place of the usual wait.
    for (int i = 0; i < 5; ++i) engine.Step(0.05f);
    EXPECT_EQ(lobby->asked, (std::vector<bool>{true, true})) << "the guard shows its blocking box";
    EXPECT_TRUE(loading->events.empty());
    EXPECT_FALSE(called);
    EXPECT_EQ(Received("/signature/decompose/1/101/1"), before);

    // Make and upgrade are not guarded here: their buttons ask themselves.
    Answered([](auto done) { SignatureApi::RequestMakeCharacterDna(1, Type::A_GROWTH, 3, done); });
    // The make was answered while matchmaking was still reported, and the guard was not asked a
    // third time.
    EXPECT_EQ(lobby->asked.size(), 2u);
}

TEST_F(SignatureApiTest, DecomposeTurnsDnaIntoSamplesAndTheBatchLeavesTheCacheAlone) {
    Answered([](auto done) { SignatureApi::RequestCharacterDetailInfo(1, done); });
    Answered([](auto done) { SignatureApi::RequestDecomposeCharacterDna(2, Type::D_GROWTH, 4, done); });
    // A decompose gives back one sample for each DNA: 30 + 4 = 34. All 4 of the D DNA are used, so
    // that entry is gone.
    EXPECT_EQ(Dna()["DNA_SAMPLE"], 34);
    EXPECT_EQ(Dna().count("Rurad-D_GROWTH"), 0u);

    std::vector<InvenGoods> batch;
    for (const InvenGoods& goods : Inven().GetInvenGoodsList(GoodsType::DNA))
        if (goods.subType() == "Zividu-A_GROWTH") {
            // The batch holds copies, so lowering the amount to 2 changes only what is sent, not
            // the owned 5. Afterwards 3 DNA remain and the samples rise from 34 to 36.
            batch.push_back(goods);
            batch.back().amount = 2;
        }
    ASSERT_EQ(batch.size(), 1u);
    const Result reply = Answered([&](auto done) { SignatureApi::RequestBatchDecomposeCharacterDna(batch, done); });
    // The batch reply carries no signatures. Treating the empty list like an info reply would wipe
    // the cached levels, so the next check looks for level 2 still being there.
    EXPECT_TRUE(reply.characterSignatureList.empty());
    EXPECT_EQ(Level(1, Type::A_GROWTH), 2) << "the cached levels are unchanged";
    EXPECT_EQ(Dna()["Zividu-A_GROWTH"], 3);
    EXPECT_EQ(Dna()["DNA_SAMPLE"], 36);
}

TEST_F(SignatureApiTest, ARefusedRequestHidesTheOverlayAndChangesNothing) {
    Answered([](auto done) { SignatureApi::RequestCharacterDetailInfo(2, done); });
    const std::map<std::string, int> owned = Dna();
    // Both records are cleared after the info request, so the waits below can count overlay events
    // from zero and an empty `order` means that no inventory event or kept callback followed.
    loading->events.clear();
    order.clear();
    bool called = false;
    // Rurad owns no A DNA: the upgrade is refused.
    SignatureApi::RequestUpgradeCharacterDna(2, Type::A_GROWTH, [&](const Result&) { called = true; });
    // A refused request does not run its callback, so the test waits for the overlay instead: one
    // show and one hide make two events. The second refusal brings the total to four.
    ASSERT_TRUE(StepUntil([&] { return loading->events.size() == 2; }));
    EXPECT_EQ(loading->events.back(), "hide 10");
    // A decompose of more than is owned, refused the same way.
    SignatureApi::RequestDecomposeCharacterDna(2, Type::D_GROWTH, 9, [&](const Result&) { called = true; });
    ASSERT_TRUE(StepUntil([&] { return loading->events.size() == 4; }));
    EXPECT_FALSE(loading->shown);
    EXPECT_FALSE(called);
    EXPECT_TRUE(order.empty()) << "no inventory event";
    EXPECT_EQ(Dna(), owned);
    EXPECT_EQ(Level(2, Type::A_GROWTH), 0);
}

TEST_F(SignatureApiTest, AReplyArrivingAfterALaterOneDoesNotOverwriteIt) {
    Answered([](auto done) { SignatureApi::RequestCharacterDetailInfo(1, done); });
    // Tells the server to hold back one signature reply, which will be that of the next info
    // request.
    dwtest::DevControl(*server, "/_dev/signature/hold", R"({"count":1})");
    const int before = Received("/signature/info/1");
    std::optional<Result> late;
    SignatureApi::RequestCharacterDetailInfo(1, Keep(late));
    // Waits until the server has the info request before the upgrade is sent. This settles the
    // order of sending and makes sure the single hold is used up by the info and not by the
    // upgrade.
    ASSERT_TRUE(StepUntil([&] { return Received("/signature/info/1") > before; }));
    // The upgrade is sent after the info, and answered first.
    Answered([](auto done) { SignatureApi::RequestUpgradeCharacterDna(1, Type::A_GROWTH, done); });
    EXPECT_EQ(Level(1, Type::A_GROWTH), 3);
    EXPECT_EQ(Dna()["Zividu-A_GROWTH"], 3);
    dwtest::DevControl(*server, "/_dev/signature/release", "{}");
    ASSERT_TRUE(StepUntil([&] { return late.has_value(); }));
    ASSERT_EQ(late->characterSignatureList.size(), 4u);
    // The held reply was made before the upgrade, so it still says level 2 and is handed to its
    // caller as it is. Only the cache and the owned DNA reject it: they keep level 3 and 5 - 2 = 3
    // DNA.
    EXPECT_EQ(late->characterSignatureList[0].level(), 2) << "the caller still gets its reply";
    EXPECT_EQ(Level(1, Type::A_GROWTH), 3) << "the older reply is not applied over the newer";
    EXPECT_EQ(Dna()["Zividu-A_GROWTH"], 3);
}

} // namespace
