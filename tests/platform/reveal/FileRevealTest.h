#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace kelvo::test {

/// Catches the folders the desktop is asked to open.
class FolderOpener : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;

  public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

}  // namespace kelvo::test
