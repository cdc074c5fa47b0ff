/*
 * Tests two additions to the UI kit: clamping a texture widget to a size range while keeping its
 * aspect ratio, and a label that replaces a "#" key with localized text when it is enabled.
 * Because the label does its lookup on enable, the tests set the text on an inactive object and
 * activate it afterwards. The localization data and font are static, so the fixture resets them on
 * both sides of a test. Log lines are mirrored to the engine log and collected there, which makes
 * a missing key visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/CoreRegistration.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/GoogleUILabel.h"
#include "core/ui/UIBasicSpriteExtend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/TextureWidget.h"

namespace {

using pf::ui::AspectRatioSource;

class UIKitAdditionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizationDB::ResetForTests();
        pf::SetLogEcho(false);
        // Without the mirror, ZuFirebase lines would not reach the handler added next, and the
        // missing-key check would find nothing.
        ZuFirebase::SetEngineLogMirror(true);
        handler_ = pf::AddLogHandler(
            [this](const std::string& text, const std::string&, pf::LogType) { lines_.push_back(text); });
    }
    void TearDown() override {
        // The handler captures the fixture, so it must be removed before the fixture goes away.
        pf::RemoveLogHandler(handler_);
        ZuFirebase::SetEngineLogMirror(false);
        pf::SetLogEcho(true);
        LocalizationDB::ResetForTests();
    }

    // A texture widget of that size whose aspect ratio is its own, as a template leaves it.
    pf::ui::TextureWidget* Texture(int w, int h) {
        auto* texture = pf::SceneObject::Create("Texture")->AddComponent<pf::ui::TextureWidget>();
        texture->SetDimensions(w, h);
        // The casts keep the fraction: 30 x 20 must give 1.5, not the integer quotient 1.
        texture->aspectRatio = static_cast<float>(w) / static_cast<float>(h);
        return texture;
    }

    // A label carrying `text`, enabled after the text is set, as a template's label is.
    GoogleUILabel* Label(const std::string& text) {
        auto* object = pf::SceneObject::Create("Label");
        // Adding the component to an active object would enable it before it has its text, and the
        // key would not be looked up.
        object->SetActive(false);
        auto* label = object->AddComponent<GoogleUILabel>();
        label->SetText(text);
        object->SetActive(true);
        return label;
    }

    pf::Engine engine;
    std::vector<std::string> lines_;
    pf::LogHandlerId handler_ = 0;
};

TEST_F(UIKitAdditionsTest, ClampKeepsTheAspectRatioAndEndsFree) {
    // Width is handled first, then height, each adjusting the other by the ratio. For 30 x 20
    // (1.5), width 50 gives height 33, still too low, so height 50 gives width 75. For 300 x 30
    // (10), width 200 gives height 20, so height 50 gives width 500, beyond the maximum.
    const struct {
        int w, h;
        pf::Vector2 min, max;
        int expectW, expectH;
    } cases[] = {
        {300, 150, {50, 50}, {200, 200}, 200, 100}, // too wide
        {100, 400, {50, 50}, {200, 200}, 50, 200},  // too high
        {120, 80, {50, 50}, {200, 200}, 120, 80},   // inside both: kept
        {200, 50, {50, 50}, {200, 200}, 200, 50},   // at both limits: kept
        {201, 201, {50, 50}, {200, 200}, 200, 200}, // one past: clamped
        {20, 10, {1, 1}, {200, 200}, 20, 10},       // the card's (1, 1) minimum
        {30, 20, {50, 50}, {200, 200}, 75, 50},     // too small: grown by the width, then the height
        {300, 30, {50, 50}, {200, 200}, 500, 50},   // both cannot hold: the height range wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        auto* texture = Texture(c.w, c.h);
        UIBasicSpriteExtend::Clamp(*texture, c.min, c.max);
        EXPECT_EQ(texture->Width(), c.expectW);
        EXPECT_EQ(texture->Height(), c.expectH);
        // The widget ends with no ratio constraint, even when its size was already in range.
        EXPECT_EQ(texture->keepAspectRatio, AspectRatioSource::Free);
    }
}

TEST_F(UIKitAdditionsTest, ClampRoundsHalfToEven) {
    auto* texture = Texture(300, 300);
    UIBasicSpriteExtend::Clamp(*texture, {10, 10}, {100.5f, 100.5f});
    // 100.5 lies halfway between two integers and goes to the even one; rounding half up would
    // give 101.
    EXPECT_EQ(texture->Width(), 100);
    EXPECT_EQ(texture->Height(), 100);
}

TEST_F(UIKitAdditionsTest, LabelShowsTheTextOfItsKeyInTheDatabaseFont) {
    // The stored text holds a backslash and an "n" as two characters, which the label turns into a
    // real line break.
    LocalizationDB::localData.Set("LOBBY_START", "Start\\nnow");
    // Set before the labels are enabled, because that is when they take the font; a label without
    // a key takes it too.
    LocalizationDB::googleFont = pf::Font::Create("Fonts/Roboto-Medium");

    auto* keyed = Label("#LOBBY_START");
    EXPECT_EQ(keyed->Text(), "Start\nnow");
    EXPECT_EQ(keyed->TrueTypeFont(), LocalizationDB::googleFont.Get());

    auto* plain = Label("Plain \\n text");
    EXPECT_EQ(plain->Text(), "Plain \\n text"); // only looked-up texts lose their backslash-n
    EXPECT_EQ(plain->TrueTypeFont(), LocalizationDB::googleFont.Get());
    EXPECT_TRUE(lines_.empty());
}

TEST_F(UIKitAdditionsTest, LabelWithAMissingKeyShowsTheKey) {
    auto* label = Label("#NO_SUCH_KEY");
    // The "#" is removed even when the lookup fails, so the bare key is shown as well as logged.
    EXPECT_EQ(label->Text(), "NO_SUCH_KEY");
    EXPECT_NE(std::find(lines_.begin(), lines_.end(), "[LocalizationDB] NO_SUCH_KEY"), lines_.end());
    EXPECT_EQ(label->TrueTypeFont(), nullptr); // the database has no font yet

    // Enabled again: the key is gone from the text, so it stays as shown.
    label->SetEnabled(false);
    label->SetEnabled(true);
    EXPECT_EQ(label->Text(), "NO_SUCH_KEY");
}

TEST_F(UIKitAdditionsTest, TemplatesFindTheLabelByName) {
    // Registration has to come before the lookup, which finds component types by name.
    RegisterCore();
    const pf::TypeInfo* type = pf::TypeRegistry::Find("GoogleUILabel");
    ASSERT_NE(type, nullptr);
    LocalizationDB::localData.Set("KEY", "text");
    auto* object = pf::SceneObject::Create("Label");
    object->SetActive(false);
    // Adding by name returns a general component pointer; the cast proves that the registered type
    // is really the label.
    auto* label = dynamic_cast<GoogleUILabel*>(object->AddComponent("GoogleUILabel"));
    ASSERT_NE(label, nullptr);
    label->SetText("#KEY");
    object->SetActive(true);
    EXPECT_EQ(label->Text(), "text");
}

TEST_F(UIKitAdditionsTest, ClonedLabelKeepsTheBehaviour) {
    LocalizationDB::localData.Set("KEY", "text");
    auto* source = pf::SceneObject::Create("Template");
    // The template stays inactive, so its text is still "#KEY" when cloned and the copy has to do
    // its own lookup once activated.
    source->SetActive(false);
    source->AddComponent<GoogleUILabel>()->SetText("#KEY");
    auto* copy = pf::Instantiate(source);
    copy->SetActive(true);
    auto* label = copy->GetComponent<GoogleUILabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "text");
}

} // namespace
