/*
 * Enters IngameSkinRenderer in the type registry under its name, with no template.
 */
#include "battle/presentation/registration/PresentationRegistrationParts.h"

#include "battle/presentation/IngameSkinRenderer.h"
#include "platform/engine/TypeRegistry.h"

void RegisterFightPresentation() { pf::TypeRegistry::Register<IngameSkinRenderer>("IngameSkinRenderer"); }
