#pragma once
// The skin camera's render view (ZuUIP_SkinRenderTexture). The rig itself is
// registered with the scene's screens; its renderers come from
// dw::ExploreHooks::skinCameraRendererBuild.
void RegisterSkinCamera();
