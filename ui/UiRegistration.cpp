#include "ui/UiRegistration.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/ZuUIG_Door.h"
#include "ui/ZuUIG_Loading.h"

void RegisterUi() {
    pf::TypeRegistry::Register<ZuUIG_Door>("ZuUIG_Door");
    pf::TypeRegistry::Register<ZuUIG_Loading>("ZuUIG_Loading");

    // --- the global screens ZuUIManager loads by template ---
    // Both start hidden: the door shows when it plays, the overlay when asked.
    pf::RegisterTemplate("UIG_Door", [](pf::SceneObject& root) {
        root.AddComponent<ZuUIG_Door>();
        root.SetActive(false);
    });
    pf::RegisterTemplate("UIG_Loading", [](pf::SceneObject& root) {
        root.AddComponent<ZuUIG_Loading>();
        root.SetActive(false);
    });
}
