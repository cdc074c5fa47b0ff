#include "platform/ui/UiTypes.h"

namespace pf::ui {

void RegisterUiTypes() {
    RegisterUiCoreTypes();
    RegisterUiTextTypes();
    RegisterUiInputTypes();
    RegisterUiScrollTypes();
    RegisterUiVisualTypes();
}

} // namespace pf::ui
