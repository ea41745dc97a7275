#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

/// What one web address gave: its final answer after the redirects, or why there was none.
struct LinkAnswer {
    QUrl url;                     ///< as asked
    QUrl finalUrl;                ///< after the redirects followed
    bool answered = false;        ///< an HTTP answer came (of any status)
    int status = 0;               ///< its HTTP status
    QString reason;               ///< its reason phrase ("Not Found")
    QString contentType;          ///< its Content-Type
    QString failure;              ///< French, why no usable answer came (timeout, refused, redirect...)
    std::optional<qint64> length; ///< the whole resource's size, from Content-Length or Content-Range
    QByteArray head;              ///< its first bytes, when they were asked for
};
