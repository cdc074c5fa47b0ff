// The notification path: 200 notices from the received text to their handlers.
//
// PumpFrame: the development server's battle peer pushes 200 notices (chat,
// leave, area and fight records, in turn) to our battle client once, and the
// texts as they arrived are kept. Each iteration hands those texts to the
// client as its socket's message event does (IngameClient::OnMessage: the
// envelope decoded, the debug line, the queue), then runs one pump frame
// (Socket_Notification::DeliverQueued), which delivers each notice by handler
// name through the receiver's table, its param decoded into the handler's
// record. In the same run the same 200 params are decoded and the same
// handlers called directly. The counters give per frame the receive part
// (receive_us), the pump part (pump_us) and the direct calls (direct_us);
// "ratio" is the whole path over direct, (receive + pump) / direct, the cost
// of the envelope, the queue and delivering by name; "pump_ratio" is the pump
// alone over direct. No log view is set, as in a run without --log-stderr.
// Without the server the benchmark is skipped with the reason. Numbers from a
// sanitizer build say little: compare in a RelWithDebInfo build without
// DW_SANITIZE.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "battle/notifications/NotificationTable.h"
#include "battle/connection/client/IngameClient.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "battle/notifications/Socket_Notification.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"

namespace {

constexpr int kNotices = 200;

struct Chat {
    std::string message;
    std::string userNick;
    int chatType = 0;
};
PF_JSON_FIELDS(Chat, message, userNick, chatType);

struct Left {
    std::string nick;
    int leftUserCount = 0;
};
PF_JSON_FIELDS(Left, nick, leftUserCount);

struct Area {
    std::vector<int> restrictFieldTypes;
    int remainSec = 0;
};
PF_JSON_FIELDS(Area, restrictFieldTypes, remainSec);

struct Hit {
    std::string attacker;
    int damage = 0;
    bool critical = false;
};
PF_JSON_FIELDS(Hit, attacker, damage, critical);

class BenchReceiver : public Socket_Notification {
public:
    void UserChat(const Chat* c) { sum += c ? c->chatType + 1 : 0; }
    void UserLeft(const Left* l) { sum += l ? l->leftUserCount : 0; }
    void RestrictField(const Area* a) { sum += a ? static_cast<std::int64_t>(a->restrictFieldTypes.size()) : 0; }
    void Fight(const Hit* h) { sum += h ? h->damage : 0; }

    std::string DeserializeParam(const WebSocketMessage& message) override { return GetNotificationParam(message); }
    bool AnswerNotification(std::string_view name, std::string_view param) override {
        static const NotificationTable<BenchReceiver> table = [] {
            NotificationTable<BenchReceiver> t;
            t.On("UserChat", &BenchReceiver::UserChat).On("UserLeft", &BenchReceiver::UserLeft);
            t.On("RestrictField", &BenchReceiver::RestrictField).On("Fight", &BenchReceiver::Fight);
            return t;
        }();
        return table.Deliver(*this, name, param);
    }
    std::int64_t sum = 0;
};

nlohmann::json Param(int i) {
    switch (i % 4) {
    case 0:
        return {{"message", "anyone near the lab?"}, {"userNick", "Moss"}, {"chatType", i % 3}};
    case 1:
        return {{"nick", "Wren"}, {"leftUserCount", i}};
    case 2:
        return {{"restrictFieldTypes", {1, 4, 7}}, {"remainSec", 60}};
    default:
        return {{"attacker", "Ash"}, {"damage", i}, {"critical", i % 2 == 0}};
    }
}
const char* const kMethods[] = {"userChat", "userLeft", "restrictField", "fight"};

// The same handlers called with their decoded records, no names involved.
void CallDirectly(BenchReceiver& receiver, const std::vector<std::string>& params) {
    for (std::size_t i = 0; i < params.size(); ++i) {
        switch (i % 4) {
        case 0: {
            const Chat c = pf::FromJson<Chat>(params[i]);
            receiver.UserChat(&c);
            break;
        }
        case 1: {
            const Left l = pf::FromJson<Left>(params[i]);
            receiver.UserLeft(&l);
            break;
        }
        case 2: {
            const Area a = pf::FromJson<Area>(params[i]);
            receiver.RestrictField(&a);
            break;
        }
        default: {
            const Hit h = pf::FromJson<Hit>(params[i]);
            receiver.Fight(&h);
        }
        }
    }
}

void Skip(benchmark::State& state, const std::string& why) {
    state.SkipWithError(why.c_str());
    for (auto _ : state) {
    }
}

void PumpFrame(benchmark::State& state) {
    pf::SetLogEcho(false);
    std::unique_ptr<dwtest::DevServer> server;
    try {
        server = std::make_unique<dwtest::DevServer>();
    } catch (const std::exception& e) {
        return Skip(state, std::string("skipped: the development server did not start: ") + e.what());
    }
    pf::Engine engine;
    pf::Time::UseManualClock();
    const dwtest::BattlePeer peer(*server);
    peer.Load(nlohmann::json::object());
    pf::SceneObject* socket = pf::SceneObject::Create("Ingame_Socket");
    auto* client = socket->AddComponent<IngameClient>();
    auto* receiver = socket->AddComponent<BenchReceiver>();
    // Real sockets need real time: a short sleep between frames, capped.
    auto stepUntil = [&](auto done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine.Step(0.016f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    };
    bool connected = false;
    client->Connect(peer.Address(), [&] { connected = true; });
    if (!stepUntil([&] { return connected; }) || client->State() != IngameClientStates::Connected)
        return Skip(state, "skipped: the client could not connect to the battle peer");

    nlohmann::json pushes = nlohmann::json::array();
    std::vector<std::string> params;
    for (int i = 0; i < kNotices; ++i) {
        pushes.push_back({{"mtd", kMethods[i % 4]}, {"prm", Param(i)}});
        params.push_back(Param(i).dump());
    }
    // The texts as the socket received them, in arrival order.
    if (!peer.Push(pushes) || !stepUntil([&] { return client->GetNoticeCount() == kNotices; }))
        return Skip(state, "skipped: the peer's pushes did not all arrive");
    std::vector<std::string> texts;
    std::shared_ptr<WebSocketMessage> arrived;
    while (client->TryGetNextNotification(arrived)) texts.push_back(arrived->json);

    double receiveSeconds = 0, pumpSeconds = 0, directSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& text : texts) client->OnMessage(text);
        const auto received = std::chrono::steady_clock::now();
        const std::size_t taken = receiver->DeliverQueued();
        const auto pumped = std::chrono::steady_clock::now();
        CallDirectly(*receiver, params);
        const auto direct = std::chrono::steady_clock::now();
        if (taken != kNotices) {
            state.SkipWithError("the pump frame did not take every notice");
            break;
        }
        receiveSeconds += std::chrono::duration<double>(received - start).count();
        pumpSeconds += std::chrono::duration<double>(pumped - received).count();
        directSeconds += std::chrono::duration<double>(direct - pumped).count();
        state.SetIterationTime(std::chrono::duration<double>(pumped - start).count());
    }
    benchmark::DoNotOptimize(receiver->sum);
    client->Close();
    if (state.error_occurred() || state.iterations() == 0) return;
    const double n = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kNotices);
    state.counters["receive_us"] = 1e6 * receiveSeconds / n;
    state.counters["pump_us"] = 1e6 * pumpSeconds / n;
    state.counters["direct_us"] = 1e6 * directSeconds / n;
    if (directSeconds > 0) {
        state.counters["ratio"] = (receiveSeconds + pumpSeconds) / directSeconds;
        state.counters["pump_ratio"] = pumpSeconds / directSeconds;
    }
}
BENCHMARK(PumpFrame)->Iterations(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
