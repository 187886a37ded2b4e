#include "control/settings/pay_table_file_worker.h"

#include <system_error>
#include <utility>

#include "control/settings/folder_sync.h"
#include "control/settings/pay_table_folder.h"

namespace {

std::optional<std::string> removed(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error)
        return "cannot remove " + file.string() + ": " + error.message();
    if (!folderSynced(file.parent_path()))
        return "cannot remove " + file.string() + ": its folder could not be flushed to the disk";
    return std::nullopt;
}

}  // namespace

PayTableFileWorker::PayTableFileWorker(std::filesystem::path folder, PostToOwner post)
    : m_folder(std::move(folder)),
      m_post(std::move(post)),
      m_thread([this](std::stop_token quit) { work(std::move(quit)); }) {}

PayTableFileWorker::~PayTableFileWorker() {
    m_thread.request_stop();
    m_thread.join();
}

std::filesystem::path PayTableFileWorker::fileFor(const PayTable& table) const {
    return newPayTableFile(m_folder, table);
}

void PayTableFileWorker::save(std::filesystem::path file, PayTable table, Report report) {
    ask([file = std::move(file), table = std::move(table)] { return savePayTable(file, table); },
        std::move(report));
}

void PayTableFileWorker::move(std::filesystem::path from, std::filesystem::path to, PayTable table,
                              Report report) {
    ask(
        [from = std::move(from), to = std::move(to), table = std::move(table)] {
            if (std::optional<std::string> problem = savePayTable(to, table))
                return problem;
            if (from == to)
                return std::optional<std::string>();
            std::optional<std::string> problem = removed(from);
            if (problem)
                removed(to);
            return problem;
        },
        std::move(report));
}

void PayTableFileWorker::remove(std::filesystem::path file, Report report) {
    ask([file = std::move(file)] { return removed(file); }, std::move(report));
}

void PayTableFileWorker::ask(Change change, Report report) {
    m_jobs.lock()->push_back({std::move(change), std::move(report)});
    m_wake.notify_one();
}

// Quitting waits for the changes already asked for: each is the player's, and quick.
void PayTableFileWorker::work(std::stop_token quit) {
    while (true) {
        Job job;
        {
            auto jobs = m_jobs.lock();
            jobs.wait(m_wake, quit,
                      [](const std::deque<Job>& waiting) { return !waiting.empty(); });
            if (jobs->empty())
                return;
            job = std::move(jobs->front());
            jobs->pop_front();
        }
        std::optional<std::string> problem;
        try {
            problem = job.change();
        } catch (const std::exception& e) {
            problem = std::string("the pay tables could not be changed: ") + e.what();
        }
        m_post([report = std::move(job.report), problem = std::move(problem)] { report(problem); });
    }
}
