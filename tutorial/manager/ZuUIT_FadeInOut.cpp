#include "tutorial/manager/ZuUIT_FadeInOut.h"

void ZuUIT_FadeInOut::FadeIn(float delayTime, float playTime, Callback nextEvent) {
    SetUI(true, delayTime, playTime, std::move(nextEvent));
}
void ZuUIT_FadeInOut::FadeOut(float delayTime, float playTime, Callback nextEvent) {
    SetUI(false, delayTime, playTime, std::move(nextEvent));
}
void ZuUIT_FadeInOut::SetUI(bool, float, float, Callback) {}
void ZuUIT_FadeInOut::Awake() {}
pf::Routine ZuUIT_FadeInOut::Play(bool, float, float, Callback) { co_return; }
