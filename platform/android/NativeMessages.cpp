/*
 * Packs the three strings into a closure that owns them, so the caller's buffers may be gone when
 * the main thread runs it.
 */
#include "platform/android/NativeMessages.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace pf::android {

void UnitySendMessage(std::string objectName, std::string method, std::string text) {
    Engine& engine = Engine::Require();
    engine.MainThread().Post([objectName = std::move(objectName), method = std::move(method),
                              text = std::move(text)]() {
        // The lookup waits until delivery, so an object created after the post can still be found.
        SceneObject* target = SceneObject::Find(objectName);
        if (!target) {
            LogWarning("native message " + method + ": no object named \"" + objectName + "\"");
            return;
        }
        target->SendMessage(method, MessageArg(text));
    });
}

} // namespace pf::android
