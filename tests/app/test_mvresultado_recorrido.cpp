// A medium-voltage calculation from the menu to the final screen, driven as
// a user does with the program's engine library on the shipped catalogue:
// the input steps, the laying conditions with the grouping and voltage-drop
// dialogs, the section result, prices, data report and final screen.
#include "test_mvcondiciones_comun.h"

#include <QAbstractItemView>
#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "frmmtproyectoscalculos.h"
#include "frmprintpreview.h"
#include "frmproyectoscalculos.h"
#include "test_regional_comun.h"

namespace {

using mvc::PantallasMT;

class RecorridoMT : public PantallasMT {
protected:
    PantallaAsistente* Actual() const {
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::MT))
            if (!p->Es_Dialogo()) return p;
        return nullptr;
    }
    QString Nombre() const {
        PantallaAsistente* p = Actual();
        return p ? p->Nombre() : QString();
    }
    void Opcion(const char* nombre) {
        if (auto* b = Control<QAbstractButton>(Actual(), QString::fromLatin1(nombre))) b->click();
    }
    void Escribir(PantallaAsistente* p, const char* nombre, const QString& texto) {
        if (QLineEdit* t = Caja(p, nombre)) t->setText(texto);
    }
    void Siguiente() { Clic(Actual(), "imgSiguiente"); }

    // A click with the mouse on an image button: the box that has the focus
    // loses it, as for a user.
    static void Pulsar(PantallaAsistente* p, const char* boton) {
        auto* b = Control<QAbstractButton>(p, QString::fromLatin1(boton));
        if (!b) return;
        b->window()->activateWindow();
        QApplication::setActiveWindow(b->window());
        QCoreApplication::processEvents();
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
        mvc::Procesar_Borrados();
    }

    // Every cell of the section result's rows.
    QStringList Filas() const {
        QStringList r;
        auto* t = Control<QTableWidget>(Actual(), QStringLiteral("mfgSecciones"));
        for (int f = 0; t && f < t->rowCount(); ++f) {
            QStringList fila;
            for (int c = 1; c < t->columnCount(); ++c) fila << (t->item(f, c) ? t->item(f, c)->text() : QString());
            r << fila.join(QLatin1Char('|'));
        }
        return r;
    }

    // Siguiente on the conditions screen, the grouping dialog accepted as
    // shown when it is offered, on to the section result.
    void Condiciones_Siguiente() {
        PantallaAsistente* p = Actual();
        Pulsar(p, "imgSiguiente");
        if (PantallaAsistente* agr = Cargada("frmMTPantallaAgrupamiento")) {
            Pulsar(agr, "imgAceptar");
            Pulsar(p, "imgSiguiente");
        }
    }

    // A new aerial three-phase 21.1 calculation from the menu to its supply
    // step, on the first cable of the list; false if the menu opened no
    // wizard.
    bool Hasta_Alimentacion() {
        mdi->mnuMedia_Click();
        mvc::Procesar_Borrados();
        if (Nombre() != QLatin1String("frmMTPantalla01")) return false;
        Opcion("Option1(0)");
        Opcion("Option2(1)");
        Pulsar(Actual(), "imgSiguiente");
        Opcion("Option1(0)");  // 21.1
        Pulsar(Actual(), "imgSiguiente");
        Pulsar(Actual(), "imgSiguiente");  // the first cable of the list
        return true;
    }

    // The supply step filled in (3300 V, 300 A protection, 25 kA breaking
    // capacity, 10 and 5 kA networks, "Otro" time) and Siguiente.
    void Alimentacion() {
        PantallaAsistente* p = Actual();
        Opcion("Option1(1)");
        Escribir(p, "Text2", QStringLiteral("300"));
        Lista(p, "Combo1")->setEditText(QStringLiteral("25,00"));
        Lista(p, "Combo2")->setEditText(QStringLiteral("10,00"));
        Lista(p, "Combo3")->setEditText(QStringLiteral("5,00"));
        Opcion("Option6(2)");
        Pulsar(p, "imgSiguiente");
    }

    // An aerial three-phase 3300 V circuit of 800 m from the menu to the
    // section result, clicked with the mouse; the load at a power factor of
    // 85 % typed into `caja` after choosing option `magnitud`. Returns the
    // current the load screen showed.
    QString Hasta_Seccion(int magnitud, const char* caja, const QString& valor) {
        if (!Hasta_Alimentacion()) return QString();
        Alimentacion();
        if (Nombre() != QLatin1String("frmMTPantalla07")) return QString();
        PantallaAsistente* p = Actual();
        Opcion(QStringLiteral("Option1(%1)").arg(magnitud).toLatin1().constData());
        Escribir(p, "Text1", QStringLiteral("85"));
        Escribir(p, caja, valor);
        const QString corriente = Caja(p, "Text2")->text();
        Pulsar(p, "imgSiguiente");
        if (Nombre() != QLatin1String("frmMTPantalla09")) return QString();
        p = Actual();
        Escribir(p, "Text1", QStringLiteral("800"));
        Clic(p, "imgCaida");
        if (PantallaAsistente* caida = Cargada("frmMTPantallaCaidaTensionAdmisible")) {
            Escribir(caida, "Text1", QStringLiteral("5"));
            Pulsar(caida, "imgAceptar");
        }
        Condiciones_Siguiente();
        return corriente;
    }
};

TEST_F(RecorridoMT, AerialThreePhaseCircuitFromTheMenuToTheFinalScreen) {
    mdi->mnuMedia_Click();
    mvc::Procesar_Borrados();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla01"));
    ASSERT_NE(Calculos::objCalculoMT, nullptr) << "the engine library did not load";
    Opcion("Option1(0)");
    Opcion("Option2(1)");
    Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla02"));
    Opcion("Option1(0)");  // 21.1
    Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla04"));
    Siguiente();  // the first cable of the list
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla06"));
    PantallaAsistente* p = Actual();
    Opcion("Option1(1)");  // 3300 V: within the rating of every cable of the list
    Escribir(p, "Text2", QStringLiteral("200"));
    Lista(p, "Combo1")->setEditText(QStringLiteral("25,00"));
    Lista(p, "Combo2")->setEditText(QStringLiteral("10,00"));
    Lista(p, "Combo3")->setEditText(QStringLiteral("5,00"));
    Opcion("Option6(2)");
    Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla07")) << g.textos().join(u'|').toStdString();
    p = Actual();
    Escribir(p, "Text1", QStringLiteral("85"));
    Escribir(p, "Text2", QStringLiteral("120"));
    Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla09")) << g.textos().join(u'|').toStdString();

    // Laying conditions: the first Siguiente offers the grouping.
    p = Actual();
    Escribir(p, "Text1", QStringLiteral("800"));
    Siguiente();
    PantallaAsistente* agr = Cargada("frmMTPantallaAgrupamiento");
    ASSERT_NE(agr, nullptr);
    Lista(agr, "Combo1(0)")->setCurrentIndex(1);
    Lista(agr, "Combo1(1)")->setCurrentIndex(2);
    Clic(agr, "imgAceptar");
    const QString factor = Control<QLabel>(p, QStringLiteral("LblAgrupamiento"))->text();
    EXPECT_FALSE(factor.isEmpty());
    EXPECT_NE(factor, QStringLiteral("1,00")) << "two trays of three cables derate";
    Clic(p, "imgCaida");
    PantallaAsistente* caida = Cargada("frmMTPantallaCaidaTensionAdmisible");
    ASSERT_NE(caida, nullptr);
    Escribir(caida, "Text1", QStringLiteral("5"));
    Clic(caida, "imgAceptar");
    g.mensajes.clear();
    Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaCalculoSeccion")) << g.textos().join(u'|').toStdString();
    EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(u'|').toStdString();
    p = Actual();
    auto* grilla = Control<QTableWidget>(p, QStringLiteral("mfgSecciones"));
    ASSERT_GT(grilla->rowCount(), 0);
    const QString seccion = Control<QLabel>(p, QStringLiteral("Label1"))->text();
    EXPECT_FALSE(seccion.isEmpty());
    EXPECT_TRUE(p->imgSiguiente()->isEnabled());

    if (Caja(p, "Text1")->text().isEmpty()) Escribir(p, "Text1", QStringLiteral("10"));
    Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla12"));
    Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla13"));
    auto* datos = Control<QTableWidget>(Actual(), QStringLiteral("mfgDatosSeccion"));
    EXPECT_EQ(datos->item(0, 1)->text(),
              General::Formatear(General::Leer_Numero(seccion), QStringLiteral("######0.00")));
    Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaResultado"));
    EXPECT_EQ(General::MT().intPasoMT, 9);
    QStringList migas;
    for (int i = 0; i < General::kPasos; ++i) migas << Actual()->lblSecuencia(i)->text();
    EXPECT_EQ(migas.mid(0, 10),
              (QStringList{QStringLiteral("Selección tipo de instalación y red"), QStringLiteral("Instalación aérea"),
                           QStringLiteral("Selección del tipo de cable..."), QStringLiteral("Tipo de alimentación"),
                           QStringLiteral("Datos de la carga"), QStringLiteral("Elección de la configuración..."),
                           QStringLiteral("Cálculo sección"), QStringLiteral("Precios de cables"),
                           QStringLiteral("Informe de datos"), QStringLiteral("Resultado")}));
    Clic(Actual(), "imgSalir");
    EXPECT_FALSE(asistente::Hay_Pantalla_Cargada(Formularios::Nivel::MT));
    EXPECT_TRUE(mdi->Menu(QStringLiteral("mnuMedia"))->isEnabled());
}

// A load typed as a power is computed with the current the load screen
// shows, as if that current had been typed: on the first run and after
// Anterior and Siguiente. 97 189 W at 85 % on 3300 V is
// 97 189 / (1,732 x 3300 x 0,85) = 20,0049 A, shown 20,00; the drops of the
// section rows (five decimals) tell the two apart.
TEST_F(RecorridoMT, ALoadTypedAsAPowerIsComputedWithTheShownCurrent) {
    const QString corriente = Hasta_Seccion(1, "Text3", QStringLiteral("97189"));
    EXPECT_EQ(corriente, QStringLiteral("20,00"));
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaCalculoSeccion")) << g.textos().join(u'|').toStdString();
    const QStringList porPotencia = Filas();
    ASSERT_FALSE(porPotencia.isEmpty());

    Pulsar(Actual(), "imgAnterior");
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla09"));
    Pulsar(Actual(), "imgAnterior");
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla07"));
    EXPECT_EQ(Caja(Actual(), "Text2")->text(), corriente);
    Pulsar(Actual(), "imgSiguiente");
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla09"));
    Condiciones_Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaCalculoSeccion")) << g.textos().join(u'|').toStdString();
    EXPECT_EQ(Filas(), porPotencia) << "after Anterior and Siguiente";

    Clic(Actual(), "imgCancelar");
    ASSERT_FALSE(asistente::Hay_Pantalla_Cargada(Formularios::Nivel::MT));
    ASSERT_EQ(Hasta_Seccion(0, "Text2", corriente), corriente);
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaCalculoSeccion")) << g.textos().join(u'|').toStdString();
    EXPECT_EQ(Filas(), porPotencia) << "the shown current typed";
}

// An open print preview belongs to the result it was drawn from. The
// 800 m circuit printed, the preview shows 800 m; Anterior closes it; back
// on the conditions the length becomes 400 m and the final screen prints the
// new calculation, whose phase drop is half the first (the drop is
// proportional to the length on one section). Salir closes the preview.
TEST_F(RecorridoMT, ThePrintPreviewGoesWithTheResultItWasDrawnFrom) {
    ASSERT_EQ(Hasta_Seccion(0, "Text2", QStringLiteral("120")), QStringLiteral("120"));
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaCalculoSeccion")) << g.textos().join(u'|').toStdString();
    const auto hasta_final = [this] {
        if (Caja(Actual(), "Text1")->text().isEmpty()) Escribir(Actual(), "Text1", QStringLiteral("10"));
        for (const char* paso : {"frmMTPantalla12", "frmMTPantalla13", "frmMTPantallaResultado"}) {
            Siguiente();
            if (Nombre() != QLatin1String(paso)) return false;
        }
        return true;
    };
    // The phase row's voltage drop of the report the preview shows.
    const auto imprimir = [this]() -> const DatosInforme* {
        Clic(Actual(), "imgImprimir");
        FrmPrintPreview* w = FrmPrintPreview::Instancia();
        return w ? &w->Datos() : nullptr;
    };
    ASSERT_TRUE(hasta_final()) << Nombre().toStdString();
    const DatosInforme* d = imprimir();
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(d->dblLongitud, 800);
    const float seccion = d->sngSeccion[0];
    const float caida800 = d->sngSeccion[3];
    ASSERT_GT(caida800, 0);

    Pulsar(Actual(), "imgAnterior");
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla13"));
    EXPECT_EQ(FrmPrintPreview::Instancia(), nullptr) << "the preview stayed open after Anterior";
    for (const char* paso : {"frmMTPantalla12", "frmMTPantallaCalculoSeccion", "frmMTPantalla09"}) {
        Pulsar(Actual(), "imgAnterior");
        ASSERT_EQ(Nombre(), QLatin1String(paso));
    }
    Escribir(Actual(), "Text1", QStringLiteral("400"));
    Condiciones_Siguiente();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaCalculoSeccion")) << g.textos().join(u'|').toStdString();
    ASSERT_TRUE(hasta_final()) << Nombre().toStdString();
    EXPECT_EQ(FrmPrintPreview::Instancia(), nullptr);
    d = imprimir();
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(d->dblLongitud, 400);
    EXPECT_EQ(d->sngSeccion[0], seccion) << "120 A decides the section of either length";
    EXPECT_NEAR(d->sngSeccion[3], caida800 / 2, 1e-4);

    Clic(Actual(), "imgSalir");
    EXPECT_EQ(FrmPrintPreview::Instancia(), nullptr) << "the preview stayed open after Salir";
    EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(u'|').toStdString();
}

// A new calculation shows only what was typed in it. The 800 m circuit
// cancelled on its section result; a new medium-voltage calculation from
// the menu: the boxes of its supply, load and conditions show nothing of the
// first (the power factor shows its own 85), and a box left empty comes
// back empty after Anterior and Siguiente.
TEST_F(RecorridoMT, ANewCalculationShowsOnlyWhatWasTypedInIt) {
    ASSERT_EQ(Hasta_Seccion(0, "Text2", QStringLiteral("120")), QStringLiteral("120"));
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaCalculoSeccion")) << g.textos().join(u'|').toStdString();
    Clic(Actual(), "imgCancelar");
    ASSERT_FALSE(asistente::Hay_Pantalla_Cargada(Formularios::Nivel::MT));

    ASSERT_TRUE(Hasta_Alimentacion());
    const auto texto = [this](const char* control) -> QString {
        const QString nombre = QString::fromLatin1(control);
        if (auto* c = Actual() ? Actual()->findChild<QComboBox*>(nombre) : nullptr) return c->currentText();
        QLineEdit* t = Caja(Actual(), control);
        return t ? t->text() : QStringLiteral("<none>");
    };
    // On each step the boxes with what they show, then the same after
    // Anterior and Siguiente with nothing typed.
    const auto vacias = [&](const char* paso, const char* anterior,
                            const std::vector<std::pair<const char*, QString>>& cajas) {
        for (int vuelta = 0; vuelta < 2; ++vuelta) {
            ASSERT_EQ(Nombre(), QLatin1String(paso));
            for (const auto& [caja, esperado] : cajas)
                EXPECT_EQ(texto(caja), esperado) << paso << " " << caja << (vuelta ? " (back)" : "");
            if (vuelta == 0) {
                Pulsar(Actual(), "imgAnterior");
                ASSERT_EQ(Nombre(), QLatin1String(anterior));
                Pulsar(Actual(), "imgSiguiente");
            }
        }
    };
    vacias("frmMTPantalla06", "frmMTPantalla04",
           {{"Text2", QString()}, {"Combo1", QString()}, {"Combo2", QString()}, {"Combo3", QString()}});
    Alimentacion();
    vacias("frmMTPantalla07", "frmMTPantalla06", {{"Text1", QStringLiteral("85,00")}, {"Text2", QString()}});
    Escribir(Actual(), "Text2", QStringLiteral("120"));
    Pulsar(Actual(), "imgSiguiente");
    vacias("frmMTPantalla09", "frmMTPantalla07", {{"Text1", QString()}});
    // Nothing of the first calculation's length is left to hand over.
    EXPECT_EQ(Calculos::MT().dblLongitudMT, 0);
    EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(u'|').toStdString();
}

// The grouping accepted on the conditions step is not asked again: not
// after Anterior from the section result, and not after a calculation that
// fails. 120 A over 99 999 m of 3300 V line: the largest section of the
// first cable of the list (BR6CI, 400 mm², R 0,06128 and X 0,106 ohm/km)
// drops 1,732 x 120 x 99,999 x (0,06128 x 0,85 + 0,106 x 0,5268) / 3300 =
// 68 % where 5 % is given. One box, the engine's, and the wizard is back
// on the conditions with the length and the factor; 800 m and Siguiente
// compute again.
TEST_F(RecorridoMT, AnAcceptedGroupingIsNotAskedAgainAfterAnteriorOrAFailure) {
    ASSERT_EQ(Hasta_Seccion(0, "Text2", QStringLiteral("120")), QStringLiteral("120"));
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaCalculoSeccion")) << g.textos().join(u'|').toStdString();
    const QStringList filas = Filas();
    g.mensajes.clear();

    Pulsar(Actual(), "imgAnterior");
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla09"));
    PantallaAsistente* p = Actual();
    const QString factor = Control<QLabel>(p, QStringLiteral("LblAgrupamiento"))->text();
    EXPECT_FALSE(factor.isEmpty()) << "the accepted factor is shown again";
    Pulsar(p, "imgSiguiente");
    EXPECT_EQ(Cargada("frmMTPantallaAgrupamiento"), nullptr) << "the grouping is asked again";
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaCalculoSeccion")) << g.textos().join(u'|').toStdString();
    EXPECT_EQ(Filas(), filas);
    EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(u'|').toStdString();

    Pulsar(Actual(), "imgAnterior");
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla09"));
    const int paso = General::MT().intPasoMT;
    Escribir(Actual(), "Text1", QStringLiteral("99999"));
    Pulsar(Actual(), "imgSiguiente");
    ASSERT_EQ(g.mensajes.size(), 1u) << g.textos().join(u'|').toStdString();
    EXPECT_TRUE(g.mensajes[0].texto.startsWith(
        QStringLiteral("Dentro de esta línea de cables la mayor sección disponible con 1 conductor por línea no "
                       "satisface la caída de tensión")))
        << g.mensajes[0].texto.toStdString();
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    g.mensajes.clear();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla09"));
    EXPECT_EQ(Cargada("frmMTPantallaCalculoSeccion"), nullptr);
    EXPECT_EQ(General::MT().intPasoMT, paso);
    p = Actual();
    EXPECT_EQ(General::Leer_Numero(Caja(p, "Text1")->text()), 99999);
    EXPECT_EQ(Control<QLabel>(p, QStringLiteral("LblAgrupamiento"))->text(), factor);

    Escribir(p, "Text1", QStringLiteral("800"));
    Pulsar(p, "imgSiguiente");
    EXPECT_EQ(Cargada("frmMTPantallaAgrupamiento"), nullptr) << "the grouping is asked again";
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaCalculoSeccion")) << g.textos().join(u'|').toStdString();
    EXPECT_EQ(Filas(), filas);
    EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(u'|').toStdString();
}

// A grouping accepted for one cable is not another cable's: back on the
// cable step the second cable of the list is chosen, and the conditions
// step, loaded again with what it kept, shows no factor and its Siguiente
// asks the grouping again.
TEST_F(RecorridoMT, AnotherCableAsksTheAcceptedGroupingAgain) {
    ASSERT_EQ(Hasta_Seccion(0, "Text2", QStringLiteral("120")), QStringLiteral("120"));
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaCalculoSeccion")) << g.textos().join(u'|').toStdString();
    // The same cable: the accepted grouping is shown and not asked.
    Pulsar(Actual(), "imgAnterior");
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla09"));
    ASSERT_FALSE(Control<QLabel>(Actual(), QStringLiteral("LblAgrupamiento"))->text().isEmpty());

    for (const char* anterior : {"frmMTPantalla07", "frmMTPantalla06", "frmMTPantalla04"}) {
        Pulsar(Actual(), "imgAnterior");
        ASSERT_EQ(Nombre(), QLatin1String(anterior));
    }
    auto* cables = Control<QTableWidget>(Actual(), QStringLiteral("mfgCables"));
    ASSERT_GE(cables->rowCount(), 2);
    const QString antes = Calculos::MT().strCableMT;
    cables->setCurrentCell(1, 1);
    g.mensajes.clear();
    for (const char* siguiente : {"frmMTPantalla06", "frmMTPantalla07", "frmMTPantalla09"}) {
        Pulsar(Actual(), "imgSiguiente");
        ASSERT_EQ(Nombre(), QLatin1String(siguiente)) << g.textos().join(u'|').toStdString();
    }
    ASSERT_NE(Calculos::MT().strCableMT, antes);
    PantallaAsistente* p = Actual();
    EXPECT_EQ(Control<QLabel>(p, QStringLiteral("LblAgrupamiento"))->text(), QString());
    Pulsar(p, "imgSiguiente");
    EXPECT_NE(Cargada("frmMTPantallaAgrupamiento"), nullptr) << "the grouping is asked again";
    EXPECT_EQ(Nombre(), QStringLiteral("frmMTPantalla09"));
    EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(u'|').toStdString();
}

// A calculation typed and saved under one locale and reopened under the
// other: every number box of the road shows the saved number in the form of
// the locale in use, every Siguiente passes, and the section rows and the
// data report are those of the first walk.
class RecorridoRegionalMT : public RecorridoMT, public ::testing::WithParamInterface<regional::Sentido> {
protected:
    void SetUp() override {
        RecorridoMT::SetUp();
        // The whole project store as the program creates it, for the save
        // window and the project browser.
        std::error_code ec;
        std::filesystem::remove(tmp.path() / "Proyectos.db", ec);
        ASSERT_TRUE(testsupport::CrearBaseProyectos());
    }
    void TearDown() override {
        delete FrmMTProyectosCalculos::Abierta();
        delete FrmProyectosCalculos::Abierta();
        RecorridoMT::TearDown();
    }

    // Siguiente on the current step: no message, and the wizard reaches `siguiente`.
    bool Paso(const char* siguiente) {
        const QString antes = Nombre();
        const size_t mensajes = g.mensajes.size();
        Siguiente();
        for (size_t i = mensajes; i < g.mensajes.size(); ++i)
            ADD_FAILURE() << "message on leaving " << antes.toStdString() << ": " << g.mensajes[i].texto.toStdString();
        EXPECT_EQ(Nombre(), QString::fromLatin1(siguiente)) << "after " << antes.toStdString();
        return Nombre() == QLatin1String(siguiente);
    }

    // Every cell of a grid of the current step, row by row.
    QStringList Celdas(const char* grilla) const {
        QStringList r;
        auto* t = Control<QTableWidget>(Actual(), QString::fromLatin1(grilla));
        for (int f = 0; t && f < t->rowCount(); ++f) {
            QStringList fila;
            for (int c = 0; c < t->columnCount(); ++c) fila << (t->item(f, c) ? t->item(f, c)->text() : QString());
            r << fila.join(QLatin1Char('|'));
        }
        return r;
    }

    // A toolbar choice of the save window that asks for a name: typed and confirmed.
    static void Nombrar(QWidget* w, const char* clave, const QString& nombre) {
        auto* a = w->findChild<QAction*>(QLatin1String(clave));
        ASSERT_NE(a, nullptr) << clave;
        a->trigger();
        w->findChild<QLineEdit*>(QStringLiteral("txtNombre"))->setText(nombre);
        w->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
    }

    // On the final screen: saved into a new project and calculation, then Salir.
    void Guardar_Y_Salir() {
        ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaResultado"));
        Clic(Actual(), "imgGuardar");
        QPointer<FrmMTProyectosCalculos> guardar = FrmMTProyectosCalculos::Abierta();
        ASSERT_FALSE(guardar.isNull());
        Nombrar(guardar, "ProyectoNuevo", QStringLiteral("Obra"));
        Nombrar(guardar, "CalculoNuevo", QStringLiteral("Alimentador"));
        QAbstractItemView* calculos = testsupport::Lista_Calculos(guardar);
        ASSERT_EQ(testsupport::Cantidad_Filas(calculos), 1);
        testsupport::Elegir_Fila(calculos, 0);
        g.mensajes.clear();
        guardar->findChild<BotonImagen*>(QStringLiteral("imgGuardar"))->click();
        ASSERT_FALSE(g.mensajes.empty());
        EXPECT_EQ(g.mensajes.back().texto, QStringLiteral("El cálculo fue guardado correctamente."));
        g.mensajes.clear();
        guardar->findChild<BotonImagen*>(QStringLiteral("imgCerrar"))->click();
        mvc::Procesar_Borrados();
        Clic(Actual(), "imgSalir");
        ASSERT_FALSE(asistente::Hay_Pantalla_Cargada(Formularios::Nivel::MT));
    }

    // The project browser reopens the first calculation of the first project.
    void Reabrir() {
        mdi->Menu(QStringLiteral("mnuProyectosCalculos"))->trigger();
        QPointer<FrmProyectosCalculos> navegador = FrmProyectosCalculos::Abierta();
        ASSERT_FALSE(navegador.isNull());
        testsupport::Elegir_Fila(testsupport::Lista_Proyectos(navegador), 0);
        ASSERT_EQ(testsupport::Cantidad_Filas(testsupport::Lista_Calculos(navegador)), 1);
        navegador->findChild<BotonImagen*>(QStringLiteral("imgAbrir"))->click();
        mvc::Procesar_Borrados();
        g.mensajes.clear();
        ASSERT_TRUE(navegador.isNull());
    }
};

TEST_P(RecorridoRegionalMT, AReopenedCalculationShowsItsNumbersInTheLocaleInUse) {
    using regional::L;
    const QString k06 = QStringLiteral("frmMTPantalla06");
    const QString k07 = QStringLiteral("frmMTPantalla07");
    const QString k09 = QStringLiteral("frmMTPantalla09");
    const QString kCaida = QStringLiteral("frmMTPantallaCaidaTensionAdmisible");
    // The numbers typed, by screen and box.
    struct Numero {
        QString pantalla;
        const char* control;
        const char* numero;
    };
    const Numero cajas[] = {
        {k06, "Text2", "200.5"}, {k06, "Combo1", "25.5"}, {k06, "Combo2", "10.5"},
        {k06, "Combo3", "5.5"},  {k06, "Text3", "150.5"}, {k07, "Text1", "85.5"},
        {k07, "Text2", "120.5"}, {k09, "Text1", "800.5"}, {kCaida, "Text1", "4.5"},
    };
    bool reabierto = false;
    // Types the numbers of a screen (first walk) or checks that they show.
    const auto cajasDe = [&](PantallaAsistente* p) {
        for (const Numero& c : cajas) {
            if (!p || c.pantalla != p->Nombre()) continue;
            const QString nombre = QString::fromLatin1(c.control);
            auto* lista = p->findChild<QComboBox*>(nombre);
            auto* caja = p->findChild<QLineEdit*>(nombre);
            ASSERT_TRUE(lista || caja) << c.control;
            const QString texto = lista ? lista->currentText() : caja->text();
            if (reabierto)
                // The saved number in the locale in use, in the form leaving
                // its box gives it: two decimals.
                EXPECT_EQ(texto, General::Formatear(QLocale::c().toDouble(QString::fromLatin1(c.numero)),
                                                    QStringLiteral("0.00")))
                    << c.pantalla.toStdString() << " " << c.control;
            else if (lista)
                lista->setEditText(L(c.numero));
            else
                caja->setText(L(c.numero));
        }
    };
    struct Resultados {
        QStringList secciones, informe;
    };
    // One walk of the road from the supply to the final screen.
    const auto recorrer = [&](Resultados& r) {
        if (!reabierto) {
            Opcion("Option1(1)");  // 3300 V
            Opcion("Option4(1)");
            Opcion("Option5(1)");
            Opcion("Option6(6)");
        }
        cajasDe(Actual());
        ASSERT_TRUE(Paso("frmMTPantalla07"));
        cajasDe(Actual());
        ASSERT_TRUE(Paso("frmMTPantalla09"));
        PantallaAsistente* condiciones = Actual();
        cajasDe(condiciones);
        Clic(condiciones, "imgCaida");
        PantallaAsistente* caida = Cargada("frmMTPantallaCaidaTensionAdmisible");
        ASSERT_NE(caida, nullptr);
        cajasDe(caida);
        Clic(caida, "imgAceptar");
        ASSERT_EQ(Cargada("frmMTPantallaCaidaTensionAdmisible"), nullptr) << g.textos().join(u'|').toStdString();
        Condiciones_Siguiente();
        ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantallaCalculoSeccion")) << g.textos().join(u'|').toStdString();
        EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(u'|').toStdString();
        r.secciones = Filas();
        if (Caja(Actual(), "Text1")->text().isEmpty()) Escribir(Actual(), "Text1", QStringLiteral("10"));
        ASSERT_TRUE(Paso("frmMTPantalla12"));
        ASSERT_TRUE(Paso("frmMTPantalla13"));
        for (const char* grilla : {"mfgDatosFuente", "mfgDatosCarga", "mfgDatosConductor", "mfgDatosSeccion"})
            r.informe << Celdas(grilla);
        ASSERT_TRUE(Paso("frmMTPantallaResultado"));
    };

    regional::Usar_Locale(GetParam().comaAlGuardar);
    mdi->mnuMedia_Click();
    mvc::Procesar_Borrados();
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla01"));
    Opcion("Option1(0)");
    Opcion("Option2(1)");
    ASSERT_TRUE(Paso("frmMTPantalla02"));
    Opcion("Option1(0)");  // 21.1
    ASSERT_TRUE(Paso("frmMTPantalla04"));
    ASSERT_TRUE(Paso("frmMTPantalla06"));  // the first cable of the list
    Resultados primero;
    recorrer(primero);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(primero.secciones.isEmpty());
    Guardar_Y_Salir();
    ASSERT_FALSE(HasFatalFailure());

    regional::Usar_Locale(!GetParam().comaAlGuardar);
    Reabrir();
    ASSERT_FALSE(HasFatalFailure());
    reabierto = true;
    ASSERT_EQ(Nombre(), QStringLiteral("frmMTPantalla01"));
    for (const char* paso : {"frmMTPantalla02", "frmMTPantalla04", "frmMTPantalla06"}) ASSERT_TRUE(Paso(paso));
    Resultados segundo;
    recorrer(segundo);
    ASSERT_FALSE(HasFatalFailure());
    using regional::Sin_Separador;
    EXPECT_EQ(Sin_Separador(segundo.secciones), Sin_Separador(primero.secciones));
    EXPECT_EQ(Sin_Separador(segundo.informe), Sin_Separador(primero.informe));
}

INSTANTIATE_TEST_SUITE_P(Locales, RecorridoRegionalMT,
                         ::testing::Values(regional::Sentido{"SavedUnderACommaReopenedUnderC", true},
                                           regional::Sentido{"SavedUnderCReopenedUnderAComma", false}),
                         [](const ::testing::TestParamInfo<regional::Sentido>& i) {
                             return std::string(i.param.nombre);
                         });

}  // namespace
