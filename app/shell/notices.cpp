#include "notices.h"

#include <QPointer>
#include <vector>

namespace notices {

namespace {

struct Watcher {
    QPointer<QObject> context;
    Change change;
    std::function<void()> action;
};

std::vector<Watcher>& watchers() {
    static std::vector<Watcher> w;
    return w;
}

void forgetDestroyed() {
    auto& w = watchers();
    std::erase_if(w, [](const Watcher& x) { return x.context.isNull(); });
}

}  // namespace

void Watch(QObject* context, Change change, std::function<void()> action) {
    if (!context || !action) return;
    forgetDestroyed();
    watchers().push_back({context, change, std::move(action)});
}

void Announce(Change change) {
    forgetDestroyed();
    // A copy: an action may add watchers or destroy windows.
    const std::vector<Watcher> told = watchers();
    for (const Watcher& w : told)
        if (w.change == change && !w.context.isNull()) w.action();
}

}  // namespace notices
