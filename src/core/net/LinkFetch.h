#pragma once

#include "core/net/LinkAnswer.h"

#include <QUrl>

#include <memory>

/// The requests of the online check, made by the network module (Qt
/// Network), which is loaded only when a check starts: without one, Kivro
/// does not even load the network library. Its bounds: a HEAD request (a GET
/// of the first bytes when the server refuses HEAD, or when they are
/// wanted), at most kMaxRedirects redirects and only to http or https, a
/// timeout per address, at most kPerHost requests at once to one host and
/// kInAll in all, at most kMaxBytes read of an answer, a User-Agent naming
/// Kivro, no cookies, no credentials, no cache.
class LinkFetch {
public:
    static constexpr int kMaxRedirects = 5;
    static constexpr int kPerHost = 4;
    static constexpr int kInAll = 16;
    static constexpr qint64 kMaxBytes = 64 * 1024;

    /// Told each address's answer once, then the end.
    class Sink {
    public:
        virtual ~Sink() = default;
        virtual void answered(int id, const LinkAnswer &answer) = 0;
        virtual void ended() = 0;
    };

    virtual ~LinkFetch() = default;
    /// The time one address may take, redirects included; 10 s unless set.
    virtual void setTimeout(int milliseconds) = 0;
    /// Queues an http or https address; `wantBytes` asks for its first
    /// kMaxBytes. Gives the id its answer will carry.
    virtual int add(const QUrl &url, bool wantBytes) = 0;
    /// Starts the requests: the sink hears of each, then of the end.
    virtual void start() = 0;
    /// Aborts what runs and drops what waits; the sink hears of the end at once.
    virtual void stop() = 0;
    virtual bool running() const = 0;

    /// Loads the network module and makes a fetch that tells `sink`. Throws
    /// KivroError when the module cannot be loaded.
    static std::unique_ptr<LinkFetch> create(Sink &sink);
};

/// The network module's one entry point.
extern "C" using LinkFetchFactory = LinkFetch * (LinkFetch::Sink * sink);
