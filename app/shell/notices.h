// Changes that windows left open follow: a write to the projects store, a
// price written to the cable catalogue, another calculation begun in a
// level's wizard, the report owner's name or logo set. One object announces
// each change with a Qt signal; a window connects to it with itself as the
// context, so that the connection ends with the window. The code that makes
// the change announces it once the change is done.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>

namespace notices {

enum class Change {
    Projects,       // a project or calculation created, renamed, deleted or saved
    Prices,         // a price per metre written to the cable catalogue
    CalculationBT,  // the low-voltage wizard began another calculation
    CalculationMT,  // the medium-voltage wizard began another calculation
    Owner,          // the report owner's name or logo written to the settings
};

// The one object that announces the changes.
class Announcer : public QObject {
    Q_OBJECT

public:
    static Announcer& instance();

signals:
    void changed(notices::Change change);
};

// Runs `action` after every later Announce(change) until `context` is
// destroyed: a connection to the announcer with `context` as its receiver.
// Watchers are told in the order they asked; one destroyed during an
// announcement is not told, one added during it is told from the next.
QMetaObject::Connection Watch(QObject* context, Change change, std::function<void()> action);

// Tells every living watcher of `change`.
void Announce(Change change);

}  // namespace notices
