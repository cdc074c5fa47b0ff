#pragma once
// Plays card animations over the card objects of the battle's card screen
// (the component of the object "CardActionController" below that screen).
// The only kind is the merge of hand cards, ZuCardAction_CardSynthesis: the
// card screen plays it with the merged cards' objects and the levelled card,
// and completes the merge from its finish.
//
// Decided: an action that cannot be shown (a type without an animation, no
// template "Action_CardSynthesis", or a template without a card action)
// finishes at once instead of never. The card maker refuses every merge
// while one waits for its finish, for the rest of the run, so a merge left
// waiting would lock them all.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Box.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf

namespace Duskwarden::PvE {

PF_ENUM(ZuE_CARD_ACTION_TYPE, std::int32_t, (None, 0), (CardSynthesis, 1), (Count, 2));

class ZuCardActionBase;

class ZuCardActionController : public pf::ScriptBehaviour {
public:
    static constexpr const char* OBJECT_NAME = "CardActionController";
    static constexpr const char* OBJECT_NAME_CARD_SYNTHESIS = "Action_CardSynthesis";
    using Finish = std::function<void()>;

    // Starts the action's animation; `finish` runs once, when it ends, or at
    // once when nothing can be shown.
    void Play(ZuE_CARD_ACTION_TYPE type, const std::vector<pf::SceneObject*>& cards, const pf::Box& param,
              Finish finish);

    // The card action of a new animation object, or none; an object made
    // without a card action is destroyed at once.
    ZuCardActionBase* CreateObject(const std::string& name);
    // ZuResourceManager.LoadInstantiate(name), named after the template and
    // put below `parent` at zero local position; none without template.
    static pf::SceneObject* CretateActionObject(pf::Transform* parent, const std::string& templateName);
};

} // namespace Duskwarden::PvE
