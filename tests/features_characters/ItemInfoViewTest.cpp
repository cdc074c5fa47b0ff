// The goods collection's item info view: the buttons it offers for each kind
// of owned goods, the equip rules of voice packs, monologues, titles and
// cards on small tables, and use, sale and equip against the development
// server, where a failed reply leaves the client as the server knows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/OwnedGoods.h"
#include "data/records/User.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/characters/CharactersRegistration.h"
#include "features/characters/collection/ZuUIL_Collection_Info.h"
#include "net/api/InvenApi.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "tests/features_characters/SkinCollectionWorld.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using View = ZuUIL_CollectionItemInfoView;

// The goods code joins the type's number and the subtype with a dash, so an experience ticket of
// subtype 10001 becomes "27-10001", the same form the server tests write into their JSON. The
// defaults give a single, idle entry with number 0. Tests that plant an entry only on the client
// pass a number of their own.
InvenGoods Owned(GoodsType type, const std::string& subType, bool inUse = false, std::int64_t num = 0, int amount = 1) {
    InvenGoods entry;
    entry.goodsCode = std::to_string(static_cast<int>(type)) + "-" + subType;
    entry.amount = amount;
    entry.num = num;
    entry.isActivated = inUse;
    return entry;
}

// Writes each entry as its subtype, with a star when it is in use, and keeps the order of the
// list. One comparison thus checks every flag and also that no entry was moved, added or dropped.
std::vector<std::string> Flags(const std::vector<InvenGoods>& entries) {
    std::vector<std::string> out;
    for (const InvenGoods& e : entries) out.push_back(e.subType() + (e.isActivated ? "*" : ""));
    return out;
}

// The cosmetic catalogues: voice packs V_A, V_B (class 1's skins), V_C
// (class 2's) and V_X (a skin of nobody); monologues M_A, M_B (Zividu), M_C
// (Rurad); title TITLE_A (code 7); card CARD_A (code 3); music RAIN.
std::string CatalogueFile(const std::string& name) {
    // A voice pack names no character itself: its Code is a skin's code, and the skin leads to the
    // character. V_A (101) and V_B (102) therefore compete with each other, while V_C (201) does
    // not.
    if (name == "CharacterVoiceTypeData.xml")
        return "<CharacterVoiceTypeData>"
               R"(<CharacterVoiceType_V_A Type="V_A" SoundName="SA" Code="101"/>)"
               R"(<CharacterVoiceType_V_B Type="V_B" SoundName="SB" Code="102"/>)"
               R"(<CharacterVoiceType_V_C Type="V_C" SoundName="SC" Code="201"/>)"
               R"(<CharacterVoiceType_V_X Type="V_X" SoundName="SX" Code="999999"/>)"
               "</CharacterVoiceTypeData>";
    // Unlike voice packs, these rows carry the character in CharacterClass, so monologues can be
    // grouped without going through the skin.
    if (name == "MonologueTypeData.xml")
        return "<MonologueTypeData>"
               R"(<MonologueType_M_A Type="M_A" Texture="t" CharacterClass="Zividu" CharacterSkinType="101"/>)"
               R"(<MonologueType_M_B Type="M_B" Texture="t" CharacterClass="Zividu" CharacterSkinType="102"/>)"
               R"(<MonologueType_M_C Type="M_C" Texture="t" CharacterClass="Rurad" CharacterSkinType="201"/>)"
               "</MonologueTypeData>";
    // The title and card catalogues hold one row each. TITLE_B and CARD_Z, which the toggle test
    // also owns, have none, and this shows what happens to goods without a row.
    if (name == "ResearcherTitleTypeData.xml")
        return R"(<ResearcherTitleTypeData><ResearcherTitleType_7 Code="7" Type="TITLE_A" Texture="t"/>)"
               "</ResearcherTitleTypeData>";
    if (name == "MatchingCardTypeData.xml")
        return R"(<MatchingCardTypeData><MatchingCard_BG Code="3" Type="CARD_A" BackgroundType="BG"/>)"
               "</MatchingCardTypeData>";
    if (name == "BgmTypeData.xml")
        return R"(<BgmTypeData><BgmType_RAIN Type="RAIN" FileName="Bgm_Rain"/></BgmTypeData>)";
    if (name == "CharacterSkinData.xml") return skincollectiontest::Catalogue();
    // An empty text stands for a name with no catalogue here.
    return std::string();
}

// Puts the shared tables in place first and then replaces the text loader, so later requests for a
// text asset are answered by CatalogueFile. The loader captures nothing and can outlive this call.
void InstallCatalogues() {
    skincollectiontest::InstallTables({});
    dwtest::CoreRoles().Resources().loadTextAsset =
        [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        const std::string text = CatalogueFile(name);
        // An unknown name is reported as a missing asset rather than as a file of zero bytes.
        if (text.empty()) return std::nullopt;
        return std::vector<std::uint8_t>(text.begin(), text.end());
    };
    // The product table is present but built from an empty model, so code that asks for it finds a
    // table without products.
    GameDB::set_product(std::make_shared<ProductDB>(ProductDB::Model{}));
}

// The view on its own template, with a recording message box.
struct ViewWorld {
    // Needs a running engine, since it loads a scene and creates scene objects. The lobby scene
    // and the message box come before the view, so both are there for the first call a test makes
    // on it.
    void Build() {
        // The lobby's own message box answers only in the lobby scene.
        pf::SceneManager::ClearBuildList();
        // The scene's builder does nothing: only the scene's name and its being loaded matter, and
        // the objects are created by hand below.
        pf::SceneManager::RegisterScene(1, "LobbyScene", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        // From here on, boxes the view asks for through the UI manager land in the recorder, where
        // tests read them and give the player's answer.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        pf::SceneObject* root = pf::SceneObject::Create(View::CHILD_NAME);
        // The order is template, component, Init: the root already carries its template when the
        // view is added and initialised.
        View::BuildTemplate(*root);
        view = root->AddComponent<View>();
        view->Init();
    }
    std::string Caption() const { return view->p_interactionLabel()->Text(); }
    // Reads the button object's own active flag, so an inactive parent would not make it report
    // hidden.
    bool Shown(ZuUIButton* button) const { return button->gameObject()->ActiveSelf(); }

    // Both pointers are null until Build runs. The components belong to their scene objects and
    // are not deleted here.
    dwtest::RecordingMessageBox* box = nullptr;
    View* view = nullptr;
};

// ---------------------------------------------------------------- on tables

class ItemInfoRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallCatalogues();
        world.Build();
    }
    // The localization data, the game tables and the scene list are static and would otherwise
    // carry over into the next test.
    void TearDown() override {
        LocalizationDB::localData.clear();
        GameDB::Clear();
        pf::SceneManager::ClearBuildList();
    }

    // Declared ahead of the world, so the engine is constructed before SetUp creates any scene
    // object.
    pf::Engine engine;
    ViewWorld world;
};

// One view goes through all the rows in turn, so SetData must also undo what the row before left.
// The in-use ticket greys and disables the button, for example, and the idle monologue after it
// needs both reversed.
TEST_F(ItemInfoRulesTest, TheButtonsFollowTheKindAndTheInUseFlag) {
    const struct {
        InvenGoods goods;
        bool shown;
        // Compared for hidden buttons too, so the caption has to be set whether or not the button
        // is shown.
        const char* caption;
        // Kept apart from the grey look. A monologue in use is grey yet enabled, because pressing
        // it again releases it, while a ticket or music in use is grey and disabled.
        bool enabled;
        bool gray;
        bool sale;
    } cases[] = {
        {Owned(GoodsType::EXPERIENCE_TICKET, "10001"), true, "SB_EXPERIENCE_SKIN_01", true, false, true},
        {Owned(GoodsType::EXPERIENCE_TICKET, "10001", true), true, "SB_EXPERIENCE_SKIN_01", false, true, true},
        {Owned(GoodsType::MONOLOGUE, "M_A"), true, "Lobby_LUI/Common/Apply", true, false, false},
        {Owned(GoodsType::MONOLOGUE, "M_A", true), true, "Lobby_LUI/Common/Unequip", true, true, false},
        {Owned(GoodsType::RESEARCHER_TITLE, "TITLE_A", true), true, "Lobby_LUI/Common/Unequip", true, true, false},
        {Owned(GoodsType::CHANGE_TICKET, "NICK"), true, "사용", true, false, false},
        {Owned(GoodsType::DNA, "Zividu-A_GROWTH"), true, "MYBAG_ITEM_STATE_03", true, false, false},
        // A sample is no interaction goods: hidden, and greyed had it shown.
        {Owned(GoodsType::DNA, "DNA_SAMPLE"), false, "MYBAG_ITEM_STATE_03", false, true, false},
        {Owned(GoodsType::BGM, "RAIN"), true, "Lobby_LUI/Common/Apply", true, false, false},
        {Owned(GoodsType::BGM, "RAIN", true), true, "적용중", false, true, false},
        {Owned(GoodsType::ASSET, "GOLD"), false, "Lobby_LUI/Common/Apply", true, false, false},
    };
    for (const auto& c : cases) {
        // The goods code is the same for the idle and the in-use row of a kind, so the trace adds
        // the flag to tell which one failed.
        SCOPED_TRACE(c.goods.goodsCode + (c.goods.isActivated ? " in use" : ""));
        // The view gets a copy of its own and cannot alter the table.
        world.view->SetData(std::make_shared<InvenGoods>(c.goods));
        EXPECT_EQ(world.Shown(world.view->p_interactionButton()), c.shown);
        EXPECT_EQ(world.Caption(), c.caption);
        EXPECT_EQ(world.view->p_isInteractionEnabled(), c.enabled);
        EXPECT_EQ(world.view->p_interactionButton()->IsGrayScale(), c.gray);
        EXPECT_EQ(world.Shown(world.view->p_saleButton()), c.sale);
    }
    // The last row hid the sale button, so this also shows that its label keeps its text while
    // hidden.
    EXPECT_EQ(world.view->p_saleLabel()->Text(), "SB_EXPERIENCE_SKIN_02");
}

TEST_F(ItemInfoRulesTest, ClearingForAnotherEntryLeavesNothingOfThePreviousOne) {
    world.view->SetData(std::make_shared<InvenGoods>(Owned(GoodsType::EXPERIENCE_TICKET, "10001", false, 1, 3)));
    // Without text here first, the checks for empty labels below would pass even if clearing did
    // nothing.
    EXPECT_FALSE(world.view->p_nameLabel()->Text().empty());
    // Null is a valid argument: it unbinds the entry and empties the labels.
    world.view->SetData(nullptr);
    EXPECT_EQ(world.view->p_bindInvenGoods(), nullptr);
    for (pf::ui::Label* label : {world.view->p_typeLabel(), world.view->p_nameLabel(), world.view->p_amountLabel(),
                                 world.view->p_descLabel()})
        EXPECT_EQ(label->Text(), "");
}

TEST_F(ItemInfoRulesTest, EquippingAVoicePackTouchesOnlyThePacksOfItsCharacter) {
    std::vector<InvenGoods> entries = {Owned(GoodsType::CHARACTER_VOICE, "V_A", true),
                                       Owned(GoodsType::CHARACTER_VOICE, "V_B"),
                                       Owned(GoodsType::CHARACTER_VOICE, "V_C", true),
                                       Owned(GoodsType::CHARACTER_VOICE, "V_X", true)};
    // The first argument is an element of the list passed second, and the flags change in that
    // list. V_B's code 102 leads to the same character as V_A's 101, so V_A is released; 201 leads
    // to another character and 999999 to none.
    const std::string message = View::SetVoiceTypeItem(entries[1], entries);
    EXPECT_EQ(Flags(entries), (std::vector<std::string>{"V_A", "V_B*", "V_C*", "V_X*"}))
        << "the other character's and the ownerless pack stay";
    EXPECT_FALSE(message.empty());

    std::vector<InvenGoods> ownerless = {Owned(GoodsType::CHARACTER_VOICE, "V_X"),
                                         Owned(GoodsType::CHARACTER_VOICE, "V_A", true)};
    // An empty message is how the function says it found no character. It changes nothing in that
    // case: V_X is not put in use and V_A is not released.
    EXPECT_EQ(View::SetVoiceTypeItem(ownerless[0], ownerless), "") << "no character: the generic message";
    EXPECT_EQ(Flags(ownerless), (std::vector<std::string>{"V_X", "V_A*"}));
}

TEST_F(ItemInfoRulesTest, MonologuesTitlesAndCardsToggleTheBoundOneAndReleaseTheOthers) {
    std::vector<InvenGoods> monologues = {Owned(GoodsType::MONOLOGUE, "M_A", true),
                                          Owned(GoodsType::MONOLOGUE, "M_B"),
                                          Owned(GoodsType::MONOLOGUE, "M_C", true)};
    EXPECT_EQ(View::SetMonologueTypeItem(monologues[1], monologues), "MONOLOGUE_APPLY");
    EXPECT_EQ(Flags(monologues), (std::vector<std::string>{"M_A", "M_B*", "M_C*"})) << "Rurad's stays";
    // The same call on the entry that is now in use takes the other branch: it only releases, and
    // nothing else is put in use in its place.
    EXPECT_EQ(View::SetMonologueTypeItem(monologues[1], monologues), "MONOLOGUE_UNEQUIP");
    EXPECT_EQ(Flags(monologues), (std::vector<std::string>{"M_A", "M_B", "M_C*"})) << "pressing it again releases it";

    std::vector<InvenGoods> titles = {Owned(GoodsType::RESEARCHER_TITLE, "TITLE_A"),
                                      Owned(GoodsType::RESEARCHER_TITLE, "TITLE_B", true)};
    // Filled in by the call to tell which of the user's codes has to change and to what value. It
    // is reused for the second press, so the 7 of the first has to be overwritten with 0.
    View::UserCodeChange code;
    EXPECT_EQ(View::SetResearcherTitleTypeItem(titles[0], titles, code), "Lobby_LUI/Common/Popup_Apply");
    // Titles are not grouped by character: equipping one releases the others, even TITLE_B, which
    // has no row in the catalogue.
    EXPECT_EQ(Flags(titles), (std::vector<std::string>{"TITLE_A*", "TITLE_B"}));
    EXPECT_TRUE(code.researcherTitle);
    EXPECT_EQ(code.code, 7);
    EXPECT_EQ(View::SetResearcherTitleTypeItem(titles[0], titles, code), "Lobby_LUI/Common/Popup_Unequip");
    EXPECT_EQ(code.code, 0) << "none stays in use";
    // A fresh value, since the one above already has its title flag set and could not show that
    // this call leaves it unset.
    View::UserCodeChange unknown;
    EXPECT_EQ(View::SetResearcherTitleTypeItem(titles[1], titles, unknown), "") << "TITLE_B has no row";
    EXPECT_FALSE(unknown.researcherTitle);

    std::vector<InvenGoods> cards = {Owned(GoodsType::MATCHING_CARD, "CARD_A"),
                                     Owned(GoodsType::MATCHING_CARD, "CARD_Z", true)};
    View::UserCodeChange card;
    EXPECT_EQ(View::SetMatchingCardTypeItem(cards[0], cards, card), "MATCHING_CARD_POPUP_APPLY_01");
    // As with titles, the card in use is released although the catalogue has no row for it.
    EXPECT_EQ(Flags(cards), (std::vector<std::string>{"CARD_A*", "CARD_Z"}));
    EXPECT_TRUE(card.matchingCard);
    // The code comes from CARD_A's catalogue row, not from the number of the owned entry, which is
    // 0 here.
    EXPECT_EQ(card.code, 3);
}

// ---------------------------------------------------------------- against the server

class ItemInfoServerTest : public dwtest::RestSessionTest {
protected:
    // The base comes first because the rest relies on its session. Signing in comes before any
    // test body, since the helpers put the user's number into their requests.
    void SetUp() override {
        RestSessionTest::SetUp();
        RegisterFeaturesCharacters();
        SignInFreshUser();
        InstallCatalogues();
        world.Build();
    }
    // Mirrors SetUp: the statics filled here are cleared first, and the base, set up first, is
    // torn down last.
    void TearDown() override {
        LocalizationDB::localData.clear();
        GameDB::Clear();
        pf::SceneManager::ClearBuildList();
        RestSessionTest::TearDown();
    }

    ZuInvenManager& Inventory() { return *ZuPlayerInfo::Get().p_invenManager; }
    // The argument is pasted in unquoted, so it must be a complete JSON array. Only the server's
    // side changes; the client sees the goods after the next LoadInventory.
    void AddOnServer(const std::string& goodsJson) {
        dwtest::DevControl(*server, "/_dev/inven/goods",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "goods": )" + goodsJson + "}");
    }
    // The callback notes only that a reply came, so tests check the contents themselves. A failed
    // ASSERT in here ends this helper, not the test that called it.
    void LoadInventory() {
        bool loaded = false;
        InvenApi::RequestInven([&](const InvenApi::InvenResult&) { loaded = true; });
        ASSERT_TRUE(StepUntil([&] { return loaded; }));
    }
    // The owned entry, as the screen hands it to the view.
    std::shared_ptr<InvenGoods> Entry(GoodsType type, const std::string& subType) {
        // The result is a copy taken now, detached from the inventory, so a test fetches it again
        // once a reply has changed the flags. Goods that are not owned give null, which SetData
        // takes as clearing the view.
        const InvenGoods* owned = Inventory().GetInvenGoods(type, subType);
        return owned ? std::make_shared<InvenGoods>(*owned) : nullptr;
    }
    // Returns -1 for goods that are not owned, which keeps an entry that is gone apart from one
    // with amount 0.
    int Amount(GoodsType type, const std::string& subType) {
        const InvenGoods* owned = Inventory().GetInvenGoods(type, subType);
        return owned ? owned->amount : -1;
    }
    // Goods that are not owned count as not in use.
    bool InUse(GoodsType type, const std::string& subType) {
        const InvenGoods* owned = Inventory().GetInvenGoods(type, subType);
        return owned && owned->isActivated;
    }

    ViewWorld world;
};

TEST_F(ItemInfoServerTest, UsingATicketAsksFirstAndTheReplyReplacesTheOwnedGoods) {
    LoadInventory();
    // A fresh user starts with two of these tickets; the later wait for 1 depends on it.
    ASSERT_EQ(Amount(GoodsType::EXPERIENCE_TICKET, "10001"), 2);
    world.view->SetData(Entry(GoodsType::EXPERIENCE_TICKET, "10001"));

    world.view->OnClickInteractionButton();
    EXPECT_EQ(world.box->Last().form(), "custom");
    EXPECT_EQ(world.box->Last().message, "SB_EXPERIENCE_SKIN_05");
    EXPECT_EQ(world.box->Last().ok, "SB_EXPERIENCE_SKIN_06");
    EXPECT_EQ(world.box->Last().cancel, "취소");
    world.box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    // The condition is never true, so this steps the engine for the whole 0.3 seconds, giving a
    // request sent by mistake time to be answered.
    dwtest::StepUntilReal(engine, [] { return false; }, 0.3);
    EXPECT_EQ(world.box->shown.size(), 1u) << "cancel sends nothing";

    world.view->OnClickInteractionButton();
    world.box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    // The amount drops from 2 to 1 only through the reply. The success box is read with no further
    // stepping, so it must be up by the time the new amount is seen.
    ASSERT_TRUE(StepUntil([&] { return Amount(GoodsType::EXPERIENCE_TICKET, "10001") == 1; }));
    EXPECT_EQ(world.box->Last().message, "SB_EXPERIENCE_SKIN_14");
}

TEST_F(ItemInfoServerTest, ASubTypeWithSlashAndQuestionMarkIsSoldAsOneSegment) {
    // Number 27 is the experience ticket type. Put into a request path unescaped, "a/b?c" would
    // end at the slash and name "a", so the user also owns "a" to expose such a mix-up.
    AddOnServer(R"([{"c": "27-a/b?c", "a": 1, "n": 901, "ia": false}, {"c": "27-a", "a": 1, "n": 902, "ia": false}])");
    LoadInventory();
    world.view->SetData(Entry(GoodsType::EXPERIENCE_TICKET, "a/b?c"));
    world.view->OnClickSaleButton();
    EXPECT_EQ(world.box->Last().message, "SB_EXPERIENCE_SKIN_03");
    EXPECT_EQ(world.box->Last().ok, "SB_EXPERIENCE_SKIN_04");
    world.box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    // Waits for -1, so the sold entry has to disappear rather than stay with amount 0.
    ASSERT_TRUE(StepUntil([&] { return Amount(GoodsType::EXPERIENCE_TICKET, "a/b?c") == -1; }));
    EXPECT_EQ(Amount(GoodsType::EXPERIENCE_TICKET, "a"), 1) << "the goods named by the path's first part stay";
    EXPECT_EQ(world.box->Last().message, "SB_EXPERIENCE_SKIN_13");
}

TEST_F(ItemInfoServerTest, AUseOrSaleTheServerRefusesShowsNoSuccessAndKeepsTheInventory) {
    LoadInventory();
    // The client holds a ticket the server does not know of.
    Inventory().Update(Owned(GoodsType::EXPERIENCE_TICKET, "20002", false, 950, 1), true);
    for (const bool sell : {false, true}) {
        SCOPED_TRACE(sell ? "sell" : "use");
        // Drops the boxes of the previous pass, so each pass judges only its own messages.
        world.box->shown.clear();
        world.view->SetData(Entry(GoodsType::EXPERIENCE_TICKET, "20002"));
        if (sell) world.view->OnClickSaleButton();
        else world.view->OnClickInteractionButton();
        world.box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
        // A refusal changes nothing that could be waited for, so the test lets a fixed time pass
        // for the reply.
        dwtest::StepUntilReal(engine, [] { return false; }, 0.5);
        // The error handler tells the refusal its own way; the view adds no success.
        const std::vector<std::string> messages = world.box->Messages();
        // Searches every box and not just the last, since a success message could be followed by
        // the one for the refusal.
        EXPECT_EQ(std::count(messages.begin(), messages.end(), sell ? "SB_EXPERIENCE_SKIN_13" : "SB_EXPERIENCE_SKIN_14"),
                  0);
        EXPECT_EQ(Amount(GoodsType::EXPERIENCE_TICKET, "20002"), 1);
        EXPECT_EQ(Amount(GoodsType::EXPERIENCE_TICKET, "10001"), 2);
    }
}

TEST_F(ItemInfoServerTest, EquippingSavesTheFlagsAndAFailedSaveLeavesTheClientAsTheServerKnowsIt) {
    LoadInventory();
    ASSERT_FALSE(InUse(GoodsType::BGM, "RAIN"));
    world.view->SetData(Entry(GoodsType::BGM, "RAIN"));
    // Equipping asks no question, unlike use and sale: the press itself sends the save, and no
    // answer is given to a box.
    world.view->OnClickInteractionButton();
    ASSERT_TRUE(StepUntil([&] { return InUse(GoodsType::BGM, "RAIN"); }));
    ASSERT_FALSE(world.box->shown.empty());
    EXPECT_EQ(world.box->Last().message.find("{0}"), std::string::npos) << "the generic message, formatted";

    // A title the client holds under a number the server never gave: the save
    // is refused, and neither the flags nor the user's title code move.
    Inventory().Update(Owned(GoodsType::RESEARCHER_TITLE, "TITLE_A", false, 960), true);
    // The music's success box is still recorded, so the check below compares with this count
    // instead of zero.
    const std::size_t boxes = world.box->shown.size();
    world.view->SetData(Entry(GoodsType::RESEARCHER_TITLE, "TITLE_A"));
    world.view->OnClickInteractionButton();
    dwtest::StepUntilReal(engine, [] { return false; }, 0.5);
    // On an idle title the toggle would set the flag, so a false here means the new flags were not
    // kept ahead of the server's consent.
    EXPECT_FALSE(InUse(GoodsType::RESEARCHER_TITLE, "TITLE_A"));
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->researcherTitleCode, 0);
    EXPECT_EQ(world.box->shown.size(), boxes) << "no success box";
}

TEST_F(ItemInfoServerTest, AnEquippedTitleSetsTheUsersTitleCodeAndReleasingItClearsIt) {
    // This title gets its number on the server, so the save is accepted, in contrast to the entry
    // planted on the client in the test above.
    AddOnServer(R"([{"c": "31-TITLE_A", "a": 1, "n": 970, "ia": false}])");
    LoadInventory();
    world.view->SetData(Entry(GoodsType::RESEARCHER_TITLE, "TITLE_A"));
    world.view->OnClickInteractionButton();
    ASSERT_TRUE(StepUntil([&] { return InUse(GoodsType::RESEARCHER_TITLE, "TITLE_A"); }));
    // The 7 is the Code in TITLE_A's catalogue row; it reaches the user's record along with the
    // flag.
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->researcherTitleCode, 7);
    EXPECT_EQ(world.box->Last().message, "Lobby_LUI/Common/Popup_Apply");

    // Bound again from the inventory, because the earlier copy was taken while the title was idle.
    // The press now starts from the in-use state and releases it.
    world.view->SetData(Entry(GoodsType::RESEARCHER_TITLE, "TITLE_A"));
    world.view->OnClickInteractionButton();
    ASSERT_TRUE(StepUntil([&] { return !InUse(GoodsType::RESEARCHER_TITLE, "TITLE_A"); }));
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->researcherTitleCode, 0);
    EXPECT_EQ(world.box->Last().message, "Lobby_LUI/Common/Popup_Unequip");
}

TEST_F(ItemInfoServerTest, TheResearchSupportDescriptionWaitsForTheMembershipReply) {
    dwtest::DevControl(*server, "/_dev/inven/membership",
                       R"({"userNum": )" + std::to_string(userNum) + R"(, "availableGem": 12})");
    // Two placeholders and no colon of its own, so a colon in the finished text must come from the
    // time put in for {1}.
    LocalizationDB::localData.Set("GoodsDesc/MEMBERSHIP/EXPERT_RESEARCH_SUPPORT", "{0} gems, {1} left");
    world.view->SetData(std::make_shared<InvenGoods>(Owned(GoodsType::MEMBERSHIP, "EXPERT_RESEARCH_SUPPORT")));
    // The engine has not been stepped since SetData, so no reply can have been handled yet.
    EXPECT_EQ(world.view->p_descLabel()->Text(), "") << "nothing before the reply";
    ASSERT_TRUE(StepUntil([&] { return !world.view->p_descLabel()->Text().empty(); }));
    const std::string desc = world.view->p_descLabel()->Text();
    // A search from position 0 that returns 0 means the text starts with this: the 12 gems set on
    // the server fill {0}. The time depends on the clock, so only its colon is checked.
    EXPECT_EQ(desc.rfind("12 gems, ", 0), 0u) << desc;
    EXPECT_NE(desc.find(":"), std::string::npos) << "hours:minutes to midnight in Korea";

    // A reply for an entry no longer shown writes nothing.
    world.view->SetData(std::make_shared<InvenGoods>(Owned(GoodsType::MEMBERSHIP, "EXPERT_RESEARCH_SUPPORT")));
    // Follows the membership entry without a step in between, so that entry's request is still
    // open when the music takes its place.
    world.view->SetData(std::make_shared<InvenGoods>(Owned(GoodsType::BGM, "RAIN")));
    const std::string shown = world.view->p_descLabel()->Text();
    // Gives the late reply time to arrive; the description must still be the music's afterwards.
    dwtest::StepUntilReal(engine, [] { return false; }, 0.5);
    EXPECT_EQ(world.view->p_descLabel()->Text(), shown);
}

} // namespace
