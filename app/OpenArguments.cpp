#include "OpenArguments.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QUrl>
#include <algorithm>
#include <string_view>

namespace kelvo {

namespace {

constexpr std::string_view endOfOptions = "--";

// "smb://", "trash:/", "file:": a scheme, a colon and a slash.
bool isUri(const QString& argument) {
    static const QRegularExpression uri("^[A-Za-z][A-Za-z0-9+.-]*:/");
    return uri.match(argument).hasMatch();
}

}  // namespace

std::optional<std::vector<std::string>> findOpenArguments(
    const std::vector<std::string>& arguments) {
    auto found = std::find(arguments.begin(), arguments.end(), openSwitch);
    if (found == arguments.end()) {
        return std::nullopt;
    }
    ++found;
    // After "--" every argument is a file, even one that starts with a dash.
    if (found != arguments.end() && *found == endOfOptions) {
        ++found;
    }
    return std::vector<std::string>(found, arguments.end());
}

std::optional<std::filesystem::path> pathOfArgument(const std::string& argument,
                                                    const std::filesystem::path& workingFolder) {
    const QString text = QString::fromStdString(argument);
    std::filesystem::path path;
    if (isUri(text)) {
        QUrl url(text);
        // Only local files can be converted; a file manager's virtual places cannot.
        if (!url.isLocalFile() || (!url.host().isEmpty() && url.host() != "localhost")) {
            return std::nullopt;
        }
        // The path's bytes as they were percent-encoded, whatever their encoding: a name that
        // is not UTF-8 keeps every byte.
        path =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
    } else {
        path = argument;
    }
    if (path.empty()) {
        return std::nullopt;
    }
    if (path.is_relative()) {
        if (workingFolder.empty()) {
            return std::nullopt;
        }
        path = workingFolder / path;
    }
    return path.lexically_normal();
}

std::string fileUriOf(const std::filesystem::path& file) {
    const QByteArray bytes(file.c_str(), static_cast<qsizetype>(file.native().size()));
    return "file://" + bytes.toPercentEncoding("/").toStdString();
}

OpenedFiles filesOfArguments(const std::vector<std::string>& arguments,
                             const std::filesystem::path& workingFolder) {
    OpenedFiles opened;
    for (const std::string& argument : arguments) {
        if (auto path = pathOfArgument(argument, workingFolder)) {
            opened.files.push_back(std::move(*path));
        } else if (isUri(QString::fromStdString(argument))) {
            opened.elsewhere.push_back(argument);
        }
    }
    return opened;
}

}  // namespace kelvo
