#pragma once

// The game's settings store: reads come from a copy of each file kept in memory, and a thread of
// the writer's own saves what is written, so that the owner's thread never waits for the disk
// until it asks to (flush).

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "control/settings/settings_files.h"
#include "control/settings_store.h"
#include "core/guarded.h"
#include "core/post_to_owner.h"

// Saves keep the order of the writes: each save of a file takes every text handed over for it so
// far, so the file always holds the values of all writes up to one of them. Texts written while
// a save of their file waits to start join that save, the newer text of a key replacing the
// older. A text whose save failed waits for the next save of its file, made at the next write
// or flush; nothing retries it sooner.
class cSettingsWriter final : public ISettingsStore {
public:
    // files must outlive the writer, and post must stay callable for its life. Made on the owner's
    // thread, which alone may call the member functions; the reports run there, from post.
    cSettingsWriter(ISettingsFiles& files, PostToOwner post);
    // Flushes, then stops the writer's thread. Reports that have not run by then never run.
    ~cSettingsWriter() override;
    cSettingsWriter(const cSettingsWriter&) = delete;
    cSettingsWriter& operator=(const cSettingsWriter&) = delete;

    // An application's file is loaded at its first read or write, and never again.
    std::string read(std::string_view application, std::string_view section, std::string_view key,
                     std::string_view defaultText) const override;
    void write(std::string_view application, std::string_view section, std::string_view key,
               std::string_view text, SaveReport saved) override;
    void writeAll(std::string_view application, std::string_view section,
                  std::span<const SettingText> values, SaveReport saved) override;
    bool flush() override;

private:
    // What waits to be saved in one application's file.
    struct Waiting {
        FileTexts texts;                  // the newest text of each key not saved yet
        std::vector<SaveReport> reports;  // of the writes whose texts wait here
        bool due = false;                 // listed in Queue::due
    };
    // Shared by both threads, reached only through its mutex, which no save holds: the owner
    // waits for it only while the other thread takes or gives back a file's texts.
    struct Queue {
        std::map<std::string, Waiting, std::less<>> files;  // by application
        std::deque<std::string> due;  // the files to save next, in the order they became due
        bool saving = false;          // the writer's thread is in a save
    };

    // The owner's copy of the application's texts.
    FileTexts& copyOf(std::string_view application) const;
    void handOver(std::string_view application, std::string_view section,
                  std::span<const SettingText> values, SaveReport saved);
    static void makeDue(Queue& queue, const std::string& application, Waiting& waiting);
    // The writer's thread: saves the due files until quit is requested.
    void work(std::stop_token quit);
    void report(std::vector<SaveReport> reports, bool saved) const;
    // Checks, in debug builds, that the caller is the owner's thread.
    void checkOwner() const;

    // Constant after construction.
    ISettingsFiles& m_files;
    const PostWhileAlive
        m_post;  // reports posted by the writer's thread do nothing once it is gone
    const std::thread::id m_ownerThread;
    // The owner's thread only: a cache, filled by reads too.
    mutable std::map<std::string, FileTexts, std::less<>> m_copies;
    // Shared with the writer's thread.
    Guarded<Queue> m_queue;
    std::condition_variable_any m_wake;  // a file became due
    std::condition_variable_any m_idle;  // a save ended
    std::jthread m_thread;               // last: stopped and joined first
};
