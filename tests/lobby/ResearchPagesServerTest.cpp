// The perk-page requests against the development server: every user's pages
// live there, eight at most, and each reply replaces the player's list whole.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/player/ZuPlayerInfo.h"
#include "net/api/PerkApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "tests/support/RestSessionTest.h"

namespace {

// Drives real page requests for a newly signed-in user, so each test begins with that user's own
// pages. The helpers share one pattern: send a request, let its callback set a local, and step
// frames until that local changes. What a test then reads through Pages() is the player's list as
// the last reply left it, so a test has to fetch or buy before it looks.
class ResearchPagesServer : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        SignInFreshUser();
    }

    // Dereferences an optional, so the list must hold a value: after a reset(), a reply has to
    // fill it before this is called. The reference is to the live list, and a later reply replaces
    // the content, so take a copy of a page that has to outlive the next request.
    const std::vector<PerkApi::PerkPreset>& Pages() { return *ZuPlayerInfo::Get().p_perkPresetList; }

    // Buys one page; false when the server refused (no callback came).
    bool Buy() {
        std::optional<PerkApi::PerkResult> reply;
        PerkApi::RequestAddNewPerk([&](const PerkApi::PerkResult& r) { reply = r; });
        // The wrapper's callback runs on success alone, so a refusal shows up here as StepUntil
        // giving up. Use Refusal() when the error itself matters.
        return StepUntil([&] { return reply.has_value(); });
    }

    // The server's refusal of a request the wrappers would swallow.
    std::optional<RequestDelegateError> Refusal(PerkApi::RequestPtr request) {
        std::optional<RequestDelegateError> error;
        // A separate flag is needed because an empty error means the request succeeded. Testing
        // the error alone could not tell "answered without error" from "not answered yet".
        bool done = false;
        RequestDelegate::request<PerkApi::PerkResult>(
            std::move(request), false,
            [&](std::optional<RequestDelegateError> e, std::optional<PerkApi::PerkResult>) {
                error = std::move(e);
                done = true;
            });
        // EXPECT rather than ASSERT, because the fatal form needs a function returning void. A
        // request that is never answered therefore fails the test here and still returns an empty
        // error.
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return error;
    }

    // True once the success callback has run; by then the reply has also replaced the player's
    // list, so callers can read Pages() straight away.
    bool Save(const PerkApi::PerkPreset& page) {
        std::optional<PerkApi::PerkResult> reply;
        PerkApi::RequestPerkUpdate(page, [&](const PerkApi::PerkResult& r) { reply = r; });
        return StepUntil([&] { return reply.has_value(); });
    }

    // Used for its side effect: the potential-list reply carries the perk pages too, which makes
    // Pages() readable. The ASSERT leaves this helper only, so the calling test goes on after a
    // failure.
    void FetchPotentials() {
        bool done = false;
        UserApi::RequestPotentialList([&](const UserApi::PotentialSkillListResult&) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }
};

TEST_F(ResearchPagesServer, APlayerStartsWithOnePageAndBuysUpToEight) {
    FetchPotentials();
    ASSERT_EQ(Pages().size(), 1u);
    EXPECT_EQ(Pages()[0].name, "DEFAULT");

    // The counter is the number of pages owned after the purchase, not the number of purchases. It
    // starts at 2 because the default page is already there, which makes seven purchases in all.
    for (int bought = 2; bought <= 8; ++bought) {
        ASSERT_TRUE(Buy()) << "page " << bought;
        ASSERT_EQ(Pages().size(), static_cast<std::size_t>(bought));
        const PerkApi::PerkPreset& last = Pages().back();
        EXPECT_EQ(last.userNum, userNum);
        EXPECT_EQ(last.category, 0) << "a bought page has no perks yet";
        // Compares the new page with the one before it: when bought is 2, the last page is index 1
        // and this reads index 0.
        EXPECT_NE(last.num, Pages()[bought - 2].num) << "each page has its own number";
    }
    EXPECT_TRUE(Refusal(PerkApi::AddNew(userNum)).has_value()) << "a ninth page is refused";
    // The list is asked for again so that the count of eight comes from the server after the
    // refusal, not from what the seventh purchase left on the client.
    bool listed = false;
    PerkApi::RequestGetPerkAllList([&](const PerkApi::PerkResult&) { listed = true; });
    ASSERT_TRUE(StepUntil([&] { return listed; }));
    EXPECT_EQ(Pages().size(), 8u);
}

TEST_F(ResearchPagesServer, ASaveOfAPageNotOwnedIsRefused) {
    FetchPotentials();
    // A copy, not a reference, since the later fetch replaces the list this page comes from.
    const PerkApi::PerkPreset own = Pages()[0];
    EXPECT_TRUE(Refusal(PerkApi::Update(userNum, PerkApi::PerkPreset(own.num + 5, userNum, "x", 1, 2, 3))));
    // Another user's page number is not this user's page either.
    EXPECT_TRUE(Refusal(PerkApi::Update(userNum, PerkApi::PerkPreset(own.num + 10, userNum, "x", 1, 2, 3))));
    // Reads the pages back from the server, so the name check covers what is stored there and not
    // a client list that the refused saves never reached.
    FetchPotentials();
    EXPECT_EQ(Pages()[0].name, "DEFAULT");
}

TEST_F(ResearchPagesServer, ASaveReplacesThePageOfItsNumberAndTheListsAgree) {
    // No fetch is needed first: the reply to the purchase brings the whole list, with the default
    // page at index 0 and the bought one at index 1.
    ASSERT_TRUE(Buy());
    // The page number is what the server matches on. It is taken from the bought page, while the
    // name and the three perk ids are new, so a save landing on the wrong page would show in
    // either entry.
    PerkApi::PerkPreset edited(Pages().back().num, userNum, "mine", 30001, 30101, 30201);
    ASSERT_TRUE(Save(edited));
    ASSERT_EQ(Pages().size(), 2u);
    EXPECT_EQ(Pages()[1].name, "mine");
    EXPECT_EQ(Pages()[1].category, 30001);
    EXPECT_EQ(Pages()[1].baseFirst, 30101);
    EXPECT_EQ(Pages()[1].baseSecond, 30201);
    EXPECT_EQ(Pages()[0].name, "DEFAULT") << "the other page is untouched";

    // The potential list carries the same pages, so opening that tab keeps the save.
    ZuPlayerInfo::Get().p_perkPresetList.reset();
    // With the list emptied just before, the name "mine" can only have come from this reply.
    FetchPotentials();
    ASSERT_EQ(Pages().size(), 2u);
    EXPECT_EQ(Pages()[1].name, "mine");
}

} // namespace

// The purchase slot of the research screen buying against the server.
#include "core/Hooks.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "lobby/LobbyHooks.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/research/ZuUIL_Experiment.h"
#include "lobby/research/ZuUIL_ExperimentPart_Perk.h"
#include "net/NetRegistration.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "lobby/research/ZuUIL_Experiment_Perk_Edit.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"
#include "tests/lobby/ResearchFixture.h"
#include "tests/support/RecordingMessageBox.h"
#include "ui/UiRegistration.h"

namespace {

class ResearchPurchaseServer : public ResearchPagesServer {
protected:
    void SetUp() override {
        ResearchPagesServer::SetUp();
        dwtest::LoadResearchScreenScene();
        // Registered under the message box's global id, so messages the screen shows are recorded
        // here, where tests can read them and choose the answer.
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ProductDB::Model model;
        // One product for each page index from 0 to 7, matching the eight pages a user may hold.
        for (int i = 0; i < 8; ++i) {
            model.products.emplace_back(ZuUIL_ExperimentPart_Perk::PurchaseProductId(i), std::nullopt);
            model.products.back().price = 100.5f; // rounds to the even 100
        }
        GameDB::set_product(std::make_shared<ProductDB>(model));
        GameDB::set_perk(dwtest::ResearchPerkTable());
        // Nothing is bought when the window opens; the purchase goes on only when a test calls the
        // stored callback. The parameter hides the member of the same name, hence this->confirm.
        dwtest::Play<dw::LobbyShopScreens, dwtest::ShopScreensDouble>().openSimplePurchase =
            [this](const std::string&, Duskwarden::Model::PurchaseMethod, const std::string& price,
                   std::function<void()> confirm) {
                offeredPrice = price;
                this->confirm = std::move(confirm);
            };
        FetchPotentials();
        part = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UIL_Experiment"))
                   ->GetComponent<ZuUIL_Experiment>()
                   ->p_partPerk();
        // Gives the part one page, which makes two slots: the page itself and the purchase slot
        // after it.
        part->SetData(Pages(), std::nullopt);
    }

    void TearDown() override {
        dw::SetRole<dw::LobbyShopScreens>(nullptr);
        ZuUIPopupManager::Instance().Clear();
        GameDB::Clear();
        ResearchPagesServer::TearDown();
    }

    // Relies on the purchase slot being the last one, which holds while the part shows fewer than
    // eight pages: with one page it is index 1, with seven it is index 7.
    void ClickPurchaseSlot() {
        part->GetIndexResearchItem(part->p_slotCount() - 1)->GetComponent<ZuUIL_Experiment_PerkItem>()->OnClick_Btn();
    }

    dwtest::RecordingMessageBox* box = nullptr;
    ZuUIL_ExperimentPart_Perk* part = nullptr;
    std::string offeredPrice;
    std::function<void()> confirm;
};

TEST_F(ResearchPurchaseServer, TooLittleGoldLeadsToTheShopAndBuysNothing) {
    // One below the rounded price of 100. The offer still opens, because the gold is compared only
    // when the player confirms.
    ZuPlayerInfo::Get().p_user()->gold = 99;
    ClickPurchaseSlot();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(offeredPrice, "100");
    confirm();
    EXPECT_EQ(box->Last().form(), "custom");
    EXPECT_EQ(box->Last().message, "금화부족");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    EXPECT_EQ(Pages().size(), 1u);
}

TEST_F(ResearchPurchaseServer, ABoughtPageIsShownSelectedOnceTheBoxIsAnswered) {
    // Exactly the price, the smallest amount that buys.
    ZuPlayerInfo::Get().p_user()->gold = 100;
    ClickPurchaseSlot();
    ASSERT_TRUE(confirm);
    confirm();
    // The request is answered some frames after confirm(), and the success box is the sign that it
    // has been. The slots are still two here; answering the box makes them three, for two pages
    // and the purchase slot.
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, "상품 구매 성공");
    EXPECT_EQ(part->p_slotCount(), 2) << "the slots wait for the answer";
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_EQ(Pages().size(), 2u);
    EXPECT_EQ(part->p_slotCount(), 3);
    EXPECT_EQ(part->p_selectedPerk()->num, Pages().back().num);

    // The editor opens blank on the new page, keeping its number and name.
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Experiment_Perk_Edit);
    ZuUIL_Experiment_Perk_Edit* editor = ZuUIManager::Instance().p_experimentPerkEditUI();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetPerk().num, Pages().back().num);
    EXPECT_EQ(editor->GetPerk().name, Pages().back().name);
    // The new page's category is 0, which the editor treats as no main perk chosen; the right-hand
    // panel is then shown at half opacity.
    EXPECT_FALSE(editor->p_isSetPerkMain());
    EXPECT_FLOAT_EQ(
        editor->gameObject()->transform()->Find("Anchor_C/RightInfo")->gameObject()->GetComponent<pf::ui::Widget>()->Alpha(), 0.5f);
}

} // namespace

#include "lobby/research/ZuUIL_Experiment_Perk_Edit.h"

namespace {

TEST_F(ResearchPurchaseServer, GoingBackFromACompletePageSavesItOnTheServer) {
    auto* editor = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UIL_Experiment_Perk_Edit"))
                       ->GetComponent<ZuUIL_Experiment_Perk_Edit>();
    ASSERT_NE(editor, nullptr);
    const std::int64_t num = Pages()[0].num;
    // The number and name are those of the stored page, but the three perk ids are filled in. A
    // complete page lets the back key save at once instead of showing the message an incomplete
    // one gets.
    editor->SetData(false, PerkApi::PerkPreset(num, userNum, "DEFAULT", 30001, 30101, 30201));
    editor->ChangedCustomName("renamed");
    EXPECT_EQ(Pages()[0].name, "DEFAULT") << "a rename waits for the save";
    EXPECT_TRUE(editor->OnBack());
    // OnBack() returns before the server has replied, so the test waits for the new name to turn
    // up in the player's list, which the reply replaces.
    ASSERT_TRUE(StepUntil([&] { return Pages()[0].name == "renamed"; }));
    EXPECT_EQ(Pages()[0].category, 30001);
    EXPECT_EQ(Pages()[0].num, num);
}

} // namespace

#include "lobby/research/ZuUIL_ExperimentPart_Potential.h"

namespace {

// The server owns the default potential for an hour and a second one with no
// time left; showing the page asks for the list and fills the classic list.
TEST_F(ResearchPurchaseServer, ThePotentialsPageListsWhatTheServerSaysIsLeft) {
    using Duskwarden::Model::Goods;
    using Duskwarden::Model::GoodsType;
    // Products and potentials are joined by a string: the goods id of POT1 and the type of the
    // first potential are both "DEFAULT". Replacing the product table drops the page prices from
    // SetUp, which this test does not use.
    ProductDB::Model model;
    model.products.emplace_back("POT1", Goods(GoodsType::POTENTIAL_SKILL, "DEFAULT", 1));
    model.products.emplace_back("POT2", Goods(GoodsType::POTENTIAL_SKILL, "SECOND", 1));
    Duskwarden::Model::PotentialSkillData first;
    first.type = "DEFAULT";
    first.characterSpecialty = 6001;
    first.playMode = Duskwarden::Model::PlayMode::NORMAL;
    auto second = first;
    second.type = "SECOND";
    second.characterSpecialty = 6002;
    model.potentialSkills = {first, second};
    GameDB::set_product(std::make_shared<ProductDB>(model));
    // SetUp has already fetched this list. Emptying it keeps the page from being filled with that
    // earlier reply.
    ZuPlayerInfo::Get().p_potentialList.reset();

    auto* potentials = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UIL_Experiment"))
                           ->GetComponent<ZuUIL_Experiment>()
                           ->p_partPotential();
    // Called directly because this screen was built from its template and the UI manager does not
    // switch its parts.
    potentials->_ChangePart();
    ASSERT_TRUE(StepUntil([&] { return !potentials->p_classicItems().empty(); }));
    ASSERT_EQ(potentials->p_classicItems().size(), 1u) << "the run-out potential is not listed";
    // 6001 is the characterSpecialty of the "DEFAULT" row, which shows that the server's entry was
    // matched to the right potential.
    EXPECT_EQ(potentials->p_classicItems()[0]->p_itemData().userPotentialSkill.skillId, 6001);
    EXPECT_TRUE(potentials->p_classicItems()[0]->p_isSelected());
    // Both rows have play mode NORMAL, the second by copying the first, so nothing belongs in the
    // team list.
    EXPECT_TRUE(potentials->p_teamItems().empty());
}

} // namespace

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuFirebase.h"
#include "lobby/research/ZuUIL_Experiment_Perk_Edit_Select_Popup.h"
#include "platform/engine/Transform.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

// The client's list is older than the server's: the server already holds
// eight pages when the purchase slot offers a ninth.
TEST_F(ResearchPurchaseServer, ANinthPageRefusedByTheServerLeavesTheSlotsAsTheyWere) {
    // Seven purchases on top of the default page bring the server to its limit of eight.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(Buy());
    std::vector<PerkApi::PerkPreset> stale = Pages();
    stale.pop_back();
    ZuPlayerInfo::Get().p_perkPresetList = stale;
    // Seven pages and the purchase slot make eight slots, so the client still offers a page the
    // server will refuse.
    part->SetData(stale, std::nullopt);
    ASSERT_EQ(part->p_slotCount(), 8);
    std::vector<std::string> errors;
    // A refused purchase runs no success callback, so the error log is what the test waits on.
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Error) errors.emplace_back(text);
    });
    ZuPlayerInfo::Get().p_user()->gold = 100;
    ClickPurchaseSlot();
    ASSERT_TRUE(confirm);
    confirm();
    const bool logged = StepUntil([&] { return !errors.empty(); });
    // Removed before the assertion below, which may leave the test at once: the handler refers to
    // the local errors list and must not outlive it.
    ZuFirebase::SetLineView({});
    ASSERT_TRUE(logged) << "the refusal is logged";
    // A few more frames give a late success box or a late list change the chance to appear before
    // the checks that there is none.
    for (int i = 0; i < 5; ++i) engine.Step(0.016f);
    EXPECT_TRUE(box->shown.empty()) << "no success box";
    EXPECT_EQ(Pages().size(), 7u) << "the client's pages stay as they were";
    EXPECT_EQ(part->p_slotCount(), 8);
    // Index 7 is the eighth slot; having no page in it means it is still the purchase slot.
    EXPECT_FALSE(part->GetIndexResearchItem(7)->GetComponent<ZuUIL_Experiment_PerkItem>()->p_perk().has_value());
    EXPECT_EQ(part->p_selectedPerk()->num, stale[0].num);
}

// The research screen as the lobby reaches it: through the UI manager, its
// tabs, the editor and the back key.
class ResearchScreenFlow : public ResearchPurchaseServer {
protected:
    void SetUp() override {
        ResearchPurchaseServer::SetUp();
        // The fixture's own screen shares the perk page's fill count; this
        // flow uses the screen the UI manager builds.
        part->_ClosePart();
        // Leaves the user with two pages, the default one at index 0 and one without perks at
        // index 1, which the flow tests address by index.
        ASSERT_TRUE(Buy());
        ui().ChangeScene(ZuE_UI_SCENE::L_Experiment, ZuE_UI_PART::L_Experiment_Perk);
        engine.Step(0.016f);
        screen = ui().p_experimentUI();
        ASSERT_NE(screen, nullptr);
        perks = screen->p_partPerk();
    }
    static ZuUIManager& ui() { return ZuUIManager::Instance(); }
    // Reads the marker's own active flag, so the answer does not depend on whether the objects
    // above it are shown.
    bool TabSelected(const char* tab) const {
        return ZuObjectFinder::FindChild(ZuObjectFinder::FindChild(screen->gameObject(), tab), "Selected")->ActiveSelf();
    }
    // Runs 30 frames of 16 ms, about half a second, for screen changes and popups that offer no
    // condition to wait on.
    void Settle() {
        for (int i = 0; i < 30; ++i) engine.Step(0.016f);
    }
    // Opens the selection list and chooses the row with that id.
    void Choose(void (ZuUIL_Experiment_Perk_Edit::*open)(), int id) {
        ZuUIL_Experiment_Perk_Edit* editor = ui().p_experimentPerkEditUI();
        (editor->*open)();
        auto* popup = ZuUIPopupManager::Instance().p_perkSelect();
        ASSERT_NE(popup, nullptr);
        std::vector<ZuUIL_Experiment_Perk_Edit_Select_Item*> items;
        // One popup serves both kinds of choice, so its main rows count only while the Perk_Main
        // panel is active. Without that check, rows of the hidden panel could be clicked.
        if (auto main = popup->p_perkScrollView()->GetItemList<ZuUIL_Experiment_Perk_Edit_Select_Item>(true);
            main && ZuObjectFinder::FindChild(popup->gameObject(), "Perk_Main")->ActiveSelf())
            items = *main;
        for (const auto& item : popup->p_perkNormalItems())
            if (item && item->gameObject()->ActiveInHierarchy()) items.push_back(item.Get());
        // Clicks the first row with the id and leaves. If none matches, the failure is recorded
        // but the calling test carries on.
        for (auto* item : items)
            if (item->p_perk().id == id) {
                item->OnClick_Btn();
                Settle();
                return;
            }
        ADD_FAILURE() << "no choice " << id;
    }

    // The screen the UI manager made, and its perk part below. The inherited part belongs to the
    // fixture's own screen, which SetUp has closed.
    ZuUIL_Experiment* screen = nullptr;
    ZuUIL_ExperimentPart_Perk* perks = nullptr;
};

TEST_F(ResearchScreenFlow, TabsEditorAndBackKeyWalkTheScreens) {
    ASSERT_EQ(Pages().size(), 2u);
    EXPECT_EQ(ui().p_curUIScene(), ZuE_UI_SCENE::L_Experiment);
    EXPECT_TRUE(TabSelected(ZuUIL_Experiment::kTabPerk));
    EXPECT_EQ(perks->p_selectedPerk()->num, Pages()[0].num) << "entering from the lobby selects the first page";

    // The shown tab clicked again changes nothing.
    perks->GetIndexResearchItem(1)->GetComponent<ZuUIL_Experiment_PerkItem>()->OnClick_Btn();
    // The second page was selected just before. A refill would move the selection back to the
    // first page, as happens further down on returning from another tab.
    screen->OnClick_Tab_Perk();
    EXPECT_EQ(perks->p_selectedPerk()->num, Pages()[1].num);

    // Another tab closes the perk page; coming back fills it afresh.
    ZuPlayerInfo::Get().p_potentialList.reset();
    screen->OnClick_Tab_Potential();
    EXPECT_EQ(ui().p_curUIPart(), ZuE_UI_PART::L_Experiment_Potential);
    EXPECT_FALSE(perks->gameObject()->ActiveInHierarchy());
    ASSERT_TRUE(StepUntil([&] { return ZuPlayerInfo::Get().p_potentialList.has_value(); }))
        << "showing the potentials asks for them";
    screen->OnClick_Tab_Perk();
    EXPECT_EQ(perks->p_selectedPerk()->num, Pages()[0].num);

    // The bought page in the editor: chosen perks, saved by the back key.
    const std::int64_t bought = Pages()[1].num;
    perks->GetIndexResearchItem(1)->GetComponent<ZuUIL_Experiment_PerkItem>()->OnClick_Btn();
    perks->gameObject()->transform()->Find("Info/Button_Edit")->gameObject()->GetComponent<ZuUIButton>()->OnClick();
    EXPECT_EQ(ui().p_curUIScene(), ZuE_UI_SCENE::L_Experiment_Perk_Edit);
    ZuUIL_Experiment_Perk_Edit* editor = ui().p_experimentPerkEditUI();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetPerk().num, bought);
    // The bought page is still empty, so going back shows a message and stays in the editor;
    // answering it with OK lets the choosing go on.
    ui().OnBack();
    EXPECT_EQ(box->Last().message, "SB_PERK_12") << "the bought page has no perks yet";
    EXPECT_EQ(ui().p_curUIScene(), ZuE_UI_SCENE::L_Experiment_Perk_Edit);
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    // The main perk comes first and sets the family. Both normal perks chosen next, 30101 and
    // 30202, have category 30001 in the perk table.
    Choose(&ZuUIL_Experiment_Perk_Edit::OnClick_Btn_PerkIconMain, 30001);
    Choose(&ZuUIL_Experiment_Perk_Edit::OnClick_Btn_PerkIconNormal1, 30101);
    Choose(&ZuUIL_Experiment_Perk_Edit::OnClick_Btn_PerkIconNormal2, 30202);
    ui().OnBack();
    // The editor closes only once the save has succeeded, so the scene change also marks the
    // server's reply.
    ASSERT_TRUE(StepUntil([&] { return ui().p_curUIScene() == ZuE_UI_SCENE::L_Experiment; }));
    EXPECT_EQ(ui().p_curUIPart(), ZuE_UI_PART::L_Experiment_Perk);
    EXPECT_TRUE(TabSelected(ZuUIL_Experiment::kTabPerk));
    EXPECT_EQ(perks->p_selectedPerk()->num, bought) << "the saved page is the one shown";
    EXPECT_EQ(perks->p_selectedPerk()->category, 30001);

    // The server holds the save.
    ZuPlayerInfo::Get().p_perkPresetList.reset();
    // The client's list has just been emptied, so the three ids checked below come from the server
    // and not from what the editor left behind.
    bool listed = false;
    PerkApi::RequestGetPerkAllList([&](const PerkApi::PerkResult&) { listed = true; });
    ASSERT_TRUE(StepUntil([&] { return listed; }));
    EXPECT_EQ(Pages()[1].category, 30001);
    EXPECT_EQ(Pages()[1].baseFirst, 30101);
    EXPECT_EQ(Pages()[1].baseSecond, 30202);

    // Back on the research screen leaves it for the lobby screen.
    ui().OnBack();
    EXPECT_EQ(ui().p_curUIScene(), ZuE_UI_SCENE::L_Lobby);
}

} // namespace

namespace {

// The server refuses the save (a page this user does not hold): the editor
// stays with the player's choices, and the list keeps the server's pages.
TEST_F(ResearchScreenFlow, ARefusedSaveKeepsTheEditorAndItsChoices) {
    ui().ChangeScene(ZuE_UI_SCENE::L_Experiment_Perk_Edit, ZuE_UI_PART::None);
    ZuUIL_Experiment_Perk_Edit* editor = ui().p_experimentPerkEditUI();
    ASSERT_NE(editor, nullptr);
    // The page is complete, so the back key goes on to the save and the refusal comes from the
    // server, because of the number alone.
    const PerkApi::PerkPreset foreign(Pages().back().num + 5, userNum, "mine", 30001, 30101, 30201);
    editor->SetData(false, foreign);
    std::vector<std::string> errors;
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Error) errors.emplace_back(text);
    });
    ui().OnBack();
    const bool logged = StepUntil([&] { return !errors.empty(); });
    ZuFirebase::SetLineView({});
    ASSERT_TRUE(logged);
    for (int i = 0; i < 5; ++i) engine.Step(0.016f);
    EXPECT_EQ(ui().p_curUIScene(), ZuE_UI_SCENE::L_Experiment_Perk_Edit);
    EXPECT_EQ(editor->GetPerk().num, foreign.num);
    EXPECT_EQ(editor->GetPerk().baseSecond, 30201);
    ASSERT_EQ(Pages().size(), 2u);
    // The bought page still has no perks: the refused choices reached neither page in the list.
    EXPECT_EQ(Pages()[1].category, 0) << "no page changed";
}

// The player comes back to the research screen again and again (its tabs,
// the editor and back), and a tutorial shows a copy of it over its dimmer:
// the screen keeps its three parts, the copy registers its own, and no part
// is logged as registered twice.
TEST_F(ResearchScreenFlow, ReopeningOrCopyingTheScreenRegistersEachPartOnce) {
    std::vector<std::string> errors;
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Error) errors.emplace_back(text);
    });
    // Each round visits the three parts and the editor, so the screen is left and entered again
    // three times under the same log handler.
    for (int round = 0; round < 3; ++round) {
        ui().ChangeScene(ZuE_UI_SCENE::L_Experiment, ZuE_UI_PART::L_Experiment_Preset);
        Settle();
        ui().ChangeScene(ZuE_UI_SCENE::L_Experiment, ZuE_UI_PART::L_Experiment_Potential);
        Settle();
        ui().ChangeScene(ZuE_UI_SCENE::L_Experiment_Perk_Edit, ZuE_UI_PART::None);
        Settle();
        ui().ChangeScene(ZuE_UI_SCENE::L_Experiment, ZuE_UI_PART::L_Experiment_Perk);
        Settle();
    }
    EXPECT_EQ(ui().p_experimentUI(), screen) << "the screen is made once";
    // Copies the live screen after its parts have registered, so the copy must find the parts
    // under its own object instead of keeping those of the source.
    pf::SceneObject* copyObject = pf::Instantiate(screen->gameObject());
    Settle();
    ZuFirebase::SetLineView({});
    ASSERT_NE(copyObject, nullptr);
    auto* copy = copyObject->GetComponent<ZuUIL_Experiment>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(ui().p_experimentUI(), screen) << "the copy does not stand in for the screen";
    // The casts give both pointers the common base type that the braced list needs; the same
    // checks then run on the original and the copy.
    for (ZuUIScene* owner : {static_cast<ZuUIScene*>(screen), static_cast<ZuUIScene*>(copy)}) {
        EXPECT_EQ(owner->p_partCount(), 3);
        for (ZuE_UI_PART type :
             {ZuE_UI_PART::L_Experiment_Perk, ZuE_UI_PART::L_Experiment_Preset, ZuE_UI_PART::L_Experiment_Potential}) {
            ZuUIPart* part = owner->GetPart(type);
            ASSERT_NE(part, nullptr) << static_cast<int>(type);
            EXPECT_TRUE(part->transform()->IsChildOf(owner->transform()))
                << static_cast<int>(type) << ": each screen drives the parts under its own object";
        }
    }
    // Other error lines are let through; only a report of a part registered twice fails the test.
    for (const std::string& line : errors)
        EXPECT_EQ(line.find("registered twice"), std::string::npos) << line;
}

} // namespace
