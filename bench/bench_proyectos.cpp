// Cost of the project lists on a large store, in the program's own windows
// (offscreen, inside the main window), the boxes they show recorded and
// answered with their first button:
//
//   ProjectsBrowserOpen/<n>   one opening of the project browser on a store
//                             of n projects: its lists read and laid out
//   SaveWithWindowsOpen/<n>   one save from the low-voltage save window (a
//                             calculation in progress, a row with saved values
//                             picked, Guardar answered Sí, Sí) while the
//                             browser, with a project picked, and the
//                             medium-voltage save window are open
//   CalculationsListed<Set>/<c>
//                             on a store of 20 001 projects, one of which
//                             holds c calculations named as <Set> says: the
//                             browser's pick of that project, its list of
//                             calculations read and laid out
//   SaveWithWindowsOpenLargeProject<Set>/<c>
//                             as SaveWithWindowsOpen on 20 001 projects, the
//                             project picked holding c calculations named as
//                             <Set> says
//   CalculationsListedFirst<Set>/<c>, SaveWithWindowsOpenLargeProjectFirst<Set>/<c>
//                             the same in a program that has measured no
//                             text of the lists before the iteration
//   CalculationsListedVeryLongLatin/<c>
//                             as CalculationsListed with names of 1 000
//                             Latin letters starting with N
//
// The sets of names (<Set>): none, the plain names of various lengths below;
// EnDash, "Tablero TS1 – circuito N" (N = 1..c); CombiningAccent,
// "Iluminacio" + a combining acute accent + "n sector N", as pasted from a
// PDF; Arabic, "إنارة القطاع الشمالي N"; Chinese, ten Chinese letters, other
// ones in each name; LongLatin, 200 Latin letters starting with N.
//
// Every list of the open windows is laid out before an iteration ends, so a
// layout left for later is counted in it. Each benchmark does what it
// measures once before its loop (not counted), so that an iteration costs
// what it costs in a program that has run a while. Timings of these windows
// are noisy: their instruction counts are what the README gives, measured
// with callgrind over one iteration (the functions openBrowserOnce,
// listCalculationsOnce and saveOnce of this file), e.g.
//
//   valgrind --tool=callgrind --toggle-collect='bench_proyectos::openBrowserOnce*'
//       build/dev/bench/bench_proyectos --benchmark_filter=ProjectsBrowserOpen --benchmark_min_time=0
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QPointer>
#include <QProxyStyle>
#include <QTemporaryDir>
#include <QTreeView>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BaseProyectos.h"
#include "Database.h"
#include "Formularios.h"
#include "General.h"
#include "Mensajes.h"
#include "botonimagen.h"
#include "frmbtproyectoscalculos.h"
#include "frmmtproyectoscalculos.h"
#include "frmproyectoscalculos.h"
#include "mdimoltrentarvix2.h"
#include "proyectoscomun.h"

namespace bench_proyectos {

namespace fs = std::filesystem;

// The project that holds the calculations, among the numbered ones.
const QString kObra = QStringLiteral("Obra central");
const QString kCalculo = QStringLiteral("Alimentador TS1");

// The size of the store the calculation lists are measured on.
constexpr long kProyectos = 20001;

// The names kObra's calculations are given: five fixed ones and the rest of
// various lengths, some in capitals with accents (Mixed), or every one
// numbered as one of the sets the file's heading names.
enum class Names { Mixed, EnDash, CombiningAccent, Arabic, Chinese, LongLatin, VeryLongLatin };

// `cuantos` calculations of kObra numbered i = 1.., named by the SQL
// expression `nombre` of i: every kind and level with their words as stored;
// a date for each day of a year; every tenth with saved values (bold navy).
std::string numberedCalculations(long cuantos, const std::string& nombre) {
    if (cuantos <= 0) return {};
    return "CREATE TEMP TABLE mas AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(cuantos) + ") SELECT i, " + nombre +
           " AS nombre, "
           "CASE i % 3 WHEN 0 THEN 'Completo' WHEN 1 THEN 'Simplificado' ELSE ' ' END AS tipo, "
           "CASE i % 3 WHEN 2 THEN 'baja' WHEN 0 THEN CASE i % 2 WHEN 0 THEN 'Media' ELSE 'Baja' END "
           "ELSE 'Baja' END AS tension, "
           "printf('%02d/%02d/2023', 1 + i % 28, 1 + i % 12) AS fecha FROM n;"
           "INSERT INTO CalculosPorProyecto (ProyectoId, cal_Nombre, cal_NombreClave, cal_Tipo, cal_Tension, "
           "cal_Fecha) SELECT (SELECT ProyectoId FROM Proyectos WHERE pro_Nombre = 'Obra central'), nombre, "
           "fold(nombre), tipo, tension, fecha FROM mas ORDER BY i;"
           "INSERT INTO DatosPorCalculo (CalculoId, FormularioId, DatoId, Valor) "
           "SELECT cpp.CalculoId, 'frmBTPantalla03', 'Option1', '1' FROM CalculosPorProyecto cpp "
           "JOIN mas ON cpp.cal_Nombre = mas.nombre WHERE mas.i % 10 = 0;"
           "DROP TABLE mas;";
}

// The words of the long Latin names after their number.
const std::string kLatinWords =
    " Circuito de alumbrado exterior del sector norte de la planta de bombeo, tomacorrientes de la sala de tableros "
    "y fuerza motriz de las bombas principales y de reserva, con su alimentador desde el tablero general TS1 y el "
    "ramal de la nave";

// The SQL expression of i that names the i-th calculation of a numbered set.
std::string numberedName(Names names) {
    switch (names) {
        case Names::EnDash:
            return "'Tablero TS1 – circuito ' || i";
        case Names::CombiningAccent:
            return "'Iluminacio' || char(769) || 'n sector ' || i";
        case Names::Arabic:
            return "'إنارة القطاع الشمالي ' || i";
        case Names::Chinese: {
            // Letters of the block U+4E00.. U+9E1F, each used once over the
            // 2 000 names (37 is prime to 20 000).
            std::string letters = "char(";
            for (int k = 0; k < 10; ++k)
                letters += (k ? ", " : "") + std::string("19968 + ((i * 10 + ") + std::to_string(k) + ") * 37) % 20000";
            return letters + ")";
        }
        case Names::LongLatin:
            return "substr(i || '" + kLatinWords + "', 1, 200)";
        case Names::VeryLongLatin: {
            std::string words;
            while (words.size() < 1000) words += kLatinWords;
            return "substr(i || '" + words + "', 1, 1000)";
        }
        case Names::Mixed:
            break;
    }
    return {};
}

// Which of kObra's calculations has saved values (and is saved over): with
// Mixed, "Alimentador TS1"; otherwise the first one.
const char* const kObraId = "(SELECT ProyectoId FROM Proyectos WHERE pro_Nombre = 'Obra central')";

std::string savedCalculationId(Names names) {
    if (names == Names::Mixed)
        return "(SELECT CalculoId FROM CalculosPorProyecto WHERE cal_Nombre = 'Alimentador TS1')";
    return std::string("(SELECT MIN(CalculoId) FROM CalculosPorProyecto WHERE ProyectoId = ") + kObraId + ")";
}

// The `calculos` calculations of kObra, named as `nombres` says (at least
// five of them with Mixed), savedCalculationId with saved values.
std::string projectCalculations(long calculos, Names nombres) {
    const std::string saved = "INSERT INTO DatosPorCalculo (CalculoId, FormularioId, DatoId, Valor) VALUES (" +
                              savedCalculationId(nombres) + ", 'frmBTPantalla03', 'Option1', '1');";
    if (nombres != Names::Mixed) return numberedCalculations(calculos, numberedName(nombres)) + saved;
    return "INSERT INTO CalculosPorProyecto (ProyectoId, cal_Nombre, cal_NombreClave, cal_Tipo, "
           "cal_Tension, cal_Fecha) SELECT (SELECT ProyectoId FROM Proyectos WHERE pro_Nombre = 'Obra "
           "central'), nombre, fold(nombre), 'Completo', "
           "'Baja', '01/02/2023' FROM (SELECT 'Acometida' AS nombre UNION ALL SELECT 'Alimentador TS1' "
           "UNION ALL SELECT 'Alumbrado' UNION ALL SELECT 'Bomba 37 kW' UNION ALL SELECT 'Tablero B');" +
           saved +
           numberedCalculations(calculos - 5,
                                "CASE i % 4 WHEN 0 THEN 'Circuito ' || i WHEN 1 THEN 'Tomacorrientes planta baja ' "
                                "|| i WHEN 2 THEN 'ÁREA ÑANDÚ MOTOR ' || i ELSE 'Alumbrado exterior sector ' || i "
                                "END");
}

// A program folder of its own for the run, with a store of `n` projects
// whose names mix letter case, accents and digits, one of them (kObra) with
// `calculos` calculations named as `nombres` says, one of which
// (SavedName()) has saved values.
class Almacen {
public:
    explicit Almacen(long n, long calculos = 5, Names nombres = Names::Mixed) {
        tdb::setProgramFolder(fs::path(dir_.path().toStdString()));
        tdb::Connection c;
        listo_ = proy::Asegurar_Base_Proyectos() &&
                 c.open(tdb::databasePath(tdb::kProjectsDatabase), tdb::OpenMode::ReadWrite) &&
                 c.executeScript(
                     "BEGIN;"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                     std::to_string(n - 1) +
                     ") "
                     "INSERT INTO Proyectos (pro_Nombre, pro_NombreClave, pro_Fecha) "
                     "SELECT nombre, fold(nombre), '01/02/2023' FROM (SELECT CASE i % 5 "
                     "WHEN 0 THEN 'Obra ' WHEN 1 THEN 'ampliación ' WHEN 2 THEN 'Ñandú ' "
                     "WHEN 3 THEN 'EDIFICIO ' ELSE 'Nave ' END || i AS nombre FROM n);"
                     "INSERT INTO Proyectos (pro_Nombre, pro_NombreClave, pro_Fecha) "
                     "VALUES ('Obra central', fold('Obra central'), '01/02/2023');" +
                     projectCalculations(calculos, nombres) + "COMMIT;");
        tdb::Recordset rs;
        if (listo_ &&
            c.query("SELECT cal_Nombre FROM CalculosPorProyecto WHERE CalculoId = " + savedCalculationId(nombres),
                    rs) &&
            rs.recordCount() == 1) {
            rs.moveFirst();
            savedName_ = QString::fromStdString(rs.field(0)->toString());
        }
        listo_ = listo_ && !savedName_.isEmpty();
    }
    ~Almacen() { tdb::setProgramFolder({}); }
    bool Listo() const { return listo_; }
    // The name of the calculation of kObra with saved values.
    const QString& SavedName() const { return savedName_; }

private:
    QTemporaryDir dir_;
    bool listo_ = false;
    QString savedName_;
};

// Lays out every list of the open windows that waits for a layout, as
// showing them would.
void layOutLists() {
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::allWidgets())
        if (auto* vista = qobject_cast<QAbstractItemView*>(w); vista && vista->model())
            (void)vista->visualRect(vista->model()->index(0, 0));
}

QAbstractItemView* listOf(QWidget* ventana, const char* lista) {
    return ventana ? ventana->findChild<QAbstractItemView*>(QLatin1String(lista)) : nullptr;
}

// The row of a list whose first column shows `texto`; -1 when none does.
int rowShowing(const QAbstractItemView* vista, const QString& texto) {
    const QAbstractItemModel* m = vista->model();
    for (int i = 0; i < m->rowCount(); ++i)
        if (m->index(i, 0).data().toString() == texto) return i;
    return -1;
}

// Selects a row of a list, as a click does.
void selectRow(QAbstractItemView* vista, int fila) {
    vista->selectionModel()->setCurrentIndex(vista->model()->index(fila, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Selects the row of a list whose first column shows `texto`, as a click does.
bool pick(QWidget* ventana, const char* lista, const QString& texto) {
    QAbstractItemView* vista = listOf(ventana, lista);
    const int fila = vista ? rowShowing(vista, texto) : -1;
    if (fila < 0) return false;
    selectRow(vista, fila);
    return true;
}

void closeWindows() {
    proy::Cerrar_Ventana(FrmProyectosCalculos::Abierta());
    proy::Cerrar_Ventana(FrmBTProyectosCalculos::Abierta());
    proy::Cerrar_Ventana(FrmMTProyectosCalculos::Abierta());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

FrmProyectosCalculos* openBrowser() {
    FrmProyectosCalculos* w = FrmProyectosCalculos::Mostrar();
    layOutLists();
    return w;
}

// Picks a project in the browser's list of projects, which lists its
// calculations.
void listCalculations(QAbstractItemView* proyectos, int fila) {
    selectRow(proyectos, fila);
    layOutLists();
}

void save(QWidget* guardar) {
    guardar->findChild<BotonImagen*>(QStringLiteral("imgGuardar"))->click();
    layOutLists();
}

// Whether an iteration starts in a program that has measured no text of the
// calculation lists (First), or after the same iteration (Again).
enum class Start { Again, First };

// Leaves the calculation lists of the open windows as in a program that has
// measured none of their texts: each list, emptied, is given another style
// and then the application's again (which drops what the lists keep of
// their texts' measures, and measures no row), then given its rows back
// unmeasured, with the row it had selected.
void forgetMeasures() {
    QProxyStyle other;
    for (QWidget* w : QApplication::allWidgets()) {
        auto* list = qobject_cast<QTreeView*>(w);
        auto* model = list ? qobject_cast<proy::CalculationListModel*>(list->model()) : nullptr;
        if (!model) continue;
        const int picked = proy::Selected_Row(list);
        std::vector<proy::CalculoFila> rows = model->rows();
        model->setRows({});
        list->setStyle(&other);
        list->setStyle(nullptr);
        model->setRows(std::move(rows));
        if (picked >= 0) selectRow(list, picked);
    }
}

// One iteration of each benchmark: the functions callgrind is told to
// collect in. The warm-up calls the functions above directly, so that it is
// not collected.
// (Kept apart from them, and never a mere jump to them.)
__attribute__((noinline, noipa)) bool openBrowserOnce() {
    const bool abierto = openBrowser() != nullptr;
    benchmark::ClobberMemory();
    return abierto;
}

__attribute__((noinline, noipa)) void listCalculationsOnce(QAbstractItemView* proyectos, int fila) {
    listCalculations(proyectos, fila);
    benchmark::ClobberMemory();
}

__attribute__((noinline, noipa)) void saveOnce(QWidget* guardar) {
    save(guardar);
    benchmark::ClobberMemory();
}

// What the benchmarks run in: a store of `proyectos` projects, kObra with
// `calculos` calculations named as `nombres` says, the boxes recorded, and
// the main window shown at a usual screen size. Listo() is false (the
// benchmark skipped) when the store could not be made.
class Escena {
public:
    Escena(benchmark::State& state, long proyectos, long calculos = 5, Names nombres = Names::Mixed)
        : almacen_(proyectos, calculos, nombres) {
        if (!almacen_.Listo()) state.SkipWithError("could not make the store");
        mdi_.resize(1366, 768);
        mdi_.show();
    }
    ~Escena() { closeWindows(); }
    bool Listo() const { return almacen_.Listo(); }
    const QString& SavedName() const { return almacen_.SavedName(); }
    msg::Grabador grabador;

private:
    Almacen almacen_;
    MdiMoltrenTarvix2 mdi_;
};

void ProjectsBrowserOpen(benchmark::State& state) {
    Escena escena(state, state.range(0));
    if (!escena.Listo()) return;
    openBrowser();
    closeWindows();
    for (auto _ : state) {
        if (!openBrowserOnce()) state.SkipWithError("the browser did not open");
        state.PauseTiming();
        closeWindows();
        state.ResumeTiming();
    }
    if (!escena.grabador.mensajes.empty())
        state.SkipWithError(escena.grabador.mensajes.front().texto.toStdString().c_str());
}
BENCHMARK(ProjectsBrowserOpen)->Arg(20001)->Unit(benchmark::kMillisecond);

// Saves over the calculation with saved values from the low-voltage save
// window, with the browser on kObra and the medium-voltage save window open,
// in a scene of `proyectos` projects, kObra holding `calculos` calculations
// named as `nombres` says.
void saveWithWindowsOpen(benchmark::State& state, long proyectos, long calculos, Names nombres = Names::Mixed,
                         Start start = Start::Again) {
    Escena escena(state, proyectos, calculos, nombres);
    if (!escena.Listo()) return;
    const QString calculo = escena.SavedName();
    General::Finalizar_Calculo_BT();
    for (Formularios::EstadoPantalla* e : Formularios::Pantallas(Formularios::Nivel::BT)) e->bolVisitado = true;
    QPointer<FrmProyectosCalculos> navegador = FrmProyectosCalculos::Mostrar();
    QPointer<QWidget> media = FrmMTProyectosCalculos::Mostrar();
    QPointer<QWidget> baja = FrmBTProyectosCalculos::Mostrar();
    layOutLists();
    if (!navegador || !media || !baja) {
        state.SkipWithError("the windows did not open");
        return;
    }
    if (!pick(navegador, "lstProyectos", kObra) || !pick(baja, "lstProyectos", kObra) ||
        !pick(baja, "lvwCalculos", calculo)) {
        state.SkipWithError("the windows did not open on the store");
        return;
    }
    layOutLists();
    const QStringList esperados{
        QStringLiteral("¿Está seguro que desea guardar el cálculo en \"%1\" del proyecto \"%2\"?").arg(calculo, kObra),
        QStringLiteral("El cálculo \"%1\" del proyecto \"%2\" contiene datos guardados previamente. ¿Desea "
                       "sobreescribir dichos datos?")
            .arg(calculo, kObra),
        QStringLiteral("El cálculo fue guardado correctamente.")};
    save(baja);
    for (auto _ : state) {
        state.PauseTiming();
        escena.grabador.mensajes.clear();
        if (start == Start::First) forgetMeasures();
        state.ResumeTiming();
        saveOnce(baja);
    }
    if (escena.grabador.textos() != esperados) state.SkipWithError("the save did not ask and write as expected");
    for (QWidget* w : {static_cast<QWidget*>(navegador.data()), baja.data()})
        if (listOf(w, "lvwCalculos")->model()->rowCount() != calculos)
            state.SkipWithError("a window does not list the project's calculations");
    for (Formularios::EstadoPantalla* e : Formularios::Pantallas(Formularios::Nivel::BT)) e->bolVisitado = false;
    General::Finalizar_Calculo_BT();
}

void SaveWithWindowsOpen(benchmark::State& state) {
    saveWithWindowsOpen(state, state.range(0), 5);
}
BENCHMARK(SaveWithWindowsOpen)->Arg(20001)->Unit(benchmark::kMillisecond);

// The browser's pick of kObra, holding `cuantos` calculations named as
// `nombres` says, on kProyectos projects.
void calculationsListed(benchmark::State& state, long cuantos, Names nombres, Start start) {
    Escena escena(state, kProyectos, cuantos, nombres);
    if (!escena.Listo()) return;
    FrmProyectosCalculos* navegador = openBrowser();
    QAbstractItemView* proyectos = listOf(navegador, "lstProyectos");
    QAbstractItemView* calculos = listOf(navegador, "lvwCalculos");
    if (!proyectos || !calculos) {
        state.SkipWithError("the browser did not open");
        return;
    }
    // Between iterations a project without calculations is picked.
    const int obra = rowShowing(proyectos, kObra);
    const int vacio = rowShowing(proyectos, QStringLiteral("Obra 5"));
    if (obra < 0 || vacio < 0) {
        state.SkipWithError("the browser does not list the store");
        return;
    }
    listCalculations(proyectos, obra);
    for (auto _ : state) {
        state.PauseTiming();
        selectRow(proyectos, vacio);
        layOutLists();
        if (start == Start::First) forgetMeasures();
        state.ResumeTiming();
        listCalculationsOnce(proyectos, obra);
    }
    if (calculos->model()->rowCount() != state.range(0))
        state.SkipWithError("the browser does not list the project's calculations");
    if (!escena.grabador.mensajes.empty())
        state.SkipWithError(escena.grabador.mensajes.front().texto.toStdString().c_str());
}

void CalculationsListedVeryLongLatin(benchmark::State& state) {
    calculationsListed(state, state.range(0), Names::VeryLongLatin, Start::Again);
}
BENCHMARK(CalculationsListedVeryLongLatin)->Arg(2000)->Unit(benchmark::kMillisecond);

// The sets of names of the benchmarks on kObra's 2 000 calculations, each
// measured after the same iteration and in a program that has measured
// nothing: CalculationsListed<Set>, CalculationsListedFirst<Set>,
// SaveWithWindowsOpenLargeProject<Set> and
// SaveWithWindowsOpenLargeProjectFirst<Set>.
void registerNameSets() {
    const std::pair<const char*, Names> sets[] = {
        {"", Names::Mixed},        {"EnDash", Names::EnDash},   {"CombiningAccent", Names::CombiningAccent},
        {"Arabic", Names::Arabic}, {"Chinese", Names::Chinese}, {"LongLatin", Names::LongLatin}};
    for (const auto& [suffix, names] : sets) {
        for (const Start start : {Start::Again, Start::First}) {
            const std::string first = start == Start::First ? "First" : "";
            benchmark::RegisterBenchmark(("CalculationsListed" + first + suffix).c_str(),
                                         [names = names, start](benchmark::State& state) {
                                             calculationsListed(state, state.range(0), names, start);
                                         })
                ->Arg(2000)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("SaveWithWindowsOpenLargeProject" + first + suffix).c_str(),
                                         [names = names, start](benchmark::State& state) {
                                             saveWithWindowsOpen(state, kProyectos, state.range(0), names, start);
                                         })
                ->Arg(2000)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace bench_proyectos

int main(int argc, char** argv) {
    // The windows are drawn off screen, as in the tests, unless another
    // platform is named (offscreen:configfile=... gives other screens).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench_proyectos::registerNameSets();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
