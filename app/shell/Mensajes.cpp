#include "Mensajes.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace msg {

namespace {

Presentador& presentador() {
    static Presentador p;
    return p;
}

bool Tiene_Boton(Botones botones, Respuesta r) {
    switch (botones) {
        case Botones::Aceptar: return r == Respuesta::Aceptar;
        case Botones::AceptarCancelar: return r == Respuesta::Aceptar || r == Respuesta::Cancelar;
        case Botones::SiNo: return r == Respuesta::Si || r == Respuesta::No;
        case Botones::SiNoCancelar: return r == Respuesta::Si || r == Respuesta::No || r == Respuesta::Cancelar;
    }
    return false;
}

Respuesta Primer_Boton(Botones botones) {
    return botones == Botones::SiNo || botones == Botones::SiNoCancelar ? Respuesta::Si : Respuesta::Aceptar;
}

Respuesta mostrarReal(const Mensaje& m) {
    Caja caja(m, QApplication::activeWindow());
    caja.exec();
    return caja.Respuesta_Elegida();
}

}  // namespace

Caja::Caja(const Mensaje& m, QWidget* padre) : QMessageBox(padre), botones_(m.botones) {
    setWindowTitle(m.titulo);
    // Texts from the engine or the databases may hold '<' or '&': never markup.
    setTextFormat(Qt::PlainText);
    setText(NormalizarSaltos(m.texto));
    switch (m.icono) {
        case Icono::Critico: setIcon(QMessageBox::Critical); break;
        case Icono::Pregunta: setIcon(QMessageBox::Question); break;
        case Icono::Exclamacion: setIcon(QMessageBox::Warning); break;
        case Icono::Informacion: setIcon(QMessageBox::Information); break;
        case Icono::Ninguno: setIcon(QMessageBox::NoIcon); break;
    }
    switch (m.botones) {
        case Botones::Aceptar: aceptar_ = addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole); break;
        case Botones::AceptarCancelar:
            aceptar_ = addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
            cancelar_ = addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
            break;
        case Botones::SiNo:
            si_ = addButton(QStringLiteral("&Sí"), QMessageBox::YesRole);
            no_ = addButton(QStringLiteral("&No"), QMessageBox::NoRole);
            break;
        case Botones::SiNoCancelar:
            si_ = addButton(QStringLiteral("&Sí"), QMessageBox::YesRole);
            no_ = addButton(QStringLiteral("&No"), QMessageBox::NoRole);
            cancelar_ = addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
            break;
    }
    if (cancelar_) setEscapeButton(cancelar_);
    QAbstractButton* predeterminado = nullptr;
    switch (Tiene_Boton(m.botones, m.predeterminada) ? m.predeterminada : Primer_Boton(m.botones)) {
        case Respuesta::Aceptar: predeterminado = aceptar_; break;
        case Respuesta::Cancelar: predeterminado = cancelar_; break;
        case Respuesta::Si: predeterminado = si_; break;
        case Respuesta::No: predeterminado = no_; break;
    }
    if (auto* b = qobject_cast<QPushButton*>(predeterminado)) setDefaultButton(b);
}

Respuesta Caja::Respuesta_Elegida() const {
    const QAbstractButton* elegido = clickedButton();
    if (elegido && elegido == si_) return Respuesta::Si;
    if (elegido && elegido == no_) return Respuesta::No;
    if (elegido && elegido == aceptar_) return Respuesta::Aceptar;
    if (botones_ == Botones::SiNo) return Respuesta::No;
    return botones_ == Botones::Aceptar ? Respuesta::Aceptar : Respuesta::Cancelar;
}

void Caja::showEvent(QShowEvent* e) {
    QMessageBox::showEvent(e);  // sizes the box the Qt way, wrapping long lines
    Ajustar_Ancho();
}

bool Caja::event(QEvent* e) {
    // Qt's box sizes itself again on every layout request (the window
    // system's first layout among them): size it again after that.
    const bool r = QMessageBox::event(e);
    if (e->type() == QEvent::LayoutRequest && isVisible()) Ajustar_Ancho();
    return r;
}

void Caja::changeEvent(QEvent* e) {
    QMessageBox::changeEvent(e);
    const auto t = e->type();
    if (isVisible() && (t == QEvent::StyleChange || t == QEvent::FontChange || t == QEvent::LanguageChange))
        Ajustar_Ancho();
}

void Caja::Ajustar_Ancho() {
    auto* etiqueta = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QLayout* disposicion = layout();
    if (!etiqueta || !disposicion) return;
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    // Room for the window's own frame on either side.
    const int limite = pantalla ? std::max(200, pantalla->availableGeometry().width() - 32) : 1000;
    etiqueta->setWordWrap(false);
    disposicion->invalidate();
    int ancho = disposicion->totalMinimumSize().width();
    if (ancho > limite) {
        // Only a line wider than the screen is broken.
        etiqueta->setWordWrap(true);
        disposicion->invalidate();
        ancho = limite;
    }
    const int alto = disposicion->hasHeightForWidth() ? disposicion->totalHeightForWidth(ancho)
                                                      : disposicion->totalMinimumSize().height();
    setFixedSize(ancho, alto);
    // The label's changes asked for a new layout: it is done.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    // Centred again on its window (or the screen) at its new size.
    adjustPosition(parentWidget());
}

QString NormalizarSaltos(const QString& texto) {
    QString out;
    out.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        QChar c = texto[i];
        if (c == u'\r' || c == u'\n') {
            out += u'\n';
            if (i + 1 < texto.size()) {
                QChar d = texto[i + 1];
                if ((d == u'\r' || d == u'\n') && d != c) ++i;
            }
        } else {
            out += c;
        }
    }
    return out;
}

Respuesta Mostrar(const QString& texto, Icono icono, const QString& titulo, Botones botones,
                  std::optional<Respuesta> predeterminada) {
    const Respuesta defecto =
        predeterminada && Tiene_Boton(botones, *predeterminada) ? *predeterminada : Primer_Boton(botones);
    Mensaje m{texto, titulo, icono, botones, defecto};
    if (presentador()) return presentador()(m);
    return mostrarReal(m);
}

Presentador InstalarPresentador(Presentador p) {
    Presentador anterior = std::move(presentador());
    presentador() = std::move(p);
    return anterior;
}

Grabador::Grabador() {
    anterior_ = InstalarPresentador([this](const Mensaje& m) {
        mensajes.push_back(m);
        if (!respuestas.empty()) {
            Respuesta r = respuestas.front();
            respuestas.erase(respuestas.begin());
            return r;
        }
        return m.botones == Botones::SiNo || m.botones == Botones::SiNoCancelar ? Respuesta::Si : Respuesta::Aceptar;
    });
}

Grabador::~Grabador() { InstalarPresentador(std::move(anterior_)); }

QStringList Grabador::textos() const {
    QStringList l;
    for (const auto& m : mensajes) l << m.texto;
    return l;
}

}  // namespace msg
