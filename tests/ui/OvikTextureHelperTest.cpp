/*
 * Exercises the helper that gives a texture widget a material drawing a picture through a mask.
 * The fixture replaces the resource manager's texture loader with one that notes its calls and can
 * return nothing, and it collects the error lines of the log. The mask and its loaded flag are
 * static in the helper, so they are reset around each test. A test calls CreateMaskingMaterial,
 * then reads the resulting material and the list of loads.
 */
#include "tests/support/CoreRoleDoubles.h"
#include "ui/studio/OvikTextureHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiTypes.h"

namespace {

// The mask texture comes through the resource manager's seam, counted; it
// can be made to fail.
class OvikTextureHelperTest : public ::testing::Test {
protected:
    OvikTextureHelperTest() {
        pf::SetLogEcho(false);
        pf::ui::RegisterUiTypes();
        OvikTextureHelper::ResetForTests();
        // Keeps error lines alone, so a test can demand an empty list whatever else is logged.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) logErrors.emplace_back(text);
        });
        savedLoad = dwtest::CoreRoles().Resources().loadTexture;
        mask = pf::Texture2D::Create(256, 256);
        // This lambda and the log view refer to the fixture, so the destructor has to take both
        // out before the fixture goes.
        dwtest::CoreRoles().Resources().loadTexture = [this](const std::string& name, bool preload) -> pf::Texture* {
            loads.emplace_back(name, preload);
            return maskLoads ? mask : nullptr;
        };
        picture = pf::Texture2D::Create(8, 8);
        widget = MakeWidget("Picture");
    }
    ~OvikTextureHelperTest() override {
        dwtest::CoreRoles().Resources().loadTexture = savedLoad;
        OvikTextureHelper::ResetForTests();
        ZuFirebase::SetLineView({});
        pf::SetLogEcho(true);
    }
    static pf::ui::TextureWidget* MakeWidget(const char* name) {
        return pf::SceneObject::Create(name)->AddComponent<pf::ui::TextureWidget>();
    }

    // A member, so it exists before the constructor body creates textures and widgets, and it
    // outlives the destructor body that cleans up.
    pf::Engine engine;
    decltype(dwtest::CoreResourcesDouble::loadTexture) savedLoad;
    std::vector<std::pair<std::string, bool>> loads;
    bool maskLoads = true;
    pf::Texture2D* mask = nullptr;
    pf::Texture2D* picture = nullptr;
    pf::ui::TextureWidget* widget = nullptr;
    std::vector<std::string> logErrors;
};

// The widget receives a new material in place of the one it had, and two widgets get separate
// materials, so a mask rectangle set on one does not show on the other. The mask texture is shared
// between them and loaded once.
TEST_F(OvikTextureHelperTest, GivesTheWidgetAMaskedMaterialLoadingTheMaskOnce) {
    pf::Material* old = pf::Material::Create(pf::Shader::Find("Unlit/Transparent Colored"));
    widget->SetMaterial(old);
    OvikTextureHelper::CreateMaskingMaterial(widget, picture);
    pf::Material* material = widget->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material, old);
    EXPECT_EQ(material->GetShader()->Name(), "Unlit/Transparent Masked");
    EXPECT_EQ(material->GetTexture("_MainTex"), picture);
    EXPECT_EQ(material->GetTexture("_Mask"), mask);
    EXPECT_TRUE(OvikTextureHelper::initializeMask());
    EXPECT_EQ(OvikTextureHelper::maskTex(), mask);

    pf::ui::TextureWidget* second = MakeWidget("Second");
    OvikTextureHelper::CreateMaskingMaterial(second, picture);
    ASSERT_NE(second->GetMaterial(), nullptr);
    EXPECT_NE(second->GetMaterial(), material);
    EXPECT_EQ(second->GetMaterial()->GetTexture("_Mask"), mask);
    // The mask is asked for by the name "256" with preload on; a second entry here would mean that
    // the cached mask was not used.
    const std::vector<std::pair<std::string, bool>> once = {{"256", true}};
    EXPECT_EQ(loads, once);
    EXPECT_TRUE(logErrors.empty());
}

// Either argument missing ends the call before anything is touched: the old material stays and the
// mask is not loaded, so the flag remains false.
TEST_F(OvikTextureHelperTest, WithoutAWidgetOrATextureNothingHappens) {
    pf::Material* old = pf::Material::Create(pf::Shader::Find("Unlit/Transparent Colored"));
    widget->SetMaterial(old);
    OvikTextureHelper::CreateMaskingMaterial(widget, nullptr);
    OvikTextureHelper::CreateMaskingMaterial(nullptr, picture);
    EXPECT_EQ(widget->GetMaterial(), old);
    EXPECT_TRUE(loads.empty());
    EXPECT_FALSE(OvikTextureHelper::initializeMask());
}

// The picture still shows without its mask, and the load is tried again.
TEST_F(OvikTextureHelperTest, AMaskThatDoesNotLoadIsLoggedAndTriedAgain) {
    maskLoads = false;
    OvikTextureHelper::CreateMaskingMaterial(widget, picture);
    ASSERT_NE(widget->GetMaterial(), nullptr);
    EXPECT_EQ(widget->GetMaterial()->GetTexture("_MainTex"), picture);
    // The material is made all the same, with an empty mask slot, and the flag stays false so that
    // the next call loads again.
    EXPECT_EQ(widget->GetMaterial()->GetTexture("_Mask"), nullptr);
    EXPECT_FALSE(OvikTextureHelper::initializeMask());
    ASSERT_EQ(logErrors.size(), 1u);
    EXPECT_NE(logErrors[0].find("256"), std::string::npos);

    // The same widget is given a fresh try: the second load succeeds, fills the slot and sets the
    // flag, which makes two loads in total.
    maskLoads = true;
    OvikTextureHelper::CreateMaskingMaterial(widget, picture);
    EXPECT_EQ(widget->GetMaterial()->GetTexture("_Mask"), mask);
    EXPECT_TRUE(OvikTextureHelper::initializeMask());
    EXPECT_EQ(loads.size(), 2u);
}

// A widget without a material is left as it is; the update does not create one. With a material,
// the four numbers of the rectangle arrive unchanged, negative values included.
TEST_F(OvikTextureHelperTest, TheMaskRectangleGoesToTheMaterial) {
    OvikTextureHelper::UpdateMaskingShaderProperties(widget, pf::Rect(1.f, 2.f, 3.f, 4.f));
    EXPECT_EQ(widget->GetMaterial(), nullptr);

    OvikTextureHelper::CreateMaskingMaterial(widget, picture);
    // Creating the material may already have marked the widget, so the mark is cleared to show
    // that the rectangle update sets it by itself.
    widget->ClearChanged();
    OvikTextureHelper::UpdateMaskingShaderProperties(widget, pf::Rect(0.25f, -0.5f, 1.5f, 2.f));
    pf::Material* material = widget->GetMaterial();
    EXPECT_FLOAT_EQ(material->GetFloat("_UVRectX"), 0.25f);
    EXPECT_FLOAT_EQ(material->GetFloat("_UVRectY"), -0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat("_UVRectWidth"), 1.5f);
    EXPECT_FLOAT_EQ(material->GetFloat("_UVRectHeight"), 2.f);
    EXPECT_TRUE(widget->IsChanged());
}

} // namespace
