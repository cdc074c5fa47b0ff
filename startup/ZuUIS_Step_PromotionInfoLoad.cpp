/*
 * Fetches the promotion notices into the player's data and preloads the first one's image before
 * ending the step. _OnCreate provides the loader that the reply handler uses later. The callbacks
 * hold a Ref instead of the bare pointer and test it on arrival, since a reply, a loaded image or
 * a delayed retry may come after the step is gone.
 */
#include "startup/ZuUIS_Step_PromotionInfoLoad.h"

#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuTextureLoader.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/NoticeApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"

void ZuUIS_Step_PromotionInfoLoad::_OnCreate() {
    pf::SceneObject* child = nullptr;
    for (int i = 0; i < gameObject()->ChildCount() && !child; ++i)
        if (gameObject()->GetChild(i)->Name() == "TextureLoader") child = gameObject()->GetChild(i);
    if (!child) child = pf::CreateChild(*gameObject(), "TextureLoader");
    ZuTextureLoader* loader = child->GetComponent<ZuTextureLoader>();
    // A loader already on the child is reused.
    if (!loader) loader = child->AddComponent<ZuTextureLoader>();
    _textureLoader = loader;
}

void ZuUIS_Step_PromotionInfoLoad::_Execute() {
    SetStateUI("Doing down promotion info and resources");
    pf::Ref<ZuUIS_Step_PromotionInfoLoad> self(this);
    NoticeApi::RequestNotice(
        Duskwarden::Model::NoticeType::PROMOTION,
        [self](const NoticeApi::NoticeResult& result) {
            ZuUIS_Step_PromotionInfoLoad* step = self.Get();
            if (!step) return;
            auto& notices = ZuPlayerInfo::Get().p_promotionNotice;
            notices = result.notices;
            if (notices->empty()) {
                step->End();
                return;
            }
            // Three notices get the ids 0, 1 and 2, whatever ids the server sent.
            for (std::size_t i = 0; i < notices->size(); ++i) (*notices)[i].id = static_cast<std::int32_t>(i);
            ZuTextureLoader* loader = step->_textureLoader.Get();
            // A loader destroyed in the meantime costs only the image; the notices are already
            // stored.
            if (!loader) {
                step->End();
                return;
            }
            step->StartRoutine(loader->LoadTexture(notices->front(), [self](pf::Texture2D*) {
                if (auto* done = self.Get()) done->End();
            }, true));
        },
        [self] {
            if (auto* step = self.Get())
                step->DelayCall([self] {
                    if (auto* again = self.Get()) again->_Execute();
                }, 1.0f);
        });
}
