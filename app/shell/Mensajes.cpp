#include "Mensajes.h"

#include <QAccessible>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace msg {

namespace {

Presentador& presentador() {
    static Presentador p;
    return p;
}

// A button of the boxes: its answer, its place in the button box, its text.
struct DatosBoton {
    Respuesta respuesta;
    QDialogButtonBox::ButtonRole papel;
    const char* texto;  // UTF-8
};
constexpr DatosBoton kAceptar{Respuesta::Aceptar, QDialogButtonBox::AcceptRole, "Aceptar"};
constexpr DatosBoton kCancelar{Respuesta::Cancelar, QDialogButtonBox::RejectRole, "Cancelar"};
constexpr DatosBoton kSi{Respuesta::Si, QDialogButtonBox::YesRole, "&Sí"};
constexpr DatosBoton kNo{Respuesta::No, QDialogButtonBox::NoRole, "&No"};

// The buttons of a box, in order. The first is the default unless the caller
// names another; the last is the escape button, the one Escape and the
// window's close button press (as in Qt's own box: Cancelar where there is
// one, otherwise No, otherwise the only button).
std::vector<DatosBoton> Botones_De(Botones botones) {
    switch (botones) {
        case Botones::Aceptar:
            return {kAceptar};
        case Botones::AceptarCancelar:
            return {kAceptar, kCancelar};
        case Botones::SiNo:
            return {kSi, kNo};
        case Botones::SiNoCancelar:
            return {kSi, kNo, kCancelar};
    }
    return {kAceptar};
}

bool Tiene_Boton(Botones botones, Respuesta r) {
    const std::vector<DatosBoton> lista = Botones_De(botones);
    return std::any_of(lista.begin(), lista.end(), [r](const DatosBoton& b) { return b.respuesta == r; });
}

Respuesta Primer_Boton(Botones botones) {
    return Botones_De(botones).front().respuesta;
}

Respuesta Escape(Botones botones) {
    return Botones_De(botones).back().respuesta;
}

Respuesta mostrarReal(const Mensaje& m) {
    Caja caja(m, QApplication::activeWindow());
    caja.exec();
    return caja.Respuesta_Elegida();
}

}  // namespace

Caja::Caja(const Mensaje& m, QWidget* padre) : QDialog(padre), botones_(m.botones) {
    setWindowTitle(m.titulo.isEmpty() ? kTitulo : m.titulo);
    setModal(true);

    QStyle* estilo = style();
    icono_ = new QLabel(this);
    icono_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    std::optional<QStyle::StandardPixmap> dibujo;
    switch (m.icono) {
        case Icono::Critico:
            dibujo = QStyle::SP_MessageBoxCritical;
            break;
        case Icono::Pregunta:
            dibujo = QStyle::SP_MessageBoxQuestion;
            break;
        case Icono::Exclamacion:
            dibujo = QStyle::SP_MessageBoxWarning;
            break;
        case Icono::Informacion:
            dibujo = QStyle::SP_MessageBoxInformation;
            break;
        case Icono::Ninguno:
            break;
    }
    if (dibujo) {
        const int lado = estilo->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icono_->setPixmap(estilo->standardIcon(*dibujo, nullptr, this).pixmap(QSize(lado, lado), devicePixelRatio()));
    }
    icono_->setVisible(dibujo.has_value());

    // Texts from the engine or the databases may hold '<' or '&': never markup.
    etiqueta_ = new QLabel(NormalizarSaltos(m.texto), this);
    etiqueta_->setTextFormat(Qt::PlainText);
    etiqueta_->setWordWrap(false);
    etiqueta_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    etiqueta_->setTextInteractionFlags(
        Qt::TextInteractionFlags(estilo->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));

    caja_ = new QDialogButtonBox(this);
    caja_->setCenterButtons(estilo->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    for (const DatosBoton& b : Botones_De(m.botones)) Agregar(QString::fromUtf8(b.texto), b.papel, b.respuesta);
    predeterminado_ = Boton(Tiene_Boton(m.botones, m.predeterminada) ? m.predeterminada : Primer_Boton(m.botones));
    predeterminado_->setDefault(true);
    predeterminado_->setFocus();

    // The icon at the top left, a small indent, the text; the buttons below
    // across the box. The box takes the size its contents ask for.
    auto* rejilla = new QGridLayout(this);
    const bool conIcono = dibujo.has_value();
    if (conIcono) rejilla->addWidget(icono_, 0, 0, 2, 1, Qt::AlignTop);
    rejilla->addItem(new QSpacerItem(conIcono ? 7 : 15, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, conIcono ? 1 : 0,
                     2, 1);
    rejilla->addWidget(etiqueta_, 0, conIcono ? 2 : 1);
    rejilla->addWidget(caja_, 2, 0, 1, conIcono ? 3 : 2);
    rejilla->setSizeConstraint(QLayout::SetFixedSize);
    Ajustar_Ancho();
}

QPushButton* Caja::Agregar(const QString& texto, QDialogButtonBox::ButtonRole papel, Respuesta respuesta) {
    QPushButton* b = caja_->addButton(texto, papel);
    respuestas_.emplace_back(b, respuesta);
    connect(b, &QAbstractButton::clicked, this, [this, respuesta] {
        elegida_ = respuesta;
        done(respuesta == Respuesta::Si || respuesta == Respuesta::Aceptar ? Accepted : Rejected);
    });
    return b;
}

QPushButton* Caja::Boton(Respuesta r) const {
    for (const auto& [boton, respuesta] : respuestas_)
        if (respuesta == r) return boton;
    return nullptr;
}

void Caja::Ajustar_Ancho() {
    // Polished now, so that the text is measured in the font it is shown in.
    ensurePolished();
    const QScreen* pantalla = parentWidget() ? parentWidget()->screen() : screen();
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    // Room for the window's own frame on either side.
    const int limite = pantalla ? std::max(200, pantalla->availableGeometry().width() - 32) : 1000;
    const int ancho = layout()->totalSizeHint().width();
    if (ancho <= limite) return;
    // Only a line wider than the screen is broken, in a text as wide as the
    // screen leaves it.
    const int texto = etiqueta_->sizeHint().width();
    etiqueta_->setWordWrap(true);
    etiqueta_->setFixedWidth(texto - (ancho - limite));
}

Respuesta Caja::Respuesta_Elegida() const {
    return elegida_.value_or(Escape(botones_));
}

void Caja::reject() {
    // Escape and the window's close button press the escape button.
    if (QPushButton* b = Boton(Escape(botones_))) b->click();
}

void Caja::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    QAccessibleEvent alerta(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerta);
}

void Caja::keyPressEvent(QKeyEvent* e) {
    // A letter without modifier presses the button it underlines.
    if (!(e->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
        for (const auto& par : respuestas_) {
            const QKeySequence atajo = par.first->shortcut();
            if (!atajo.isEmpty() && atajo[0].key() == e->key()) {
                par.first->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(e);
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

bool Presentador_Instalado() {
    return static_cast<bool>(presentador());
}

Grabador::Grabador() {
    anterior_ = InstalarPresentador([this](const Mensaje& m) {
        mensajes.push_back(m);
        if (!respuestas.empty()) {
            Respuesta r = respuestas.front();
            respuestas.erase(respuestas.begin());
            return r;
        }
        return answerDefault ? m.predeterminada : Primer_Boton(m.botones);
    });
}

Grabador::~Grabador() {
    InstalarPresentador(std::move(anterior_));
}

QStringList Grabador::textos() const {
    QStringList l;
    for (const auto& m : mensajes) l << m.texto;
    return l;
}

}  // namespace msg
