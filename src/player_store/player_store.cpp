#include "player_store.h"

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
    m_settings.setValue(path(section, key), value);
    m_saved.append({path(section, key), value});
}

bool SettingsStore::commit()
{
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
