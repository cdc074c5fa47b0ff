/*
 * Runs the banned-word filter inside a small engine set up afresh for each test, and checks both
 * its public answers and the search beneath them. The fixture builds two empty scenes, collects
 * error log lines and fetches the manager; a test then supplies a word list, directly or through a
 * template, before it asks for checks or masking. Text arrives as UTF-8, while hits and masks are
 * counted in UTF-16 units. Input is lower-cased before the search but the stored words are not,
 * which is why several lists hold an upper-case entry that must stay silent.
 */
#include "core/text/SwearWordManager.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/app/CoreRegistration.h"
#include "core/log/ZuFirebase.h"
#include "core/text/SwearWordData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Utf16.h"

namespace {

using Hit = SwearWordManager::detectedSwearWord;

// The engine is a member, so it exists before SetUp runs and is destroyed only after TearDown.
// Tests share no list: each one starts from reset resources and installs or registers what it
// needs.
class WordFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::Resources::ResetForTests();
        // Clearing has to come before the two registrations, and scene 0 must be registered before
        // it is loaded. Scene 1 is there for the test that changes scenes.
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Scene0", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(1, "Scene1", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(0);
        // Only error lines are kept, so a test can compare the whole vector and prove that nothing
        // else was reported. The text is copied because a view need not outlive the call. The
        // callback captures this fixture, so TearDown resets the log before the fixture goes away.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        engine.Step(0.02f);
        manager = SwearWordManager::Instance();
    }
    void TearDown() override {
        ZuFirebase::ResetForTests();
        pf::Resources::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }

    // A list of our own in place of the shipped one.
    SwearWordData* UseList(const std::vector<std::string>& words) {
        // The list is a component on a scene object, so the returned pointer is for editing only
        // and must not be deleted.
        auto* data = pf::SceneObject::Create("List")->AddComponent<SwearWordData>();
        data->SetWords(words);
        manager->SetSwearWordData(data);
        return data;
    }

    pf::Engine engine;
    SwearWordManager* manager = nullptr;
    std::vector<std::string> errors;
};

TEST_F(WordFilterTest, MasksEveryBannedOccurrenceUnitForUnit) {
    // The closing empty entry must match nothing; if it counted as a hit, even clean text would be
    // reported as banned.
    UseList({"aa", "bad", "dog", "ogre", "시발", "개새", "새끼", "дурак", "💩", "Upper", ""});
    struct Case {
        const char* input;
        const char* masked;
    };
    const Case cases[] = {
        {"hello there", "hello there"},
        {"BAD day", "*** day"},         // upper-case input, lower-case word
        {"baddie", "***die"},           // no word boundaries
        {"aaa", "***"},                 // overlapping hits of one word, at 0 and 1
        {"xdogrex", "x*****x"},         // "dog" and "ogre" overlap: their union
        {"시발 뭐야", "** 뭐야"},       // one unit per syllable
        {"개새끼", "***"},              // two Korean words overlapping
        {"Bad시발Dog", "********"},     // Latin and Hangul side by side
        {"ДУРАК!", "*****!"},           // Cyrillic lower-casing
        {"ÄBAD", "Ä***"},               // a non-ASCII letter before a hit keeps its place
        {"😀bad😀", "😀***😀"},             // surrogate pairs around a hit stay whole
        {"a💩b", "a**b"},                // a word of one surrogate pair: two mask units
        {"Upper class", "Upper class"}, // a stored upper-case letter never matches
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manager->CheckAndReplaceChat(c.input), c.masked) << c.input;
        EXPECT_EQ(manager->CheckAndReplaceNcikName(c.input), c.masked) << c.input;
        // The expected answer is derived from the table: a hit exists exactly when masking changes
        // the text. This holds as long as no input has a banned word already made of asterisks.
        EXPECT_EQ(manager->IsSwearWordNickName(c.input), std::string(c.input) != c.masked) << c.input;
        EXPECT_EQ(manager->IsSwearWordChat(c.input), std::string(c.input) != c.masked) << c.input;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(WordFilterTest, HitsComeInListOrderThenStartOrderAndSkipEmptyEntries) {
    UseList({"ab", "", "b", "ABC"});
    // Lower-cased, the text is "xabab": "ab" starts at 1 and 3, "b" at 2 and 4. Results are
    // grouped by word, so the starts read 1, 3, 2, 4 and are not sorted by position. The end index
    // is inclusive, and the empty entry still takes up slot 1, which leaves "b" with dbIndex 2.
    std::vector<Hit> hits = manager->GetDetectedSwearWords("xAbab", manager->swearWordData()->swearWords);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].swearWord, u"ab");
    EXPECT_EQ(hits[0].startIndex, 1);
    EXPECT_EQ(hits[0].endIndex, 2);
    EXPECT_EQ(hits[0].dbIndex, 0);
    EXPECT_EQ(hits[1].startIndex, 3);
    EXPECT_EQ(hits[2].swearWord, u"b");
    EXPECT_EQ(hits[2].startIndex, 2);
    EXPECT_EQ(hits[2].endIndex, 2);
    EXPECT_EQ(hits[2].dbIndex, 2);
    EXPECT_EQ(hits[3].startIndex, 4);
    // Index 4 lies in both the second "ab" (3 to 4) and the second "b"; index 0 is the "x", which
    // no hit covers.
    EXPECT_TRUE(SwearWordManager::IsIncludedSwearingIndex(hits, u'?', 4));
    EXPECT_FALSE(SwearWordManager::IsIncludedSwearingIndex(hits, u'?', 0));
    EXPECT_TRUE(manager->GetDetectedSwearWords("", manager->swearWordData()->swearWords).empty());
}

TEST_F(WordFilterTest, SearchFindsOverlappingStartsWithTheFailureTable) {
    // Each entry is the length of the longest proper prefix that is also a suffix up to that
    // point. In "ababaca" the fifth entry is 3, because "ababa" begins and ends with "aba".
    EXPECT_EQ(SwearWordManager::GetPi(u"ababaca"), (std::vector<int>{0, 0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(SwearWordManager::GetPi(u"aaaa"), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(SwearWordManager::GetPi(u"abcab"), (std::vector<int>{0, 0, 0, 1, 2}));
    EXPECT_TRUE(SwearWordManager::GetPi(u"").empty());

    EXPECT_EQ(SwearWordManager::GetSwearWordStartingIndexes(u"aaaa", u"aa"), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(SwearWordManager::GetSwearWordStartingIndexes(u"abababa", u"aba"), (std::vector<int>{0, 2, 4}));
    // The table for "aab" is 0, 1, 0. At index 5 two letters are matched and "a" meets "b", so the
    // match falls back to length 1, grows to 2 with the same letter and completes at 6, giving
    // start 4. Restarting from zero there would lose this hit.
    EXPECT_EQ(SwearWordManager::GetSwearWordStartingIndexes(u"aabaaab", u"aab"), (std::vector<int>{0, 4}));
    EXPECT_EQ(SwearWordManager::GetSwearWordStartingIndexes(u"xyz", u"xyzw"), std::vector<int>{});
    EXPECT_EQ(SwearWordManager::GetSwearWordStartingIndexes(u"", u"a"), std::vector<int>{});
    EXPECT_EQ(SwearWordManager::GetSwearWordStartingIndexes(u"abc", u""), std::vector<int>{});
}

TEST_F(WordFilterTest, WithCountZeroMaskingDoesNothingButTheChecksStillSearch) {
    SwearWordData* data = UseList({"bad"});
    // The count is a field apart from the word vector. Masking treats zero as no list, logs one
    // error and returns the text unchanged, while the check still finds "bad" and logs nothing.
    data->count = 0;
    EXPECT_TRUE(manager->IsSwearWordNickName("so bad"));
    EXPECT_EQ(manager->CheckAndReplaceChat("so bad"), "so bad");
    EXPECT_EQ(errors, (std::vector<std::string>{"[SwearWordManager.CheckAndReplaceNcikName] nickNameData is null"}));
}

TEST_F(WordFilterTest, WithoutAListTheChecksAnswerNoAndTheTextPassesUnchanged) {
    // No template registered (the resources were reset).
    EXPECT_FALSE(manager->IsSwearWordNickName("bad"));
    EXPECT_EQ(manager->CheckAndReplaceChat("bad"), "bad");
    EXPECT_EQ(errors, (std::vector<std::string>{"[SwearWordManager.IsSwearWodNickName] nickNameData is null",
                                                "[SwearWordManager.CheckAndReplaceNcikName] nickNameData is null"}));
}

TEST_F(WordFilterTest, TheShippedListLoadsOnFirstUseAndOutlivesSceneChanges) {
    dw::RegisterSwearWordTemplate();
    EXPECT_EQ(manager->CheckAndReplaceChat("What the FUCK"), "What the ****");
    SwearWordData* list = manager->swearWordData();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count, static_cast<int>(dw::ShippedSwearWords().size()));
    // Input is lower-cased before the search, so a shipped word that changes under lower-casing
    // could never match.
    for (const std::u16string& word : list->swearWords) EXPECT_EQ(pf::ToLowerInvariant(word), word);

    pf::SceneManager::LoadScene(1);
    engine.Step(0.02f);
    engine.Step(0.02f);
    EXPECT_EQ(SwearWordManager::Instance(), manager);
    // Pointers are compared rather than contents, so a second list with the same words is not what
    // is expected here.
    EXPECT_EQ(manager->swearWordData(), list) << "kept for the rest of the run";
}

TEST_F(WordFilterTest, TheFilterHasTheBuiltInTemplateTheStartUpMakesItFrom) {
    RegisterCore();
    // SetUp has already obtained a manager. It must be gone at once, so that the last check can
    // only be met by the copy made from the template; the fixture's pointer is not used after
    // this.
    pf::DestroyImmediate(manager->gameObject()); // the start-up has none yet
    const pf::Template* source = pf::Resources::Load<pf::Template>("PluginObject/SwearWordManager");
    ASSERT_NE(source, nullptr);
    pf::SceneObject* copy = pf::Instantiate(source);
    ASSERT_NE(copy, nullptr);
    SwearWordManager* made = copy->GetComponent<SwearWordManager>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(SwearWordManager::Instance(), made);
}

TEST_F(WordFilterTest, BadInputNeverCrashes) {
    UseList({"bad"});
    // Invalid UTF-8: without a hit the bytes pass as they are; with one the
    // text is rebuilt and the bad byte reads as U+FFFD.
    EXPECT_EQ(manager->CheckAndReplaceChat("ok\xFF"), "ok\xFF");
    EXPECT_EQ(manager->CheckAndReplaceChat("bad\xFF"), "***\xEF\xBF\xBD");
    // Hits from elsewhere that reach past the text cover only what is there.
    std::vector<Hit> foreign = {{u"x", -3, 1, 0}, {u"y", 4, 40, 0}, {u"z", 9, 2, 0}};
    // On six units, -3 to 1 covers indexes 0 and 1, 4 to 40 covers 4 and 5, and 9 to 2 covers
    // nothing, so only "cd" remains.
    EXPECT_EQ(manager->ReplaceSwearWord(foreign, "abcdef", u'#'), "##cd##");
}

} // namespace
