// SPDX-License-Identifier: GPL-3.0-or-later
#include "player_store.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace store {

namespace {

// Sections in the settings store are paths: a slash steps into a
// subsection, and slashes at the start or end and doubled ones are dropped.
// Used as typed, "/Tiger" and "Tiger/" would reach Tiger's sections, and
// "Ann//Bob" those of "Ann/Bob".
//
// A name whose slashes are all single and inside it (so also every name
// without a slash) is its own section, as it always was: what the store
// holds for "Tiger" or "Ann/Bob" stays theirs. Any other name is escaped:
//
//     "%/" + the name, with each "%" written "%25" and each "/" "%2F"
//
// Every text that the store leaves alone is already the section of the
// name with that text, so the escaped sections must be taken from some
// names: those that begin with "%/" themselves, which no child types. They
// are escaped as well and start afresh. As they hold a slash, every name
// without a slash keeps its section.
//
// So no two names share a section: a name kept as typed never begins with
// "%/", an escaped one always does, and the escaping can be undone. After
// the mark the escaped text has no slash, so the store takes it as it is.
// The escaping goes character by character, so the options section (the
// records section followed by "\ Settings") meets another name's section
// only where the two-section layout itself has it meet: the records section
// of "Tiger\ Settings" is Tiger's options section, and they hold different
// keys.
const QString escapeMark = QStringLiteral("%/");

// Whether the name is its own section.
bool keepsItsText(const QString &playerName)
{
    return !playerName.startsWith(QLatin1Char('/')) && !playerName.endsWith(QLatin1Char('/'))
        && !playerName.contains(QLatin1String("//")) && !playerName.startsWith(escapeMark);
}

QString section(const QString &playerName)
{
    if (keepsItsText(playerName))
        return playerName;
    QString escaped = playerName;
    escaped.replace(QLatin1Char('%'), QLatin1String("%25"));
    escaped.replace(QLatin1Char('/'), QLatin1String("%2F"));
    return escapeMark + escaped;
}

} // namespace

QString recordsSection(const QString &playerName)
{
    return section(playerName);
}

QString optionsSection(const QString &playerName)
{
    return section(playerName) + QStringLiteral("\\ Settings");
}

static QSettings::Format storeFormat()
{
    return QSettings::NativeFormat;
}

SettingsStore::SettingsStore()
    : m_settings(storeFormat(), QSettings::UserScope, QString::fromLatin1(applicationName),
                 QString::fromLatin1(applicationName))
{
    // A key missing from the player's sections reads as its default, never
    // as a value from another file (the store would otherwise look in
    // ~/.config/Kelvaro.conf and in the system's folders, /etc/xdg/...).
    m_settings.setFallbacksEnabled(false);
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
    QSettings check(m_settings.format(), m_settings.scope(), m_settings.organizationName(),
                    m_settings.applicationName());
    check.setFallbacksEnabled(false);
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
