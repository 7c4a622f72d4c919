#include "ResourceLimitedDocument.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <cerrno>
#include <utility>
#include <vector>

#include "engine/core/FileDescriptor.h"

namespace kelvo {

namespace {

namespace fs = std::filesystem;

bool isWithin(const fs::path& file, const fs::path& folder) {
    auto inner = file.begin();
    for (auto part = folder.begin(); part != folder.end(); ++part, ++inner) {
        if (inner == file.end() || *inner != *part) {
            return false;
        }
    }
    return inner != file.end();
}

// The bytes of a regular file of at most maxResourceBytes, or nothing. Opened without
// blocking, so that a pipe put in a picture's place never stalls the conversion.
QByteArray regularFileBytes(const fs::path& file) {
    const FileDescriptor descriptor =
        FileDescriptor::open(file, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    struct stat info {};
    if (!descriptor || ::fstat(descriptor.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > ResourceLimitedDocument::maxResourceBytes) {
        return {};
    }
    QByteArray bytes(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(descriptor.get(), bytes.data() + filled,
                                   static_cast<size_t>(bytes.size() - filled));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        filled += got;
    }
    bytes.resize(filled);
    return bytes;
}

// The bytes a data URL carries. Qt's own loader gives a picture of one as a QPixmap, which
// only the main thread may make.
QByteArray dataUrlBytes(const QUrl& url) {
    const QByteArray encoded = url.toEncoded();
    const qsizetype comma = encoded.indexOf(',');
    if (comma < 0) {
        return {};
    }
    const QByteArray payload = QByteArray::fromPercentEncoding(encoded.mid(comma + 1));
    return encoded.left(comma).endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
}

}  // namespace

void ResourceLimitedDocument::allowFilesIn(const fs::path& folder) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) {
        return;
    }
    folder_ = root;
    setBaseUrl(QUrl::fromLocalFile(QString::fromStdString(root.string()) + u'/'));
}

void ResourceLimitedDocument::allowNoFiles(QTextDocument& text) {
    if (auto* limited = dynamic_cast<ResourceLimitedDocument*>(&text)) {
        limited->folder_.reset();
        limited->loaded_.clear();
    }
}

// Qt's own loader reads any local file whole, a pipe or a device included, and when a picture
// does not decode it tries the name once more as a file of the working folder. So every
// picture is answered here with an image: the decoded one, or a transparent dot in place of
// one that may not be loaded or does not decode.
QVariant ResourceLimitedDocument::loadResource(int type, const QUrl& name) {
    const auto known = loaded_.constFind(name);
    if (known != loaded_.constEnd()) {
        return *known;
    }
    QVariant resource;
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
        resource = dataUrlBytes(name);
    } else {
        resource = allowedFileBytes(baseUrl().resolved(name));
    }
    if (type == QTextDocument::ImageResource && resource.userType() != QMetaType::QImage) {
        QImage image = QImage::fromData(resource.toByteArray());
        if (image.isNull()) {
            image = QImage(1, 1, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            missing_.insert(name);
        }
        resource = image;
    }
    loaded_.insert(name, resource);
    return resource;
}

void ResourceLimitedDocument::removeMissingPictures() {
    // Ranges first, removed last to first: removing moves every later position.
    std::vector<std::pair<int, int>> pictures;
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isImageFormat()) {
                continue;
            }
            const QUrl name(format.toImageFormat().name());
            resource(QTextDocument::ImageResource, name);
            if (missing_.contains(baseUrl().resolved(name)) || missing_.contains(name)) {
                pictures.emplace_back(fragment.position(), fragment.length());
            }
        }
    }
    QTextCursor cursor(this);
    cursor.beginEditBlock();
    for (auto picture = pictures.rbegin(); picture != pictures.rend(); ++picture) {
        cursor.setPosition(picture->first);
        cursor.setPosition(picture->first + picture->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
}

QByteArray ResourceLimitedDocument::allowedFileBytes(const QUrl& url) const {
    if (!folder_ || !url.isLocalFile() || !url.host().isEmpty()) {
        return {};
    }
    std::error_code missing;
    const fs::path file = fs::canonical(url.toLocalFile().toStdString(), missing);
    if (missing || !isWithin(file, *folder_)) {
        return {};
    }
    return regularFileBytes(file);
}

}  // namespace kelvo
