// Giving an entry box the focus as a person does (a mouse click into it, Tab
// from the box before it, or the window coming back after a message box)
// and typing into it with real key events.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>

#include "frmhelpcontextual.h"

namespace foco {

enum class Via { Clic, Tab, TrasMensaje };

inline std::string Nombre(Via via) {
    switch (via) {
        case Via::Clic:
            return "click";
        case Via::Tab:
            return "Tab";
        case Via::TrasMensaje:
            return "after a message box";
    }
    return {};
}

// The text part of an entry box (the box itself or an editable list's).
inline QLineEdit* Texto_De(QWidget* caja) {
    if (auto* c = qobject_cast<QComboBox*>(caja)) return c->lineEdit();
    return qobject_cast<QLineEdit*>(caja);
}

inline void Procesar() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Makes `ventana`'s top-level window the active one, as the user's window.
inline void Activar(QWidget* ventana) {
    QWidget* top = ventana->window();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    Procesar();
}

// Makes `control`'s window the active one and puts the focus on `control`,
// as Tab would: where the keyboard waits before a key is pressed.
inline void Esperar_En(QWidget* control) {
    Activar(control);
    control->setFocus(Qt::TabFocusReason);
}

// Gives `caja` the focus by `via`, from elsewhere: a click into its text;
// Tab from the field before it; or, the box having the focus with the
// caret at its start, a message box that comes up and is closed.
inline void Dar_Foco(QWidget* caja, Via via) {
    Activar(caja);
    switch (via) {
        case Via::Clic: {
            if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
            Procesar();
            QLineEdit* t = Texto_De(caja);
            // Into the middle of the text, where the press puts the caret;
            // the hand moves a little before the button goes up, and the
            // window system delivers each as a later event.
            const QPoint punto = t->rect().center();
            QTest::mousePress(t, Qt::LeftButton, Qt::NoModifier, punto);
            Procesar();
            QTest::mouseMove(t, punto + QPoint(3, 0));
            Procesar();
            QTest::mouseRelease(t, Qt::LeftButton, Qt::NoModifier, punto + QPoint(3, 0));
            break;
        }
        case Via::Tab: {
            // From the field before it in the Tab order.
            QWidget* antes = caja->previousInFocusChain();
            while (antes && antes != caja &&
                   (!(antes->focusPolicy() & Qt::TabFocus) || !antes->isVisible() || !antes->isEnabled() ||
                    caja->isAncestorOf(antes) || antes->focusProxy()))
                antes = antes->previousInFocusChain();
            if (!antes || antes == caja) break;
            antes->setFocus(Qt::OtherFocusReason);
            Procesar();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            break;
        }
        case Via::TrasMensaje: {
            caja->setFocus(Qt::OtherFocusReason);
            Procesar();
            Texto_De(caja)->setCursorPosition(0);
            QMessageBox mensaje(QMessageBox::Critical, QStringLiteral("Corvana - Tarvix 2.0"),
                                QStringLiteral("Mensaje."), QMessageBox::Ok, caja->window());
            QTimer::singleShot(0, &mensaje, [&mensaje] { mensaje.accept(); });
            mensaje.exec();
            Activar(caja);
            break;
        }
    }
    Procesar();
}

// Types `teclas` as key presses into the widget that has the focus.
inline void Escribir(const QString& teclas) {
    for (QChar ch : teclas) {
        QWidget* destino = QApplication::focusWidget();
        if (!destino) return;
        QTest::keyClick(destino, ch.toLatin1());
    }
    Procesar();
}

// The text the box shows.
inline QString Texto(QWidget* caja) {
    QLineEdit* t = Texto_De(caja);
    return t ? t->text() : QStringLiteral("<none>");
}

// An editable list holding "16,00" that gets the focus in each way selects
// its whole text, so typing "2" replaces the value; Enter and a refused key
// leave the value as it was.
inline void Comprobar_Reemplazo(QComboBox* c) {
    ASSERT_NE(c, nullptr);
    for (Via via : {Via::Clic, Via::Tab, Via::TrasMensaje}) {
        SCOPED_TRACE(c->objectName().toStdString() + " / " + Nombre(via));
        c->setEditText(QStringLiteral("16,00"));
        Dar_Foco(c, via);
        ASSERT_EQ(QApplication::focusWidget(), c);
        EXPECT_EQ(c->lineEdit()->selectedText(), QStringLiteral("16,00"));
        Escribir(QStringLiteral("2"));
        EXPECT_EQ(c->currentText(), QStringLiteral("2"));
        c->setEditText(QStringLiteral("16,00"));
        Dar_Foco(c, via);
        QTest::keyClick(c, Qt::Key_Return);
        QTest::keyClick(c, 'x');
        EXPECT_EQ(c->currentText(), QStringLiteral("16,00"));
    }
}

// Presses `boton` from the keyboard, as its user does: the focus on it,
// then Space.
inline void Pulsar(QWidget* boton) {
    ASSERT_NE(boton, nullptr);
    Activar(boton);
    boton->setFocus(Qt::TabFocusReason);
    Procesar();
    ASSERT_EQ(QApplication::focusWidget(), boton);
    QTest::keyClick(boton, Qt::Key_Space);
    Procesar();
}

// `campo` has the focus and, when it holds text, the whole text is
// selected, so that what is typed replaces it.
inline ::testing::AssertionResult Enfocado(QWidget* campo) {
    QWidget* f = QApplication::focusWidget();
    if (!campo) return ::testing::AssertionFailure() << "no such field";
    if (f != campo)
        return ::testing::AssertionFailure()
               << "the focus is on " << (f ? f->objectName().toStdString() : std::string("nothing")) << ", not on "
               << campo->objectName().toStdString();
    if (QLineEdit* t = Texto_De(campo); t && t->selectedText() != t->text())
        return ::testing::AssertionFailure()
               << campo->objectName().toStdString() << " shows \"" << t->text().toStdString() << "\" with \""
               << t->selectedText().toStdString() << "\" selected";
    return ::testing::AssertionSuccess();
}

// The Tab stops met from the widget that has the focus, Tab after Tab,
// until the focus comes back to it (at most `maximo`): their names.
inline QStringList Paradas(int maximo = 80) {
    QStringList nombres;
    QWidget* inicio = QApplication::focusWidget();
    for (QWidget* f = inicio; f && nombres.size() < maximo;) {
        nombres << f->objectName();
        QTest::keyClick(f, Qt::Key_Tab);
        f = QApplication::focusWidget();
        if (f == inicio) break;
    }
    return nombres;
}

// Presses Space on the widget that has the focus, as the user does. When
// that opens the context-help window, it is closed with Escape; returns the
// title of the topic it showed ("" when none opened).
inline QString Ayuda_Con_Espacio() {
    struct Mirador : QObject {
        QString titulo;
        bool eventFilter(QObject* objeto, QEvent* evento) override {
            auto* w = qobject_cast<FrmHelpContextual*>(objeto);
            if (w && evento->type() == QEvent::Show && titulo.isEmpty()) {
                titulo = w->findChild<QGroupBox*>(QStringLiteral("FramFrm"))->title();
                // Once its modal loop runs; never left waiting.
                QPointer<FrmHelpContextual> ventana(w);
                QTimer::singleShot(0, w, [ventana] {
                    if (ventana) QTest::keyClick(ventana, Qt::Key_Escape);
                    if (ventana && ventana->isVisible()) ventana->reject();
                });
            }
            return false;
        }
    } mirador;
    qApp->installEventFilter(&mirador);
    if (QWidget* f = QApplication::focusWidget()) QTest::keyClick(f, Qt::Key_Space);
    qApp->removeEventFilter(&mirador);
    Procesar();
    return mirador.titulo;
}

}  // namespace foco
