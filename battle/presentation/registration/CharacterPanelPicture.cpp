/*
 * Fills the panels' skinRendererBuild hook with a function that equips a given picture object.
 */
#include "battle/presentation/registration/PresentationRegistrationParts.h"

#include "battle/panels/BattlePanelsHooks.h"
#include "battle/presentation/SkinRenderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/TextureWidget.h"

void RegisterCharacterPanelPicture() {
    // The player's picture on the character panel of the panels.
    dw::BattlePanelsHooks::Get().skinRendererBuild = [](pf::SceneObject& picture) {
        pf::CreateChild(picture, "Texture", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
        // Added after the "Texture" child, so the widget is already there when SkinRenderer joins
        // the object.
        picture.AddComponent<SkinRenderer>();
    };
}
