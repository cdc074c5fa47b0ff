#pragma once
// How the facade's player actions send a request and take its reply: the
// reply handler holds the facade weakly (a reply that arrives after the
// facade is gone is dropped), and without a battle client the handler runs
// at once on its failure path, as a request on a closed socket would. For
// the facade's own source files only.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameRequestFailed.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "core/app/SlotCalls.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Object.h"
#include "platform/lib/Format.h"

namespace dw::facade {

inline IngameActionHooks& Hooks() { return IngameActionHooks::Get(); }

// An empty slot is a part that is not there: the step is skipped.
using dw::Call;

// Ingame_MainCollider.Close: the tap-outside collider behind the popups.
inline void CloseMainCollider() {
    if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->Close();
}

// The handler receives the live facade, the request (none when nothing could
// be sent) and the result (none on every failure).
template <class T, class F>
IngameClient::Response<T> Reply(Ingame_Socket* self, F handler) {
    pf::Ref<Ingame_Socket> facade(self);
    return [facade, handler = std::move(handler)](const std::shared_ptr<IngameRequest>& request,
                                                  std::shared_ptr<T> result) {
        if (Ingame_Socket* live = facade.Get()) handler(*live, request, std::move(result));
    };
}

template <class T, class Send>
void SendOn(IngameClient* client, const char* operation, IngameClient::Response<T> reply, Send send) {
    if (client) {
        send(*client, std::move(reply));
        return;
    }
    ZuLogger::LogError(pf::Format("[Ingame_Socket.{0}] no battle client", operation));
    if (reply) reply(nullptr, nullptr);
}

// One action: sends, and on the reply runs onResult with the result, or on a
// failure runs onFailure (when given) and then reports the request under the
// failure tag.
template <class T, class Send, class OnResult, class OnFailure = std::nullptr_t>
void Act(Ingame_Socket* self, const char* tag, Send send, OnResult onResult, OnFailure onFailure = nullptr) {
    SendOn<T>(
        self->ingameClientComp(), tag,
        Reply<T>(self,
                 [tag, onResult = std::move(onResult), onFailure = std::move(onFailure)](
                     Ingame_Socket& facade, const std::shared_ptr<IngameRequest>& request, std::shared_ptr<T> result) {
                     if (result) {
                         onResult(facade, std::move(result));
                         return;
                     }
                     if constexpr (!std::is_same_v<OnFailure, std::nullptr_t>) onFailure(facade);
                     IngameRequestFailed::DebugIngameRequestFailed(&facade, request.get(), tag);
                 }),
        std::move(send));
}

} // namespace dw::facade
