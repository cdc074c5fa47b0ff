#include "battle/presentation/registration/PresentationRegistrationParts.h"

#include "battle/panels/BattlePanelsHooks.h"
#include "battle/presentation/IngameSkinRenderer.h"
#include "battle/presentation/SkinRenderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/TextureWidget.h"

void RegisterFightPresentation() {
    pf::TypeRegistry::Register<IngameSkinRenderer>("IngameSkinRenderer");
    // The opponent's picture on the fighters' figure of the panels.
    dw::BattlePanelsHooks::Get().ingameSkinRendererBuild = [](pf::SceneObject& picture) {
        pf::CreateChild(picture, "Texture", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
        picture.AddComponent<SkinRenderer>();
        picture.AddComponent<IngameSkinRenderer>();
    };
}
