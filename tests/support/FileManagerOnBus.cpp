#include "FileManagerOnBus.h"

#include <gtest/gtest.h>

namespace kelvo::test {

namespace {

constexpr const char* fileManagerPath = "/org/freedesktop/FileManager1";

// Qt looks connections up by this string, so the constructor and destructor must build the same
// one.
QString connectionOf(const QString& name) {
    return "owner of " + name;
}

}  // namespace

void FakeFileManager::ShowItems(const QStringList& uris, const QString& startupId) {
    Q_UNUSED(startupId);
    calls.push_back(uris);
}

BusName::BusName(const QString& name, bool servesShowItems, const QString& address)
    : name_(name),
      bus_(address.isEmpty()
               ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionOf(name))
               : QDBusConnection::connectToBus(address, connectionOf(name))) {
    if (servesShowItems) {
        EXPECT_TRUE(
            bus_.registerObject(fileManagerPath, &manager, QDBusConnection::ExportAllSlots));
    }
    // Claimed after the object is exported, so whoever sees the name appear can call it at once.
    EXPECT_TRUE(bus_.registerService(name)) << name.toStdString();
}

BusName::~BusName() {
    bus_.unregisterService(name_);
    bus_.unregisterObject(fileManagerPath);
    QDBusConnection::disconnectFromBus(connectionOf(name_));
}

}  // namespace kelvo::test
