/*
 * Each enable looks up the cell's sprite and controller again and then starts the Roll coroutine,
 * which polls the controller's numstop flag once per digit and finally settles on the cell's own
 * character.
 */
#include "features/shop/pass/VP_Random_Number.h"

#include <cctype>

#include "core/log/ZuLogger.h"
#include "features/shop/pass/VP_SceneEffect.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Random.h"
#include "platform/ui/Sprite.h"

void VP_Random_Number::RegisterType() {
    pf::TypeRegistry::Register<VP_Random_Number, pf::ScriptBehaviour>(TYPE_NAME);
}

void VP_Random_Number::OnEnable() {
    _sprite = pf::Ref<pf::ui::Sprite>(GetComponent<pf::ui::Sprite>());
    pf::Transform* above = transform();
    // A parent chain shorter than three levels ends with a null `above`, which leaves _root and
    // bpscene empty.
    for (int level = 0; level < 3 && above; ++level) above = above->parent();
    _root = pf::Ref<pf::SceneObject>(above ? above->gameObject() : nullptr);
    bpscene = pf::Ref<VP_SceneEffect>(_root ? _root->GetComponent<VP_SceneEffect>() : nullptr);
    if (rate < 1) return;
    if (!bpscene) {
        ZuLogger::LogWarning("[VP_Random_Number] no VP_SceneEffect three levels above " + gameObject()->Name());
        return;
    }
    StartRoutine(Roll(), "Roll");
}

void VP_Random_Number::ShowRandomDigit() {
    if (_sprite) _sprite->SetSpriteName(SPRITE_PREFIX + std::to_string(pf::EngineRandom::Range(0, ROLL_DIGITS)));
}

pf::Routine VP_Random_Number::Roll() {
    do {
        // Read before the digit is shown, so the pass that sees the signal still shows one: with
        // rate 3, four more digits (about 0.12 s) precede the final sprite.
        stop = bpscene && bpscene->numstop;
        ShowRandomDigit();
        co_await pf::WaitForSeconds(ROLL_INTERVAL);
    } while (!stop);
    for (int i = 0; i < rate; ++i) {
        ShowRandomDigit();
        co_await pf::WaitForSeconds(ROLL_INTERVAL);
    }
    std::string last = number;
    // Lowercases a copy, so "A" gives "vpnum0a" and `number` stays as set; tolower is undefined
    // for negative char values, hence the unsigned cast.
    for (char& c : last) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (_sprite) _sprite->SetSpriteName(SPRITE_PREFIX + last);
}
