#include "battle/notifications/NotificationDelivery.h"

#include <vector>

#include "platform/engine/SceneObject.h"

int DeliverNotification(pf::SceneObject& target, std::string_view handlerName, std::string_view paramJson) {
    // A handler may add or remove components: the answerers are taken first,
    // and one destroyed by an earlier handler is skipped.
    const std::vector<NotificationAnswerer*> answerers = target.GetComponents<NotificationAnswerer>();
    std::vector<pf::Ref<pf::Component>> alive;
    alive.reserve(answerers.size());
    for (NotificationAnswerer* answerer : answerers) alive.emplace_back(dynamic_cast<pf::Component*>(answerer));
    int answered = 0;
    for (std::size_t i = 0; i < answerers.size(); ++i) {
        if (!alive[i]) continue;
        if (answerers[i]->AnswerNotification(handlerName, paramJson)) ++answered;
    }
    return answered;
}
