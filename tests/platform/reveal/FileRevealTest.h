#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace kelvo::test {

/// Stands in for a file manager on the session bus.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
  public:
    /// The URIs of each ShowItems call, in order.
    QList<QStringList> calls;

  public slots:
    void ShowItems(const QStringList& uris, const QString& startupId) {
        Q_UNUSED(startupId);
        calls.push_back(uris);
    }
};

/// Catches the folders the desktop is asked to open.
class FolderOpener : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;

  public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

}  // namespace kelvo::test
