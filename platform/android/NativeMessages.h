#pragma once
// Messages from the Java side to scene objects by name, as the engine's
// native send-message call (objectName, method, text) delivers them.
//
// Callable from any thread: the message is queued to the current engine's
// main-thread queue and delivered at the next frame's drain, through
// SceneObject::Find and SendMessage with the text as the argument, so only
// components whose class lists the method receive it. An object not found
// at delivery logs a warning and the message is dropped, as the engine does.
// Without an engine, InvalidOperationException.
#include <string>

namespace pf::android {

void UnitySendMessage(std::string objectName, std::string method, std::string text);

} // namespace pf::android
