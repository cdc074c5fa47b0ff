#pragma once
// The callback signatures the whole application passes around.
//
// Decided: each is a single std::function. C# delegates can hold several
// targets; where a caller really needs several listeners it
// keeps a pf::Event (platform/lib/Event.h), which calls them in the order
// added, and hands one of these to it.
#include <cstdint>
#include <functional>
#include <string>

using Callback = std::function<void()>;
using Callback_Float = std::function<void(float value)>;
// The next three names are spelled "Callbcak" on purpose: callers use them so.
using Callbcak_String = std::function<void(const std::string& value)>;
using Callbcak_Long = std::function<void(std::int64_t value)>;
using Callbcak_Bool = std::function<void(bool value)>;
// Any enumeration, passed as its number.
using Callback_Type = std::function<void(int type)>;
// A lobby screen number (ZuE_UI_SCENE).
using Callback_SceneType = std::function<void(int type)>;
