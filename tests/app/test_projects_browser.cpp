// The project browser: listing, reopening a saved calculation into its
// wizard, the lists read again when the store changes or the menu shows the
// browser again, and the round trip save -> reopen -> every saved key back.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "BaseCables.h"
#include "DatosPantallas.h"
#include "Utilidades.h"
#include "botonimagen.h"
#include "frmbtproyectoscalculos.h"
#include "frmmtproyectoscalculos.h"
#include "frmproyectoscalculos.h"
#include "mdimoltrentarvix2.h"
#include "proyectoscomun.h"
#include "test_projects_comun.h"
#include "ventanas.h"

using msg::Respuesta;
using pt::Fila;
using pt::Menu;
using pt::Nombrar;
using Asistente = FrmProyectosCalculos::Asistente;
using Formularios::Nivel;

namespace {

// Abrir's question, naming the calculation and its project.
QString OpenQuestion(const QString& calculo, const QString& proyecto) {
    // Both names go in through one call to arg(), which replaces the two markers in a single pass,
    // so a name that itself contains "%1" or "%2" is not expanded again.
    return QStringLiteral("¿Está seguro que desea abrir el cálculo \"%1\" del proyecto \"%2\"?").arg(calculo, proyecto);
}
// Expected for three different refusals: a calculation with no rows saved, a voltage that is
// neither low nor medium, and no calculation picked in the project shown. A test that meets this
// text must rely on its set-up to tell them apart.
const QString kSinDatos = QStringLiteral("No hay datos para el cálculo seleccionado.");

// Takes a plain QWidget because the tests pass it the save windows as well as the browser.
QAbstractItemView* Proyectos(QWidget* w) {
    return testsupport::Lista_Proyectos(w);
}
QAbstractItemView* Lista(QWidget* w) {
    return testsupport::Lista_Calculos(w);
}
// The check does not stop the test: a missing row is reported with its name and the caller goes on
// with whatever was picked before, so later failures may only follow from this one.
void Elegir(QAbstractItemView* lista, const QString& nombre) {
    EXPECT_TRUE(testsupport::Elegir(lista, nombre)) << "no row " << nombre.toStdString();
}
// The window must exist and hold a child named "imgAbrir", since the result of the search is used
// directly. Callers read the messages and the wizards started right after this returns, but need
// Procesar_Borrados before checking whether the window was closed.
void Abrir(QWidget* w) {
    w->findChild<BotonImagen*>(QStringLiteral("imgAbrir"))->click();
}

// What the browser shows: the projects listed and the one picked, the
// calculations listed (a saved one marked "*") and the one picked, and the
// calculation name it keeps for Abrir.
struct Vista {
    // In the order the list shows them, which is by name and not by creation.
    QStringList proyectos;
    // Empty when no project is picked, as at opening or after the picked project is deleted.
    QString proyecto;
    QStringList calculos;
    QString calculo;
    // Lower case and without outer blanks. It is kept apart from the selection, so it can hold a
    // name while no row is picked: after the picked project is deleted it still reads as the last
    // calculation picked.
    QString nombre;
    // Compares the five members in turn, so a single EXPECT_EQ covers both lists, both picks and
    // the kept name.
    bool operator==(const Vista&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it when a comparison of two Vista
// values fails. It must stay in the namespace of Vista, or the failure would no longer show
// readable lists.
void PrintTo(const Vista& v, std::ostream* os) {
    *os << "{proyectos [" << v.proyectos.join(", ").toStdString() << "] \"" << v.proyecto.toStdString()
        << "\", calculos [" << v.calculos.join(", ").toStdString() << "] \"" << v.calculo.toStdString()
        << "\", nombre \"" << v.nombre.toStdString() << "\"}";
}

// Reads the widgets afresh on each call and changes nothing, so it can be called before and after
// a step to compare the two.
Vista Lo_Que_Muestra(QWidget* w) {
    Vista v;
    v.proyectos = testsupport::Textos_Filas(Proyectos(w));
    v.proyecto = testsupport::Elegida(Proyectos(w));
    QAbstractItemView* c = Lista(w);
    // A highlighted row is one with saved data. With "CalcDos" saved and "CalcUno" not, the result
    // is "CalcDos*", "CalcUno".
    for (int i = 0; i < testsupport::Cantidad_Filas(c); ++i)
        v.calculos << testsupport::Texto_Fila(c, i) + (testsupport::Resaltada(c, i) ? "*" : "");
    v.calculo = testsupport::Elegida(c);
    // Comes from a static function and not from w, so it reflects the last pick made through the
    // class, even one made in an earlier window.
    v.nombre = FrmProyectosCalculos::strCalculoNombre();
    return v;
}

// Whether a list shows the row picked within its visible part.
bool A_La_Vista(QAbstractItemView* lista) {
    // Looks at the selection and not at the current index, because a row can be current without
    // being picked. Both rectangles are in viewport coordinates, and contains() wants the whole
    // row inside, so a row cut by the edge counts as out of view.
    const auto elegidas = lista->selectionModel()->selectedIndexes();
    return !elegidas.isEmpty() && lista->viewport()->rect().contains(lista->visualRect(elegidas.first()));
}

// Names the screens of a level that are marked as visited and to be loaded from the store, in the
// order Pantallas gives them. The two flags are expected to move together: when just one is set
// the name comes out with the prefix "(desparejo) ", which makes any comparison with plain screen
// names fail instead of hiding the mismatch.
QStringList Marcadas(Nivel nivel) {
    QStringList s;
    for (const auto* e : Formularios::Pantallas(nivel)) {
        if (e->bolVisitado != e->bolCargarBD) s << QStringLiteral("(desparejo) ") + e->Nombre();
        if (e->bolVisitado && e->bolCargarBD) s << e->Nombre();
    }
    return s;
}

// Fixture that cuts the browser off from the real wizards. A starter that merely records and a
// detector that answers from two flags replace the program's own, so a test can see which wizard
// Abrir would start and pretend that one is running. Tests that want the real behaviour install an
// empty function in their body.
class Navegador : public pt::Almacen {
protected:
    void SetUp() override {
        pt::Almacen::SetUp();
        // The starter captures this fixture, so it must not outlive it; the previous one is kept
        // for TearDown to put back.
        anteriorArrancador_ =
            FrmProyectosCalculos::Instalar_Arrancador([this](Asistente a) { arrancados.push_back(a); });
        // The flags are read at the moment Abrir asks, not when the detector is installed, so a
        // test can change them with the browser already open.
        anteriorDetector_ =
            FrmProyectosCalculos::Instalar_Detector([this](Nivel n) { return n == Nivel::BT ? btEnCurso : mtEnCurso; });
    }

    void TearDown() override {
        // Both hooks are static to the class and would otherwise reach the next test with a
        // pointer to a destroyed fixture.
        FrmProyectosCalculos::Instalar_Arrancador(anteriorArrancador_);
        FrmProyectosCalculos::Instalar_Detector(anteriorDetector_);
        pt::Almacen::TearDown();
    }

    // Deleting a null pointer does nothing, so this can be called whichever of the three windows
    // are open. Loops also call it between cases so that the next one starts with a new window.
    void CerrarVentanas() override {
        delete FrmProyectosCalculos::Abierta();
        delete FrmBTProyectosCalculos::Abierta();
        delete FrmMTProyectosCalculos::Abierta();
    }

    // Opens the browser, picks the project row and the calculation row.
    QPointer<FrmProyectosCalculos> Elegir_Calculo(int filaProyecto, const QString& calculo) {
        // The guarded pointer turns null when the window is destroyed, which is how the tests tell
        // a browser that closed from one that stayed open.
        QPointer<FrmProyectosCalculos> w = FrmProyectosCalculos::Mostrar();
        if (!w) {
            ADD_FAILURE() << "the browser did not open";
            return w;
        }
        // The project must come first: the calculation list is empty until a project is picked, so
        // there would be no row to choose by name.
        testsupport::Elegir_Fila(Proyectos(w), filaProyecto);
        Elegir(Lista(w), calculo);
        // Drops whatever opening and picking said, so that the messages a test reads afterwards
        // come from its own actions.
        g.mensajes.clear();
        return w;
    }

    // Qt holds objects passed to deleteLater() until control returns to an event loop, and these
    // tests run none. Delivering the pending deletions by hand lets a QPointer to a closed window
    // become null; a null receiver means the events of all objects.
    static void Procesar_Borrados() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // One entry for each wizard started, in order. Tests with several cases clear it between them.
    std::vector<Asistente> arrancados;
    bool btEnCurso = false;
    bool mtEnCurso = false;

private:
    // Whatever was installed before SetUp, put back by TearDown.
    FrmProyectosCalculos::Arrancador anteriorArrancador_;
    FrmProyectosCalculos::Detector anteriorDetector_;
};

}  // namespace

TEST_F(Navegador, AnEmptyStoreSaysSoAndAbrirDoesNothing) {
    QPointer<FrmProyectosCalculos> w = FrmProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Textos(), QStringList{QStringLiteral("No existen proyectos guardados previamente.")});
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(testsupport::Cantidad_Filas(Proyectos(w)), 0);
    EXPECT_EQ(testsupport::Cantidad_Filas(Lista(w)), 0);
    Abrir(w);
    // Still the one message from opening: with nothing picked, Abrir neither asks nor complains.
    EXPECT_EQ(Textos().size(), 1);
    EXPECT_TRUE(arrancados.empty());
    // Cerrar closes it.
    w->findChild<BotonImagen*>(QStringLiteral("imgCerrar"))->click();
    // Without this the window would still be waiting for its deferred deletion and the next check
    // would fail.
    Procesar_Borrados();
    EXPECT_TRUE(w.isNull());
}

TEST_F(Navegador, PickingAProjectPicksItsFirstCalculation) {
    const int p = NuevoProyecto("Obra");
    // The two trailing blanks are part of the stored name. The list keeps them, as the pick by
    // name further down shows, while the name kept for Abrir loses them.
    NuevoCalculo(p, "Tablero B  ");
    const int a = NuevoCalculo(p, "Acometida");
    Guardar_Filas(a, {{"frmBTPantalla03", "Option1", "1"}});
    QPointer<FrmProyectosCalculos> w = FrmProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Textos().isEmpty());
    EXPECT_EQ(testsupport::Cantidad_Filas(Lista(w)), 0);  // no project picked at opening
    testsupport::Elegir_Fila(Proyectos(w), 0);
    ASSERT_EQ(testsupport::Cantidad_Filas(Lista(w)), 2);
    // "Acometida" was created second but is listed first, so the pick follows the order by name.
    // The kept name is in lower case.
    EXPECT_EQ(FrmProyectosCalculos::strCalculoNombre(), QStringLiteral("acometida"));
    // Rows were stored for "Acometida" alone, so the highlight must be on its row and not on the
    // other.
    EXPECT_TRUE(testsupport::Resaltada(Lista(w), 0));
    EXPECT_FALSE(testsupport::Resaltada(Lista(w), 1));
    Elegir(Lista(w), QStringLiteral("Tablero B  "));
    EXPECT_EQ(FrmProyectosCalculos::strCalculoNombre(), QStringLiteral("tablero b"));
}

TEST_F(Navegador, ACalculationNeverSavedHasNoData) {
    const int p = NuevoProyecto("Obra");
    NuevoCalculo(p, "nuevo");
    // A sibling with saved rows in the same project shows that the refusal looks at the
    // calculation picked and not at whether the project holds data.
    const int otro = NuevoCalculo(p, "viejo", "Completo", "Baja");
    Guardar_Filas(otro, {{"frmBTPantalla03", "Option1", "1"}});
    auto w = Elegir_Calculo(0, QStringLiteral("nuevo"));
    Abrir(w);
    ASSERT_EQ(Textos(), QStringList{kSinDatos});
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_TRUE(arrancados.empty());
    EXPECT_TRUE(Marcadas(Nivel::BT).isEmpty());
    // Lets a deferred deletion take effect first; otherwise the next check would pass even if
    // Abrir had closed the window.
    Procesar_Borrados();
    EXPECT_FALSE(w.isNull());  // stays open
}

TEST_F(Navegador, NoToTheQuestionChangesNothing) {
    const int p = NuevoProyecto("Obra");
    // Saved rows and a known level leave nothing to refuse the calculation, so the answer to the
    // question is the one thing that can stop it.
    const int c = NuevoCalculo(p, "uno", "Completo", "Baja");
    Guardar_Filas(c, {{"frmBTPantalla03", "Option1", "1"}});
    auto w = Elegir_Calculo(0, QStringLiteral("uno"));
    // Answers are used up one per question. Once the list runs out the questions are answered so
    // that the action goes ahead, which is why most tests set none.
    g.respuestas = {Respuesta::No};
    Abrir(w);
    EXPECT_EQ(Textos(), QStringList{OpenQuestion("uno", "Obra")});
    EXPECT_EQ(General::BT().intCalculoIdBT, 0);
    EXPECT_TRUE(Marcadas(Nivel::BT).isEmpty());
    EXPECT_TRUE(arrancados.empty());
}

// Abrir's question names the calculation and its project as listed, in
// their letter case and without outer blanks. When the row picked was
// deleted elsewhere the pick has moved to the project's first row, and the
// question names that one.
TEST_F(Navegador, TheQuestionNamesTheCalculationAndProjectItOpens) {
    // The trailing blank is there on purpose: the question must show "Obra Sur" without it.
    const int p = NuevoProyecto("Obra Sur ");
    const int norte = NuevoCalculo(p, "Ramal Norte", "Completo", "Baja");
    const int sur = NuevoCalculo(p, "Ramal Sur", "Completo", "Baja");
    Guardar_Filas(norte, {{"frmBTPantalla03", "Option1", "1"}});
    Guardar_Filas(sur, {{"frmBTPantalla03", "Option1", "2"}});
    auto w = Elegir_Calculo(0, QStringLiteral("Ramal Sur"));
    g.respuestas = {Respuesta::No};
    Abrir(w);
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("¿Está seguro que desea abrir el cálculo \"Ramal Sur\" del proyecto "
                                                   "\"Obra Sur\"?")});
    // Deleting through the store's function tells the open browser, which moves its pick to "Ramal
    // Norte", the first calculation left in the project.
    ASSERT_TRUE(proy::Borrar_Calculo(sur));
    g.mensajes.clear();
    Abrir(w);
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("¿Está seguro que desea abrir el cálculo \"Ramal Norte\" del "
                                                   "proyecto \"Obra Sur\"?")});
    // The single No was spent on the first question, so this time the calculation opens. The id
    // proves that the row named in the question and the row opened are the same.
    EXPECT_EQ(proy::Reopened_Calculation(Nivel::BT), norte);
}

TEST_F(Navegador, TheKindDecidesTheWizardAndOnlyItsScreensAreMarked) {
    struct Caso {
        const char* tension;
        const char* tipo;
        bool abre;
        Asistente asistente;
        Nivel nivel;
    };
    // The level and the type are matched without regard to case or outer blanks, and a blank type
    // counts as Completo. Under "Media" the type makes no difference. In the "Alta" row the last
    // two values are fillers, because the loop leaves before using them.
    const Caso casos[] = {
        {"Baja", "Simplificado", true, Asistente::BajaSimplificado, Nivel::BT},
        {" BAJA ", " simplificado ", true, Asistente::BajaSimplificado, Nivel::BT},
        {"Baja", "Completo", true, Asistente::BajaCompleto, Nivel::BT},
        {"baja", " ", true, Asistente::BajaCompleto, Nivel::BT},
        {"Media", "Completo", true, Asistente::Media, Nivel::MT},
        {"media", "Simplificado", true, Asistente::Media, Nivel::MT},
        {"Alta", "Completo", false, Asistente::Media, Nivel::MT},
    };
    const int p = NuevoProyecto("Obra");
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tension) + "/" + c.tipo);
        // The ids and screen marks left by the previous case would otherwise show up in this one,
        // for instance a low-voltage id while a medium-voltage calculation is checked.
        pt::LimpiarEstado();
        arrancados.clear();
        const std::string nombre = "calculo " + std::to_string(++n);
        const int id = NuevoCalculo(p, nombre, c.tipo, c.tension);
        // The same mixed rows serve every case. Screen 16 appears twice and must be marked once;
        // screen 99 and the upper-case "FRMBTPANTALLA03" must mark nothing, so names are matched
        // exactly. The medium-voltage row is ignored by a low-voltage opening, and the low-voltage
        // rows by a medium-voltage one.
        Guardar_Filas(id, {{"frmBTPantalla16", "Option1", "3"},
                           {"frmBTPantalla21", "Combo1", "0"},
                           {"frmMTPantalla09", "Check1", "1"},
                           {"frmBTPantalla99", "Option1", "1"},
                           {"FRMBTPANTALLA03", "Option1", "1"},
                           {"frmBTPantalla16", "Option2", "1"}});
        auto w = Elegir_Calculo(0, QString::fromStdString(nombre));
        Abrir(w);
        Procesar_Borrados();
        if (!c.abre) {
            // This calculation does have rows, but its voltage leads to no wizard, so it is
            // refused with the same text as one never saved and the browser stays open.
            EXPECT_EQ(Textos(), QStringList{kSinDatos});
            EXPECT_TRUE(arrancados.empty());
            EXPECT_FALSE(w.isNull());
            EXPECT_EQ(General::BT().intCalculoIdBT, 0);
            EXPECT_EQ(General::MT().intCalculoIdMT, 0);
            continue;
        }
        EXPECT_EQ(Textos(), QStringList{OpenQuestion(QString::fromStdString(nombre), "Obra")});
        EXPECT_TRUE(w.isNull());  // the browser closed
        ASSERT_EQ(arrancados.size(), 1u);
        EXPECT_EQ(arrancados[0], c.asistente);
        if (c.nivel == Nivel::BT) {
            EXPECT_EQ(General::BT().intCalculoIdBT, id);
            EXPECT_EQ(General::MT().intCalculoIdMT, 0);
            // Two names from five low-voltage rows: the repeated screen counts once and the two
            // unmatched names are left out.
            EXPECT_EQ(Marcadas(Nivel::BT), (QStringList{"frmBTPantalla16", "frmBTPantalla21"}));
            EXPECT_TRUE(Marcadas(Nivel::MT).isEmpty());
        } else {
            EXPECT_EQ(General::MT().intCalculoIdMT, id);
            EXPECT_EQ(General::BT().intCalculoIdBT, 0);
            EXPECT_EQ(Marcadas(Nivel::MT), QStringList{"frmMTPantalla09"});
            EXPECT_TRUE(Marcadas(Nivel::BT).isEmpty());
        }
    }
}

TEST_F(Navegador, ARunningWizardOfTheSameLevelIsNotReopenedOver) {
    const int p = NuevoProyecto("Obra");
    const int bt = NuevoCalculo(p, "bt", "Completo", "Baja");
    const int mt = NuevoCalculo(p, "mt", "Completo", "Media");
    Guardar_Filas(bt, {{"frmBTPantalla03", "Option1", "1"}});
    Guardar_Filas(mt, {{"frmMTPantalla01", "Option1", "1"}});
    // Any value other than zero and the calculation's own id would do; it must still be there
    // after the refusal, which shows that the running wizard's state was not touched.
    General::BT().intCalculoIdBT = 5;  // the running wizard's
    btEnCurso = true;
    auto w = Elegir_Calculo(0, QStringLiteral("bt"));
    Abrir(w);
    ASSERT_EQ(Textos(), QStringList{QStringLiteral("Existe un cálculo de Baja Tensión en curso. Cancélelo o "
                                                   "finalícelo antes de abrir otro cálculo.")});
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(General::BT().intCalculoIdBT, 5);
    EXPECT_TRUE(Marcadas(Nivel::BT).isEmpty());
    EXPECT_TRUE(arrancados.empty());
    // The other level opens meanwhile.
    Elegir(Lista(w), QStringLiteral("mt"));
    g.mensajes.clear();
    Abrir(w);
    EXPECT_EQ(Textos(), QStringList{OpenQuestion("mt", "Obra")});
    EXPECT_EQ(arrancados, std::vector<Asistente>{Asistente::Media});

    // The same for medium voltage.
    mtEnCurso = true;
    // Still holds the medium-voltage wizard opened just above, which would spoil the check that
    // nothing starts now.
    arrancados.clear();
    auto w2 = Elegir_Calculo(0, QStringLiteral("mt"));
    Abrir(w2);
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Existe un cálculo de Media Tensión en curso. Cancélelo o "
                                                   "finalícelo antes de abrir otro cálculo.")});
    EXPECT_TRUE(arrancados.empty());
}

// Abrir says what refuses the calculation picked before it asks anything:
// the question comes only when the calculation can be opened, and then it
// comes first.
TEST_F(Navegador, AbrirRefusesBeforeItAsks) {
    const int obra = NuevoProyecto("Obra");
    // Listed second, with no calculations, so picking row 1 leaves the calculation list empty for
    // the case "a project without it".
    NuevoProyecto("Vacía");
    const int bt = NuevoCalculo(obra, "bt", "Completo", "Baja");
    const int mt = NuevoCalculo(obra, "mt", "Completo", "Media");
    const int nuevo = NuevoCalculo(obra, "nuevo");
    const int alta = NuevoCalculo(obra, "alta", "Completo", "Alta");
    Guardar_Filas(bt, {{"frmBTPantalla03", "Option1", "1"}});
    Guardar_Filas(mt, {{"frmMTPantalla01", "Option1", "1"}});
    Guardar_Filas(alta, {{"frmMTPantalla01", "Option1", "1"}});
    const QString btEnCursoTexto = QStringLiteral(
        "Existe un cálculo de Baja Tensión en curso. Cancélelo o finalícelo antes de abrir otro cálculo.");
    const QString mtEnCursoTexto = QStringLiteral(
        "Existe un cálculo de Media Tensión en curso. Cancélelo o finalícelo antes de abrir otro cálculo.");
    // Taken from the function that words database failures, with the catalogue's path in the
    // test's temporary folder, so the test does not repeat a text that depends on that path.
    const QString sinCatalogo = AccesoBD::Texto_Falla(AccesoBD::Falla::NoEncontrada, tmp.path() / "Cables.db");
    struct Caso {
        const char* nombre;
        QString calculo;
        int proyecto;  // the project row picked after the calculation
        bool bt, mt;   // the level's wizard in progress
        bool catalogoFaltante;
        QString negativa;  // empty: the calculation opens
        int id;
    };
    // The refusals come first and the openings last. A wizard in progress blocks its own level
    // alone: "bt" is refused while low voltage runs and opens while medium voltage runs. The final
    // case opens the same "mt" that was refused for want of a catalogue, so that failure must not
    // carry over from case to case.
    const Caso casos[] = {
        {"low voltage in progress", "bt", 0, true, false, false, btEnCursoTexto, bt},
        {"medium voltage in progress", "mt", 0, false, true, false, mtEnCursoTexto, mt},
        {"never saved", "nuevo", 0, false, false, false, kSinDatos, nuevo},
        {"never saved, the other level in progress", "nuevo", 0, false, true, false, kSinDatos, nuevo},
        {"no known level", "alta", 0, false, false, false, kSinDatos, alta},
        {"a project without it", "bt", 1, false, false, false, kSinDatos, bt},
        {"no cable catalogue", "mt", 0, false, false, true, sinCatalogo, mt},
        {"low voltage, the other level in progress", "bt", 0, false, true, false, {}, bt},
        {"medium voltage, the other level in progress", "mt", 0, true, false, false, {}, mt},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        pt::LimpiarEstado();
        arrancados.clear();
        btEnCurso = k.bt;
        mtEnCurso = k.mt;
        testsupport::OlvidarBasesDanadas();
        if (k.catalogoFaltante) {
            // The failed attempt is what puts the program in the state under test, so the case
            // makes no sense unless it does fail.
            ASSERT_FALSE(cables::Preparar_Base_Cables());
        }
        auto w = Elegir_Calculo(0, k.calculo);
        // For most cases this picks row 0 again, and the test counts on that leaving the
        // calculation alone. If the pick went back to the first one, "alta", the question and the
        // id checked below would be wrong.
        testsupport::Elegir_Fila(Proyectos(w), k.proyecto);
        g.mensajes.clear();
        if (!k.negativa.isEmpty()) {
            Abrir(w);
            Procesar_Borrados();
            EXPECT_EQ(Textos(), QStringList{k.negativa});
            EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
            EXPECT_FALSE(w.isNull());
            EXPECT_TRUE(arrancados.empty());
            EXPECT_TRUE(Marcadas(Nivel::BT).isEmpty());
            EXPECT_TRUE(Marcadas(Nivel::MT).isEmpty());
            // A refused browser stays open; closing it here gives the next case a window with no
            // earlier picks.
            CerrarVentanas();
            continue;
        }
        // The first click is answered No and the second finds no answer left, so it goes ahead.
        // Both must ask the same question, which shows that a No leaves the browser ready to be
        // used again.
        g.respuestas = {Respuesta::No};
        Abrir(w);
        EXPECT_EQ(Textos(), QStringList{OpenQuestion(k.calculo, "Obra")});
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Pregunta);
        EXPECT_TRUE(arrancados.empty());
        g.mensajes.clear();
        Abrir(w);
        Procesar_Borrados();
        EXPECT_EQ(Textos(), QStringList{OpenQuestion(k.calculo, "Obra")});
        EXPECT_EQ(arrancados.size(), 1u);
        EXPECT_TRUE(w.isNull());
        const Nivel nivel = k.calculo == QLatin1String("bt") ? Nivel::BT : Nivel::MT;
        EXPECT_EQ(proy::Reopened_Calculation(nivel), k.id);
    }
    // Leaves no remembered catalogue failure for the tests that run after this one.
    testsupport::OlvidarBasesDanadas();
}

TEST_F(Navegador, AShownScreenOfTheWizardCountsAsRunning) {
    FrmProyectosCalculos::Instalar_Detector({});  // the program's own test
    const int p = NuevoProyecto("Obra");
    const int bt = NuevoCalculo(p, "bt", "Completo", "Baja");
    Guardar_Filas(bt, {{"frmBTPantalla03", "Option1", "1"}});
    // A bare widget with the right object name is enough, so detection goes by name and visibility
    // and not by class. The screen shown is not the one the calculation has rows for: another
    // screen of the same level blocks it too.
    auto pantalla = std::make_unique<QWidget>();
    pantalla->setObjectName(QStringLiteral("frmBTPantalla02"));
    pantalla->show();
    auto w = Elegir_Calculo(0, QStringLiteral("bt"));
    Abrir(w);
    EXPECT_EQ(Textos().size(), 1);
    EXPECT_TRUE(arrancados.empty());
    // The widget still exists but is hidden, and it no longer counts as a running wizard.
    pantalla->hide();
    g.mensajes.clear();
    Abrir(w);
    EXPECT_EQ(Textos(), QStringList{OpenQuestion("bt", "Obra")});
    EXPECT_EQ(arrancados, std::vector<Asistente>{Asistente::BajaCompleto});
}

TEST_F(Navegador, TheMainWindowStartsTheWizardThroughItsMenuHandler) {
    FrmProyectosCalculos::Instalar_Arrancador({});  // the main window's handlers
    MdiMoltrenTarvix2 mdi;
    int abiertas03 = 0;
    int abiertas02 = 0;
    // These stand in for the real screens and count how often each is opened, so the test can tell
    // where the wizard begins without building it.
    ventanas::Sustituto s03(QStringLiteral("frmBTPantalla03"), [&] { ++abiertas03; });
    ventanas::Sustituto s02(QStringLiteral("frmBTPantalla02"), [&] { ++abiertas02; });
    const int p = NuevoProyecto("Obra");
    const int c = NuevoCalculo(p, "uno", "Completo", "Baja");
    Guardar_Filas(c, {{"frmBTPantalla03", "Option1", "1"}});
    // Set to the wrong value beforehand. The calculation is a Completo one, so the flag must be
    // false at the end, which proves that opening it sets the flag and does not just find it
    // right.
    General::BT().bolCalculoSimplificadoBT = true;
    // The menu entry shows the browser inside the main window.
    mdi.Menu(QStringLiteral("mnuProyectosCalculos"))->trigger();
    QPointer<FrmProyectosCalculos> w = FrmProyectosCalculos::Abierta();
    ASSERT_FALSE(w.isNull());
    testsupport::Elegir_Fila(Proyectos(w), 0);
    g.mensajes.clear();
    // No answer is prepared, so the question is accepted and the main window's handler runs:
    // screen 03 opens once and 02 not at all.
    Abrir(w);
    Procesar_Borrados();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(abiertas03, 1);
    EXPECT_EQ(abiertas02, 0);
    EXPECT_FALSE(General::BT().bolCalculoSimplificadoBT);
    EXPECT_EQ(Marcadas(Nivel::BT), QStringList{"frmBTPantalla03"});
}

// A feeder reopened from "Obra MT" and edited: its save window starts on it,
// and Guardar answered with the default buttons (Sí, Sí) writes it, never the
// low-voltage calculation of the first project; the same for a low-voltage
// calculation reopened from that second project.
TEST_F(Navegador, GuardarAfterReopeningWritesTheReopenedRow) {
    FrmProyectosCalculos::Instalar_Arrancador({});  // the main window's handlers
    MdiMoltrenTarvix2 mdi;
    ventanas::Sustituto instalacion(QStringLiteral("frmBTPantalla03"), [] {});
    ventanas::Sustituto media(QStringLiteral("frmMTPantalla01"), [] {});
    const int obraBT = NuevoProyecto("Obra BT");
    const int obraMT = NuevoProyecto("Obra MT");
    const int acometida = NuevoCalculo(obraBT, "Acometida BT", "Completo", "Baja");
    const int alimentador = NuevoCalculo(obraMT, "Alimentador", "Completo", "Media");
    const int tablero = NuevoCalculo(obraMT, "Tablero", "Completo", "Baja");
    // Kept to compare at the end: this is the first row of the first project, where a save window
    // that had lost the reopened calculation would be likely to write.
    const std::vector<Fila> deAcometida{{"frmBTPantalla03", "Option1", "0"}};
    Guardar_Filas(acometida, deAcometida);
    Guardar_Filas(alimentador, {{"frmMTPantalla01", "Option1", "0"}});
    Guardar_Filas(tablero, {{"frmBTPantalla03", "Option1", "1"}});
    struct Caso {
        Nivel nivel;
        QString calculo;
        int id;
        std::vector<Fila> escritas;
    };
    // One calculation per level, both in the second project. The rows expected are those of the
    // filled-in state, different from the single row each was stored with, so an unchanged store
    // cannot pass.
    for (const Caso& k : {Caso{Nivel::MT, "Alimentador", alimentador, pt::FilasMT()},
                          Caso{Nivel::BT, "Tablero", tablero, pt::FilasBT()}}) {
        SCOPED_TRACE(k.calculo.toStdString());
        pt::LimpiarEstado();
        auto w = Elegir_Calculo(1, k.calculo);  // in "Obra MT"
        Abrir(w);
        ASSERT_EQ(Textos(), QStringList{OpenQuestion(k.calculo, "Obra MT")});
        // Every screen walked again and edited.
        for (Formularios::EstadoPantalla* e : Formularios::Pantallas(k.nivel)) e->bolCargarBD = false;
        // Fills the state of the level under test, so that the save has known values to write.
        k.nivel == Nivel::BT ? pt::Llenar_Estado_BT() : pt::Llenar_Estado_MT();

        // The two windows are different classes with a common base. The cast on one branch gives
        // the conditional expression the base type; without it the two pointer types would have no
        // common one.
        proy::VentanaGuardar* guardar = k.nivel == Nivel::BT
                                            ? static_cast<proy::VentanaGuardar*>(FrmBTProyectosCalculos::Mostrar())
                                            : FrmMTProyectosCalculos::Mostrar();
        ASSERT_NE(guardar, nullptr);
        // Nobody picks anything in the save window: the project, the calculation and the id must
        // come from what was reopened.
        EXPECT_EQ(testsupport::Elegida(Proyectos(guardar)), QStringLiteral("Obra MT"));
        EXPECT_EQ(testsupport::Elegida(Lista(guardar)), k.calculo);
        EXPECT_EQ(guardar->intCalculoId(), k.id);
        g.mensajes.clear();
        guardar->findChild<BotonImagen*>(QStringLiteral("imgGuardar"))->click();
        // Exactly these three, in this order. The second appears because the calculation already
        // had a row, and both questions are accepted since no answers were prepared.
        EXPECT_EQ(Textos(), (QStringList{QStringLiteral("¿Está seguro que desea guardar el cálculo en \"%1\" del "
                                                        "proyecto \"Obra MT\"?")
                                             .arg(k.calculo),
                                         QStringLiteral("El cálculo \"%1\" del proyecto \"Obra MT\" contiene datos "
                                                        "guardados previamente. ¿Desea sobreescribir dichos datos?")
                                             .arg(k.calculo),
                                         QStringLiteral("El cálculo fue guardado correctamente.")}));
        EXPECT_EQ(Filas(k.id), k.escritas);
        CerrarVentanas();
    }
    EXPECT_EQ(Filas(acometida), deAcometida);
}

TEST_F(Navegador, EverySavedKeyComesBackAfterReopening) {
    // Saved under a comma locale, read back the way the screens read it.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    const int p = NuevoProyecto("Obra");
    const int c = NuevoCalculo(p, "uno");
    pt::Llenar_Estado_BT();
    // A copy, because the live values are cleared below before the calculation is reopened.
    const Calculos::ValoresBT valores = Calculos::BT();
    // A number with a fraction is needed here: a whole one would be stored without a separator and
    // the test would say nothing about the comma.
    ASSERT_EQ(valores.dblCaidaTensionBT, 2.5);
    std::vector<std::pair<QString, std::vector<qint16>>> indices;
    // The indices of each screen before saving, to compare with those read back at the end.
    for (const auto* e : Formularios::Pantallas(Nivel::BT)) indices.emplace_back(e->Nombre(), e->Valores());
    {
        auto* guardar = FrmBTProyectosCalculos::Mostrar();
        ASSERT_NE(guardar, nullptr);
        guardar->findChild<BotonImagen*>(QStringLiteral("imgGuardar"))->click();
        ASSERT_TRUE(Textos().contains(QStringLiteral("El cálculo fue guardado correctamente.")));
    }
    ASSERT_EQ(Filas(c).size(), 82u);
    // Stored with the comma of the locale in force, so reading it back must accept the comma as
    // well.
    EXPECT_EQ(Filas(c)[70], (Fila{"frmBTPantallaCaidaTensionAdmisible", "Text1", "2,5"}));

    // The calculation ends; memory is cleared; the calculation is reopened.
    pt::LimpiarEstado();
    // Picking and opening restore the id and the screen marks; the values themselves are read from
    // the rows further down, as the screens would do.
    auto w = Elegir_Calculo(0, QStringLiteral("uno"));
    Abrir(w);
    ASSERT_EQ(arrancados, std::vector<Asistente>{Asistente::BajaCompleto});
    ASSERT_EQ(General::BT().intCalculoIdBT, c);
    EXPECT_EQ(Marcadas(Nivel::BT), Formularios::Nombres_Pantallas(Nivel::BT));

    // Each screen reads its own rows: kept indices and numbers come back
    // (numbers compared with the values of the calculation that was saved).
    Calculos::BT() = valores;
    for (const proy::FormularioDatos* f : proy::Formularios_Del_Nivel(Nivel::BT)) {
        SCOPED_TRACE(f->formulario.toStdString());
        // This screen's rows come from a reader of their own, which returns them in a particular
        // order that is checked after the loop.
        const bool agrupamiento = f->formulario == QLatin1String("frmBTPantalla21");
        const auto filas = agrupamiento ? proy::Leer_Datos_Agrupamiento(c, f->formulario)
                                        : proy::Leer_Datos_Formulario(c, f->formulario);
        // Together with the search for each key below, this catches a key that was saved and not
        // read back, or one read that the form does not declare.
        ASSERT_EQ(filas.size(), f->claves.size());
        Formularios::EstadoPantalla& e = Formularios::Pantalla(f->formulario);
        for (const auto& d : filas) {
            const proy::ClaveDatos* clave = nullptr;
            for (const auto& k : f->claves)
                if (k.dato == d.dato) clave = &k;
            ASSERT_NE(clave, nullptr) << d.dato.toStdString();
            // Two kinds of key. A kept index goes back into the screen's state as text, to be
            // compared at the end; a number is parsed and compared at once with what numero()
            // gives from the values just put back.
            if (clave->fuente == proy::Fuente::Guardado) {
                EXPECT_TRUE(e.Asignar_Texto(d.dato, d.valor)) << d.dato.toStdString();
            } else {
                bool ok = false;
                const double leido = General::Leer_Numero_Guardado(d.valor, &ok);
                EXPECT_TRUE(ok) << d.dato.toStdString() << " '" << d.valor.toStdString() << "'";
                // Exact equality is intended: 2.5 stored as "2,5" must come back as 2.5, not
                // merely close to it.
                EXPECT_EQ(leido, clave->numero()) << d.dato.toStdString();
            }
        }
        if (agrupamiento) {
            QStringList orden;
            for (const auto& d : filas) orden << d.dato;
            EXPECT_EQ(orden, (QStringList{"Option1", "Combo4", "Combo3", "Combo2", "Combo1", "_Option2"}));
        }
    }
    // Runs after all forms have been read, since the state was cleared and its indices return
    // through Asignar_Texto in the loop above.
    for (const auto& [nombre, antes] : indices)
        EXPECT_EQ(Formularios::Pantalla(nombre).Valores(), antes) << nombre.toStdString();
}

// --- the lists read again -------------------------------------------------------------

// The browser left open while the save window saves, creates, deletes and
// renames calculations lists them as the store holds them after each, and
// the menu shows it so again; the calculation picked stays picked, under its
// new name once renamed, and Abrir opens it.
TEST_F(Navegador, TheBrowserLeftOpenFollowsTheSaveWindow) {
    const int obra = NuevoProyecto("Obra");
    NuevoProyecto("Otra");
    const int dos = NuevoCalculo(obra, "CalcDos", "Completo", "Baja");
    NuevoCalculo(obra, "CalcUno");
    Guardar_Filas(dos, {{"frmBTPantalla03", "Option1", "1"}});
    auto w = Elegir_Calculo(0, QStringLiteral("CalcDos"));
    ASSERT_EQ(Lo_Que_Muestra(w), (Vista{{"Obra", "Otra"}, "Obra", {"CalcDos*", "CalcUno"}, "CalcDos", "calcdos"}));
    // Saving takes its values from memory, so there must be a filled-in state before the save
    // window is used.
    pt::Llenar_Estado_BT();  // the calculation in progress that is saved
    proy::VentanaGuardar* guardar = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(guardar, nullptr);
    struct Paso {
        const char* nombre;
        std::function<void()> hacer;  // through the save window, every question answered Sí
        QStringList calculos;
        QString calculo;
    };
    // Each step starts from the store the previous one left, so their order matters. "CalcTres"
    // appears without a star because creating it saves no data; "DosRen" keeps its star and moves
    // after "CalcTres", since the list stays ordered by name.
    const Paso pasos[] = {
        {"saved",
         [&] {
             // The save window has its own pick. Choosing "CalcUno" here must not move the
             // browser, which stays on "CalcDos".
             Elegir(Lista(guardar), QStringLiteral("CalcUno"));
             guardar->findChild<BotonImagen*>(QStringLiteral("imgGuardar"))->click();
         },
         {"CalcDos*", "CalcUno*"},
         "CalcDos"},
        {"created",
         [&] { Nombrar(guardar, "CalculoNuevo", QStringLiteral("CalcTres")); },
         {"CalcDos*", "CalcTres", "CalcUno*"},
         "CalcDos"},
        {"deleted",
         [&] {
             Elegir(Lista(guardar), QStringLiteral("CalcUno"));
             Menu(guardar, "CalculoEliminar");
         },
         {"CalcDos*", "CalcTres"},
         "CalcDos"},
        {"renamed",
         [&] {
             // The row renamed is the one the browser has picked, so here its pick and its kept
             // name must change as well.
             Elegir(Lista(guardar), QStringLiteral("CalcDos"));
             Nombrar(guardar, "CalculoRenombrar", QStringLiteral("DosRen"));
         },
         {"CalcTres", "DosRen*"},
         "DosRen"},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        p.hacer();
        // The kept name is the picked one in lower case, so it is derived here and not listed for
        // each step: "DosRen" gives "dosren".
        const Vista esperada{{"Obra", "Otra"}, "Obra", p.calculos, p.calculo, p.calculo.toLower()};
        EXPECT_EQ(Lo_Que_Muestra(w), esperada);
        g.mensajes.clear();
        // The comparison is between pointers: showing the browser again must bring back the same
        // window, not create a second one.
        EXPECT_EQ(FrmProyectosCalculos::Mostrar(), w);
        EXPECT_EQ(Lo_Que_Muestra(w), esperada);
        EXPECT_TRUE(Textos().isEmpty());
    }
    Abrir(w);
    EXPECT_EQ(Textos(), QStringList{OpenQuestion("DosRen", "Obra")});
    EXPECT_EQ(arrancados, std::vector<Asistente>{Asistente::BajaCompleto});
    // The id is that of the calculation created as "CalcDos", so the rename changed the name and
    // not the row that Abrir opens.
    EXPECT_EQ(proy::Reopened_Calculation(Nivel::BT), dos);
}

// Changes made through the store's functions while the browser is open: what
// is picked stays picked while it exists; a calculation gone gives way to the
// project's first, as a project click does, and a project gone leaves none
// picked, as at opening. Nothing is said.
TEST_F(Navegador, APickThatIsGoneFallsBackAsTheBrowserDoesItself) {
    const int obra = NuevoProyecto("Obra");
    const int taller = NuevoProyecto("Taller");
    for (const char* n : {"a", "b", "c"}) NuevoCalculo(obra, n);
    NuevoCalculo(taller, "t");
    auto w = Elegir_Calculo(0, QStringLiteral("b"));
    struct Paso {
        const char* nombre;
        std::function<bool()> hacer;
        Vista vista;
    };
    // The steps build on one another. "Bis" is listed between "a" and "c", so the order ignores
    // case. "0 primero" arrives above the pick and must not take it; it is picked later, when
    // "Bis" is deleted. After the project goes, both picks are empty but the kept name is still "0
    // primero".
    const Paso pasos[] = {
        {"another project",
         [] { return proy::Insertar_Proyecto(QStringLiteral("Nave")); },
         {{"Nave", "Obra", "Taller"}, "Obra", {"a", "b", "c"}, "b", "b"}},
        {"project renamed",
         [&] { return proy::Cambiar_Nombre_Proyecto(obra, QStringLiteral("Obra Norte")); },
         {{"Nave", "Obra Norte", "Taller"}, "Obra Norte", {"a", "b", "c"}, "b", "b"}},
        {"calculation renamed",
         [&] { return proy::Cambiar_Nombre_Calculo(proy::Obtener_Calculo_Id(obra, "b"), QStringLiteral("Bis")); },
         {{"Nave", "Obra Norte", "Taller"}, "Obra Norte", {"a", "Bis", "c"}, "Bis", "bis"}},
        {"another calculation",
         [&] {
             return proy::Insertar_Calculo(obra, QStringLiteral("0 primero"), QStringLiteral(" "),
                                           QStringLiteral("baja"));
         },
         {{"Nave", "Obra Norte", "Taller"}, "Obra Norte", {"0 primero", "a", "Bis", "c"}, "Bis", "bis"}},
        {"calculation picked deleted",
         [&] { return proy::Borrar_Calculo(proy::Obtener_Calculo_Id(obra, "Bis")); },
         {{"Nave", "Obra Norte", "Taller"}, "Obra Norte", {"0 primero", "a", "c"}, "0 primero", "0 primero"}},
        {"project picked deleted",
         [&] { return proy::Borrar_Proyecto(obra); },
         {{"Nave", "Taller"}, "", {}, "", "0 primero"}},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        // Stops at a change that the store refused, because the views expected from there on would
        // all be wrong. The browser is compared right after, without showing it again, so it must
        // have heard of the change by itself.
        ASSERT_TRUE(p.hacer());
        EXPECT_EQ(Lo_Que_Muestra(w), p.vista);
        EXPECT_TRUE(Textos().isEmpty());
    }
    Abrir(w);  // no project picked: nothing happens
    EXPECT_TRUE(Textos().isEmpty());
    EXPECT_TRUE(arrancados.empty());
}

// A change the program did not make is read when the menu shows the browser
// again. The store emptied while the browser is open is said only then.
TEST_F(Navegador, TheMenuReadsTheListsAgainAndOnlyItSaysTheStoreIsEmpty) {
    const int obra = NuevoProyecto("Obra");
    NuevoCalculo(obra, "uno");
    auto w = Elegir_Calculo(0, QStringLiteral("uno"));
    const int nave = NuevoProyecto("Nave");  // straight into the file: nothing announced
    // Like the project above, added by the test's helper, so the browser learns of it when it is
    // shown again.
    NuevoCalculo(obra, "dos");
    EXPECT_EQ(FrmProyectosCalculos::Mostrar(), w);
    EXPECT_EQ(Lo_Que_Muestra(w), (Vista{{"Nave", "Obra"}, "Obra", {"dos", "uno"}, "uno", "uno"}));
    EXPECT_TRUE(Textos().isEmpty());

    ASSERT_TRUE(proy::Borrar_Proyecto(obra));
    ASSERT_TRUE(proy::Borrar_Proyecto(nave));
    // The announced deletions empty both lists at once, yet the kept name is still "uno" and no
    // message appears until the next call to Mostrar.
    EXPECT_EQ(Lo_Que_Muestra(w), (Vista{{}, "", {}, "", "uno"}));
    EXPECT_TRUE(Textos().isEmpty());
    EXPECT_EQ(FrmProyectosCalculos::Mostrar(), w);
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("No existen proyectos guardados previamente.")});
}

// Far down long lists, the rows picked are still in view once the lists have
// been read again, also when many rows have come above them.
TEST_F(Navegador, ThePickedRowsStayInViewWhenTheListsAreReadAgain) {
    int obra = 0;
    // Counting from 10 keeps the numbers at two digits, so the order by name is also the numeric
    // one and a row is the number minus 10: "Proyecto 40" is row 30.
    for (int i = 10; i < 50; ++i) {
        const int p = NuevoProyecto("Proyecto " + std::to_string(i));
        if (i == 40) obra = p;
    }
    for (int i = 10; i < 50; ++i) NuevoCalculo(obra, "Calculo " + std::to_string(i));
    QPointer<FrmProyectosCalculos> w = FrmProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    // The checks below depend on real row positions, which need a window that is laid out and
    // shown.
    ASSERT_TRUE(w->isVisible());
    testsupport::Elegir_Fila(Proyectos(w), 30);
    // Puts the row in view explicitly, so that the starting point does not depend on whether
    // picking scrolls the list.
    Proyectos(w)->scrollTo(Proyectos(w)->currentIndex());
    Elegir(Lista(w), QStringLiteral("Calculo 45"));
    Lista(w)->scrollTo(Lista(w)->currentIndex());
    ASSERT_TRUE(A_La_Vista(Proyectos(w)));
    ASSERT_TRUE(A_La_Vista(Lista(w)));
    // Proves that the list is away from its top. If all rows fitted, the picked one would stay in
    // view whatever the browser did, and the test would prove nothing.
    ASSERT_GT(Proyectos(w)->verticalScrollBar()->value(), 0);
    ASSERT_GT(Lista(w)->verticalScrollBar()->value(), 0);

    // Twenty rows above each picked row (more than the lists show at once).
    for (char letra = 'a'; letra < 'a' + 20; ++letra) {
        // A name such as "Proyecto 15a" falls between 15 and 16, above both picked rows. Each list
        // grows from 40 rows to 60, and the picks move from row 30 to 50 and from row 35 to 55, so
        // keeping the old scroll position would leave them out of view.
        NuevoProyecto(std::string("Proyecto 15") + letra);
        NuevoCalculo(obra, std::string("Calculo 15") + letra);
    }
    EXPECT_EQ(FrmProyectosCalculos::Mostrar(), w);
    ASSERT_EQ(testsupport::Cantidad_Filas(Proyectos(w)), 60);
    ASSERT_EQ(testsupport::Cantidad_Filas(Lista(w)), 60);
    EXPECT_EQ(Lo_Que_Muestra(w).proyecto, QStringLiteral("Proyecto 40"));
    EXPECT_EQ(Lo_Que_Muestra(w).calculo, QStringLiteral("Calculo 45"));
    EXPECT_TRUE(A_La_Vista(Proyectos(w)));
    EXPECT_TRUE(A_La_Vista(Lista(w)));
}

// The lists answer the keyboard and the mouse: the project list taking the
// focus picks nothing (its first row only becomes current); an arrow key
// moves to a project and picks it, listing its calculations with the first
// picked; a click on a calculation row, or an arrow key there, picks that
// row for Abrir.
TEST_F(Navegador, TheKeyboardAndTheMousePickAsAClickDoes) {
    const int obra = NuevoProyecto("Obra");
    const int taller = NuevoProyecto("Taller");
    NuevoCalculo(obra, "o1");
    for (const char* n : {"t1", "t2", "t3"}) NuevoCalculo(taller, n);
    QPointer<FrmProyectosCalculos> w = FrmProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    // Keyboard focus is given to widgets of the active window, so without this the focus check
    // below could fail.
    QApplication::setActiveWindow(w);
    QAbstractItemView* proyectos = Proyectos(w);
    QAbstractItemView* calculos = Lista(w);
    // The name is static and may come from another test, so it is read first and expected to stay
    // unchanged, not assumed empty.
    const QString anterior = FrmProyectosCalculos::strCalculoNombre();  // kept from earlier pickings
    proyectos->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(proyectos->hasFocus());
    // Current but not picked: the view compared next has no project chosen and no calculations
    // listed.
    EXPECT_EQ(proyectos->currentIndex().row(), 0);
    EXPECT_EQ(Lo_Que_Muestra(w), (Vista{{"Obra", "Taller"}, "", {}, "", anterior}));

    // Moves from the current row 0 to row 1, so "Taller" is picked directly without "Obra" ever
    // having been.
    QTest::keyClick(proyectos, Qt::Key_Down);
    EXPECT_EQ(Lo_Que_Muestra(w), (Vista{{"Obra", "Taller"}, "Taller", {"t1", "t2", "t3"}, "t1", "t1"}));

    // Item views take mouse events on their viewport, and visualRect() uses its coordinates, so
    // the click is sent there. Row 2 is "t3".
    QTest::mouseClick(calculos->viewport(), Qt::LeftButton, {},
                      calculos->visualRect(calculos->model()->index(2, 0)).center());
    EXPECT_EQ(Lo_Que_Muestra(w), (Vista{{"Obra", "Taller"}, "Taller", {"t1", "t2", "t3"}, "t3", "t3"}));
    QTest::keyClick(calculos, Qt::Key_Up);
    EXPECT_EQ(Lo_Que_Muestra(w), (Vista{{"Obra", "Taller"}, "Taller", {"t1", "t2", "t3"}, "t2", "t2"}));
    EXPECT_TRUE(Textos().isEmpty());
}
