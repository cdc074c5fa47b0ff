// State maps: records keyed by full type name, the game map's save time and
// thumbnail, and the check that refuses a damaged map read from a file.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Base64.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"
#include "story/engine/common/SerializableMap.h"
#include "story/engine/state/StateMap.h"
#include "tests/support/EmptyScene.h"

namespace statemaptest {

// FullTypeName is the key a StateMap files the record under, so two types sharing a name would
// share one entry.
struct Position {
    static constexpr std::string_view FullTypeName = "Kestrova.Tests.Actor+Position";
    int x = 0;
    std::string name;
};
// The order of the fields here is the order of the members in the JSON text. The exact string
// comparisons below depend on x coming before name.
PF_JSON_FIELDS(Position, x, name);

// A second record type under its own key. The tests give it 0.5 and 0.25, which a float holds
// exactly, so the written text stays short.
struct Volume {
    static constexpr std::string_view FullTypeName = "Kestrova.Tests.Audio+Volume";
    float master = 1.0f;
};
PF_JSON_FIELDS(Volume, master);

TEST(StateMapRecords, WriteReplaceAndReadBackByTypeName) {
    Kestrova::StateMap map;
    map.SerializeObject(Position{3, "Mira"});
    // The same type means the same key, so this write replaces the first record: the count stays 1
    // and x reads back as 7, not 3.
    map.SerializeObject(Position{7, "Oren"});
    ASSERT_EQ(map.Count(), 1);
    EXPECT_EQ(map.Keys().front(), "Kestrova.Tests.Actor+Position");
    EXPECT_EQ(map["Kestrova.Tests.Actor+Position"], R"({"x":7,"name":"Oren"})");
    const std::optional<Position> back = map.DeserializeObject<Position>();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->x, 7);
    EXPECT_EQ(back->name, "Oren");
}

TEST(StateMapRecords, AnotherTypeOrAnEmptyMapYieldsNone) {
    Kestrova::StateMap map;
    // A missing record is an empty optional, not an exception. That differs from a record that is
    // present but unreadable, which throws.
    EXPECT_FALSE(map.DeserializeObject<Position>().has_value());
    map.SerializeObject(Position{1, "a"});
    EXPECT_FALSE(map.DeserializeObject<Volume>().has_value());
}

TEST(StateMapRecords, DevelopmentBuildsIndentRecords) {
    // The flag belongs to the application, not to the map, so it has to be set before the record
    // is written and reset afterwards for the tests that expect compact text.
    pf::Application::SetDevelopmentBuild(true);
    Kestrova::StateMap map;
    map.SerializeObject(Volume{0.5f});
    // The reset comes before the checks. The line break found below was therefore stored at write
    // time, and the indented text reads back with the flag off.
    pf::Application::Reset();
    EXPECT_NE(map["Kestrova.Tests.Audio+Volume"].find('\n'), std::string::npos);
    EXPECT_FLOAT_EQ(map.DeserializeObject<Volume>()->master, 0.5f);
}

TEST(StateMapRecords, ARecordOfAnotherShapeFailsItsReader) {
    Kestrova::StateMap map;
    // Set takes the text as it is, without matching it to the type. The wrong shape shows up when
    // DeserializeObject tries to turn the string into an int.
    map.Set(std::string(Position::FullTypeName), R"({"x":"not a number"})");
    EXPECT_THROW((void)map.DeserializeObject<Position>(), pf::JsonException);
}

// The state maps keep the serializable map's two-array form, the game map
// adding its two members after them.
TEST(StateMapJson, GameMapMembersInOrderAndBack) {
    Kestrova::GameStateMap map;
    map.SerializeObject(Position{2, "b"});
    map.SerializeObject(Volume{0.25f});
    map.saveDateTime = "2026-12-30 09:05:01";
    map.thumbnailBase64 = "AAAA";
    // Each record is stored as text, so inside the values array it becomes a JSON string with its
    // own quotes escaped. The entry at one index of keys belongs to the entry at the same index of
    // values.
    const std::string json = Kestrova::ToSerializedJson(map);
    EXPECT_EQ(json, R"({"keys":["Kestrova.Tests.Actor+Position","Kestrova.Tests.Audio+Volume"],)"
                    R"("values":["{\"x\":2,\"name\":\"b\"}","{\"master\":0.25}"],)"
                    R"("saveDateTime":"2026-12-30 09:05:01","thumbnailBase64":"AAAA"})");

    Kestrova::GameStateMap back;
    Kestrova::FromSerializedJson(json, back);
    // Reading the JSON and checking it are separate steps: FromSerializedJson fills the map, and
    // ThrowIfIncomplete then has to be called to refuse a damaged one.
    back.ThrowIfIncomplete();
    EXPECT_EQ(back.Keys(), map.Keys());
    EXPECT_EQ(back.DeserializeObject<Position>()->name, "b");
    EXPECT_EQ(back.saveDateTime, "2026-12-30 09:05:01");
    EXPECT_EQ(back.thumbnailBase64, "AAAA");
}

TEST(StateMapJson, GlobalAndSettingsMapsHaveOnlyTheArrays) {
    Kestrova::GlobalStateMap global;
    Kestrova::SettingsStateMap settings;
    // An empty map still writes both arrays rather than leaving them out.
    EXPECT_EQ(Kestrova::ToSerializedJson(global), R"({"keys":[],"values":[]})");
    EXPECT_EQ(Kestrova::ToSerializedJson(settings), R"({"keys":[],"values":[]})");
}

// One file text and whether the check accepts it. The name becomes the suffix of the test's name,
// so it must be unique and made of letters and digits.
struct FileCase {
    const char* name;
    const char* json;
    bool accepted;
};

class StateMapFileCheck : public ::testing::TestWithParam<FileCase> {};

TEST_P(StateMapFileCheck, DamagedFilesAreRefusedWhole) {
    Kestrova::GlobalStateMap map;
    // This call stands outside the expectations below, so an exception here fails the case. Even
    // the damaged texts must load, leaving the refusal to ThrowIfIncomplete.
    Kestrova::FromSerializedJson(GetParam().json, map);
    if (GetParam().accepted) {
        EXPECT_NO_THROW(map.ThrowIfIncomplete());
    } else {
        EXPECT_THROW(map.ThrowIfIncomplete(), pf::JsonException);
    }
}

// A file passes when both arrays have the same length and each value is itself JSON text. Missing
// arrays count as empty, so {} passes with 0 and 0 while KeysOnly fails with 1 and 0. A bare 3 is
// valid JSON and passes; an empty string is not and fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateMapFileCheck,
    ::testing::Values(FileCase{"Empty", R"({"keys":[],"values":[]})", true},
                      FileCase{"NoMembers", R"({})", true},
                      FileCase{"Records", R"({"keys":["a","b"],"values":["{}","[1,2]"]})", true},
                      FileCase{"ScalarRecord", R"({"keys":["a"],"values":["3"]})", true},
                      FileCase{"MoreKeys", R"({"keys":["a","b","c"],"values":["{}","{}"]})", false},
                      FileCase{"MoreValues", R"({"keys":["a"],"values":["{}","{}"]})", false},
                      FileCase{"KeysOnly", R"({"keys":["a"]})", false},
                      FileCase{"ValuesOnly", R"({"values":["{}"]})", false},
                      FileCase{"RecordNotJson", R"({"keys":["a"],"values":["{\"x\":"]})", false},
                      FileCase{"RecordEmptyText", R"({"keys":["a"],"values":[""]})", false}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST(GameStateMapTime, FreshMapHasTheSmallestDate) {
    Kestrova::GameStateMap map;
    // A map whose time was not set answers with the minimum date instead of the format error that
    // unreadable text gives.
    EXPECT_EQ(map.SaveDateTime(), pf::DateTime::MinValue);
}

TEST(GameStateMapTime, WrittenInTheFixedFormatAndReadBack) {
    Kestrova::GameStateMap map;
    // Month, day, minute and second have one digit each, so the expected text proves the zero
    // padding. The time has no fraction of a second, which the format could not carry back.
    const pf::DateTime at(2026, 3, 7, 18, 4, 9);
    map.SetSaveDateTime(at);
    EXPECT_EQ(map.saveDateTime, "2026-03-07 18:04:09");
    EXPECT_EQ(map.SaveDateTime(), at);
}

TEST(GameStateMapTime, TextOutsideTheFormatIsAFormatError) {
    // Each text departs from the format in one way: no time, slashes, a trailing space, an
    // unpadded month, a T between the parts. The last one fits the pattern but names a day
    // February does not have.
    for (const char* text : {"2026-03-07", "2026/03/07 18:04:09", "2026-03-07 18:04:09 ", "2026-3-7 18:04:09",
                             "2026-03-07T18:04:09", "2026-02-30 10:00:00"}) {
        Kestrova::GameStateMap map;
        map.saveDateTime = text;
        EXPECT_THROW((void)map.SaveDateTime(), pf::FormatException) << text;
    }
}

// GoogleTest builds a new fixture for each test, so each gets its own engine, constructed before
// SetUp starts the empty scene.
class GameStateMapThumbnail : public ::testing::Test {
protected:
    void SetUp() override { dwtest::StartInEmptyScene(); }
    pf::Engine engine;
};

TEST_F(GameStateMapThumbnail, NoneStoredGivesTheWhiteTexture) {
    Kestrova::GameStateMap map;
    // The pointers are compared: the result is the shared white texture itself, not a copy of it.
    EXPECT_EQ(map.GetThumbnail(), pf::Texture2D::WhiteTexture());
}

TEST_F(GameStateMapThumbnail, StoredAsJpegAndReadIntoANewClampedTextureEachTime) {
    // Width and height differ, so swapping them on the way through the JPEG would show.
    pf::Texture2D* source = pf::Texture2D::Create(24, 14, pf::TextureFormat::RGB24);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 24; ++x) source->SetPixel(x, y, x < 12 ? pf::Color{1, 0, 0, 1} : pf::Color{0, 0, 1, 1});
    Kestrova::GameStateMap map;
    map.SetThumbnail(*source);
    // Encoding the unchanged source again gives the expected bytes, so the stored text must be
    // plain Base64 of the JPEG with no prefix.
    const std::vector<std::uint8_t> jpeg = source->EncodeToJPG();
    EXPECT_EQ(map.thumbnailBase64, pf::Base64::Encode(jpeg));

    pf::Texture2D* first = map.GetThumbnail();
    pf::Texture2D* second = map.GetThumbnail();
    // Nothing is cached: each call decodes the stored text into another texture.
    EXPECT_NE(first, second);
    EXPECT_NE(first, pf::Texture2D::WhiteTexture());
    EXPECT_EQ(first->Width(), 24);
    EXPECT_EQ(first->Height(), 14);
    EXPECT_EQ(first->WrapMode(), pf::TextureWrapMode::Clamp);
    // JPEG is lossy and blurs the edge at x = 12, so the samples lie far from it, at 2 and 21, and
    // the limit is 0.8 rather than exactly 1.
    EXPECT_GT(first->GetPixel(2, 7).r, 0.8f);
    EXPECT_GT(first->GetPixel(21, 7).b, 0.8f);
}

TEST_F(GameStateMapThumbnail, BytesThatAreNoImageLeaveTheTwoByTwoTexture) {
    Kestrova::GameStateMap map;
    // The text is valid Base64, so decoding succeeds and it is the image loading that fails. That
    // gives a 2 by 2 texture and no exception.
    map.thumbnailBase64 = pf::Base64::Encode(std::string_view("not an image"));
    pf::Texture2D* texture = map.GetThumbnail();
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 2);
}

TEST_F(GameStateMapThumbnail, TextThatIsNoBase64IsAFormatError) {
    Kestrova::GameStateMap map;
    map.thumbnailBase64 = "@@not base64@@";
    // The @ sign is outside the Base64 alphabet, so this fails while decoding, before there are
    // any bytes to load as an image.
    EXPECT_THROW((void)map.GetThumbnail(), pf::FormatException);
}

} // namespace statemaptest
