/*
 * Keeps one hash of openers shared by every function here; it is a function-local static, built on
 * first use, so registrations made during static initialisation of other source files find it
 * ready.
 */
#include "ventanas.h"

#include <QHash>

namespace ventanas {

namespace {
QHash<QString, Abridor>& registro() {
    static QHash<QString, Abridor> r;
    return r;
}
}  // namespace

bool Registrar_Abridor(const QString& formulario, Abridor abridor) {
    if (abridor)
        registro().insert(formulario, std::move(abridor));
    else
        registro().remove(formulario);
    return true;
}

Abridor Abridor_De(const QString& formulario) {
    return registro().value(formulario);
}

bool Abrir_Formulario(const QString& formulario) {
    // A copy: the opener may register or remove openers while it runs.
    const Abridor abridor = registro().value(formulario);
    if (!abridor) return false;
    try {
        abridor();
    } catch (...) {
        return false;
    }
    return true;
}

Sustituto::Sustituto(const QString& formulario, Abridor abridor)
    : formulario_(formulario), anterior_(Abridor_De(formulario)) {
    Registrar_Abridor(formulario_, std::move(abridor));
}

Sustituto::~Sustituto() {
    // The saved opener may be empty; this call then removes the entry, so the form has no opener
    // again.
    Registrar_Abridor(formulario_, std::move(anterior_));
}

}  // namespace ventanas
