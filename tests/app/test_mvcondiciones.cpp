// The medium-voltage installation-conditions screen: rows by installation,
// lists, the hand-over to the engine for each calculation number, the
// checks of Siguiente, the grouping offer, restoring from kept values and
// from a reopened calculation.
#include "test_foco_comun.h"
#include "test_mvcondiciones_comun.h"

#include "frmmtpantalla09.h"

namespace {

using mvc::PantallasMT;

// The key under which this screen's state is kept and under which its saved rows are stored as
// FormularioId, so the tests use the same constant for both.
const QString k09 = QStringLiteral("frmMTPantalla09");
const QString kSeccion = QStringLiteral("frmMTPantallaCalculoSeccion");

// Adds to the shared fixture the ways to reach the conditions step. Abrir shows it as a given
// calculation number and supply leave it; Abrir_Agrupado also gets past the grouping offer, so
// that the next Siguiente runs the checks.
class CondicionesMT : public PantallasMT {
protected:
    // The screen with the step before it, for a calculation number.
    PantallaAsistente* Abrir(const char* numero, const char* alimentacion = "CA3C") {
        // The number and the supply must be in the globals before the screen is shown, because
        // rows, enabled lists and notices depend on them from the first showing.
        Metodo(numero, alimentacion);
        // An engine already in place is kept, so a recorder pointer that a test took from
        // Nuevo_Motor before calling Abrir stays valid.
        if (!Motor()) Nuevo_Motor();
        // This object ends with Abrir. A test that goes on past the screen without wanting the
        // section screen built declares one of its own around the Siguiente.
        asistente::Sustituto seccion(kSeccion, [] { return static_cast<PantallaAsistente*>(nullptr); });
        return Condiciones();
    }
    // A new calculation's conditions step, its grouping taken: where the
    // first Siguiente would open the grouping dialog, it is opened and
    // closed with the grouping kept.
    PantallaAsistente* Abrir_Agrupado(const char* numero, const char* alimentacion) {
        // Clearing drops the flags of the previous table row, among them the one that says the
        // voltage drops were given. It comes before the engine and the grouping flag are set,
        // since it resets them too.
        mvc::Limpiar_Estado_MT();
        Nuevo_Motor();
        General::MT().bolAgrupamientoMT = true;
        PantallaAsistente* p = Abrir(numero, alimentacion);
        auto* fm = dynamic_cast<FrmMTPantalla09*>(p);
        // An enabled button with the dialog not yet seen is the state in which the first press
        // opens the dialog instead of checking. For 21.3 the button is disabled, so nothing is
        // pressed here.
        if (fm && !fm->bolAgrupamientoVisto() && Control<QAbstractButton>(p, "imgAgrupamiento")->isEnabled()) {
            Siguiente(p);  // opens the grouping dialog
            asistente::Descargar(Cargada("frmMTPantallaAgrupamiento"));
            mvc::Procesar_Borrados();
            // Set once more after the dialog is gone, so that the result does not depend on what
            // opening and closing it did to the flag.
            General::MT().bolAgrupamientoMT = true;
        }
        return p;
    }
    // Siguiente until the screen goes on or stays with a message: the first
    // press of a showing with groupings opens the grouping dialog.
    void Siguiente(PantallaAsistente* p) { Clic(p, "imgSiguiente"); }
    // isVisibleTo asks whether the control would show if the screen did, so the answer does not
    // depend on the screen being on display. A name that is not found counts as not visible.
    static bool Visible(PantallaAsistente* p, const char* nombre) {
        auto* w = p->findChild<QWidget*>(QString::fromLatin1(nombre));
        return w && w->isVisibleTo(p);
    }
};

// Two separate conditions are checked. Being aerial decides which rows are visible, while the two
// depth lists are visible in each case and differ in being enabled: 21.5 and 21.6 are both
// underground, yet 21.5 alone among the four cases enables them.
TEST_F(CondicionesMT, RowsFollowTheInstallationAndTheDepthListsOnlyServeDirectBurial) {
    struct Caso {
        const char* numero;
        bool aerea;
        bool profundidad;
    };
    for (const Caso& c : {Caso{"21.1", true, false}, Caso{"21.3", true, false}, Caso{"21.5", false, true},
                          Caso{"21.6", false, false}}) {
        SCOPED_TRACE(c.numero);
        PantallaAsistente* p = Abrir(c.numero);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Visible(p, "Combo1"), c.aerea);
        EXPECT_EQ(Visible(p, "Check1"), c.aerea);
        EXPECT_EQ(Visible(p, "ImgHelp(1)"), c.aerea);
        EXPECT_EQ(Visible(p, "Combo2"), !c.aerea);
        EXPECT_EQ(Visible(p, "Combo3"), !c.aerea);
        EXPECT_EQ(Visible(p, "ImgHelp(5)"), !c.aerea);
        for (const char* siempre : {"Text1", "Combo4", "Combo5", "CmbProfundidadEnterrado", "CmbKv", "imgCaida"})
            EXPECT_TRUE(Visible(p, siempre)) << siempre;
        QComboBox* pe = Lista(p, "CmbProfundidadEnterrado");
        QComboBox* kv = Lista(p, "CmbKv");
        EXPECT_EQ(pe->isEnabled(), c.profundidad);
        EXPECT_EQ(kv->isEnabled(), c.profundidad);
        // A switched-off list has no selection, index -1, while an enabled one starts on its first
        // entry. The later tests on kept values rely on this difference.
        EXPECT_EQ(pe->currentIndex(), c.profundidad ? 0 : -1);
        EXPECT_EQ(kv->currentIndex(), c.profundidad ? 0 : -1);
        EXPECT_EQ(Control<QLabel>(p, QStringLiteral("lblFormaInstalacion"))->text(),
                  General::MT().strFormaInstalacionMT);
        // The screen is unloaded and its pending deletion carried out before the next number, so
        // that each pass looks at a newly built screen.
        asistente::Descargar(p);
        mvc::Procesar_Borrados();
    }
}

// The expected texts carry a decimal comma because the fixture sets the Argentine Spanish locale.
// 21.5 is used because there both depth lists are enabled and have a first-visit entry to compare.
TEST_F(CondicionesMT, ListsOfferTheCatalogueValuesWithTheirFirstVisitEntries) {
    PantallaAsistente* p = Abrir("21.5");
    ASSERT_NE(p, nullptr);
    QComboBox* amb = Lista(p, "Combo1");
    ASSERT_EQ(amb->count(), 15);
    EXPECT_EQ(amb->itemText(0), QStringLiteral("10"));
    EXPECT_EQ(amb->itemText(14), QStringLiteral("80"));
    EXPECT_EQ(amb->currentText(), QStringLiteral("40"));
    QComboBox* ter = Lista(p, "Combo2");
    ASSERT_EQ(ter->count(), 14);
    EXPECT_EQ(ter->itemText(1), QStringLiteral("20"));  // no 15
    EXPECT_EQ(ter->currentText(), QStringLiteral("25"));
    QComboBox* res = Lista(p, "Combo3");
    EXPECT_EQ(res->count(), 7);
    EXPECT_EQ(res->currentText(), QStringLiteral("0,8"));
    // Index 2 is the entry that the hand-over test picks, where 1,2 reaches the engine as 120.
    EXPECT_EQ(res->itemText(2), QStringLiteral("1,2"));
    EXPECT_EQ(Lista(p, "CmbProfundidadEnterrado")->currentText(), QStringLiteral("0,7"));
    // The voltage classes with the locale's decimal sign too.
    EXPECT_EQ(Lista(p, "CmbKv")->itemText(0), QStringLiteral("3,3"));
    EXPECT_EQ(Lista(p, "CmbKv")->itemText(1), QStringLiteral("6,6"));
    EXPECT_EQ(Lista(p, "Combo4")->currentText(), QStringLiteral("1"));
    EXPECT_TRUE(Caja(p, "Text1")->text().isEmpty());
}

// What each calculation number hands to the engine, with the inputs the
// checks need already given.
TEST_F(CondicionesMT, HandOverPerCalculationNumber) {
    // One row per calculation number. The columns hold what differs between the methods; the
    // inputs that come out the same for all six are compared with fixed values in the loop.
    struct Caso {
        const char* numero;
        const char* alimentacion;
        const char* tamb;  // "" = not sent
        const char* prof;  // ProfundidadEnterradoAgrupamiento, "" = not sent
        const char* kv;    // CapacidadKVAgrupamiento, "" = not sent
    };
    const Caso casos[] = {
        {"21.1", "CA3C", "40", "", ""}, {"21.2", "CA2C", "40", "", ""},     {"21.3", "CA2C", "40", "", ""},
        {"21.4", "CA3C", "", "", ""},   {"21.5", "CA3C", "40", "0.7", "1"}, {"21.6", "CA3C", "40", "0", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        // Order matters here: the reset comes first because it ends the current calculation and
        // clears both flags, then the recorder is installed, and then the flags are set so that
        // neither grouping nor drops hold the screen back.
        mvc::Limpiar_Estado_MT();
        mvc::MotorGrabador* m = Nuevo_Motor();
        General::MT().bolAgrupamientoMT = true;
        General::MT().bolCaidaTensionMT = true;
        PantallaAsistente* p = Abrir(c.numero, c.alimentacion);
        ASSERT_NE(p, nullptr);
        Caja(p, "Text1")->setText(QStringLiteral("150"));
        // Index 1 shows 2, which is the value expected below as NCSL and as the conductors per
        // phase.
        Lista(p, "Combo4")->setCurrentIndex(1);
        if (Lista(p, "Combo3")->isEnabled()) Lista(p, "Combo3")->setCurrentIndex(2);
        // What was recorded while the screen opened is dropped, so the values compared below come
        // from the Siguiente that follows.
        m->Olvidar();
        // The section screen is replaced by a factory that returns nothing, so the test ends at
        // the hand-over and no calculation screen is built. The object has to live through both
        // presses.
        asistente::Sustituto seccion(kSeccion, [] { return static_cast<PantallaAsistente*>(nullptr); });
        Siguiente(p);  // with groupings: the dialog opens first
        if (PantallaAsistente* d = Cargada("frmMTPantallaAgrupamiento")) {
            // Closed without Aceptar: the grouping given before stays.
            asistente::Descargar(d);
            Siguiente(p);
        }
        // The conditions screen is gone only if the checks passed, so this also confirms that the
        // inputs given above were enough.
        EXPECT_EQ(Cargada("frmMTPantalla09"), nullptr);
        // For 21.4 the ambient list is disabled and no temperature is expected; the other numbers
        // send 40, the first-visit entry.
        EXPECT_EQ(m->Ultimo("TAMB"), c.tamb);
        EXPECT_EQ(m->Ultimo("SOL"), "0");
        EXPECT_EQ(m->Ultimo("TTER"), "25");
        // Hidden rows keep their lists enabled: aerial methods send RTER too.
        EXPECT_EQ(m->Ultimo("RTER"), "120");
        EXPECT_EQ(m->Ultimo("LCON"), "150");
        EXPECT_EQ(m->Ultimo("NCSL"), "2");
        EXPECT_EQ(m->Ultimo("NCSN"), "1");
        // The engine gets a decimal point although the list shows a comma: 0,7 goes out as 0.7.
        // With 21.6 the depth list has no selection and 0 is sent.
        EXPECT_EQ(m->Ultimo("ProfundidadEnterradoAgrupamiento"), c.prof);
        // The class does not go out as its voltage: with 21.5 the list stands on its first entry,
        // 3,3, and the engine gets 1. With no selection, as in 21.6, it gets 0.
        EXPECT_EQ(m->Ultimo("CapacidadKVAgrupamiento"), c.kv);
        const auto& v = Calculos::MT();
        EXPECT_DOUBLE_EQ(v.dblLongitudMT, 150);
        EXPECT_EQ(v.intConductoresFaseMT, 2);
        EXPECT_TRUE(Formularios::Pantalla(k09).bolVisitado);
        // Going on also links the next screen back to this one and forward to the result screen;
        // the wizard's Anterior and Siguiente depend on these names.
        EXPECT_EQ(asistente::Objeto_Pantalla(kSeccion).strfrmAnterior, k09);
        EXPECT_EQ(asistente::Objeto_Pantalla(kSeccion).strfrmSiguiente, QStringLiteral("frmMTPantalla12"));
        for (PantallaAsistente* d : asistente::Cargadas(Formularios::Nivel::MT)) asistente::Descargar(d);
        mvc::Procesar_Borrados();
    }
}

// The first half uses a number with groupings, the second one without. In both the length is left
// empty, so the absence or presence of the length message tells whether the checks ran.
TEST_F(CondicionesMT, FirstSiguienteOpensTheGroupingDialogOnlyWhereGroupingsExist) {
    PantallaAsistente* p = Abrir("21.1");
    ASSERT_NE(p, nullptr);
    auto* fm = dynamic_cast<FrmMTPantalla09*>(p);
    ASSERT_NE(fm, nullptr);
    EXPECT_TRUE(Control<QAbstractButton>(p, QStringLiteral("imgAgrupamiento"))->isEnabled());
    EXPECT_FALSE(General::MT().bolAgrupamientoMT);
    Siguiente(p);
    EXPECT_NE(Cargada("frmMTPantallaAgrupamiento"), nullptr);
    EXPECT_TRUE(g.mensajes.empty()) << "no check runs on the first press";
    // The mark belongs to this showing of the screen, and once it is set the next Siguiente goes
    // to the checks.
    EXPECT_TRUE(fm->bolAgrupamientoVisto());
    asistente::Descargar(Cargada("frmMTPantallaAgrupamiento"));
    mvc::Procesar_Borrados();

    // 21.3 has none: no factor shown, grouping counts as given, the first
    // press already checks.
    asistente::Descargar(p);
    mvc::Procesar_Borrados();
    // Put back to false so that finding it true after Abrir proves that showing 21.3 set it.
    General::MT().bolAgrupamientoMT = false;
    p = Abrir("21.3", "CA2C");
    EXPECT_FALSE(Control<QAbstractButton>(p, QStringLiteral("imgAgrupamiento"))->isEnabled());
    EXPECT_FALSE(Visible(p, "LblAgrupamiento"));
    EXPECT_FALSE(Visible(p, "ImgHelp(11)"));
    EXPECT_TRUE(General::MT().bolAgrupamientoMT);
    Siguiente(p);
    EXPECT_EQ(Cargada("frmMTPantallaAgrupamiento"), nullptr);
    // The one message names the length alone: with CA2C, 21.3 asks for no voltage drops, although
    // none were given.
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Ingrese la longitud del conductor\n\r"));
}

TEST_F(CondicionesMT, ChecksGatherEveryMissingInput) {
    struct Caso {
        const char* numero;
        const char* alimentacion;
        const char* longitud;
        QString esperado;
    };
    // The messages are compared exactly as the screen builds them, including the unusual order of
    // the line end, \n\r.
    const QString caida = QStringLiteral("Ingrese los datos para la caida de tension.\n\r");
    // In the first two rows both inputs are missing and one box holds both lines, length first. An
    // empty length and a zero length give different lines. For 21.3 the supply decides: CA2C does
    // not ask for the drops, CA3C does.
    const Caso casos[] = {
        {"21.2", "CA2C", "", QStringLiteral("Ingrese la longitud del conductor\n\r") + caida},
        {"21.2", "CA2C", "0,00", QStringLiteral("La longitud del conductor debe ser un valor mayor a 0.\n\r") + caida},
        {"21.3", "CA2C", "", QStringLiteral("Ingrese la longitud del conductor\n\r")},
        {"21.3", "CA3C", "10", caida},
        {"21.6", "CA2C", "10", caida},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + " " + c.alimentacion + " '" + c.longitud + "'");
        PantallaAsistente* p = Abrir_Agrupado(c.numero, c.alimentacion);
        ASSERT_NE(p, nullptr);
        Caja(p, "Text1")->setText(QString::fromLatin1(c.longitud));
        // Messages shown while the screen opened are dropped, so the single one counted below
        // belongs to this press.
        g.mensajes.clear();
        Siguiente(p);
        ASSERT_EQ(g.mensajes.size(), 1u);
        EXPECT_EQ(g.mensajes[0].texto, c.esperado);
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
        EXPECT_EQ(Cargada("frmMTPantalla09"), p) << "the user stays";
        asistente::Descargar(p);
        mvc::Procesar_Borrados();
    }
}

// After the refusal the focus goes to the first box the message names (the
// length); when it names no box, to the button that asks for what is
// missing (the drops). Siguiente is pressed from the keyboard.
TEST_F(CondicionesMT, AfterARefusalTheFocusGoesToWhatTheMessageNamesFirst) {
    struct Caso {
        const char* numero;
        const char* alimentacion;
        const char* longitud;
        const char* foco;
    };
    // The length comes first in the message, so it takes the focus in the first two rows even
    // though the drops are missing too. In the third the length 10 is accepted and the button for
    // the drops is what remains.
    const Caso casos[] = {
        {"21.2", "CA2C", "", "Text1"},
        {"21.2", "CA2C", "0", "Text1"},
        {"21.3", "CA3C", "10", "imgCaida"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + " " + c.alimentacion + " '" + c.longitud + "'");
        PantallaAsistente* p = Abrir_Agrupado(c.numero, c.alimentacion);
        ASSERT_NE(p, nullptr);
        auto* siguiente = Control<QWidget>(p, QStringLiteral("imgSiguiente"));
        // The focus waits on Siguiente, so that no box is filled by leaving it.
        foco::Esperar_En(siguiente);
        // setText sends no focus events, so the length stays as written: an empty box is not
        // turned into 0,00 before the press.
        Caja(p, "Text1")->setText(QString::fromLatin1(c.longitud));
        g.mensajes.clear();
        foco::Pulsar(siguiente);
        EXPECT_EQ(g.mensajes.size(), 1u);
        ASSERT_EQ(Cargada("frmMTPantalla09"), p);
        EXPECT_TRUE(foco::Enfocado(Control<QWidget>(p, QString::fromLatin1(c.foco))));
        asistente::Descargar(p);
        mvc::Procesar_Borrados();
    }
}

// Two things are tied together: 21.4 switches the drops off, and it must leave their flag false,
// because the user can go back, pick another number and then has to give them.
TEST_F(CondicionesMT, Calculation214NeedsNoDropAndDoesNotMarkItGiven) {
    PantallaAsistente* p = Abrir("21.4");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(g.mensajes.size(), 1u);
    // Line ends are brought to one form before comparing, so this checks the wording and the blank
    // line between the sentences.
    EXPECT_EQ(
        msg::NormalizarSaltos(g.mensajes[0].texto),
        QStringLiteral("Para los Cables BRINDEL no se aplica el factor de corrección por temperatura ambiente.\n\n"
                       "Tampoco está disponible la Opción de Caída de Tensión para este tipo de Cables."));
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Informacion);
    EXPECT_FALSE(Control<QAbstractButton>(p, QStringLiteral("imgCaida"))->isEnabled());
    EXPECT_FALSE(Lista(p, "Combo1")->isEnabled());
    EXPECT_FALSE(General::MT().bolCaidaTensionMT);

    // Back to the load screen and on with 21.1: the drops are asked for.
    Caja(p, "Text1")->setText(QStringLiteral("20"));
    {
        // Anterior leads to the load screen named by Condiciones; replacing it in this block lets
        // the conditions screen unload without building the earlier one.
        asistente::Sustituto carga(QStringLiteral("frmMTPantalla07"),
                                   [] { return static_cast<PantallaAsistente*>(nullptr); });
        Clic(p, "imgAnterior");
    }
    EXPECT_EQ(Cargada("frmMTPantalla09"), nullptr);
    g.mensajes.clear();
    // With grouping counted as given, the drops are the one input still missing, so the last
    // expectation can ask for a single message.
    General::MT().bolAgrupamientoMT = true;
    p = Abrir("21.2");
    EXPECT_TRUE(Control<QAbstractButton>(p, QStringLiteral("imgCaida"))->isEnabled());
    EXPECT_EQ(Caja(p, "Text1")->text(), QStringLiteral("20,00")) << "kept length shown again";
    Siguiente(p);
    if (Cargada("frmMTPantallaAgrupamiento")) {
        asistente::Descargar(Cargada("frmMTPantallaAgrupamiento"));
        mvc::Procesar_Borrados();
        Siguiente(p);
    }
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Ingrese los datos para la caida de tension.\n\r"));
}

// A calculation of 21.4 that fails brings the wizard back to this step,
// which does not tell its notice again: the engine's box is the one box of
// the Siguiente (a fresh engine object was given no calculation type: "No ha
// indicado el tipo de " + "cálculo" + ".").
TEST_F(CondicionesMT, Calculation214BackAfterAFailedCalculationRepeatsNoNotice) {
    PantallaAsistente* p = Abrir("21.4");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(g.mensajes.size(), 1u);
    // The notice shown on opening is removed here; if it were told again on the way back, the list
    // compared below would hold two texts.
    g.mensajes.clear();
    Caja(p, "Text1")->setText(QStringLiteral("20"));
    // No replacement for the section screen is active at this point, so the press runs the real
    // step and its calculation, which fails for want of a type.
    Siguiente(p);
    EXPECT_EQ(g.textos(), QStringList{QStringLiteral("No ha indicado el tipo de cálculo.")});
    EXPECT_EQ(Cargada("frmMTPantallaCalculoSeccion"), nullptr);
    // The pointer is fetched again because the wizard may have built the screen anew, and Clic has
    // already carried out the pending deletions.
    p = Cargada("frmMTPantalla09");
    ASSERT_NE(p, nullptr);
    // The box is read as a number, so the check holds whether it shows 20 or 20,00.
    EXPECT_EQ(General::Leer_Numero(Caja(p, "Text1")->text()), 20);
    EXPECT_FALSE(Control<QAbstractButton>(p, QStringLiteral("imgCaida"))->isEnabled());
    EXPECT_FALSE(Lista(p, "Combo1")->isEnabled());
}

// The refusal depends on cable family and supply together: 21.3 with CA2C is refused, the same
// number with CA3C opens the dialog, and so does 21.1 with CA2C.
TEST_F(CondicionesMT, DropButtonOpensTheDialogOrExplainsWhyNot) {
    struct Caso {
        const char* numero;
        const char* alimentacion;
        const char* familia;  // nullptr: the dialog opens
    };
    for (const Caso& c :
         {Caso{"21.3", "CA2C", "ZEFIR"}, Caso{"21.3", "CA3C", nullptr}, Caso{"21.1", "CA2C", nullptr}}) {
        SCOPED_TRACE(std::string(c.numero) + c.alimentacion);
        mvc::Limpiar_Estado_MT();
        Nuevo_Motor();
        g.mensajes.clear();
        PantallaAsistente* p = Abrir(c.numero, c.alimentacion);
        ASSERT_NE(p, nullptr);
        Clic(p, "imgCaida");
        if (c.familia) {
            EXPECT_EQ(Cargada("frmMTPantallaCaidaTensionAdmisible"), nullptr);
            ASSERT_EQ(g.mensajes.size(), 1u);
            EXPECT_EQ(g.mensajes[0].texto,
                      QStringLiteral("Para los cables %1 no se calcula la caída de tensión si la alimentación es "
                                     "diferente a Corriente Alterna Trifásica.")
                          .arg(QLatin1String(c.familia)));
        } else {
            EXPECT_NE(Cargada("frmMTPantallaCaidaTensionAdmisible"), nullptr);
            EXPECT_FALSE(General::MT().bolCaidaTensionMT);  // given by its Aceptar only
        }
        for (PantallaAsistente* d : asistente::Cargadas(Formularios::Nivel::MT)) asistente::Descargar(d);
        mvc::Procesar_Borrados();
    }
}

// Leaving with 21.6 keeps -1 for both lists. Were that put back for 21.5, the enabled lists would
// show no entry and the engine would not get 0.7 and 1, so the screen has to fall back to the
// first entry.
TEST_F(CondicionesMT, KeptIndicesOfSwitchedOffListsAreReplacedWhenTheListComesBack) {
    // Left with 21.6 (depth and class switched off), shown again for 21.5.
    General::MT().bolAgrupamientoMT = true;
    General::MT().bolCaidaTensionMT = true;
    PantallaAsistente* p = Abrir("21.6");
    ASSERT_NE(p, nullptr);
    Caja(p, "Text1")->setText(QStringLiteral("80"));
    {
        asistente::Sustituto carga(QStringLiteral("frmMTPantalla07"),
                                   [] { return static_cast<PantallaAsistente*>(nullptr); });
        Clic(p, "imgAnterior");
    }
    const Formularios::EstadoPantalla& e = Formularios::Pantalla(k09);
    // The kept values go by ComboPE and ComboKV, not by the names of the controls,
    // CmbProfundidadEnterrado and CmbKv. Rows of a saved calculation use the same short keys.
    EXPECT_EQ(e.Valor(QStringLiteral("ComboPE")), -1);
    EXPECT_EQ(e.Valor(QStringLiteral("ComboKV")), -1);
    // The length is read through the class, without an object, since the screen has been unloaded
    // by now.
    EXPECT_EQ(FrmMTPantalla09::dblLongitudConductor(), 80.0);

    // Taken before the second Abrir, which keeps this same engine because one is already in place.
    mvc::MotorGrabador* m = Motor();
    p = Abrir("21.5");
    EXPECT_EQ(Lista(p, "CmbProfundidadEnterrado")->currentIndex(), 0);
    EXPECT_EQ(Lista(p, "CmbKv")->currentIndex(), 0);
    m->Olvidar();
    asistente::Sustituto seccion(kSeccion, [] { return static_cast<PantallaAsistente*>(nullptr); });
    Siguiente(p);
    if (PantallaAsistente* d = Cargada("frmMTPantallaAgrupamiento")) {
        asistente::Descargar(d);
        Siguiente(p);
    }
    EXPECT_EQ(m->Ultimo("ProfundidadEnterradoAgrupamiento"), "0.7");
    EXPECT_EQ(m->Ultimo("CapacidadKVAgrupamiento"), "1");
}

// No medium-voltage method takes a solar factor: the sun row of an aerial
// line is shown clear and disabled, also over a tick kept from an earlier
// visit, and the engine is told there is no sun (NO is 0).
TEST_F(CondicionesMT, SunIsShownClearAndDisabledAndSentAsNoSun) {
    for (const char* numero : {"21.1", "21.3"}) {
        SCOPED_TRACE(numero);
        mvc::Limpiar_Estado_MT();
        mvc::MotorGrabador* m = Nuevo_Motor();
        General::MT().bolAgrupamientoMT = true;
        General::MT().bolCaidaTensionMT = true;
        Calculos::MT().bolSolMT = true;  // as an earlier calculation left it
        // A visited screen with Check1 kept at 1 imitates a return to this step, the case in which
        // the tick could come back from the kept values.
        Formularios::Pantalla(k09).bolVisitado = true;
        Formularios::Pantalla(k09).Asignar(QStringLiteral("Check1"), 1);
        PantallaAsistente* p = Abrir(numero, "CA3C");
        ASSERT_NE(p, nullptr);
        auto* sol = Control<QCheckBox>(p, QStringLiteral("Check1"));
        EXPECT_TRUE(Visible(p, "Check1"));
        EXPECT_FALSE(sol->isEnabled());
        EXPECT_FALSE(sol->isChecked());
        // The caption has no known object name here, so it is found by its text. The count guards
        // the loop: with no match no label would be checked and the test would still pass.
        int leyendas = 0;
        for (QLabel* l : p->findChildren<QLabel*>())
            if (l->text().contains(QStringLiteral("radiación directa del sol"))) {
                ++leyendas;
                EXPECT_FALSE(l->isEnabled());
            }
        EXPECT_EQ(leyendas, 1);
        Caja(p, "Text1")->setText(QStringLiteral("150"));
        m->Olvidar();
        asistente::Sustituto seccion(kSeccion, [] { return static_cast<PantallaAsistente*>(nullptr); });
        Siguiente(p);
        if (PantallaAsistente* d = Cargada("frmMTPantallaAgrupamiento")) {
            asistente::Descargar(d);
            Siguiente(p);
        }
        // If the screen refused to go on, the failure text lists the messages it showed, which
        // tell the missing input.
        ASSERT_EQ(Cargada("frmMTPantalla09"), nullptr) << g.textos().join(u'|').toStdString();
        EXPECT_EQ(m->Ultimo("SOL"), "0");
        // Both the global flag and the kept tick, set to true above, must have been overwritten,
        // or a later visit or calculation would start from the old sun value.
        EXPECT_FALSE(Calculos::MT().bolSolMT);
        EXPECT_EQ(Formularios::Pantalla(k09).Valor(QStringLiteral("Check1")), 0);
        for (PantallaAsistente* d : asistente::Cargadas(Formularios::Nivel::MT)) asistente::Descargar(d);
        mvc::Procesar_Borrados();
    }
}

// Three screens are marked for reading, but rows are stored for two. The missing grouping rows
// have to be settled when this screen opens, as the dialog itself is not opened here.
TEST_F(CondicionesMT, ReopenedCalculationRestoresRowsAndSettlesTheDialogsFlags) {
    // The values of the lists are positions, not texts: Combo1 saved as 2 reopens on the third
    // entry, 20, and Combo4 saved as 1 reopens showing 2.
    Guardar_Filas(7, k09,
                  {{"Check1", "1"},
                   {"Combo1", "2"},
                   {"Combo2", "0"},
                   {"Combo3", "3"},
                   {"Combo4", "1"},
                   {"Combo5", "2"},
                   {"ComboPE", "-1"},
                   {"ComboKV", "-1"},
                   {"Text1", "250"}});
    Guardar_Filas(7, QStringLiteral("frmMTPantallaCaidaTensionAdmisible"), {{"Text1", "2,5"}, {"Text2", "12"}});
    Marcar_Reapertura(
        7, {k09, QStringLiteral("frmMTPantallaAgrupamiento"), QStringLiteral("frmMTPantallaCaidaTensionAdmisible")});
    // Installed before the screen opens, because the saved drops are sent to the engine during the
    // opening and must be recorded.
    mvc::MotorGrabador* m = Nuevo_Motor();
    PantallaAsistente* p = Abrir("21.1");
    ASSERT_NE(p, nullptr);
    // No medium-voltage method takes a solar factor: the saved tick never
    // counted and reopens clear.
    EXPECT_FALSE(Control<QCheckBox>(p, QStringLiteral("Check1"))->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(p, QStringLiteral("Check1"))->isEnabled());
    EXPECT_EQ(Lista(p, "Combo1")->currentText(), QStringLiteral("20"));
    EXPECT_EQ(Lista(p, "Combo4")->currentText(), QStringLiteral("2"));
    EXPECT_EQ(Lista(p, "Combo5")->currentText(), QStringLiteral("3"));
    EXPECT_EQ(Caja(p, "Text1")->text(), QStringLiteral("250,00"));
    // No grouping rows: the dialog starts afresh and grouping counts as given.
    EXPECT_FALSE(Formularios::Pantalla(QStringLiteral("frmMTPantallaAgrupamiento")).bolVisitado);
    EXPECT_FALSE(Formularios::Pantalla(QStringLiteral("frmMTPantallaAgrupamiento")).bolCargarBD);
    EXPECT_TRUE(General::MT().bolAgrupamientoMT);
    // Drop rows: read into the globals and the engine.
    EXPECT_TRUE(General::MT().bolCaidaTensionMT);
    // The saved text 2,5 is read with the locale's comma into the number 2.5, and the engine
    // receives it written with a point.
    EXPECT_DOUBLE_EQ(Calculos::MT().dblCaidaTensionMT, 2.5);
    EXPECT_DOUBLE_EQ(Calculos::MT().dblCaidaTensionArranqueMT, 12);
    EXPECT_EQ(m->Ultimo("DUL"), "2.5");
    EXPECT_EQ(m->Ultimo("DUAR"), "12");
}

TEST_F(CondicionesMT, ReopenedCalculationWithoutDropRowsAsksForThemAgain) {
    Guardar_Filas(8, k09, {{"Text1", "40"}});
    Guardar_Filas(8, QStringLiteral("frmMTPantallaAgrupamiento"), {{"Option1", "0"}});
    Marcar_Reapertura(8, {k09, QStringLiteral("frmMTPantallaAgrupamiento")});
    // Both marks are set as an earlier calculation could leave them. No drop rows are stored for
    // calculation 8, so opening must clear them, or Siguiente would go on without drops.
    General::MT().bolCaidaTensionMT = true;
    Formularios::Pantalla(QStringLiteral("frmMTPantallaCaidaTensionAdmisible")).bolVisitado = true;
    PantallaAsistente* p = Abrir("21.2");
    (void)p;
    EXPECT_FALSE(General::MT().bolCaidaTensionMT);
    EXPECT_FALSE(Formularios::Pantalla(QStringLiteral("frmMTPantallaCaidaTensionAdmisible")).bolVisitado);
    EXPECT_TRUE(Formularios::Pantalla(QStringLiteral("frmMTPantallaAgrupamiento")).bolCargarBD)
        << "grouping rows exist: the dialog will read them";
}

TEST_F(CondicionesMT, LengthFieldFormatsOnLeaving) {
    PantallaAsistente* p = Abrir("21.1");
    ASSERT_NE(p, nullptr);
    QLineEdit* t = Caja(p, "Text1");
    EXPECT_EQ(t->maxLength(), 8);
    // Focus events are sent straight to the box, so the formatting is tested without needing an
    // active window.
    QFocusEvent entra(QEvent::FocusIn);
    QApplication::sendEvent(t, &entra);
    EXPECT_EQ(t->text(), QStringLiteral("0,00")) << "an empty box shows zero on focus";
    t->setText(QStringLiteral("12,5"));
    QFocusEvent sale(QEvent::FocusOut);
    QApplication::sendEvent(t, &sale);
    EXPECT_EQ(t->text(), QStringLiteral("12,50"));
}

}  // namespace

namespace {

TEST_F(CondicionesMT, CancelarEndsTheCalculationAndClosesItsDialogs) {
    PantallaAsistente* p = Abrir("21.1");
    ASSERT_NE(p, nullptr);
    // Opens the dialog from its own button; while it is open the screen's buttons must not react,
    // which the two clicks below try with a second dialog and with Cancelar.
    Clic(p, "imgAgrupamiento");
    ASSERT_NE(Cargada("frmMTPantallaAgrupamiento"), nullptr);
    // The screen waits for the open dialog: its buttons do nothing.
    Clic(p, "imgCaida");
    EXPECT_EQ(Cargada("frmMTPantallaCaidaTensionAdmisible"), nullptr);
    Clic(p, "imgCancelar");
    ASSERT_NE(Cargada("frmMTPantallaAgrupamiento"), nullptr);
    // The end of the wizard closes the dialog.
    p->imgCancelar_Click();
    // Ending the wizard leaves the screen and its dialog to be deleted later; after this call p
    // must not be used.
    mvc::Procesar_Borrados();
    EXPECT_FALSE(asistente::Hay_Pantalla_Cargada(Formularios::Nivel::MT));
    // The global engine pointer is released and the two menus are enabled again, so another
    // calculation can be started.
    EXPECT_EQ(Calculos::objCalculoMT, nullptr);
    EXPECT_TRUE(mdi->Menu(QStringLiteral("mnuMedia"))->isEnabled());
    EXPECT_TRUE(mdi->Menu(QStringLiteral("mnuProyectosCalculos"))->isEnabled());
}

// With an underground number the icon of the aerial row, ImgHelp(1), must be hidden along with
// that row, while the others listed stay visible.
TEST_F(CondicionesMT, HelpIconsStandBesideTheirRows) {
    PantallaAsistente* p = Abrir("21.5");
    ASSERT_NE(p, nullptr);
    for (const char* icono : {"ImgHelp(2)", "ImgHelp(3)", "ImgHelp(5)", "ImgHelp(10)", "ImgHelp(11)"})
        EXPECT_TRUE(Visible(p, icono)) << icono;
    EXPECT_FALSE(Visible(p, "ImgHelp(1)"));
}

}  // namespace
