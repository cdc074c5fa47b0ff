// Which "<...>" runs the generator takes for tags, as code that cuts marked-up
// text asks it.
#include <gtest/gtest.h>

#include <string_view>

#include "platform/canvas/TextGenerator.h"

namespace {

TEST(RichTextTagLength, TellsTheTagsTheGeneratorLaysOutWithoutRoom) {
    struct TagCase {
        std::string_view text;
        std::size_t pos;
        std::size_t length;
    };
    const TagCase cases[] = {
        {"<b>x", 0, 3},
        {"x</b>", 1, 4},
        {"<color=#ff0000>x", 0, 15},
        {"<color=\"red\">", 0, 13},
        {"<size=12>", 0, 9},
        {"<size=0>", 0, 0},
        {"<quad width=2>", 0, 14},
        {"<bold>", 0, 0},
        {"<b", 0, 0},
        {"<<b>", 0, 0},
        {"<<b>", 1, 3},
        {"a<b>", 0, 0},
        {"<b>", 5, 0},
    };
    for (const TagCase& c : cases) EXPECT_EQ(pf::canvas::RichTextTagLength(c.text, c.pos), c.length) << c.text;
}

} // namespace
