#pragma once
// Where the card screen has a card action (a merge) played over its card
// objects. The animations themselves belong to the screens; what the hand
// relies on is only this: a played action always calls its finish, exactly
// once, so a merge that waits on it (ZuPvECardController's player merge)
// always completes.
//
// Decided: an action that cannot be shown (a type without an animation, or
// no animation object made) finishes at once instead of never; a merge left
// waiting would refuse every later merge of the run.
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/lib/EnumTable.h"

namespace pf {
class SceneObject;
}

namespace Duskwarden::PvE {

PF_ENUM(ZuE_CARD_ACTION_TYPE, std::int32_t, (None, 0), (CardSynthesis, 1), (Count, 2));

class ZuCardActionController {
public:
    static constexpr const char* OBJECT_NAME_CARD_SYNTHESIS = "Action_CardSynthesis";
    using Finish = std::function<void()>;
    // Makes the animation of an action type over its card objects.
    using Maker = std::function<bool(ZuE_CARD_ACTION_TYPE type, const std::vector<pf::SceneObject*>& cards,
                                     const std::any& param, Finish finish)>;

    // The screens' animation maker; without one, or when it makes nothing,
    // the action finishes at once.
    void SetMaker(Maker maker) { maker_ = std::move(maker); }

    // Plays the action; `finish` runs once, when the animation ends or at
    // once when there is none. The maker takes over `finish` only when it
    // made an animation.
    void Play(ZuE_CARD_ACTION_TYPE type, const std::vector<pf::SceneObject*>& cards, const std::any& param,
              Finish finish);

private:
    Maker maker_;
};

} // namespace Duskwarden::PvE
