/*
 * Turns the raw bytes of a text/uri-list into local paths, keeping their order and any duplicates
 * and skipping lines that do not parse as local file URLs.
 */
#include <QList>
#include <QUrl>

#include "FileManagerSelection.h"

namespace kelvo {

std::vector<std::filesystem::path> pathsFromUriList(const QByteArray& uriList) {
    std::vector<std::filesystem::path> paths;
    // Some file managers end the list with a NUL, as C strings go.
    QByteArray text = uriList;
    text.replace('\0', "");
    for (QByteArray line : text.split('\n')) {
        // Trimming also takes off the carriage return of a CRLF line end, which would otherwise
        // stay in the URL.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
        if (!url.isValid() || !url.isLocalFile()) {
            continue;
        }
        std::string path = url.toLocalFile().toStdString();
        std::error_code error;
        if (std::filesystem::is_directory(path, error) && !path.ends_with('/')) {
            path += '/';
        }
        paths.emplace_back(std::move(path));
    }
    return paths;
}

}  // namespace kelvo
