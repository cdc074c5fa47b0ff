// The team pick of a queued team match: the character list's order, the
// count-down from 30 that locks the pick, the team's cards and their ready
// marks, and notices for members without a card; then, entered through
// "joinMatchedRoom" against the battle peer, the character and skin lists,
// the picks sent as "changeCharacter" (and refused), the mates' picks, the
// own loadout buttons, and the road from "startGame" to the battle scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/ZuUIPopupManager.h"
#include "data/records/BattleOptionParam.h"
#include "data/records/CharacterCollection.h"
#include "data/records/User.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "data/tables/SkillDB.h"
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_Character_Item.h"
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_Player_Item.h"
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_Skin_Item.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "tests/lobby/WaitingRoomFixture.h"
#include "tests/support/WidgetTaps.h"

namespace waitingtest {
namespace {

using Duskwarden::Model::CharacterGrade;
using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::CharacterStatus;
using Item = ZuUIL_GameWaiting_TeamRoom_Player_Item;

// A record of the team mode's character list, alive.
Character Listed(int characterClass, CharacterPurchaseType purchase, int grade) {
    // The purchase type carries ownership: NONE is a character the player does not own. The skin
    // type is not set here, so a test that needs one sets it on the result.
    Character c;
    c.characterClass = characterClass;
    c.characterPurchaseType = purchase;
    c.characterGrade = static_cast<CharacterGrade>(grade);
    c.characterStatus = CharacterStatus::NORMAL;
    return c;
}

class TeamPickTest : public WaitingRoomFixture {
protected:
    void SetUp() override {
        WaitingRoomFixture::SetUp();
        // Stores the text under itself, so the count-down label shows it with {0} replaced by the
        // seconds left; the tests compare with exactly that text.
        for (const char* key : {"게임시작 {0}초 전"}) LocalizationDB::localData[key] = key;
    }
    ZuUIL_GameWaitingPart_TeamRoom* Pick() const { return Room()->p_partTeamRoom(); }
    // The pick shown for the local player's team 1 of these members.
    void OpenPick(int members) {
        // Opens the part before giving it data, then seats all members in team 1. The local player
        // comes first, so card 0 is the own card and the mates follow.
        Open(PlayMode::TEAM, ZuE_UI_PART::L_GameWaiting_TeamRoom);
        auto players = Players(members);
        for (auto& p : players) p->teamNumber = 1;
        Pick()->SetData(players, 1);
    }
    // Gives one mark for each card, filled or not: with two members there are still three entries.
    std::vector<bool> ReadyMarks() const {
        std::vector<bool> marks;
        for (Item* card : Pick()->p_teamPlayers()) marks.push_back(card->p_isReadyShown());
        return marks;
    }
    std::string RemainText() const {
        pf::SceneObject* label = ZuObjectFinder::FindChild(Pick()->gameObject(), "Label_RemainTime");
        return label->GetComponent<pf::ui::Label>()->Text();
    }
};

TEST_F(TeamPickTest, TheListPutsThePickFirstThenOwnershipThenGradeThenClass) {
    const std::vector<Character> list{
        Listed(5, CharacterPurchaseType::TRIAL, 1), Listed(3, CharacterPurchaseType::PURCHASED, 2),
        Listed(9, CharacterPurchaseType::NONE, 5), Listed(7, CharacterPurchaseType::FREE, 2),
        Listed(1, CharacterPurchaseType::PURCHASED, 4)};
    struct Case {
        int picked;
        std::vector<int> order;
    };
    // No single key gives these orders: class 9 has the highest grade but is not owned and comes
    // last unless picked, 1 leads 3 by grade, and 5, on trial, follows the free 7. Picked 0
    // matches no class, which shows the order without a pick.
    for (const Case& c : std::vector<Case>{{5, {5, 1, 3, 7, 9}}, {9, {9, 1, 3, 7, 5}}, {0, {1, 3, 7, 5, 9}}}) {
        SCOPED_TRACE(c.picked);
        auto sorted = list;
        ZuUIL_GameWaitingPart_TeamRoom::SortCharacters(sorted, c.picked);
        std::vector<int> order;
        for (const Character& s : sorted) order.push_back(s.characterClass);
        EXPECT_EQ(order, c.order);
    }
}

TEST_F(TeamPickTest, ThePickCountsFromThirtyToOneThenLocksAndShowsEveryReadyMark) {
    OpenPick(3);
    ASSERT_EQ(Pick()->p_teamPlayers().size(), 3u);
    Pick()->SetTime(30);
    // Showing the part asked for the list too (without a count); the count starts with its own reply.
    ASSERT_TRUE(StepUntil([&] { return RemainText() == "게임시작 30초 전"; }));
    EXPECT_EQ(Pick()->p_characters().size(), 5u) << "the team mode's list from the server";
    std::vector<std::string> shown{RemainText()};
    // Ends with the lock, or after 3200 steps of 0.01 s, which is 32 s and so past the 30 s count;
    // a pick that does not lock then fails below instead of hanging. A text is kept when it
    // changes: 30 numbers and the closing text make 31 entries, with the number 1 at index 29.
    for (int i = 0; i < 3200 && !Pick()->p_isReady(); ++i) {
        engine.Step(0.01f);
        if (RemainText() != shown.back()) shown.push_back(RemainText());
    }
    ASSERT_GE(shown.size(), 31u);
    EXPECT_EQ(shown.front(), "게임시작 30초 전");
    EXPECT_EQ(shown[29], "게임시작 1초 전");
    EXPECT_EQ(shown.back(), "[FF0000FF]곧 게임이 시작됩니다.[-]");
    EXPECT_TRUE(Pick()->p_isReady());
    // No ready notice was sent here; the end of the count itself marks all three cards.
    EXPECT_EQ(ReadyMarks(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(LabelText("Label_Ready"), "준비완료");
}

TEST_F(TeamPickTest, ANewPickOpensAgainWithNoReadyMarks) {
    OpenPick(2);
    Pick()->ReadyPlayer(Me(), true);
    EXPECT_EQ(ReadyMarks(), (std::vector<bool>{true, false, false}));
    // A new count clears the own lock, the all-ready flag and the marks, even when the time given
    // is 0.
    Pick()->SetTime(0);
    EXPECT_FALSE(Pick()->p_isReady());
    EXPECT_FALSE(Pick()->p_isAllReady());
    EXPECT_EQ(ReadyMarks(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(LabelText("Label_Ready"), "준비");
}

TEST_F(TeamPickTest, AReadyNoticeShowsTheMarkWhateverItsFlagAndOneWithoutACardIsLogged) {
    OpenPick(3);
    // Player 901 holds card 1. The flag is false and the mark still appears, so a notice cannot be
    // used to take a mark away.
    Pick()->ReadyPlayer(901, false);
    EXPECT_EQ(ReadyMarks(), (std::vector<bool>{false, true, false}));
    Pick()->ReadyPlayer(4242, true);
    EXPECT_TRUE(Logged("[ZuUIL_GameWaitingPart_TeamRoom.ReadyPlayer] no card for user 4242"));
    // The same unknown user, this time with a pick: it is logged under another method's name and
    // must leave the three cards alone.
    Pick()->SetData_Player(4242, 3, 301, 6001, {});
    EXPECT_TRUE(Logged("[ZuUIL_GameWaitingPart_TeamRoom.SetData_Player] no card for user 4242"));
    EXPECT_EQ(ReadyMarks(), (std::vector<bool>{false, true, false}));
}

TEST_F(TeamPickTest, JoinersOfTheOwnTeamFillEmptyCardsOnlyAndNicknamesAreText) {
    OpenPick(1);
    auto joiner = [](std::int64_t num, int team, std::string nick) {
        auto c = std::make_shared<Character>(Player(num, std::move(nick)));
        c->teamNumber = team;
        return c;
    };
    Pick()->JoinTeamPlayer(joiner(950, 2, "Other"));
    EXPECT_TRUE(Logged("[AddTeamPlayer] teamNumber is not matched / myTeam 1 / joinTeam 2"));
    // The local player has one card, so 951 and 952 fill cards 1 and 2 and 953 finds none free.
    // That joiner is dropped, not queued: after 951 leaves, card 1 stays empty until 953 is
    // announced again.
    Pick()->JoinTeamPlayer(joiner(951, 1, "[ff0000]Ash"));
    Pick()->JoinTeamPlayer(joiner(952, 1, "Moss"));
    Pick()->JoinTeamPlayer(joiner(953, 1, "Fourth"));
    const auto cards = Pick()->p_teamPlayers();
    EXPECT_TRUE(cards[1]->IsSamePlayer(951));
    EXPECT_TRUE(cards[2]->IsSamePlayer(952));
    pf::SceneObject* nick = ZuObjectFinder::FindChild(cards[1]->gameObject(), "Label_Nickname");
    // The nickname begins like a colour tag. It is expected in escaped form, so the label shows
    // the brackets as text and does not turn red.
    EXPECT_EQ(nick->GetComponent<pf::ui::Label>()->Text(), pf::ui::Markup::EscapeSymbols("[ff0000]Ash"));
    Pick()->ExitPlayer(951);
    EXPECT_FALSE(cards[1]->IsDirty());
    Pick()->JoinTeamPlayer(joiner(953, 1, "Fourth"));
    EXPECT_TRUE(cards[1]->IsSamePlayer(953)) << "a freed card takes the next joiner";
}

TEST_F(TeamPickTest, MatesChatGoesToThePickAndIsClearedWhenTheTeamLayoutTakesOver) {
    OpenPick(2);
    Room()->UpdateChat("[ff0000]Ash", "hi");
    pf::SceneObject* chat = ZuObjectFinder::FindChild(Pick()->gameObject(), "UIL_Chat");
    // Keeps the widget's pointer over the part change, so the last check reads the same chat after
    // the pick has gone.
    ZuUIL_Chat* widget = chat->GetComponent<ZuUIL_Chat>();
    ASSERT_EQ(widget->p_lines().size(), 1u);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameWaiting, ZuE_UI_PART::L_GameWaiting_Team);
    engine.Step(0.016f);
    EXPECT_TRUE(widget->p_lines().empty());
}

// --- Against the development server's battle peer ---

TEST_F(TeamPickTest, TheReadyStatusShowsReadyMatesAndAWholeTeamReadyEndsThePickAtOnce) {
    peer.LoadSample("team-pick");
    Duskwarden::Model::BattleOptionParam options;
    options.SetLocation("GO").SetHost(true);
    // The room is made as a HIDDEN one and has to reach WAIT before the pick opens, since the
    // ready status and the ready request below need a peer that is joined. OpenPick then shows the
    // TEAM pick in it.
    ZuPlayerInfo::Instance()->p_PlayMode = PlayMode::HIDDEN;
    MakeFacade()->CreatePrivateRoom(options, PlayMode::HIDDEN);
    ASSERT_TRUE(StepUntil([&] { return Room()->p_waitRoomStatus() == State::WAIT; }));
    OpenPick(3);
    // The mark on card 1 comes from the peer's sample, not from a call in this test.
    ASSERT_TRUE(StepUntil([&] { return ReadyMarks() == std::vector<bool>{false, true, false}; }));
    Pick()->SetTime(30);
    ASSERT_TRUE(StepUntil([&] { return !Pick()->p_characters().empty(); }));
    Pick()->OnClick_Btn_Ready();
    ASSERT_TRUE(StepUntil([&] { return Pick()->p_isAllReady(); }));
    EXPECT_EQ(Received("ready2Start").size(), 1u);
    EXPECT_TRUE(Pick()->p_isReady());
    EXPECT_EQ(ReadyMarks(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(RemainText(), "[FF0000FF]곧 게임이 시작됩니다.[-]") << "shown by the reply at once";
    Pick()->OnClick_Btn_Ready();
    // Longer than one step of the count, so a count-down still running would have put a number
    // over the closing text.
    Seconds(1.1f);
    EXPECT_EQ(Received("ready2Start").size(), 1u) << "a locked pick sends no second ready";
    EXPECT_EQ(RemainText(), "[FF0000FF]곧 게임이 시작됩니다.[-]") << "the count-down ended at its next step";
}

// --- Entered through "joinMatchedRoom" against the battle peer ---

using CharacterItem = ZuUIL_GameWaiting_TeamRoom_Character_Item;
using SkinItem = ZuUIL_GameWaiting_TeamRoom_Skin_Item;
using Duskwarden::Model::CharacterSkin;

// A loadout popup that only notes how it was opened and closed.
class NotingPopup : public ZuUIPopup {
public:
    int opened = 0;
    int closed = 0;
    // Keeps the data of the last opening, so a test can tell an open without data, which leaves
    // this any empty, from one that hands over the player's pages.
    std::any lastData;

protected:
    void _SetData(const std::any& data) override {
        ++opened;
        lastData = data;
    }
    void _Close() override { ++closed; }
};

// Enters the pick the long way: the peer is loaded with answers, the room is joined, and the
// overlay's success opens the pick. SetUp gives the player values that differ from some the room
// sends, so a test can tell which source a card shows.
class TeamPickRoadTest : public WaitingRoomFixture {
protected:
    static constexpr std::int64_t Ash = 801;  // a mate, with a perk page
    static constexpr std::int64_t Moss = 802; // a mate, without one
    // Three potentials are in play: the room sends 6001 for all members, the player has selected
    // 6002 and has 6003 activated. After entering, the own card shows 6003; a pick sends and shows
    // 6002.
    static constexpr int MyPotential = 6002;
    static constexpr int ActivatedPotential = 6003;

    void SetUp() override {
        WaitingRoomFixture::SetUp();
        for (const char* key : {"게임시작 {0}초 전"}) LocalizationDB::localData[key] = key;
        PerkDB::Model perks;
        // The main perk's category decides the icon: 10000 gives PerkIcon_01, 20000 gives
        // PerkIcon_02 and 30000 gives PerkIcon_03. Pages led by 11, 31 and 41 can so be told apart
        // by icon; 21 and 22 fill the other two places.
        for (auto [id, category, level] : std::vector<std::tuple<int, int, int>>{
                 {11, 10000, 1}, {21, 10000, 100}, {22, 10000, 200}, {31, 20000, 1}, {41, 30000, 1}}) {
            PerkData row;
            row.id = id;
            row.category = category;
            row.level = level;
            perks.perkData.push_back(row);
        }
        GameDB::set_perk(std::make_shared<PerkDB>(std::move(perks)));
        SkillDB::Model skills;
        for (int id : {6001, MyPotential, ActivatedPotential}) {
            SkillData row;
            row.id = row.skillId = id;
            skills.skillData.push_back(row);
        }
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));

        ZuPlayerInfo& player = *ZuPlayerInfo::Instance();
        player.p_PlayMode = PlayMode::TEAM;
        player.p_characters = std::vector<Character>{
            Listed(5, CharacterPurchaseType::TRIAL, 1), Listed(3, CharacterPurchaseType::PURCHASED, 2),
            Listed(9, CharacterPurchaseType::NONE, 5), Listed(7, CharacterPurchaseType::FREE, 2),
            Listed(1, CharacterPurchaseType::PURCHASED, 4)};
        // Class 9 has no skin here, and class 1's record must stay last, because a later test
        // removes it with pop_back. Class 3's skin is the one with the live flag set.
        player.p_characterSkins = std::vector<CharacterSkin>{
            Skin(5, 501, true, false), Skin(3, 301, true, true), Skin(7, 701, true, false), Skin(1, 101, true, false)};
        // Agrees with the local player's entry in Members, class 5 with skin 501; a change to one
        // needs the same change to the other.
        Character entered = Listed(5, CharacterPurchaseType::TRIAL, 1);
        entered.activeCharacterSkinType = 501;
        player.p_enterCharacter = entered;
        page = PerkApi::PerkPreset(1, Me(), "Mine", 11, 21, 22);
        player.SetSelectPerkPreset(page);
        player.p_selectPotentialSkillId = MyPotential;
        player.p_user()->activatedPotentialSkillId = ActivatedPotential;

        // The matching overlay while it waits: its success opens the pick (as ZuUIL_MatchingUI does).
        strip.waiting = [this] { return overlayWaiting; };
        strip.found = [this] {
            // Cleared before the part change, so strip.waiting already answers false when the pick
            // opens.
            overlayWaiting = false;
            ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameWaiting, ZuE_UI_PART::L_GameWaiting_TeamRoom);
            Room()->set_p_waitRoomStatus(State::SELECT_CHARACTER);
        };
        // Registers NotingPopup under the names the pick asks for. popupsMade rises when one of
        // the templates is built, which shows whether a popup was made at all and not just whether
        // it was opened.
        for (const char* name : {"UIL_GameReadySetting_Perk_Popup", "UIL_GameReadySetting_Potential_Popup"})
            pf::RegisterTemplate(name, [this](pf::SceneObject& root) {
                ++popupsMade;
                root.AddComponent<NotingPopup>();
            });
    }
    // The tables set here are cleared first, then the base takes down its own state, the reverse
    // of the order in SetUp.
    void TearDown() override {
        GameDB::Clear();
        WaitingRoomFixture::TearDown();
    }

    static CharacterSkin Skin(int characterClass, int skinType, bool owned, bool live2D) {
        CharacterSkin s;
        s.characterClass = characterClass;
        s.characterSkinType = skinType;
        s.owned = owned;
        s.activeLive2D = live2D;
        return s;
    }
    // The keys are the short names used in the peer's messages. The potential is 6001 for all, so
    // 6001 on the own card would mean that the room's value was shown.
    static json Member(std::int64_t num, const std::string& nick, int cls, int skin, int team) {
        return {{"unm", num}, {"unn", nick}, {"cls", cls}, {"ast", skin}, {"crd", 2}, {"tnm", team}, {"psi", 6001}};
    }
    // Three a side, the local player in red with Ash and Moss.
    json Members() const {
        return json::array({Member(Me(), MyNick(), 5, 501, 1), Member(Ash, "[ff0000]Ash", 3, 301, 1),
                            Member(Moss, "Moss", 7, 701, 1), Member(804, "Fern", 1, 101, 2),
                            Member(805, "Reed", 9, 901, 2), Member(806, "Sage", 3, 301, 2)});
    }
    // Holds the answers needed to enter the pick. An entry passed in replaces the default of the
    // same name as a whole, and other names are added. The perk lists leave out Moss, and user
    // numbers become strings because the keys of a JSON object are strings.
    json Scenario(const json& methods = json::object()) const {
        json all = {
            {"joinMatchedRoom",
             {{"rst", {{"characters", Members()}, {"battleMode", 40}, {"myTeamNumber", 1},
                       {"userPerkListMap", {{std::to_string(Me()), {11, 21, 22}}, {std::to_string(Ash), {31, 21, 22}}}}, {"userTitleListMap", json::object()},
                       {"userMatchingCardListMap", json::object()}}}}},
            {"teamReadyStatus", {{"rst", {{"teamReadyStatus", json::object()}}}}},
            {"leftRoom", {{"cod", 200}}}};
        for (const auto& [name, entry] : methods.items()) all[name] = entry;
        return {{"methods", all}};
    }
    // The matched room joined as the overlay hands it on: the pick shown
    // with the own team's cards and the character list.
    void EnterPick(const json& methods = json::object()) {
        // Loads the answers before joining and sets the overlay waiting, so that the success hook
        // can open the pick. The wait ends when the third card is filled and five characters are
        // listed. A failed ASSERT in here ends this helper but not the calling test, which would
        // go on with a half-built pick.
        peer.Load(Scenario(methods));
        overlayWaiting = true;
        MakeFacade()->JoinMatchedRoom(false, Me(), "room-t", peer.Address(), "seat-1");
        ASSERT_TRUE(StepUntil([&] {
            return Room()->p_waitRoomStatus() == State::SELECT_CHARACTER && Pick()->p_teamPlayers()[2]->IsDirty() &&
                   CharacterItems().size() == 5;
        }));
    }

    ZuUIL_GameWaitingPart_TeamRoom* Pick() const { return Room()->p_partTeamRoom(); }
    // Card 0 is the local player, 1 is Ash and 2 is Moss, in the order of Members.
    Item* Card(int i) const { return Pick()->p_teamPlayers()[i]; }
    std::vector<CharacterItem*> CharacterItems() const {
        // No list yet counts as an empty one, so StepUntil can ask for a size while the items are
        // still to come.
        return Pick()->p_characterScrollView()->GetItemList<CharacterItem>(true).value_or(std::vector<CharacterItem*>{});
    }
    std::vector<SkinItem*> SkinItems() const {
        return Pick()->p_skinScrollView()->GetItemList<SkinItem>(true).value_or(std::vector<SkinItem*>{});
    }
    CharacterItem* CharacterOf(int cls) const {
        for (CharacterItem* item : CharacterItems())
            if (item->GetChracterClass() == cls) return item;
        return nullptr;
    }
    // Goes by what an item holds now: once SetData has put 10503 on the item of 502, a search for
    // 502 gives null. The tests use the result unchecked.
    SkinItem* SkinOf(int skin) const {
        for (SkinItem* item : SkinItems())
            if (item->GetSkinCode() == skin) return item;
        return nullptr;
    }
    template <class T>
    static std::string TextOf(pf::Component* card, std::string_view child) {
        pf::SceneObject* object = ZuObjectFinder::FindChild(card->gameObject(), child);
        auto* widget = object ? object->GetComponent<T>() : nullptr;
        if (!widget) return "<none>";
        if constexpr (std::is_same_v<T, pf::ui::Label>) return widget->Text();
        else return widget->SpriteName();
    }
    // Reads the child's own active flag, so a hidden parent does not count. A missing child is
    // reported as not shown.
    static bool ChildShown(pf::Component* card, std::string_view child) {
        pf::SceneObject* object = ZuObjectFinder::FindChild(card->gameObject(), child);
        return object && object->ActiveSelf();
    }
    std::vector<json> Picks() { return peer.Log()["picks"].get<std::vector<json>>(); }
    NotingPopup* PopupOf(ZuE_UIPopup_Type type, const char* name) {
        return ZuUIPopupManager::Instance().GetPopupUI<NotingPopup>(type, name);
    }
    static std::string SkillIcon(int id) { return GameDB::skill()->Find(id)->GetIconSprite(); }
    std::string RemainText() const { return TextOf<pf::ui::Label>(Pick(), "Label_RemainTime"); }

    bool overlayWaiting = false;
    int popupsMade = 0;
    PerkApi::PerkPreset page;
};

TEST_F(TeamPickRoadTest, TheCardsShowTheTeamsPicksPotentialsAndPerks) {
    EnterPick();
    EXPECT_TRUE(Card(0)->IsSamePlayer(Me()));
    EXPECT_TRUE(Card(1)->IsSamePlayer(Ash));
    EXPECT_TRUE(Card(2)->IsSamePlayer(Moss));
    EXPECT_EQ(TextOf<pf::ui::Label>(Card(1), "Label_Nickname"), pf::ui::Markup::EscapeSymbols("[ff0000]Ash"));
    // The own card: the activated potential written into the own record, the selected page.
    EXPECT_EQ(Pick()->p_members()[0]->potentialSkillId, ActivatedPotential);
    // The room sent 6001 for this member, so 6003 on the card must have come from the player's own
    // record.
    EXPECT_EQ(TextOf<pf::ui::Sprite>(Card(0), "Sprite_PotentialIcon"), SkillIcon(ActivatedPotential));
    EXPECT_EQ(TextOf<pf::ui::Label>(Card(0), "Label_PotentialName"), GameDB::skill()->Find(ActivatedPotential)->GetName(false));
    EXPECT_EQ(TextOf<pf::ui::Sprite>(Card(0), "Sprite_PerkIcon"), "PerkIcon_01");
    EXPECT_EQ(TextOf<pf::ui::Label>(Card(0), "Label_PerkName"), "Mine");
    // A mate: the main perk of the page the room sent; one without a page shows none.
    EXPECT_EQ(TextOf<pf::ui::Sprite>(Card(1), "Sprite_PerkIcon"), "PerkIcon_02");
    EXPECT_TRUE(ChildShown(Card(1), "Sprite_PerkIcon"));
    EXPECT_FALSE(ChildShown(Card(2), "Sprite_PerkIcon"));
    EXPECT_EQ(TextOf<pf::ui::Sprite>(Card(1), "Sprite_PotentialIcon"), SkillIcon(6001));
    // A new page chosen in the pick shows on the own card only.
    Room()->SetPerk(PerkApi::PerkPreset(2, Me(), "Other", 31, 21, 22));
    // The new page is led by 31 instead of 11, so both the icon and the name have to change, while
    // Moss, who has no page, must not get one.
    EXPECT_EQ(TextOf<pf::ui::Sprite>(Card(0), "Sprite_PerkIcon"), "PerkIcon_02");
    EXPECT_EQ(TextOf<pf::ui::Label>(Card(0), "Label_PerkName"), "Other");
    EXPECT_FALSE(ChildShown(Card(2), "Sprite_PerkIcon"));
    // Only the own card has the loadout buttons.
    EXPECT_NE(ZuObjectFinder::FindChild(Card(0)->gameObject(), "Button_Perk"), nullptr);
    EXPECT_EQ(ZuObjectFinder::FindChild(Card(1)->gameObject(), "Button_Perk"), nullptr);
}

// A finger reaches each control of the pick where it shows: the tabs, the
// own card's loadout buttons, the ready button, the chat's button and the
// list's cards from its left edge as far as its clip shows them whole.
TEST_F(TeamPickRoadTest, AFingerReachesThePicksControlsAndTheListFromItsLeftEdge) {
    pf::Camera* camera = dwtest::MakeTouchCamera();
    EnterPick();
    engine.Step(0.016f);
    pf::SceneObject* pick = Pick()->gameObject();
    for (const char* name : {"Tab_Character", "Tab_Skin", "Button_Ready", "Button_Potential", "Button_Perk", "Button_Chat"}) {
        pf::SceneObject* control = ZuObjectFinder::FindChild(pick, name);
        ASSERT_NE(control, nullptr) << name;
        // Compares the object a touch lands on with the control itself, so a control covered by
        // another one or out of reach fails, and the message names what was hit instead.
        pf::SceneObject* reached = dwtest::FingerReaches(control, camera);
        EXPECT_EQ(reached, control) << name << " reached " << (reached ? reached->Name() : "nothing");
    }
    const std::vector<CharacterItem*> items = CharacterItems();
    ASSERT_EQ(items.size(), 5u);
    for (std::size_t i = 0; i < 3; ++i) {
        pf::SceneObject* reached = dwtest::FingerReaches(items[i]->gameObject(), camera);
        EXPECT_EQ(reached, items[i]->gameObject()) << "card " << i << " reached " << (reached ? reached->Name() : "nothing");
    }
}

TEST_F(TeamPickRoadTest, TheCharacterListShowsOwnershipDeathGradeAndThePick) {
    EnterPick();
    std::vector<int> order;
    for (CharacterItem* item : CharacterItems()) order.push_back(item->GetChracterClass());
    EXPECT_EQ(order, (std::vector<int>{5, 1, 3, 7, 9})) << "the entered character's class first";
    for (CharacterItem* item : CharacterItems()) {
        SCOPED_TRACE(item->GetChracterClass());
        EXPECT_EQ(item->p_isFocused(), item->GetChracterClass() == 5);
        EXPECT_EQ(item->p_isGray(), item->GetChracterClass() == 9) << "only the one not owned";
    }
    pf::SceneObject* stars = ZuObjectFinder::FindChild(CharacterOf(9)->gameObject(), "Grid_Grade");
    int shown = 0;
    // Adds a bool for each star, so the sum is the number of active ones; class 9 has grade 5.
    for (int i = 0; i < stars->transform()->ChildCount(); ++i) shown += stars->transform()->GetChild(i)->gameObject()->ActiveSelf();
    EXPECT_EQ(shown, 5);

    // One item shown with other records: dead, alive, not owned (the dead mark then stays).
    CharacterItem* item = CharacterOf(7);
    struct Case {
        CharacterPurchaseType purchase;
        CharacterStatus status;
        int grade;
        bool gray, deadMark;
    };
    // One item goes through these records, and their order matters: the dead mark follows the
    // status of an owned character and is left alone for a NONE record. The second case therefore
    // keeps the mark of the first, and the fourth, though dead, keeps the cleared mark of the
    // third. The gray state and the stars are renewed in all four.
    for (const Case& c : std::vector<Case>{{CharacterPurchaseType::FREE, CharacterStatus::DEAD, 0, true, true},
                                           {CharacterPurchaseType::NONE, CharacterStatus::NORMAL, 3, true, true},
                                           {CharacterPurchaseType::FREE, CharacterStatus::NORMAL, 1, false, false},
                                           {CharacterPurchaseType::NONE, CharacterStatus::DEAD, 2, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.purchase) * 10 + static_cast<int>(c.status));
        Character record = Listed(7, c.purchase, c.grade);
        record.characterStatus = c.status;
        item->SetData(std::any(record));
        EXPECT_EQ(item->p_isGray(), c.gray);
        EXPECT_EQ(item->p_isDeadMarkShown(), c.deadMark);
        shown = 0;
        pf::Transform* grid = ZuObjectFinder::FindChild(item->gameObject(), "Grid_Grade")->transform();
        for (int i = 0; i < grid->ChildCount(); ++i) shown += grid->GetChild(i)->gameObject()->ActiveSelf();
        EXPECT_EQ(shown, c.grade);
    }
    item->SetData(std::any(std::string("no record")));
    EXPECT_EQ(item->GetChracterClass(), 7) << "anything but a character is ignored";
}

TEST_F(TeamPickRoadTest, APickIsSentAndShownOnceTheServerTookIt) {
    EnterPick();
    // Not owned, dead, or without the player's skin record: nothing goes out.
    CharacterOf(9)->OnClick_Btn();
    // This character is free to use and has a skin record, so its death is all that can stop the
    // pick.
    Character dead = Listed(7, CharacterPurchaseType::FREE, 2);
    dead.characterStatus = CharacterStatus::DEAD;
    dead.activeCharacterSkinType = 701;
    CharacterOf(7)->SetData(std::any(dead));
    CharacterOf(7)->OnClick_Btn();
    // SetUp puts that record last. The character is owned and alive, so the missing skin is what
    // ends the pick, and the log line below is checked for it.
    ZuPlayerInfo::Instance()->p_characterSkins->pop_back(); // class 1's skin
    CharacterOf(1)->OnClick_Btn();
    EXPECT_TRUE(Logged("[ZuUIL_GameWaitingPart_TeamRoom.SelectCharacter] enter character skin is null"));

    CharacterOf(3)->OnClick_Btn();
    ASSERT_TRUE(StepUntil([&] { return Pick()->p_selectedCharacterClass == 3; }));
    const auto sent = Received("changeCharacter");
    // One request in all: the three refused taps before it sent nothing.
    ASSERT_EQ(sent.size(), 1u);
    // Class and grade match the tapped record, and the live flag the player's skin record. The
    // potential is the selected 6002 and not the activated 6003, and the perks are those of the
    // selected page.
    EXPECT_EQ(sent[0]["prm"], (json{{"characterClass", 3}, {"skinType", 301}, {"grade", 2},
                                    {"potentialSkillId", MyPotential}, {"isActiveLive2d", true},
                                    {"perkMain", 11}, {"perkFirst", 21}, {"perkSecond", 22}}));
    EXPECT_EQ(Pick()->p_selectedSkinCode, 301);
    EXPECT_EQ(Pick()->p_selectedCharacterGrade, 2);
    for (CharacterItem* item : CharacterItems()) EXPECT_EQ(item->p_isFocused(), item->GetChracterClass() == 3);
    EXPECT_EQ(TextOf<pf::ui::Sprite>(Card(0), "Sprite_PotentialIcon"), SkillIcon(MyPotential));
    EXPECT_EQ(TextOf<pf::ui::Sprite>(Card(0), "Sprite_PerkIcon"), "PerkIcon_01") << "the own perk stays the page's";
    EXPECT_EQ(Picks().size(), 1u);
}

TEST_F(TeamPickRoadTest, ARefusedPickShowsItsBoxAndLeavesThePickAsItWas) {
    EnterPick({{"changeCharacter", {{"cod", 4999}, {"msg", "refused"}}}});
    const std::string name = TextOf<pf::ui::Label>(Card(0), "Label_ChracterName");
    CharacterOf(3)->OnClick_Btn();
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->shown.back().message, "캐릭터 변경에 실패했습니다.");
    // Gives a change that is applied late, after the box, time to show.
    Seconds(0.2f);
    EXPECT_EQ(Pick()->p_selectedCharacterClass, 5);
    EXPECT_EQ(Pick()->p_selectedSkinCode, 501);
    EXPECT_TRUE(CharacterOf(5)->p_isFocused());
    EXPECT_FALSE(CharacterOf(3)->p_isFocused());
    EXPECT_EQ(TextOf<pf::ui::Label>(Card(0), "Label_ChracterName"), name);
    EXPECT_EQ(TextOf<pf::ui::Sprite>(Card(0), "Sprite_PotentialIcon"), SkillIcon(ActivatedPotential));
}

TEST_F(TeamPickRoadTest, TheSkinTabListsThePickedClassesSkinsAndPicksAnOwnedOne) {
    EnterPick();
    Pick()->OnClick_Tab_Skin();
    // Two skins are listed for class 5, though SetUp gives the player just one of them: 502 is
    // shown but not owned.
    ASSERT_TRUE(StepUntil([&] { return SkinItems().size() == 2; }));
    EXPECT_FALSE(Pick()->p_characterScrollView()->gameObject()->ActiveSelf());
    EXPECT_TRUE(SkinOf(501)->p_isFocused());
    EXPECT_FALSE(SkinOf(502)->p_isFocused());
    EXPECT_TRUE(SkinOf(502)->p_isGray()) << "not owned";
    EXPECT_FALSE(SkinOf(501)->p_isGray());

    SkinOf(502)->OnClick_Btn();
    Seconds(0.1f);
    EXPECT_TRUE(Received("changeCharacter").empty()) << "a skin not owned is not picked";

    // An owned skin: the pick keeps the class and grade, the rig flag is the skin's.
    CharacterSkin live = Skin(5, 10503, true, true);
    // Puts an owned record on the same item, so the tap that did nothing before now goes through.
    // From here on the item answers to 10503, and SkinOf(502) finds nothing.
    SkinOf(502)->SetData(std::any(live));
    SkinOf(10503)->OnClick_Btn();
    ASSERT_TRUE(StepUntil([&] { return Pick()->p_selectedSkinCode == 10503; }));
    const auto sent = Received("changeCharacter");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["prm"]["characterClass"], 5);
    EXPECT_EQ(sent[0]["prm"]["skinType"], 10503);
    EXPECT_EQ(sent[0]["prm"]["grade"], 1);
    EXPECT_EQ(sent[0]["prm"]["isActiveLive2d"], true);
    EXPECT_TRUE(SkinOf(10503)->p_isFocused());
    EXPECT_FALSE(SkinOf(501)->p_isFocused());
}

TEST_F(TeamPickRoadTest, TheCharacterTabRefreshesTheListAndHidesEveryReadyMark) {
    EnterPick();
    Pick()->ReadyPlayer(Ash, true);
    Pick()->ReadyPlayer(Me(), true);
    Pick()->OnClick_Tab_Skin();
    Pick()->OnClick_Tab_Character();
    EXPECT_TRUE(Pick()->p_characterScrollView()->gameObject()->ActiveSelf());
    EXPECT_FALSE(Pick()->p_skinScrollView()->gameObject()->ActiveSelf());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Card(i)->p_isReadyShown()) << i;
}

TEST_F(TeamPickRoadTest, MatesPicksReachTheirCardsAndTheOwnNoticeLeavesTheOwnPerk) {
    EnterPick();
    struct Case {
        std::int64_t user;
        std::vector<int> perks;
        std::string perkIcon; // empty: hidden
    };
    // A notice for the own user that carries a page led by 41 leaves the own icon at PerkIcon_01,
    // where Ash's changes to PerkIcon_03. An empty list hides the icon even on the own card, as it
    // does for Moss.
    for (const Case& c : std::vector<Case>{{Ash, {41, 21, 22}, "PerkIcon_03"},
                                           {Me(), {41, 21, 22}, "PerkIcon_01"},
                                           {Moss, {}, ""},
                                           {Me(), {}, ""}}) {
        SCOPED_TRACE(c.user);
        ASSERT_TRUE(peer.Push({{"mtd", "changedTeamCharacter"},
                               {"prm", {{"userNumber", c.user}, {"characterClass", 1}, {"skinType", 101}, {"grade", 4},
                                        {"potentialSkillId", MyPotential}, {"isActiveLive2d", false},
                                        {"perkList", c.perks}}}}));
        Item* card = Pick()->p_teamPlayers()[c.user == Me() ? 0 : c.user == Ash ? 1 : 2];
        // Waits for the potential as well as the perk: Ash's perk icon is visible from the moment
        // of entering and Moss's is hidden, so visibility alone would let the wait end before the
        // notice had arrived.
        ASSERT_TRUE(StepUntil([&] { return TextOf<pf::ui::Sprite>(card, "Sprite_PotentialIcon") == SkillIcon(MyPotential) &&
                                           ChildShown(card, "Sprite_PerkIcon") == !c.perkIcon.empty(); }));
        if (!c.perkIcon.empty()) {
            EXPECT_EQ(TextOf<pf::ui::Sprite>(card, "Sprite_PerkIcon"), c.perkIcon);
        }
        // Reset the potential so the next notice is seen arriving.
        card->SetPotential("", "");
    }
    EXPECT_EQ(Room()->p_perkDic().at(Ash), (std::vector<std::int32_t>{41, 21, 22})) << "kept for the reveal";
    // The two notices for the own user, one led by 41 and one empty, have left this entry as
    // joining set it.
    EXPECT_EQ(Room()->p_perkDic().at(Me()), (std::vector<std::int32_t>{11, 21, 22})) << "the own page is the room's";
    // A notice for a user without a card is logged and changes nothing.
    ASSERT_TRUE(peer.Push({{"mtd", "changedTeamCharacter"}, {"prm", {{"userNumber", 4242}, {"characterClass", 1}}}}));
    ASSERT_TRUE(StepUntil([&] { return Logged("[ZuUIL_GameWaitingPart_TeamRoom.SetData_Player] no card for user 4242"); }));
}

TEST_F(TeamPickRoadTest, TheOwnLoadoutButtonsOpenThePopupsOnlyWhileThePickIsOpen) {
    EnterPick({{"ready2Start", {{"rst", {{"wasStarted", false}}}}}});
    // Leaving a pick that opened no popup makes none just to close it.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameWaiting, ZuE_UI_PART::L_GameWaiting_Team);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameWaiting, ZuE_UI_PART::L_GameWaiting_TeamRoom);
    EXPECT_EQ(popupsMade, 0);
    auto* perkButton = ZuObjectFinder::FindChild(Card(0)->gameObject(), "Button_Perk")->GetComponent<ZuUIButton>();
    auto* potentialButton = ZuObjectFinder::FindChild(Card(0)->gameObject(), "Button_Potential")->GetComponent<ZuUIButton>();
    ASSERT_TRUE(perkButton && potentialButton);
    EXPECT_EQ(TextOf<pf::ui::Label>(Card(0), "Label_PerkTitle"), "SB_PERK_25");
    ZuPlayerInfo::Instance()->p_perkPresetList = std::vector<PerkApi::PerkPreset>{page};
    Card(0)->OnClick_Btn_Perk();
    Card(0)->OnClick_Btn_Potential();
    NotingPopup* perk = PopupOf(ZuE_UIPopup_Type::GameReadySetting_Perk, "UIL_GameReadySetting_Perk_Popup");
    NotingPopup* potential = PopupOf(ZuE_UIPopup_Type::GameReadySetting_Potential, "UIL_GameReadySetting_Potential_Popup");
    ASSERT_TRUE(perk && potential);
    EXPECT_EQ(perk->opened, 1);
    // any_cast throws on a different type, so this line also checks the type of what was handed
    // over.
    EXPECT_EQ(std::any_cast<std::vector<PerkApi::PerkPreset>>(perk->lastData).size(), 1u) << "the player's pages";
    EXPECT_EQ(potential->opened, 1);
    EXPECT_FALSE(potential->lastData.has_value());

    // The team layout taking over closes both.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameWaiting, ZuE_UI_PART::L_GameWaiting_Team);
    Seconds(0.5f);
    EXPECT_EQ(perk->closed, 1);
    EXPECT_EQ(potential->closed, 1);

    // A locked pick opens neither.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameWaiting, ZuE_UI_PART::L_GameWaiting_TeamRoom);
    Pick()->StartGame();
    Pick()->OnClick_Btn_Ready();
    ASSERT_TRUE(StepUntil([&] { return Pick()->p_isReady(); }));
    Card(0)->OnClick_Btn_Perk();
    Card(0)->OnClick_Btn_Potential();
    // The counts are still 1 from the taps before, so the taps on the locked pick opened nothing.
    EXPECT_EQ(perk->opened, 1);
    EXPECT_EQ(potential->opened, 1);
}

TEST_F(TeamPickRoadTest, AReadyReplyNotStartedLocksOnlyTheOwnPickAndLaterPicksDoNothing) {
    // With wasStarted false the reply locks the own pick and nothing more: the all-ready flag, the
    // marks and the count-down must not follow it.
    EnterPick({{"ready2Start", {{"rst", {{"wasStarted", false}}}}}});
    Pick()->OnClick_Btn_Ready();
    ASSERT_TRUE(StepUntil([&] { return Pick()->p_isReady(); }));
    EXPECT_FALSE(Pick()->p_isAllReady());
    EXPECT_EQ(LabelText("Label_Ready"), "준비완료");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Card(i)->p_isReadyShown()) << "the own mark waits for the notice";
    EXPECT_EQ(RemainText(), "게임시작 30초 전") << "the count-down goes on";

    CharacterOf(3)->OnClick_Btn();
    Pick()->OnClick_Tab_Skin();
    EXPECT_TRUE(Pick()->p_characterScrollView()->gameObject()->ActiveSelf()) << "locked tabs do nothing";
    // Passes one step of the count, from 30 to 29, and gives a request that should not have been
    // sent time to reach the peer.
    Seconds(1.2f);
    EXPECT_TRUE(Received("changeCharacter").empty());
    EXPECT_EQ(RemainText(), "게임시작 29초 전");
}

TEST_F(TeamPickRoadTest, AWholeTeamReadyEndsThisPickOnlyAndTheNextPickCountsAgain) {
    EnterPick({{"ready2Start", {{"rst", {{"wasStarted", true}}}}}});
    Pick()->OnClick_Btn_Ready();
    ASSERT_TRUE(StepUntil([&] { return Pick()->p_isAllReady(); }));
    // The next step of the count falls within this time, so the closing text has to survive it.
    Seconds(1.1f);
    EXPECT_EQ(RemainText(), "[FF0000FF]곧 게임이 시작됩니다.[-]");
    // The next pick in the same lobby scene starts not all ready.
    Pick()->SetTime(30);
    EXPECT_FALSE(Pick()->p_isAllReady());
    EXPECT_FALSE(Pick()->p_isReady());
    ASSERT_TRUE(StepUntil([&] { return RemainText() == "게임시작 30초 전"; }));
    // Two full steps and a margin of 0.05 s, so 30 becomes 28.
    Seconds(2.05f);
    EXPECT_EQ(RemainText(), "게임시작 28초 전");
    EXPECT_FALSE(Pick()->p_isReady());
}

TEST_F(TeamPickRoadTest, StartGameRevealsTheTeamsStampsCountsFromEightAndLoadsTheBattle) {
    json reloaded = Members();
    reloaded[0]["psi"] = 6001;
    // The reply lists a perk page for Moss alone, so the loss of Ash's entry below shows that the
    // map was replaced and not merged.
    EnterPick({{"reloadMatchingTeams",
                {{"rst", {{"characters", reloaded}, {"myTeamNumber", 1},
                          {"userPerkListMap", {{std::to_string(Moss), {41, 21, 22}}}}}}}}});
    // The reply gives 6001 for the own user and 6003 was activated before; ending with 6002 shows
    // that neither of them won.
    ZuPlayerInfo::Instance()->p_enterCharacter->potentialSkillId = MyPotential;
    ASSERT_TRUE(peer.Push({{"mtd", "startGame"}, {"prmFile", "battle/notices/teamStartGame.json"}}));
    ASSERT_TRUE(StepUntil([&] { return !Received("reloadMatchingTeams").empty(); }));
    ASSERT_TRUE(StepUntil([&] { return Room()->p_curPart() == ZuE_UI_PART::L_GameWaiting_Team; }));
    EXPECT_EQ(Room()->p_waitRoomStatus(), State::COUNT_DOWN);
    EXPECT_EQ(ZuPlayerInfo::Instance()->p_user()->activatedPotentialSkillId, MyPotential)
        << "the entered character's potential";
    EXPECT_EQ(Room()->p_perkDic().count(Ash), 0u) << "the reply's perk lists replace the room's";

    // Six cards, 0.2 s apart, then the stamp and 0.35 s; then 8 to 1.
    ZuUIL_GameWaitingPart_Team* team = Room()->p_partTeam();
    pf::Camera* camera = dwtest::MakeTouchCamera();
    const auto shownCards = [team] {
        int n = 0;
        for (ZuUIL_GameWaiting_Item* card : team->p_joinedUserItems()) n += card->gameObject()->ActiveSelf();
        return n;
    };
    std::vector<int> reveal;
    std::vector<std::string> states;
    // Stops after 14 s at the latest. The reveal takes about 6 x 0.2 + 0.35 = 1.55 s and the count
    // 8 s, which leaves some seconds for loading the battle.
    for (int i = 0; i < 1400 && !InScene(ZuE_GAMESCENE_TYPE::Ingame); ++i) {
        engine.Step(0.01f);
        // The room is gone once the lobby scene is, and its text cannot be read after that.
        if (!Room()) break;
        const std::string text = StateText();
        if (text.empty()) {
            // An empty state text means that the count has not begun and the cards are still
            // coming. A number is kept when it changes, so two cards appearing in one step would
            // show as a gap in the list.
            if (reveal.empty() || reveal.back() != shownCards()) reveal.push_back(shownCards());
            continue;
        }
        // Runs once, in the first step that shows the count, when the reveal must be complete: six
        // joins and one versus mark make the seven stamps.
        if (states.empty()) {
            EXPECT_TRUE(team->p_versusObj()->ActiveSelf()) << "stamped before the count";
            EXPECT_EQ(CountOf(ZuE_SOUND_FX_TYPE::WAITROOM_STAMP), 7) << "each card's join, then the versus mark";
            EXPECT_EQ(shownCards(), 6);
            // The revealed teams, as both see them counting down: the pick's
            // controls gone, each card on its team's half clear of the others.
            EXPECT_EQ(dwtest::ControlsOffScreenOrOverlapping({Room()->gameObject()}, camera),
                      std::vector<std::string>{});
        }
        if (states.empty() || states.back() != text) states.push_back(text);
    }
    EXPECT_EQ(reveal, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "one card at a time";
    EXPECT_TRUE(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame));
    // At least eight, which leaves room for another text after the count; index 7 holds the last
    // number, 8 - 7 = 1.
    ASSERT_GE(states.size(), 8u);
    EXPECT_EQ(states.front(), "게임이 시작됩니다... 8");
    EXPECT_EQ(states[7], "게임이 시작됩니다... 1");
}

TEST_F(TeamPickRoadTest, NoReloadReplyKeepsTheRoomsListAndStillRevealsIt) {
    // The refusal must not stop the start: the room still moves on to the reveal, with the six
    // characters and Ash's perks it got on joining.
    EnterPick({{"reloadMatchingTeams", {{"cod", 4999}, {"msg", "refused"}}}});
    ASSERT_TRUE(peer.Push({{"mtd", "startGame"}, {"prmFile", "battle/notices/teamStartGame.json"}}));
    ASSERT_TRUE(StepUntil([&] { return Room()->p_curPart() == ZuE_UI_PART::L_GameWaiting_Team; }));
    EXPECT_TRUE(Logged("[ZuUIL_GameWaiting] no team list came back; the room's list stays"));
    EXPECT_EQ(Room()->p_joinedUserCharacters().size(), 6u);
    EXPECT_EQ(Room()->p_perkDic().count(Ash), 1u);
}

} // namespace
} // namespace waitingtest
