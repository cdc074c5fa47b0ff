#include "battle/presentation/registration/PresentationRegistrationParts.h"

#include "battle/panels/BattlePanelsHooks.h"
#include "battle/presentation/IngameSkinRenderer.h"
#include "battle/presentation/SkinRenderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Format.h"
#include "platform/ui/TextureWidget.h"

namespace {

// --- the opponent's picture's layout (skin) ---
// A picture of the renderer with its eight pieces above it.
void FightPicture(pf::SceneObject& parent, const char* name, int depth, bool shown) {
    pf::SceneObject* picture = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    for (int k = 0; k < SkinRenderer::MAX_PIECE_COUNT; ++k)
        pf::CreateChild(*picture, pf::Format("SubTex_{0}", k), pf::TemplateRoot::UI)
            ->AddComponent<pf::ui::TextureWidget>()
            ->SetDepth(depth + 1);
    picture->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth);
    picture->SetActive(shown);
}

} // namespace

void RegisterFightPresentation() {
    pf::TypeRegistry::Register<IngameSkinRenderer>("IngameSkinRenderer");
    // The opponent's picture on the fighters' figure of the panels: the sub
    // picture below the main one, the transformation's overlay above both,
    // and the rig holder.
    dw::BattlePanelsHooks::Get().ingameSkinRendererBuild = [](pf::SceneObject& picture) {
        FightPicture(picture, IngameSkinRenderer::kSubPicture, 0, true);
        FightPicture(picture, "Texture", 2, true);
        FightPicture(picture, "Overlay", 4, false);
        pf::CreateChild(picture, "Live2D", pf::TemplateRoot::UI);
        picture.AddComponent<IngameSkinRenderer>()->enabledOverlayTexture = true;
    };
}
