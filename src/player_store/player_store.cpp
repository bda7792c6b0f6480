#include "player_store.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace store {

QString recordsSection(const QString &playerName)
{
    return playerName;
}

QString optionsSection(const QString &playerName)
{
    return playerName + QStringLiteral("\\ Settings");
}

static QSettings::Format storeFormat()
{
    return QSettings::NativeFormat;
}

SettingsStore::SettingsStore()
    : m_settings(storeFormat(), QSettings::UserScope, QString::fromLatin1(applicationName),
                 QString::fromLatin1(applicationName))
{
}

QString SettingsStore::path(const QString &section, const Key &key)
{
    return section + QLatin1Char('/') + QLatin1String(key.name);
}

static QString asText(const QVariant &value)
{
    // A hand-edited value with an unquoted comma reads as a list; give it
    // back as the text it was.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

QString SettingsStore::getSetting(const QString &section, const Key &key) const
{
    const QVariant value = m_settings.value(path(section, key));
    return value.isValid() ? asText(value) : QString::fromUtf8(key.defaultValue);
}

void SettingsStore::saveSetting(const QString &section, const Key &key, const QString &value)
{
    // Judged before the first change, while the keys are still the file's.
    if (m_saved.isEmpty())
        m_damaged = !readWhole();
    m_settings.setValue(path(section, key), value);
    m_saved.append({path(section, key), value});
}

bool SettingsStore::readWhole() const
{
    // Asking for the keys makes the store read its file, if it has not yet.
    const qsizetype keysRead = m_settings.allKeys().size();
    if (m_settings.status() == QSettings::FormatError)
        return false;
    // Some damage goes unreported: a stray quote hides the lines after it.
    // Every line with an equals sign outside a section header is a key.
    QFile file(m_settings.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return true;
    qsizetype keyLines = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.startsWith('[') && !line.startsWith(';') && line.contains('='))
            ++keyLines;
    }
    return keyLines <= keysRead;
}

void SettingsStore::keepDamagedCopy() const
{
    // The file is rewritten with what could be read; what could not (a
    // stray quote can hide the rest of the file) would be lost, so the file
    // as it was is kept beside it first.
    const QString file = m_settings.fileName();
    const QString copy = file + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (QFileInfo(file).isFile() && !QFile::exists(copy))
        QFile::copy(file, copy);
}

bool SettingsStore::commit()
{
    if (m_damaged)
        keepDamagedCopy();
    m_settings.sync();
    if (m_settings.status() == QSettings::AccessError)
        return false;
    // status() keeps the first error it met, which may be a damaged line
    // read earlier; read the file afresh to see that every value arrived.
    const QSettings check(m_settings.format(), m_settings.scope(), m_settings.organizationName(),
                          m_settings.applicationName());
    for (const auto &[key, value] : std::as_const(m_saved)) {
        if (asText(check.value(key)) != value)
            return false;
    }
    return true;
}

QString SettingsStore::location() const
{
    return m_settings.fileName();
}

} // namespace store
