/*
 * Enters the skin camera's two script types in the type registry under their class names without
 * the namespace, both with pf::ScriptBehaviour as base.
 */
#include "expedition/explore/scene/SkinCameraRegistration.h"

#include "expedition/explore/scene/SkinCameraRenderer.h"
#include "expedition/explore/scene/ZuUIP_SkinRenderTexture.h"
#include "platform/engine/TypeRegistry.h"

void RegisterSkinCamera() {
    pf::TypeRegistry::Register<Duskwarden::PvE::ZuUIP_SkinRenderTexture, pf::ScriptBehaviour>(
        "ZuUIP_SkinRenderTexture");
    pf::TypeRegistry::Register<Duskwarden::PvE::SkinCameraRenderer, pf::ScriptBehaviour>("SkinCameraRenderer");
}
