// Deletes and renames of the save windows on a store that changes under them:
// a project another program removed is said gone whichever project it was,
// and a delete that fails half way leaves the store as it was.
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPointer>
#include <string>
#include <vector>

#include "AccesoBD.h"
#include "frmbtproyectoscalculos.h"
#include "frmmtproyectoscalculos.h"
#include "frmproyectoscalculos.h"
#include "test_projects_comun.h"

using Formularios::Nivel;
using msg::Respuesta;
using pt::Fila;
using pt::Menu;
using pt::Nombrar;
using testsupport::Lista_Calculos;
using testsupport::Lista_Proyectos;
using testsupport::Textos_Filas;

namespace {

const QString kProjectGone = QStringLiteral("No se encuentra el proyecto seleccionado en la base de datos.");

proy::VentanaGuardar* SaveWindow(Nivel nivel) {
    if (nivel == Nivel::BT) return FrmBTProyectosCalculos::Mostrar();
    return FrmMTProyectosCalculos::Mostrar();
}

const char* LevelName(Nivel nivel) {
    return nivel == Nivel::BT ? "low-voltage window" : "medium-voltage window";
}

// Whether the name frame is open (its box takes a name).
bool NameFrameOpen(QWidget* w) {
    return w->findChild<QLineEdit*>(QStringLiteral("txtNombre"))->isEnabled();
}

// Picks the row that shows `name` as a click does.
void Pick(QAbstractItemView* list, const char* name) {
    ASSERT_TRUE(testsupport::Elegir(list, QString::fromUtf8(name))) << name;
}

class StoreDeletes : public pt::Almacen {
protected:
    void CerrarVentanas() override {
        delete FrmProyectosCalculos::Abierta();
        delete FrmBTProyectosCalculos::Abierta();
        delete FrmMTProyectosCalculos::Abierta();
    }

    // No project, calculation or saved value left.
    void EmptyStore() const {
        for (const char* tabla : {"DatosPorCalculo", "CalculosPorProyecto", "Proyectos"})
            ASSERT_TRUE(Sql(std::string("DELETE FROM ") + tabla));
    }

    // Every row of the three tables, every column of it (a saved value with
    // its rowid), one line each in the order of the rows' keys: what an
    // operation on one project or calculation must leave as it is. Without
    // the rows of the project `withoutProject` (its own, its calculations'
    // and their saved values) and of the calculation `withoutCalculation`
    // (its own and its saved values) when given.
    QStringList WholeStore(int withoutProject = 0, int withoutCalculation = 0) const {
        QStringList s;
        const auto leer = [&](const char* tabla, const std::string& sql, const tdb::Params& p) {
            tdb::Recordset rs = Consulta(sql, p);
            EXPECT_TRUE(rs.isOpen()) << sql;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                QStringList partes{QString::fromLatin1(tabla)};
                for (int c = 0; c < static_cast<int>(rs.columns().size()); ++c)
                    partes << QString::fromStdString(rs.field(c)->toString());
                s << partes.join(u'|');
            }
        };
        leer("Proyectos", "SELECT * FROM Proyectos WHERE ProyectoId <> ? ORDER BY ProyectoId", {withoutProject});
        leer("CalculosPorProyecto",
             "SELECT * FROM CalculosPorProyecto WHERE ProyectoId <> ? AND CalculoId <> ? ORDER BY CalculoId",
             {withoutProject, withoutCalculation});
        leer("DatosPorCalculo",
             "SELECT rowid, * FROM DatosPorCalculo WHERE CalculoId <> ? AND CalculoId NOT IN "
             "(SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ?) ORDER BY rowid",
             {withoutCalculation, withoutProject});
        return s;
    }

    // A project, its calculations and their saved values removed by another
    // program (SQL on the file, no word to this one).
    void RemoveElsewhere(int project) const {
        ASSERT_TRUE(
            Sql("DELETE FROM DatosPorCalculo WHERE CalculoId IN "
                "(SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ?)",
                {project}));
        ASSERT_TRUE(Sql("DELETE FROM CalculosPorProyecto WHERE ProyectoId = ?", {project}));
        ASSERT_TRUE(Sql("DELETE FROM Proyectos WHERE ProyectoId = ?", {project}));
    }
};

// --- a project removed by another program ---------------------------------------------

// Four projects made in this order, so that their identifiers rise in it;
// the lists show them by name: Este, Norte, Oeste, Sur.
const char* const kSites[] = {"Obra Sur", "Obra Este", "Obra Norte", "Obra Oeste"};

// Eliminar and Renombrar of a project, in either save window, on a project
// another program removed while both save windows and the browser showed it
// picked: each window says it is gone, before any question and whatever
// the project's place among the identifiers (the first, one in the middle,
// the last), lists the others, and nothing in the store changes: every
// other project, calculation and saved value stays as it was.
TEST_F(StoreDeletes, AProjectRemovedElsewhereIsSaidGoneWhicheverItIs) {
    struct Victim {
        const char* name;
        int index;  // in kSites: the order of the identifiers
    };
    const Victim victimas[] = {{"the first", 0}, {"one in the middle", 2}, {"the last", 3}};
    struct Operation {
        const char* key;
        const char* newName;  // a rename's typed name; nullptr: a delete
    };
    const Operation operaciones[] = {{"ProyectoEliminar", nullptr}, {"ProyectoRenombrar", "Obra Centro"}};
    for (const Victim& v : victimas) {
        for (const Operation& op : operaciones) {
            SCOPED_TRACE(std::string(v.name) + " project, " + op.key);
            EmptyStore();
            std::vector<int> ids;
            int n = 0;
            for (const char* obra : kSites) {
                ++n;
                const int p = NuevoProyecto(obra);
                const int bt = NuevoCalculo(p, "Acometida", "Completo", "Baja");
                const int mt = NuevoCalculo(p, "Alimentador", "Completo", "Media");
                ASSERT_TRUE(p > 0 && bt > 0 && mt > 0);
                Guardar_Filas(bt, {{"frmBTPantalla03", "Option1", QString::number(n)},
                                   {"frmBTPantalla16", "Text1", QString::number(100 * n)}});
                Guardar_Filas(mt, {{"frmMTPantalla01", "Option1", QString::number(n)},
                                   {"frmMTPantalla06", "Text2", QString::number(1000 * n)}});
                ids.push_back(p);
            }
            const int victima = ids[v.index];
            QStringList quedan;  // the other projects, by name
            for (const char* obra : {"Obra Este", "Obra Norte", "Obra Oeste", "Obra Sur"})
                if (QString::fromUtf8(obra) != QString::fromUtf8(kSites[v.index])) quedan << QString::fromUtf8(obra);

            proy::VentanaGuardar* bt = SaveWindow(Nivel::BT);
            proy::VentanaGuardar* mt = SaveWindow(Nivel::MT);
            QPointer<FrmProyectosCalculos> navegador = FrmProyectosCalculos::Mostrar();
            ASSERT_TRUE(bt && mt && navegador);
            for (proy::VentanaGuardar* w : {bt, mt}) {
                Pick(Lista_Proyectos(w), kSites[v.index]);
                Pick(Lista_Calculos(w), "Acometida");
                ASSERT_EQ(w->intProyectoId(), victima);
            }
            Pick(Lista_Proyectos(navegador), kSites[v.index]);

            const QStringList antes = WholeStore(victima);
            ASSERT_EQ(antes.size(), 3 + 6 + 12);
            RemoveElsewhere(victima);
            ASSERT_EQ(WholeStore(), antes);

            for (proy::VentanaGuardar* w : {bt, mt}) {
                SCOPED_TRACE(LevelName(w->NivelVentana()));
                g.mensajes.clear();
                if (op.newName)
                    Nombrar(w, op.key, QString::fromUtf8(op.newName));
                else
                    Menu(w, op.key);
                EXPECT_EQ(Textos(), QStringList{kProjectGone});
                if (!g.mensajes.empty()) {
                    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
                }
                EXPECT_EQ(WholeStore(), antes);
                EXPECT_EQ(Textos_Filas(Lista_Proyectos(w)), quedan);
                EXPECT_FALSE(NameFrameOpen(w));
            }
            // Nothing was written: the browser heard of nothing, and shown
            // again it lists the projects left.
            g.mensajes.clear();
            EXPECT_EQ(FrmProyectosCalculos::Mostrar(), navegador.data());
            EXPECT_EQ(Textos_Filas(Lista_Proyectos(navegador)), quedan);
            EXPECT_EQ(Textos(), QStringList());
            EXPECT_EQ(WholeStore(), antes);
            CerrarVentanas();
        }
    }
}

// Calculos > Nuevo in a project another program removed while the window
// showed it picked: the calculation is not made (no calculation may belong
// to no project, where no list would ever show it and a save into it would
// be lost), and the user is told once.
TEST_F(StoreDeletes, NoCalculationIsMadeInAProjectRemovedElsewhere) {
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        SCOPED_TRACE(LevelName(nivel));
        EmptyStore();
        const int norte = NuevoProyecto("Obra Norte");
        const int sur = NuevoProyecto("Obra Sur");
        Guardar_Filas(NuevoCalculo(norte, "Acometida", "Completo", "Baja"), {{"frmBTPantalla03", "Option1", "1"}});
        Guardar_Filas(NuevoCalculo(sur, "Acometida", "Completo", "Baja"), {{"frmBTPantalla03", "Option1", "2"}});
        proy::VentanaGuardar* w = SaveWindow(nivel);
        ASSERT_NE(w, nullptr);
        Pick(Lista_Proyectos(w), "Obra Norte");
        const QStringList antes = WholeStore(norte);
        ASSERT_EQ(antes.size(), 1 + 1 + 1);
        RemoveElsewhere(norte);

        g.mensajes.clear();
        Nombrar(w, "CalculoNuevo", QStringLiteral("Tablero"));
        EXPECT_EQ(Textos(), QStringList{kProjectGone});
        if (!g.mensajes.empty()) {
            EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
        }
        EXPECT_EQ(WholeStore(), antes);
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM CalculosPorProyecto WHERE ProyectoId NOT IN "
                         "(SELECT ProyectoId FROM Proyectos)"),
                  0);
        EXPECT_FALSE(NameFrameOpen(w));
        // The window reads its lists again: the project is gone from them.
        EXPECT_EQ(Textos_Filas(Lista_Proyectos(w)), QStringList{"Obra Sur"});
        CerrarVentanas();

        // The store itself makes no calculation of no project, whoever asks.
        g.mensajes.clear();
        EXPECT_FALSE(
            proy::Insertar_Calculo(norte, QStringLiteral("Tablero"), QStringLiteral(" "), QStringLiteral("baja")));
        EXPECT_EQ(Textos(), QStringList{kProjectGone});
        EXPECT_EQ(WholeStore(), antes);
    }
}

// --- a delete that fails half way ----------------------------------------------------------

// A delete is a few statements: the saved values, the calculations, the
// project. When one after the first is refused (a trigger another program
// left on the file refuses it), the user is told once and nothing is
// deleted: the calculation or project keeps every calculation and every
// saved value. The window goes on: once the file lets it, the same delete
// removes what was asked and nothing else.
TEST_F(StoreDeletes, ADeleteRefusedHalfWayDeletesNothing) {
    struct Case {
        const char* name;
        const char* key;
        const char* refusedTable;  // the table whose rows the file refuses to delete
        QStringList questions;     // answered Sí
        bool wholeProject;         // the project goes, else the calculation "Ramal 1"
    };
    const QString preguntaCalculo =
        QStringLiteral("¿Está seguro que desea eliminar el cálculo \"Ramal 1\" del proyecto \"Obra\"?");
    const QStringList preguntasProyecto = {
        QStringLiteral("¿Está seguro que desea eliminar el proyecto \"Obra\"?"),
        QStringLiteral("El proyecto \"Obra\" contiene cálculos guardados previamente. ¿Está seguro que desea "
                       "eliminarlo?")};
    const Case casos[] = {
        {"a calculation, its own row refused", "CalculoEliminar", "CalculosPorProyecto", {preguntaCalculo}, false},
        {"a project, its calculations refused", "ProyectoEliminar", "CalculosPorProyecto", preguntasProyecto, true},
        {"a project, its own row refused", "ProyectoEliminar", "Proyectos", preguntasProyecto, true},
    };
    const std::vector<Fila> valoresRamal1 = {{"frmBTPantalla03", "Option1", "1"},
                                             {"frmBTPantalla16", "Text1", "400"},
                                             {"frmBTPantalla17", "Text3", "25000"}};
    const std::vector<Fila> valoresRamal2 = {{"frmMTPantalla01", "Option1", "2"},
                                             {"frmMTPantalla07", "Text3", "1500000"}};
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        for (const Case& k : casos) {
            SCOPED_TRACE(std::string(LevelName(nivel)) + ", " + k.name);
            EmptyStore();
            const int nave = NuevoProyecto("Nave");
            const int obra = NuevoProyecto("Obra");
            const int ramal1 = NuevoCalculo(obra, "Ramal 1", "Completo", "Baja");
            const int ramal2 = NuevoCalculo(obra, "Ramal 2", "Completo", "Media");
            const int tablero = NuevoCalculo(nave, "Tablero", "Simplificado", "Baja");
            Guardar_Filas(ramal1, valoresRamal1);
            Guardar_Filas(ramal2, valoresRamal2);
            Guardar_Filas(tablero, {{"frmBTPantalla03", "Option1", "3"}});

            proy::VentanaGuardar* w = SaveWindow(nivel);
            ASSERT_NE(w, nullptr);
            Pick(Lista_Proyectos(w), "Obra");
            Pick(Lista_Calculos(w), "Ramal 1");
            const QStringList antes = WholeStore();
            ASSERT_EQ(antes.size(), 2 + 3 + 6);
            // What the delete leaves once it goes through.
            const QStringList despues = k.wholeProject ? WholeStore(obra) : WholeStore(0, ramal1);
            ASSERT_EQ(despues.size(), k.wholeProject ? 1 + 1 + 1 : 2 + 2 + 3);
            ASSERT_TRUE(Sql(std::string("CREATE TRIGGER negado BEFORE DELETE ON ") + k.refusedTable +
                            " BEGIN SELECT RAISE(ABORT, 'borrado negado'); END"));

            g.mensajes.clear();
            g.respuestas = {Respuesta::Si, Respuesta::Si};
            Menu(w, k.key);
            // Told once, in the program's words naming the file.
            EXPECT_EQ(Textos(), QStringList(k.questions) << AccesoBD::Texto_Falla(AccesoBD::Falla::Otra, Base()));
            EXPECT_EQ(WholeStore(), antes);
            EXPECT_EQ(Filas(ramal1), valoresRamal1);
            EXPECT_EQ(Filas(ramal2), valoresRamal2);
            EXPECT_EQ(Textos_Filas(Lista_Proyectos(w)), (QStringList{"Nave", "Obra"}));
            EXPECT_EQ(Textos_Filas(Lista_Calculos(w)), (QStringList{"Ramal 1", "Ramal 2"}));

            // The file is left free (no transaction kept open) and the delete
            // then goes through.
            ASSERT_TRUE(Sql("DROP TRIGGER negado"));
            g.mensajes.clear();
            g.respuestas = {Respuesta::Si, Respuesta::Si};
            Menu(w, k.key);
            EXPECT_EQ(Textos(), k.questions);
            EXPECT_EQ(WholeStore(), despues);
            CerrarVentanas();
        }
    }
}

}  // namespace
