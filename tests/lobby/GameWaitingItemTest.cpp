// The waiting room's player cards: what a card shows of a player record
// (the default potential, the season frame from the client version, the
// title against the rank mark), the join effect on the manual clock, the
// clearing of a hidden card, the owner's ban with its gates (and the ban
// reaching the development server's battle peer), and the team change.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/ZuXmlNode.h"
#include "data/records/BattleOptionParam.h"
#include "data/tables/CosmeticCatalogues.h"
#include "data/tables/GameDB.h"
#include "net/api/ApiConstants.h"
#include "platform/lib/Xml.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "tests/support/SampleLeagues.h"
#include "tests/lobby/WaitingRoomFixture.h"

namespace waitingtest {
namespace {

// Tests of single cards, most of which fill the first card directly and not through the room's
// user list. The helpers find a part by its object name under the card, so the names used in the
// tests must match those in the card's object tree.
class GameWaitingItemTest : public WaitingRoomFixture {
public:
    void SetUp() override {
        WaitingRoomFixture::SetUp();
        savedVersion = ApiConstants::AppClientVersion;
    }
    void TearDown() override {
        // The version is a static that outlives the test. Without this line the last row of the
        // season test would decide the season for whatever test runs next in the same process.
        ApiConstants::AppClientVersion = savedVersion;
        WaitingRoomFixture::TearDown();
    }

    // The first card of the normal part showing this record.
    ZuUIL_GameWaiting_Item* Show(const std::shared_ptr<Character>& record) {
        // Every call fills the same card, so a second Show in one test replaces the record shown
        // before. The record is a shared pointer, which lets a test see what the card writes back
        // into it.
        ZuUIL_GameWaiting_Item* card = Cards()[0];
        Room()->SetJoinUserInfoAndActiveOn(card, record);
        return card;
    }
    static pf::SceneObject* Part(ZuUIL_GameWaiting_Item* card, std::string_view name) {
        return ZuObjectFinder::FindChild(card->gameObject(), name);
    }
    static bool PartShown(ZuUIL_GameWaiting_Item* card, std::string_view name) {
        pf::SceneObject* part = Part(card, name);
        // A part that is not found reads as hidden, so a check that expects it fails without
        // dereferencing null.
        return part && part->ActiveSelf();
    }
    static std::string SpriteOf(ZuUIL_GameWaiting_Item* card, std::string_view name) {
        pf::SceneObject* part = Part(card, name);
        auto* sprite = part ? part->GetComponent<pf::ui::Sprite>() : nullptr;
        return sprite ? sprite->SpriteName() : "<none>";
    }
    static std::string LabelOf(ZuUIL_GameWaiting_Item* card, std::string_view name) {
        pf::SceneObject* part = Part(card, name);
        auto* label = part ? part->GetComponent<pf::ui::Label>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // The league rows of the sample bundle as the game-data table.
    void LoadLeagues() { ASSERT_TRUE(dwtest::LoadSampleLeagues()); }
    // Builds a title row by parsing a single XML element. Title(2, "title_vet") gives an element
    // with Code 2 and Texture title_vet. The texture goes in unescaped, so it must hold no quotes
    // or markup characters.
    static ResearcherTitleType Title(int code, const std::string& texture) {
        pf::XmlDocument doc;
        doc.Load("<ResearcherTitleType_" + std::to_string(code) + " Code=\"" + std::to_string(code) +
                 "\" Type=\"T\" Texture=\"" + texture + "\"/>");
        return ResearcherTitleType(ZuXmlNode(doc.DocumentElement()));
    }

    std::string savedVersion;
};

// --- What a card shows ---

TEST_F(GameWaitingItemTest, APlayerWithoutAPotentialShowsAndKeepsTheDefaultOne) {
    SkillDB::Model skills;
    SkillData row;
    // The one row of the table, so 6001 is the one potential the default can be. Both ids carry
    // it, and the lookup below works by either.
    row.id = row.skillId = 6001;
    skills.skillData.push_back(row);
    GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
    Open(PlayMode::HIDDEN);
    auto record = std::make_shared<Character>(Player(5, "Moss"));
    ZuUIL_GameWaiting_Item* card = Show(record);
    EXPECT_EQ(record->potentialSkillId, 6001) << "written into the shared record";
    EXPECT_TRUE(PartShown(card, "Potential"));
    EXPECT_EQ(SpriteOf(card, "Sprite_PotentialIcon"), GameDB::skill()->Find(6001)->GetIconSprite());
    EXPECT_EQ(LabelOf(card, "Label_UserName"), "Moss");

    auto chosen = std::make_shared<Character>(Player(6, "Fern"));
    // 6003 has no row in the table above, which shows that a value already set is kept even when
    // the table does not know it.
    chosen->potentialSkillId = 6003;
    Show(chosen);
    EXPECT_EQ(chosen->potentialSkillId, 6003) << "a chosen potential stays";
}

// The expected sprite name is the version's first number in two digits plus the border: "7.1.0"
// with border 2 gives Season07_Frame_2. An empty or unusable version falls back to season 8, while
// a border outside 1 to 5 or a tournament hides the season altogether.
TEST_F(GameWaitingItemTest, TheSeasonFrameFollowsTheClientVersionAndTheBorder) {
    struct Row {
        const char* version;
        PlayMode mode;
        int border;
        std::string frame; // empty: the season is hidden
    };
    std::vector<Row> rows = {
        {"", PlayMode::HIDDEN, 3, "Season08_Frame_3"},
        {"7.1.0", PlayMode::HIDDEN, 2, "Season07_Frame_2"},
        {"12.0.3", PlayMode::HIDDEN, 0, ""},
        {"12.0.3", PlayMode::HIDDEN, 6, ""},
        {"12.0.3", PlayMode::TOURNURMENT, 3, ""},
        // A version whose first part is no number: the default season.
        {"beta.4", PlayMode::HIDDEN, 3, "Season08_Frame_3"},
        {"-3.1", PlayMode::HIDDEN, 3, "Season08_Frame_3"},
    };
    for (int border = 1; border <= 5; ++border)
        rows.push_back({"12.0.3", PlayMode::HIDDEN, border, "Season12_Frame_" + std::to_string(border)});
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.version) + " border " + std::to_string(row.border));
        ApiConstants::AppClientVersion = row.version;
        Open(row.mode);
        auto record = std::make_shared<Character>(Player(5, "Moss"));
        record->leagueBorder = row.border;
        ZuUIL_GameWaiting_Item* card = Show(record);
        EXPECT_EQ(PartShown(card, "Season"), !row.frame.empty());
        if (!row.frame.empty()) {
            EXPECT_EQ(SpriteOf(card, "Sprite_SeasonFrame"), row.frame);
        }
    }
    EXPECT_TRUE(Logged("client version without a season number: beta.4"));
}

TEST_F(GameWaitingItemTest, ATitleHidesTheRankMark) {
    LoadLeagues();
    Open(PlayMode::HIDDEN);
    auto record = std::make_shared<Character>(Player(5, "Moss"));
    record->leagueBorder = 3;
    ZuUIL_GameWaiting_Item* card = Show(record);
    const std::string rank = Duskwarden::Model::LeagueTypeDetailExtension::GetIconName(
        GameDB::league()->GetCarnivorousLeagueBorder(Duskwarden::Model::LeagueBorder::LION));
    // Without this guard an empty icon name could equal an empty sprite name, and the rank check
    // below would prove nothing.
    ASSERT_FALSE(rank.empty()) << "the sample leagues hold the carnivore league of border 3";
    EXPECT_TRUE(PartShown(card, "Sprite_SeasonRank"));
    EXPECT_EQ(SpriteOf(card, "Sprite_SeasonRank"), rank);

    const ResearcherTitleType title = Title(2, "title_vet");
    card->SetTitle(&title);
    // UpdateSeason follows SetTitle so that the rank mark is worked out again now that the card
    // has a title. The title is a named local because the card is given its address.
    card->UpdateSeason();
    EXPECT_TRUE(PartShown(card, "TournamentTitle"));
    EXPECT_EQ(SpriteOf(card, "Sprite_TournamentTitle"), "title_vet");
    EXPECT_FALSE(PartShown(card, "Sprite_SeasonRank"));

    const ResearcherTitleType none = Title(0, "zero");
    card->SetTitle(&none);
    EXPECT_FALSE(PartShown(card, "TournamentTitle")) << "a code below 1 is no title";
}

TEST_F(GameWaitingItemTest, ThePerkMarkShowsForAListAndHidesWithoutOne) {
    Open(PlayMode::HIDDEN);
    ZuUIL_GameWaiting_Item* card = Show(std::make_shared<Character>(Player(5, "Moss")));
    const std::vector<std::int32_t> perks{11, 12};
    const std::vector<std::int32_t> empty;
    card->SetPerkIcon(&perks);
    EXPECT_TRUE(PartShown(card, "Perk"));
    card->SetPerkIcon(&empty);
    EXPECT_FALSE(PartShown(card, "Perk"));
    // Shows the mark again first, so the null list is tested as a change from shown to hidden.
    card->SetPerkIcon(&perks);
    card->SetPerkIcon(nullptr);
    EXPECT_FALSE(PartShown(card, "Perk"));
}

TEST_F(GameWaitingItemTest, AHiddenCardForgetsWhatItShowed) {
    Open(PlayMode::HIDDEN);
    auto record = std::make_shared<Character>(Player(5, "Moss"));
    // Team 1 and border 2 give the card something to forget; a card that showed nothing would pass
    // the checks below without any clearing.
    record->teamNumber = 1;
    record->leagueBorder = 2;
    ZuUIL_GameWaiting_Item* card = Show(record);
    card->ShowJoinEffect(true);
    ASSERT_TRUE(PartShown(card, "Team"));
    // The clearing hangs on the object's switch between inactive and active, not on a call to the
    // card. It is made active again before the checks, so the parts are read on a card that is
    // back in use.
    card->gameObject()->SetActive(false);
    card->gameObject()->SetActive(true);
    EXPECT_EQ(LabelOf(card, "Label_UserName"), "");
    for (const char* part : {"Season", "Potential", "Perk", "TournamentTitle", "Team", "Btn_ChangeTeam"})
        EXPECT_FALSE(PartShown(card, part)) << part;
    EXPECT_FALSE(card->p_needJoinEffect());
}

// --- The join effect ---

TEST_F(GameWaitingItemTest, TheLastJoinersCardPopsFromTwiceItsSizeThenStamps) {
    EnterRoom(PlayMode::HIDDEN, 2);
    const auto cards = Cards();
    EXPECT_TRUE(cards[0]->p_isTappable()) << "earlier joiners are tappable at once";
    ZuUIL_GameWaiting_Item* last = cards[1];
    // Entering the room may have played sounds of its own; the stamp counts start from here.
    sounds.clear();
    auto scale = [&] { return last->gameObject()->transform()->LocalScale().x; };
    EXPECT_FLOAT_EQ(scale(), 2.f);
    Seconds(0.15f);
    // Halfway through: a straight fall from 2 to 1 over 0.3 s gives 1.5 at 0.15 s, and the
    // tolerance covers the length of a frame. The next check is at 0.32 s, just past the end.
    EXPECT_NEAR(scale(), 1.5f, 0.05f);
    EXPECT_FALSE(last->p_isTappable());
    EXPECT_EQ(CountOf(ZuE_SOUND_FX_TYPE::WAITROOM_STAMP), 0);
    Seconds(0.17f);
    EXPECT_FLOAT_EQ(scale(), 1.f);
    EXPECT_TRUE(last->p_isTappable());
    EXPECT_EQ(CountOf(ZuE_SOUND_FX_TYPE::WAITROOM_STAMP), 1);
    Seconds(0.5f);
    EXPECT_EQ(CountOf(ZuE_SOUND_FX_TYPE::WAITROOM_STAMP), 1) << "one stamp per effect";
}

// --- The ban ---

TEST_F(GameWaitingItemTest, ABanIsOfferedOnlyToTheOwnerOfABanningRoomBeforeTheCount) {
    struct Row {
        const char* name;
        PlayMode mode;
        bool meHosting;
        int card; // 0 is the local player's own card
        std::function<void(ZuUIL_GameWaiting&)> then;
        bool possible;
    };
    // Each refused row differs from an allowed one in a single thing: the host, the mode, the card
    // or what happens after the room is filled. A failure therefore points at one gate.
    const std::vector<Row> rows = {
        {"owner of a private room", PlayMode::HIDDEN, true, 1, {}, true},
        {"owner of a private team room", PlayMode::TEAM_PRIVATE, true, 1, {}, true},
        {"anyone in a computer-player room", PlayMode::AI, false, 1, {}, true},
        {"a member of a private room", PlayMode::HIDDEN, false, 1, {}, false},
        {"a member of a private team room", PlayMode::TEAM_PRIVATE, false, 1, {}, false},
        {"a tutorial room", PlayMode::TUTORIAL, true, 1, {}, false},
        {"one's own card", PlayMode::HIDDEN, true, 0, {}, false},
        {"a start under way", PlayMode::HIDDEN, true, 1, [](ZuUIL_GameWaiting& r) { r.EnableBtnsForMatchingStart(true); },
         false},
        {"the count-down", PlayMode::HIDDEN, true, 1, [](ZuUIL_GameWaiting& r) { r.set_p_waitRoomStatus(State::COUNT_DOWN); },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        box->shown.clear();
        Open(row.mode);
        Room()->SetData_UserList(Players(2, row.meHosting), 0, {}, {}, {});
        Room()->set_p_waitRoomStatus(State::WAIT);
        // Runs after the room is set to WAIT, because the count-down row would otherwise have its
        // state overwritten.
        if (row.then) row.then(*Room());
        // Team modes fill the cards of the team part, the others those of the normal part, so the
        // row's index has to be used on the list of its own mode.
        const std::vector<ZuUIL_GameWaiting_Item*> cards =
            Duskwarden::Model::PlayModeExtension::IsTeamMode(row.mode) ? Room()->p_partTeam()->p_joinedUserItems() : Cards();
        ZuUIL_GameWaiting_Item* card = cards[row.card];
        // An empty card could make a refused row pass for the wrong reason.
        ASSERT_NE(card->p_character(), nullptr);
        EXPECT_EQ(card->IsAvailableBan(), row.possible);
        card->OnClickCard();
        EXPECT_EQ(box->shown.size(), row.possible ? 1u : 0u);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
        engine.Step(0.016f);
    }
}

TEST_F(GameWaitingItemTest, AConfirmedBanReachesTheServerUnlessTheCountBeganMeanwhile) {
    peer.LoadSample("waiting-room");
    ZuPlayerInfo::Instance()->p_PlayMode = PlayMode::AI;
    Duskwarden::Model::BattleOptionParam options;
    options.SetLocation("GO").SetHost(true);
    MakeFacade()->CreatePrivateRoom(options, PlayMode::AI);
    ASSERT_TRUE(StepUntil([&] { return Room()->p_joinedUserCharacters().size() == 3; }));

    ZuUIL_GameWaiting_Item* ash = Cards()[2];
    ASSERT_EQ(ash->p_character()->userNickname, "[ff0000]Ash");
    ash->OnClickCard();
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    const std::string asked = box->Last().message;
    EXPECT_EQ(asked.rfind(pf::ui::Markup::EscapeSymbols("[ff0000]Ash"), 0), 0u) << "the name as text: " << asked;
    EXPECT_NE(asked.find("강퇴하시겠습니까?"), std::string::npos);
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_TRUE(StepUntilReceived("userBan"));
    EXPECT_EQ(Received("userBan")[0]["prm"]["banUserNick"], "[ff0000]Ash") << "the server gets the name itself";

    // The box is opened while the ban is still allowed, then the count begins, then OK is given.
    // The order matters: with the count first, the click itself would be refused and the check on
    // OK would not be reached.
    Cards()[1]->OnClickCard();
    Room()->set_p_waitRoomStatus(State::COUNT_DOWN);
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    // An absent request cannot be waited for, so 20 frames, about 0.32 s, give a wrong one time to
    // arrive.
    for (int i = 0; i < 20; ++i) engine.Step(0.016f);
    EXPECT_EQ(Received("userBan").size(), 1u) << "the ban is checked again on OK";
}

TEST_F(GameWaitingItemTest, TheServerRefusesAMembersBan) {
    peer.LoadSample("waiting-room");
    // A computer-player room lets every member's card offer the ban; the server decides.
    ZuPlayerInfo::Instance()->p_PlayMode = PlayMode::AI;
    Duskwarden::Model::BattleOptionParam options;
    options.SetLocation("GO");
    MakeFacade()->JoinPrivateRoom(options, "ROOM-W1", PlayMode::AI);
    ASSERT_TRUE(StepUntil([&] { return Room()->p_joinedUserCharacters().size() == 2; }));
    ZuUIL_GameWaiting_Item* fern = Cards()[1];
    ASSERT_EQ(fern->p_character()->userNickname, "Fern");
    fern->OnClickCard();
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_TRUE(StepUntilReceived("userBan"));
    ASSERT_TRUE(peer.WaitFor([](const json& log) {
        // Searches the peer's sent messages for a reply with code 4100, its refusal here. The text
        // of an entry is JSON inside JSON, and the kind is tested first, so entries of other kinds
        // are not parsed.
        for (const json& sent : log["sent"])
            if (sent.value("kind", "") == "reply" && json::parse(sent["text"].get<std::string>()).value("cod", 0) == 4100)
                return true;
        return false;
    }));
    // The reply has been sent but perhaps not yet handled; these frames let the client take it in
    // before the players are counted.
    for (int i = 0; i < 10; ++i) engine.Step(0.016f);
    EXPECT_EQ(Room()->p_joinedUserCharacters().size(), 2u) << "the refused ban removes no one";
}

// --- The team change ---

TEST_F(GameWaitingItemTest, ATeamChangeMovesAPlayerOnlyIntoATeamOfAtMostFour) {
    Open(PlayMode::TEAM_PRIVATE, ZuE_UI_PART::L_GameWaiting_Team);
    auto players = Players(6);
    // One red, five blue: the red player cannot move, a blue one can.
    for (std::size_t i = 0; i < players.size(); ++i) players[i]->teamNumber = i == 0 ? 1 : 2;
    Room()->SetData_UserList(players, 0, {}, {}, {});
    const auto cards = Room()->p_partTeam()->p_joinedUserItems();
    ASSERT_EQ(cards[0]->p_teamNumber(), Duskwarden::Model::TeamNumber::RED);
    // Blue already holds five and would have six, so the click changes nothing. The blue player
    // below goes the other way, which turns one red and five blue into two and four.
    cards[0]->OnClickChangeTeam();
    EXPECT_EQ(players[0]->teamNumber, 1) << "blue holds five";
    cards[1]->OnClickChangeTeam();
    EXPECT_EQ(players[1]->teamNumber, 1) << "red held one";
    EXPECT_EQ(Room()->p_joinedUserCharacters()[1]->teamNumber, 1) << "the shared record moved";
}

} // namespace
} // namespace waitingtest
