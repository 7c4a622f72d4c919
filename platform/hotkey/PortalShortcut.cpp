/*
 * Binds one global shortcut through a chain of asynchronous D-Bus calls. `bind` asks for the
 * interface's version, `askToCreateSession` opens a session, `sessionCreated` uses its handle to
 * ask for the shortcut, and `shortcutsBound` reports success; a failed step goes through `fail`,
 * which emits bound(false). The session and bind requests are answered twice: the method reply
 * shows that the call was taken, and a Response signal carries the outcome. `pendingRequest_`
 * holds the path of the one request being awaited, so the steps must run one after another.
 */
#include "PortalShortcut.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QList>

namespace kelvo {

namespace {

const QString portalService = "org.freedesktop.portal.Desktop";
const QString portalPath = "/org/freedesktop/portal/desktop";
const QString shortcutsInterface = "org.freedesktop.portal.GlobalShortcuts";
const QString requestInterface = "org.freedesktop.portal.Request";
const QString sessionToken = "kelvo_convert";
const QString sessionRequestToken = "kelvo_session";
const QString bindRequestToken = "kelvo_bind";

/// One shortcut as BindShortcuts takes it: (sa{sv}).
struct ShortcutEntry {
    QString id;
    QVariantMap properties;
};

// The order of the two fields makes the D-Bus signature, so it must stay the same here and in the
// reading operator.
QDBusArgument& operator<<(QDBusArgument& argument, const ShortcutEntry& entry) {
    argument.beginStructure();
    argument << entry.id << entry.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ShortcutEntry& entry) {
    argument.beginStructure();
    argument >> entry.id >> entry.properties;
    argument.endStructure();
    return argument;
}

/// A handle the portal gives as an object path or, in older versions, as a string.
QString handleOf(const QVariant& value) {
    return value.canConvert<QDBusObjectPath>() ? value.value<QDBusObjectPath>().path()
                                               : value.toString();
}

}  // namespace

}  // namespace kelvo

// The macro specialises a Qt template at global scope, so the namespace is closed around it.
Q_DECLARE_METATYPE(kelvo::ShortcutEntry)

namespace kelvo {

PortalShortcut::PortalShortcut(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    // QtDBus can marshal only registered types, so both the entry and its list are registered
    // before `sessionCreated` sends them.
    qDBusRegisterMetaType<ShortcutEntry>();
    qDBusRegisterMetaType<QList<ShortcutEntry>>();
}

// The connection's unique name becomes one path element: for ":1.42" and the token "kelvo_session"
// the path ends in "/request/1_42/kelvo_session".
QString PortalShortcut::requestPath(const QString& token) const {
    QString sender = bus_.baseService();
    sender.remove(0, 1);  // the leading ':'
    sender.replace('.', '_');
    return portalPath + "/request/" + sender + "/" + token;
}

void PortalShortcut::bind(const QString& id, const QString& description, const QString& trigger) {
    id_ = id;
    description_ = description;
    trigger_ = trigger;
    // Here bound(false) is emitted before `bind` returns, so a caller must connect to the signal
    // first.
    if (!bus_.isConnected()) {
        fail();
        return;
    }
    // Offered when the interface answers for its version.
    QDBusMessage ask = QDBusMessage::createMethodCall(portalService, portalPath,
                                                      "org.freedesktop.DBus.Properties", "Get");
    ask << shortcutsInterface << QString("version");
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                if (call->isError()) {
                    fail();
                    return;
                }
                askToCreateSession();
            });
}

void PortalShortcut::askToCreateSession() {
    const QString& token = sessionRequestToken;
    pendingRequest_ = requestPath(token);
    // The slot is looked up at run time by its name and parameter types, so this text must match
    // its declaration.
    bus_.connect(portalService, pendingRequest_, requestInterface, "Response", this,
                 SLOT(sessionCreated(uint, QVariantMap)));
    QDBusMessage create = QDBusMessage::createMethodCall(portalService, portalPath,
                                                         shortcutsInterface, "CreateSession");
    create << QVariantMap{{"handle_token", token}, {"session_handle_token", sessionToken}};
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(create), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                // Only an error matters here; after a good reply the chain goes on from the
                // Response signal, in `sessionCreated`.
                if (call->isError()) {
                    fail();
                }
            });
}

void PortalShortcut::sessionCreated(uint response, const QVariantMap& results) {
    // Comes first because `pendingRequest_` still names the session request; further down it is
    // overwritten with the bind request's path.
    bus_.disconnect(portalService, pendingRequest_, requestInterface, "Response", this,
                    SLOT(sessionCreated(uint, QVariantMap)));
    session_ = handleOf(results.value("session_handle"));
    if (response != 0 || session_.isEmpty()) {
        fail();
        return;
    }
    // Subscribed before the shortcut is bound, so that a press right after the binding is not
    // lost.
    bus_.connect(portalService, portalPath, shortcutsInterface, "Activated", this,
                 SLOT(shortcutActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    const QString& token = bindRequestToken;
    pendingRequest_ = requestPath(token);
    bus_.connect(portalService, pendingRequest_, requestInterface, "Response", this,
                 SLOT(shortcutsBound(uint, QVariantMap)));
    const QList<ShortcutEntry> shortcuts = {
        {id_, {{"description", description_}, {"preferred_trigger", trigger_}}}};
    QDBusMessage bind = QDBusMessage::createMethodCall(portalService, portalPath,
                                                       shortcutsInterface, "BindShortcuts");
    bind << QVariant::fromValue(QDBusObjectPath(session_)) << QVariant::fromValue(shortcuts)
         << QString() << QVariantMap{{"handle_token", token}};
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(bind), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                if (call->isError()) {
                    fail();
                }
            });
}

void PortalShortcut::shortcutsBound(uint response, const QVariantMap& /*results*/) {
    bus_.disconnect(portalService, pendingRequest_, requestInterface, "Response", this,
                    SLOT(shortcutsBound(uint, QVariantMap)));
    // Cleared before the check, so that `fail` finds no subscription left to undo.
    pendingRequest_.clear();
    if (response != 0) {
        fail();
        return;
    }
    emit bound(true);
}

void PortalShortcut::shortcutActivated(const QDBusObjectPath& session, const QString& id,
                                       qulonglong /*timestamp*/, const QVariantMap& /*options*/) {
    // The signal comes from the portal's common object path, not from one of our session's own, so
    // both the session and the id are compared.
    if (session.path() == session_ && id == id_) {
        emit activated();
    }
}

void PortalShortcut::fail() {
    // Empty when no request was made yet or `shortcutsBound` has already handled the last one.
    // Otherwise either slot may be the connected one, so both are disconnected; a late Response
    // then cannot carry on a failed binding.
    if (!pendingRequest_.isEmpty()) {
        bus_.disconnect(portalService, pendingRequest_, requestInterface, "Response", this,
                        SLOT(sessionCreated(uint, QVariantMap)));
        bus_.disconnect(portalService, pendingRequest_, requestInterface, "Response", this,
                        SLOT(shortcutsBound(uint, QVariantMap)));
        pendingRequest_.clear();
    }
    emit bound(false);
}

}  // namespace kelvo
