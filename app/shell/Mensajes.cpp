#include "Mensajes.h"

#include <QApplication>
#include <QPushButton>

namespace msg {

namespace {

Presentador& presentador() {
    static Presentador p;
    return p;
}

Respuesta mostrarReal(const Mensaje& m) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(m.titulo);
    box.setText(NormalizarSaltos(m.texto));
    switch (m.icono) {
        case Icono::Critico: box.setIcon(QMessageBox::Critical); break;
        case Icono::Pregunta: box.setIcon(QMessageBox::Question); break;
        case Icono::Exclamacion: box.setIcon(QMessageBox::Warning); break;
        case Icono::Informacion: box.setIcon(QMessageBox::Information); break;
        case Icono::Ninguno: box.setIcon(QMessageBox::NoIcon); break;
    }
    QPushButton* si = nullptr;
    QPushButton* no = nullptr;
    QPushButton* aceptar = nullptr;
    QPushButton* cancelar = nullptr;
    switch (m.botones) {
        case Botones::Aceptar: aceptar = box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole); break;
        case Botones::AceptarCancelar:
            aceptar = box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
            cancelar = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
            break;
        case Botones::SiNo:
            si = box.addButton(QStringLiteral("&Sí"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
            break;
        case Botones::SiNoCancelar:
            si = box.addButton(QStringLiteral("&Sí"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
            cancelar = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
            break;
    }
    if (cancelar) box.setEscapeButton(cancelar);
    box.exec();
    auto* clicked = box.clickedButton();
    if (clicked && clicked == si) return Respuesta::Si;
    if (clicked && clicked == no) return Respuesta::No;
    if (clicked && clicked == aceptar) return Respuesta::Aceptar;
    if (m.botones == Botones::SiNo) return Respuesta::No;
    return m.botones == Botones::Aceptar ? Respuesta::Aceptar : Respuesta::Cancelar;
}

}  // namespace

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

Respuesta Mostrar(const QString& texto, Icono icono, const QString& titulo, Botones botones) {
    Mensaje m{texto, titulo, icono, botones};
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
