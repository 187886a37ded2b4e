#include "control/settings/ini_settings_store.h"

#include <QByteArray>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "control/settings/folder_sync.h"

namespace {

constexpr std::string_view kOrganisationFolder = "Kelvory";

// QSettings takes '/' and '\' in a name as group separators and drops a trailing one, so
// "startup\" would collapse into "startup". Percent-encoding (spaces kept) makes every name a
// single, distinct level and keeps the application name usable as a file name.
QString escaped(std::string_view name) {
    const QByteArray utf8(name.data(), static_cast<qsizetype>(name.size()));
    return QString::fromLatin1(utf8.toPercentEncoding(" "));
}

std::string unescaped(const QString& name) {
    return QByteArray::fromPercentEncoding(name.toUtf8()).toStdString();
}

QString settingPath(std::string_view section, std::string_view key) {
    return escaped(section) + QLatin1Char('/') + escaped(key);
}

}  // namespace

std::filesystem::path cIniSettingsStore::userConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
}

cIniSettingsStore::cIniSettingsStore(std::filesystem::path configFolder)
    : m_organisationFolder(std::move(configFolder) / kOrganisationFolder) {}

std::filesystem::path cIniSettingsStore::fileOf(std::string_view application) const {
    return m_organisationFolder / (escaped(application) + QStringLiteral(".ini")).toStdString();
}

FileTexts cIniSettingsStore::load(std::string_view application) const {
    const QSettings file(QString::fromStdString(fileOf(application).string()),
                         QSettings::IniFormat);
    FileTexts texts;
    for (const QString& path : file.allKeys()) {
        // Every name the store writes is one level; other entries were never its own.
        const QStringList names = path.split(QLatin1Char('/'));
        if (names.size() != 2)
            continue;
        texts[unescaped(names[0])][unescaped(names[1])] = file.value(path).toString().toStdString();
    }
    return texts;
}

bool cIniSettingsStore::save(std::string_view application, const FileTexts& texts) {
    QSettings file(QString::fromStdString(fileOf(application).string()), QSettings::IniFormat);
    file.setAtomicSyncRequired(true);
    for (const auto& [section, keys] : texts) {
        for (const auto& [key, text] : keys)
            file.setValue(settingPath(section, key), QString::fromUtf8(text));
    }
    file.sync();
    return file.status() == QSettings::NoError && folderSynced(m_organisationFolder);
}
