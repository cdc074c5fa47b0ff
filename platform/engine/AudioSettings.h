#pragma once
// The audio clock and output settings.
//
// DspTime() is the engine's unscaled time (Time.h): it advances with each
// frame's real delta and ignores the time scale, as an audio clock does:
// sound does not slow with the game. It moves in whole frames, as a real
// audio clock moves in whole mix buffers.
namespace pf {

class AudioSettings {
public:
    AudioSettings() = delete;

    static double DspTime();
    static int OutputSampleRate();
    // Refuses a rate that is not positive (ArgumentOutOfRangeException).
    static void SetOutputSampleRate(int rate);
    // Output rate, listener volume and pause back to their defaults (tests).
    static void Reset();
};

} // namespace pf
