#include "core/text/Korean.h"

#include <gtest/gtest.h>

#include "platform/lib/Format.h"

namespace {

TEST(KoreanTest, ParticleFollowsTheLastSyllable) {
    struct Case {
        const char* format;
        const char* word;
        const char* want;
        const char* second = "";
    };
    const Case cases[] = {
        {"{0}(을)를 구매하시겠습니까?", "책", "책을 구매하시겠습니까?"},
        {"{0}(을)를 구매하시겠습니까?", "사과", "사과를 구매하시겠습니까?"},
        {"{0}(을)를 구매하시겠습니까?", "Apple", "Apple를 구매하시겠습니까?"},
        {"{0}(으)로 이동", "서울", "서울로 이동"},
        {"{0}(으)로 이동", "부산", "부산으로 이동"},
        {"{0}(으)로 이동", "바다", "바다로 이동"},
        {"{0}(이)가", "3", "3가"},
        {"{0}(이)가", "달", "달이"}, // ㄹ is a final consonant for every marker but (으)로
        {"{0}(와)과", "빵", "빵과"},
        {"{0}(와)과", "우유", "우유와"},
        {"{0}(은)는", "밥", "밥은"},
        {"{0}(아)야", "민준", "민준아"},
        {"{0}(이)야", "민준", "민준이야"},
        {"{0}(이)야", "영희", "영희야"},
        {"{0}(이)여", "용사", "용사여"},
        {"{0}(이)라", "별", "별이라"},
        {"{0}(이)라", "", "이라"}, // nothing in front: a leading marker
        {"[{0}]{1}[-](이)가 사망했습니다.", "FCF967", "[FCF967]곰[-]이 사망했습니다.", "곰"},
        {"[{0}]{1}[-][b](이)가", "FF0000", "[FF0000]여우[-][b]가", "여우"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        std::string text = pf::Format(c.format, c.word, c.second);
        EXPECT_EQ(Korean::ReplaceJosa(text), c.want);
    }
}

TEST(KoreanTest, MarkersAreReplacedLeftToRightInOnePass) {
    EXPECT_EQ(Korean::ReplaceJosa("(이)가 시작"), "이 시작");
    EXPECT_EQ(Korean::ReplaceJosa("곰(와)과 여우(와)과 책(을)를"), "곰과 여우와 책을");
    // The unit before a marker is read from the input: here the "를" that ends the first marker.
    EXPECT_EQ(Korean::ReplaceJosa("사과(을)를(이)가"), "사과를이");
    EXPECT_EQ(Korean::ReplaceJosa(""), "");
    EXPECT_EQ(Korean::ReplaceJosa("표시 없음"), "표시 없음");
}

TEST(KoreanTest, UnopenedTagLeavesTheWholeTextUnchanged) {
    EXPECT_EQ(Korean::ReplaceJosa("곰] (이)가 책(을)를"), "곰] 가 책을"); // "]" is not right before a marker
    EXPECT_EQ(Korean::ReplaceJosa("곰](이)가 책(을)를"), "곰](이)가 책(을)를");
    EXPECT_EQ(Korean::ReplaceJosa("[곰](이)가"), "[곰](이)가"); // "[" at the first unit
    EXPECT_EQ(Korean::ReplaceJosa("a[b]](이)가"), "a[b]]가");       // both closings end at the one "["
}

TEST(KoreanTest, FinalConsonantChecks) {
    EXPECT_TRUE(Korean::Josa::HasJong(u'책'));
    EXPECT_FALSE(Korean::Josa::HasJong(u'가'));
    EXPECT_TRUE(Korean::Josa::HasJong(u'달'));
    EXPECT_FALSE(Korean::Josa::HasJong(u'A'));
    EXPECT_FALSE(Korean::Josa::HasJongExceptRieul(u'달'));
    EXPECT_TRUE(Korean::Josa::HasJongExceptRieul(u'책'));
    EXPECT_FALSE(Korean::Josa::HasJongExceptRieul(u'ㄱ'));
}

TEST(KoreanTest, InvalidUtf8BeforeAMarkerIsNotASyllable) {
    EXPECT_EQ(Korean::ReplaceJosa("\xFF(이)가"), "\xEF\xBF\xBD가");
    // A supplementary character is two units, neither a syllable.
    EXPECT_EQ(Korean::ReplaceJosa("😀(을)를"), "😀를");
}

} // namespace
