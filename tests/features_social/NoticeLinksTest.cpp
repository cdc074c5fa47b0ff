// What a promotion notice's button link does: https addresses only, the
// registration key only to the client's own hosts and only on the first
// button, and names reaching nothing but the fixed table of lobby jumps.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "features/social/mail/ZuNoticeLinks.h"

namespace {

using ZuNoticeLinks::LinkKind;

// Feeds link strings straight to the ZuNoticeLinks functions, with no screen and no server.
// Classify sorts a link by its text and by whether it sits on the first button, FillKey puts the
// key and nickname into a link, and JumpOf looks up a named jump.
TEST(NoticeLinksTest, WebLinksOpenOnlyOverHttpsAndTheKeyGoesOnlyToOwnHosts) {
    // For a first-button link with {0}, the host decides. Text before an @ is not the host, a
    // longer name with the same ending is another host, and letter case does not matter.
    const std::vector<std::tuple<std::string, bool, LinkKind>> cases = {
        {"https://example.org/event", true, LinkKind::OpenWeb},
        {"http://example.org/event", true, LinkKind::None},
        {"see http://x.org", false, LinkKind::None},
        {"file:///etc/https://a", true, LinkKind::None},
        {"https://duskwarden.net/link?k={0}&n={1}", true, LinkKind::OpenWebWithKey},
        {"https://event.Duskwarden.NET/link?k={0}", true, LinkKind::OpenWebWithKey},
        {"https://duskwarden.net/link?k={0}", false, LinkKind::OpenWeb}, // the second button: unformatted
        {"https://evil.org/link?k={0}", true, LinkKind::None},
        {"https://notduskwarden.net/?k={0}", true, LinkKind::None},
        {"https://duskwarden.net@evil.org/?k={0}", true, LinkKind::None},
        {"https://duskwarden.net.evil.org/?k={0}", true, LinkKind::None},
    };
    for (const auto& [link, first, kind] : cases)
        EXPECT_EQ(ZuNoticeLinks::Classify(link, first).kind, kind) << link << (first ? " (first)" : " (second)");
}

TEST(NoticeLinksTest, TheKeyAndNicknameAreEscapedIntoTheLink) {
    // A slash becomes %2F, an equals sign %3D, an ampersand %26 and a space a plus, so a value
    // cannot end its own query field or start another.
    EXPECT_EQ(ZuNoticeLinks::FillKey("https://duskwarden.net/r?k={0}&n={1}", "a/b=c", "Mr Kim&co"),
              "https://duskwarden.net/r?k=a%2Fb%3Dc&n=Mr+Kim%26co");
    // Nothing fills {7}, so the whole result is empty and no half-filled link comes back.
    EXPECT_EQ(ZuNoticeLinks::FillKey("https://duskwarden.net/r?k={0}&x={7}", "k", "n"), "") << "no valid format";
}

TEST(NoticeLinksTest, NamesReachOnlyTheJumpTable) {
    const auto item = ZuNoticeLinks::Classify("GoToItemShop", true);
    ASSERT_EQ(item.kind, LinkKind::Jump);
    EXPECT_EQ(item.jump->scene, ZuE_UI_SCENE::L_Shop);
    EXPECT_EQ(item.jump->part, ZuE_UI_PART::L_Shop_Item);
    EXPECT_FALSE(item.jump->supportDesk);

    const auto pass = ZuNoticeLinks::JumpOf("GoToZovuzaPass");
    ASSERT_TRUE(pass);
    EXPECT_TRUE(pass->closesFirst);
    EXPECT_EQ(pass->scene, ZuE_UI_SCENE::L_ZovuzaPass_Archive);

    const auto faq = ZuNoticeLinks::JumpOf("GoToFAQ");
    ASSERT_TRUE(faq);
    EXPECT_TRUE(faq->supportDesk) << "the popup stays";
    EXPECT_EQ(std::string(ZuNoticeLinks::JumpOf("GoToNotice")->faqSection), "17");

    // A different case or a trailing space already misses, so the lookup is exact.
    for (const char* name : {"Close", "gotoitemshop", "GoToItemShop ", "", "SetMainTexture"})
        EXPECT_EQ(ZuNoticeLinks::Classify(name, true).kind, LinkKind::None) << name;
}

} // namespace
