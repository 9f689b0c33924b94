// The screen frame itself, on small screens of the test's own: the collected
// field checks, the navigation guard, dialogs over a step, the numeric field
// handlers, enabling and disabling fields, the breadcrumb's bounds, and the
// real screens' texts fitting their controls.
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "camposnumericos.h"
#include "test_foco_comun.h"
#include "test_wizard_comun.h"

using namespace wt;
using Formularios::Pantalla;

namespace {

const QString kPaso = QStringLiteral("frmPruebaPaso");
const QString kDialogo = QStringLiteral("frmPruebaDialogo");

// A step with three numeric fields whose checks fail while they are empty or
// hold zero.
class PasoPrueba : public PantallaAsistente {
public:
    PasoPrueba() : PantallaAsistente({kPaso, Nivel::BT, Tipo::Paso, QStringLiteral("Prueba")}) {
        for (int i = 1; i <= 3; ++i) {
            auto* t = new QLineEdit(Contenido());
            t->setObjectName(QStringLiteral("Text%1").arg(i));
            Disposicion()->addWidget(t);
            Campo_Numerico(t, i == 3 ? 1 : 4);
        }
        auto* c = new QComboBox(Contenido());
        c->setObjectName(QStringLiteral("Combo1"));
        c->setEditable(true);
        Disposicion()->addWidget(c);
        Campo_Numerico(c, 3);
        // The two fields whose focus handling is their own.
        auto* t4 = new QLineEdit(Contenido());
        t4->setObjectName(QStringLiteral("Text4"));
        Disposicion()->addWidget(t4);
        campos::Numero_Sin_Normalizar(t4, 3, QStringLiteral("##0.00"));
        auto* t5 = new QLineEdit(Contenido());
        t5->setObjectName(QStringLiteral("Text5"));
        Disposicion()->addWidget(t5);
        campos::Solo_Digitos(t5);
        // Three options side by side, the last field of the step.
        auto* fila = new QHBoxLayout;
        Disposicion()->addLayout(fila);
        Crear_Opciones(QStringLiteral("Option1"),
                       {QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")}, Contenido(), fila,
                       false);
    }
    static int& Tomas() {
        static int n = 0;
        return n;
    }
    void Tomar_Datos() override { ++Tomas(); }
    static std::vector<int>& Clics() {
        static std::vector<int> c;
        return c;
    }
    void Opcion_Click(const QString&, int indice) override { Clics().push_back(indice); }
    using PantallaAsistente::Deshabilitar;
    using PantallaAsistente::Elegir_Opcion;
    using PantallaAsistente::Habilitar;
    using PantallaAsistente::Mascara_Digitos;
    using PantallaAsistente::Opcion_Elegida;

protected:
    void Comprobar(QString& m) override {
        for (int i = 1; i <= 3; ++i) {
            auto* t = findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i));
            if (t->text().isEmpty())
                Agregar_Mensaje(m, QStringLiteral("Falta el valor %1.").arg(i), t);
            else if (t->text() == QStringLiteral("0,00"))
                Agregar_Mensaje(m, QStringLiteral("El valor %1 no puede ser cero.").arg(i), t);
        }
    }
    std::vector<Ruta> Rutas_Siguientes() const override {
        return {Hacia(QStringLiteral("frmBTPantalla14"), QStringLiteral("frmBTPantalla16")),
                Hacia(QStringLiteral("frmPruebaNoExiste"))};
    }
    QStringList Anteriores() const override { return {QStringLiteral("frmBTPantalla03")}; }
};

// A dialog of the low-voltage level with one check.
class DialogoPrueba : public PantallaAsistente {
public:
    DialogoPrueba()
        : PantallaAsistente({kDialogo, Nivel::BT, Tipo::Dialogo, QStringLiteral("Diálogo"), false, false, true}) {
        auto* c = new QCheckBox(QStringLiteral("Aceptable"), Contenido());
        c->setObjectName(QStringLiteral("Check1"));
        Disposicion()->addWidget(c);
    }
    static int& Tomas() {
        static int n = 0;
        return n;
    }
    void Tomar_Datos() override { ++Tomas(); }

protected:
    void Comprobar(QString& m) override {
        if (auto* c = findChild<QCheckBox*>(QStringLiteral("Check1")); !c->isChecked())
            Agregar_Mensaje(m, QStringLiteral("No."), c);
    }
};

class Marco : public Asistente {
protected:
    void SetUp() override {
        Asistente::SetUp();
        PasoPrueba::Tomas() = 0;
        PasoPrueba::Clics().clear();
        DialogoPrueba::Tomas() = 0;
        // From the cable choice to the test step.
        Iniciar_Simplificado();
        Clic("imgAceptar");
        Opcion("Option1", 5);
        Clic("imgSiguiente");
        ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla14"));
        asistente::Objeto_Pantalla(QStringLiteral("frmBTPantalla14")).strfrmSiguiente = kPaso;
        paso_ = asistente::Mostrar(kPaso);
        asistente::Objeto_Pantalla(kPaso).strfrmAnterior = QStringLiteral("frmBTPantalla03");
        Procesar_Borrados();
        g.mensajes.clear();
    }

    QLineEdit* Texto(int i) { return Control<QLineEdit>(QStringLiteral("Text%1").arg(i)); }
    static void Foco(QWidget* w, QEvent::Type tipo) {
        QFocusEvent e(tipo, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    }

    asistente::Sustituto paso{kPaso, [] { return new PasoPrueba; }};
    asistente::Sustituto dialogo{kDialogo, [] { return new DialogoPrueba; }};
    PantallaAsistente* paso_ = nullptr;
};

TEST_F(Marco, ShowingAStepUnloadsTheOtherScreenOfItsWizard) {
    EXPECT_EQ(Nombre_Actual(), kPaso);
    EXPECT_EQ(asistente::Cargada(QStringLiteral("frmBTPantalla14")), nullptr);
    // The step pushed its place after the cable choice (it has no title).
    EXPECT_EQ(General::BT().intPasoBT, 2);
    EXPECT_EQ(Resaltada(), 2);
    EXPECT_EQ(Migas().size(), 2);
}

TEST_F(Marco, FailedChecksShowOneBoxWithEveryMessageAndChangeNothing) {
    Texto(2)->setText(QStringLiteral("5"));
    const QStringList migas = Migas();
    Clic("imgSiguiente");
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Falta el valor 1.\n\rFalta el valor 3.\n\r"));
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(g.mensajes[0].titulo, QStringLiteral("Corvana - Tarvix 2.0"));
    EXPECT_EQ(PasoPrueba::Tomas(), 0);
    EXPECT_EQ(Nombre_Actual(), kPaso);
    EXPECT_EQ(Migas(), migas);
}

// After the refusal box the focus goes to the first box its messages name,
// with its whole text selected, so that typing replaces it (an empty box
// gets the focus as it does from Tab); a box that cannot take the focus is
// passed over. Siguiente is pressed from the keyboard, where the focus
// would otherwise stay.
TEST_F(Marco, AfterARefusalTheFirstBoxNamedHasTheFocusWithItsTextSelected) {
    struct Caso {
        const char* textos[3];
        bool segundaApagada;
        int foco;  // the box that gets it: Text<foco>
    };
    const Caso casos[] = {
        {{"", "", ""}, false, 1},
        {{"5,00", "", ""}, false, 2},
        {{"5,00", "", ""}, true, 3},
        {{"", "7,00", "12,50"}, false, 1},
        // Boxes refused for what they hold.
        {{"5,00", "0,00", ""}, false, 2},
        {{"0,00", "7,00", "12,50"}, false, 1},
        {{"5,00", "0,00", "0,00"}, true, 3},
    };
    // The focus waits on Siguiente, so that no box is filled by leaving it.
    auto* siguiente = Control<QWidget>(QStringLiteral("imgSiguiente"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.foco);
        foco::Esperar_En(siguiente);
        for (int i = 1; i <= 3; ++i) {
            Texto(i)->setText(QString::fromLatin1(c.textos[i - 1]));
            Texto(i)->setCursorPosition(0);
        }
        Texto(2)->setEnabled(!c.segundaApagada);
        g.mensajes.clear();
        foco::Pulsar(siguiente);
        EXPECT_EQ(g.mensajes.size(), 1u);
        EXPECT_EQ(Nombre_Actual(), kPaso);
        EXPECT_TRUE(foco::Enfocado(Texto(c.foco)));
        // A box that held text still holds it, all of it selected.
        if (const QString antes = QString::fromLatin1(c.textos[c.foco - 1]); !antes.isEmpty()) {
            EXPECT_EQ(Texto(c.foco)->selectedText(), antes);
        }
        Texto(2)->setEnabled(true);
    }
}

// The refused box may already have the focus: a figure typed, then
// Siguiente pressed without the focus leaving the box (the button takes no
// focus from a click). No focus event comes to select the text then: the
// refusal selects it itself, so that typing replaces the refused figure.
TEST_F(Marco, ARefusedBoxThatHadTheFocusHasItsTextSelected) {
    auto* siguiente = Control<QAbstractButton>(QStringLiteral("imgSiguiente"));
    for (int refusada = 1; refusada <= 3; ++refusada) {
        SCOPED_TRACE(refusada);
        for (int i = 1; i <= 3; ++i) Texto(i)->setText(QStringLiteral("5,00"));
        Texto(refusada)->clear();
        foco::Esperar_En(Texto(refusada));
        foco::Procesar();
        foco::Escribir(QStringLiteral("0.00"));
        ASSERT_EQ(Texto(refusada)->text(), QStringLiteral("0,00"));
        ASSERT_FALSE(Texto(refusada)->hasSelectedText());
        g.mensajes.clear();
        siguiente->click();
        foco::Procesar();
        EXPECT_EQ(g.textos(), QStringList{QStringLiteral("El valor %1 no puede ser cero.\n\r").arg(refusada)});
        EXPECT_EQ(Nombre_Actual(), kPaso);
        EXPECT_EQ(QApplication::focusWidget(), Texto(refusada));
        EXPECT_EQ(Texto(refusada)->selectedText(), QStringLiteral("0,00"));
        foco::Escribir(QStringLiteral("7"));
        EXPECT_EQ(Texto(refusada)->text(), QStringLiteral("7"));
    }
}

// A message that names no box: the focus goes to the control it names.
TEST_F(Marco, AfterARefusalNamingNoBoxTheControlNamedHasTheFocus) {
    PantallaAsistente* d = asistente::Mostrar(kDialogo);
    ASSERT_NE(d, nullptr);
    foco::Pulsar(d->imgAceptar());
    EXPECT_EQ(g.textos(), QStringList{QStringLiteral("No.\n\r")});
    EXPECT_TRUE(foco::Enfocado(d->findChild<QCheckBox*>(QStringLiteral("Check1"))));
}

TEST_F(Marco, AnUnknownRouteOrPredecessorKeepsTheScreen) {
    for (int i = 1; i <= 3; ++i) Texto(i)->setText(QStringLiteral("1"));
    for (const QString& destino : {QStringLiteral("frmPruebaNoExiste"), QStringLiteral("frmNoListada")}) {
        g.mensajes.clear();
        asistente::Objeto_Pantalla(kPaso).strfrmSiguiente = destino;
        Clic("imgSiguiente");
        ASSERT_EQ(g.mensajes.size(), 1u);
        EXPECT_EQ(g.mensajes[0].texto, asistente::kErrorPantalla);
        EXPECT_EQ(Nombre_Actual(), kPaso);
    }
    g.mensajes.clear();
    asistente::Objeto_Pantalla(kPaso).strfrmAnterior = QStringLiteral("frmBTPantalla13");
    Clic("imgAnterior");
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(Nombre_Actual(), kPaso);
    // A listed and existing route goes on, with the successor it gives.
    asistente::Objeto_Pantalla(kPaso).strfrmSiguiente = QStringLiteral("frmBTPantalla14");
    Clic("imgSiguiente");
    EXPECT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla14"));
    EXPECT_EQ(asistente::Objeto_Pantalla(QStringLiteral("frmBTPantalla14")).strfrmAnterior, kPaso);
    EXPECT_EQ(asistente::Objeto_Pantalla(QStringLiteral("frmBTPantalla14")).strfrmSiguiente,
              QStringLiteral("frmBTPantalla16"));
}

TEST_F(Marco, DialogsStayOpenOnAFailedCheckAndCloseWithTheirCalculation) {
    PantallaAsistente* d = asistente::Mostrar(kDialogo);
    ASSERT_NE(d, nullptr);
    EXPECT_NE(asistente::Cargada(kPaso), nullptr);  // the step under it stays
    EXPECT_EQ(d->imgCancelar()->objectName(), QStringLiteral("imgCancelar"));
    d->imgAceptar()->click();
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("No.\n\r"));
    EXPECT_EQ(DialogoPrueba::Tomas(), 0);
    EXPECT_EQ(asistente::Cargada(kDialogo), d);
    d->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    d->imgAceptar()->click();
    EXPECT_EQ(DialogoPrueba::Tomas(), 1);
    EXPECT_EQ(asistente::Cargada(kDialogo), nullptr);
    EXPECT_NE(asistente::Cargada(kPaso), nullptr);

    // Cancelar of the step ends the calculation and takes the dialog with it.
    asistente::Mostrar(kDialogo);
    Procesar_Borrados();
    Clic("imgCancelar");
    EXPECT_TRUE(asistente::Cargadas(Formularios::Nivel::BT).isEmpty());
    EXPECT_TRUE(General::Dialogos_Abiertos(Formularios::Nivel::BT).isEmpty());
}

TEST_F(Marco, NumericFieldsFormatOnFocusAndOnLeaving) {
    QLineEdit* t1 = Texto(1);
    Foco(t1, QEvent::FocusIn);
    EXPECT_EQ(t1->text(), QStringLiteral("0,00"));
    EXPECT_EQ(t1->selectedText(), QStringLiteral("0,00"));
    t1->setText(QStringLiteral("12,5"));
    Foco(t1, QEvent::FocusOut);
    EXPECT_EQ(t1->text(), QStringLiteral("12,50"));
    // The key filter: "." types the locale's separator, the limit is 9999.99.
    t1->clear();
    for (QChar ch : QStringLiteral("12345.678")) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(t1, &k);
    }
    EXPECT_EQ(t1->text(), QStringLiteral("1234,67"));
    // A field with one integer digit uses the mask "0.00"; text that is no
    // number stays as it is.
    QLineEdit* t3 = Texto(3);
    t3->setText(QStringLiteral("7"));
    Foco(t3, QEvent::FocusOut);
    EXPECT_EQ(t3->text(), QStringLiteral("7,00"));
    // The text part of an editable list.
    auto* combo = Control<QComboBox>(QStringLiteral("Combo1"));
    Foco(combo, QEvent::FocusIn);
    EXPECT_EQ(combo->currentText(), QStringLiteral("0,00"));
    combo->setEditText(QStringLiteral("3,1"));
    Foco(combo, QEvent::FocusOut);
    EXPECT_EQ(combo->currentText(), QStringLiteral("3,10"));
    // A focus change caused by another window does not format the text;
    // coming back selects it whole all the same.
    t1->setText(QStringLiteral("5"));
    QFocusEvent e(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(t1, &e);
    EXPECT_EQ(t1->text(), QStringLiteral("5"));
    t1->setCursorPosition(0);
    QFocusEvent vuelve(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(t1, &vuelve);
    EXPECT_EQ(t1->text(), QStringLiteral("5"));
    EXPECT_EQ(t1->selectedText(), QStringLiteral("5"));
}

TEST_F(Marco, EveryNumericFieldIsWhollySelectedHoweverItGetsTheFocus) {
    struct Caso {
        const char* campo;
        const char* antes;    // the value in the field
        const char* despues;  // after the focus and the key "2"
    };
    // The frame's fields (text and list), a field that keeps an empty text
    // on focus, and a digits-only field (shown "0" on focus).
    const Caso casos[] = {
        {"Text2", "16,00", "2"}, {"Combo1", "16,00", "2"}, {"Text4", "16,00", "2"}, {"Text5", "16", "2"}};
    for (const Caso& c : casos) {
        for (foco::Via via : {foco::Via::Clic, foco::Via::Tab, foco::Via::TrasMensaje}) {
            SCOPED_TRACE(std::string(c.campo) + " / " + foco::Nombre(via));
            QWidget* campo = Control<QWidget>(QString::fromLatin1(c.campo));
            ASSERT_NE(campo, nullptr);
            foco::Texto_De(campo)->setText(QString::fromLatin1(c.antes));
            foco::Dar_Foco(campo, via);
            ASSERT_EQ(QApplication::focusWidget(), campo);
            EXPECT_EQ(foco::Texto_De(campo)->selectedText(), QString::fromLatin1(c.antes));
            foco::Escribir(QStringLiteral("2"));
            EXPECT_EQ(foco::Texto(campo), QString::fromLatin1(c.despues));
        }
    }
}

TEST_F(Marco, MasksHaveOneHashLessThanTheIntegerDigits) {
    const std::pair<int, const char*> casos[] = {{1, "0.00"},     {2, "#0.00"},      {3, "##0.00"},     {4, "###0.00"},
                                                 {5, "####0.00"}, {7, "######0.00"}, {8, "#######0.00"}};
    for (const auto& [n, mascara] : casos) EXPECT_EQ(PasoPrueba::Mascara_Digitos(n), QString::fromLatin1(mascara)) << n;
}

TEST_F(Marco, FieldsAreEnabledAndDisabledByName) {
    auto* p = static_cast<PasoPrueba*>(asistente::Cargada(kPaso));
    QLineEdit* t2 = Texto(2);
    t2->setText(QStringLiteral("8"));
    p->Deshabilitar(QStringLiteral("Text2"));
    EXPECT_FALSE(t2->isEnabled());
    EXPECT_EQ(t2->text(), QStringLiteral("8"));
    EXPECT_EQ(t2->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    p->Habilitar(QStringLiteral("Text2"));
    EXPECT_TRUE(t2->isEnabled());
    EXPECT_EQ(t2->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    p->Deshabilitar(QStringLiteral("Text2"), true);
    EXPECT_EQ(t2->text(), QString());
    p->Deshabilitar(QStringLiteral("Combo1"));
    EXPECT_FALSE(Control<QComboBox>(QStringLiteral("Combo1"))->isEnabled());
    p->Deshabilitar(QStringLiteral("NoExiste"));  // nothing happens
}

TEST_F(Marco, TheBreadcrumbIndexMayLeaveItsRangeWithoutHarm) {
    for (int i = 1; i <= 3; ++i) Texto(i)->setText(QStringLiteral("1"));
    General::BT().intPasoBT = 14;
    asistente::Objeto_Pantalla(kPaso).strfrmSiguiente = QStringLiteral("frmBTPantalla14");
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla14"));
    EXPECT_EQ(General::BT().intPasoBT, 15);
    EXPECT_EQ(Resaltada(), -1);
    // Back from there: the step beyond the list goes, the last label is marked.
    asistente::Objeto_Pantalla(QStringLiteral("frmBTPantalla14")).strfrmAnterior = QStringLiteral("frmBTPantalla04");
    Clic("imgAnterior");
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla04"));
    EXPECT_EQ(General::BT().intPasoBT, 14);
    EXPECT_EQ(Resaltada(), 14);
}

// Tab from the step's first field: every field, then the frame's buttons,
// then back to the first field; the option group is one stop, its checked
// option.
TEST_F(Marco, TabReachesEveryFieldThenTheButtonsOfTheFrame) {
    auto* p = static_cast<PasoPrueba*>(asistente::Cargada(kPaso));
    ASSERT_NE(p, nullptr);
    // Coming in from outside the step, Tab reaches its first field first.
    QWidget* entrada = p->parentWidget()->nextInFocusChain();
    while (entrada && !(entrada->focusPolicy() & Qt::TabFocus)) entrada = entrada->nextInFocusChain();
    EXPECT_EQ(entrada, Texto(1));
    foco::Activar(p);
    // The wizard put the focus on the first field when it showed the step.
    EXPECT_EQ(QApplication::focusWidget(), Texto(1));
    p->Elegir_Opcion(QStringLiteral("Option1"), 1);
    QStringList paradas;
    for (int i = 0; i < 11; ++i) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr) << i;
        paradas << f->objectName();
        QTest::keyClick(f, Qt::Key_Tab);
    }
    EXPECT_EQ(paradas, (QStringList{"Text1", "Text2", "Text3", "Combo1", "Text4", "Text5", "Option1(1)", "imgAnterior",
                                    "imgSiguiente", "imgCancelar", "Text1"}));
    // Backwards from the second button: the first one, then the last field.
    Control<QWidget>(QStringLiteral("imgSiguiente"))->setFocus(Qt::TabFocusReason);
    QStringList atras;
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        atras << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(atras, (QStringList{"imgAnterior", "Option1(1)"}));
}

// In the option group the arrows move the check (and its handling runs);
// Tab then leaves the group from the checked option.
TEST_F(Marco, TheArrowsMoveTheCheckOfAnOptionGroup) {
    auto* p = static_cast<PasoPrueba*>(asistente::Cargada(kPaso));
    foco::Activar(p);
    Texto(5)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Texto(5), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Control<QWidget>(QStringLiteral("Option1(0)")));
    PasoPrueba::Clics().clear();
    const std::pair<Qt::Key, int> pasos[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1}};
    for (const auto& [tecla, opcion] : pasos) {
        QTest::keyClick(QApplication::focusWidget(), tecla);
        EXPECT_EQ(p->Opcion_Elegida(QStringLiteral("Option1")), opcion);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Option1(%1)").arg(opcion));
    }
    EXPECT_EQ(PasoPrueba::Clics(), (std::vector<int>{1, 2, 1}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Control<QWidget>(QStringLiteral("imgAnterior")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), Control<QWidget>(QStringLiteral("Option1(1)")));
}

// The cable grid is one Tab stop: it has the focus when its step shows,
// the arrows choose a row, and Tab leaves it for the next stop.
TEST_F(Marco, TheArrowsChooseTheCableAndTabLeavesTheGrid) {
    for (int i = 1; i <= 3; ++i) Texto(i)->setText(QStringLiteral("1"));
    asistente::Objeto_Pantalla(kPaso).strfrmSiguiente = QStringLiteral("frmBTPantalla14");
    Clic("imgSiguiente");
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla14"));
    auto* grilla = Control<QTableWidget>(QStringLiteral("mfgCables"));
    ASSERT_NE(grilla, nullptr);
    ASSERT_GT(grilla->rowCount(), 2);
    foco::Activar(grilla);
    ASSERT_EQ(QApplication::focusWidget(), grilla);
    const int fila = grilla->currentRow();
    QTest::keyClick(grilla, Qt::Key_Down);
    EXPECT_EQ(grilla->currentRow(), fila + 1);
    QTest::keyClick(grilla, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), grilla);
    EXPECT_EQ(grilla->currentRow(), fila + 1);
}

// A frame button with the focus shows a mark; Return in a number box still
// only keeps its value (it presses nothing).
TEST_F(Marco, AFocusedButtonIsMarkedAndReturnInABoxPressesNothing) {
    auto* b = Control<BotonImagen>(QStringLiteral("imgSiguiente"));
    foco::Activar(b);
    Texto(1)->setFocus(Qt::TabFocusReason);
    foco::Procesar();
    const QImage sinFoco = b->grab().toImage();
    b->setFocus(Qt::TabFocusReason);
    foco::Procesar();
    ASSERT_TRUE(b->hasFocus());
    EXPECT_NE(b->grab().toImage(), sinFoco);

    for (int i = 1; i <= 3; ++i) Texto(i)->setText(QStringLiteral("1"));
    Texto(1)->setText(QStringLiteral("5,00"));
    foco::Dar_Foco(Texto(1), foco::Via::Tab);
    QTest::keyClick(Texto(1), Qt::Key_Return);
    EXPECT_EQ(Nombre_Actual(), kPaso);
    EXPECT_EQ(Texto(1)->text(), QStringLiteral("5,00"));
    EXPECT_TRUE(g.mensajes.empty());
}

// Space, Return and the keypad's Enter press each button of the frame that
// has the focus; another key does not.
struct CasoTecla {
    const char* boton;
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
    const char* despues;  // the screen shown afterwards ("" none: the calculation ended)
};

// The case as the test list names it: the button and the key.
void PrintTo(const CasoTecla& c, std::ostream* os) {
    *os << c.boton << " " << QKeySequence(c.tecla).toString().toStdString();
}

class TeclasDelMarco : public Marco, public ::testing::WithParamInterface<CasoTecla> {};

TEST_P(TeclasDelMarco, TheKeyPressesTheButtonThatHasTheFocus) {
    const CasoTecla& c = GetParam();
    for (int i = 1; i <= 3; ++i) Texto(i)->setText(QStringLiteral("1"));
    asistente::Objeto_Pantalla(kPaso).strfrmSiguiente = QStringLiteral("frmBTPantalla14");
    auto* b = Control<BotonImagen>(QString::fromLatin1(c.boton));
    foco::Activar(b);
    // Tab from the last field, as far as the button.
    Control<QWidget>(QStringLiteral("Option1(0)"))->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3 && QApplication::focusWidget() != b; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), b);
    // A letter presses nothing.
    QTest::keyClick(b, Qt::Key_A);
    Procesar_Borrados();
    ASSERT_EQ(Nombre_Actual(), kPaso);
    QTest::keyClick(b, c.tecla, c.modificadores);
    Procesar_Borrados();
    if (*c.despues) {
        EXPECT_EQ(Nombre_Actual(), QString::fromLatin1(c.despues));
    } else {
        EXPECT_TRUE(asistente::Cargadas(Formularios::Nivel::BT).isEmpty());
    }
    EXPECT_TRUE(g.mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryKey, TeclasDelMarco,
                         ::testing::Values(CasoTecla{"imgSiguiente", Qt::Key_Space, Qt::NoModifier, "frmBTPantalla14"},
                                           CasoTecla{"imgSiguiente", Qt::Key_Return, Qt::NoModifier, "frmBTPantalla14"},
                                           CasoTecla{"imgSiguiente", Qt::Key_Enter, Qt::KeypadModifier,
                                                     "frmBTPantalla14"},
                                           CasoTecla{"imgAnterior", Qt::Key_Space, Qt::NoModifier, "frmBTPantalla03"},
                                           CasoTecla{"imgAnterior", Qt::Key_Return, Qt::NoModifier, "frmBTPantalla03"},
                                           CasoTecla{"imgCancelar", Qt::Key_Space, Qt::NoModifier, ""},
                                           CasoTecla{"imgCancelar", Qt::Key_Return, Qt::NoModifier, ""}));

// A double click on Siguiente moves on one step: its second press lands on
// the next step's Siguiente, at the same place, and presses nothing. A
// later click there is a press of its own.
TEST_F(Marco, ADoubleClickOnSiguienteMovesOnOneStep) {
    for (int i = 1; i <= 3; ++i) Texto(i)->setText(QStringLiteral("1"));
    asistente::Objeto_Pantalla(kPaso).strfrmSiguiente = QStringLiteral("frmBTPantalla14");
    auto* b = Control<BotonImagen>(QStringLiteral("imgSiguiente"));
    foco::Activar(b);
    QWindow* ventana = b->window()->windowHandle();
    ASSERT_NE(ventana, nullptr);
    const QPoint lugar = ventana->mapFromGlobal(b->mapToGlobal(b->rect().center()));
    QTest::mouseDClick(ventana, Qt::LeftButton, Qt::NoModifier, lugar);
    Procesar_Borrados();
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla14"));
    // The next step's Siguiente is where the first one was.
    auto* siguiente = Control<BotonImagen>(QStringLiteral("imgSiguiente"));
    ASSERT_EQ(ventana->mapFromGlobal(siguiente->mapToGlobal(siguiente->rect().center())), lugar);
    EXPECT_EQ(PasoPrueba::Tomas(), 1);
    EXPECT_TRUE(g.mensajes.empty());
    // A click of its own presses it: on to the supply step.
    QTest::mouseClick(ventana, Qt::LeftButton, Qt::NoModifier, lugar);
    Procesar_Borrados();
    EXPECT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla16"));
}

// A box that the next step's load shows stands over the wizard: the step
// that moved on is still in sight until the next one shows, and goes then.
TEST_F(Marco, ABoxOfTheNextStepsLoadStandsOverTheWizard) {
    for (int i = 1; i <= 3; ++i) Texto(i)->setText(QStringLiteral("1"));
    // The cable step's place, with a load that shows a box.
    const QString kAvisa = QStringLiteral("frmBTPantalla14");
    class PasoQueAvisa : public PantallaAsistente {
    public:
        explicit PasoQueAvisa(const QString& nombre) : PantallaAsistente({nombre, Nivel::BT, Tipo::Paso, QString()}) {}

    protected:
        void Preparar() override { msg::Mostrar(QStringLiteral("Falla."), msg::Icono::Critico, msg::kTitulo); }
    };
    asistente::Sustituto avisa{QStringLiteral("frmBTPantalla14"), [kAvisa] { return new PasoQueAvisa(kAvisa); }};
    QStringList visibles;  // the wizard windows in sight while the box is up
    const msg::Presentador anterior = msg::InstalarPresentador([this, &visibles](const msg::Mensaje&) {
        for (QMdiSubWindow* sub : mdi->Area()->subWindowList())
            if (sub->isVisible()) visibles << sub->widget()->objectName();
        return msg::Respuesta::Aceptar;
    });
    asistente::Objeto_Pantalla(kPaso).strfrmSiguiente = QStringLiteral("frmBTPantalla14");
    Control<BotonImagen>(QStringLiteral("imgSiguiente"))->click();
    msg::InstalarPresentador(anterior);
    EXPECT_EQ(visibles, QStringList{kPaso});
    // Afterwards only the next step is in sight.
    QStringList despues;
    for (QMdiSubWindow* sub : mdi->Area()->subWindowList())
        if (sub->isVisible()) despues << sub->widget()->objectName();
    EXPECT_EQ(despues, QStringList{kAvisa});
    Procesar_Borrados();
}

// Every text of the real screens fits its control: nothing is cut.
class Textos : public Asistente {
protected:
    void Revisar(const QString& pantalla) {
        PantallaAsistente* p = Actual();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->Nombre(), pantalla);
        int revisados = 0;
        for (QWidget* w : p->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const bool texto = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                               qobject_cast<QComboBox*>(w) || qobject_cast<QGroupBox*>(w);
            if (!texto) continue;
            ++revisados;
            if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap()) {
                EXPECT_GE(l->height(), l->heightForWidth(l->width()))
                    << pantalla.toStdString() << " " << w->objectName().toStdString();
                continue;
            }
            EXPECT_GE(w->width(), w->minimumSizeHint().width())
                << pantalla.toStdString() << " " << w->objectName().toStdString();
            EXPECT_GE(w->height(), w->minimumSizeHint().height())
                << pantalla.toStdString() << " " << w->objectName().toStdString();
        }
        // The banner, the breadcrumb labels of a step, the buttons and the screen's own.
        EXPECT_GT(revisados, p->TipoPantalla() == PantallaAsistente::Tipo::Aviso ? 4 : 19) << pantalla.toStdString();
    }
};

TEST_F(Textos, EveryScreenOfTheFirstStepsShowsItsTextsWhole) {
    Iniciar_Simplificado();
    Revisar(QStringLiteral("frmBTPantalla02"));
    General::BT().bolCalculoSimplificadoBT = false;
    Clic("imgAceptar");
    Revisar(QStringLiteral("frmBTPantalla03"));
    // Through every screen of a building installation and back.
    const std::vector<std::pair<const char*, int>> ruta = {{"frmBTPantalla03", 2},
                                                           {"frmBTPantallaCondicionesUtilizacion", -1},
                                                           {"frmBTPantalla05", 0},
                                                           {"frmBTPantalla08", 0}};
    for (const auto& [pantalla, opcion] : ruta) {
        Revisar(QString::fromLatin1(pantalla));
        if (opcion >= 0) Opcion("Option1", opcion);
        Clic("imgSiguiente");
    }
    Revisar(QStringLiteral("frmBTPantalla14"));
    Clic("imgAnterior");
    Clic("imgAnterior");
    for (int o = 1; o <= 3; ++o) {
        Opcion("Option1", o);
        Clic("imgSiguiente");
        Revisar(Nombre_Actual());
        Clic("imgAnterior");
    }
    Clic("imgAnterior");
    Clic("imgAnterior");
    Opcion("Option1", 0);
    Clic("imgSiguiente");
    Clic("imgSiguiente");
    Revisar(QStringLiteral("frmBTPantalla04"));
}

}  // namespace
