#include "tick_player.h"

#include <QObject>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

class SoundEffectTickPlayer final : public QObject, public TickPlayer
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KelvaroTickPlayer_iid)
    Q_INTERFACES(platform::TickPlayer)

public:
    bool play() override
    {
        if (!m_effect) {
            m_effect = new QSoundEffect(this);
            m_effect->setSource(QUrl(QStringLiteral("qrc:/sounds/tick.wav")));
        }
        if (m_effect->status() == QSoundEffect::Error)
            return false;
        m_effect->play();
        return true;
    }

private:
    QSoundEffect *m_effect = nullptr;
};

} // namespace platform

#include "tick_player_plugin.moc"
