#include "arranque.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "Database.h"

namespace arranque {

TraduccionesQt::TraduccionesQt() {
    auto traductor = std::make_unique<QTranslator>();
    if (!traductor->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    if (!QCoreApplication::installTranslator(traductor.get())) return;
    traductor_ = std::move(traductor);
}

TraduccionesQt::~TraduccionesQt() {
    if (traductor_) QCoreApplication::removeTranslator(traductor_.get());
}

VigiaAcciones::VigiaAcciones() {
    QCoreApplication::instance()->installEventFilter(this);
    tdb::startUserAction();
}

VigiaAcciones::~VigiaAcciones() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool VigiaAcciones::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Shortcut:
            if (objeto->isWidgetType() && !QApplication::activeModalWidget()) tdb::startUserAction();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace arranque
