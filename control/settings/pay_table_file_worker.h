#pragma once

// The pay-table files changed on a thread of their own, one change at a time in the order asked,
// so that the owner's thread never waits for the disk.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "control/pay_table_files.h"
#include "core/guarded.h"
#include "core/post_to_owner.h"

class PayTableFileWorker final : public IPayTableFiles {
public:
    // Tables are saved in folder. post must stay callable for the worker's life. Made on the
    // owner's thread, which alone may call the member functions; the reports run there.
    PayTableFileWorker(std::filesystem::path folder, PostToOwner post);
    // Finishes the changes asked for, then stops its thread. Reports that have not run by then
    // never run.
    ~PayTableFileWorker() override;
    PayTableFileWorker(const PayTableFileWorker&) = delete;
    PayTableFileWorker& operator=(const PayTableFileWorker&) = delete;

    std::filesystem::path fileFor(const PayTable& table) const override;
    void save(std::filesystem::path file, PayTable table, Report report) override;
    void move(std::filesystem::path from, std::filesystem::path to, PayTable table,
              Report report) override;
    void remove(std::filesystem::path file, Report report) override;

private:
    using Change = std::function<std::optional<std::string>()>;
    struct Job {
        Change change;
        Report report;
    };

    void ask(Change change, Report report);
    void work(std::stop_token quit);

    // Constant after construction.
    const std::filesystem::path m_folder;
    const PostWhileAlive m_post;  // reports posted by the worker do nothing once it is gone
    // Shared with the worker.
    Guarded<std::deque<Job>> m_jobs;
    std::condition_variable_any m_wake;
    std::jthread m_thread;  // last: stopped and joined first
};
