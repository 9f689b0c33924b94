// The overhead-line mechanical results screen: the grids from a real
// calculation on the shipped catalogue, a failed calculation shown as failed,
// the remarks and the routes.
#include <QHeaderView>

#include "AppTestSupport.h"
#include "CalcInterface.h"
#include "Database.h"
#include "test_lvmecanica_comun.h"

namespace {

using namespace lvm;

// One row of user input as the screen receives it: texts typed with a decimal comma ("45,5") and
// zero-based combo positions. The positions are not engineering values; Referencia turns them into
// the figures that the engine takes.
struct Entrada {
    const char* vano;
    const char* altura;
    int seccion;  // index of Combo1
    int alumbrado;
    int zona;  // index of Combo3
    int tiro;  // index of Combo4
    const char* angulo;
};

// Two ways lead to the results screen. Calcular goes through the inputs screen and its accept
// button, with the real engine; the other tests put an engine in place, set the direction and show
// the screen directly.
class Resultados : public Pantallas {
protected:
    // The inputs screen filled and accepted: the results screen loads.
    void Calcular(const Entrada& e) {
        Desde_Seccion(kEntradas, kResultado);
        Caja("Text1")->setText(QString::fromLatin1(e.vano));
        Caja("Text2")->setText(QString::fromLatin1(e.altura));
        Caja("Text3")->setText(QString::fromLatin1(e.angulo));
        Lista("Combo1")->setCurrentIndex(e.seccion);
        Lista("Combo2")->setCurrentIndex(e.alumbrado);
        Lista("Combo3")->setCurrentIndex(e.zona);
        Lista("Combo4")->setCurrentIndex(e.tiro);
        // The click comes after every field is filled, because accepting is what passes the values
        // on and opens the results. Nothing is asserted here, so each caller must check the
        // messages and the current screen first.
        Clic("ImgSiguiente");
    }

    // A separate engine object given the same inputs, to compare with.
    static std::shared_ptr<_Cls_Calc> Referencia(const Entrada& e) {
        // The object is created apart from Calculos::objCalculoBT, so the comparison does not read
        // the screen's own engine back. A failed creation returns the null pointer, which the
        // caller's ASSERT_NE reports.
        auto m = tcom::CreateObject(kClsCalcClassName);
        if (!m) return m;
        // Both tables are indexed by combo position without a range check, so a case must stay
        // within 0 to 4 for the section and 0 to 3 for the pull. Position 2 gives 50 mm2, position
        // 3 gives 250 kg, and pull positions 1 and 2 share 350.
        const int secciones[] = {25, 35, 50, 70, 95};
        const int tiros[] = {475, 350, 350, 250};
        // The default locale parses the text, so it must be one that accepts the comma. Span and
        // height are rounded to whole numbers, while the angle further down keeps its decimals:
        // "45,5" becomes 45.5.
        m->put_VANO(std::lround(QLocale().toDouble(QString::fromLatin1(e.vano))));
        m->put_HSQP(std::lround(QLocale().toDouble(QString::fromLatin1(e.altura))));
        m->put_SEN_CM(static_cast<float>(secciones[e.seccion]));
        m->put_ALUM(static_cast<std::int16_t>(e.alumbrado));
        // The engine numbers zones from 1 and the combo from 0, so position 0 (zone A) becomes 1
        // and position 4 (zone E) becomes 5.
        m->put_ZONA(e.zona + 1);
        m->put_TIRO(tiros[e.tiro]);
        m->put_ALFA(static_cast<float>(QLocale().toDouble(QString::fromLatin1(e.angulo))));
        // The calculation runs on the inputs already put, so it stays last. Its outcome is not
        // examined here; the caller reads get_DescripError before trusting any figure.
        m->CaculoMecanico();
        return m;
    }

    QTableWidget* Grilla(const char* nombre) const { return Control<QTableWidget>(QString::fromLatin1(nombre)); }

    // Two fixed decimals with the separator of the default locale, so 0.5 gives "0,50".
    static QString Dos(float v) { return QLocale().toString(static_cast<double>(v), 'f', 2); }
};

TEST_F(Resultados, GridsShowTheRealCalculationOfTheShippedCatalogue) {
    ASSERT_TRUE(General::Nuevo_Motor_BT());
    const Entrada casos[] = {
        {"30", "0", 0, 0, 0, 0, "30"},    // zone A, 475 kg: the mean annual state is overstressed
        {"40", "2", 2, 1, 4, 3, "45,5"},  // zone E, 250 kg
        {"80", "10", 4, 2, 2, 1, "60"},   // zone C, longer span
    };
    int conObservaciones = 0;
    for (const Entrada& e : casos) {
        Calcular(e);
        // Checked before the screen name, so that a refused calculation fails with the text of its
        // message and not merely with a wrong screen.
        ASSERT_TRUE(g.mensajes.empty()) << (g.mensajes.empty() ? "" : g.mensajes[0].texto.toStdString());
        ASSERT_EQ(Nombre_Actual(), kResultado);
        auto ref = Referencia(e);
        ASSERT_NE(ref, nullptr);
        // The reference has to succeed by itself; otherwise the grids would be compared with
        // figures from a failed calculation.
        ASSERT_EQ(ref->get_DescripError(), "");
        // One collection of eight items feeds two grids: items 1 to 5 carry the climatic states,
        // and items 1 to 8 each carry a stringing sag.
        ASSERT_EQ(ref->get_LengthCollectionCalculoMecanico(), 8);

        QTableWidget* r = Grilla("mfgResultados");
        ASSERT_EQ(r->rowCount(), 5);
        for (int f = 1; f <= 5; ++f) {
            const float tiro = ref->get_ItemCollectionCalculoMecanico(static_cast<std::int16_t>(f), IT_TIRO);
            const float flecha = ref->get_ItemCollectionCalculoMecanico(static_cast<std::int16_t>(f), IT_FLECHA);
            // The expected text comes from a cast to int, which drops decimals. Requiring a whole
            // pull first means the cast loses nothing; a value such as 312.6 would stop here
            // instead of passing as 312.
            ASSERT_EQ(tiro, std::round(tiro));
            EXPECT_EQ(Fila(r, f), (QStringList{QStringLiteral("Conductor portante para estado climático %1").arg(f),
                                               QString::number(static_cast<int>(tiro)), Dos(flecha)}))
                << e.vano;
        }
        QTableWidget* t = Grilla("mfgTendidos");
        ASSERT_EQ(t->rowCount(), 8);
        for (int f = 1; f <= 8; ++f) {
            const float flecha =
                ref->get_ItemCollectionCalculoMecanico(static_cast<std::int16_t>(f), IT_FLECHA_TENDIDO);
            // The temperature comes from the row number, from 5 °C in row 1 to 40 °C in row 8. The
            // space after the C belongs to the expected text.
            EXPECT_EQ(Fila(t, f), (QStringList{QStringLiteral("Temperatura ambiente %1 °C ").arg(5 * f), Dos(flecha)}));
        }
        QTableWidget* o = Grilla("mfgOtros");
        ASSERT_EQ(o->rowCount(), 2);
        EXPECT_EQ(Fila(o, 1), (QStringList{QStringLiteral("Tiro máximo esperado en el soporte de retención"),
                                           Dos(ref->get_TSOP())}));
        EXPECT_EQ(
            Fila(o, 2),
            (QStringList{QStringLiteral("Tensión máxima esperada a soportar por la rienda del poste de retención"),
                         Dos(ref->get_RIEN())}));
        const QString obs = QString::fromStdString(ref->get_ObservacionesAdicionales());
        // The label holds the engine's remark after msg::NormalizarSaltos, so the reference text
        // goes through the same conversion before the comparison.
        EXPECT_EQ(Control<QLabel>(QStringLiteral("lblObservaciones"))->text(), msg::NormalizarSaltos(obs));
        if (!obs.isEmpty()) ++conObservaciones;
        // Each case starts again from the inputs, so the screens of this round are unloaded and
        // their pending deletions processed before the next one.
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(p);
        Procesar_Borrados();
    }
    // The first case carries the remark on the mean annual state, the others not.
    EXPECT_EQ(conObservaciones, 1);
}

TEST_F(Resultados, GridsHaveTheirHeadersAndTheFirstRowSelected) {
    MotorGrabador* m = Motor_Grabador();
    // Each row holds pull, sag and stringing sag, in that order. Rows 6 to 8 have zeros in the
    // first two because the states grid takes five rows only; the stringing sag grows from 0.25 to
    // 2.00.
    for (int f = 1; f <= 8; ++f)
        m->filas.push_back({f <= 5 ? 312.0f : 0.0f, f <= 5 ? 0.5f : 0.0f, 0.25f * static_cast<float>(f)});
    m->tsop = 1234.5f;
    m->rien = 2469.0f;
    // No button is clicked on this route, so the direction that a click would leave behind is set
    // by hand before the screen is shown.
    General::BT().strDireccionBT = General::kAvanzar;
    asistente::Mostrar(kResultado);
    struct Esperado {
        const char* grilla;
        QStringList encabezados;
    };
    const Esperado esperados[] = {
        {"mfgResultados", {"", "Descripción", "Carga (kg)", "Flecha (m)"}},
        {"mfgTendidos", {"", "Descripción", "Flecha (m)"}},
        {"mfgOtros", {"", "Descripción", "Carga (kg)"}},
    };
    for (const Esperado& e : esperados) {
        QTableWidget* t = Grilla(e.grilla);
        // An assertion and not an expectation: the loop below indexes the expected headers by
        // column, and an extra column would read past their end.
        ASSERT_EQ(t->columnCount(), e.encabezados.size()) << e.grilla;
        for (int c = 0; c < t->columnCount(); ++c) {
            EXPECT_EQ(t->horizontalHeaderItem(c)->text(), e.encabezados[c]);
            EXPECT_TRUE(t->horizontalHeaderItem(c)->font().bold());
        }
        // Column 0 exists but is hidden, so the description sits in column 1 and the first figure
        // in column 2. Fila leaves the hidden column out of its list.
        EXPECT_TRUE(t->isColumnHidden(0));
        EXPECT_EQ(t->selectionMode(), QAbstractItemView::SingleSelection);
        EXPECT_EQ(t->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_EQ(t->currentRow(), 0);
        // The mask removes the vertical flags, leaving only the horizontal alignment to compare.
        EXPECT_EQ(t->item(0, 1)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_EQ(t->item(0, 2)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
    // A pull as a whole number, sags and the support figures with two decimals.
    EXPECT_EQ(Fila(Grilla("mfgResultados"), 1).mid(1), (QStringList{"312", "0,50"}));
    EXPECT_EQ(Fila(Grilla("mfgTendidos"), 8).at(1), QStringLiteral("2,00"));
    EXPECT_EQ(Fila(Grilla("mfgOtros"), 1).at(1), QStringLiteral("1234,50"));
    EXPECT_EQ(Fila(Grilla("mfgOtros"), 2).at(1), QStringLiteral("2469,00"));
    EXPECT_EQ(Control<QLabel>(QStringLiteral("lblObservaciones"))->text(), QString());
    // Showing the screen runs the mechanical calculation exactly once.
    EXPECT_EQ(m->mecanicos, 1);
}

TEST_F(Resultados, AFailedCalculationIsShownAndLeavesTheHeadersOnly) {
    // A new engine without the section: the engine's own refusal.
    ASSERT_TRUE(General::Nuevo_Motor_BT());
    General::BT().strDireccionBT = General::kAvanzar;
    asistente::Mostrar(kResultado);
    ASSERT_EQ(g.mensajes.size(), 1u);
    // Only the beginning is compared, so the engine may add more text after this sentence.
    EXPECT_TRUE(
        g.mensajes[0].texto.startsWith(QStringLiteral("No ha indicado la sección nominal del cable PreEnsamblado.")))
        << g.mensajes[0].texto.toStdString();
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(g.mensajes[0].titulo, msg::kTitulo);
    for (const char* n : {"mfgResultados", "mfgTendidos", "mfgOtros"}) {
        EXPECT_EQ(Grilla(n)->rowCount(), 0) << n;
        // Even the narrowest grids have three columns, counting the hidden one, so this shows that
        // the headers were set although no row was added.
        EXPECT_GT(Grilla(n)->columnCount(), 2) << n;
    }
    EXPECT_EQ(Control<QLabel>(QStringLiteral("lblObservaciones"))->text(), QString());
    // Navigation is unchanged.
    EXPECT_TRUE(Control<BotonImagen>(QStringLiteral("imgSiguiente"))->isEnabled());
}

TEST_F(Resultados, MissingDataRowsOrNoEngineShowNoFigures) {
    enum class Motor { Grabador, CatalogoEditado, Ninguno };
    struct Caso {
        const char* nombre;
        Motor motor;
        std::string error;
        std::string observaciones;
        QStringList mensajes;  // every message shown, in order
    };
    const Caso casos[] = {
        {"zone without states",
         Motor::Grabador,
         "No existen los cinco estados climáticos de la zona indicada en la base de datos.",
         "",
         {QStringLiteral("No existen los cinco estados climáticos de la zona indicada en la base de datos.")}},
        {"no rows, no error", Motor::Grabador, "", "obs", {}},
        {"no engine", Motor::Ninguno, "", "", {}},
        // Zone A's state 3 made colder than its state 2: the critical span
        // VACR = 839 sqrt(5.52E-4 (TEM3 - TEM2) / (M3 - 1)) is the square root
        // of a negative number, a run-time error the engine announces itself
        // (its notification, then code 1002): the screen says nothing more.
        {"state 3 colder than state 2",
         Motor::CatalogoEditado,
         "",
         "",
         {QStringLiteral("Ha ocurrido el siguiente Error:\r\"Llamada a procedimiento o argumento no válidos\".")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        g.mensajes.clear();
        // Declared outside the branch so that the temporary folder lasts until the end of the
        // round: the calculation runs later, when the screen is shown, and needs the edited
        // catalogue.
        std::unique_ptr<testsupport::CarpetaTemporal> catalogo;
        if (c.motor == Motor::Grabador) {
            MotorGrabador* m = Motor_Grabador();
            m->error = c.error;
            m->observaciones = c.observaciones;
            // With an error the recorder also holds eight filled rows, so empty grids prove that
            // the error suppresses them. Without an error it has no rows, and the remark "obs"
            // must still not reach the label.
            if (!c.error.empty()) m->filas.assign(8, {1.0f, 1.0f, 1.0f});
        } else if (c.motor == Motor::CatalogoEditado) {
            // The engine reads the catalogue beside its library: a program
            // folder with a copy of both.
            catalogo = std::make_unique<testsupport::CarpetaTemporal>(
                std::initializer_list<const char*>{"Cables.db", "libCALCTARVIX2.so", "componentes.lst"});
            tdb::Connection cn;
            ASSERT_TRUE(cn.open(catalogo->path() / "Cables.db", tdb::OpenMode::ReadWrite));
            ASSERT_TRUE(cn.execute("UPDATE ZONAS SET Temperatura = -20 WHERE Zona_Id = 'A' AND Estado = 3"));
            cn.close();
            const auto componentes = tcom::componentFolder();
            tcom::setComponentFolder(catalogo->path());
            const bool creado = General::Nuevo_Motor_BT();
            // The previous folder is restored before the result is asserted, so a failed creation
            // cannot leave later tests pointing at the temporary folder.
            tcom::setComponentFolder(componentes);
            ASSERT_TRUE(creado);
            _Cls_Calc* m = Calculos::objCalculoBT.get();
            // A 40 m span, level supports, 25 mm2 without lighting conductors,
            // zone A, 475 kg, 30 degrees.
            m->put_VANO(40);
            m->put_HSQP(0);
            m->put_SEN_CM(25);
            m->put_ALUM(0);
            m->put_ZONA(1);
            m->put_TIRO(475);
            m->put_ALFA(30);
        } else {
            Calculos::objCalculoBT.reset();
        }
        General::BT().strDireccionBT = General::kAvanzar;
        asistente::Mostrar(kResultado);
        // The whole list is compared, so a missing, repeated or additional message fails. An empty
        // list means the screen opens silently.
        EXPECT_EQ(g.textos(), c.mensajes);
        for (const msg::Mensaje& mensaje : g.mensajes) EXPECT_EQ(mensaje.icono, msg::Icono::Critico);
        for (const char* n : {"mfgResultados", "mfgTendidos", "mfgOtros"}) EXPECT_EQ(Grilla(n)->rowCount(), 0) << n;
        EXPECT_EQ(Control<QLabel>(QStringLiteral("lblObservaciones"))->text(), QString());
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(p);
        Procesar_Borrados();
        // The engine is dropped at the end of the round, before the temporary folder goes out of
        // scope, and the next case starts without it.
        Calculos::objCalculoBT.reset();
    }
}

TEST_F(Resultados, SiguienteFollowsTheNextNameAndBackCalculatesAgain) {
    struct Caso {
        QString siguiente;
        QString destino;
        QString suSiguiente;
    };
    // Each case gives the stored next name, the screen reached and the next name that screen then
    // receives. An empty name leads to the same place as kPrecios.
    const Caso casos[] = {
        {kEficiencia, kEficiencia, kPrecios}, {kPrecios, kPrecios, kInforme}, {"", kPrecios, kInforme}};
    for (const Caso& c : casos) {
        MotorGrabador* m = Motor_Grabador();
        m->filas.assign(8, {300.0f, 0.75f, 0.5f});
        Camino_Hasta_Seccion();
        General::BT().strTitulosPasoBT[7] = QStringLiteral("Cálculo mecánico");
        // Step 7 is the one before the results. Showing the screen moves on to step 8, which is
        // the highlighted one checked after coming back.
        General::BT().intPasoBT = 7;
        asistente::Mostrar(kResultado);
        // The names are replaced once the screen is loaded and take effect at the click. The first
        // is the previous screen and the second the next one.
        asistente::Objeto_Pantalla(kResultado) = {kEntradas, c.siguiente, {}};
        const QStringList antes = Migas(Actual());
        Clic("imgSiguiente");
        ASSERT_EQ(Nombre_Actual(), c.destino) << c.siguiente.toStdString();
        EXPECT_EQ(asistente::Objeto_Pantalla(c.destino).strfrmAnterior, kResultado);
        EXPECT_EQ(asistente::Objeto_Pantalla(c.destino).strfrmSiguiente, c.suSiguiente);
        // Back from the next step: the same breadcrumb and figures again.
        Clic("imgAnterior");
        ASSERT_EQ(Nombre_Actual(), kResultado);
        EXPECT_EQ(Migas(Actual()), antes);
        EXPECT_EQ(Resaltada(Actual()), 8);
        EXPECT_EQ(Migas(Actual()).last(), QStringLiteral("Resultado cálculo mecánico"));
        // One calculation when first shown and another on coming back, so the figures are worked
        // out anew and not kept.
        EXPECT_EQ(m->mecanicos, 2);
        EXPECT_EQ(Fila(Grilla("mfgResultados"), 1).mid(1), (QStringList{"300", "0,75"}));
        // Back again: the inputs screen.
        Clic("imgAnterior");
        EXPECT_EQ(Nombre_Actual(), kEntradas);
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(p);
        Procesar_Borrados();
    }
}

TEST_F(Resultados, UnknownNamesKeepTheScreenAndAnEmptyPreviousNameLeadsToTheInputs) {
    Motor_Grabador();
    General::BT().strDireccionBT = General::kAvanzar;
    asistente::Mostrar(kResultado);
    // Neither name belongs to a screen, so each of the two clicks must add one message and leave
    // the results in place.
    asistente::Objeto_Pantalla(kResultado) = {QStringLiteral("frmBTPantalla99"), QStringLiteral("frmBTPantalla98"), {}};
    Clic("imgSiguiente");
    Clic("imgAnterior");
    ASSERT_EQ(g.mensajes.size(), 2u);
    for (const auto& m : g.mensajes) {
        EXPECT_EQ(m.texto, asistente::kErrorPantalla);
        EXPECT_EQ(m.icono, msg::Icono::Ninguno);
        EXPECT_EQ(m.titulo, QStringLiteral("MoltrenTarvix2"));  // no title of its own
    }
    EXPECT_EQ(Nombre_Actual(), kResultado);
    // Only the previous name is emptied. Unlike an unknown name, an empty one is no error: it
    // falls back to the inputs screen and sets the direction to backwards.
    asistente::Objeto_Pantalla(kResultado).strfrmAnterior.clear();
    Clic("imgAnterior");
    EXPECT_EQ(Nombre_Actual(), kEntradas);
    EXPECT_EQ(General::BT().strDireccionBT, General::kRetroceder);
}

TEST_F(Resultados, CancelarReleasesTheEngineAndEnablesTheMenu) {
    Motor_Grabador();
    // Disabled beforehand, so that finding it enabled at the end can be put down to the cancel
    // button.
    Habilitar_Menu(QStringLiteral("mnuBaja"), false);
    General::BT().strDireccionBT = General::kAvanzar;
    asistente::Mostrar(kResultado);
    Clic("imgCancelar");
    EXPECT_TRUE(g.mensajes.empty());
    EXPECT_EQ(Calculos::objCalculoBT, nullptr);
    EXPECT_FALSE(asistente::Hay_Pantalla_Cargada(Formularios::Nivel::BT));
    EXPECT_TRUE(Menu_Habilitado(QStringLiteral("mnuBaja")));
}

}  // namespace
