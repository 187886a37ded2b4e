#include "control/settings/settings_writer.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace {

// Puts the texts of an unsaved write back under those written since, which are newer.
void keepUnder(FileTexts& newer, FileTexts&& older) {
    for (auto& [section, keys] : older)
        newer[section].merge(keys);
}

}  // namespace

cSettingsWriter::cSettingsWriter(ISettingsFiles& files, PostToOwner post)
    : m_files(files),
      m_post(std::move(post)),
      m_ownerThread(std::this_thread::get_id()),
      m_thread([this](std::stop_token quit) { work(std::move(quit)); }) {}

cSettingsWriter::~cSettingsWriter() {
    flush();
}

std::string cSettingsWriter::read(std::string_view application, std::string_view section,
                                  std::string_view key, std::string_view defaultText) const {
    return textIn(copyOf(application), section, key, defaultText);
}

void cSettingsWriter::write(std::string_view application, std::string_view section,
                            std::string_view key, std::string_view text, SaveReport saved) {
    const SettingText value{std::string(key), std::string(text)};
    handOver(application, section, std::span(&value, 1), std::move(saved));
}

void cSettingsWriter::writeAll(std::string_view application, std::string_view section,
                               std::span<const SettingText> values, SaveReport saved) {
    handOver(application, section, values, std::move(saved));
}

bool cSettingsWriter::flush() {
    checkOwner();
    auto queue = m_queue.lock();
    for (auto& [application, waiting] : queue->files) {
        if (!waiting.texts.empty())
            makeDue(*queue, application, waiting);
    }
    m_wake.notify_one();
    queue.wait(m_idle, {}, [](const Queue& q) { return q.due.empty() && !q.saving; });
    return std::all_of(queue->files.begin(), queue->files.end(),
                       [](const auto& file) { return file.second.texts.empty(); });
}

FileTexts& cSettingsWriter::copyOf(std::string_view application) const {
    checkOwner();
    auto copy = m_copies.find(application);
    // No save of the file can be under way yet: every write loads its file first.
    if (copy == m_copies.end())
        copy = m_copies.emplace(std::string(application), m_files.load(application)).first;
    return copy->second;
}

void cSettingsWriter::handOver(std::string_view application, std::string_view section,
                               std::span<const SettingText> values, SaveReport saved) {
    SectionTexts& copy = copyOf(application)[std::string(section)];
    for (const SettingText& value : values)
        copy.insert_or_assign(value.key, value.text);
    {
        auto queue = m_queue.lock();
        const auto file = queue->files.try_emplace(std::string(application)).first;
        SectionTexts& waiting = file->second.texts[std::string(section)];
        for (const SettingText& value : values)
            waiting.insert_or_assign(value.key, value.text);
        if (saved)
            file->second.reports.push_back(std::move(saved));
        makeDue(*queue, file->first, file->second);
    }
    m_wake.notify_one();
}

void cSettingsWriter::makeDue(Queue& queue, const std::string& application, Waiting& waiting) {
    if (waiting.due)
        return;
    waiting.due = true;
    queue.due.push_back(application);
}

void cSettingsWriter::work(std::stop_token quit) {
    while (true) {
        std::string application;
        FileTexts texts;
        std::vector<SaveReport> reports;
        {
            auto queue = m_queue.lock();
            if (!queue.wait(m_wake, quit, [](const Queue& q) { return !q.due.empty(); }))
                return;
            application = std::move(queue->due.front());
            queue->due.pop_front();
            Waiting& waiting = queue->files.find(application)->second;
            texts = std::exchange(waiting.texts, {});
            reports = std::exchange(waiting.reports, {});
            waiting.due = false;
            queue->saving = true;
        }
        const bool saved = m_files.save(application, texts);
        // Posted before the save counts as ended, so that a flush returns after its reports.
        report(std::move(reports), saved);
        {
            auto queue = m_queue.lock();
            if (!saved)
                keepUnder(queue->files.find(application)->second.texts, std::move(texts));
            queue->saving = false;
        }
        m_idle.notify_all();
    }
}

void cSettingsWriter::report(std::vector<SaveReport> reports, bool saved) const {
    if (reports.empty())
        return;
    m_post([reports = std::move(reports), saved] {
        for (const SaveReport& report : reports)
            report(saved);
    });
}

void cSettingsWriter::checkOwner() const {
    assert(std::this_thread::get_id() == m_ownerThread);
}
