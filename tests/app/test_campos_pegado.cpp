// Text that reaches a number box of the program other than by its keys: the
// Paste entry of the box's context menu and a drop. It is taken only as the
// keys would have taken it, character by character within the box's limit
// and length; otherwise the box keeps its text. Boxes of every window of
// both levels, the price boxes and an editable list among them.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "test_campos_comun.h"
#include "test_foco_comun.h"

namespace {

using campos_prueba::Ventana;
using N = Formularios::Nivel;

struct Pegado {
    const char* nombre;
    QString texto;
    QString tomado;  // what the box then shows; empty: refused
};

const Pegado kPegados[] = {
    {"letters", QStringLiteral("hola12,5x"), {}},
    {"exponent", QStringLiteral("1e2"), {}},
    {"hugeExponent", QStringLiteral("1e40"), {}},
    {"minus", QStringLiteral("-5"), {}},
    {"blanks", QStringLiteral(" 7 "), {}},
    {"lineEnd", QStringLiteral("7\n"), {}},
    // Above every box's limit (eight integer digits at most).
    {"beyondTheLimit", QStringLiteral("100000000"), {}},
    {"number", QStringLiteral("7,5"), QStringLiteral("7,5")},
    // The point types the separator, as its key does.
    {"withAPoint", QStringLiteral("7.5"), QStringLiteral("7,5")},
};

class PegadoEnCaja : public ::testing::TestWithParam<Ventana>, protected campos_prueba::Ventanas {
protected:
    void SetUp() override { Preparar(); }
    void TearDown() override { Terminar(); }

    // The box, or the text of the editable list, of that name.
    static QLineEdit* Caja(QWidget* w, const char* nombre) {
        const QString n = QString::fromLatin1(nombre);
        if (auto* c = w->findChild<QComboBox*>(n)) return c->lineEdit();
        return w->findChild<QLineEdit*>(n);
    }
};

TEST_P(PegadoEnCaja, TakesOnlyWhatItsKeysWouldTake) {
    const Ventana& v = GetParam();
    QWidget* w = Abrir(v);
    ASSERT_NE(w, nullptr);
    QLineEdit* caja = Caja(w, v.caja);
    ASSERT_NE(caja, nullptr);
    ASSERT_TRUE(caja->isEnabled());
    foco::Dar_Foco(caja, foco::Via::Clic);
    const QString antes = QStringLiteral("12");
    for (const Pegado& p : kPegados) {
        SCOPED_TRACE(p.nombre);
        // Pasted over the whole text, as the focus leaves it selected.
        caja->setText(antes);
        caja->selectAll();
        ASSERT_TRUE(campos_prueba::Pegar_Con_Menu(caja, p.texto)) << "no Paste in the context menu";
        EXPECT_EQ(caja->text(), p.tomado.isEmpty() ? antes : p.tomado);
        // Dropped into the emptied box.
        caja->clear();
        campos_prueba::Soltar(caja, p.texto);
        EXPECT_EQ(caja->text(), p.tomado);
    }
    // A box of limited length takes a text that fills it, not one more
    // character (leading zeros pass the keys' limit). The others have no
    // length of their own: the keys would type as many zeros.
    bool propio = false;
    const int largoPropio = caja->property("largoMaximo").toInt(&propio);
    const int largo = propio ? largoPropio : caja->maxLength();
    if (largo < 100) {
        const QString lleno = QString(largo - 1, QLatin1Char('0')) + QLatin1Char('7');
        caja->setText(antes);
        caja->selectAll();
        ASSERT_TRUE(campos_prueba::Pegar_Con_Menu(caja, QLatin1Char('0') + lleno));
        EXPECT_EQ(caja->text(), antes) << "longer than " << largo;
        caja->selectAll();
        ASSERT_TRUE(campos_prueba::Pegar_Con_Menu(caja, lleno));
        EXPECT_EQ(caja->text(), lleno);
    }
    EXPECT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
}

TEST_P(PegadoEnCaja, TextDroppedAtTheCaretIsJudgedWithWhatStandsBeforeIt) {
    const Ventana& v = GetParam();
    QWidget* w = Abrir(v);
    ASSERT_NE(w, nullptr);
    QLineEdit* caja = Caja(w, v.caja);
    ASSERT_NE(caja, nullptr);
    // At the end of "1,": "555" would leave three decimals, "5" completes
    // the number.
    caja->setText(QStringLiteral("1,"));
    campos_prueba::Soltar(caja, QStringLiteral("555"));
    EXPECT_EQ(caja->text(), QStringLiteral("1,"));
    campos_prueba::Soltar(caja, QStringLiteral("5"));
    EXPECT_EQ(caja->text(), QStringLiteral("1,5"));
    EXPECT_EQ(caja->cursorPosition(), 3);
}

// Ctrl+A selects the whole text of every number box and changes nothing, so
// that what is typed next replaces it.
TEST_P(PegadoEnCaja, CtrlASelectsTheWholeTextAndKeepsIt) {
    const Ventana& v = GetParam();
    QWidget* w = Abrir(v);
    ASSERT_NE(w, nullptr);
    QLineEdit* caja = Caja(w, v.caja);
    ASSERT_NE(caja, nullptr);
    foco::Dar_Foco(caja, foco::Via::Clic);
    caja->setText(QStringLiteral("12,5"));
    caja->setCursorPosition(2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(caja->text(), QStringLiteral("12,5"));
    EXPECT_EQ(caja->selectedText(), QStringLiteral("12,5"));
    // The next key replaces the selection.
    QTest::keyClick(QApplication::focusWidget(), '7');
    EXPECT_EQ(caja->text(), QStringLiteral("7"));
}

class PegadoEnVeces : public ::testing::Test, protected campos_prueba::Ventanas {
protected:
    void SetUp() override { Preparar(); }
    void TearDown() override { Terminar(); }
};

TEST_F(PegadoEnVeces, TheStartMultipleTakesDigitsOnly) {
    QWidget* w = Abrir({"frmBTPantalla17", N::BT, "Text8"});
    ASSERT_NE(w, nullptr);
    w->findChild<QCheckBox*>(QStringLiteral("Check2"))->setChecked(true);
    auto* veces = w->findChild<QLineEdit*>(QStringLiteral("Text8"));
    ASSERT_NE(veces, nullptr);
    ASSERT_TRUE(veces->isEnabled());
    // No context menu to paste from.
    EXPECT_FALSE(campos_prueba::Pegar_Con_Menu(veces, QStringLiteral("5")));
    EXPECT_EQ(veces->text(), QString());
    // The line edit's own editing functions keep to digits too.
    veces->insert(QStringLiteral("x"));
    EXPECT_EQ(veces->text(), QString());
    veces->insert(QStringLiteral("7"));
    EXPECT_EQ(veces->text(), QStringLiteral("7"));
}

TEST_F(PegadoEnVeces, CtrlASelectsTheWholeStartMultiple) {
    QWidget* w = Abrir({"frmBTPantalla17", N::BT, "Text8"});
    ASSERT_NE(w, nullptr);
    w->findChild<QCheckBox*>(QStringLiteral("Check2"))->setChecked(true);
    auto* veces = w->findChild<QLineEdit*>(QStringLiteral("Text8"));
    ASSERT_NE(veces, nullptr);
    foco::Dar_Foco(veces, foco::Via::Clic);
    // A box of one digit.
    veces->setText(QStringLiteral("7"));
    veces->setCursorPosition(1);
    QTest::keyClick(veces, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(veces->text(), QStringLiteral("7"));
    EXPECT_EQ(veces->selectedText(), QStringLiteral("7"));
}

const Ventana kCajas[] = {
    {"frmBTPantalla16", N::BT, "Text2"},   // rated current of the protection
    {"frmBTPantalla16", N::BT, "Combo1"},  // breaking capacity: an editable list
    {"frmBTPantalla17", N::BT, "Text1"},   // power factor
    {"frmBTPantalla17", N::BT, "Text2"},   // current per conductor
    {"frmBTPantallaMotorElectrico", N::BT, "Text2"},
    {"frmBTPantalla19", N::BT, "Text1"},  // conductor length
    {"frmBTPantallaCaidaTensionAdmisible", N::BT, "Text1"},
    {"frmBTPantalla24", N::BT, "Text1"},  // a box that limits only typing
    {"frmBTPantalla23", N::BT, "Text3"},
    {"frmBTPantalla25", N::BT, "Text1"},  // section price
    {"frmBTPantallaPreciosCables", N::BT, "Text1"},
    {"frmMTPantalla06", N::MT, "Text2"},
    {"frmMTPantalla07", N::MT, "Text2"},
    {"frmMTPantallaMotorElectrico", N::MT, "Text2"},
    {"frmMTPantalla09", N::MT, "Text1"},
    {"frmMTPantallaCaidaTensionAdmisible", N::MT, "Text1"},
    {"frmMTPantallaCalculoSeccion", N::MT, "Text1"},
    {"frmMTPantalla12", N::MT, "Text1"},
    {nullptr, N::BT, "Text1"},  // the price list
};

INSTANTIATE_TEST_SUITE_P(EveryWindow, PegadoEnCaja, ::testing::ValuesIn(kCajas),
                         [](const auto& info) { return campos_prueba::Nombre(info.param); });

}  // namespace
