/*
 * Shows an area's sound mark and hides it again when its time runs out. _OnCreate copies the
 * templates under this widget, Play starts a mark and its countdown in hideIn_, and Update counts
 * down and hides it.
 */
#include "features/spectator/model/MapFieldSound.h"

#include "core/sound/ZuSoundManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

using Duskwarden::Model::FieldSoundType;

namespace {
void MapFieldSoundShow(const pf::Ref<pf::Animator>& mark, bool shown) {
    if (pf::Animator* animator = mark.Get()) animator->gameObject()->SetActive(shown);
}
} // namespace

void MapFieldSound::_OnCreate() {
    // Start calls this as well, so without the flag an earlier direct call would leave a second
    // set of marks.
    if (made_) return;
    made_ = true;
    const auto make = [this](const pf::Ref<pf::SceneObject>& source, pf::Ref<pf::Animator>& into) {
        const pf::SceneObject* original = source.Get();
        // A template that is not set leaves its animator reference empty, and the later steps pass
        // over that mark.
        if (!original) return;
        pf::SceneObject* copy = pf::Instantiate(original, gameObject());
        copy->transform()->SetLocalScale(pf::Vector3(120, 120, 1));
        into = pf::Ref<pf::Animator>(copy->GetComponent<pf::Animator>());
    };
    make(screamP, scream);
    make(noisyP, noisy);
    make(gunP, gun);
    Reset();
}

void MapFieldSound::Reset() {
    hideIn_.fill(0);
    for (const pf::Ref<pf::Animator>* mark : {&scream, &noisy, &gun}) MapFieldSoundShow(*mark, false);
}

int MapFieldSound::MarkIndex(FieldSoundType kind) {
    switch (kind) {
    case FieldSoundType::SCREAM: return 0;
    case FieldSoundType::NOISY: return 1;
    case FieldSoundType::GUN: return 2;
    default: return -1;
    }
}

// Any index other than 0 or 1 yields gun, so -1 from MarkIndex has to be ruled out first, as Play
// does.
pf::Ref<pf::Animator>& MapFieldSound::Mark(int index) { return index == 0 ? scream : index == 1 ? noisy : gun; }

// On a hidden widget neither mark nor sound comes. A kind without a mark still clears the old
// marks and plays its sound.
void MapFieldSound::Play(FieldSoundType kind) {
    if (!gameObject()->ActiveInHierarchy()) return;
    Reset();
    if (const int index = MarkIndex(kind); index >= 0) {
        MapFieldSoundShow(Mark(index), true);
        if (pf::Animator* animator = Mark(index).Get()) animator->Play("Situation");
        hideIn_[static_cast<std::size_t>(index)] = kShownSeconds;
    }
    ZuSoundManager::Instance().PlayFx(Duskwarden::Model::FieldSoundTypeExtension::GetSoundFXType(kind));
}

void MapFieldSound::Update() {
    for (std::size_t i = 0; i < hideIn_.size(); ++i) {
        // Zero means idle, so a finished mark is hidden once and not on each frame.
        if (!(hideIn_[i] > 0)) continue;
        hideIn_[i] -= pf::Time::DeltaTime();
        if (hideIn_[i] > 0) continue;
        hideIn_[i] = 0;
        MapFieldSoundShow(Mark(static_cast<int>(i)), false);
    }
}
