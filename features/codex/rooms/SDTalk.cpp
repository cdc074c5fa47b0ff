#include "features/codex/rooms/SDTalk.h"

#include "features/codex/rooms/SDCharacter.h"
#include "platform/engine/TypeRegistry.h"

SDTalkManager* SDTalkManager::Get() { return Instance(); }
void SDTalkManager::AddTalker(SDCharacter*) {}
SDTalkInformation* SDTalkManager::GetTalker(std::int32_t skinCode) { return talkers.Find(skinCode); }
void SDTalkManager::UpdateTalker(const SDTalkInformation&) {}
void SDTalkManager::AddTalkingCharacter(std::int32_t) {}
void SDTalkManager::RemoveTalkingCharacter(std::int32_t) {}
bool SDTalkManager::CheckTalkingCharacter(std::int32_t) const { return false; }
void SDTalkManager::RemoveTalker(std::int32_t) {}
void SDTalkManager::RemoveAll() {}
bool SDTalkManager::Matches(const SDTalkInformation&, const SDTalkInformation&) { return false; }
void SDTalkManager::Pair() {}
void SDTalkManager::Update() { Pair(); }

void SDTalk::SetSkinCode(SDCharacter*) {}
void SDTalk::Reset() {}
void SDTalk::SetActive(bool) {}
void SDTalk::Awake() {}
void SDTalk::Update() {}
void SDTalk::OnTriggerEnter2D(pf::Collider2D*) {}
void SDTalk::RegisterType() {
    pf::TypeRegistry::Register<SDTalk>("SDTalk");
    pf::TypeRegistry::Register<SDTalkManager>("SDTalkManager");
}
