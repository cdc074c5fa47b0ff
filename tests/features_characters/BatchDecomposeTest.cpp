// Decomposing from the goods collection against the development server on
// loopback: one DNA entry through the info view's button and the popup, and
// two entries in one batch (one narrowed in the popup, answered YES); after
// each, the screen's list, the owned goods and the server's own count agree.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/SignatureDB.h"
#include "features/characters/CharactersRegistration.h"
#include "features/characters/collection/ZuUIL_Collection.h"
#include "features/characters/collection/ZuUIL_CollectionBatchDecompose.h"
#include "features/characters/collection/ZuUIL_Collection_Info.h"
#include "features/characters/signature/SignatureApi.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/lib/Json.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Counts = std::map<std::string, int>;

// Drives the collection screen, its info view, the decompose popup and the batch view as a player
// would, with real requests to the development server. SetUp loads a lobby scene, makes the
// screens from their registered templates, puts quiet doubles behind the global screens and signs
// in a fresh user. Each test decomposes DNA and then compares three separate views of the result:
// what the screen lists, what the player's inventory holds and what the server reports.
class NotMatching : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILobbyGlobalUI, public dw::IMatchingUI {
public:
    dw::IMatchingUI* p_matchingUI() override { return this; }
    bool IsWaiting(bool) override { return false; }
    void CancelMatch() override {}
};

class QuietLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float) override { shown = show; }
    bool p_isLoading() const override { return shown; }
    bool shown = false;
};

class BatchDecomposeTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.01f);
        // Both registrations come before the instantiation below, which makes the screens from the
        // templates registered by then.
        RegisterUi();
        RegisterFeaturesCharacters();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        dwtest::LoadTemplateAssetsFromRegistry();
        // One object carries all three doubles for the global screens; each is registered under
        // its own scene key.
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, global->AddComponent<QuietLoading>());
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, global->AddComponent<NotMatching>());
        LocalizationDB::localData.clear();
        // These two texts make up the success message: the name and an amount of 5 give "DNA
        // Sample x5". The other popup texts have no entry, so the tests expect their bare keys in
        // the box.
        LocalizationDB::localData["GoodsName/DNA/DNA_SAMPLE"] = "DNA Sample";
        LocalizationDB::localData["MYBAG_DNA_DECOMPOSITION_POPUP_02"] = "{0} x{1}";
        // The "gs" values are the DNA subtypes under which the tests look up items and counts.
        GameDB::set_signature(std::make_shared<SignatureDB>(pf::FromJson<SignatureDB::Model>(R"({"signatureList": [
            {"cod": 1, "cc": 1, "att": 101, "gs": "Zividu-A_GROWTH"},
            {"cod": 2, "cc": 1, "att": 201, "gs": "Zividu-B_GROWTH"},
            {"cod": 3, "cc": 2, "att": 401, "gs": "Rurad-D_GROWTH"}]})")));
        SignInFreshUser();
        // The first signature request gives the player the sample's DNA:
        // 30 samples, Zividu A 5 and B 2, Rurad D 4.
        ASSERT_EQ(ServerCounts()["Zividu-A_GROWTH"], 5);
    }
    void TearDown() override {
        LocalizationDB::localData.clear();
        RestSessionTest::TearDown();
    }

    // The DNA the server holds for the player, asked anew (the reply also
    // replaces the owned DNA, which changes nothing when they agree).
    Counts ServerCounts() {
        // Stays empty until the callback has run, which tells a reply without any DNA from no
        // reply at all.
        std::optional<SignatureApi::SignatureResult> reply;
        SignatureApi::RequestCharacterDetailInfo(1, [&](const SignatureApi::SignatureResult& r) { reply = r; });
        EXPECT_TRUE(StepUntil([&] { return reply.has_value(); }));
        Counts counts;
        // Without a reply the failure is already recorded and an empty map goes back, so the
        // caller's comparison fails as well instead of reading a missing value.
        if (reply)
            for (const InvenGoods& goods : reply->dnaInvenGoods) counts[goods.subType()] = goods.amount;
        return counts;
    }
    // Reads the inventory held by the client and sends no request, so it shows what the decompose
    // reply alone has left there.
    static Counts OwnedCounts() {
        Counts counts;
        for (const InvenGoods& goods : ZuPlayerInfo::Get().p_invenManager->GetInvenGoodsList(GoodsType::DNA))
            counts[goods.subType()] = goods.amount;
        return counts;
    }
    // The DNA entries the screen lists (the DNA tab, or the batch list without the sample).
    static Counts ListedCounts(ZuUIL_Collection* screen) {
        // Compared as whole maps, an entry left at amount 0 differs from an entry that is gone, so
        // leftovers in the list are noticed.
        Counts counts;
        for (const auto& entry : screen->p_infoList())
            if (entry->invenGoods->goodsType() == GoodsType::DNA) counts[entry->invenGoods->subType()] = entry->invenGoods->amount;
        return counts;
    }
    ZuUIL_Collection* OpenDna() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Collection, ZuE_UI_PART::None);
        // The frame is stepped between opening the screen and choosing the tab.
        engine.Step(1.f / 60.f);
        ZuUIL_Collection* screen = ZuUIManager::Instance().p_collectionUI();
        EXPECT_NE(screen, nullptr);
        if (screen) screen->OnClickTabButton(ZuE_TabSortType::DNA);
        return screen;
    }
    static ZuUIL_CollectionItem* Item(ZuUIL_Collection* screen, const std::string& subType) {
        // A list that is not there is read as an empty one, and items with nothing bound to them
        // are passed over. In both cases the search ends in the recorded failure below.
        for (ZuUIL_CollectionItem* item :
             screen->p_scrollView()->GetItemList<ZuUIL_CollectionItem>(true).value_or(std::vector<ZuUIL_CollectionItem*>{}))
            if (item->p_bindItemInfo() && item->p_bindItemInfo()->invenGoods->subType() == subType) return item;
        ADD_FAILURE() << "no item shows " << subType;
        return nullptr;
    }

    dwtest::RecordingMessageBox* box = nullptr;
};

TEST_F(BatchDecomposeTest, OneEntryThroughTheInfoViewAndThePopup) {
    ZuUIL_Collection* screen = OpenDna();
    ASSERT_NE(screen, nullptr);
    ZuUIL_CollectionItem* item = Item(screen, "Rurad-D_GROWTH");
    ASSERT_NE(item, nullptr);
    // The click chooses the entry that the info view then decomposes.
    item->Click();
    screen->p_itemInfoView()->DecomposeDna();
    auto* popup = ZuUIPopupManager::Instance().p_collectionDecompose();
    ASSERT_TRUE(popup && popup->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->p_isBatch());
    // Two presses select 2 of the 4 Rurad D samples held, so 2 must remain.
    popup->OnPlusStep();
    popup->OnPlusStep();
    ASSERT_EQ(popup->p_decomposeDnaAmount(), 2.f);
    popup->OnClickDecompose();
    // Waits on the list itself and not on the reply, because the list is what has to change.
    // Asking for a missing subtype gives 0 here and adds it only to the temporary map.
    ASSERT_TRUE(StepUntil([&] { return ListedCounts(screen)["Rurad-D_GROWTH"] == 2; }))
        << "the screen redraws from the reply's inventory event";
    EXPECT_TRUE(StepUntil([&] { return !popup->gameObject()->ActiveSelf(); })) << "closed on success";

    // Each DNA taken apart yields one sample: 30 + 2 = 32, while Rurad D goes from 4 to 2 and the
    // others stay as they were.
    const Counts expected = {{"DNA_SAMPLE", 32}, {"Rurad-D_GROWTH", 2}, {"Zividu-A_GROWTH", 5}, {"Zividu-B_GROWTH", 2}};
    EXPECT_EQ(ListedCounts(screen), expected);
    EXPECT_EQ(OwnedCounts(), expected);
    // The server is asked last because its reply replaces the owned DNA. Asked earlier, it could
    // cover up a wrong amount in the inventory before OwnedCounts had read it.
    EXPECT_EQ(ServerCounts(), expected);
}

TEST_F(BatchDecomposeTest, TwoEntriesInOneBatchOneOfThemNarrowedInThePopup) {
    ZuUIL_Collection* screen = OpenDna();
    ASSERT_NE(screen, nullptr);
    screen->OnClickManage();
    ASSERT_TRUE(screen->p_isBatchMode());
    // A click in batch mode takes the entry at its full amount, so the two clicks make 5 + 2 = 7.
    Item(screen, "Zividu-A_GROWTH")->Click();
    Item(screen, "Zividu-B_GROWTH")->Click();
    ZuUIL_CollectionBatchInfoView* view = screen->p_batchInfoView();
    ASSERT_EQ(view->p_batchAmount(), 7);

    Item(screen, "Zividu-A_GROWTH")->OnClickBatchInteraction();
    auto* popup = ZuUIPopupManager::Instance().p_collectionDecompose();
    ASSERT_TRUE(popup && popup->p_isBatch());
    // The popup starts from the 5 already chosen, and two steps down leave 3.
    popup->OnMinusStep();
    popup->OnMinusStep();
    // In batch mode this button only sets the entry's share: the total falls from 7 to 5 without a
    // frame being stepped, and the request waits for the batch view's own button.
    popup->OnClickDecompose();
    ASSERT_EQ(view->p_batchAmount(), 5) << "3 of Zividu A and 2 of B";

    view->OnClickBatchDecompose();
    // The first box is the question. The answer leads to a second one, so the count of boxes tells
    // when the batch is through.
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().message, "MYBAG_DNA_DECOMPOSITION_POPUP_03");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::YES_NO);
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_TRUE(StepUntil([&] { return box->shown.size() == 2; })) << "the success box";
    EXPECT_EQ(box->Last().message, "DNA Sample x5");
    EXPECT_EQ(box->Last().title, "MYBAG_DNA_DECOMPOSITION_POPUP_01");

    EXPECT_TRUE(screen->p_isBatchMode());
    // The screen stays in batch mode, but the entries just used must not remain checked for the
    // next batch.
    for (const auto& entry : screen->p_infoList()) EXPECT_FALSE(entry->isBatchCheck);
    // Three of A and two of B give five samples, 30 + 5 = 35. A keeps 2, and B, used up, has no
    // entry at all.
    const Counts expected = {{"DNA_SAMPLE", 35}, {"Rurad-D_GROWTH", 4}, {"Zividu-A_GROWTH", 2}};
    EXPECT_EQ(ListedCounts(screen), expected);
    EXPECT_EQ(OwnedCounts(), expected);
    EXPECT_EQ(ServerCounts(), expected);
}

} // namespace
