#pragma once
// The skin camera's render view (ZuUIP_SkinRenderTexture) and the renderer
// adapter on the rig's slots (SkinCameraRenderer). The rig itself is
// registered with the scene's screens.
void RegisterSkinCamera();
