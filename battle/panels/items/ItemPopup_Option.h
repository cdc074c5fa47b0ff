#pragma once
// One tag badge of an item frame ("recommended", "held", ...). The frames
// hold two and fill them in order; the badge tells back whether it is used.
#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace Duskwarden::Model {
enum class ItemOption : std::int32_t;
} // namespace Duskwarden::Model
namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

class ItemPopup_Option : public pf::ScriptBehaviour {
public:
    static constexpr const char* SPRITE_NAME = "Ingame_Info_Create_Frame";

    // A badge object named `name` under `parent`, with its sprite and label.
    static ItemPopup_Option& Build(pf::SceneObject& parent, const char* name);

    // Any tag but NONE shows the badge with the tag's colour and text and
    // reports true; NONE hides it and reports false. The report may be empty.
    void SetTag(Duskwarden::Model::ItemOption option, const std::function<void(bool)>& onUsed);

    pf::Ref<pf::ui::Sprite> sprite;
    pf::Ref<pf::ui::Label> label;
};
