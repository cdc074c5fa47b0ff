/*
 * Runs a load as a routine that waits for the version list, turns tables and localJobs into queued
 * closures, then steps once a frame to start them and take in replies until none is outstanding.
 * The persist pointer doubles as the identity of the load: the routine and Complete compare their
 * own persist with the current one, which is how a second Load stops the first. A job that fails
 * does not call Complete, so its load cannot reach isInitialized.
 */
#include "data/tables/GameDBLoader.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductData.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Exceptions.h"

namespace {

// The data failure box (keys of the text database; "\n" inside is a
// backslash and an n).
constexpr const char* kDataFailMessage = "데이터를 불러오지 못했습니다.\\n네트워크 상태를 확인해주세요.";
constexpr const char* kDataFailTitle = "알림";

} // namespace

GameDBLoader::GameDBLoader() : tables(GameDB::ServerTables()), localJobs{&GameDB::LoadScenario} {}

pf::RoutineHandle GameDBLoader::Load() {
    isInitialized = false;
    persist.reset();
    jobQueue.clear();
    maxJobCount = 0;
    concurrentJob = 0;
    auto current = std::make_shared<GameDBPersist>();
    persist = current;
    // The routine holds its own share of the persist. An abandoned persist thus stays allocated
    // until its routine ends, and a newer one cannot get the same address and pass for it in the
    // comparisons.
    return StartRoutine(_Load(std::move(current)), "_Load");
}

void GameDBLoader::AddEntry(const dw::GameDBTable& table) {
    ++maxJobCount;
    // Held weakly, so that jobs still queued or unanswered do not keep the persist of a replaced
    // load alive.
    std::weak_ptr<GameDBPersist> of = persist;
    pf::Ref<GameDBLoader> self(this);
    jobQueue.push_back([self, of, table] {
        const std::shared_ptr<GameDBPersist> current = of.lock();
        if (!current) return;
        current->Load(table, [self, of] {
            GameDBLoader* loader = self.Get();
            const std::shared_ptr<GameDBPersist> still = of.lock();
            if (loader && still) loader->Complete(still);
        });
    });
}

void GameDBLoader::AddEntry(std::function<void()> job) {
    ++maxJobCount;
    std::weak_ptr<GameDBPersist> of = persist;
    pf::Ref<GameDBLoader> self(this);
    jobQueue.push_back([self, of, job = std::move(job)] {
        GameDBLoader* loader = self.Get();
        const std::shared_ptr<GameDBPersist> current = of.lock();
        if (!loader || !current) return;
        try {
            job();
        } catch (const std::exception& error) {
            const auto* typed = dynamic_cast<const pf::Exception*>(&error);
            loader->HandleException(typed ? typed->FullText() : std::string(error.what()));
            // The slot taken for this job stays counted, so concurrentJob does not return to 0 in
            // this load.
            return;
        }
        loader->Complete(current);
    });
}

void GameDBLoader::Complete(const std::shared_ptr<GameDBPersist>& of) {
    if (of != persist) return; // a job of an abandoned load
    --concurrentJob;
    --toDoCompleteCount;
}

void GameDBLoader::HandleException(const std::string& error) {
    ZuLogger::LogError(error);
    // The test of persist comes first because an expired failureShownFor_ locks to null and would
    // equal a null persist, which would suppress the box.
    if (persist && failureShownFor_.lock() == persist) return; // one box per load
    failureShownFor_ = persist;
    dw::IMessageBox* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) return;
    pf::Ref<GameDBLoader> self(this);
    std::weak_ptr<GameDBPersist> failed = persist;
    box->ShowMessageFromGameText(kDataFailMessage, kDataFailTitle, ZuE_MESSAGE_BOX_TYPE::ERROR_OK,
                                 [self, failed](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
                                     GameDBLoader* loader = self.Get();
                                     const std::shared_ptr<GameDBPersist> was = failed.lock();
                                     if (loader && was && loader->persist == was) loader->Load();
                                 });
}

pf::Routine GameDBLoader::_Load(std::shared_ptr<GameDBPersist> current) {
    // A routine whose load was replaced by a newer one ends at its next step.
    co_await pf::WaitForSeconds(0.5f);
    if (persist != current) co_return;
    if (!current->isInitialized) {
        const pf::RoutineHandle request = current->Init({});
        co_await request;
        if (persist != current) co_return;
        current->VersionRequestEnded();
        if (!current->isInitialized) co_return;
    }
    // Init's reply sets versions together with isInitialized, so after the return above the list
    // is present.
    for (const auto& entry : *current->versions) {
        const std::string& key = entry.first; // a plain name: clang 14 cannot capture a structured binding
        const bool used = std::any_of(tables.begin(), tables.end(),
                                      [&](const dw::GameDBTable& t) { return t.key == key; });
        if (!used) ZuLogger::Log("[GameDB] The version list names a table this client does not load: " + key);
    }
    for (const dw::GameDBTable& table : tables) AddEntry(table);
    // Queue order is only the order of starting: a local job can run while up to four server
    // tables are still outstanding.
    for (const std::function<void()>& job : localJobs) AddEntry(job);
    totalCount = static_cast<float>(jobQueue.size());
    toDoCompleteCount = totalCount;

    for (;;) {
        if (persist != current) co_return;
        // Taken in before the tests below, so that a reply's completion or its error counts in
        // this same frame.
        current->AcceptArrived();
        if (concurrentJob == 0 && jobQueue.empty()) {
            // --- ZuProductConfig ---
            // The products' presentation reads the product table's packs, so
            // it is read again once every table is in place.
            Duskwarden::Model::ZuProductConfig::LoadData();
            isInitialized = true;
            co_return;
        }
        if (std::optional<std::string> error = current->DequeueException()) {
            HandleException(*error);
            co_return;
        }
        // With 4 outstanding a fifth may start, with 5 none. The count goes up before job()
        // because a cached table completes inside that call: 0 becomes 1 and is 0 again when it
        // returns.
        if (concurrentJob <= MAX_CONCURRENT_JOB - 1 && !jobQueue.empty()) {
            ++concurrentJob;
            std::function<void()> job = std::move(jobQueue.front());
            jobQueue.pop_front();
            job();
        }
        co_await pf::NextFrame{};
    }
}
