#include "control/settings/ini_settings_store.h"

#include <QByteArray>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

namespace {

constexpr std::string_view kOrganisationFolder = "Kelvory";

// QSettings takes '/' and '\' in a name as group separators and drops a trailing one, so
// "startup\" would collapse into "startup". Percent-encoding (spaces kept) makes every name a
// single, distinct level and keeps the application name usable as a file name.
QString escaped(std::string_view name) {
    const QByteArray utf8(name.data(), static_cast<qsizetype>(name.size()));
    return QString::fromLatin1(utf8.toPercentEncoding(" "));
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

std::string cIniSettingsStore::read(std::string_view application, std::string_view section,
                                    std::string_view key, std::string_view defaultText) const {
    const QSettings file(QString::fromStdString(fileOf(application).string()),
                         QSettings::IniFormat);
    return file.value(settingPath(section, key), QString::fromUtf8(defaultText))
        .toString()
        .toStdString();
}

bool cIniSettingsStore::write(std::string_view application, std::string_view section,
                              std::string_view key, std::string_view text) {
    const SettingText value{std::string(key), std::string(text)};
    return writeAll(application, section, std::span(&value, 1));
}

bool cIniSettingsStore::writeAll(std::string_view application, std::string_view section,
                                 std::span<const SettingText> values) {
    QSettings file(QString::fromStdString(fileOf(application).string()), QSettings::IniFormat);
    file.setAtomicSyncRequired(true);
    for (const SettingText& value : values)
        file.setValue(settingPath(section, value.key), QString::fromUtf8(value.text));
    file.sync();
    return file.status() == QSettings::NoError;
}
