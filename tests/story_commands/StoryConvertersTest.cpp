// The story converters: actor names and appearances to the game's texture
// names and atlas sprites, and story sound names to the game's sound system.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Atlas.h"
#include "story/commands/mode/ZuKestrovaManager.h"
#include "story/commands/mode/KestoEngineResourceConverter.h"
#include "story/commands/mode/KestoEngineSoundConverter.h"
#include "story/commands/mode/ZuStoryInfo.h"
#include "story/commands/mode/ZuTutorialStoryManager.h"
#include "story/engine/script/Script.h"
#include "tests/story_commands/StoryScriptsRun.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/SoundTestFixture.h"

namespace storyconverterstest {

using ZovuzaPass::Story::KestoEngineResourceConverter;

// Checks the conversion of story names to texture names, atlas sprites and sounds. For textures,
// the question whether a file exists is answered from a set that the test fills, and every name
// asked for is noted. For sounds, most cases run before the sound system's Init, where the error
// of the missing player tells where a call went; the later ones load events and look at what is
// sounding. The converters and managers are singletons, so state set on them lasts beyond a test
// unless it is put back.
class ResourceConverterTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::CoreRoles().Resources().isExistResource = [this](const std::string& name) {
            asked.push_back(name);
            return existing.count(name) > 0;
        };
    }
    // `skin` goes in as well as out: a rule that finds no character skin leaves the caller's value
    // untouched.
    std::string Convert(const std::string& name, const std::string& option, int& skin) {
        return KestoEngineResourceConverter::Instance().ConvertPath(name, option, skin);
    }

    dw::test::CapturedLog log;
    std::set<std::string> existing;
    std::vector<std::string> asked;
};

// The name picks the rule: characters with a skin number, animals with a fixed picture, a few
// names kept as given, and standalone pictures for the rest. Names of characters match in any
// case, and the appearance is put into capitals.
TEST_F(ResourceConverterTest, NamesAndAppearancesGiveTheGameTextureNames) {
    // Names as the existence check asks for them, with their extension. A result missing from this
    // set, such as CharFull_00103, comes from a rule that does not need the file.
    existing = {"CharFull_01201_ANGRY_02.png", "StandaloneTexture_Oldkey.png", "StandaloneTexture_Letter_SAD.png"};
    struct Case {
        std::string name, option, texture;
        int skin; // -1: left alone
    };
    // The number after the dot works in two ways. For DEFAULT and FULL it replaces the last two
    // digits, so 00101 with .03 becomes 00103 while the skin code stays 101. For other states it
    // is a suffix, used if that file exists: ANGRY.2 gives ANGRY_02, while .3 and .x fall back to
    // plain ANGRY. A standalone picture ignores an appearance that is no known state (GRUMPY), but
    // a known one needs its own file, so letter with angry gives nothing.
    const Case cases[] = {
        {"zividu", "angry", "CharFull_00101_ANGRY", 101},
        {"Zividu", "DEFAULT", "CharFull_00101", 101},
        {"ZIVIDU", "DEFAULT.03", "CharFull_00103", 101},
        {"Zividu", "FULL", "CharFull_00101_FULL", 101},
        {"zividu", "FULL.02", "CharFull_00102_FULL", 101},
        {"Hyejin", "ANGRY", "CharFull_01201_ANGRY", 1201},
        {"Hyejin", "ANGRY.2", "CharFull_01201_ANGRY_02", 1201},
        {"Hyejin", "ANGRY.3", "CharFull_01201_ANGRY", 1201},
        {"Hyejin", "ANGRY.x", "CharFull_01201_ANGRY", 1201},
        {"Hyejin", "sad.2", "CharFull_01201_SAD", 1201},
        {"Hound", "whatever", "MobFull_005", -1},
        {"meiji", "DEFAULT", "MobFull_009", -1},
        {"Zuzed", "DEFAULT", "Zuzed", -1},
        {"ZUZED", "SAD", "ZUZED_SAD", -1},
        {"pve_dovadovu", "wink.1", "pve_dovadovu_WINK", -1},
        {"MainBackground", "Lab_Night", "Lab_Night", -1},
        {"RoundEyeBlink", "Blink_01", "Blink_01", -1},
        // No case form of it is the member name: a standalone picture then.
        {"roundeyeblink", "Blink_01", "", -1},
        {"oldkey", "DEFAULT", "StandaloneTexture_Oldkey", -1},
        {"OLDKEY", "NONE", "StandaloneTexture_Oldkey", -1},
        {"OLDKEY", "GRUMPY", "StandaloneTexture_Oldkey", -1},
        {"letter", "sad", "StandaloneTexture_Letter_SAD", -1},
        {"letter", "angry", "", -1},
    };
    for (const auto& c : cases) {
        // Set anew for every row, so a code from the row before can't pass for this one's.
        int skin = -1;
        EXPECT_EQ(Convert(c.name, c.option, skin), c.texture) << c.name << " " << c.option;
        EXPECT_EQ(skin, c.skin) << c.name << " " << c.option;
    }
}

// The name contains that of an animal, but the whole name has to match. The standalone rule
// capitalises each part around the underscore: blood_hound becomes Blood_Hound.
TEST_F(ResourceConverterTest, BloodHoundIsNoAnimalAndFallsThroughToTheStandaloneRule) {
    existing = {"StandaloneTexture_Blood_Hound.png"};
    int skin = 7;
    EXPECT_EQ(Convert("blood_hound", "DEFAULT", skin), "StandaloneTexture_Blood_Hound");
    EXPECT_EQ(skin, 7);
    // One question in total: the earlier rules are passed without looking for a file.
    EXPECT_EQ(asked, (std::vector<std::string>{"StandaloneTexture_Blood_Hound.png"}));
}

// Every failure returns an empty name and logs one line, so six calls leave six lines in call
// order. GRUMPY fails for a character, though a standalone picture would ignore it. The traces
// carry the name and appearance both as given and in capitals, except that the researcher's line
// has the name in capitals twice.
TEST_F(ResourceConverterTest, WrongNamesAndAppearancesGiveNothingWithTheirTrace) {
    int skin = 5;
    EXPECT_EQ(Convert("", "DEFAULT", skin), "");
    EXPECT_EQ(Convert("Zividu", "", skin), "");
    EXPECT_EQ(Convert("Zividu", "GRUMPY", skin), "");
    EXPECT_EQ(Convert("None", "DEFAULT", skin), "");
    EXPECT_EQ(Convert("Zividu", "none", skin), "");
    EXPECT_EQ(Convert("Veduvir", "grumpy", skin), "");
    EXPECT_EQ(skin, 5) << "a failed character leaves the skin code alone";
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "objectName or option is Null or Empty",
                                "objectName or option is Null or Empty",
                                "characterName or state is Wrong || Zividu || ZIVIDU || GRUMPY || GRUMPY",
                                "characterName or state is Wrong || None || NONE || DEFAULT || DEFAULT",
                                "characterName or state is Wrong || Zividu || ZIVIDU || none || NONE",
                                "researcherActor or researcherState is Wrong || VEDUVIR || VEDUVIR || grumpy || GRUMPY",
                            }));
}

// The atlas measures a sprite's y from the top of the texture, a sprite's rectangle from the
// bottom. The third argument moves the sprite further down by that many pixels.
TEST_F(ResourceConverterTest, SpritesAreCutFromTheAtlasCountingFromTheBottom) {
    auto* object = pf::SceneObject::Create("KitAtlas");
    auto* atlas = object->AddComponent<pf::ui::Atlas>();
    auto& converter = KestoEngineResourceConverter::Instance();
    // The same call succeeds further down once the atlas has a texture and an entry of that name.
    EXPECT_EQ(converter.ConvertSprite("Icon", atlas, 0), nullptr) << "no texture";
    EXPECT_EQ(converter.ConvertSprite("", atlas, 0), nullptr);
    EXPECT_EQ(converter.ConvertSprite("Icon", nullptr, 0), nullptr);

    atlas->SetTexture(pf::Texture2D::Create(256, 128));
    pf::ui::SpriteData icon;
    icon.name = "Icon";
    icon.SetRect(10, 20, 30, 40);
    icon.SetBorder(1, 2, 3, 4);
    atlas->AddSprite(icon);
    pf::Sprite* sprite = converter.ConvertSprite("Icon", atlas, 5);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "Icon");
    const pf::Rect rect = sprite->GetRect();
    EXPECT_EQ(rect.x, 10);
    // 128 - 5 - 20 - 40 = 63: the texture's height less the shift, the distance from the top and
    // the sprite's own height.
    EXPECT_EQ(rect.y, 128 - 5 - 20 - 40);
    EXPECT_EQ(rect.width, 30);
    EXPECT_EQ(rect.height, 40);
    EXPECT_EQ(sprite->PixelsPerUnit(), 100.0f);
    EXPECT_EQ(sprite->MeshType(), pf::SpriteMeshType::FullRect);
    EXPECT_EQ(sprite->NormalizedPivot().x, 0.5f);
    // SetBorder(left 1, bottom 2, right 3, top 4); a sprite's border is
    // (left, bottom, right, top).
    const pf::Vector4 border = sprite->Border();
    EXPECT_EQ(border.x, 1);
    EXPECT_EQ(border.y, 2);
    EXPECT_EQ(border.z, 3);
    EXPECT_EQ(border.w, 4);

    EXPECT_EQ(converter.ConvertSprite("Missing", atlas, 0), nullptr);
    // 128 - 100 - 20 - 40 = -32, a bottom edge outside the texture, so no sprite is made.
    EXPECT_EQ(converter.ConvertSprite("Icon", atlas, 100), nullptr) << "moved below the texture";
    const auto errors = log.Errors();
    // Looked up one by one, since the failed calls of this test leave other lines in the log as
    // well.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "spriteData is Null || spriteName = Missing"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "sprite is Null"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "spriteName is Empty or atlas is Null"), errors.end());
}

// ---- sounds ----

class SoundConverterTest : public soundtest::SoundTest {
protected:
    // The story type lives in a singleton. Left at a tutorial's value, it would turn the talk
    // lines of the next test into tutorial sounds.
    void TearDown() override {
        ZuKestrovaManager::Instance().set_p_currentStoryType(ZuE_StoryType::NONE);
        soundtest::SoundTest::TearDown();
    }
    KestoEngineSoundConverter& converter() { return KestoEngineSoundConverter::Instance(); }
    // The lines the calls left, without the sound system's own.
    std::vector<std::string> TakeErrors() {
        // Emptying the list while reading it lets each row be compared with its own lines alone.
        std::vector<std::string> out = errors;
        errors.clear();
        return out;
    }
};

// Before the sound system's Init every player is missing, and each call
// names the player it went to.
TEST_F(SoundConverterTest, EachStoryNameReachesItsPlayerOfTheSoundSystem) {
    struct Case {
        std::function<void(KestoEngineSoundConverter&)> call;
        std::vector<std::string> lines;
    };
    // Shared by effects and talk lines, since an unknown speaker is reported by the same check as
    // an unknown effect.
    const std::string fxCheck = "[ZovuzaSoundConverter.IsDefineEnum] T Not Found || ";
    // Effect names must match exactly: UI_BTN reaches the player, ui_btn fails the check. A talk
    // line must split at the dot into exactly two parts, speaker and situation, in any case. The
    // speaker decides between the voice and the monster player. An unknown speaker ends the call,
    // but an unknown situation is only reported and the call still reaches its player. A skill
    // sound is refused for a skill id of 0 as well as for an unfit type.
    const Case cases[] = {
        {[](auto& c) { c.PlayBgm("Lobby_Theme"); }, {"_soundBgm is Null"}},
        {[](auto& c) { c.StopBgm(); }, {"_soundBgm is Null"}},
        {[](auto& c) { c.PlayFx("UI_BTN"); }, {"_soundFx is Null"}},
        {[](auto& c) { c.StopFx("EFFECT_SIREN"); }, {"_soundFx is Null"}},
        {[](auto& c) { c.PlayFx("ui_btn"); }, {fxCheck + "ui_btn", "[ZovuzaSoundConverter.PlayFx] Check Failed"}},
        {[](auto& c) { c.StopFx(""); },
         {"[ZovuzaSoundConverter.IsDefineEnum] fx is Null or Empty || ", "[ZovuzaSoundConverter.StopFx] Check Failed"}},
        {[](auto& c) { c.PlayTalk("zividu.attack"); }, {"_soundVoice is Null"}},
        {[](auto& c) { c.PlayTalk("CROW.HIT"); }, {"_soundMonster is Null"}},
        {[](auto& c) { c.PlayTalk("blood_hound.no_such"); },
         {"[ Fail the Enum Convert ] \"no_such\" is can't convert to the \"ZuE_CHARACTER_SITUATION\"",
          "_soundMonster is Null"}},
        {[](auto& c) { c.PlayTalk("Stranger.ATTACK"); }, {fxCheck + "Stranger"}},
        {[](auto& c) { c.PlayTalk("zividu"); }, {"[ZovuzaSoundConverter.PlayVoice] splitVoice Length is Wrong"}},
        {[](auto& c) { c.PlayTalk("zividu.attack.2"); },
         {"[ZovuzaSoundConverter.PlayVoice] splitVoice Length is Wrong"}},
        {[](auto& c) { c.PlaySkill("damage", 1001); }, {"_soundSkillEffect is Null"}},
        {[](auto& c) { c.PlaySkill("damage", 0); }, {"skillType or skillId is Wrong Data || damage || 0"}},
        {[](auto& c) { c.PlaySkill("HEAL", 5); }, {"skillType or skillId is Wrong Data || HEAL || 5"}},
    };
    // The rows hold functions, which can't be printed, so a failure is told by its row number.
    int row = 0;
    for (const auto& c : cases) {
        c.call(converter());
        EXPECT_EQ(TakeErrors(), c.lines) << "row " << row;
        ++row;
    }
}

// With one of these three story types the text is passed on whole and not split. The line without
// a dot proves it, as the normal path would report a wrong length.
TEST_F(SoundConverterTest, ATutorialTalkLineIsTheTutorialsStorySound) {
    for (int tutorial : {3, 4, 5}) {
        ZuKestrovaManager::Instance().set_p_currentStoryType(static_cast<ZuE_StoryType>(tutorial));
        converter().PlayTalk("no dot at all");
        EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"_soundStory is Null"})) << tutorial;
    }
}

TEST_F(SoundConverterTest, ACharacterLinePlaysTheFirstSkinsVoiceForTheSituation) {
    // Only skins ending in 01 belong to a character here: 101 gives 1, while 102 gives nothing.
    // The voice can then be found only through the character's first skin.
    dwtest::CoreRoles().Player().characterNumOfSkin = [](int skin) {
        return skin % 100 == 1 ? std::optional<int>(skin / 100) : std::nullopt;
    };
    // The character number 1 appears in the path as 001, before the name.
    const std::string zividu = "event:/Character/Voice/001.Zividu/Zividu";
    InitWith(Event(zividu));
    converter().PlayTalk("zividu.attack");
    const auto sounding = SoundingOf(zividu);
    ASSERT_EQ(sounding.size(), 1u);
    Frames(1);
    // A character's lines lie in one event, and the situation picks the place where it starts, so
    // the position tells which line is heard.
    EXPECT_EQ(PositionMs(sounding[0]), 4250) << "ATTACK's line starts at second 4";
}

// With the story engine playing a tutorial's script, a talk line is that
// tutorial's talk event.
class TutorialTalkTest : public dwtest::StoryScriptsRun {
protected:
    // Three things outlive the test: the story type, the bound tutorial and the voice language.
    // They are put back before the base class takes its own stage down.
    void TearDown() override {
        ZuKestrovaManager::Instance().set_p_currentStoryType(ZuE_StoryType::NONE);
        ZuTutorialStoryManager::ResetInstanceForTests();
        LocalizationDB::voiceLanguage = SupportLanguage{};
        dwtest::StoryScriptsRun::TearDown();
    }
};

TEST_F(TutorialTalkTest, ATalkLineInATutorialPlaysUnderTheTutorialScriptsName) {
    // The tutorial's name is the folder, and the talk text, dot included, ends the event's name
    // unchanged.
    const std::string talk = "event:/Story/Tutorial_Lobby_1/Talk/Talk_zividu.attack";
    // What the sound system can load in this test: a list of strings with no events, the sound
    // types with Story alone, and a story bank holding the one event expected.
    const std::map<std::string, std::string> assets = {
        {"Duskwarden_Sound_Korean_Master.strings.bytes", R"({"events": []})"},
        {"SoundTypeData.xml", R"(<SoundTypeData><Entry SoundType="Story"/></SoundTypeData>)"},
        {"Duskwarden_Sound_Korean_Story.bytes", R"({"events": [{"path": ")" + talk + R"(", "length": 3000}]})"},
    };
    dwtest::CoreRoles().Resources().loadTextAsset =
        [&assets](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        auto it = assets.find(name);
        // A name outside the map counts as an asset that isn't there.
        if (it == assets.end()) return std::nullopt;
        return std::vector<std::uint8_t>(it->second.begin(), it->second.end());
    };
    // Set before Init, as the bank names above carry the language.
    LocalizationDB::voiceLanguage = SupportLanguage::Korean;
    ZuSoundManager::Instance().Init();
    // The script being played has another name: the sounds are the bound tutorial's, which
    // stays bound whether or not its script loads.
    Start({{"Other_Script", "@print hello"}});
    // The played script is put in by hand under its other name. If the converter took its folder
    // from here, the event would be looked for under Other_Script and not be found.
    Player().PlayedScript = std::make_shared<Kestrova::Script>("Other_Script", "@print hello");
    ZuTutorialStoryManager::Instance().StartStory(std::make_shared<ZdTutorialStoryInfo>("Tutorial_Lobby_1"), {}, true,
                                                  {});

    // 3 is one of the tutorial story types. Without it the line would go to the character's voice,
    // even with a tutorial bound.
    ZuKestrovaManager::Instance().set_p_currentStoryType(static_cast<ZuE_StoryType>(3));
    KestoEngineSoundConverter::Instance().PlayTalk("zividu.attack");
    std::vector<pf::audio::EventInstance> instances;
    // The audio runtime is asked by the event's full path, so one instance there proves both the
    // folder and the name.
    pf::audio::RuntimeManager::GetEventDescription(talk).GetInstanceList(instances);
    ASSERT_EQ(instances.size(), 1u);
    pf::audio::PlaybackState state{};
    instances[0].GetPlaybackState(state);
    // Any state but stopped will do, as no frame has passed since the call.
    EXPECT_NE(state, pf::audio::PlaybackState::Stopped);
}

} // namespace storyconverterstest
