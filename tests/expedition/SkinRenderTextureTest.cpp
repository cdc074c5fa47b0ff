// The render view of unit pictures: which of its texture widgets is shown,
// and what Delete leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expedition/explore/scene/ZuUIP_SkinRenderTexture.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Texture.h"
#include "platform/ui/TextureWidget.h"
#include "tests/expedition/NoticeSceneFixture.h"

namespace {

using Duskwarden::PvE::ZuUIP_SkinRenderTexture;

class SkinRenderTextureTest : public dwtest::NoticeSceneFixture {
protected:
    // Three slot pictures, the last one hidden when the view starts, and a
    // widget on the view's own object, which is not one of its pictures.
    ZuUIP_SkinRenderTexture* BuildView() {
        auto* scene = pf::FindObjectOfType<Duskwarden::PvE::ZuPvEScene>(true);
        EXPECT_NE(scene, nullptr);
        pf::SceneObject* root = pf::CreateChild(*scene->gameObject(), "UIP_SkinRender", pf::TemplateRoot::UI);
        root->AddComponent<pf::ui::TextureWidget>();
        for (const char* name : {"0", "1", "2"}) {
            pf::SceneObject* slot = pf::CreateChild(*root, name, pf::TemplateRoot::UI);
            auto* widget = pf::CreateChild(*slot, "Texture", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
            widget->SetMainTexture(texture.Get());
        }
        root->transform()->Find("2")->gameObject()->SetActive(false);
        auto* view = root->AddComponent<ZuUIP_SkinRenderTexture>();
        Step(2);
        return view;
    }
    std::vector<bool> Shown(const ZuUIP_SkinRenderTexture& view) const {
        std::vector<bool> shown;
        for (std::size_t i = 0; i < view.p_count(); ++i) shown.push_back(view.p_texture(i)->gameObject()->ActiveSelf());
        return shown;
    }

    pf::Ref<pf::Texture2D> texture{pf::Texture2D::Create(2, 2)};
};

TEST_F(SkinRenderTextureTest, KeepsEveryPictureBelowItHiddenOnesIncluded) {
    ZuUIP_SkinRenderTexture* view = BuildView();
    ASSERT_EQ(view->p_count(), 3u);
    EXPECT_EQ(view->p_texture(2)->gameObject()->transform()->parent()->gameObject()->Name(), "2");
}

TEST_F(SkinRenderTextureTest, ShowsOnlyTheChosenPictureAndIgnoresAnIndexPastTheList) {
    struct Case {
        int index;
        std::vector<bool> shown;
    };
    // Each case starts from the one before it.
    const std::vector<Case> cases = {
        {1, {false, true, false}},
        {2, {false, false, true}},  // the last one
        {3, {false, false, true}},  // one past: nothing changes
        {0, {true, false, false}},
        {-1, {false, false, false}}, // below the count: none is the chosen one
    };
    ZuUIP_SkinRenderTexture* view = BuildView();
    for (const Case& c : cases) {
        view->ActiveSkinTexture(c.index);
        EXPECT_EQ(Shown(*view), c.shown) << "index " << c.index;
    }
}

TEST_F(SkinRenderTextureTest, DeleteTakesTheTexturesAndEmptiesTheList) {
    ZuUIP_SkinRenderTexture* view = BuildView();
    std::vector<pf::ui::TextureWidget*> widgets;
    for (std::size_t i = 0; i < view->p_count(); ++i) widgets.push_back(view->p_texture(i));
    view->Delete();
    EXPECT_EQ(view->p_count(), 0u);
    for (pf::ui::TextureWidget* widget : widgets) EXPECT_EQ(widget->MainTexture(), nullptr);
    // Nothing left to show: the pictures stay as they were.
    const bool firstShown = widgets[0]->gameObject()->ActiveSelf();
    view->ActiveSkinTexture(0);
    EXPECT_EQ(widgets[0]->gameObject()->ActiveSelf(), firstShown);
}

} // namespace
