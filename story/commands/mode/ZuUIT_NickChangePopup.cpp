#include "story/commands/mode/ZuUIT_NickChangePopup.h"

#include "platform/engine/SceneObject.h"

namespace ZovuzaPass::Story {

void ZuUIT_NickChangePopup::ShowPopup() {
    ++shownCount_;
    gameObject()->SetActive(true);
}

} // namespace ZovuzaPass::Story
