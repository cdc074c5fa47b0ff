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
#include "tests/support/RestSessionTest.h"

namespace {

class ResearchPagesServer : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        SignInFreshUser();
    }

    const std::vector<PerkApi::PerkPreset>& Pages() { return *ZuPlayerInfo::Get().p_perkPresetList; }

    // Buys one page; false when the server refused (no callback came).
    bool Buy() {
        std::optional<PerkApi::PerkResult> reply;
        PerkApi::RequestAddNewPerk([&](const PerkApi::PerkResult& r) { reply = r; });
        return StepUntil([&] { return reply.has_value(); });
    }

    // The server's refusal of a request the wrappers would swallow.
    std::optional<RequestDelegateError> Refusal(PerkApi::RequestPtr request) {
        std::optional<RequestDelegateError> error;
        bool done = false;
        RequestDelegate::request<PerkApi::PerkResult>(
            std::move(request), false,
            [&](std::optional<RequestDelegateError> e, std::optional<PerkApi::PerkResult>) {
                error = std::move(e);
                done = true;
            });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return error;
    }

    bool Save(const PerkApi::PerkPreset& page) {
        std::optional<PerkApi::PerkResult> reply;
        PerkApi::RequestPerkUpdate(page, [&](const PerkApi::PerkResult& r) { reply = r; });
        return StepUntil([&] { return reply.has_value(); });
    }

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

    for (int bought = 2; bought <= 8; ++bought) {
        ASSERT_TRUE(Buy()) << "page " << bought;
        ASSERT_EQ(Pages().size(), static_cast<std::size_t>(bought));
        const PerkApi::PerkPreset& last = Pages().back();
        EXPECT_EQ(last.userNum, userNum);
        EXPECT_EQ(last.category, 0) << "a bought page has no perks yet";
        EXPECT_NE(last.num, Pages()[bought - 2].num) << "each page has its own number";
    }
    EXPECT_TRUE(Refusal(PerkApi::AddNew(userNum)).has_value()) << "a ninth page is refused";
    bool listed = false;
    PerkApi::RequestGetPerkAllList([&](const PerkApi::PerkResult&) { listed = true; });
    ASSERT_TRUE(StepUntil([&] { return listed; }));
    EXPECT_EQ(Pages().size(), 8u);
}

TEST_F(ResearchPagesServer, ASaveOfAPageNotOwnedIsRefused) {
    FetchPotentials();
    const PerkApi::PerkPreset own = Pages()[0];
    EXPECT_TRUE(Refusal(PerkApi::Update(userNum, PerkApi::PerkPreset(own.num + 5, userNum, "x", 1, 2, 3))));
    // Another user's page number is not this user's page either.
    EXPECT_TRUE(Refusal(PerkApi::Update(userNum, PerkApi::PerkPreset(own.num + 10, userNum, "x", 1, 2, 3))));
    FetchPotentials();
    EXPECT_EQ(Pages()[0].name, "DEFAULT");
}

TEST_F(ResearchPagesServer, ASaveReplacesThePageOfItsNumberAndTheListsAgree) {
    ASSERT_TRUE(Buy());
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
#include "tests/lobby/ResearchFixture.h"
#include "tests/support/RecordingMessageBox.h"
#include "ui/UiRegistration.h"

namespace {

class ResearchPurchaseServer : public ResearchPagesServer {
protected:
    void SetUp() override {
        ResearchPagesServer::SetUp();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        RegisterUi();
        RegisterNet();
        RegisterLobbyResearch();
        auto& core = dw::CoreHooks::Get();
        core.loadTemplateAsset = [](const std::string& name) { return pf::Resources::Load<pf::Template>(name); };
        core.loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::Instantiate(source) : nullptr;
        };
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ProductDB::Model model;
        for (int i = 0; i < 8; ++i) {
            model.products.emplace_back(ZuUIL_ExperimentPart_Perk::PurchaseProductId(i), std::nullopt);
            model.products.back().price = 100.5f; // rounds to the even 100
        }
        GameDB::set_product(std::make_shared<ProductDB>(model));
        GameDB::set_perk(dwtest::ResearchPerkTable());
        dw::LobbyHooks::Get().simplePurchasePopupSetMessage =
            [this](const std::string&, Duskwarden::Model::PurchaseMethod, const std::string& price,
                   std::function<void()> confirm) {
                offeredPrice = price;
                this->confirm = std::move(confirm);
            };
        FetchPotentials();
        part = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UIL_Experiment"))
                   ->GetComponent<ZuUIL_Experiment>()
                   ->p_partPerk();
        part->SetData(Pages(), std::nullopt);
    }

    void TearDown() override {
        dw::LobbyHooks::Get() = {};
        ZuUIPopupManager::Instance().Clear();
        GameDB::Clear();
        ResearchPagesServer::TearDown();
    }

    void ClickPurchaseSlot() {
        part->GetIndexResearchItem(part->p_slotCount() - 1)->GetComponent<ZuUIL_Experiment_PerkItem>()->OnClick_Btn();
    }

    dwtest::RecordingMessageBox* box = nullptr;
    ZuUIL_ExperimentPart_Perk* part = nullptr;
    std::string offeredPrice;
    std::function<void()> confirm;
};

TEST_F(ResearchPurchaseServer, TooLittleGoldLeadsToTheShopAndBuysNothing) {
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
    ZuPlayerInfo::Get().p_user()->gold = 100;
    ClickPurchaseSlot();
    ASSERT_TRUE(confirm);
    confirm();
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, "상품 구매 성공");
    EXPECT_EQ(part->p_slotCount(), 2) << "the slots wait for the answer";
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_EQ(Pages().size(), 2u);
    EXPECT_EQ(part->p_slotCount(), 3);
    EXPECT_EQ(part->p_selectedPerk()->num, Pages().back().num);
}

} // namespace

#include "lobby/research/ZuUIL_Experiment_Perk_Edit.h"

namespace {

TEST_F(ResearchPurchaseServer, GoingBackFromACompletePageSavesItOnTheServer) {
    auto* editor = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UIL_Experiment_Perk_Edit"))
                       ->GetComponent<ZuUIL_Experiment_Perk_Edit>();
    ASSERT_NE(editor, nullptr);
    const std::int64_t num = Pages()[0].num;
    editor->SetData(false, PerkApi::PerkPreset(num, userNum, "DEFAULT", 30001, 30101, 30201));
    editor->ChangedCustomName("renamed");
    EXPECT_EQ(Pages()[0].name, "DEFAULT") << "a rename waits for the save";
    EXPECT_TRUE(editor->OnBack());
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
    ZuPlayerInfo::Get().p_potentialList.reset();

    auto* potentials = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UIL_Experiment"))
                           ->GetComponent<ZuUIL_Experiment>()
                           ->p_partPotential();
    potentials->_ChangePart();
    ASSERT_TRUE(StepUntil([&] { return !potentials->p_classicItems().empty(); }));
    ASSERT_EQ(potentials->p_classicItems().size(), 1u) << "the run-out potential is not listed";
    EXPECT_EQ(potentials->p_classicItems()[0]->p_itemData().userPotentialSkill.skillId, 6001);
    EXPECT_TRUE(potentials->p_classicItems()[0]->p_isSelected());
    EXPECT_TRUE(potentials->p_teamItems().empty());
}

} // namespace
