#pragma once
// The kinds of audio file a download can be decoded as; numbered as game
// code expects.
namespace pf {

enum class AudioType {
    Unknown = 0,
    Acc = 1,
    Aiff = 2,
    It = 10,
    Mod = 12,
    Mpeg = 13,
    OggVorbis = 14,
    S3m = 17,
    Wav = 20,
    Xm = 21,
    Xma = 22,
    Vag = 23,
    AudioQueue = 24,
};

} // namespace pf
