// Avatar talks: who pairs (280 units apart and not 281, facing apart or
// away, each the other's partner, both free), the meeting after the 30 s
// wait, the talk's 2 s and its end, the lines each side says and how they
// wrap, the single lines of a rest, and the speech bubble's side and depth.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Collider2D.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/features_codex/SDCharacterWorld.h"

namespace {

using sdtest::kFrame;

// A record of the manager's, answering from plain values.
struct TalkerValues {
    std::int32_t code = 0;
    // Stays 0 until a partner is met; the "no partner met" row relies on 0 never pairing, even
    // when the other record names this one.
    std::int32_t partner = 0;
    float x = 0.f;
    InteractDirection facing = InteractDirection::RIGHT;
    bool free = true;
    bool interactable = true;

    // Copies the plain values into a manager record. The three callbacks hold their own copies, so
    // the record stays valid after this struct is gone and later changes to the struct do not
    // reach it.
    SDTalkInformation Record() const {
        SDTalkInformation r;
        r.SkinCode = code;
        r.InteractSkinCode = partner;
        r.Interactable = interactable;
        r.interactDirectionFunc = [f = facing] { return f; };
        r.currentPostionXFunc = [p = x] { return p; };
        r.activeSelfFuc = [a = free] { return a; };
        return r;
    }
};

// Each row starts from a pair that matches and changes only what its name says, so an unexpected
// result points at that one condition.
TEST(SDTalkPairingTest, PartnersPairWithinReachWhenFreeAndFacingApart) {
    const TalkerValues a{1, 2, 0.f, InteractDirection::RIGHT};
    const TalkerValues b{2, 1, 280.f, InteractDirection::LEFT};
    struct Case {
        const char* what;
        TalkerValues t, m;
        bool pairs;
    };
    // Takes the values by copy and returns the changed copy, which leaves the shared a and b
    // untouched for the rows that follow.
    auto with = [](TalkerValues v, auto change) {
        change(v);
        return v;
    };
    // Distance counts without sign: 560 against 280 is again 280 apart. Facings only have to be
    // opposite, whichever avatar stands on the left, so turned towards and turned away both pair.
    const Case cases[] = {
        {"280 units apart", a, b, true},
        {"281 units apart", a, with(b, [](TalkerValues& v) { v.x = 281.f; }), false},
        {"280 units the other way", with(a, [](TalkerValues& v) { v.x = 560.f; }), b, true},
        {"facing away from each other", with(a, [](TalkerValues& v) { v.facing = InteractDirection::LEFT; }),
         with(b, [](TalkerValues& v) { v.facing = InteractDirection::RIGHT; }), true},
        {"facing the same way", a, with(b, [](TalkerValues& v) { v.facing = InteractDirection::RIGHT; }), false},
        {"the partner met another", a, with(b, [](TalkerValues& v) { v.partner = 3; }), false},
        {"the partner is held or busy", a, with(b, [](TalkerValues& v) { v.free = false; }), false},
        {"the partner is already talking", a, with(b, [](TalkerValues& v) { v.interactable = false; }), false},
        {"no partner met", with(a, [](TalkerValues& v) { v.partner = 0; }), b, false},
    };
    for (const Case& c : cases) EXPECT_EQ(SDTalkManager::Matches(c.t.Record(), c.m.Record()), c.pairs) << c.what;
    // A record without its facing callback has to be refused before the call, since calling an
    // empty std::function throws.
    SDTalkInformation noFacing = a.Record();
    noFacing.interactDirectionFunc = nullptr;
    EXPECT_FALSE(SDTalkManager::Matches(noFacing, b.Record()));
}

class SDTalkTest : public sdtest::SDCharacterWorld {
protected:
    void SetUp() override {
        SDCharacterWorld::SetUp();
        // Zividu (class 1) in two skins, Zuzozad (class 4).
        GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(
            R"({"characters":[{"cod":1,"dcs":100101,"acs":[100101,100102]},{"cod":4,"dcs":100401,"acs":[100401]}]})")));
        // The table is static and outlives a test, so it is emptied first: the searches for a next
        // line depend on exactly which numbers are absent. A talk key holds speaker, partner,
        // number and emotion; a single line's key has no partner.
        LocalizationDB::localData.clear();
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"Interact_talk_100101_100401_01_Smile", "Z1 to Zu: hello"},
                 {"Interact_talk_100101_100401_02_Surprise", "Z1 to Zu: oh"},
                 {"Interact_talk_100401_100101_01_Shy", "Zu to Z1: hi"},
                 {"Interact_talk_100401_100101_02_Smile", "Zu to Z1: yes"},
                 {"Interact_100101_01_Smile", "a hum"},
                 {"Interact_100101_02_Sad", "a sigh"}})
            LocalizationDB::localData[key] = text;
        // With no chance messages, a bubble seen in the talk tests comes from the talk. The test
        // of single lines raises MESSAGE_PERCENT itself.
        config->SPECIAL_PERCENT = 0.f;
        config->MESSAGE_PERCENT = 0.f;
        config->IDLE_PERCENT = 1.f; // avatars rest where they are put
    }
    void TearDown() override {
        GameDB::Clear();
        LocalizationDB::localData.clear();
        SDCharacterWorld::TearDown();
    }
    // Sets the facing field and the matching rotation together, so code that reads either one sees
    // the same side.
    static void Face(SDCharacter* avatar, InteractDirection facing) {
        avatar->interactDirection = facing;
        avatar->transform()->SetLocalRotation(DirectionExtension::rotation(
            facing == InteractDirection::LEFT ? SDDirection::LEFT : SDDirection::RIGHT));
    }
    // Gives the text of the active label, the left one first. An empty result means that no label
    // is active or that the active one has no text.
    static std::string Bubble(SDCharacter* avatar) {
        const pf::ui::Label* left = avatar->messageBox->left_label.Get();
        const pf::ui::Label* right = avatar->messageBox->right_label.Get();
        if (left->gameObject()->ActiveSelf()) return left->Text();
        if (right->gameObject()->ActiveSelf()) return right->Text();
        return "";
    }
};

TEST_F(SDTalkTest, AvatarsThatMeetAfterTheWaitTalkAt280UnitsButNot281) {
    for (const float reach : {280.f, 281.f}) {
        SCOPED_TRACE(reach);
        // Both rounds use the same two skin codes, so the first round's records have to go before
        // GetTalker is asked about the new avatars.
        talks->RemoveAll();
        SDCharacter* a = MakeAvatar(100101);
        SDCharacter* b = MakeAvatar(100401);
        Place(a, -100.f, -265.f);
        Face(a, InteractDirection::RIGHT);
        Place(b, 600.f, -265.f);
        Face(b, InteractDirection::RIGHT); // facing the same way they meet without talking
        // A frame is a quarter of a second here, so the 30 s wait ends at frame 120 and two more
        // frames are to spare.
        Frames(122); // 30.5 s: both may talk now
        ASSERT_TRUE(a->talkCollider->enableTalk);
        EXPECT_EQ(talks->GetTalker(100101)->InteractSkinCode, 0) << "apart, they have not met";
        // From -100 to 50 is 150 units, well within talking reach, so once they have met only the
        // shared facing holds the talk back.
        Place(b, 50.f, -265.f); // their areas meet
        Frames(1);
        ASSERT_EQ(talks->GetTalker(100101)->InteractSkinCode, 100401);
        ASSERT_EQ(talks->GetTalker(100401)->InteractSkinCode, 100101);
        EXPECT_FALSE(a->isTalking);
        // The partners stay set as they part; turned towards each other they talk within reach.
        Place(b, -100.f + reach, -265.f);
        // The move and the turn both come before the single frame, so the manager judges the new
        // distance and facing together. For 280 the partner stands at 180, for 281 at 181.
        Face(b, InteractDirection::LEFT);
        Frames(1);
        EXPECT_EQ(a->isTalking, reach <= 280.f);
        EXPECT_EQ(b->isTalking, reach <= 280.f);
        if (reach <= 280.f) {
            EXPECT_EQ(talks->p_talkingCharacters(), (std::vector<std::int32_t>{100101, 100401}));
            EXPECT_EQ(Bubble(a), "Z1 to Zu: hello");
            EXPECT_EQ(Bubble(b), "Zu to Z1: hi");
            EXPECT_EQ(a->anim->p_playingEmotion(), "emotion_Smile");
            EXPECT_EQ(b->anim->p_playingEmotion(), "emotion_Shy");
            // Eight quarter-second frames make exactly the 2 s.
            Frames(8); // the talk is the rest's 2 s
            EXPECT_FALSE(a->isTalking);
            EXPECT_FALSE(b->isTalking);
            EXPECT_FALSE(talks->IsExistTalkingCharacter());
            EXPECT_FALSE(a->talkCollider->enableTalk) << "another 30 s wait";
            // The end of a talk clears the partner and frees the record again, so the same two
            // must meet anew before they can pair.
            EXPECT_EQ(talks->GetTalker(100101)->InteractSkinCode, 0);
            EXPECT_TRUE(talks->GetTalker(100101)->Interactable);
        }
        // The next round puts new avatars on the same spots. Switching off the parents keeps these
        // two from meeting them.
        a->gameObject()->transform()->parent()->gameObject()->SetActive(false);
        b->gameObject()->transform()->parent()->gameObject()->SetActive(false);
    }
}

TEST_F(SDTalkTest, EachSideSaysItsNextLineAndTheLinesStartOverWhenTheNextNumberHasNone) {
    SDCharacter* a = MakeAvatar(100101);
    std::vector<std::string> said;
    // Talk has to call this before it returns, because the collected lines are compared without
    // running a frame.
    auto show = [&](const std::string& text, bool isTalk) {
        EXPECT_TRUE(isTalk);
        said.push_back(text);
    };
    for (int talk = 0; talk < 4; ++talk) a->anim->Talk(100101, 100401, show);
    EXPECT_EQ(said, (std::vector<std::string>{"Z1 to Zu: hello", "Z1 to Zu: oh", "Z1 to Zu: hello", "Z1 to Zu: oh"}));
    EXPECT_EQ(a->anim->State(), SDState::LANDING_IDLE);
    // The emotion comes from the key of the last line said, which is 02_Surprise.
    EXPECT_EQ(a->anim->p_playingEmotion(), "emotion_Surprise");
}

// Two different ways to stay silent: 999999 is not in the character table at all, while 100102 is
// there but has no talk key with 100101, so the search for a line runs until its loop guard stops
// it.
TEST_F(SDTalkTest, ATalkWithoutRowsOrLinesSaysNothingAndTheSearchGivesUp) {
    SDCharacter* a = MakeAvatar(100101);
    int shown = 0;
    auto show = [&](const std::string&, bool) { ++shown; };
    a->anim->Talk(100101, 999999, show);
    EXPECT_EQ(shown, 0) << "no row for the partner";
    // Two skins of one character have no lines for each other.
    a->anim->Talk(100101, 100102, show);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(Logged("Loop Safe Escape"));
    // The guard's count is back at 0, so a later search gets its full allowance, and the counter
    // for this partner is left at 1 instead of where the search stopped.
    EXPECT_EQ(a->anim->p_loopSafeCount(), 0);
    EXPECT_EQ(a->anim->TalkCounter(100102), 1);
}

// Even at full message chance a rest can pick a number without a line, so many rests are run and
// both outcomes must turn up.
TEST_F(SDTalkTest, ARestSaysALineOfItsOwnByChanceButNotWhileOthersTalk) {
    config->MESSAGE_PERCENT = 1.f;
    config->IDLE_PERCENT = 1.f;
    SDCharacter* a = MakeAvatar(100101);
    int said = 0, misses = 0;
    for (int rest = 0; rest < 60; ++rest) {
        a->Return();
        // Read without running a frame. A miss must show an empty bubble, so Return also has to
        // remove the line of the rest before.
        const std::string text = Bubble(a);
        if (!text.empty()) {
            ++said;
            EXPECT_TRUE(text == "a hum" || text == "a sigh") << text;
            EXPECT_EQ(a->anim->p_playingEmotion(), text == "a hum" ? "emotion_Smile" : "emotion_Sad");
            EXPECT_FALSE(a->talkCollider->talkCollider->Enabled()) << "a line turns the talk area off";
        } else {
            ++misses;
            EXPECT_EQ(a->anim->p_playingEmotion(), "emotion_Default");
        }
    }
    EXPECT_GT(said, 0);
    EXPECT_GT(misses, 0) << "numbers 3 to 20 have no line";
    // Searching backwards from position 0 makes rfind a prefix test, needed because the number at
    // the end of the key varies.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("[SDCharacterAnimation.Idle] Wrong Key Check L10 || Key = Interact_100101_", 0) == 0;
    }));
    // Code 5 belongs to no avatar here; any entry in the talking list is enough to silence the
    // single lines.
    talks->AddTalkingCharacter(5);
    // One silent rest would prove little, as misses happen anyway; twenty in a row must all be
    // silent.
    for (int rest = 0; rest < 20; ++rest) {
        a->Return();
        EXPECT_EQ(Bubble(a), "") << "no single line while a talk goes on";
    }
}

TEST_F(SDTalkTest, TheTalkingListKeepsEachAvatarOnceAndAResetOrHidingTakesATalkerOff) {
    // The second add must leave one entry and log the duplicate.
    talks->AddTalkingCharacter(5);
    talks->AddTalkingCharacter(5);
    EXPECT_EQ(talks->p_talkingCharacters(), std::vector<std::int32_t>{5});
    EXPECT_TRUE(Logged("Exists SkinCode || 5"));
    talks->RemoveTalkingCharacter(5);
    EXPECT_TRUE(Logged("RemoveSkinCode [5]"));

    SDCharacter* a = MakeAvatar(100101);
    SDCharacter* b = MakeAvatar(100401);
    EXPECT_EQ(talks->p_talkerCount(), 2);
    a->StartTalk(100401);
    // Added by hand so that the avatar is certainly on the list before the reset, and an empty
    // list afterwards shows that the reset removed it.
    talks->AddTalkingCharacter(100101);
    a->ResetAvatar();
    EXPECT_FALSE(talks->IsExistTalkingCharacter()) << "a reset avatar talks no more";
    b->StartTalk(100101);
    talks->AddTalkingCharacter(100401);
    // The list was empty before b was added, so this check concerns b alone.
    b->gameObject()->SetActive(false);
    EXPECT_FALSE(talks->IsExistTalkingCharacter()) << "nor does a hidden one";
}

TEST_F(SDTalkTest, TheBubbleShowsOnTheSideTheAvatarFacesAboveItAndInFrontByItsDepth) {
    SDCharacter* a = MakeAvatar(100101);
    SDMessageBox* box = a->messageBox.Get();
    struct Case {
        InteractDirection facing;
        float z;
        int spriteDepth;
    };
    // The depth is 500 less ten times z, with the product cut towards zero first: -1.57 gives -15
    // and so 515, 2.39 gives 23 and so 477. Cutting the final value instead would give 476.
    const Case cases[] = {{InteractDirection::RIGHT, 0.f, 500},
                          {InteractDirection::LEFT, -1.57f, 515},
                          {InteractDirection::RIGHT, 2.39f, 477}};
    for (const Case& c : cases) {
        Face(a, c.facing);
        a->transform()->SetLocalPosition(pf::Vector3(40.f, -262.f, c.z));
        box->ShowMessage("hey", a->transform(), true);
        const bool right = c.facing == InteractDirection::RIGHT;
        EXPECT_EQ(box->left_label->gameObject()->ActiveSelf(), right);
        EXPECT_EQ(box->right_label->gameObject()->ActiveSelf(), !right);
        EXPECT_EQ(Bubble(a), "hey");
        // The left sprite is checked in the row that shows the right side too, so the depth must
        // be set whichever side is visible. The label lies one above its sprite to draw over it.
        EXPECT_EQ(box->left->Depth(), c.spriteDepth) << c.z;
        EXPECT_EQ(box->left_label->Depth(), c.spriteDepth + 1);
        const pf::Vector3 at = box->transform()->LocalPosition();
        EXPECT_NEAR(at.x, 40.f, 1e-3);
        EXPECT_NEAR(at.y, -262.f + 303.f, 1e-3);
    }
    // The last row left the depth at 477; clearing must bring back the starting depths as well as
    // hide the text.
    box->Clear();
    EXPECT_EQ(Bubble(a), "");
    EXPECT_EQ(box->left->Depth(), 500);
    EXPECT_EQ(box->right_label->Depth(), 501);
}

} // namespace
