// The development requests that change the local player's state directly.
// No screen calls them. The battle server is the access check: where they
// are not allowed it answers NO_ADMIN (4100), which the failed-reply
// handling shows; the client adds no check of its own.
//
// The "[Admin]" lines are formatted here, not looked up in the text
// database, with the operation's whole number as plain digits.
#include <string>
#include <utility>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/IngameSocketReplies.h"
#include "battle/facade/Ingame_Socket.h"
#include "data/model/ActionResults.h"
#include "data/model/ItemTypeExtension.h"
#include "platform/lib/Format.h"

using Duskwarden::Model::ActionResult;
using Duskwarden::Model::WeaponTypeExtension;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

// Shared path of the admin requests in this file. The send functor issues the client call, and the
// reply handler logs the prepared line before handing the result on. The line is taken by value
// because the callers pass either a fresh Format result or a literal, and it must outlive this
// call until the answer arrives. The template is defined ahead of its callers because each one
// passes its own lambda type and instantiates it here.
template <class Send>
void Ingame_Socket::SendAdmin(const char* tag, std::string line, Send send) {
    // ActionResult is named explicitly, which fixes the reply type for the whole file; the
    // callers' lambdas take the reply as auto and just pass it on.
    dw::facade::Act<ActionResult>(this, tag, std::move(send),
                                  [line = std::move(line)](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
                                      // The line is logged from the reply handler rather than at
                                      // the call, so sending a request does not by itself announce
                                      // a change.
                                      self.MakeActionLog(line);
                                      // The result is processed after the log line, so the
                                      // "[Admin]" text comes ahead of anything this step adds to
                                      // the log.
                                      self.ProcessActionResult(result);
                                  });
}

// The sign of addPonit picks the wording, not the request: the server gets the number unchanged
// either way. With 5 the line reads "+5 증가!", the plus coming from the format text. With -3 it
// reads "-3 감소", the minus coming from the number itself. Zero takes the second branch and reads
// "0 감소".
void Ingame_Socket::SendAdminFamiliarty(ZuE_WEAPON_TYPE type, int addPonit) {
    const std::string name = WeaponTypeExtension::GetName(type);
    SendAdmin("Admin_Familiarty",
              addPonit >= 1 ? pf::Format("[Admin] {0} 숙련도 +{1} 증가!", name, addPonit)
                            : pf::Format("[Admin] {0} 숙련도 {1} 감소", name, addPonit),
              [type, addPonit](IngameClient& client, auto reply) {
                  client.AdminFamiliarity(type, addPonit, std::move(reply));
              });
}

void Ingame_Socket::SendAdminLevel(int addPoint) {
    SendAdmin("Admin_Level", pf::Format("[Admin] 레벨 +{0} 증가!", addPoint),
              [addPoint](IngameClient& client, auto reply) { client.AdminLevel(addPoint, std::move(reply)); });
}

// The line words the number as the new HP: 50 is logged as "HP를 50로 변경", while SendAdminLevel and
// SendAdminExp word theirs as an increase.
void Ingame_Socket::SendAdminHp(int addPoint) {
    SendAdmin("AdminHp", pf::Format("[Admin] HP를 {0}로 변경", addPoint),
              [addPoint](IngameClient& client, auto reply) { client.AdminHp(addPoint, std::move(reply)); });
}

void Ingame_Socket::SendAdminResetCooltime(int setCooltime) {
    SendAdmin("Admin_Cooltime", pf::Format("[Admin] Cooltime +{0} reset!", setCooltime),
              [setCooltime](IngameClient& client, auto reply) {
                  client.AdminResetCoolTime(setCooltime, std::move(reply));
              });
}

void Ingame_Socket::SendAdminStatusEffectDuration(int setDuration) {
    SendAdmin("Admin_Duration", pf::Format("[Admin] Duration +{0} reset!", setDuration),
              [setDuration](IngameClient& client, auto reply) {
                  client.AdminResetStatusEffectDuration(setDuration, std::move(reply));
              });
}

void Ingame_Socket::SendAdminSkillStack(int setPoint) {
    SendAdmin("Admin_SkillStack", pf::Format("[Admin] Stack ({0}) Set", setPoint),
              [setPoint](IngameClient& client, auto reply) { client.AdminSkillStack(setPoint, std::move(reply)); });
}

void Ingame_Socket::SendAdminExp(int addPoint) {
    SendAdmin("Admin_Exp", pf::Format("[Admin] 경험치 +{0} 증가!", addPoint),
              [addPoint](IngameClient& client, auto reply) { client.AdminExp(addPoint, std::move(reply)); });
}

void Ingame_Socket::SendAdminStamina(int setPoint) {
    SendAdmin("Admin_ST", pf::Format("[Admin] 스테미너를 {0}로 변경", setPoint),
              [setPoint](IngameClient& client, auto reply) { client.AdminStamina(setPoint, std::move(reply)); });
}

// Like the other weapon requests below, this takes no weapon argument, so the client call carries
// no choice of weapon from here and the log line is a fixed text.
void Ingame_Socket::SendAdminHalfBrokenWeapon() {
    SendAdmin("Admin_Half_Broken", "[Admin] 무기반파 적용",
              [](IngameClient& client, auto reply) { client.AdminHalfBrokenWeapon(std::move(reply)); });
}

void Ingame_Socket::SendAdminRemoveHalfBrokenWeapon() {
    SendAdmin("Admin_Remove_Half_Broken", "[Admin] 무기반파 취소",
              [](IngameClient& client, auto reply) { client.AdminRemoveHalfBrokenWeapon(std::move(reply)); });
}

void Ingame_Socket::SendAdminBrokenWeapon() {
    SendAdmin("Admin_Broken", "[Admin] 무기파괴",
              [](IngameClient& client, auto reply) { client.AdminBrokenWeapon(std::move(reply)); });
}

void Ingame_Socket::SendAdminEnchantWeapon() {
    SendAdmin("Admin_Enchant", "[Admin] 무기강화!",
              [](IngameClient& client, auto reply) { client.AdminEnchantWeapon(std::move(reply)); });
}

void Ingame_Socket::SendAdminWeakenWeapon() {
    SendAdmin("Admin_Weaken", "[Admin] 무기약화",
              [](IngameClient& client, auto reply) { client.AdminWeakenWeapon(std::move(reply)); });
}

void Ingame_Socket::AdminAddWound() {}

void Ingame_Socket::FreeFieldItem(int /*itemCode*/, Callback /*callback*/) {}
