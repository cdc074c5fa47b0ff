/*
 * Gives tabs the use of a room's spinner and texture loader, asking the room for them at each call
 * and doing nothing when it has none.
 */
#include "features/shop/research/ZuResearchRoom.h"

#include <utility>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Texture.h"
#include "ui/widgets/ZuUIRotateControl.h"

void ZuResearchRoom::ShowSpinner(bool show, float delay) const {
    if (ZuUIRotateControl* spinner = p_rotateControl()) spinner->Show(show, delay);
}

void ZuResearchRoom::LoadPromotionTexture(pf::ScriptBehaviour& owner, ZuTextureLoader::TextureInfo info,
                                          std::function<void(pf::Texture*)> done) const {
    ZuTextureLoader* loader = p_textureLoader();
    if (!loader) return;
    // The request and callback are moved into the routine because loading goes on after this call
    // returns.
    owner.StartRoutine(loader->LoadTexture(std::move(info), [done = std::move(done)](pf::Texture2D* texture) {
        if (done) done(texture);
    }, false));
}
