// Changes that windows left open follow: a write to the projects store, a
// price written to the cable catalogue, another calculation begun in a
// level's wizard. A window asks to be told while it lives; the code that
// makes the change announces it once the change is done.
#pragma once

#include <QObject>
#include <functional>

namespace notices {

enum class Change {
    Projects,       // a project or calculation created, renamed, deleted or saved
    Prices,         // a price per metre written to the cable catalogue
    CalculationBT,  // the low-voltage wizard began another calculation
    CalculationMT,  // the medium-voltage wizard began another calculation
};

// Runs `action` after every later Announce(change) until `context` is
// destroyed.
void Watch(QObject* context, Change change, std::function<void()> action);

// Runs the actions of every living watcher of `change`, in the order they
// asked. A watcher added or destroyed by an action is handled safely: one
// added is told from the next announcement on, one destroyed is not told.
void Announce(Change change);

}  // namespace notices
