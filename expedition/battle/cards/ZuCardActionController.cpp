#include "expedition/battle/cards/ZuCardActionController.h"

#include <memory>
#include <utility>

namespace Duskwarden::PvE {

void ZuCardActionController::Play(ZuE_CARD_ACTION_TYPE type, const std::vector<pf::SceneObject*>& cards,
                                  const std::any& param, Finish finish) {
    // One call at most, whoever ends up making it.
    auto pending = std::make_shared<Finish>(std::move(finish));
    Finish once = [pending] {
        Finish run = std::move(*pending);
        *pending = nullptr;
        if (run) run();
    };
    const bool shown = type == ZuE_CARD_ACTION_TYPE::CardSynthesis && !cards.empty() && maker_ &&
                       maker_(type, cards, param, once);
    if (!shown) once();
}

} // namespace Duskwarden::PvE
