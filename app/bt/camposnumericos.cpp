/*
 * Makes numeric line edits reformat and select their text as the focus comes and goes, using event
 * filters owned by the field they watch. The two set-up functions install the filters, which ask
 * Foco_Propio whether the focus moved within the window and leave the selecting to
 * Seleccionar_Todo. For a mouse click that function also arms a helper filter, spent on the
 * button's release. A filter sees an event before the field does, so the text is rewritten first
 * and the field then handles the focus event as usual.
 */
#include "camposnumericos.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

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
    // One arming serves one release: the filter disarms itself on that release, or on losing the
    // focus before it, so later clicks inside the field place the caret normally.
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
                // The focus may have moved on before the timer fires, hence the second look at it.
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
    // The cast is valid only because the test above lets through nothing but the two focus types.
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
        // The helper is looked up by the object name its constructor sets, so repeated clicks
        // re-arm one filter instead of piling up new ones.
        auto* s = campo->findChild<SeleccionAlSoltar*>(QStringLiteral("SeleccionAlSoltar"), Qt::FindDirectChildrenOnly);
        if (!s) s = new SeleccionAlSoltar(campo);
        s->Armar();
    }
}

namespace {

class FocoSinNormalizar : public QObject {
public:
    FocoSinNormalizar(QLineEdit* campo, QString mascara, AlSalir alSalir)
        : QObject(campo), campo_(campo), mascara_(std::move(mascara)), alSalir_(std::move(alSalir)) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != campo_) return false;
        // Focus given back by another window: the text is selected but not reformatted, so a
        // half-typed figure survives a message box.
        if (evento->type() == QEvent::FocusIn && !Foco_Propio(evento)) {
            Seleccionar_Todo(campo_, static_cast<QFocusEvent*>(evento)->reason());
            return false;
        }
        if (!Foco_Propio(evento)) return false;
        if (evento->type() == QEvent::FocusIn) {
            campo_->setText(General::Formatear_Texto(campo_->text(), QStringLiteral("0.00")));
            Seleccionar_Todo(campo_, static_cast<QFocusEvent*>(evento)->reason());
        } else {
            QString texto = campo_->text();
            // This runs ahead of the field's own focus handling, so the mask is applied before
            // QLineEdit emits editingFinished; alSalir_ comes last and finds the formatted text.
            campo_->setText(General::Formatear_Texto(General::Normalizar_Numero(texto), mascara_));
            if (alSalir_) alSalir_(campo_);
        }
        return false;
    }

private:
    QLineEdit* campo_;
    QString mascara_;
    AlSalir alSalir_;
};

class Digitos : public QObject {
public:
    explicit Digitos(QLineEdit* campo) : QObject(campo), campo_(campo) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != campo_) return false;
        if (evento->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(evento);
            const QString t = k->text();
            if (t.isEmpty()) return false;  // arrows, Home, End, Tab, Delete
            // Backspace carries a control character as its text, so the digit test below would
            // swallow it.
            if (k->key() == Qt::Key_Backspace) return false;
            // Digits only; Enter, letters, separators and shortcuts are dropped.
            return !(t.size() == 1 && t[0] >= u'0' && t[0] <= u'9');
        }
        // Composed text arrives without a key press and would slip past the digit test.
        if (evento->type() == QEvent::InputMethod) return true;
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

void Numero_Sin_Normalizar(QLineEdit* campo, int enteros, const QString& mascara, AlSalir alSalir) {
    if (!campo) return;
    General::Validar_Numero_Texto(campo, false, static_cast<float>(enteros), 2);
    // The field is the filter's parent and deletes it. Call this once per field: a second call
    // would add a second filter and run the check twice on leaving.
    campo->installEventFilter(new FocoSinNormalizar(campo, mascara, std::move(alSalir)));
}

void Solo_Digitos(QLineEdit* campo) {
    if (!campo) return;
    // Nothing but typed digits: no pasting from the context menu, no drops.
    campo->setContextMenuPolicy(Qt::NoContextMenu);
    campo->setAcceptDrops(false);
    campo->installEventFilter(new Digitos(campo));
}

}  // namespace campos
