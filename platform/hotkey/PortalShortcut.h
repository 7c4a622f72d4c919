#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace kelvo {

/// One global shortcut held through the desktop portal's GlobalShortcuts interface
/// (org.freedesktop.portal.GlobalShortcuts, which KDE Plasma's portal offers on Wayland, where
/// an X11 client's key grab sees only keys typed into X11 windows). Every call is asynchronous:
/// the main thread never waits for the portal.
class PortalShortcut : public QObject {
    Q_OBJECT
  public:
    /// A shortcut on `bus` (the session bus), asked of org.freedesktop.portal.Desktop.
    explicit PortalShortcut(QDBusConnection bus, QObject* parent = nullptr);

    /// Asks whether the portal offers GlobalShortcuts, then opens a session and binds the
    /// shortcut `id`, described to the user as `description`, suggesting `trigger` (the
    /// portal's form, for example "CTRL+ALT+c"). Ends with `bound`.
    void bind(const QString& id, const QString& description, const QString& trigger);

  signals:
    /// The binding ended: true when the portal holds the shortcut for us.
    void bound(bool held);
    /// The user pressed the shortcut.
    void activated();

  private slots:
    void sessionCreated(uint response, const QVariantMap& results);
    void shortcutsBound(uint response, const QVariantMap& results);
    void shortcutActivated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                           const QVariantMap& options);

  private:
    /// Where the portal's Request object for `token` lives (the portal spec's rule), listened
    /// to before the call is made so that its Response cannot be missed.
    QString requestPath(const QString& token) const;
    void askToCreateSession();
    void fail();

    QDBusConnection bus_;
    QString id_;
    QString description_;
    QString trigger_;
    QString session_;
    QString pendingRequest_;
};

}  // namespace kelvo
