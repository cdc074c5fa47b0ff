#include "ui/UiRegistration.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/ZuUIG_Door.h"
#include "ui/ZuUIG_Loading.h"

void RegisterUi() {
    pf::TypeRegistry::Register<ZuUIG_Door>("ZuUIG_Door");
    pf::TypeRegistry::Register<ZuUIG_Loading>("ZuUIG_Loading");
}
