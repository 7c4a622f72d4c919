#pragma once

// Styled text that loads pictures and style sheets only where a document may take them from.

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>
#include <filesystem>
#include <optional>

namespace kelvo {

/// A text document whose resources (pictures, style sheets) come only from what was added
/// to it, data URLs, and, once allowed, regular files in one folder or below it (links
/// resolved) of at most maxResourceBytes each: never from the network, a device, a pipe or
/// anywhere else on the disk. What it may not load is left out, as a missing picture.
class ResourceLimitedDocument : public QTextDocument {
  public:
    /// The most one picture or style sheet may hold.
    static constexpr qint64 maxResourceBytes = qint64{32} * 1024 * 1024;

    /// Lets the document load files from `folder`; relative names resolve against it.
    void allowFilesIn(const std::filesystem::path& folder);

    /// Takes back the files of allowFilesIn from `text`, when it is a limited document: for
    /// content that carries its own resources, such as a web archive.
    static void allowNoFiles(QTextDocument& text);

    /// Removes the pictures that may not be loaded or do not decode, so that no writer draws
    /// or embeds a stand-in for them.
    void removeMissingPictures();

  protected:
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    QByteArray allowedFileBytes(const QUrl& url) const;

    std::optional<std::filesystem::path> folder_;
    QHash<QUrl, QVariant> loaded_;
    QSet<QUrl> missing_;
};

}  // namespace kelvo
