#include "arranque.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTranslator>
#include <algorithm>
#include <cmath>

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

namespace {

// Room the window manager's frame and title bar take around a box, which the
// box cannot measure before it is shown.
constexpr int kMarcoVentana = 64;
// The list shows at least this many lines however small the screen.
constexpr int kLineasMinimas = 3;

}  // namespace

CajaLista::CajaLista(const QString& texto, const QStringList& lineas, QWidget* padre)
    : msg::Caja(
          msg::Mensaje{texto, msg::kTitulo, msg::Icono::Exclamacion, msg::Botones::Aceptar, msg::Respuesta::Aceptar},
          padre) {
    lista_ = new QPlainTextEdit(this);
    lista_->setReadOnly(true);
    lista_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lista_->setLineWrapMode(QPlainTextEdit::NoWrap);
    lista_->setPlainText(lineas.join(QLatin1Char('\n')));
    // Below the text, in the text's column; the button stays below both.
    auto* rejilla = static_cast<QGridLayout*>(layout());
    rejilla->addWidget(lista_, 1, rejilla->columnCount() - 1);
    Ajustar_Alto();
    defaultButton()->setFocus();
}

void CajaLista::Ajustar_Alto() {
    ensurePolished();
    lista_->ensurePolished();
    const QScreen* pantalla = parentWidget() ? parentWidget()->screen() : screen();
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    const QRect disponible = pantalla ? pantalla->availableGeometry() : QRect(0, 0, 1024, 768);

    // The list as large as its lines, with room for its frame, margins and
    // scroll bars.
    const QFontMetrics fm(lista_->font());
    const int borde = 2 * lista_->frameWidth() + 2 * static_cast<int>(std::ceil(lista_->document()->documentMargin()));
    const int barra = lista_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lista_);
    int ancho = 0;
    const QStringList lineas = lista_->toPlainText().split(QLatin1Char('\n'));
    for (const QString& l : lineas) ancho = std::max(ancho, fm.horizontalAdvance(l));
    // At least as wide as its longest line; as wide as the text above when
    // that is wider.
    lista_->setMinimumWidth(ancho + borde + barra + 2 * fm.averageCharWidth());
    lista_->setFixedHeight(fm.lineSpacing() * static_cast<int>(lineas.size()) + borde + barra);

    // As wide as the screen allows, the text above included.
    const int limiteAncho = std::max(200, disponible.width() - 32);
    const int sobraAncho = layout()->totalSizeHint().width() - limiteAncho;
    if (sobraAncho > 0) lista_->setMinimumWidth(std::max(lista_->minimumWidth() - sobraAncho, 100));

    // Never taller than the screen: the list gives up the height that is
    // missing and scrolls.
    const int limiteAlto = disponible.height() - kMarcoVentana;
    const int sobraAlto = layout()->totalSizeHint().height() - limiteAlto;
    if (sobraAlto > 0)
        lista_->setFixedHeight(
            std::max(lista_->minimumHeight() - sobraAlto, fm.lineSpacing() * kLineasMinimas + borde + barra));
}

void Mostrar_Lista(const QString& texto, const QStringList& lineas) {
    if (msg::Presentador_Instalado()) {
        msg::Mostrar(texto + QStringLiteral("\n\n") + lineas.join(QLatin1Char('\n')), msg::Icono::Exclamacion,
                     msg::kTitulo, msg::Botones::Aceptar);
        return;
    }
    CajaLista caja(texto, lineas, QApplication::activeWindow());
    caja.exec();
}

}  // namespace arranque
