#pragma once
// Value types shared by the audio engine's handles: result codes, stop modes,
// playback states, user properties and 3-D attributes.
#include <string>

#include "platform/engine/Vector.h"

namespace pf::audio {

// Every fallible call answers with one of these instead of throwing, as the
// game code checks codes (and often ignores them) rather than catching.
enum class Result {
    OK,
    ERR_EVENT_NOTFOUND,       // no such event, user property or bank name
    ERR_INVALID_HANDLE,       // the instance, description or bank is gone
    ERR_NOTREADY,             // the bank is still loading
    ERR_FILE_BAD,             // the bank bytes are not a bank
    ERR_EVENT_ALREADY_LOADED, // a bank of that name is already loaded
    ERR_INVALID_PARAM,        // negative or non-finite volume, negative position
};
const char* ResultName(Result result);

enum class StopMode {
    AllowFadeOut, // plays the event's fade-out (Stopping), then Stopped
    Immediate,
};

enum class PlaybackState {
    Playing,
    Sustaining, // never reached: banks carry no sustain points
    Stopped,
    Starting,   // from Start until the next engine frame
    Stopping,   // during a fade-out
};

enum class LoadingState { Loading, Loaded };

enum class UserPropertyType { Int, Float };

// A named number attached to an event in its bank. A JSON integer is an Int
// property, a JSON number with a fraction or exponent is a Float property.
struct UserProperty {
    std::string name;
    UserPropertyType type = UserPropertyType::Int;
    int intValue = 0;
    float floatValue = 0.f;

    // The value as a float whatever its type.
    float AsFloat() const { return type == UserPropertyType::Int ? static_cast<float>(intValue) : floatValue; }
};

struct Attributes3D {
    Vector3 position{};
    Vector3 velocity{};
    Vector3 forward{0.f, 0.f, 1.f};
    Vector3 up{0.f, 1.f, 0.f};
};

// One start or stop of an event instance, as RuntimeManager records them.
struct EventRecord {
    std::string path;
    bool started = true; // false: stopped (at once or fading out)
};

} // namespace pf::audio
