#pragma once
// Fills GameDB once per start-up: asks the game-data service for the
// version of every table, then runs one job per table (the cached copy when
// current, else the service's) on the main thread, at most five outstanding
// and one started per frame. Callers wait for isInitialized and draw
// (totalCount - toDoCompleteCount) / totalCount as the progress.
//
// Failures: a failed version request shows the connection box (back to the
// start scene); a failed job shows the data failure box, whose answer starts
// the whole load again. Only the first error of a load is shown.
//
// Decided:
// - Jobs belong to the load that queued them: a reply that arrives after a
//   newer load started (or after the loader is gone) stores nothing and
//   counts nothing, so the newer load neither ends early nor waits for it.
// - The failure box restarts the load only while its load is still the
//   current one, so a box answered late cannot restart a newer load.
// - The task-based variant is not built: nothing starts it.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/SingletonComponent.h"
#include "data/tables/GameDBPersist.h"
#include "data/tables/GameDBTable.h"
#include "platform/engine/Routine.h"

class GameDBLoader : public SingletonComponent<GameDBLoader> {
public:
    static constexpr int MAX_CONCURRENT_JOB = 5;

    // True once every job of the current load completed; false from Load on.
    bool isInitialized = false;
    std::shared_ptr<GameDBPersist> persist;
    std::deque<std::function<void()>> jobQueue;
    int maxJobCount = 0;
    int concurrentJob = 0;
    float totalCount = 0;
    float toDoCompleteCount = 0;

    // The tables a load queues, in order: GameDB's 30 server tables unless
    // set otherwise; and the client-side jobs after them (GameDB's scenario
    // table). The progress counts both.
    std::vector<dw::GameDBTable> tables;
    std::vector<std::function<void()>> localJobs;

    GameDBLoader();
    GameDBLoader(const GameDBLoader& other) = default;

    // Starts a load over (a new persist, empty queue and counts).
    pf::RoutineHandle Load();

    // Queues a job that loads the table and stores it.
    void AddEntry(const dw::GameDBTable& table);
    // Queues a client-side job: it completes when it returns; when it throws,
    // HandleException runs at once and the job does not complete.
    void AddEntry(std::function<void()> job);

    // Logs the error and shows the data failure box; its answer runs Load.
    void HandleException(const std::string& error);

private:
    pf::Routine _Load(std::shared_ptr<GameDBPersist> current);
    // The completion of a job of that load; nothing for an older load.
    void Complete(const std::shared_ptr<GameDBPersist>& of);

    std::weak_ptr<GameDBPersist> failureShownFor_;
};
