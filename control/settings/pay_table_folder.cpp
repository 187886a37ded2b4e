#include "control/settings/pay_table_folder.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <system_error>

#include "control/settings/folder_sync.h"
#include "control/settings/pay_table_file.h"

namespace {

constexpr std::string_view kFolderName = "paytables";
constexpr std::string_view kExtension = ".ini";

// The files of the folder that may hold tables, in the order of their names.
std::vector<std::filesystem::path> tableFiles(const std::filesystem::path& folder,
                                              std::error_code& error) {
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code typeError;
        if (entry->path().extension() == kExtension && !entry->is_directory(typeError))
            files.push_back(entry->path());
    }
    std::ranges::sort(files);
    return files;
}

// The stored table of the same game and name, if any.
const StoredPayTable* sameTable(const std::vector<StoredPayTable>& tables, const PayTable& table) {
    const auto found = std::ranges::find_if(tables, [&](const StoredPayTable& stored) {
        return &stored.table.info() == &table.info() && stored.table.name() == table.name();
    });
    return found == tables.end() ? nullptr : &*found;
}

std::string duplicateProblem(const std::vector<StoredPayTable>& tables, const PayTable& table) {
    const std::string named =
        std::string(table.info().name) + " already has a table named '" + table.name() + "'";
    if (table.name() == kStandardPayTableName)
        return named + ", its standard table";
    if (const StoredPayTable* earlier = sameTable(tables, table))
        return named + ", in " + earlier->file.filename().string();
    return {};
}

}  // namespace

std::filesystem::path payTablesFolderBeside(const std::filesystem::path& settingsFile) {
    return settingsFile.parent_path() / kFolderName;
}

LoadedPayTables loadPayTables(const std::filesystem::path& folder) {
    LoadedPayTables loaded;
    std::error_code error;
    if (!std::filesystem::exists(folder, error))
        return loaded;
    const std::vector<std::filesystem::path> files = tableFiles(folder, error);
    if (error) {
        loaded.problems.push_back({folder.filename().string(), "cannot list: " + error.message()});
        return loaded;
    }
    for (const std::filesystem::path& file : files) {
        const std::string fileName = file.filename().string();
        try {
            PayTable table = readPayTableFile(file);
            std::string problem = duplicateProblem(loaded.tables, table);
            if (!problem.empty())
                loaded.problems.push_back({fileName, std::move(problem)});
            else
                loaded.tables.push_back({file, std::move(table)});
        } catch (const PayTableFileError& e) {
            loaded.problems.push_back({fileName, e.what()});
        }
    }
    return loaded;
}

std::filesystem::path newPayTableFile(const std::filesystem::path& folder, const PayTable& table) {
    const std::string name = std::to_string(table.info().variant) + ' ' + table.name();
    const QByteArray encoded =
        QByteArray::fromStdString(name).toPercentEncoding(" ()+,-.=@[]_~!'&;");
    return folder / (encoded.toStdString() + std::string(kExtension));
}

std::optional<std::string> savePayTable(const std::filesystem::path& file, const PayTable& table) {
    const std::string failure = "cannot save " + file.string() + ": ";
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        return failure + error.message();
    QSaveFile saved(QString::fromStdString(file.string()));
    const QByteArray text = QByteArray::fromStdString(payTableText(table));
    if (!saved.open(QIODevice::WriteOnly) || saved.write(text) != text.size() || !saved.commit())
        return failure + saved.errorString().toStdString();
    if (!folderSynced(file.parent_path()))
        return failure + "its folder could not be flushed to the disk";
    return std::nullopt;
}
