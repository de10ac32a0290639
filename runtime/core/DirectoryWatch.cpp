#include "core/DirectoryWatch_p.h"

#include "rtl/FileIdentity_p.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include <poll.h>
#include <pthread.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvex {

namespace {

// Everything that changes which entries a directory holds or what they hold.
constexpr quint32 kWatched = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY
    | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
// After these the watch reports nothing more of the directory at its path.
constexpr quint32 kEnding = IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT;
// A watch whose owner does not ask for its changes this long stops keeping them.
constexpr std::size_t kMostQueued = 1 << 18;
// The reader of the queue lets changes gather this long before it takes them.
constexpr auto kGathering = std::chrono::milliseconds(2);

bool SameDirectory(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

// The process's one notification queue and the watches that share it.
class TWatchRegistry
{
public:
    static TWatchRegistry &Instance()
    {
        // Never destroyed: a watch may end after the static objects of the program.
        static TWatchRegistry *const registry = [] {
            auto *made = new TWatchRegistry;
            ::pthread_atfork([] { Instance().FMutex.lock(); }, [] { Instance().FMutex.unlock(); },
                             [] { Instance().AfterFork(); });
            return made;
        }();
        return *registry;
    }

    void Start(TDirectoryWatch &watch, const QString &dir)
    {
        const std::lock_guard lock(FMutex);
        if (!Open())
            return;
        // What is queued so far belongs to the watches there are.
        Drain();
        const QByteArray path = QFile::encodeName(dir);
        struct stat before {};
        struct stat after {};
        if (::stat(path.constData(), &before) != 0 || !S_ISDIR(before.st_mode))
            return;
        const int id = ::inotify_add_watch(FQueue, path.constData(), kWatched | IN_ONLYDIR);
        if (id < 0)
            return;
        // The watch is on the directory at the path only if the path kept its directory.
        if (::stat(path.constData(), &after) != 0 || !SameDirectory(before, after)) {
            if (FWatches.count(id) == 0)
                ::inotify_rm_watch(FQueue, id);
            return;
        }
        watch.FWatch = id;
        watch.FDirectory = platform::FileIdentityOfStat(after);
        FWatches.emplace(id, &watch);
    }

    void Stop(TDirectoryWatch &watch)
    {
        const std::lock_guard lock(FMutex);
        bool found = false;
        const auto [first, last] = FWatches.equal_range(watch.FWatch);
        for (auto it = first; it != last; ++it) {
            if (it->second == &watch) {
                FWatches.erase(it);
                found = true;
                break;
            }
        }
        // (one the system has ended already is refused, which does no harm)
        if (found && FWatches.count(watch.FWatch) == 0)
            ::inotify_rm_watch(FQueue, watch.FWatch);
        watch.FWatch = -1;
    }

    bool Take(TDirectoryWatch &watch, TDirectoryWatch::TChanges &changes)
    {
        const std::lock_guard lock(FMutex);
        Drain();
        changes.Clear();
        if (watch.FLost || watch.FEnded) {
            watch.FQueued.Clear();
            watch.FLost = false;
            return false;
        }
        std::swap(changes, watch.FQueued);
        return true;
    }

private:
    // Hands every change the system has queued to the watches of its directory.
    void Drain()
    {
        alignas(inotify_event) char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(FQueue, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return;
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + event->len);
                if (event->mask & IN_Q_OVERFLOW) {
                    for (auto &[id, watch] : FWatches)
                        Lose(*watch);
                    continue;
                }
                const auto [first, last] = FWatches.equal_range(event->wd);
                for (auto it = first; it != last; ++it) {
                    TDirectoryWatch &watch = *it->second;
                    if (event->mask & kEnding)
                        watch.FEnded = true;
                    if (watch.FLost || watch.FEnded)
                        continue;
                    TDirectoryWatch::TChanges &queued = watch.FQueued;
                    if (queued.List.size() >= kMostQueued) {
                        Lose(watch);
                        continue;
                    }
                    const auto size = qsizetype(::strnlen(event->name, event->len));
                    queued.List.push_back({event->mask, event->cookie, queued.Names.size(), size});
                    queued.Names.append(event->name, size);
                }
            }
        }
    }

    // In a child process: the queue is the parent's, and reading it would take the parent's
    // changes away; the reader thread is not there. The child starts anew when it watches.
    void AfterFork()
    {
        if (FQueue >= 0)
            ::close(FQueue);
        FQueue = -1;
        for (auto &[id, watch] : FWatches)
            watch->FEnded = true;
        FWatches.clear();
        FMutex.unlock();
    }

    static void Lose(TDirectoryWatch &watch)
    {
        watch.FLost = true;
        watch.FQueued.Clear();
    }

    // The queue, and a thread that takes what it holds whenever changes arrive, so that an
    // owner who asks finds little left to read, and the system's queue, which holds a few
    // thousand changes, does not overflow. Both stay for the rest of the process.
    bool Open()
    {
        if (FQueue >= 0)
            return true;
        FQueue = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (FQueue < 0)
            return false;
        try {
            std::thread([this] { Read(); }).detach();
        } catch (const std::system_error &) {
            // Without the thread the owners read the queue when they ask.
        }
        return true;
    }

    [[noreturn]] void Read()
    {
        for (;;) {
            pollfd ready{FQueue, POLLIN, 0};
            if (::poll(&ready, 1, -1) < 0 && errno != EINTR)
                std::this_thread::sleep_for(kGathering);
            std::this_thread::sleep_for(kGathering);
            const std::lock_guard lock(FMutex);
            Drain();
        }
    }

    std::mutex FMutex;
    int FQueue = -1;
    std::multimap<int, TDirectoryWatch *> FWatches;
};

TDirectoryWatch::TDirectoryWatch(const QString &dir)
{
    TWatchRegistry::Instance().Start(*this, dir);
}

TDirectoryWatch::~TDirectoryWatch()
{
    if (Active())
        TWatchRegistry::Instance().Stop(*this);
}

bool TDirectoryWatch::TakeChanges(TChanges &changes)
{
    return Active() && TWatchRegistry::Instance().Take(*this, changes);
}

} // namespace korvex
