#include "camposnumericos.h"

#include <QClipboard>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

#include "General.h"

namespace campos {

namespace {

// Selects the whole text once more when the mouse button that gave the
// field the focus is released. Lives on the field, one per field.
class SeleccionAlSoltar : public QObject {
public:
    explicit SeleccionAlSoltar(QLineEdit* campo) : QObject(campo), campo_(campo) {
        setObjectName(QStringLiteral("SeleccionAlSoltar"));
        campo->installEventFilter(this);
    }
    void Armar() { pendiente_ = true; }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != campo_ || !pendiente_) return false;
        if (evento->type() == QEvent::FocusOut) {
            pendiente_ = false;
        } else if (evento->type() == QEvent::MouseButtonRelease) {
            pendiente_ = false;
            QPointer<QLineEdit> c(campo_);
            // After the field has handled the release.
            QTimer::singleShot(0, campo_, [c] {
                if (c && c->hasFocus()) c->selectAll();
            });
        }
        return false;
    }

private:
    QLineEdit* campo_;
    bool pendiente_ = false;
};

}  // namespace

bool Foco_Propio(const QEvent* evento) {
    if (evento->type() != QEvent::FocusIn && evento->type() != QEvent::FocusOut) return false;
    const auto razon = static_cast<const QFocusEvent*>(evento)->reason();
    return razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason;
}

void Seleccionar_Todo(QLineEdit* campo, Qt::FocusReason razon) {
    if (!campo) return;
    campo->selectAll();
    QPointer<QLineEdit> c(campo);
    QTimer::singleShot(0, campo, [c] {
        if (c && c->hasFocus()) c->selectAll();
    });
    if (razon == Qt::MouseFocusReason) {
        auto* s = campo->findChild<SeleccionAlSoltar*>(QStringLiteral("SeleccionAlSoltar"), Qt::FindDirectChildrenOnly);
        if (!s) s = new SeleccionAlSoltar(campo);
        s->Armar();
    }
}

namespace {

const QString kFiltroFoco = QStringLiteral("FocoNumerico");

class FocoNumerico : public QObject {
public:
    FocoNumerico(QObject* observado, QLineEdit* campo, Formato formato)
        : QObject(observado),
          observado_(observado),
          tipo_(observado->metaObject()),
          campo_(campo),
          formato_(std::move(formato)) {
        setObjectName(kFiltroFoco);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != observado_) return false;
        if (evento->type() != QEvent::FocusIn && evento->type() != QEvent::FocusOut) return false;
        QLineEdit* campo = Campo_Vigente();
        if (!campo) return false;
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        // Only a move between the fields of the window formats the text, not
        // another window taking or giving back the focus; but every way in
        // selects the whole text, so that typing replaces it.
        if (!Foco_Propio(evento)) {
            if (evento->type() == QEvent::FocusIn) Seleccionar_Todo(campo, razon);
            return false;
        }
        // A field hidden with its window (which is closing) keeps its text.
        if (evento->type() == QEvent::FocusOut && !campo->isVisible()) return false;
        QString texto = campo->text();
        if (evento->type() == QEvent::FocusIn) {
            const QString mostrado = formato_.normalizarAlEntrar ? General::Normalizar_Numero(texto) : texto;
            campo->setText(General::Formatear_Texto(mostrado, QStringLiteral("0.00")));
            Seleccionar_Todo(campo, razon);
            return false;
        }
        if (formato_.vacioQuedaVacio && texto.trimmed().isEmpty()) {
            if (!texto.isEmpty()) campo->clear();
        } else {
            campo->setText(Con_Mascara(texto));
        }
        if (formato_.alSalir) formato_.alSalir(campo);
        return false;
    }

    // The form of leaving, given to a field that shows a figure. The figure
    // stays the same, so nothing that follows the field's changes runs (a
    // load screen would compute its other boxes again from it); a figure the
    // mask would round (a stored 0,125 under two decimals) keeps its text.
    void Dar_Forma() {
        QLineEdit* campo = Campo_Vigente();
        if (!campo || campo->text().trimmed().isEmpty()) return;
        const QString texto = Con_Mascara(campo->text());
        if (texto == campo->text()) return;
        const std::optional<double> antes = General::Numero(campo->text());
        const std::optional<double> despues = General::Numero(texto);
        if (!antes || !despues || std::abs(*antes - *despues) > 1e-9 * std::max(1.0, std::abs(*antes))) return;
        const QSignalBlocker bloqueo(campo);
        campo->setText(texto);
    }

private:
    QString Con_Mascara(QString texto) const {
        return General::Formatear_Texto(General::Normalizar_Numero(texto), formato_.mascara);
    }

    // The field, while both it and the observed widget are whole. A widget
    // that loses the focus because it is being destroyed gets its focus-out
    // from QWidget's destructor, when its own class (and the field's) has
    // already been destroyed: its class is then only a base of what it was.
    QLineEdit* Campo_Vigente() const {
        if (!observado_->metaObject()->inherits(tipo_)) return nullptr;
        return qobject_cast<QLineEdit*>(campo_.data());
    }

    QObject* observado_;
    const QMetaObject* tipo_;  // the observed widget's class when the filter was installed
    QPointer<QObject> campo_;
    Formato formato_;
};

class Digitos : public QObject {
public:
    explicit Digitos(QLineEdit* campo) : QObject(campo), campo_(campo) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != campo_) return false;
        if (evento->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(evento);
            if (k->matches(QKeySequence::SelectAll)) {
                campo_->selectAll();
                return true;
            }
            const QString t = k->text();
            if (t.isEmpty()) return false;  // arrows, Home, End, Delete
            // Tab and Backtab (whose text is a tab character) move the focus on.
            if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
            // Digits only; Enter, letters, separators and shortcuts are dropped.
            return !(t.size() == 1 && t[0] >= u'0' && t[0] <= u'9');
        }
        if (evento->type() == QEvent::InputMethod) return true;
        if (evento->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(evento)->button() == Qt::MiddleButton) {
            // The window system's selection, pasted by the middle button, is
            // taken only when it is digits that fit.
            QClipboard* portapapeles = QGuiApplication::clipboard();
            if (!portapapeles->supportsSelection()) return false;
            const QString texto = portapapeles->text(QClipboard::Selection);
            campo_->deselect();
            const bool digitos = !texto.isEmpty() && std::all_of(texto.begin(), texto.end(),
                                                                 [](QChar c) { return c >= u'0' && c <= u'9'; });
            if (digitos && campo_->text().size() + texto.size() <= campo_->maxLength()) campo_->insert(texto);
            return true;
        }
        if (evento->type() == QEvent::FocusIn) {
            if (Foco_Propio(evento)) {
                QString texto = campo_->text();
                campo_->setText(General::Formatear_Texto(General::Normalizar_Numero(texto), QStringLiteral("0")));
            }
            Seleccionar_Todo(campo_, static_cast<QFocusEvent*>(evento)->reason());
        }
        return false;
    }

private:
    QLineEdit* campo_;
};

}  // namespace

void Mostrar_Como_Al_Salir(QWidget* ventana) {
    if (!ventana) return;
    for (QObject* filtro : ventana->findChildren<QObject*>(kFiltroFoco))
        if (auto* foco = dynamic_cast<FocoNumerico*>(filtro)) foco->Dar_Forma();
}

void Soltar_Campos(QWidget* ventana) {
    if (!ventana) return;
    for (QObject* filtro : ventana->findChildren<QObject*>(kFiltroFoco))
        if (QObject* observado = filtro->parent()) observado->removeEventFilter(filtro);
}

void Formatear_Al_Foco(QObject* observado, QLineEdit* campo, Formato formato) {
    if (!observado || !campo) return;
    observado->installEventFilter(new FocoNumerico(observado, campo, std::move(formato)));
}

void Numero_Sin_Normalizar(QLineEdit* campo, int enteros, const QString& mascara, AlSalir alSalir) {
    if (!campo) return;
    General::Validar_Numero_Texto(campo, false, static_cast<float>(enteros), 2);
    Formato f;
    f.mascara = mascara;
    f.alSalir = std::move(alSalir);
    Formatear_Al_Foco(campo, campo, std::move(f));
}

void Solo_Digitos(QLineEdit* campo) {
    if (!campo) return;
    // Nothing but typed digits: no pasting from the context menu, no drops,
    // and the line edit's own editing functions leave digits only.
    campo->setContextMenuPolicy(Qt::NoContextMenu);
    campo->setAcceptDrops(false);
    campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), campo));
    campo->installEventFilter(new Digitos(campo));
}

}  // namespace campos
