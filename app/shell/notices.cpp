/*
 * Carries each change through the one Announcer's signal: Announce emits it, and the connections
 * made by Watch filter it.
 */
#include "notices.h"

namespace notices {

Announcer& Announcer::instance() {
    static Announcer a;
    return a;
}

QMetaObject::Connection Watch(QObject* context, Change change, std::function<void()> action) {
    // Without a receiver or an action nothing is connected, and the returned connection tests
    // false.
    if (!context || !action) return {};
    return QObject::connect(&Announcer::instance(), &Announcer::changed, context,
                            [change, action = std::move(action)](Change dicho) {
                                if (dicho == change) action();
                            });
}

void Announce(Change change) {
    emit Announcer::instance().changed(change);
}

}  // namespace notices
