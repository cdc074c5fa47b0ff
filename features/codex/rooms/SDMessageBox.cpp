#include "features/codex/rooms/SDMessageBox.h"

#include "platform/engine/TypeRegistry.h"

void SDMessageBox::Clear() {}
void SDMessageBox::ShowMessage(const std::string&, pf::Transform*, bool) {}
void SDMessageBox::BuildTemplate(pf::SceneObject&) {}
void SDMessageBox::RegisterType() { pf::TypeRegistry::Register<SDMessageBox>("SDMessageBox"); }
