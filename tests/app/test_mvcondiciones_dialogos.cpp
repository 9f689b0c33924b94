// The two dialogs of the medium-voltage conditions screen: admissible
// voltage drops (checks, hand-over, kept values, project rows) and grouping
// (arrangements and questions from the shipped catalogue, the engine inputs
// of every arrangement, the factor the engine computes from the catalogue,
// kept choices and project rows).
#include "test_mvcondiciones_comun.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <filesystem>

#include "frmmtpantallaagrupamiento.h"
#include "frmmtpantallacaidatensionadmisible.h"
#include "test_foco_comun.h"

namespace {

using mvc::PantallasMT;

// The same string opens the dialog through asistente::Mostrar and finds its visited flag through
// Formularios::Pantalla. Cargada is given narrow literals in these tests, so a renamed dialog has
// to be changed there too.
const QString kCaida = QStringLiteral("frmMTPantallaCaidaTensionAdmisible");
const QString kAgr = QStringLiteral("frmMTPantallaAgrupamiento");

// Base of the dialog tests. Its helpers put the motor flag, the calculation number and the
// recording engine in place before a dialog is shown, because what a dialog offers on opening
// depends on them: the start drop on the motor flag, the arrangements on the number.
class DialogosMT : public PantallasMT {
protected:
    // The two drops live in static storage of the dialog class and outlast the dialog that took
    // them. They are reset before the base clean-up, or the next test would open the dialog with
    // the previous test's figures in its boxes.
    void TearDown() override {
        FrmMTPantallaCaidaTensionAdmisible::dblCaidaPermanente().reset();
        FrmMTPantallaCaidaTensionAdmisible::dblCaidaArranque().reset();
        PantallasMT::TearDown();
    }
    // Opens the drops dialog with or without a motor load. The flag is written first because the
    // dialog reads it while opening: Text2 is switched off and empty when there is no motor.
    PantallaAsistente* Caida(bool motor) {
        General::MT().bolCargaMotorMT = motor;
        // An engine is made only when there is none, so a test that created its own recorder
        // beforehand can go on reading its calls.
        if (!Motor()) Nuevo_Motor();
        return asistente::Mostrar(kCaida);
    }
    // The grouping dialog over the conditions screen of a calculation number.
    FrmMTPantallaAgrupamiento* Agrupamiento(const char* numero, bool conPantalla = true) {
        // The method is set before the engine and the screens, since the arrangements offered
        // follow from it: six for 21.1, one for 21.5, none for 21.3.
        Metodo(numero);
        mvc::MotorGrabador* m = Motor() ? Motor() : Nuevo_Motor();
        // Calculation number against the engine's type, for example 21.4 gives 214. The lookup
        // uses at(), so a number outside 21.1 to 21.6 throws and fails the test instead of sending
        // a type of zero.
        static const std::map<std::string, std::int32_t> tipos = {{"21.1", 211}, {"21.2", 212}, {"21.3", 213},
                                                                  {"21.4", 214}, {"21.5", 215}, {"21.6", 216}};
        m->put_TipoCalculo(tipos.at(numero));
        // The conditions screen is opened just once and reused by later calls in the same test.
        // With conPantalla false it is left out, which is how the dialog is tested with no screen
        // to receive its factor.
        if (conPantalla && !Cargada("frmMTPantalla09")) Condiciones();
        // The cast gives null when no grouping dialog came up, so callers that go on to use the
        // pointer assert it first.
        return dynamic_cast<FrmMTPantallaAgrupamiento*>(asistente::Mostrar(kAgr));
    }
    // The grouping factor of the catalogue for a key, read from the shipped file.
    double Factor_Catalogo(const std::string& sql, const tdb::Params& p) {
        // EXPECT is used here and not ASSERT, because a fatal assertion returns without a value
        // and does not compile in a function that returns a double. The file is opened read-only,
        // so the lookup cannot change what the dialog reads.
        tdb::Connection c;
        EXPECT_TRUE(c.open(tmp.path() / "Cables.db", tdb::OpenMode::ReadOnly));
        tdb::Recordset rs;
        EXPECT_TRUE(c.query(sql, p, rs));
        // A key without a row gives the neutral factor 1.0. The caller expects less than 1.0, so a
        // wrong or missing key shows up as a failure there and is not taken for a real factor.
        return rs.eof() ? 1.0 : rs.get("Agr_FactorCorreccion").toDouble();
    }
    // The value is narrowed to float before it is formatted, so the second decimal is rounded from
    // the single-precision figure. The expected text has to take the same route as the label it is
    // compared with.
    static QString Dos_Decimales(double v) { return General::Formatear(static_cast<float>(v), QStringLiteral("0.00")); }
};

// --- admissible voltage drops ------------------------------------------------------------------

TEST_F(DialogosMT, DropDialogLoadsItsGridAndMarksTheDropsGiven) {
    PantallaAsistente* d = Caida(false);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(General::MT().bolCaidaTensionMT) << "opening alone gives no drops";
    auto* grilla = Control<QTableWidget>(d, QStringLiteral("mfgCaidas"));
    ASSERT_EQ(grilla->columnCount(), 4);
    // The sizes are asserted, not just expected, because the item pointers read below would be
    // null outside the grid. Rows count from 0 without the header, so row 4 is the last of the
    // five.
    ASSERT_EQ(grilla->rowCount(), 5);
    EXPECT_TRUE(grilla->isColumnHidden(0));
    EXPECT_EQ(grilla->horizontalHeaderItem(2)->text(), QStringLiteral("Circ. iluminación"));
    EXPECT_EQ(grilla->item(4, 1)->text(),
              QStringLiteral("En la línea de circuito duramnte el transitorio de arranque"));
    EXPECT_EQ(grilla->item(3, 3)->text(), QStringLiteral("5,00%"));
    QLineEdit* t2 = Caja(d, "Text2");
    // No motor was asked for, so the start drop can be neither typed nor shown.
    EXPECT_FALSE(t2->isEnabled());
    EXPECT_TRUE(t2->text().isEmpty());
}

// Runs Aceptar over accepted and refused pairs of drops. Both boxes are checked before either drop
// goes to the engine: with 5,01 and 10 only the first is out of range, yet DUAR stays unsent as
// well.
TEST_F(DialogosMT, DropChecksAndHandOver) {
    struct Caso {
        bool motor;
        const char* t1;
        const char* t2;
        QString mensaje;  // empty: accepted
        const char* dul;
        const char* duar;
    };
    // The texts end in line feed and then carriage return, in that order. When both boxes are
    // empty the two texts are joined in one message, which is why the table can simply add them.
    const QString ingrese1 = QStringLiteral("Ingrese el tramo de estudio para funcionamiento permanente.\n\r");
    const QString ingrese2 = QStringLiteral("Ingrese el tramo durante el transitorio de arranque del motor.\n\r");
    const QString rango1 =
        QStringLiteral("El tramo de estudio para funcionamiento permanente debe ser un valor entre 0,1 y 5.\n\r");
    const QString rango2 = QStringLiteral("El tramo durante el transitorio de arranque del motor 0,1 y 15.\n\r");
    // The limits belong to the range: 0,1 to 5 for the permanent drop and 0,1 to 15 at start, with
    // 5,01 and 0,09 just outside. A typed 0,00 counts as an entry, so it gets the range text and
    // not the request for a value. The engine column has a point where the box has a comma, and an
    // empty string there means that nothing was sent.
    const Caso casos[] = {
        {false, "3", "", {}, "3", ""},          {true, "5", "15", {}, "5", "15"},
        {true, "0,1", "0,1", {}, "0.1", "0.1"}, {true, "5,01", "10", rango1, "", ""},
        {true, "2", "0,09", rango2, "", ""},    {true, "", "", ingrese1 + ingrese2, "", ""},
        {false, "0,00", "", rango1, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.t1) + " / " + c.t2);
        // The state is cleared before the dialog opens, or the drops accepted in one case would
        // already fill the boxes of the next. The new engine makes Ultimo report this case's calls
        // alone.
        mvc::Limpiar_Estado_MT();
        mvc::MotorGrabador* m = Nuevo_Motor();
        g.mensajes.clear();
        PantallaAsistente* d = Caida(c.motor);
        Caja(d, "Text1")->setText(QString::fromUtf8(c.t1));
        // Without a motor Text2 is disabled, so it is left untouched as a user would have to leave
        // it.
        if (c.motor) Caja(d, "Text2")->setText(QString::fromUtf8(c.t2));
        Clic(d, "imgAceptar");
        if (c.mensaje.isEmpty()) {
            EXPECT_TRUE(g.mensajes.empty());
            // An accepted dialog closes itself and marks its screen as visited. A refused one does
            // neither, and the other branch has to unload it.
            EXPECT_EQ(Cargada("frmMTPantallaCaidaTensionAdmisible"), nullptr);
            EXPECT_TRUE(Formularios::Pantalla(kCaida).bolVisitado);
        } else {
            ASSERT_EQ(g.mensajes.size(), 1u);
            EXPECT_EQ(g.mensajes[0].texto, c.mensaje);
            EXPECT_EQ(Cargada("frmMTPantallaCaidaTensionAdmisible"), d);
            EXPECT_FALSE(Formularios::Pantalla(kCaida).bolVisitado);
            // The refused dialog is still open. It is unloaded and the pending deletions are run,
            // so that the next case opens a fresh dialog and Cargada does not find this one.
            asistente::Descargar(d);
            mvc::Procesar_Borrados();
        }
        // Checked for refusals too, where both columns are empty: a refused pair must leave no
        // trace in the engine.
        EXPECT_EQ(m->Ultimo("DUL"), c.dul);
        EXPECT_EQ(m->Ultimo("DUAR"), c.duar);
    }
}

// After the refusal of Aceptar the focus goes to the first box the message
// names, with its text selected. Aceptar is pressed from the keyboard.
TEST_F(DialogosMT, AfterTheDropRefusalTheFocusGoesToTheFirstBoxItNames) {
    struct Caso {
        const char* t1;
        const char* t2;
        const char* caja;
    };
    // When both boxes fail, the focus goes to the upper one: 6 and 16 are both out of range, and
    // so is the answer Text1. With 2 and 0,09 the first box passes and the focus skips to Text2.
    const Caso casos[] = {{"5,01", "10", "Text1"}, {"2", "0,09", "Text2"}, {"", "", "Text1"}, {"6", "16", "Text1"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.t1) + " / " + c.t2);
        mvc::Limpiar_Estado_MT();
        Nuevo_Motor();
        PantallaAsistente* d = Caida(true);
        auto* aceptar = Control<QWidget>(d, QStringLiteral("imgAceptar"));
        // The focus waits on Aceptar, so that no box is filled by leaving it.
        foco::Esperar_En(aceptar);
        Caja(d, "Text1")->setText(QString::fromUtf8(c.t1));
        Caja(d, "Text2")->setText(QString::fromUtf8(c.t2));
        // Cleared after the boxes are filled and right before the key, so the count of one below
        // belongs to the refusal alone.
        g.mensajes.clear();
        foco::Pulsar(aceptar);
        EXPECT_EQ(g.mensajes.size(), 1u);
        // Asserted because the next line looks for a box inside d, which would be gone had the
        // dialog accepted the drops.
        ASSERT_EQ(Cargada("frmMTPantallaCaidaTensionAdmisible"), d);
        EXPECT_TRUE(foco::Enfocado(Caja(d, c.caja)));
        asistente::Descargar(d);
        mvc::Procesar_Borrados();
    }
}

TEST_F(DialogosMT, DropDialogShowsItsKeptValuesAndHidesAStartDropWithoutMotor) {
    // Covers three openings in a row: the first accepts 3 and 12,5, the second shows them again
    // with two decimals, and the third, without a motor, shows the permanent drop only.
    PantallaAsistente* d = Caida(true);
    Caja(d, "Text1")->setText(QStringLiteral("3"));
    Caja(d, "Text2")->setText(QStringLiteral("12,5"));
    Clic(d, "imgAceptar");
    EXPECT_DOUBLE_EQ(Calculos::MT().dblCaidaTensionMT, 3);
    EXPECT_DOUBLE_EQ(Calculos::MT().dblCaidaTensionArranqueMT, 12.5);
    // Aceptar closed the first dialog, so the old pointer must not be used again and d is taken
    // anew.
    d = Caida(true);
    EXPECT_EQ(Caja(d, "Text1")->text(), QStringLiteral("3,00"));
    EXPECT_EQ(Caja(d, "Text2")->text(), QStringLiteral("12,50"));
    asistente::Descargar(d);
    mvc::Procesar_Borrados();
    // The start drop of 12.5 was accepted earlier, but it belongs to a motor. Opening without one
    // must leave the box empty while the permanent drop still appears.
    d = Caida(false);
    EXPECT_EQ(Caja(d, "Text1")->text(), QStringLiteral("3,00"));
    EXPECT_TRUE(Caja(d, "Text2")->text().isEmpty());
}

TEST_F(DialogosMT, DropDialogReadsAReopenedCalculation) {
    // The rows are stored under calculation 4 and the reopening mark names the same number and
    // screen. The two must agree for the dialog to read these rows.
    Guardar_Filas(4, kCaida, {{"Text1", "1,5"}, {"Text2", "9"}});
    Marcar_Reapertura(4, {kCaida});
    PantallaAsistente* d = Caida(true);
    EXPECT_EQ(Caja(d, "Text1")->text(), QStringLiteral("1,50"));
    EXPECT_EQ(Caja(d, "Text2")->text(), QStringLiteral("9,00"));
    asistente::Descargar(d);
    mvc::Procesar_Borrados();
    // The stored row still holds 9, but the motor flag decides: the box is off and stays empty.
    d = Caida(false);
    EXPECT_TRUE(Caja(d, "Text2")->text().isEmpty()) << "no start drop in a switched-off box";
}

// --- grouping ---------------------------------------------------------------------------------

TEST_F(DialogosMT, AerialMethodsOfferTheSixArrangementsOfTheCatalogue) {
    FrmMTPantallaAgrupamiento* d = Agrupamiento("21.1");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(General::MT().bolAgrupamientoMT);  // set by Aceptar only
    // Slots count from 0 and the catalogue codes from 1, so slot 0 shows AA_04_1 and slot 5 shows
    // AA_04_6.
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(d->Codigo(n), QStringLiteral("AA_04_%1").arg(n + 1));
        EXPECT_TRUE(Control<QWidget>(d, QStringLiteral("Picture1(%1)").arg(n))->isEnabled());
        EXPECT_FALSE(Control<QLabel>(d, QStringLiteral("Text1(%1)").arg(n))->text().isEmpty());
    }
    // The first arrangement's two questions with their answers.
    EXPECT_EQ(Control<QLabel>(d, QStringLiteral("Label1(0)"))->text(), QStringLiteral("Cantidad de bandejas"));
    QComboBox* l0 = Lista(d, "Combo1(0)");
    QComboBox* l1 = Lista(d, "Combo1(1)");
    // isVisibleTo tells whether the control would show if the dialog did, so the result does not
    // depend on the window itself being on screen.
    EXPECT_TRUE(l0->isVisibleTo(d));
    EXPECT_EQ(l1->count(), 6);
    EXPECT_EQ(l1->currentIndex(), 0);
    EXPECT_FALSE(Lista(d, "Combo1(2)")->isVisibleTo(d));
    EXPECT_FALSE(Control<QRadioButton>(d, QStringLiteral("Option2(0)"))->isVisibleTo(d));
    // Another picture: its own questions.
    d->Picture1_Click(4);
    EXPECT_EQ(Control<QLabel>(d, QStringLiteral("Label1(0)"))->text(), QStringLiteral("Cantidad de ternas"));
    EXPECT_FALSE(l1->isVisibleTo(d));
    EXPECT_EQ(Formularios::Pantalla(kAgr).Valor(QStringLiteral("Option1")), 4);
}

// Goes through the six aerial arrangements in one session, without clearing the state between
// them. Each must replace what the one before it left, and the factor shown must be the one read
// directly from the catalogue.
TEST_F(DialogosMT, AerialArrangementsSendEveryKeyAndShowTheCatalogueFactor) {
    struct Caso {
        int slot;
        // The answers are list positions, not the numbers shown. The numbers are read from the
        // lists further down, so the test does not fix the catalogue's contents.
        int respuesta0;
        int respuesta1;  // -1: no second list
        std::int32_t tipo;
        bool bandejas;
    };
    // The third and fifth arrangements have a single list and no trays. They are the ones that
    // show whether a tray count left over from earlier is set back to zero.
    const Caso casos[] = {
        {0, 1, 2, AA_04_1, true}, {1, 2, 3, AA_04_2, true},   {2, 3, -1, AA_04_3, false},
        {3, 1, 1, AA_04_4, true}, {4, 2, -1, AA_04_5, false}, {5, 2, 2, AA_04_6, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.slot);
        FrmMTPantallaAgrupamiento* d = Agrupamiento("21.2");
        ASSERT_NE(d, nullptr);
        mvc::MotorGrabador* m = Motor();
        // An earlier arrangement left a tray count in the engine.
        m->put_AgrBandejas(3);
        d->Picture1_Click(c.slot);
        Lista(d, "Combo1(0)")->setCurrentIndex(c.respuesta0);
        if (c.respuesta1 >= 0) Lista(d, "Combo1(1)")->setCurrentIndex(c.respuesta1);
        // Both texts are read before Aceptar, because the dialog and its lists are gone once it
        // accepts.
        const int primera = Lista(d, "Combo1(0)")->currentText().toInt();
        const int segunda = c.respuesta1 >= 0 ? Lista(d, "Combo1(1)")->currentText().toInt() : 0;
        // The recorder is emptied after the tray count of 3 was put in, so Ultimo can only report
        // what Aceptar sends. An arrangement without trays must therefore send an explicit 0.
        m->Olvidar();
        Clic(d, "imgAceptar");
        EXPECT_EQ(Cargada("frmMTPantallaAgrupamiento"), nullptr);
        EXPECT_EQ(m->Ultimo("TipoAgrupamiento"), std::to_string(c.tipo));
        // With trays the first list is the tray count and the second the cables. Without them the
        // first list is the cables and the trays are 0: slot 2 takes its cable count from the
        // fourth entry of its only list.
        const int bandejas = c.bandejas ? primera : 0;
        const int cables = c.bandejas ? segunda : primera;
        EXPECT_EQ(m->Ultimo("AgrBandejas"), std::to_string(bandejas));
        EXPECT_EQ(m->Ultimo("AgrCables"), std::to_string(cables));
        EXPECT_EQ(m->Ultimo("CalcularSecciones"), "1");
        EXPECT_EQ(Calculos::MT().intAgrBandejasMT, bandejas);
        EXPECT_EQ(Calculos::MT().intAgrCablesMT, cables);
        // The catalogue key is AA0 followed by the slot plus one, so slot 2 looks up AA03. It is a
        // different spelling from the picture code AA_04_3.
        const double esperado = Factor_Catalogo(
            "SELECT Agr_FactorCorreccion FROM CORRECCION_POR_AGRUPAMIENTO_NEW_3 WHERE Agr_Id = ? AND "
            "Agr_Bandejas = ? AND Agr_CablesTernas = ?",
            {tdb::Value(std::string("AA0") + std::to_string(c.slot + 1)), tdb::Value(std::int64_t{bandejas}),
             tdb::Value(std::int64_t{cables})});
        EXPECT_LT(esperado, 1.0) << "the catalogue has a derating row for this key";
        PantallaAsistente* cond = Cargada("frmMTPantalla09");
        ASSERT_NE(cond, nullptr);
        // The factor appears on the conditions screen, not in the dialog, which has closed by now.
        // The label is compared as formatted text with two decimals.
        EXPECT_EQ(Control<QLabel>(cond, QStringLiteral("LblAgrupamiento"))->text(), Dos_Decimales(esperado));
    }
}

TEST_F(DialogosMT, BuriedArrangementsSendTheirModes) {
    struct Caso {
        const char* numero;
        int radio;  // -1: as loaded
        const char* modo03;
        const char* modo04;  // "" not sent
        bool cables;
    };
    // For 21.5 the first laying mode is already chosen on loading and gives 1, radio 2 gives 2,
    // and the second mode is not sent. For 21.6 the radios 0, 1 and 2 give the pairs 0 and 1, 1
    // and 2, and 2 and 2, with radio 0 as loaded.
    const Caso casos[] = {
        {"21.5", -1, "1", "", true}, {"21.5", 2, "2", "", true},  {"21.6", -1, "0", "1", true},
        {"21.6", 1, "1", "2", true}, {"21.6", 2, "2", "2", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + " radio " + std::to_string(c.radio));
        mvc::Limpiar_Estado_MT();
        Nuevo_Motor();
        FrmMTPantallaAgrupamiento* d = Agrupamiento(c.numero);
        ASSERT_NE(d, nullptr);
        if (c.radio >= 0) Control<QRadioButton>(d, QStringLiteral("Option2(%1)").arg(c.radio))->click();
        // The entry is picked by its text and not by its position, so the expected count of 3
        // holds whatever order the list has.
        Lista(d, "Combo1(0)")->setCurrentIndex(Lista(d, "Combo1(0)")->findText(QStringLiteral("3")));
        mvc::MotorGrabador* m = Motor();
        m->Olvidar();
        Clic(d, "imgAceptar");
        EXPECT_EQ(m->Ultimo("TipoAgrupamiento"), "15") << "ducts use the buried rule";
        EXPECT_EQ(m->Ultimo("AgrCables"), "3");
        EXPECT_EQ(m->Ultimo("AgrModoAE_03"), c.modo03);
        EXPECT_EQ(m->Ultimo("AgrModoAE_04"), c.modo04);
        const QString factor = Control<QLabel>(Cargada("frmMTPantalla09"), QStringLiteral("LblAgrupamiento"))->text();
        EXPECT_FALSE(factor.isEmpty());
        // The method changes between cases, and Agrupamiento reuses a conditions screen that is
        // still loaded. Every screen of this level is therefore unloaded, not just the dialog.
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::MT)) asistente::Descargar(p);
        mvc::Procesar_Borrados();
    }
}

TEST_F(DialogosMT, DuctCountsAreListedByValueAndDownTwiceFromOnePicksThree) {
    // The catalogue offers 1 to 12 cables or ducts for both buried
    // arrangements; in text order 10, 11 and 12 came between 1 and 2.
    for (const char* numero : {"21.5", "21.6"}) {
        SCOPED_TRACE(numero);
        mvc::Limpiar_Estado_MT();
        Nuevo_Motor();
        FrmMTPantallaAgrupamiento* d = Agrupamiento(numero);
        ASSERT_NE(d, nullptr);
        QComboBox* l0 = Lista(d, "Combo1(0)");
        QStringList items;
        for (int i = 0; i < l0->count(); ++i) items << l0->itemText(i);
        EXPECT_EQ(items, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
        // Fixes the starting point for the two key presses: from 1, Down twice ends on 3. In text
        // order the same keys would go through 10 and end on 11.
        ASSERT_EQ(l0->currentText(), QStringLiteral("1"));
        l0->setFocus(Qt::TabFocusReason);
        QTest::keyClick(l0, Qt::Key_Down);
        QTest::keyClick(l0, Qt::Key_Down);
        EXPECT_EQ(l0->currentText(), QStringLiteral("3"));
        mvc::MotorGrabador* m = Motor();
        m->Olvidar();
        Clic(d, "imgAceptar");
        // Confirms that the number shown is the one sent, not the list position, which is 2 here.
        EXPECT_EQ(m->Ultimo("AgrCables"), "3");
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::MT)) asistente::Descargar(p);
        mvc::Procesar_Borrados();
    }
}

// For 21.3 the pictures are switched off, but Aceptar still works. It sends no arrangement and the
// screen shows the neutral factor.
TEST_F(DialogosMT, NumbersWithoutGroupingsSendNothing) {
    FrmMTPantallaAgrupamiento* d = Agrupamiento("21.3");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(Control<QWidget>(d, QStringLiteral("Picture1(0)"))->isEnabled());
    mvc::MotorGrabador* m = Motor();
    m->Olvidar();
    Clic(d, "imgAceptar");
    // Calls are counted because the point is that none was made. An empty last value alone would
    // not tell a missing call from an empty one.
    EXPECT_EQ(m->Veces("TipoAgrupamiento"), 0);
    EXPECT_EQ(m->Veces("AgrCables"), 0);
    EXPECT_EQ(Control<QLabel>(Cargada("frmMTPantalla09"), QStringLiteral("LblAgrupamiento"))->text(),
              QStringLiteral("1,00"));
}

TEST_F(DialogosMT, AceptarWithoutItsScreenKeepsTheInputsButComputesNothing) {
    // The dialog opens with its first arrangement chosen, so Aceptar has inputs to send without
    // any click. The sections are not calculated, as no conditions screen is there to show the
    // factor.
    FrmMTPantallaAgrupamiento* d = Agrupamiento("21.1", /*conPantalla=*/false);
    mvc::MotorGrabador* m = Motor();
    m->Olvidar();
    Clic(d, "imgAceptar");
    EXPECT_EQ(m->Ultimo("TipoAgrupamiento"), "4");
    EXPECT_EQ(m->Veces("CalcularSecciones"), 0);
    EXPECT_TRUE(Formularios::Pantalla(kAgr).bolVisitado);
}

TEST_F(DialogosMT, ReopeningRestoresPictureListsAndRadio) {
    FrmMTPantallaAgrupamiento* d = Agrupamiento("21.6");
    Control<QRadioButton>(d, QStringLiteral("Option2(2)"))->click();
    Lista(d, "Combo1(0)")->setCurrentIndex(3);
    Clic(d, "imgAceptar");
    // Shown directly and not through the helper, so that only the dialog is opened again over the
    // state just accepted.
    d = dynamic_cast<FrmMTPantallaAgrupamiento*>(asistente::Mostrar(kAgr));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Lista(d, "Combo1(0)")->currentIndex(), 3);
    EXPECT_TRUE(Control<QRadioButton>(d, QStringLiteral("Option2(2)"))->isChecked());
    asistente::Descargar(d);
    mvc::Procesar_Borrados();

    // From the project store: the arrangement first, then lists, then the radio.
    mvc::Limpiar_Estado_MT();
    // The row names count lists from 1 and the controls from 0: Combo1 fills Combo1(0) and Combo2
    // fills Combo1(1). A row of -1 stands for a list or radio that this arrangement does not use.
    Guardar_Filas(
        9, kAgr,
        {{"Combo1", "2"}, {"Combo2", "1"}, {"Combo3", "-1"}, {"Combo4", "-1"}, {"Option1", "5"}, {"_Option2", "-1"}});
    Marcar_Reapertura(9, {kAgr});
    d = Agrupamiento("21.1");
    EXPECT_EQ(Formularios::Pantalla(kAgr).Valor(QStringLiteral("Option1")), 5);
    // Position 2 in the first list and 1 in the second belong to the sixth arrangement. Its lists
    // have to be filled before the saved positions are applied, or they would be set on the
    // questions of another picture.
    EXPECT_EQ(Lista(d, "Combo1(0)")->currentIndex(), 2);
    EXPECT_EQ(Lista(d, "Combo1(1)")->currentIndex(), 1);
    EXPECT_EQ(Control<QLabel>(d, QStringLiteral("Label1(1)"))->text(),
              QStringLiteral("Cantidad de ternas por bandeja"));
}

// A saved answer or radio that its list does not hold is left unanswered,
// never read as the list's first entry, and the grouping is asked again.
TEST_F(DialogosMT, ASavedAnswerOutsideItsListIsAskedAgain) {
    struct Caso {
        const char* numero;
        std::vector<std::pair<const char*, const char*>> filas;
        int lista0;            // the entry the first list shows
        const char* pregunta;  // the question left unanswered, which has the focus after Aceptar
    };
    // 21.1, slot 0 (AA_04_1): trays 1, 2, 3, 6, so position 7 names none.
    // 21.5 (AE_03): the laying modes are rows 1 and 2; row 0 is the count.
    const Caso casos[] = {
        {"21.1",
         {{"Combo1", "7"}, {"Combo2", "1"}, {"Combo3", "-1"}, {"Combo4", "-1"}, {"Option1", "0"}, {"_Option2", "-1"}},
         -1,
         "Combo1(0)"},
        {"21.5",
         {{"Combo1", "2"}, {"Combo2", "-1"}, {"Combo3", "-1"}, {"Combo4", "-1"}, {"Option1", "0"}, {"_Option2", "0"}},
         2,
         "Option2(1)"},
    };
    // Raised before each use, so the cases store their rows under 21 and 22 and neither reads the
    // other's.
    int calculo = 20;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        mvc::Limpiar_Estado_MT();
        Nuevo_Motor();
        Guardar_Filas(++calculo, kAgr, c.filas);
        Marcar_Reapertura(calculo, {kAgr});
        // Set to true beforehand so that the check below proves something: opening the dialog with
        // an unusable answer must take the grouping back to not given.
        General::MT().bolAgrupamientoMT = true;
        FrmMTPantallaAgrupamiento* d = Agrupamiento(c.numero);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Lista(d, "Combo1(0)")->currentIndex(), c.lista0);
        // No radio may be checked in either case, also not the first valid one. Otherwise the user
        // could accept a laying mode that was never chosen.
        for (int r = 0; r < 4; ++r)
            EXPECT_FALSE(Control<QRadioButton>(d, QStringLiteral("Option2(%1)").arg(r))->isChecked()) << r;
        EXPECT_FALSE(General::MT().bolAgrupamientoMT);
        mvc::MotorGrabador* m = Motor();
        m->Olvidar();
        // Pressed from the keyboard: the focus goes to the question to answer.
        foco::Pulsar(Control<QWidget>(d, QStringLiteral("imgAceptar")));
        // The refusal leaves the dialog open and the engine untouched, even though the other saved
        // answers were valid.
        EXPECT_NE(Cargada("frmMTPantallaAgrupamiento"), nullptr);
        EXPECT_EQ(m->Veces("TipoAgrupamiento"), 0);
        EXPECT_EQ(g.textos(), QStringList{QStringLiteral("Ingrese los datos de agrupamiento.")});
        EXPECT_TRUE(foco::Enfocado(Control<QWidget>(d, QString::fromLatin1(c.pregunta))));
        g.mensajes.clear();
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::MT)) asistente::Descargar(p);
        mvc::Procesar_Borrados();
    }
}

TEST_F(DialogosMT, PicturesComeFromTheCatalogueNames) {
    // The image folder receives just two files, the picture of the first arrangement and the
    // missing-picture one. The second arrangement thus has no file of its own, and both must be in
    // place before the dialog opens.
    const auto img = tmp.path() / "Img";
    std::filesystem::create_directories(img);
    for (const char* f : {"AA_04_1.jpg", "agr_Error.jpg"})
        std::filesystem::copy_file(std::filesystem::path(TARVIX_PROGRAM_DIR) / "Img" / f, img / f);
    FrmMTPantallaAgrupamiento* d = Agrupamiento("21.1");
    auto* p0 = Control<QToolButton>(d, QStringLiteral("Picture1(0)"));
    auto* p1 = Control<QToolButton>(d, QStringLiteral("Picture1(1)"));
    EXPECT_FALSE(p0->icon().isNull());
    EXPECT_FALSE(p1->icon().isNull()) << "a missing file shows the missing-picture one";
    // Icons cannot be compared directly, so both are drawn at the same size and their pixels
    // compared. They must differ, or the first slot would be showing the missing-picture image as
    // well.
    EXPECT_EQ(p0->icon().pixmap(QSize(112, 86)).toImage() == p1->icon().pixmap(QSize(112, 86)).toImage(), false);
}

}  // namespace

namespace {

TEST_F(DialogosMT, AKeptArrangementOfAnotherMethodGivesWayToTheFirstOne) {
    FrmMTPantallaAgrupamiento* d = Agrupamiento("21.1");
    // Slot 4 exists for 21.1 but not for 21.5, which offers slot 0 alone. The state is
    // deliberately not cleared afterwards, so the kept 4 meets a method that cannot show it and
    // must fall back to 0.
    d->Picture1_Click(4);
    Clic(d, "imgAceptar");
    // Back to the method screens and on with 21.5: one arrangement only.
    for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::MT)) asistente::Descargar(p);
    mvc::Procesar_Borrados();
    d = Agrupamiento("21.5");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Formularios::Pantalla(kAgr).Valor(QStringLiteral("Option1")), 0);
    EXPECT_EQ(Control<QLabel>(d, QStringLiteral("Label1(0)"))->text(), QStringLiteral("Cantidad de circuitos"));
    mvc::MotorGrabador* m = Motor();
    m->Olvidar();
    Clic(d, "imgAceptar");
    EXPECT_EQ(m->Ultimo("TipoAgrupamiento"), "15");
}

// --- keyboard ---------------------------------------------------------------------------------

// A dialog of the conditions screen opened from the keyboard is the active
// window, with the focus on its first Tab stop; Tab reaches its Aceptar,
// whose key accepts it, and the focus is back on the screen.
struct CasoTeclado {
    const char* boton;  // pressed on the conditions screen
    const char* tecla;  // "Return" or "Space", for both presses
    const char* dialogo;
    const char* primero;  // the dialog's first Tab stop
    const char* campo;    // typed into before Aceptar ("" none)
    const char* texto;
};

// Runs the same keyboard path for each dialog and opening button. Everything goes through key
// events on the focused widget, since clicking or calling Mostrar would skip the focus handling
// under test.
class TecladoDialogosMT : public DialogosMT, public ::testing::WithParamInterface<CasoTeclado> {
protected:
    // Tab from the focused widget until `destino` has the focus (at most
    // once round any of these windows).
    static bool Tab_Hasta(QWidget* destino) {
        // The limit of 40 presses stops the loop when the target can never take the focus, for
        // instance because it is disabled. Losing the focus altogether ends it at once with false.
        for (int i = 0; i < 40 && QApplication::focusWidget() != destino; ++i) {
            QWidget* f = QApplication::focusWidget();
            if (!f) return false;
            QTest::keyClick(f, Qt::Key_Tab);
        }
        return QApplication::focusWidget() == destino;
    }
};

TEST_P(TecladoDialogosMT, TheDialogTakesTheFocusAndItsAceptarTakesTheKeys) {
    const CasoTeclado& c = GetParam();
    // Any name other than Space counts as Return.
    const Qt::Key tecla = QLatin1String(c.tecla) == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Return;
    Metodo("21.1");
    // Sets by hand what the Agrupamiento helper sets, because here the dialog has to be opened by
    // the button and not by the helper.
    Nuevo_Motor()->put_TipoCalculo(211);
    PantallaAsistente* paso = Condiciones();
    ASSERT_NE(paso, nullptr);
    foco::Activar(paso);
    auto* boton = Control<QWidget>(paso, QString::fromLatin1(c.boton));
    ASSERT_TRUE(boton && boton->isEnabled());
    ASSERT_TRUE(Tab_Hasta(boton));
    QTest::keyClick(boton, tecla);
    // Pending deletions and events are run before looking at the windows, since activation and
    // focus changes are settled in the event loop. The same pair follows the press on Aceptar.
    mvc::Procesar_Borrados();
    foco::Procesar();

    PantallaAsistente* d = Cargada(c.dialogo);
    ASSERT_NE(d, nullptr);
    // The dialog lives inside a subwindow of the MDI area, and the area reports that subwindow as
    // active, not the dialog itself.
    auto* sub = qobject_cast<QMdiSubWindow*>(d->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(mdi->Area()->activeSubWindow(), sub);
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->objectName(), QString::fromLatin1(c.primero));
    EXPECT_TRUE(d->isAncestorOf(f));
    // The focus is marked on it.
    const QImage conFoco = f->grab().toImage();
    // The widget is drawn with and without the focus, and the two images must differ. The focus is
    // then given back, as the Tab walk below starts from the focused widget.
    f->clearFocus();
    foco::Procesar();
    EXPECT_NE(f->grab().toImage(), conFoco);
    f->setFocus(Qt::TabFocusReason);
    foco::Procesar();

    // An empty field name means there is nothing to type. The grouping dialog can be accepted as
    // it opens, while the drops dialog needs its permanent drop first.
    if (*c.campo) {
        QWidget* campo = Control<QWidget>(d, QString::fromLatin1(c.campo));
        ASSERT_TRUE(Tab_Hasta(campo));
        QTest::keyClicks(campo, QString::fromLatin1(c.texto));
    }
    auto* aceptar = Control<QWidget>(d, QStringLiteral("imgAceptar"));
    ASSERT_TRUE(Tab_Hasta(aceptar));
    QTest::keyClick(aceptar, tecla);
    mvc::Procesar_Borrados();
    foco::Procesar();
    EXPECT_TRUE(g.mensajes.empty());
    EXPECT_EQ(Cargada(c.dialogo), nullptr);
    // After acceptance the conditions screen must be usable, active and hold the focus, so the
    // user can go on with the keyboard.
    EXPECT_TRUE(paso->isEnabled());
    EXPECT_EQ(mdi->Area()->activeSubWindow(), paso->parentWidget());
    EXPECT_TRUE(paso->isAncestorOf(QApplication::focusWidget()));
}

INSTANTIATE_TEST_SUITE_P(
    EveryDialog, TecladoDialogosMT,
    ::testing::Values(
        // Siguiente offers the grouping while it has not been seen.
        CasoTeclado{"imgSiguiente", "Return", "frmMTPantallaAgrupamiento", "Picture1(0)", "", ""},
        CasoTeclado{"imgAgrupamiento", "Space", "frmMTPantallaAgrupamiento", "Picture1(0)", "", ""},
        // A permanent drop of 3 % is within 0,1 .. 5.
        CasoTeclado{"imgCaida", "Return", "frmMTPantallaCaidaTensionAdmisible", "mfgCaidas", "Text1", "3"}));

}  // namespace
