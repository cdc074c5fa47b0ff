/*
 * Keeps a record per avatar, notes from trigger contacts who met whom, and starts talks between
 * avatars that have each other as partner. SDTalk fills in the partner code of its own avatar's
 * record, and the manager reads the records once a frame in Pair. A started talker is marked not
 * Interactable and its code goes into talkingCharacters, which blocks new pairs until that list is
 * empty. SDTalk::Reset frees the record and RemoveTalkingCharacter takes the code off the list, so
 * ending a talk needs both.
 */
#include "features/codex/rooms/SDTalk.h"

#include <algorithm>
#include <cmath>

#include "core/log/ZuLogger.h"
#include "features/codex/rooms/SDCharacter.h"
#include "features/codex/rooms/SDCharacterConfig.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Format.h"

// ---------------------------------------------------------------- the manager

SDTalkManager* SDTalkManager::Get() { return Instance(); }

void SDTalkManager::AddTalker(SDCharacter* avatar) {
    // A second avatar with the same skin code is ignored; the first record stays.
    if (!avatar || talkers.ContainsKey(avatar->SkinCode())) return;
    // The callbacks capture a handle instead of the raw pointer, so a record that outlives its
    // avatar can still be called.
    pf::Ref<SDCharacter> self(avatar);
    SDTalkInformation record;
    record.SkinCode = avatar->SkinCode();
    record.talkCallback = [self](std::int32_t partner) {
        if (self) self->StartTalk(partner);
    };
    record.interactDirectionFunc = [self] { return self ? self->GetSDInteractDirection() : InteractDirection::RIGHT; };
    record.currentPostionXFunc = [self] { return self ? self->GetCurrentPosX() : 0.f; };
    // A destroyed avatar is never free to talk.
    record.activeSelfFuc = [self] { return self && self->ActiveSelf(); };
    talkers.Set(record.SkinCode, std::move(record));
}

SDTalkInformation* SDTalkManager::GetTalker(std::int32_t skinCode) { return talkers.Find(skinCode); }

void SDTalkManager::UpdateTalker(const SDTalkInformation& record) {
    // An unknown code is ignored: updating doesn't add a talker.
    if (SDTalkInformation* held = talkers.Find(record.SkinCode)) *held = record;
}

void SDTalkManager::AddTalkingCharacter(std::int32_t skinCode) {
    if (CheckTalkingCharacter(skinCode)) {
        ZuLogger::LogWarning(pf::Format("Exists SkinCode || {0}", skinCode));
        return;
    }
    talkingCharacters.push_back(skinCode);
}

void SDTalkManager::RemoveTalkingCharacter(std::int32_t skinCode) {
    auto it = std::find(talkingCharacters.begin(), talkingCharacters.end(), skinCode);
    if (it == talkingCharacters.end()) return;
    talkingCharacters.erase(it);
    ZuLogger::Log(pf::Format("RemoveSkinCode [{0}]", skinCode));
}

bool SDTalkManager::CheckTalkingCharacter(std::int32_t skinCode) const {
    return std::find(talkingCharacters.begin(), talkingCharacters.end(), skinCode) != talkingCharacters.end();
}

// Drops just the record; a code in talkingCharacters stays there and keeps blocking new pairs
// until it is removed too.
void SDTalkManager::RemoveTalker(std::int32_t skinCode) { talkers.Remove(skinCode); }

void SDTalkManager::RemoveAll() {
    talkers.clear();
    talkingCharacters.clear();
}

bool SDTalkManager::Matches(const SDTalkInformation& t, const SDTalkInformation& m) {
    if (!t.interactDirectionFunc || !m.interactDirectionFunc) return false;
    if (!t.activeSelfFuc || !m.activeSelfFuc || !t.activeSelfFuc() || !m.activeSelfFuc()) return false;
    if (!t.currentPostionXFunc || !m.currentPostionXFunc) return false;
    // The limit itself passes: x 100 and 380 are 280 apart and may talk, 100 and 381 may not.
    if (std::fabs(t.currentPostionXFunc() - m.currentPostionXFunc()) > TALK_DISTANCE) return false;
    if (!m.Interactable) return false;
    if (t.InteractSkinCode != m.SkinCode || m.InteractSkinCode != t.SkinCode) return false;
    // This also keeps a record from matching itself, since its direction equals its own.
    return t.interactDirectionFunc() != m.interactDirectionFunc();
}

void SDTalkManager::Pair() {
    // The records in the map's order, held in place: nothing adds or removes
    // a record during the pass, and a frame copies no callbacks.
    std::vector<SDTalkInformation*>& list = pairingList;
    list.clear();
    for (auto& entry : talkers) list.push_back(&entry.second);
    for (SDTalkInformation* t : list) {
        // Codes join talkingCharacters only in the later loop, so one pair found here doesn't stop
        // a second pair in the same pass.
        if (!t->Interactable || IsExistTalkingCharacter()) continue;
        const bool matched =
            std::any_of(list.begin(), list.end(), [&](const SDTalkInformation* m) { return Matches(*t, *m); });
        if (matched) activeTalkers.push_back(t);
    }
    if (activeTalkers.empty()) return;
    if (activeTalkers.size() == 1) {
        // Nobody talks alone.
        ZuLogger::Log(pf::Format("activeTalkers Count [{0}]", 1));
        activeTalkers.clear();
        return;
    }
    for (SDTalkInformation* record : activeTalkers) {
        record->Interactable = false;
        record->Talk();
        AddTalkingCharacter(record->SkinCode);
    }
    ZuLogger::Log(pf::Format("activeTalkers Count [{0}]", static_cast<int>(activeTalkers.size())));
    activeTalkers.clear();
}

void SDTalkManager::Update() { Pair(); }

// ---------------------------------------------------------------- the trigger

void SDTalk::Awake() {
    if (!talkCollider) talkCollider = pf::Ref<pf::BoxCollider2D>(GetComponent<pf::BoxCollider2D>());
    Reset();
}

void SDTalk::SetSkinCode(SDCharacter* avatar) {
    if (!avatar) return;
    SkinCode = avatar->SkinCode();
    if (SDTalkManager* manager = SDTalkManager::Get()) manager->AddTalker(avatar);
}

void SDTalk::Reset() {
    tick = 0.f;
    enableTalk = false;
    if (SDTalkManager* manager = SDTalkManager::Get())
        if (SDTalkInformation* record = manager->GetTalker(SkinCode)) record->Reset();
}

void SDTalk::SetActive(bool on) {
    // Only the area is switched; the waiting time in Update is not touched.
    if (pf::BoxCollider2D* area = talkCollider.Get()) area->SetEnabled(on);
}

void SDTalk::Update() {
    if (enableTalk) return;
    tick += pf::Time::DeltaTime();
    // tick stops growing once the flag is set; Reset starts the wait again from zero.
    if (tick > SDCharacterConfig::Get().ENABLE_TALK_DELAY) enableTalk = true;
}

void SDTalk::OnTriggerEnter2D(pf::Collider2D* other) {
    if (!enableTalk || !other || !other->gameObject() || other->gameObject()->Tag() != SDTalkManager::TALK_TAG) return;
    SDTalkManager* manager = SDTalkManager::Get();
    SDTalkInformation* record = manager ? manager->GetTalker(SkinCode) : nullptr;
    if (!record) return;
    // This side writes just its own record. If avatar 3 has noted 7 but 7's trigger hasn't noted
    // 3, Matches refuses them both ways round.
    const SDTalk* partner = other->GetComponent<SDTalk>();
    // The partner stays set when the two part: only a new meeting or a reset changes it.
    if (partner && partner != this && partner->enableTalk) record->InteractSkinCode = partner->SkinCode;
}

void SDTalk::RegisterType() {
    pf::TypeRegistry::Register<SDTalk>("SDTalk");
    pf::TypeRegistry::Register<SDTalkManager>("SDTalkManager");
}
