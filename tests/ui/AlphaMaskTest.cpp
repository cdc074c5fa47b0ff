/*
 * Checks how AlphaMask cuts a hole into a full-screen texture and pulses its edge. SetMask takes a
 * size and a position region, turns them into the texture's UV rectangle, and either holds
 * "_CutOff" at 1 or starts the pulse. The fixture builds the widget, material and mask by hand,
 * and the tests read the value back from the material while stepping frames. Frames run at 60 a
 * second but the pulse moves on fixed ticks, so timing checks leave a small margin.
 */
#include "ui/studio/AlphaMask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/InputFixture.h"

namespace {

// A spotlight mask on a panel: the texture draws with the masked shader,
// whose "_CutOff" the pulse drives.
class AlphaMaskTest : public uiinput::InputFixture {
protected:
    AlphaMaskTest() {
        // Collects errors only; the callback captures the fixture, so the destructor takes it out
        // again.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) logErrors.emplace_back(text);
        });
        pf::ui::Panel* panel = MakePanel("Mask", 30);
        go = panel->gameObject();
        // Inactive until mask->texture is assigned, so whatever activation sets off finds the
        // texture in place.
        go->SetActive(false);
        auto* texGo = pf::SceneObject::Create("MaskTexture");
        texGo->transform()->SetParent(go->transform(), false);
        tex = texGo->AddComponent<pf::ui::TextureWidget>();
        tex->SetDimensions(1280, 720);
        material = pf::Material::Create(pf::Shader::Find("Unlit/Transparent Masked"));
        tex->SetMaterial(material);
        // Starts hidden, so a test can see that SetMask itself switches the texture on.
        texGo->SetActive(false);
        mask = go->AddComponent<AlphaMask>();
        mask->texture = pf::Ref<pf::ui::TextureWidget>(tex);
        go->SetActive(true);
        Step();
    }
    ~AlphaMaskTest() override { ZuFirebase::SetLineView({}); }

    float CutOff() const { return material->GetFloat("_CutOff"); }
    // The cut-off after each frame of `seconds` at 60 frames a second.
    std::vector<float> Run(float seconds) {
        std::vector<float> seen;
        // Adding 0.5 rounds to the nearest whole frame, so a product just below a whole number
        // loses none: 0.05 s gives 3 frames and 0.25 s gives 15.
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) {
            Step();
            seen.push_back(CutOff());
        }
        return seen;
    }

    pf::SceneObject* go = nullptr;
    pf::ui::TextureWidget* tex = nullptr;
    pf::Material* material = nullptr;
    AlphaMask* mask = nullptr;
    std::vector<std::string> logErrors;
};

TEST_F(AlphaMaskTest, ANamedRegionSetsItsRectangleAndAStillCutOff) {
    // An odd starting value, so reading 1 afterwards proves that SetMask wrote it.
    material->SetFloat("_CutOff", 0.4f);
    mask->SetMask(MaskScale::PopUp, MaskPosition::PopUp, false);
    EXPECT_TRUE(tex->gameObject()->ActiveSelf());
    EXPECT_TRUE(tex->Enabled());
    const pf::Rect uv = tex->UvRect();
    EXPECT_FLOAT_EQ(uv.x, 0.1567f);
    EXPECT_FLOAT_EQ(uv.y, 0.199f);
    EXPECT_FLOAT_EQ(uv.width, 0.688f);
    EXPECT_FLOAT_EQ(uv.height, 0.6f);
    EXPECT_FLOAT_EQ(CutOff(), 1.f);
    EXPECT_FALSE(mask->isPlaying);
    // Not a frame: size and rotation stay.
    EXPECT_EQ(tex->Width(), 1280);
    EXPECT_EQ(tex->Height(), 720);
    // Still means still: frames later nothing has moved.
    EXPECT_EQ(Run(0.5f), std::vector<float>(30, 1.f));
}

TEST_F(AlphaMaskTest, RegionsTheTablesDoNotListGiveAnEmptyHole) {
    // Only the size is unlisted here. The position still supplies its x of -0.57, while width and
    // height fall back to 0.
    mask->SetMask(MaskScale::LargeButton, MaskPosition::Record, false);
    EXPECT_FLOAT_EQ(tex->UvRect().width, 0.f);
    EXPECT_FLOAT_EQ(tex->UvRect().height, 0.f);
    EXPECT_FLOAT_EQ(tex->UvRect().x, -0.57f);
    mask->SetMask(MaskScale::None, MaskPosition::None, false);
    EXPECT_EQ(tex->UvRect(), pf::Rect(0.f, 0.f, 0.f, 0.f));
    // Values outside the enum must fall back to 0 as well, above the range (42) and below it (-1).
    EXPECT_FLOAT_EQ(MaskExtension::GetWidth(static_cast<MaskScale>(42)), 0.f);
    EXPECT_FLOAT_EQ(MaskExtension::GetRextY(static_cast<MaskPosition>(-1)), 0.f);
}

TEST_F(AlphaMaskTest, TheFrameRegionEnlargesAndTiltsTheMaskUntilClosed) {
    mask->SetMask(MaskScale::Frame, MaskPosition::Frame, false);
    EXPECT_EQ(tex->Width(), 1500);
    EXPECT_EQ(tex->Height(), 900);
    // Angles are reported from 0 to 360, so a tilt of -2.32 degrees reads as 357.68.
    EXPECT_NEAR(tex->transform()->LocalEulerAngles().z, 360.f - 2.32f, 1e-3f);
    EXPECT_EQ(tex->UvRect(), pf::Rect(-0.056f, 0.25f, 1.054f, 0.545f));

    // Close must undo the enlargement and the tilt as well as hide the texture, or the next region
    // would be drawn with the frame's shape.
    mask->Close();
    EXPECT_EQ(tex->Width(), 1280);
    EXPECT_EQ(tex->Height(), 720);
    EXPECT_NEAR(tex->transform()->LocalEulerAngles().z, 0.f, 1e-3f);
    EXPECT_FALSE(tex->gameObject()->ActiveSelf());
    EXPECT_FALSE(tex->Enabled());
}

// One pulse dims from 1.0 to 0.7 in 0.5 s and brightens back in 0.5 s, one
// smooth step per fixed tick, and pulses follow until stopped.
TEST_F(AlphaMaskTest, ThePulseDimsAndBrightensAgainUntilStopped) {
    mask->SetMask(MaskScale::Profile, MaskPosition::MainCharacter, true);
    EXPECT_TRUE(mask->isPlaying);
    const std::vector<float> first = Run(0.5f);
    // Falling, never below 0.7, reaching it by the half second (one tick
    // more at most).
    EXPECT_TRUE(std::is_sorted(first.rbegin(), first.rend()));
    // Three more frames, for the case that the last dimming tick falls just after the half second.
    const std::vector<float> more = Run(0.05f);
    const float lowest = std::min(*std::min_element(first.begin(), first.end()),
                                  *std::min_element(more.begin(), more.end()));
    // Compared as equal, not as near: the pulse must land on 0.7 itself.
    EXPECT_FLOAT_EQ(lowest, 0.7f);
    EXPECT_GT(first.front(), 0.99f);

    // Covers about 0.55 s to 1.05 s, so the bright end of the first round at 1.0 s lies inside it.
    const std::vector<float> second = Run(0.5f);
    EXPECT_GT(*std::max_element(second.begin(), second.end()), 0.99f);
    // The next pulse is already dimming.
    const std::vector<float> third = Run(0.25f);
    EXPECT_LT(third.back(), 0.9f);
    EXPECT_GT(third.back(), 0.7f);

    // Playing again while playing starts no second pulse beside the first.
    mask->Play();
    // About 1.3 s have passed and the second pulse dims until 1.5 s, so three more frames must
    // lower the value. A pulse started over from 1.0 would raise it.
    const float before = CutOff();
    Run(0.05f);
    EXPECT_LT(CutOff(), before);

    mask->Stop();
    EXPECT_FALSE(mask->isPlaying);
    EXPECT_FALSE(tex->Enabled());
    // Stop freezes the cut-off where it is and does not brighten it again; 60 further frames must
    // all show this value.
    const float stoppedAt = CutOff();
    const std::vector<float> after = Run(1.f);
    EXPECT_EQ(after, std::vector<float>(60, stoppedAt));
}

TEST_F(AlphaMaskTest, AStillMaskAfterAPulseEndsItAtTheRoundsEnd) {
    mask->SetMask(MaskScale::PopUp, MaskPosition::PopUp, true);
    Run(0.25f);
    // Unlike Stop, this clears isPlaying at once but lets the round run out. A quarter second has
    // passed, so about 0.75 s remain, which the full second below covers.
    mask->SetMask(MaskScale::PopUp, MaskPosition::PopUp, false);
    EXPECT_FALSE(mask->isPlaying);
    // The round under way finishes, bright again, and no new one begins.
    Run(1.f);
    EXPECT_FLOAT_EQ(CutOff(), 1.f);
    // A new round would dip towards 0.7 within these 60 frames.
    EXPECT_EQ(Run(1.f), std::vector<float>(60, 1.f));
}

TEST_F(AlphaMaskTest, AMaterialWithoutThePropertyIsLoggedAndLeftAlone) {
    pf::Material* plain = pf::Material::Create(pf::Shader::Find("Unlit/Transparent Colored"));
    tex->SetMaterial(plain);
    // Enabled beforehand, so the check below shows that a failed SetProperty does not switch the
    // widget off.
    tex->SetEnabled(true);
    mask->SetProperty("_CutOff", 0.5f);
    EXPECT_FALSE(plain->HasProperty("_CutOff"));
    EXPECT_TRUE(tex->Enabled());
    ASSERT_EQ(logErrors.size(), 1u);
    EXPECT_NE(logErrors[0].find("_CutOff"), std::string::npos);
    EXPECT_NE(logErrors[0].find("Unlit/Transparent Colored"), std::string::npos);

    // With no material at all the call must also log one error and return.
    tex->SetMaterial(nullptr);
    mask->SetProperty("_CutOff", 0.5f);
    EXPECT_EQ(logErrors.size(), 2u);
}

TEST_F(AlphaMaskTest, DepthGoesToThePanel) {
    mask->SetDepth(77);
    EXPECT_EQ(go->GetComponent<pf::ui::Panel>()->Depth(), 77);
}

} // namespace
