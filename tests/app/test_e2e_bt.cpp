// The low-voltage wizard walked end to end as a user walks it, with the
// engine library and the shipped cable catalogue: every step from the main
// window's menu to the final screen, the calculation saved into a project,
// reopened from the project browser and walked again to the same section.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <utility>
#include <vector>

#include "AppTestSupport.h"
#include "BaseProyectos.h"
#include "Calculos.h"
#include "Component.h"
#include "Database.h"
#include "Formularios.h"
#include "General.h"
#include "Mensajes.h"
#include "asistente.h"
#include "botonimagen.h"
#include "frmbtpantallamotorelectrico.h"
#include "frmbtpantallascondiciones.h"
#include "frmbtproyectoscalculos.h"
#include "frmprintpreview.h"
#include "frmproyectoscalculos.h"
#include "mdimoltrentarvix2.h"
#include "pantallaasistente.h"
#include "resultadoseccion.h"
#include "test_regional_comun.h"
#include "test_report_casos.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QString k03 = QStringLiteral("frmBTPantalla03");
const QString kCond = QStringLiteral("frmBTPantallaCondicionesUtilizacion");
const QString k13 = QStringLiteral("frmBTPantalla13");
const QString k14 = QStringLiteral("frmBTPantalla14");
const QString k16 = QStringLiteral("frmBTPantalla16");
const QString k17 = QStringLiteral("frmBTPantalla17");
const QString k19 = QStringLiteral("frmBTPantalla19");
const QString k20 = QStringLiteral("frmBTPantalla20");
const QString k21 = QStringLiteral("frmBTPantalla21");
const QString k25 = QStringLiteral("frmBTPantalla25");
const QString kCaida = QStringLiteral("frmBTPantallaCaidaTensionAdmisible");
const QString kPrecios = QStringLiteral("frmBTPantallaPreciosCables");
const QString k26 = QStringLiteral("frmBTPantalla26");
const QString k27 = QStringLiteral("frmBTPantalla27");

void Procesar_Borrados() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Limpiar_Estado() {
    General::Finalizar_Calculo_BT();
    General::BT() = General::EstadoBT{};
    Calculos::BT() = Calculos::ValoresBT{};
    FrmBTPantallaMotorElectrico::Guardados() = {};
    FrmBTPantallaMotorElectrico::bolInicializar() = false;
    for (auto* e : Formularios::Pantallas(Formularios::Nivel::BT)) *e = Formularios::EstadoPantalla(&e->Definicion());
}

// Opens the name frame of a save window with a toolbar choice, types the
// name and confirms.
void Nombrar(QWidget* w, const char* clave, const QString& nombre) {
    QAction* a = w->findChild<QAction*>(QLatin1String(clave));
    ASSERT_NE(a, nullptr) << clave;
    a->trigger();
    auto* t = w->findChild<QLineEdit*>(QStringLiteral("txtNombre"));
    ASSERT_NE(t, nullptr);
    t->setText(nombre);
    w->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
}

// What a walk chooses on the way.
struct Eleccion {
    QString cable;  // code of the cable row to pick
    QString corriente;
    QString longitud;
};

class RecorridoBT : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
        ASSERT_TRUE(testsupport::CrearBaseProyectos());
        Limpiar_Estado();
        mdi = new MdiMoltrenTarvix2;
        mdi->resize(1366, 900);
        mdi->show();
    }

    void TearDown() override {
        ratonReal = false;
        delete FrmBTProyectosCalculos::Abierta();
        delete FrmProyectosCalculos::Abierta();
        delete FrmPrintPreview::Instancia();
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(p);
        Procesar_Borrados();
        delete mdi;
        Procesar_Borrados();
        Limpiar_Estado();
        QLocale::setDefault(QLocale::c());
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
    }

    // The one loaded step of the wizard (dialogs aside).
    static PantallaAsistente* Actual() {
        PantallaAsistente* unica = nullptr;
        int n = 0;
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT))
            if (!p->Es_Dialogo()) {
                unica = p;
                ++n;
            }
        return n == 1 ? unica : nullptr;
    }
    static QString Nombre_Actual() {
        PantallaAsistente* p = Actual();
        return p ? p->Nombre() : QStringLiteral("<none>");
    }
    template <class T>
    static T* En(PantallaAsistente* p, const QString& nombre) {
        T* w = p ? p->findChild<T*>(nombre) : nullptr;
        EXPECT_NE(w, nullptr) << "no control " << nombre.toStdString() << " on "
                              << (p ? p->Nombre().toStdString() : std::string("<none>"));
        return w;
    }
    template <class T>
    static T* Control(const QString& nombre) {
        return En<T>(Actual(), nombre);
    }
    static void Clic(PantallaAsistente* p, const char* boton) {
        if (auto* b = En<BotonImagen>(p, QString::fromLatin1(boton))) {
            if (ratonReal) {
                // With the mouse: the box that has the focus loses it.
                b->window()->activateWindow();
                QApplication::setActiveWindow(b->window());
                QCoreApplication::processEvents();
                QTest::mouseClick(b, Qt::LeftButton);
                QCoreApplication::processEvents();
            } else {
                b->click();
            }
        }
        Procesar_Borrados();
    }
    static void Opcion(const char* grupo, int i) {
        if (auto* b = Control<QRadioButton>(QStringLiteral("%1(%2)").arg(QLatin1String(grupo)).arg(i))) b->click();
    }

    // Siguiente on the current step; no message may appear and the wizard
    // must reach `siguiente`.
    bool Siguiente(const QString& siguiente, const char* boton = "imgSiguiente") {
        const QString antes = Nombre_Actual();
        const size_t mensajes = g.mensajes.size();
        Clic(Actual(), boton);
        for (size_t i = mensajes; i < g.mensajes.size(); ++i)
            ADD_FAILURE() << "message on leaving " << antes.toStdString() << ": " << g.mensajes[i].texto.toStdString();
        EXPECT_EQ(Nombre_Actual(), siguiente) << "after " << antes.toStdString();
        return Nombre_Actual() == siguiente;
    }

    // The installation type, the conditions of use and the method screens:
    // `pasos` are the options clicked on each screen before Siguiente, the
    // first on the installation type (the conditions of use, in a complete
    // calculation, are left as shown).
    void Hasta_Cables(const std::vector<std::pair<QString, int>>& pasos, bool simplificado) {
        if (simplificado) {
            mdi->mnuBajaSimplificado_Click();
            Procesar_Borrados();
            ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla02"));
            Clic(Actual(), "imgAceptar");
        } else {
            mdi->mnuBajaCompleto_Click();
            Procesar_Borrados();
        }
        for (size_t i = 0; i < pasos.size(); ++i) {
            ASSERT_EQ(Nombre_Actual(), pasos[i].first);
            Opcion("Option1", pasos[i].second);
            QString siguiente = i + 1 < pasos.size() ? pasos[i + 1].first : k14;
            if (i == 0 && !simplificado) {
                ASSERT_TRUE(Siguiente(kCond));
            }
            ASSERT_TRUE(Siguiente(siguiente));
        }
    }

    // Picks the catalogue row of the cable.
    void Cable(const QString& codigo) {
        auto* t = Control<QTableWidget>(QStringLiteral("mfgCables"));
        ASSERT_NE(t, nullptr);
        int fila = codigo.isEmpty() && t->rowCount() > 0 ? 0 : -1;
        for (int r = 0; !codigo.isEmpty() && r < t->rowCount() && fila < 0; ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->item(r, c) && t->item(r, c)->text().startsWith(codigo)) fila = r;
        ASSERT_GE(fila, 0) << "no cable " << codigo.toStdString();
        t->setCurrentCell(fila, 1);
    }

    // Supply: 380 V (or the voltage of option `tension`: 3 is 220 V), TT, a
    // 63 A protection breaking 10 kA, a network of 6 kA three-phase and
    // 3 kA single-phase short-circuit current, the third tripping time of
    // the list.
    void Alimentacion(int tension = 4) {
        Opcion("Option1", tension);
        Opcion("Option2", 0);
        if (auto* t = Control<QLineEdit>(QStringLiteral("Text2"))) t->setText(QStringLiteral("63"));
        if (auto* c = Control<QComboBox>(QStringLiteral("Combo1"))) c->setEditText(QStringLiteral("10,00"));
        if (auto* c = Control<QComboBox>(QStringLiteral("Combo2"))) c->setEditText(QStringLiteral("6,00"));
        if (auto* c = Control<QComboBox>(QStringLiteral("Combo3"))) c->setEditText(QStringLiteral("3,00"));
        Opcion("Option6", 2);
    }

    // Load: the current per conductor.
    void Carga(const QString& corriente) {
        if (auto* t = Control<QLineEdit>(QStringLiteral("Text2"))) t->setText(corriente);
    }

    // A buried circuit of this cable, from the menu to its load step with the
    // supply filled in and the current typed.
    void Hasta_Carga_Enterrada(const QString& cable, const QString& corriente) {
        Hasta_Cables({{k03, 1}, {k13, 0}}, false);
        ASSERT_EQ(Nombre_Actual(), k14);
        Cable(cable);
        ASSERT_TRUE(Siguiente(k16));
        Alimentacion();
        ASSERT_TRUE(Siguiente(k17));
        Carga(corriente);
    }

    // Laying conditions: a voltage drop (3 %) typed into its dialog, the
    // length typed, the grouping dialog accepted as offered.
    void Condiciones(const QString& longitud, const QString& caidaAdmisible = QStringLiteral("3")) {
        PantallaAsistente* p = Actual();
        ASSERT_NE(p, nullptr);
        Clic(p, "imgCaida");
        PantallaAsistente* caida = asistente::Cargada(kCaida);
        ASSERT_NE(caida, nullptr) << "the voltage drop dialog did not open";
        const size_t antes = g.mensajes.size();
        if (auto* t = En<QLineEdit>(caida, QStringLiteral("Text1"))) t->setText(caidaAdmisible);
        Clic(caida, "imgAceptar");
        for (size_t i = antes; i < g.mensajes.size(); ++i)
            ADD_FAILURE() << "voltage drop dialog: " << g.mensajes[i].texto.toStdString();
        EXPECT_EQ(asistente::Cargada(kCaida), nullptr);
        if (auto* t = En<QLineEdit>(p, QStringLiteral("Text1"))) t->setText(longitud);
        // The first Siguiente offers the grouping.
        Clic(p, "imgSiguiente");
        agrupamientoOfrecido = asistente::Cargada(k21) != nullptr;
        if (PantallaAsistente* agr = asistente::Cargada(k21)) {
            Clic(agr, "imgAceptar");
            for (size_t i = antes; i < g.mensajes.size(); ++i)
                ADD_FAILURE() << "grouping dialog: " << g.mensajes[i].texto.toStdString();
            EXPECT_EQ(asistente::Cargada(k21), nullptr);
            Siguiente(k25);
        }
    }

    // The section chosen by the section result (its selected row).
    static double Seccion_Elegida() {
        auto* t = Control<QTableWidget>(QStringLiteral("mfgSecciones"));
        if (!t || t->currentRow() < 0) return -1;
        const QTableWidgetItem* it = t->item(t->currentRow(), PantallaResultadoSeccion::ColSeccion);
        return it ? it->data(PantallaResultadoSeccion::kRolSeccion).toDouble() : -1;
    }
    static int Filas_Secciones() {
        auto* t = Control<QTableWidget>(QStringLiteral("mfgSecciones"));
        return t ? t->rowCount() : -1;
    }

    // Every cell of the four grids of the data report, row by row.
    static QStringList Informe() {
        QStringList r;
        for (const char* n : {"mfgDatosFuente", "mfgDatosCarga", "mfgDatosConductor", "mfgDatosSeccion"}) {
            auto* t = Control<QTableWidget>(QString::fromLatin1(n));
            for (int f = 0; t && f < t->rowCount(); ++f) {
                QStringList fila;
                for (int c = 0; c < t->columnCount(); ++c) fila << (t->item(f, c) ? t->item(f, c)->text() : QString());
                r << fila.join(QLatin1Char('|'));
            }
        }
        return r;
    }

    // From a conditions step to the final screen; returns the chosen section.
    double Hasta_Final_Desde_Condiciones(const Eleccion& e) {
        Condiciones(e.longitud);
        if (Nombre_Actual() != k25) return -1;
        const double s = Seccion_Elegida();
        if (Siguiente(kPrecios) && Siguiente(k26)) {
            informe = Informe();
            Siguiente(k27);
        }
        return s;
    }

    // From the load to the final screen; returns the chosen section.
    double Hasta_Final(const Eleccion& e, const QString& tendido) {
        if (!Siguiente(tendido)) return -1;
        Condiciones(e.longitud);
        if (Nombre_Actual() != k25) return -1;
        EXPECT_GT(Filas_Secciones(), 0);
        const double s = Seccion_Elegida();
        if (Siguiente(kPrecios) && Siguiente(k26)) {
            informe = Informe();
            Siguiente(k27);
        }
        return s;
    }

    // Anterior on the current step; the wizard must reach `anterior`.
    bool Anterior(const QString& anterior) {
        const QString antes = Nombre_Actual();
        const size_t mensajes = g.mensajes.size();
        Clic(Actual(), "imgAnterior");
        for (size_t i = mensajes; i < g.mensajes.size(); ++i)
            ADD_FAILURE() << "message on going back from " << antes.toStdString() << ": "
                          << g.mensajes[i].texto.toStdString();
        EXPECT_EQ(Nombre_Actual(), anterior) << "back from " << antes.toStdString();
        return Nombre_Actual() == anterior;
    }

    // On the final screen: Guardar, a new project and calculation in the
    // save window (on an empty store), saved; then Salir ends the wizard.
    void Guardar_Y_Salir(const QString& calculo) {
        guardadoComo = calculo;
        ASSERT_EQ(Nombre_Actual(), k27);
        Clic(Actual(), "imgGuardar");
        QPointer<FrmBTProyectosCalculos> guardar = FrmBTProyectosCalculos::Abierta();
        ASSERT_FALSE(guardar.isNull());
        EXPECT_EQ(g.textos(), QStringList{QStringLiteral("No existen proyectos guardados previamente.")});
        g.mensajes.clear();
        Nombrar(guardar, "ProyectoNuevo", QStringLiteral("Obra"));
        Nombrar(guardar, "CalculoNuevo", calculo);
        ASSERT_EQ(testsupport::Cantidad_Filas(testsupport::Lista_Calculos(guardar)), 1);
        testsupport::Elegir_Fila(testsupport::Lista_Calculos(guardar), 0);
        ASSERT_TRUE(g.mensajes.empty()) << g.mensajes[0].texto.toStdString();
        guardar->findChild<BotonImagen*>(QStringLiteral("imgGuardar"))->click();
        EXPECT_EQ(g.textos(), (QStringList{QStringLiteral("¿Está seguro que desea guardar el cálculo en \"") + calculo +
                                               QStringLiteral("\" del proyecto \"Obra\"?"),
                                           QStringLiteral("El cálculo fue guardado correctamente.")}));
        g.mensajes.clear();
        guardar->findChild<BotonImagen*>(QStringLiteral("imgCerrar"))->click();
        Procesar_Borrados();
        EXPECT_TRUE(guardar.isNull());
        ASSERT_EQ(Nombre_Actual(), k27);
        Clic(Actual(), "imgSalir");
        EXPECT_FALSE(asistente::Hay_Pantalla_Cargada(Formularios::Nivel::BT));
        EXPECT_EQ(Calculos::objCalculoBT, nullptr);
    }

    // The calculation Guardar_Y_Salir saved, in the project "Obra".
    QString guardadoComo;

    // The project browser of the main window reopens the first calculation
    // of the first project, the one saved last; its question names it.
    void Reabrir() {
        mdi->Menu(QStringLiteral("mnuProyectosCalculos"))->trigger();
        QPointer<FrmProyectosCalculos> navegador = FrmProyectosCalculos::Abierta();
        ASSERT_FALSE(navegador.isNull());
        testsupport::Elegir_Fila(testsupport::Lista_Proyectos(navegador), 0);
        ASSERT_EQ(testsupport::Cantidad_Filas(testsupport::Lista_Calculos(navegador)), 1);
        navegador->findChild<BotonImagen*>(QStringLiteral("imgAbrir"))->click();
        Procesar_Borrados();
        EXPECT_EQ(g.textos(), QStringList{QStringLiteral("¿Está seguro que desea abrir el cálculo \"%1\" del proyecto "
                                                         "\"%2\"?")
                                              .arg(guardadoComo, QStringLiteral("Obra"))});
        g.mensajes.clear();
        EXPECT_TRUE(navegador.isNull());
    }

    // Siguiente on a conditions step whose values are given: the grouping
    // dialog, where it is offered, accepted as shown, then on to the section.
    bool Siguiente_Condiciones() {
        const QString condiciones = Nombre_Actual();
        Clic(Actual(), "imgSiguiente");
        agrupamientoOfrecido = asistente::Cargada(k21) != nullptr;
        if (PantallaAsistente* agr = asistente::Cargada(k21)) {
            Clic(agr, "imgAceptar");
            if (!Siguiente(k25)) return false;
        }
        for (const auto& m : g.mensajes) ADD_FAILURE() << "message: " << m.texto.toStdString();
        EXPECT_EQ(Nombre_Actual(), k25) << "after " << condiciones.toStdString();
        return Nombre_Actual() == k25;
    }

    // An overhead line on a messenger from the menu to the mechanical inputs:
    // the first cable of the list, the supply and a load of 40 A, 40 m, the
    // energy efficiency wanted or not, and the entry `viento` of the wind list
    // chosen (-1: as offered).
    void Hasta_Mecanica(bool eficiencia, int viento = -1) {
        Hasta_Cables({{k03, 0}, {QStringLiteral("frmBTPantalla04"), 0}}, false);
        ASSERT_EQ(Nombre_Actual(), k14);
        Cable(QString());
        ASSERT_TRUE(Siguiente(k16));
        Alimentacion();
        ASSERT_TRUE(Siguiente(k17));
        Carga(QStringLiteral("40"));
        ASSERT_TRUE(Siguiente(k19));
        ASSERT_TRUE(General::BT().bolCalculoMecanicoBT);
        if (viento >= 0)
            if (auto* c = Control<QComboBox>(QStringLiteral("Combo4"))) c->setCurrentIndex(viento);
        if (auto* c = Control<QCheckBox>(QStringLiteral("Check2"))) c->setChecked(eficiencia);
        Condiciones(QStringLiteral("40"));
        ASSERT_EQ(Nombre_Actual(), k25);
        ASSERT_TRUE(Siguiente(QStringLiteral("frmBTPantalla24")));
    }

    // On the final screen, Imprimir: the lines of the report the print
    // preview shows, blank lines left out.
    QStringList Informe_Impreso() {
        Clic(Actual(), "imgImprimir");
        FrmPrintPreview* w = FrmPrintPreview::Instancia();
        EXPECT_NE(w, nullptr) << "no print preview";
        if (!w) return {};
        casos::Grabadora r;
        Imprimir_Informe(r, w->picLogoEmpresa, w->Titulo(), QString(), QString(), w->picLogoTarvix, w->Datos());
        return r.Textos();
    }

    // The program ended and started again: nothing of this run is left but
    // the projects file.
    void Nueva_Ejecucion() {
        delete FrmPrintPreview::Instancia();
        Limpiar_Estado();
        for (auto t : {FrmBTPantallaCondiciones::Tendido::Aire, FrmBTPantallaCondiciones::Tendido::Enterrado})
            FrmBTPantallaCondiciones::dblText1(t).reset();
        Calculos::BT().guardados = Guardados::BT{};
    }

    // The rows of a grid, its cells joined.
    static QStringList Filas(const char* grilla) {
        QStringList r;
        auto* t = Control<QTableWidget>(QString::fromLatin1(grilla));
        for (int f = 0; t && f < t->rowCount(); ++f) {
            QStringList fila;
            for (int c = 0; c < t->columnCount(); ++c) fila << (t->item(f, c) ? t->item(f, c)->text() : QString());
            r << fila.join(QLatin1Char('|'));
        }
        return r;
    }

    // Image buttons are clicked with the mouse (QTest), not by their click().
    static inline bool ratonReal = false;
    bool agrupamientoOfrecido = false;
    QStringList informe;  // the data report of the last walk
    testsupport::CarpetaTemporal tmp{"Cables.db"};
    msg::Grabador g;
    MdiMoltrenTarvix2* mdi = nullptr;
};

// The smallest catalogue section of a cable, on a supply and for a laying
// method, that carries `corriente` and keeps the three-phase voltage drop
// over `metros` within `caida` percent of `tension`, at power factor
// `cosfi`: dU = sqrt(3) I L (R cos fi + X sin fi). Capacities are taken
// uncorrected (ground at its reference temperature and resistivity, one
// circuit).
double Seccion_A_Mano(const std::string& cable, const std::string& alimentacion, const std::string& instalacion,
                      const std::string& letra, double corriente, double metros, double tension, double caida,
                      double cosfi) {
    tdb::Connection c;
    if (!c.open(tdb::databasePath("Cables.mdb"), tdb::OpenMode::ReadOnly)) return -1;
    tdb::Recordset rs;
    c.query(
        "SELECT IdSeccion, CorrienteAdm, Resistencia, Reactancia FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = ? "
        "AND IdAlimentacion = ? AND IdInstalacion = ? AND substr(IdUtilizacion, -1) = ? AND IdFormaAgr = 0 "
        "ORDER BY IdSeccion",
        {tdb::Value(cable), tdb::Value(alimentacion), tdb::Value(instalacion), tdb::Value(letra)}, rs);
    const double senfi = std::sqrt(1 - cosfi * cosfi);
    for (; !rs.eof(); rs.moveNext()) {
        const double r = rs.get("Resistencia").toDouble(), x = rs.get("Reactancia").toDouble();
        const double du = std::sqrt(3.0) * corriente * metros / 1000 * (r * cosfi + x * senfi);
        if (rs.get("CorrienteAdm").toDouble() >= corriente && du / tension * 100 <= caida)
            return rs.get("IdSeccion").toDouble();
    }
    return -1;
}

TEST_F(RecorridoBT, BuriedCableFromTheMenuToTheFinalScreenSavedAndReopened) {
    const Eleccion e{QStringLiteral("KLDQ4C"), QStringLiteral("80"), QStringLiteral("120")};
    ASSERT_NO_FATAL_FAILURE(Hasta_Carga_Enterrada(e.cable, e.corriente));
    const double seccion = Hasta_Final(e, k20);
    ASSERT_EQ(Nombre_Actual(), k27);
    EXPECT_TRUE(g.mensajes.empty());
    // 25 mm2 would carry the 80 A but drops 3,4 %; 35 mm2 drops 2,5 %.
    EXPECT_EQ(seccion, Seccion_A_Mano("KLDQ4C", "CA4C", "IE", "I", 80, 120, 380, 3, 0.85));
    EXPECT_EQ(seccion, 35);
    EXPECT_TRUE(agrupamientoOfrecido);
    EXPECT_FALSE(Control<QTableWidget>(QStringLiteral("mfgEficiencia"))->isVisible());
    // The report shows what the screens were given (its first column is
    // hidden and empty), and the drop of 2,52 % computed above.
    const QStringList primero = informe;
    for (const char* dato :
         {"Tensión de red|V|380,00", "Capacidad de la protección|A|63,00",
          "Capacidad de ruptura de la protección|kA|10,00", "Corriente de C°C° trifásico de la red|kA|6,00",
          "Corriente de C°C° monofásico de la red|kA|3,00", "Corriente corregida|A|80,00",
          "Tipo de conductor|--|KLDQ4C", "Caída de tensión admisible en régimen|%|3",
          "Longitud del conductor|m|120,00"})
        EXPECT_TRUE(primero.contains(QLatin1Char('|') + QString::fromUtf8(dato)))
            << dato << "\n"
            << primero.join(QLatin1Char('\n')).toStdString();
    // The section row: 35 mm2 at 80 A, its drop by hand from the catalogue's
    // R = 0,627 and X = 0,0826 ohm/km.
    const QStringList filaSeccion = primero.filter(QStringLiteral("|35,00|80,00|"));
    ASSERT_EQ(filaSeccion.size(), 1) << primero.join(QLatin1Char('\n')).toStdString();
    const double caida = QLocale().toDouble(filaSeccion[0].split(QLatin1Char('|')).value(4));
    const double senfi = std::sqrt(1 - 0.85 * 0.85);
    EXPECT_NEAR(caida, std::sqrt(3.0) * 80 * 0.120 * (0.627 * 0.85 + 0.0826 * senfi) / 380 * 100, 1e-3);

    Guardar_Y_Salir(QStringLiteral("Alimentador"));
    Reabrir();

    // Walked again with nothing typed: every screen shows what was saved.
    ASSERT_EQ(Nombre_Actual(), k03);
    EXPECT_EQ(Formularios::Pantalla(k03).bolCargarBD, true);
    ASSERT_TRUE(Siguiente(kCond));
    ASSERT_TRUE(Siguiente(k13));
    ASSERT_TRUE(Siguiente(k14));
    ASSERT_TRUE(Siguiente(k16));
    ASSERT_TRUE(Siguiente(k17));
    ASSERT_TRUE(Siguiente(k20));
    // The drop comes back with the calculation; the grouping is offered
    // again, showing what was saved.
    ASSERT_TRUE(Siguiente_Condiciones());
    EXPECT_TRUE(agrupamientoOfrecido);
    EXPECT_EQ(Seccion_Elegida(), seccion);
    ASSERT_TRUE(Siguiente(kPrecios));
    ASSERT_TRUE(Siguiente(k26));
    EXPECT_EQ(Informe(), primero);
    ASSERT_TRUE(Siguiente(k27));
    EXPECT_TRUE(g.mensajes.empty());
}

// A simplified calculation of a service line taken from an overhead
// distribution line: no conditions of use, the cable in air.
TEST_F(RecorridoBT, SimplifiedServiceLineInAirReachesTheFinalScreen) {
    const Eleccion e{QString(), QStringLiteral("25"), QStringLiteral("30")};
    Hasta_Cables({{k03, 0}, {QStringLiteral("frmBTPantalla04"), 2}}, true);
    ASSERT_EQ(Nombre_Actual(), k14);
    Cable(e.cable);
    ASSERT_TRUE(Siguiente(k16));
    // Neither the breaking capacity nor the short-circuit currents are asked.
    for (const char* lista : {"Combo1", "Combo2", "Combo3"})
        EXPECT_FALSE(Control<QComboBox>(QString::fromLatin1(lista))->isEnabled()) << lista;
    Alimentacion();
    ASSERT_TRUE(Siguiente(k17));
    Carga(e.corriente);
    const double seccion = Hasta_Final(e, k19);
    ASSERT_EQ(Nombre_Actual(), k27);
    EXPECT_GT(seccion, 0);
    EXPECT_TRUE(g.mensajes.empty());

    // Saved, reopened: the notice first, then the same steps with nothing
    // typed, to the same section.
    Guardar_Y_Salir(QStringLiteral("Acometida"));
    Reabrir();
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla02"));
    EXPECT_TRUE(General::BT().bolCalculoSimplificadoBT);
    Clic(Actual(), "imgAceptar");
    ASSERT_EQ(Nombre_Actual(), k03);
    ASSERT_TRUE(Siguiente(QStringLiteral("frmBTPantalla04")));
    ASSERT_TRUE(Siguiente(k14));
    ASSERT_TRUE(Siguiente(k16));
    ASSERT_TRUE(Siguiente(k17));
    ASSERT_TRUE(Siguiente(k19));
    ASSERT_TRUE(Siguiente_Condiciones());
    EXPECT_EQ(Seccion_Elegida(), seccion);
    // The calculation asked no harmonics and no short circuit: its remark
    // names the plain load current and the steady drop it was sized by.
    const QString observaciones = Control<QPlainTextEdit>(QStringLiteral("LblObservaciones"))->toPlainText();
    EXPECT_TRUE(observaciones.startsWith(
        QStringLiteral("Para la determinación de las secciones admisibles el programa ha tenido en cuenta la "
                       "corriente de carga sin contenido armónico y la caída de tensión en régimen.")))
        << observaciones.toStdString();
    ASSERT_TRUE(Siguiente(kPrecios));
    ASSERT_TRUE(Siguiente(k26));
    ASSERT_TRUE(Siguiente(k27));
    EXPECT_TRUE(g.mensajes.empty());

    // Reiniciar starts a new simplified calculation at its notice.
    Clic(Actual(), "imgReiniciar");
    EXPECT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla02"));
}

// A complete calculation of cables on a tray in a building, with the
// grouping of several circuits.
TEST_F(RecorridoBT, CompleteTrayInABuildingReachesTheFinalScreen) {
    const Eleccion e{QString(), QStringLiteral("40"), QStringLiteral("50")};
    Hasta_Cables({{k03, 2}, {QStringLiteral("frmBTPantalla05"), 0}, {QStringLiteral("frmBTPantalla08"), 3}}, false);
    ASSERT_EQ(Nombre_Actual(), k14);
    Cable(e.cable);
    ASSERT_TRUE(Siguiente(k16));
    Alimentacion();
    ASSERT_TRUE(Siguiente(k17));
    Carga(e.corriente);
    const double seccion = Hasta_Final(e, k19);
    ASSERT_EQ(Nombre_Actual(), k27);
    EXPECT_GT(seccion, 0);
    EXPECT_TRUE(agrupamientoOfrecido);
    EXPECT_TRUE(g.mensajes.empty());
}

// Back from the final screen to the load, a larger current typed, forward
// again: the section result follows the new load, and going back to it
// once more shows the same section.
TEST_F(RecorridoBT, ChangingTheLoadOnTheWayBackChangesTheSection) {
    const Eleccion e{QStringLiteral("KLDQ4C"), QStringLiteral("80"), QStringLiteral("10")};
    ASSERT_NO_FATAL_FAILURE(Hasta_Carga_Enterrada(e.cable, e.corriente));
    const double antes = Hasta_Final(e, k20);
    ASSERT_EQ(Nombre_Actual(), k27);
    // A short line: the current decides.
    EXPECT_EQ(antes, Seccion_A_Mano("KLDQ4C", "CA4C", "IE", "I", 80, 10, 380, 3, 0.85));

    ASSERT_TRUE(Anterior(k26));
    ASSERT_TRUE(Anterior(kPrecios));
    ASSERT_TRUE(Anterior(k25));
    EXPECT_EQ(Seccion_Elegida(), antes);
    ASSERT_TRUE(Anterior(k20));
    ASSERT_TRUE(Anterior(k17));
    // The figures as their boxes show them on leaving.
    EXPECT_EQ(Control<QLineEdit>(QStringLiteral("Text2"))->text(), QStringLiteral("80,00"));
    Carga(QStringLiteral("150"));
    ASSERT_TRUE(Siguiente(k20));
    EXPECT_EQ(Control<QLineEdit>(QStringLiteral("Text1"))->text(), QStringLiteral("10,00"));
    ASSERT_TRUE(Siguiente_Condiciones());
    const double despues = Seccion_Elegida();
    EXPECT_GT(despues, antes);
    EXPECT_EQ(despues, Seccion_A_Mano("KLDQ4C", "CA4C", "IE", "I", 150, 10, 380, 3, 0.85));
    ASSERT_TRUE(Siguiente(kPrecios));
    ASSERT_TRUE(Siguiente(k26));
    ASSERT_TRUE(Siguiente(k27));
    EXPECT_TRUE(g.mensajes.empty());
}

// An open print preview belongs to the result it was drawn from. 80 A on
// KLDQ4C buried over 80 m, printed: the preview shows 80 metres. Anterior
// closes it; back on the conditions the length becomes 30 m, and the final
// screen prints the new calculation, whose CTR is the one of 30 m: the
// drop scales with the length, 30/80 of the first. Reiniciar closes the
// preview too.
TEST_F(RecorridoBT, ThePrintPreviewGoesWithTheResultItWasDrawnFrom) {
    const Eleccion e{QStringLiteral("KLDQ4C"), QStringLiteral("80"), QStringLiteral("80")};
    ASSERT_NO_FATAL_FAILURE(Hasta_Carga_Enterrada(e.cable, e.corriente));
    const double seccion = Hasta_Final(e, k20);
    ASSERT_EQ(Nombre_Actual(), k27);
    // The value of the first row of that label (the phase's, for the CTR).
    const auto fila = [](const QStringList& informe, const QString& etiqueta) {
        const QStringList f = informe.filter(etiqueta);
        return f.isEmpty() ? QString() : f[0].section(QLatin1Char('.'), -1).trimmed();
    };
    const QStringList primero = Informe_Impreso();
    EXPECT_EQ(fila(primero, QStringLiteral("Longitud del conductor:")), QStringLiteral("80 Metros"));
    const double ctr80 = QLocale().toDouble(fila(primero, QStringLiteral("CTR:")).remove(QLatin1Char('%')).trimmed());
    ASSERT_GT(ctr80, 0);
    ASSERT_NE(FrmPrintPreview::Instancia(), nullptr);

    ASSERT_TRUE(Anterior(k26));
    EXPECT_EQ(FrmPrintPreview::Instancia(), nullptr) << "the preview stayed open after Anterior";
    for (const QString& n : {kPrecios, k25, k20}) ASSERT_TRUE(Anterior(n));
    Control<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("30"));
    ASSERT_TRUE(Siguiente_Condiciones());
    EXPECT_EQ(Seccion_Elegida(), seccion) << "80 A decides the section of either length";
    for (const QString& n : {kPrecios, k26, k27}) ASSERT_TRUE(Siguiente(n));
    EXPECT_EQ(FrmPrintPreview::Instancia(), nullptr);

    const QStringList segundo = Informe_Impreso();
    EXPECT_EQ(fila(segundo, QStringLiteral("Longitud del conductor:")), QStringLiteral("30 Metros"));
    const double ctr30 = QLocale().toDouble(fila(segundo, QStringLiteral("CTR:")).remove(QLatin1Char('%')).trimmed());
    EXPECT_NEAR(ctr30, ctr80 * 30 / 80, 1e-4);
    // What the preview shows is what it prints.
    FrmPrintPreview* w = FrmPrintPreview::Instancia();
    ASSERT_NE(w, nullptr);
    EXPECT_DOUBLE_EQ(w->Datos().dblLongitud, 30);

    Clic(Actual(), "imgReiniciar");
    ASSERT_EQ(Nombre_Actual(), k03);
    EXPECT_EQ(FrmPrintPreview::Instancia(), nullptr) << "the preview stayed open after Reiniciar";
    EXPECT_TRUE(g.mensajes.empty());
}

// A new calculation shows only what was typed in it. A first calculation
// of 80 A over 45 m, ended with Salir; a new complete calculation from the
// menu: the boxes of its supply, load and conditions show nothing of the
// first (the power factor shows its own 85), and a box left empty comes back
// empty after Anterior and Siguiente.
TEST_F(RecorridoBT, ANewCalculationShowsOnlyWhatWasTypedInIt) {
    const Eleccion e{QStringLiteral("KLDQ4C"), QStringLiteral("80"), QStringLiteral("45")};
    ASSERT_NO_FATAL_FAILURE(Hasta_Carga_Enterrada(e.cable, e.corriente));
    Hasta_Final(e, k20);
    ASSERT_EQ(Nombre_Actual(), k27);
    Clic(Actual(), "imgSalir");
    ASSERT_FALSE(asistente::Hay_Pantalla_Cargada(Formularios::Nivel::BT));

    Hasta_Cables({{k03, 1}, {k13, 0}}, false);
    Cable(e.cable);
    const auto texto = [](const char* control) -> QString {
        const QString nombre = QString::fromLatin1(control);
        if (auto* c = Actual() ? Actual()->findChild<QComboBox*>(nombre) : nullptr) return c->currentText();
        auto* t = Control<QLineEdit>(nombre);
        return t ? t->text() : QStringLiteral("<none>");
    };
    // On each step the boxes with what they show, then the same after
    // Anterior and Siguiente with nothing typed.
    const auto vacias = [&](const QString& paso, const QString& anterior,
                            const std::vector<std::pair<const char*, QString>>& cajas) {
        for (int vuelta = 0; vuelta < 2; ++vuelta) {
            ASSERT_EQ(Nombre_Actual(), paso);
            for (const auto& [caja, esperado] : cajas)
                EXPECT_EQ(texto(caja), esperado) << paso.toStdString() << " " << caja << (vuelta ? " (back)" : "");
            if (vuelta == 0) {
                ASSERT_TRUE(Anterior(anterior));
                ASSERT_TRUE(Siguiente(paso));
            }
        }
    };
    ASSERT_TRUE(Siguiente(k16));
    vacias(k16, k14, {{"Text2", QString()}, {"Combo1", QString()}, {"Combo2", QString()}, {"Combo3", QString()}});
    Alimentacion();
    ASSERT_TRUE(Siguiente(k17));
    vacias(k17, k16, {{"Text1", QStringLiteral("85,00")}, {"Text2", QString()}});
    Carga(e.corriente);
    ASSERT_TRUE(Siguiente(k20));
    vacias(k20, k17, {{"Text1", QString()}});
    // Nothing of the first calculation's length is left to hand over.
    EXPECT_EQ(Calculos::BT().dblLongitudBT, 0);
    EXPECT_TRUE(g.mensajes.empty());
}

// 400 A buried on one four-core cable per phase in ground at 30 ºC of
// 1,0 K m/W: the largest KLDQ4C, 300 mm², carries 359 A (catalogue, CA4C,
// IE) x 1,18 (resistivity 1,0) x 0,89 (PVC at 30 ºC) = 377,03 A < 400 A, so
// no section of one cable per phase will do. The failure is told in one
// box, the engine's, and the wizard stands on the conditions step with the
// length typed and the grouping factor accepted (one circuit: 1,00); two
// cables per phase and Siguiente reach a result without the grouping
// dialog: 200 A per cable, 95 mm² carries 193 x 1,18 x 0,89 = 202,69 A
// (70 mm² 170,13 A), and drops 1,732 x 200 x 0,05 x (0,2309 x 0,85 +
// 0,0766 x 0,5268) / 380 = 1,08 % over the 50 m (3 % given).
TEST_F(RecorridoBT, AFailedSectionLeavesTheConditionsStepAsItWasWithItsGrouping) {
    ASSERT_NO_FATAL_FAILURE(Hasta_Carga_Enterrada(QStringLiteral("KLDQ4C"), QStringLiteral("400")));
    ASSERT_TRUE(Siguiente(k20));
    PantallaAsistente* p = Actual();
    Clic(p, "imgCaida");
    PantallaAsistente* caida = asistente::Cargada(kCaida);
    ASSERT_NE(caida, nullptr);
    En<QLineEdit>(caida, QStringLiteral("Text1"))->setText(QStringLiteral("3"));
    Clic(caida, "imgAceptar");
    En<QLineEdit>(p, QStringLiteral("Text1"))->setText(QStringLiteral("50"));
    En<QComboBox>(p, QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("30"));
    ASSERT_EQ(En<QComboBox>(p, QStringLiteral("Combo2"))->currentText(), QStringLiteral("1,0"));
    Clic(p, "imgSiguiente");
    PantallaAsistente* agr = asistente::Cargada(k21);
    ASSERT_NE(agr, nullptr) << "the first Siguiente offers the grouping";
    Clic(agr, "imgAceptar");
    const QString factor = En<QLabel>(p, QStringLiteral("LblAgrupamiento"))->text();
    ASSERT_EQ(factor, QStringLiteral("1,00"));
    ASSERT_TRUE(g.mensajes.empty()) << g.textos().join(u'|').toStdString();
    const int paso = General::BT().intPasoBT;

    Clic(p, "imgSiguiente");
    ASSERT_EQ(g.mensajes.size(), 1u) << g.textos().join(u'|').toStdString();
    EXPECT_TRUE(g.mensajes[0].texto.startsWith(
        QStringLiteral("Dentro de esta línea de cables la mayor sección disponible con 1 conductor por línea no "
                       "satisface la ")))
        << g.mensajes[0].texto.toStdString();
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    g.mensajes.clear();
    // Back on the step that sent the calculation, as it was left.
    ASSERT_EQ(Nombre_Actual(), k20);
    EXPECT_EQ(asistente::Cargada(k25), nullptr);
    EXPECT_EQ(General::BT().intPasoBT, paso);
    EXPECT_EQ(Actual()->lblSecuencia(paso)->text(), QStringLiteral("Elección de la configuración..."));
    EXPECT_EQ(Actual()->lblSecuencia(paso + 1)->text(), QString());
    EXPECT_EQ(Control<QLineEdit>(QStringLiteral("Text1"))->text(), QStringLiteral("50,00"));
    EXPECT_EQ(Control<QLabel>(QStringLiteral("LblAgrupamiento"))->text(), factor);
    auto* fase = Control<QComboBox>(QStringLiteral("Combo3"));
    ASSERT_NE(fase, nullptr);
    EXPECT_EQ(fase->currentText(), QStringLiteral("1"));

    fase->setCurrentIndex(1);  // two cables per phase
    ASSERT_TRUE(Siguiente(k25));
    EXPECT_EQ(asistente::Cargada(k21), nullptr) << "the accepted grouping is not asked again";
    EXPECT_EQ(Calculos::BT().intConductoresFaseBT, 2);
    EXPECT_EQ(Seccion_Elegida(), 95);
    // The two cables: 2 x 193 x 1,18 x 0,89 = 405,3772 A.
    auto* t = Control<QTableWidget>(QStringLiteral("mfgSecciones"));
    ASSERT_NE(t, nullptr);
    ASSERT_GE(t->currentRow(), 0);
    EXPECT_EQ(t->item(t->currentRow(), PantallaResultadoSeccion::ColCA)->text(), QStringLiteral("405,38"));

    // Anterior and Siguiente again: the grouping is still not asked.
    ASSERT_TRUE(Anterior(k20));
    EXPECT_EQ(Control<QLabel>(QStringLiteral("LblAgrupamiento"))->text(), factor);
    ASSERT_TRUE(Siguiente(k25));
}

// A grouping accepted for one cable is not another cable's: back on the
// cable step another cable is chosen, and the conditions step, loaded again
// with what it kept, shows no factor and its Siguiente asks the grouping
// again (the factor would be read off the first cable's rows).
TEST_F(RecorridoBT, AnotherCableAsksTheAcceptedGroupingAgain) {
    ASSERT_NO_FATAL_FAILURE(Hasta_Carga_Enterrada(QStringLiteral("KLDQ4C"), QStringLiteral("80")));
    ASSERT_TRUE(Siguiente(k20));
    Condiciones(QStringLiteral("10"));
    ASSERT_TRUE(agrupamientoOfrecido);
    ASSERT_EQ(Nombre_Actual(), k25);
    // The same cable: the accepted grouping is shown and not asked.
    ASSERT_TRUE(Anterior(k20));
    ASSERT_FALSE(Control<QLabel>(QStringLiteral("LblAgrupamiento"))->text().isEmpty());

    ASSERT_TRUE(Anterior(k17));
    ASSERT_TRUE(Anterior(k16));
    ASSERT_TRUE(Anterior(k14));
    Cable(QStringLiteral("ORQ4C"));
    ASSERT_TRUE(Siguiente(k16));
    ASSERT_TRUE(Siguiente(k17));
    ASSERT_TRUE(Siguiente(k20));
    EXPECT_EQ(Control<QLabel>(QStringLiteral("LblAgrupamiento"))->text(), QString());
    Clic(Actual(), "imgSiguiente");
    EXPECT_NE(asistente::Cargada(k21), nullptr) << "the grouping is asked again";
    EXPECT_EQ(Nombre_Actual(), k20);
    EXPECT_TRUE(g.mensajes.empty()) << g.textos().join(u'|').toStdString();
}

// The section step chooses a section other than the one it computed: the
// mechanics of the bundle start from it. Without the hand-over the step
// would open on the first of its list, 25 mm².
TEST_F(RecorridoBT, TheMechanicsOpenOnTheSectionChosenInTheResultGrid) {
    struct Restaurar {
        ~Restaurar() { FrmBTPantalla25::dblSeccionSeleccionada().reset(); }
    } restaurar;
    FrmBTPantalla25::dblSeccionSeleccionada().reset();
    Hasta_Cables({{k03, 0}, {QStringLiteral("frmBTPantalla04"), 0}}, false);
    ASSERT_EQ(Nombre_Actual(), k14);
    Cable(QString());
    ASSERT_TRUE(Siguiente(k16));
    Alimentacion();
    ASSERT_TRUE(Siguiente(k17));
    Carga(QStringLiteral("40"));
    ASSERT_TRUE(Siguiente(k19));
    Condiciones(QStringLiteral("40"));
    ASSERT_EQ(Nombre_Actual(), k25);
    auto* t = Control<QTableWidget>(QStringLiteral("mfgSecciones"));
    ASSERT_NE(t, nullptr);
    int fila = -1;
    for (int f = 0; f < t->rowCount() && fila < 0; ++f)
        if (t->item(f, PantallaResultadoSeccion::ColSeccion) &&
            t->item(f, PantallaResultadoSeccion::ColSeccion)->text() == QStringLiteral("50"))
            fila = f;
    ASSERT_GE(fila, 0) << Filas("mfgSecciones").join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(fila, t->currentRow()) << "the computed section is another one";
    t->setCurrentCell(fila, PantallaResultadoSeccion::ColSeccion);
    EXPECT_EQ(Control<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("50"));
    ASSERT_TRUE(Siguiente(QStringLiteral("frmBTPantalla24")));
    EXPECT_EQ(Control<QComboBox>(QStringLiteral("Combo1"))->currentText(), QStringLiteral("50"));
}

// An overhead line on a messenger with both optional steps: the mechanical
// inputs and results, then the energy efficiency, then the prices.
TEST_F(RecorridoBT, OverheadLineWithMechanicsAndEfficiencyReachesTheFinalScreen) {
    const Eleccion e{QString(), QStringLiteral("40"), QStringLiteral("40")};
    Hasta_Cables({{k03, 0}, {QStringLiteral("frmBTPantalla04"), 0}}, false);
    ASSERT_EQ(Nombre_Actual(), k14);
    Cable(e.cable);
    ASSERT_TRUE(Siguiente(k16));
    Alimentacion();
    ASSERT_TRUE(Siguiente(k17));
    Carga(e.corriente);
    ASSERT_TRUE(Siguiente(k19));
    ASSERT_TRUE(General::BT().bolCalculoMecanicoBT);
    if (auto* c = Control<QCheckBox>(QStringLiteral("Check2"))) c->setChecked(true);
    Condiciones(e.longitud);
    ASSERT_EQ(Nombre_Actual(), k25);
    EXPECT_GT(Filas_Secciones(), 0);
    const double seccion = Seccion_Elegida();
    EXPECT_GT(seccion, 0);

    const QString k24 = QStringLiteral("frmBTPantalla24");
    const QString kMecanico = QStringLiteral("frmBTPantallaResultadoCalculoMecanico");
    const QString k23 = QStringLiteral("frmBTPantalla23");
    ASSERT_TRUE(Siguiente(k24));
    Control<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("40"));
    Control<QLineEdit>(QStringLiteral("Text2"))->setText(QStringLiteral("0"));
    Control<QLineEdit>(QStringLiteral("Text3"))->setText(QStringLiteral("45"));
    // The mechanical inputs name their Siguiente with a capital letter.
    ASSERT_TRUE(Siguiente(kMecanico, "ImgSiguiente"));
    ASSERT_TRUE(Siguiente(k23));
    Control<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("0,8"));
    Control<QLineEdit>(QStringLiteral("Text2"))->setText(QStringLiteral("4000"));
    Control<QLineEdit>(QStringLiteral("Text3"))->setText(QStringLiteral("0,1"));
    ASSERT_TRUE(Siguiente(kPrecios));
    ASSERT_TRUE(Siguiente(k26));
    const QStringList primero = Informe();
    ASSERT_TRUE(Siguiente(k27));
    EXPECT_TRUE(g.mensajes.empty());
    // The final screen shows the efficiency comparison of the engine.
    auto* eficiencia = Control<QTableWidget>(QStringLiteral("mfgEficiencia"));
    ASSERT_NE(eficiencia, nullptr);
    EXPECT_TRUE(eficiencia->isVisible());
    EXPECT_GT(eficiencia->rowCount(), 0);

    // Saved and reopened: both optional steps show what was typed.
    Guardar_Y_Salir(QStringLiteral("Línea aérea"));
    Reabrir();
    ASSERT_EQ(Nombre_Actual(), k03);
    ASSERT_TRUE(Siguiente(kCond));
    ASSERT_TRUE(Siguiente(QStringLiteral("frmBTPantalla04")));
    ASSERT_TRUE(Siguiente(k14));
    ASSERT_TRUE(Siguiente(k16));
    ASSERT_TRUE(Siguiente(k17));
    ASSERT_TRUE(Siguiente(k19));
    EXPECT_TRUE(Control<QCheckBox>(QStringLiteral("Check2"))->isChecked());
    ASSERT_TRUE(Siguiente_Condiciones());
    EXPECT_EQ(Seccion_Elegida(), seccion);
    ASSERT_TRUE(Siguiente(k24));
    EXPECT_EQ(QLocale().toDouble(Control<QLineEdit>(QStringLiteral("Text1"))->text()), 40);
    EXPECT_EQ(QLocale().toDouble(Control<QLineEdit>(QStringLiteral("Text3"))->text()), 45);
    ASSERT_TRUE(Siguiente(kMecanico, "ImgSiguiente"));
    ASSERT_TRUE(Siguiente(k23));
    EXPECT_EQ(QLocale().toDouble(Control<QLineEdit>(QStringLiteral("Text2"))->text()), 4000);
    ASSERT_TRUE(Siguiente(kPrecios));
    ASSERT_TRUE(Siguiente(k26));
    EXPECT_EQ(Informe(), primero);
    ASSERT_TRUE(Siguiente(k27));
    EXPECT_TRUE(g.mensajes.empty());
}

// A new calculation, from the menu after Salir or by Reiniciar on the final
// screen, shows on the steps typed into in the calculation before what a
// first visit shows: the load's power factor its own 85, every other box
// empty, the drop dialog's too. An overhead line with both optional steps
// reaches all of them; each calculation types the same figures.
TEST_F(RecorridoBT, ANewCalculationShowsNoneOfTheBoxesTypedInTheOneBefore) {
    const QString k04 = QStringLiteral("frmBTPantalla04");
    const QString k24 = QStringLiteral("frmBTPantalla24");
    const QString kMecanico = QStringLiteral("frmBTPantallaResultadoCalculoMecanico");
    const QString k23 = QStringLiteral("frmBTPantalla23");
    struct Caja {
        const char* nombre;
        QString esperado;  // as a first visit shows it
        QString escrito;   // typed on each calculation (none: left as shown)
    };
    // The boxes of a step or dialog: all checked (after a new start), then
    // typed (a typed figure may fill others).
    const auto llenar = [](PantallaAsistente* p, const QString& paso, const std::vector<Caja>& cajas, bool comprobar) {
        const auto caja = [p](const Caja& c) { return p ? En<QLineEdit>(p, QString::fromLatin1(c.nombre)) : nullptr; };
        for (const Caja& c : cajas) {
            ASSERT_NE(caja(c), nullptr) << paso.toStdString() << " " << c.nombre;
            if (comprobar) {
                EXPECT_EQ(caja(c)->text(), c.esperado) << paso.toStdString() << " " << c.nombre;
            }
        }
        for (const Caja& c : cajas)
            if (!c.escrito.isEmpty()) caja(c)->setText(c.escrito);
    };
    const auto recorrer = [&](bool comprobar) {
        ASSERT_EQ(Nombre_Actual(), k03);
        Opcion("Option1", 0);
        ASSERT_TRUE(Siguiente(kCond));
        ASSERT_TRUE(Siguiente(k04));
        Opcion("Option1", 0);
        ASSERT_TRUE(Siguiente(k14));
        Cable(QString());
        ASSERT_TRUE(Siguiente(k16));
        Alimentacion();
        ASSERT_TRUE(Siguiente(k17));
        llenar(Actual(), k17,
               {{"Text1", QStringLiteral("85,00"), QStringLiteral("90")},
                {"Text2", QString(), QStringLiteral("40")},
                {"Text3", QString(), QString()},
                {"Text4", QString(), QString()},
                {"Text5", QString(), QString()}},
               comprobar);
        ASSERT_TRUE(Siguiente(k19));
        PantallaAsistente* condiciones = Actual();
        llenar(condiciones, k19, {{"Text1", QString(), QStringLiteral("40")}}, comprobar);
        Control<QCheckBox>(QStringLiteral("Check2"))->setChecked(true);  // the energy efficiency
        Clic(condiciones, "imgCaida");
        llenar(asistente::Cargada(kCaida), kCaida, {{"Text1", QString(), QStringLiteral("3")}}, comprobar);
        Clic(asistente::Cargada(kCaida), "imgAceptar");
        ASSERT_TRUE(Siguiente_Condiciones());
        ASSERT_TRUE(Siguiente(k24));
        llenar(Actual(), k24,
               {{"Text1", QString(), QStringLiteral("40")},
                {"Text2", QString(), QStringLiteral("0")},
                {"Text3", QString(), QStringLiteral("45")}},
               comprobar);
        ASSERT_TRUE(Siguiente(kMecanico, "ImgSiguiente"));
        ASSERT_TRUE(Siguiente(k23));
        llenar(Actual(), k23,
               {{"Text1", QString(), QStringLiteral("0,8")},
                {"Text2", QString(), QStringLiteral("4000")},
                {"Text3", QString(), QStringLiteral("0,1")}},
               comprobar);
        ASSERT_TRUE(Siguiente(kPrecios));
        ASSERT_TRUE(Siguiente(k26));
        ASSERT_TRUE(Siguiente(k27));
    };

    mdi->mnuBajaCompleto_Click();
    Procesar_Borrados();
    ASSERT_NO_FATAL_FAILURE(recorrer(false));
    for (const bool reiniciar : {false, true}) {
        SCOPED_TRACE(reiniciar ? "Reiniciar" : "Salir and the menu");
        if (reiniciar) {
            Clic(Actual(), "imgReiniciar");
        } else {
            Clic(Actual(), "imgSalir");
            ASSERT_FALSE(asistente::Hay_Pantalla_Cargada(Formularios::Nivel::BT));
            mdi->mnuBajaCompleto_Click();
        }
        Procesar_Borrados();
        ASSERT_NO_FATAL_FAILURE(recorrer(true));
    }
    EXPECT_TRUE(g.mensajes.empty());
}

// The mechanical inputs passed with the Siguiente of the bottom row, as a new
// user presses it, on the roads with and without the energy efficiency: the
// step after the mechanical results shows alone, the breadcrumb names each
// step of the road once, and the final screen shows the efficiency
// comparison only when its step ran, with the figures of the road through
// the validated Siguiente (the larger sections save energy every month).
TEST_F(RecorridoBT, TheBottomSiguienteOfTheMechanicsReachesTheFinalScreenOnTheChosenRoad) {
    const QString k24 = QStringLiteral("frmBTPantalla24");
    const QString kMecanico = QStringLiteral("frmBTPantallaResultadoCalculoMecanico");
    const QString k23 = QStringLiteral("frmBTPantalla23");
    struct Caso {
        const char* nombre;
        const char* boton;
        bool eficiencia;
    };
    const Caso casos[] = {
        {"validated Siguiente, efficiency wanted", "ImgSiguiente", true},
        {"bottom Siguiente, efficiency wanted", "imgSiguiente1", true},
        {"bottom Siguiente, no efficiency", "imgSiguiente1", false},
    };
    QStringList referencia;  // the efficiency rows of the validated road
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Hasta_Mecanica(c.eficiencia);
        ASSERT_EQ(Nombre_Actual(), k24);
        Control<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("40"));
        Control<QLineEdit>(QStringLiteral("Text2"))->setText(QStringLiteral("0"));
        Control<QLineEdit>(QStringLiteral("Text3"))->setText(QStringLiteral("45"));
        const QString despues = c.eficiencia ? k23 : kPrecios;
        if (QLatin1String(c.boton) == QLatin1String("ImgSiguiente")) {
            ASSERT_TRUE(Siguiente(kMecanico, c.boton));
            ASSERT_TRUE(Siguiente(despues));
        } else {
            // Actual() finds the step only when it is the one loaded.
            ASSERT_TRUE(Siguiente(despues, c.boton));
        }
        if (c.eficiencia) {
            Control<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("0,8"));
            Control<QLineEdit>(QStringLiteral("Text2"))->setText(QStringLiteral("4000"));
            Control<QLineEdit>(QStringLiteral("Text3"))->setText(QStringLiteral("0,1"));
            ASSERT_TRUE(Siguiente(kPrecios));
        }
        ASSERT_TRUE(Siguiente(k26));
        ASSERT_TRUE(Siguiente(k27));

        QStringList migas;
        for (int i = 0; i < General::kPasos; ++i) migas << Actual()->lblSecuencia(i)->text();
        EXPECT_EQ(migas.count(QStringLiteral("Cálculo mecánico")), 1);
        EXPECT_EQ(migas.count(QStringLiteral("Resultado cálculo mecánico")), 1);
        EXPECT_EQ(migas.count(QStringLiteral("Eficiencia energética")), c.eficiencia ? 1 : 0);
        EXPECT_EQ(migas.indexOf(QStringLiteral("Resultado")), General::BT().intPasoBT);

        auto* eficiencia = Control<QTableWidget>(QStringLiteral("mfgEficiencia"));
        ASSERT_NE(eficiencia, nullptr);
        EXPECT_EQ(eficiencia->isVisible(), c.eficiencia);
        const QStringList filas = Filas("mfgEficiencia");
        if (!c.eficiencia) {
            EXPECT_TRUE(filas.isEmpty()) << filas.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_FALSE(filas.isEmpty());
            for (int f = 0; f < eficiencia->rowCount(); ++f)
                EXPECT_GT(QLocale().toDouble(eficiencia->item(f, 3)->text()), 0) << filas[f].toStdString();
            if (referencia.isEmpty())
                referencia = filas;
            else
                EXPECT_EQ(filas, referencia);
        }
        EXPECT_TRUE(g.mensajes.empty());
        Clic(Actual(), "imgSalir");
        ASSERT_FALSE(asistente::Hay_Pantalla_Cargada(Formularios::Nivel::BT));
    }
}

// Reiniciar on the final screen starts a new calculation: the drop and the
// grouping of the previous one no longer count as given, and the same
// choices made again give the same section.
TEST_F(RecorridoBT, ReiniciarStartsANewCalculationThatAsksForTheDropAgain) {
    const Eleccion e{QStringLiteral("KLDQ4C"), QStringLiteral("80"), QStringLiteral("120")};
    ASSERT_NO_FATAL_FAILURE(Hasta_Carga_Enterrada(e.cable, e.corriente));
    const double primera = Hasta_Final(e, k20);
    ASSERT_EQ(Nombre_Actual(), k27);

    Clic(Actual(), "imgReiniciar");
    ASSERT_EQ(Nombre_Actual(), k03);
    ASSERT_NE(Calculos::objCalculoBT, nullptr);
    Opcion("Option1", 1);
    ASSERT_TRUE(Siguiente(kCond));
    ASSERT_TRUE(Siguiente(k13));
    Opcion("Option1", 0);
    ASSERT_TRUE(Siguiente(k14));
    Cable(e.cable);
    ASSERT_TRUE(Siguiente(k16));
    Alimentacion();
    ASSERT_TRUE(Siguiente(k17));
    Carga(e.corriente);
    ASSERT_TRUE(Siguiente(k20));
    // Only the length typed: Siguiente offers the grouping (accepted here),
    // then asks for the drop of this calculation.
    Control<QLineEdit>(QStringLiteral("Text1"))->setText(e.longitud);
    Clic(Actual(), "imgSiguiente");
    if (PantallaAsistente* agr = asistente::Cargada(k21)) Clic(agr, "imgAceptar");
    Procesar_Borrados();
    Clic(Actual(), "imgSiguiente");
    EXPECT_EQ(Nombre_Actual(), k20);
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_TRUE(g.mensajes[0].texto.contains(QStringLiteral("Ingrese los datos para la caída de tensión.")))
        << g.mensajes[0].texto.toStdString();
    g.mensajes.clear();
    const double segunda = Hasta_Final_Desde_Condiciones(e);
    EXPECT_EQ(segunda, primera);
}

// A motor whose load makes harmonics: the load screen's ticks reach the
// voltage drop dialog (the drop while starting is asked for), the section
// calculation and the report.
TEST_F(RecorridoBT, AMotorMakingHarmonicsIsCarriedToTheDropDialogAndTheReport) {
    const Eleccion e{QStringLiteral("KLDQ4C"), QStringLiteral("60"), QStringLiteral("80")};
    ASSERT_NO_FATAL_FAILURE(Hasta_Carga_Enterrada(e.cable, e.corriente));
    Control<QCheckBox>(QStringLiteral("Check1"))->click();
    Control<QCheckBox>(QStringLiteral("Check2"))->click();
    Control<QLineEdit>(QStringLiteral("Text8"))->setText(QStringLiteral("6"));
    ASSERT_TRUE(Siguiente(k20));

    PantallaAsistente* p = Actual();
    Clic(p, "imgCaida");
    PantallaAsistente* caida = asistente::Cargada(kCaida);
    ASSERT_NE(caida, nullptr);
    auto* arranque = En<QLineEdit>(caida, QStringLiteral("Text2"));
    ASSERT_NE(arranque, nullptr);
    EXPECT_TRUE(arranque->isEnabled());
    En<QLineEdit>(caida, QStringLiteral("Text1"))->setText(QStringLiteral("3"));
    Clic(caida, "imgAceptar");
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto.trimmed(),
              QStringLiteral("Ingrese el tramo durante el transitorio de arranque del motor."));
    g.mensajes.clear();
    arranque->setText(QStringLiteral("10"));
    Clic(caida, "imgAceptar");
    EXPECT_TRUE(g.mensajes.empty());
    ASSERT_EQ(asistente::Cargada(kCaida), nullptr);
    En<QLineEdit>(p, QStringLiteral("Text1"))->setText(e.longitud);
    ASSERT_TRUE(Siguiente_Condiciones());
    EXPECT_GT(Filas_Secciones(), 0);
    ASSERT_TRUE(Siguiente(kPrecios));
    ASSERT_TRUE(Siguiente(k26));
    const QStringList r = Informe();
    for (const char* dato : {"|Motor eléctrico|--|Si", "|La carga es generadora de armónicas|--|Si",
                             "|Caída de tensión admisible durante el transitorio de arranque|%|10,00"})
        EXPECT_TRUE(r.contains(QString::fromUtf8(dato))) << dato << "\n" << r.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(Siguiente(k27));
    EXPECT_TRUE(g.mensajes.empty());
}

// A motor fed through the cord of a mobile appliance: the drop dialog asks
// the steady and the start drop, and the engine checks both. HDK3 (Cu EPR
// three-core cord), three-phase 380 V, 20 A starting at 6 x 20 = 120 A,
// 30 m, 5 % and 5 %; the simplified calculation, so that no short circuit
// takes part. The start drop, 1.732 x 120 x 30 x (R x 0.30 + X x 0.95) /
// 3800 = 1.640842 x (R x 0.30 + X x 0.95): 2.5 mm2 (R 10.18, X 0.102)
// 5.17 % > 5, 4 mm2 (R 6.312, X 0.093) 3.25 %: 4 mm2 by the start (the
// cord's start drop was never checked and every row showed 0,00).
TEST_F(RecorridoBT, AMotorOnACordIsAskedBothDropsAndTheStartSetsTheSection) {
    mdi->mnuBajaSimplificado_Click();
    Procesar_Borrados();
    ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla02"));
    Clic(Actual(), "imgAceptar");
    ASSERT_EQ(Nombre_Actual(), k03);
    Opcion("Option1", 4);  // mobile appliances: 4.14
    Opcion("Option2", 2);  // three-phase without neutral
    ASSERT_TRUE(Siguiente(k14));
    Cable(QStringLiteral("HDK3"));
    ASSERT_TRUE(Siguiente(k16));
    Alimentacion();
    ASSERT_TRUE(Siguiente(k17));
    Carga(QStringLiteral("20"));
    Control<QCheckBox>(QStringLiteral("Check2"))->click();
    Control<QLineEdit>(QStringLiteral("Text8"))->setText(QStringLiteral("6"));
    ASSERT_TRUE(Siguiente(k19));

    PantallaAsistente* p = Actual();
    Clic(p, "imgCaida");
    PantallaAsistente* caida = asistente::Cargada(kCaida);
    ASSERT_NE(caida, nullptr);
    auto* arranque = En<QLineEdit>(caida, QStringLiteral("Text2"));
    ASSERT_NE(arranque, nullptr);
    EXPECT_TRUE(arranque->isEnabled());
    En<QLineEdit>(caida, QStringLiteral("Text1"))->setText(QStringLiteral("5"));
    arranque->setText(QStringLiteral("5"));
    Clic(caida, "imgAceptar");
    EXPECT_TRUE(g.mensajes.empty());
    ASSERT_EQ(asistente::Cargada(kCaida), nullptr);
    En<QLineEdit>(p, QStringLiteral("Text1"))->setText(QStringLiteral("30"));
    ASSERT_TRUE(Siguiente_Condiciones());

    EXPECT_EQ(Seccion_Elegida(), 4);
    auto* marco = Control<QGroupBox>(QStringLiteral("FramSeccion"));
    ASSERT_NE(marco, nullptr);
    EXPECT_EQ(marco->title(), QStringLiteral("Sección Obtenida por Caída de Tensión en el arranque"));
    auto* t = Control<QTableWidget>(QStringLiteral("mfgSecciones"));
    ASSERT_NE(t, nullptr);
    QMap<double, QString> cta;
    for (int r = 0; r < t->rowCount(); ++r) {
        const QTableWidgetItem* s = t->item(r, PantallaResultadoSeccion::ColSeccion);
        const QTableWidgetItem* d = t->item(r, PantallaResultadoSeccion::ColCTA);
        if (s && d) cta[s->data(PantallaResultadoSeccion::kRolSeccion).toDouble()] = d->text();
    }
    EXPECT_EQ(cta.value(2.5), QStringLiteral("5,17"));
    EXPECT_EQ(cta.value(4), QStringLiteral("3,25"));
}

// From the section result back to the first step with Anterior, then
// forward with Siguiente alone: every step keeps what was typed. The first
// step gives the wizard a new engine, so the conditions screen asks for the
// drop again; its dialog shows the kept value and accepting it gives the
// same section.
TEST_F(RecorridoBT, BackToTheFirstStepAndForwardAgainKeepsEverything) {
    const Eleccion e{QStringLiteral("KLDQ4C"), QStringLiteral("80"), QStringLiteral("120")};
    ASSERT_NO_FATAL_FAILURE(Hasta_Carga_Enterrada(e.cable, e.corriente));
    ASSERT_TRUE(Siguiente(k20));
    Condiciones(e.longitud);
    ASSERT_EQ(Nombre_Actual(), k25);
    const double seccion = Seccion_Elegida();
    EXPECT_GT(seccion, 0);

    for (const QString& n : {k20, k17, k16, k14, k13, kCond, k03}) ASSERT_TRUE(Anterior(n));
    for (const QString& n : {kCond, k13, k14, k16, k17, k20}) ASSERT_TRUE(Siguiente(n));
    EXPECT_EQ(Control<QLineEdit>(QStringLiteral("Text1"))->text(), QStringLiteral("120,00"));
    PantallaAsistente* p = Actual();
    Clic(p, "imgSiguiente");  // the grouping offered again
    if (PantallaAsistente* agr = asistente::Cargada(k21)) Clic(agr, "imgAceptar");
    Clic(p, "imgSiguiente");
    ASSERT_EQ(g.mensajes.size(), 1u);
    EXPECT_EQ(g.mensajes[0].texto.trimmed(), QStringLiteral("Ingrese los datos para la caída de tensión."));
    g.mensajes.clear();
    Clic(p, "imgCaida");
    PantallaAsistente* caida = asistente::Cargada(kCaida);
    ASSERT_NE(caida, nullptr);
    EXPECT_EQ(En<QLineEdit>(caida, QStringLiteral("Text1"))->text(), QStringLiteral("3,00"));
    Clic(caida, "imgAceptar");
    ASSERT_TRUE(Siguiente(k25));
    EXPECT_EQ(Seccion_Elegida(), seccion);
    EXPECT_TRUE(g.mensajes.empty());
}

// A price typed on the prices step for the chosen section is written into
// the program folder's catalogue and read back by the section result.
TEST_F(RecorridoBT, APriceTypedOnThePricesStepReachesTheSectionResult) {
    const Eleccion e{QStringLiteral("KLDQ4C"), QStringLiteral("80"), QStringLiteral("120")};
    ASSERT_NO_FATAL_FAILURE(Hasta_Carga_Enterrada(e.cable, e.corriente));
    ASSERT_TRUE(Siguiente(k20));
    Condiciones(e.longitud);
    ASSERT_EQ(Nombre_Actual(), k25);
    const double seccion = Seccion_Elegida();
    ASSERT_TRUE(Siguiente(kPrecios));
    auto* grilla = Control<QTableWidget>(QStringLiteral("mfgPreciosCables"));
    ASSERT_NE(grilla, nullptr);
    // The list holds every section of the cable: the user picks the chosen one.
    int fila = -1;
    for (int f = 0; f < grilla->rowCount() && fila < 0; ++f)
        if (grilla->item(f, 3) /* section */ && QLocale().toDouble(grilla->item(f, 3)->text()) == seccion) fila = f;
    ASSERT_GE(fila, 0);
    grilla->setCurrentCell(fila, 1);
    Control<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("1234,5"));
    Clic(Actual(), "imgActualizar");
    EXPECT_TRUE(g.mensajes.empty());

    tdb::Connection c;
    ASSERT_TRUE(c.open(tdb::databasePath("Cables.mdb"), tdb::OpenMode::ReadOnly));
    tdb::Recordset rs;
    c.query("SELECT DISTINCT PrXM FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = ? AND IdSeccion = ?",
            {tdb::Value(std::string("KLDQ4C")), tdb::Value(seccion)}, rs);
    ASSERT_EQ(rs.recordCount(), 1);
    rs.moveFirst();
    EXPECT_DOUBLE_EQ(rs.get("PrXM").toDouble(), 1234.5);

    ASSERT_TRUE(Anterior(k25));
    auto* resultado = dynamic_cast<PantallaResultadoSeccion*>(Actual());
    ASSERT_NE(resultado, nullptr);
    EXPECT_EQ(Seccion_Elegida(), seccion);
    EXPECT_DOUBLE_EQ(resultado->Obtener_Precio_Seccion(), 1234.5);
}

// A load typed as a power: the engine is given the current the load screen
// shows, so the first run, the same calculation walked again after Anterior
// and Siguiente, and the calculation saved and reopened give the same rows.
// Each load below is 11,96 A on 220 V single-phase at a power factor of 95 %
// (sin phi = 0,31225), though none is exactly: 2500 W / (220 x 0,95) =
// 11,9617 A; 821,7 var / (220 x 0,31225) = 11,9615 A; 2631,6 VA / 220 =
// 11,9618 A. VNL750 in plastic conduit drops DUTSE = 7,898 V/(A km)
// (catalogue, 6 mm2), so over 60 m: 7,898 x 11,96 x 60 / (10 x 220) =
// 2,57618 % (11,9617 A would give 2,57655 %). The walk is clicked with the
// mouse, so boxes lose the focus as they do for a user.
struct CargaTecleada {
    const char* nombre;
    int magnitud;  // option: 1 active, 2 reactive, 3 apparent power
    const char* caja;
    const char* valor;
};

void PrintTo(const CargaTecleada& c, std::ostream* os) {
    *os << c.valor << " in " << c.caja;
}

class RecorridoCarga : public RecorridoBT, public ::testing::WithParamInterface<CargaTecleada> {};

TEST_P(RecorridoCarga, TheShownCurrentGivesTheSameRowsWalkedAgainAndReopened) {
    const CargaTecleada& c = GetParam();
    ratonReal = true;
    const auto filas = [] {
        QStringList r;
        auto* t = Control<QTableWidget>(QStringLiteral("mfgSecciones"));
        for (int f = 0; t && f < t->rowCount(); ++f) {
            QStringList fila;
            for (int col = 1; col < t->columnCount(); ++col)
                fila << (t->item(f, col) ? t->item(f, col)->text() : QString());
            r << fila.join(QLatin1Char('|'));
        }
        return r;
    };
    const QString k05 = QStringLiteral("frmBTPantalla05");
    const QString k08 = QStringLiteral("frmBTPantalla08");
    // Inside a building, on a single-phase network, in plastic conduit.
    mdi->mnuBajaCompleto_Click();
    Procesar_Borrados();
    ASSERT_EQ(Nombre_Actual(), k03);
    Opcion("Option1", 2);
    Opcion("Option2", 1);
    ASSERT_TRUE(Siguiente(kCond));
    ASSERT_TRUE(Siguiente(k05));
    Opcion("Option1", 0);
    ASSERT_TRUE(Siguiente(k08));
    Opcion("Option1", 1);
    ASSERT_TRUE(Siguiente(k14));
    Cable(QStringLiteral("VNL750"));
    ASSERT_TRUE(Siguiente(k16));
    // 220 V; a network of 1 kA three-phase and 0,5 kA single-phase
    // short-circuit current, so the short circuit asks for no more than 6 mm2.
    Alimentacion(3);
    Control<QComboBox>(QStringLiteral("Combo2"))->setEditText(QStringLiteral("1,00"));
    Control<QComboBox>(QStringLiteral("Combo3"))->setEditText(QStringLiteral("0,50"));
    ASSERT_TRUE(Siguiente(k17));
    Opcion("Option1", c.magnitud);
    Control<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("95"));
    Control<QLineEdit>(QString::fromLatin1(c.caja))->setText(QString::fromLatin1(c.valor));
    EXPECT_EQ(Control<QLineEdit>(QStringLiteral("Text2"))->text(), QStringLiteral("11,96"));
    ASSERT_TRUE(Siguiente(k19));
    Condiciones(QStringLiteral("60"));
    ASSERT_EQ(Nombre_Actual(), k25);
    const QStringList primero = filas();
    const QStringList seis = primero.filter(QRegularExpression(QStringLiteral("^6\\|")));
    ASSERT_EQ(seis.size(), 1) << primero.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(seis[0].section(QLatin1Char('|'), 1, 1), QStringLiteral("11,96"));
    EXPECT_EQ(seis[0].section(QLatin1Char('|'), 3, 3), QStringLiteral("2,57618"));

    ASSERT_TRUE(Anterior(k19));
    ASSERT_TRUE(Anterior(k17));
    ASSERT_TRUE(Siguiente(k19));
    ASSERT_TRUE(Siguiente_Condiciones());
    EXPECT_EQ(filas(), primero) << "after Anterior and Siguiente";

    ASSERT_TRUE(Siguiente(kPrecios));
    ASSERT_TRUE(Siguiente(k26));
    ASSERT_TRUE(Siguiente(k27));
    Guardar_Y_Salir(QStringLiteral("Tablero"));
    Reabrir();
    for (const QString& n : {kCond, k05, k08, k14, k16, k17, k19}) ASSERT_TRUE(Siguiente(n));
    ASSERT_TRUE(Siguiente_Condiciones());
    EXPECT_EQ(filas(), primero) << "reopened";
}

INSTANTIATE_TEST_SUITE_P(LoadTypedAs, RecorridoCarga,
                         ::testing::Values(CargaTecleada{"ActivePower", 1, "Text3", "2500"},
                                           CargaTecleada{"ReactivePower", 2, "Text4", "821,7"},
                                           CargaTecleada{"ApparentPower", 3, "Text5", "2631,6"}),
                         [](const ::testing::TestParamInfo<CargaTecleada>& i) { return std::string(i.param.nombre); });

// A calculation typed and saved under one locale and reopened under the
// other: every number box of the road shows the saved number in the form of
// the locale in use, every Siguiente passes, and the section, the mechanical
// results, the data report and the efficiency comparison are those of the
// first walk.
class RecorridoRegional : public RecorridoBT, public ::testing::WithParamInterface<regional::Sentido> {};

TEST_P(RecorridoRegional, AReopenedCalculationShowsItsNumbersInTheLocaleInUse) {
    using regional::L;
    const QString k24 = QStringLiteral("frmBTPantalla24");
    const QString kMecanico = QStringLiteral("frmBTPantallaResultadoCalculoMecanico");
    const QString k23 = QStringLiteral("frmBTPantalla23");
    // The numbers typed, by screen and box.
    struct Caja {
        QString pantalla;
        const char* control;
        const char* numero;
    };
    const Caja cajas[] = {
        {k16, "Text2", "63.5"},   {k16, "Combo1", "10.5"},  {k16, "Combo2", "6.5"}, {k16, "Combo3", "1.5"},
        {k16, "Text3", "150.5"},  {k17, "Text1", "87.5"},   {k17, "Text2", "40.5"}, {k19, "Text1", "40.5"},
        {kCaida, "Text1", "3.5"}, {k24, "Text1", "40.5"},   {k24, "Text2", "2.5"},  {k24, "Text3", "45.5"},
        {k23, "Text1", "0.8"},    {k23, "Text2", "4000.5"}, {k23, "Text3", "0.12"},
    };
    const auto texto = [](PantallaAsistente* p, const char* control) -> QString {
        const QString nombre = QString::fromLatin1(control);
        if (auto* c = p ? p->findChild<QComboBox*>(nombre) : nullptr) return c->currentText();
        if (auto* t = p ? p->findChild<QLineEdit*>(nombre) : nullptr) return t->text();
        ADD_FAILURE() << "no box " << control;
        return QString();
    };
    // Types the numbers of a screen (first walk) or checks that they show.
    bool reabierto = false;
    const auto cajasDe = [&](PantallaAsistente* p) {
        for (const Caja& c : cajas) {
            if (!p || c.pantalla != p->Nombre()) continue;
            const QString nombre = QString::fromLatin1(c.control);
            if (reabierto) {
                // The saved number in the locale in use, in the form leaving
                // its box gives it: two decimals.
                EXPECT_EQ(texto(p, c.control), General::Formatear(QLocale::c().toDouble(QString::fromLatin1(c.numero)),
                                                                  QStringLiteral("0.00")))
                    << c.pantalla.toStdString() << " " << c.control;
            } else if (auto* lista = p->findChild<QComboBox*>(nombre)) {
                lista->setEditText(L(c.numero));
            } else if (auto* t = p->findChild<QLineEdit*>(nombre)) {
                t->setText(L(c.numero));
            }
        }
    };
    struct Resultados {
        QStringList secciones, mecanicos, informe, eficiencia;
    };
    // One walk of the road from the supply to the final screen.
    const auto recorrer = [&](Resultados& r) {
        if (!reabierto) {
            Opcion("Option1", 4);
            Opcion("Option2", 0);
            Opcion("Option4", 1);
            Opcion("Option5", 1);
            Opcion("Option6", 6);
        }
        cajasDe(Actual());
        ASSERT_TRUE(Siguiente(k17));
        cajasDe(Actual());
        ASSERT_TRUE(Siguiente(k19));
        if (!reabierto) Control<QCheckBox>(QStringLiteral("Check2"))->setChecked(true);
        cajasDe(Actual());
        PantallaAsistente* condiciones = Actual();
        Clic(condiciones, "imgCaida");
        PantallaAsistente* caida = asistente::Cargada(kCaida);
        ASSERT_NE(caida, nullptr);
        cajasDe(caida);
        Clic(caida, "imgAceptar");
        ASSERT_EQ(asistente::Cargada(kCaida), nullptr) << g.textos().join(u'|').toStdString();
        ASSERT_TRUE(Siguiente_Condiciones());
        r.secciones = Filas("mfgSecciones");
        ASSERT_TRUE(Siguiente(k24));
        cajasDe(Actual());
        ASSERT_TRUE(Siguiente(kMecanico, "ImgSiguiente"));
        r.mecanicos = Filas("mfgResultados") + Filas("mfgTendidos") + Filas("mfgOtros");
        ASSERT_TRUE(Siguiente(k23));
        cajasDe(Actual());
        ASSERT_TRUE(Siguiente(kPrecios));
        ASSERT_TRUE(Siguiente(k26));
        r.informe = Informe();
        ASSERT_TRUE(Siguiente(k27));
        r.eficiencia = Filas("mfgEficiencia");
    };

    regional::Usar_Locale(GetParam().comaAlGuardar);
    Hasta_Cables({{k03, 0}, {QStringLiteral("frmBTPantalla04"), 0}}, false);
    Cable(QString());
    ASSERT_TRUE(Siguiente(k16));
    Resultados primero;
    recorrer(primero);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(primero.secciones.isEmpty());
    ASSERT_FALSE(primero.mecanicos.isEmpty());
    ASSERT_FALSE(primero.eficiencia.isEmpty());
    Guardar_Y_Salir(QStringLiteral("Línea aérea"));

    regional::Usar_Locale(!GetParam().comaAlGuardar);
    Reabrir();
    reabierto = true;
    for (const QString& paso : {kCond, QStringLiteral("frmBTPantalla04"), k14, k16}) ASSERT_TRUE(Siguiente(paso));
    Resultados segundo;
    recorrer(segundo);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(g.mensajes.empty());
    using regional::Sin_Separador;
    EXPECT_EQ(Sin_Separador(segundo.secciones), Sin_Separador(primero.secciones));
    EXPECT_EQ(Sin_Separador(segundo.mecanicos), Sin_Separador(primero.mecanicos));
    EXPECT_EQ(Sin_Separador(segundo.informe), Sin_Separador(primero.informe));
    EXPECT_EQ(Sin_Separador(segundo.eficiencia), Sin_Separador(primero.eficiencia));
}

INSTANTIATE_TEST_SUITE_P(Locales, RecorridoRegional,
                         ::testing::Values(regional::Sentido{"SavedUnderACommaReopenedUnderC", true},
                                           regional::Sentido{"SavedUnderCReopenedUnderAComma", false}),
                         [](const ::testing::TestParamInfo<regional::Sentido>& i) {
                             return std::string(i.param.nombre);
                         });

}  // namespace

// The wind is asked on one screen only: the conditions of a cable in air when
// the cable is the overhead bundle (PEE3X, hung from its messenger), whose
// list offers 0 and 0,6 m/s. The printed report states the wind for such a
// calculation alone, with the figure chosen there; a tray walked after a
// bundle in the same run states none. Saved, the program started anew and
// the calculation reopened and walked again, each prints the same report.
struct VientoCaso {
    const char* nombre;
    int viento;            // entry of the wind list on the bundle's conditions screen
    bool bandeja;          // then a tray in the same run, the one saved
    const char* esperado;  // the wind row's value; nullptr: no wind row
};

class RecorridoViento : public RecorridoBT, public ::testing::WithParamInterface<VientoCaso> {
protected:
    // From the mechanical inputs of the bundle to its final screen: a span
    // of 40 m, level, at 45 degrees unless the step shows saved values.
    void Bundle_Hasta_Final() {
        const QString kMecanico = QStringLiteral("frmBTPantallaResultadoCalculoMecanico");
        ASSERT_EQ(Nombre_Actual(), QStringLiteral("frmBTPantalla24"));
        if (Control<QLineEdit>(QStringLiteral("Text1"))->text().isEmpty()) {
            Control<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("40"));
            Control<QLineEdit>(QStringLiteral("Text2"))->setText(QStringLiteral("0"));
            Control<QLineEdit>(QStringLiteral("Text3"))->setText(QStringLiteral("45"));
        }
        ASSERT_TRUE(Siguiente(kMecanico, "ImgSiguiente"));
        ASSERT_TRUE(Siguiente(kPrecios));
        ASSERT_TRUE(Siguiente(k26));
        ASSERT_TRUE(Siguiente(k27));
    }
};

void PrintTo(const VientoCaso& c, std::ostream* os) {
    *os << c.nombre;
}

TEST_P(RecorridoViento, TheReportStatesTheWindOnlyWhereItWasAskedAndTheSameReopened) {
    const VientoCaso& c = GetParam();
    const QString etiqueta = QStringLiteral("Velocidad del viento:");
    const auto filaViento = [&](const QString& valor) {
        return QString(5, QLatin1Char(' ')) + etiqueta + QString(80 - etiqueta.size(), QLatin1Char('.')) + valor;
    };
    const QString k04 = QStringLiteral("frmBTPantalla04");
    const QString k05 = QStringLiteral("frmBTPantalla05");
    const QString k08 = QStringLiteral("frmBTPantalla08");

    Hasta_Mecanica(false, c.viento);
    Bundle_Hasta_Final();
    QStringList informe = Informe_Impreso();
    ASSERT_FALSE(informe.isEmpty());
    EXPECT_TRUE(informe.contains(QStringLiteral("     Tipo de conductor:") + QString(62, QLatin1Char('.')) +
                                 QStringLiteral("PEE3X")))
        << informe.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(informe.filter(etiqueta),
              QStringList{filaViento(c.viento == 0 ? QStringLiteral("0 m/s") : QStringLiteral("0,6 m/s"))});
    if (c.bandeja) {
        // A new calculation in the same run: PVC-sheathed XLPE cables on a
        // tray in a building, where no wind is asked.
        Clic(Actual(), "imgSalir");
        Hasta_Cables({{k03, 2}, {k05, 0}, {k08, 3}}, false);
        ASSERT_EQ(Nombre_Actual(), k14);
        Cable(QStringLiteral("ORQ4C"));
        ASSERT_TRUE(Siguiente(k16));
        Alimentacion();
        ASSERT_TRUE(Siguiente(k17));
        Carga(QStringLiteral("40"));
        ASSERT_TRUE(Siguiente(k19));
        EXPECT_FALSE(Control<QComboBox>(QStringLiteral("Combo4"))->isVisible());
        Hasta_Final_Desde_Condiciones({QStringLiteral("ORQ4C"), QStringLiteral("40"), QStringLiteral("50")});
        ASSERT_EQ(Nombre_Actual(), k27);
        informe = Informe_Impreso();
        EXPECT_TRUE(informe.contains(QStringLiteral("     Tipo de conductor:") + QString(62, QLatin1Char('.')) +
                                     QStringLiteral("ORQ4C")))
            << informe.join(QLatin1Char('\n')).toStdString();
    }
    if (c.esperado)
        EXPECT_EQ(informe.filter(etiqueta), QStringList{filaViento(QString::fromUtf8(c.esperado))});
    else
        EXPECT_EQ(informe.filter(etiqueta), QStringList{});
    // The air rows of the calculation are still there; the sun only for the
    // bundle, whose ratings take a solar factor, not for the tray.
    EXPECT_EQ(informe.filter(QStringLiteral("Temperatura ambiente:")).size(), 1);
    EXPECT_EQ(informe.filter(QStringLiteral("radiación directa del sol:")).size(), c.bandeja ? 0 : 1);

    Guardar_Y_Salir(QStringLiteral("Circuito"));
    Nueva_Ejecucion();
    Reabrir();
    ASSERT_EQ(Nombre_Actual(), k03);
    ASSERT_TRUE(Siguiente(kCond));
    if (c.bandeja) {
        for (const QString& n : {k05, k08, k14, k16, k17, k19}) ASSERT_TRUE(Siguiente(n));
        ASSERT_TRUE(Siguiente_Condiciones());
        ASSERT_TRUE(Siguiente(kPrecios));
        ASSERT_TRUE(Siguiente(k26));
        ASSERT_TRUE(Siguiente(k27));
    } else {
        for (const QString& n : {k04, k14, k16, k17, k19}) ASSERT_TRUE(Siguiente(n));
        ASSERT_TRUE(Siguiente_Condiciones());
        ASSERT_TRUE(Siguiente(QStringLiteral("frmBTPantalla24")));
        Bundle_Hasta_Final();
    }
    EXPECT_EQ(Informe_Impreso(), informe);
    EXPECT_TRUE(g.mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(Wind, RecorridoViento,
                         ::testing::Values(VientoCaso{"BundleWindAsOffered", -1, false, "0,6 m/s"},
                                           VientoCaso{"BundleWindZero", 0, false, "0 m/s"},
                                           VientoCaso{"TrayAfterABundle", -1, true, nullptr}),
                         [](const ::testing::TestParamInfo<VientoCaso>& i) { return std::string(i.param.nombre); });
