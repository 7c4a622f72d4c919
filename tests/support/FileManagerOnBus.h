#pragma once

// A file manager's reveal service as the application meets it on a session bus: ShowItems of
// org.freedesktop.FileManager1 at its usual path, under a bus name of the test's choice.

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace kelvo::test {

/// Stands in for a file manager on the session bus.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
  public:
    /// The URIs of each ShowItems call, in order.
    QList<QStringList> calls;

  public slots:
    void ShowItems(const QStringList& uris, const QString& startupId);
};

/// A name on the bus, owned by a connection of its own as another process would own it; it
/// serves FileManager1 at the usual path unless told not to. The bus is the session bus, or
/// the one at `address` where one is given.
class BusName {
  public:
    BusName(const QString& name, bool servesShowItems, const QString& address = {});
    ~BusName();
    BusName(const BusName&) = delete;
    BusName& operator=(const BusName&) = delete;

    FakeFileManager manager;

  private:
    QString name_;
    QDBusConnection bus_;
};

}  // namespace kelvo::test
