/*
 * Holds the process-wide output sample rate and reads the audio clock from engine time; Reset also
 * clears the static state of AudioListener.
 */
#include "platform/engine/AudioSettings.h"

#include <string>

#include "platform/engine/AudioListener.h"
#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"

namespace pf {

namespace {
int outputSampleRate = 48000;
}

double AudioSettings::DspTime() { return Time::UnscaledTimeAsDouble(); }

int AudioSettings::OutputSampleRate() { return outputSampleRate; }

void AudioSettings::SetOutputSampleRate(int rate) {
    // Throws before the store, so a refused rate leaves the old one in place.
    if (rate <= 0)
        throw ArgumentOutOfRangeException("AudioSettings.outputSampleRate must be positive, got " +
                                          std::to_string(rate));
    outputSampleRate = rate;
}

void AudioSettings::Reset() {
    outputSampleRate = 48000;
    AudioListener::ResetStatics();
}

} // namespace pf
