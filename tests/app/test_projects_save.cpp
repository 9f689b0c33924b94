// The two save windows: creating, renaming and deleting projects and
// calculations, and saving the calculation in progress.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "DatosPantallas.h"
#include "asistente.h"
#include "botonimagen.h"
#include "frmbtproyectoscalculos.h"
#include "frmmtproyectoscalculos.h"
#include "frmproyectoscalculos.h"
#include "mdimoltrentarvix2.h"
#include "pantallaasistente.h"
#include "proyectoscomun.h"
#include "test_projects_comun.h"
#include "ventanas.h"

using Formularios::Nivel;
using msg::Respuesta;
using pt::Fila;
using pt::Menu;
using pt::Nombrar;

namespace {

const QString kGuardado = QStringLiteral("El cálculo fue guardado correctamente.");
const QString kNoSeEncuentra = QStringLiteral("No se encuentra el cálculo seleccionado en la base de datos.");

QAbstractItemView* Proyectos(QWidget* w) {
    return testsupport::Lista_Proyectos(w);
}
QAbstractItemView* Calculos_(QWidget* w) {
    return testsupport::Lista_Calculos(w);
}
QLineEdit* Nombre(QWidget* w) {
    return w->findChild<QLineEdit*>(QStringLiteral("txtNombre"));
}

void Guardar(QWidget* w) {
    w->findChild<BotonImagen*>(QStringLiteral("imgGuardar"))->click();
}

// Every column of a row: name, type, level and date.
QStringList Columnas(const QAbstractItemView* lista, int fila) {
    QStringList s;
    for (int c = 0; c < lista->model()->columnCount(); ++c) s << lista->model()->index(fila, c).data().toString();
    return s;
}

// How many rows a list shows selected, and its current row (-1: none), which
// need not be selected.
int Cantidad_Elegidas(const QAbstractItemView* lista) {
    return static_cast<int>(lista->selectionModel()->selectedRows().size());
}
int Fila_Actual(const QAbstractItemView* lista) {
    return lista->currentIndex().row();
}

// Picks the row that shows `nombre` as a click does.
void Elegir(QAbstractItemView* lista, const QString& nombre) {
    ASSERT_TRUE(testsupport::Elegir(lista, nombre)) << nombre.toStdString();
}

proy::VentanaGuardar* Ventana(Nivel nivel) {
    if (nivel == Nivel::BT) return FrmBTProyectosCalculos::Mostrar();
    return FrmMTProyectosCalculos::Mostrar();
}

// What a save window has chosen: the selected project, the selected
// calculation row (empty: none), and what it recorded as the row clicked.
struct Eleccion {
    QString proyecto;
    QString fila;
    int id = 0;
    QString nombre;  // the low-voltage window's recorded name; the other keeps none
    bool operator==(const Eleccion&) const = default;
};

void PrintTo(const Eleccion& e, std::ostream* os) {
    *os << "{proyecto \"" << e.proyecto.toStdString() << "\", fila \"" << e.fila.toStdString() << "\", id " << e.id
        << ", nombre \"" << e.nombre.toStdString() << "\"}";
}

Eleccion Elegido(proy::VentanaGuardar* w) {
    Eleccion e;
    e.proyecto = testsupport::Elegida(Proyectos(w));
    e.fila = testsupport::Elegida(Calculos_(w));
    e.id = w->intCalculoId();
    e.nombre = w->strCalculoNombre();
    return e;
}

// A window that has chosen a project and no row, and recorded none.
Eleccion Solo_Proyecto(const QString& proyecto) {
    return {proyecto, QString(), 0, QString()};
}

// The choice a window of that level shows for a project and a row recorded
// as clicked.
Eleccion Eleccion_De(Nivel nivel, const QString& proyecto, const QString& fila, int id) {
    return {proyecto, fila, id, nivel == Nivel::BT ? fila : QString()};
}

// Clicks a row of a list with the mouse, as a user does.
void Clic_En_Fila(QAbstractItemView* lista, const QString& nombre) {
    const int fila = testsupport::Fila_Con(lista, nombre);
    ASSERT_GE(fila, 0) << nombre.toStdString();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualRect(lista->model()->index(fila, 0)).center());
}

// Clicks the blank space of a list below its last row, as a user does: the
// row picked is no longer shown selected.
void Clic_Bajo_Las_Filas(QAbstractItemView* lista) {
    const int filas = testsupport::Cantidad_Filas(lista);
    ASSERT_GT(filas, 0);
    const QRect ultima = lista->visualRect(lista->model()->index(filas - 1, 0));
    const QPoint blanco(ultima.left() + 4, ultima.bottom() + ultima.height());
    ASSERT_LT(blanco.y(), lista->viewport()->height());
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, blanco);
}

// How the user answers a question: Sí clicked, or a key pressed on the real
// box (Return presses its default button, Escape its escape button).
enum class Tecla { Si, Retorno, Escape };

// Answers the questions in turn as scripted, on real message boxes, and
// records each one in the fixture's recorder with the calculation row the
// window shows selected while it asks. Restores the recorder when done.
class Respondedor {
public:
    Respondedor(msg::Grabador& g, std::vector<Tecla> teclas, const QAbstractItemView* calculos)
        : g_(g), teclas_(std::move(teclas)), calculos_(calculos) {
        anterior_ = msg::InstalarPresentador([this](const msg::Mensaje& m) { return responder(m); });
    }
    ~Respondedor() { msg::InstalarPresentador(std::move(anterior_)); }
    Respondedor(const Respondedor&) = delete;
    Respondedor& operator=(const Respondedor&) = delete;

    QStringList filasMostradas;  // the row shown selected at each box

private:
    Respuesta responder(const msg::Mensaje& m) {
        g_.mensajes.push_back(m);
        filasMostradas << testsupport::Elegida(calculos_);
        if (teclas_.empty()) {
            ADD_FAILURE() << "unexpected box: " << m.texto.toStdString();
            return Respuesta::No;
        }
        const Tecla t = teclas_.front();
        teclas_.erase(teclas_.begin());
        if (t == Tecla::Si) return Respuesta::Si;
        msg::Caja caja(m);
        caja.show();
        QTest::keyClick(&caja, t == Tecla::Retorno ? Qt::Key_Return : Qt::Key_Escape);
        return caja.Respuesta_Elegida();
    }

    msg::Grabador& g_;
    std::vector<Tecla> teclas_;
    const QAbstractItemView* calculos_;
    msg::Presentador anterior_;
};

QString Pregunta_Calculo(const QString& calculo, const QString& proyecto) {
    return QStringLiteral("¿Está seguro que desea eliminar el cálculo \"%1\" del proyecto \"%2\"?")
        .arg(calculo, proyecto);
}
QString Pregunta_Proyecto(const QString& proyecto) {
    return QStringLiteral("¿Está seguro que desea eliminar el proyecto \"%1\"?").arg(proyecto);
}
QString Pregunta_Con_Calculos(const QString& proyecto) {
    return QStringLiteral(
               "El proyecto \"%1\" contiene cálculos guardados previamente. ¿Está seguro que desea eliminarlo?")
        .arg(proyecto);
}
const QString kProyectoNoSeEncuentra = QStringLiteral("No se encuentra el proyecto seleccionado en la base de datos.");

class Guardado : public pt::Almacen {
protected:
    void CerrarVentanas() override {
        delete FrmBTProyectosCalculos::Abierta();
        delete FrmMTProyectosCalculos::Abierta();
    }

    QStringList Proyectos_En_Base() const {
        QStringList s;
        tdb::Recordset rs = Consulta("SELECT pro_Nombre FROM Proyectos ORDER BY ProyectoId");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) s << QString::fromStdString(rs.get("pro_Nombre").toString());
        return s;
    }

    // Every row of the store as "project", "project|calculation" and
    // "project|calculation|screen|key=value", sorted: what a delete or a
    // rename may change.
    QStringList Todo_En_Base() const {
        QStringList s;
        const auto leer = [&](const std::string& sql, int columnas) {
            tdb::Recordset rs = Consulta(sql);
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                QStringList partes;
                for (int c = 0; c < columnas; ++c) partes << QString::fromStdString(rs.field(c)->toString());
                s << partes.join(u'|');
            }
        };
        leer("SELECT pro_Nombre FROM Proyectos", 1);
        leer(
            "SELECT p.pro_Nombre, c.cal_Nombre FROM CalculosPorProyecto c LEFT JOIN Proyectos p "
            "ON p.ProyectoId = c.ProyectoId",
            2);
        leer(
            "SELECT p.pro_Nombre, c.cal_Nombre, d.FormularioId, d.DatoId || '=' || d.Valor FROM DatosPorCalculo d "
            "LEFT JOIN CalculosPorProyecto c ON c.CalculoId = d.CalculoId LEFT JOIN Proyectos p "
            "ON p.ProyectoId = c.ProyectoId",
            4);
        s.sort();
        return s;
    }

    // The store's rows without those of a project or of one of its
    // calculations ("project" or "project|calculation").
    static QStringList Sin(QStringList filas, const QString& prefijo) {
        filas.removeIf([&](const QString& f) { return f == prefijo || f.startsWith(prefijo + u'|'); });
        return filas;
    }

    struct Cabecera {
        std::string tipo, tension, fecha;
    };
    Cabecera Cabecera_De(int calculo) const {
        tdb::Recordset rs =
            Consulta("SELECT cal_Tipo, cal_Tension, cal_Fecha FROM CalculosPorProyecto WHERE CalculoId = ?", {calculo});
        if (rs.recordCount() == 0) return {};
        rs.moveFirst();
        return {rs.get("cal_Tipo").toString(), rs.get("cal_Tension").toString(), rs.get("cal_Fecha").toString()};
    }

    // Two projects, in name order: "Obra BT" with the saved low-voltage
    // "Acometida BT" and "Tablero", and "Obra MT" with "Acople" and the saved
    // medium-voltage "Alimentador". Taking the first project and its first
    // row reaches "Acometida BT" only.
    struct Obras {
        int obraBT = 0, acometida = 0, tablero = 0;
        int obraMT = 0, acople = 0, alimentador = 0;
    };
    Obras Crear_Obras() const {
        Obras o;
        o.obraMT = NuevoProyecto("Obra MT");
        o.obraBT = NuevoProyecto("Obra BT");
        o.alimentador = NuevoCalculo(o.obraMT, "Alimentador", "Completo", "Media");
        o.acople = NuevoCalculo(o.obraMT, "Acople", "completo", "media");
        o.tablero = NuevoCalculo(o.obraBT, "Tablero");
        o.acometida = NuevoCalculo(o.obraBT, "Acometida BT", "Completo", "Baja");
        Guardar_Filas(o.acometida, kFilasAcometida);
        Guardar_Filas(o.alimentador, kFilasAlimentador);
        return o;
    }
    inline static const std::vector<Fila> kFilasAcometida = {{"frmBTPantalla03", "Option1", "0"}};
    inline static const std::vector<Fila> kFilasAlimentador = {{"frmMTPantalla01", "Option1", "0"}};
};

}  // namespace

// --- opening and the toolbar ---------------------------------------------------------------

TEST_F(Guardado, OpeningAnEmptyStoreSaysSoAndOnlyNewProjectActs) {
    auto* w = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Textos(), QStringList{QStringLiteral("No existen proyectos guardados previamente.")});
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
    EXPECT_EQ(g.mensajes[0].titulo, msg::kTitulo);
    for (const char* clave :
         {"ProyectoRenombrar", "ProyectoEliminar", "CalculoNuevo", "CalculoRenombrar", "CalculoEliminar"}) {
        Menu(w, clave);
        EXPECT_FALSE(Nombre(w)->isEnabled()) << clave;
        EXPECT_TRUE(w->strOperacion().isEmpty()) << clave;
    }
    EXPECT_EQ(Textos().size(), 1);
    Menu(w, "ProyectoNuevo");
    EXPECT_TRUE(Nombre(w)->isEnabled());
    EXPECT_FALSE(Proyectos(w)->isEnabled());
    EXPECT_FALSE(w->findChild<BotonImagen*>(QStringLiteral("imgGuardar"))->isEnabled());
    w->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
    EXPECT_FALSE(Nombre(w)->isEnabled());
    EXPECT_TRUE(w->findChild<BotonImagen*>(QStringLiteral("imgGuardar"))->isEnabled());
    // Shown again while open: the same window, lists not reloaded.
    EXPECT_EQ(FrmBTProyectosCalculos::Mostrar(), w);
    EXPECT_EQ(Textos().size(), 1);
}

TEST_F(Guardado, NewProjectNamesAreCheckedAndAlwaysCloseTheFrame) {
    auto* w = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    g.mensajes.clear();
    struct Caso {
        QString nombre;
        QString mensaje;  // empty: created
    };
    const QString vacio = QStringLiteral("Ingrese el nombre del proyecto que desea crear.");
    const QString existe = QStringLiteral("El nombre de proyecto ya existe.");
    const Caso casos[] = {
        {QString(), vacio},
        {QStringLiteral("   "), vacio},
        {QStringLiteral("Obra Norte"), QString()},
        {QStringLiteral("  obra norte "), existe},
        {QStringLiteral("OBRA NORTE"), existe},
        {QStringLiteral("Obra Nórte"), QString()},  // an accent makes another name
        {QStringLiteral("D'Alessandro \"B\""), QString()},
        {QStringLiteral("d'alessandro \"b\""), existe},
    };
    for (const Caso& c : casos) {
        g.mensajes.clear();
        const bool vacia = Contar("SELECT COUNT(*) FROM Proyectos") == 0;
        Nombrar(w, "ProyectoNuevo", c.nombre);
        QStringList esperados;
        if (!c.mensaje.isEmpty()) esperados << c.mensaje;
        // The list is filled again after every confirmation.
        if (vacia && !c.mensaje.isEmpty()) esperados << QStringLiteral("No existen proyectos guardados previamente.");
        ASSERT_EQ(Textos(), esperados) << c.nombre.toStdString();
        if (!c.mensaje.isEmpty()) {
            EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
        }
        EXPECT_FALSE(Nombre(w)->isEnabled());
        EXPECT_TRUE(Nombre(w)->text().isEmpty());
        // The project just made is the one chosen; after a refusal none is.
        if (c.mensaje.isEmpty()) {
            ASSERT_EQ(Cantidad_Elegidas(Proyectos(w)), 1);
            EXPECT_EQ(testsupport::Elegida(Proyectos(w)), c.nombre);
        } else {
            EXPECT_EQ(Fila_Actual(Proyectos(w)), -1);
        }
    }
    EXPECT_EQ(Proyectos_En_Base(), (QStringList{"Obra Norte", "Obra Nórte", "D'Alessandro \"B\""}));
    EXPECT_EQ(testsupport::Textos_Filas(Proyectos(w)), (QStringList{"D'Alessandro \"B\"", "Obra Norte", "Obra Nórte"}));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM Proyectos WHERE pro_Fecha = ?", {proy::Fecha_Hoy().toStdString()}), 3);
}

TEST_F(Guardado, RenamingAProjectRefusesTakenAndEmptyNames) {
    NuevoProyecto("Alfa");
    const int beta = NuevoProyecto("Beta");
    NuevoCalculo(beta, "uno");
    auto* w = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    testsupport::Elegir_Fila(Proyectos(w), 1);
    ASSERT_EQ(w->intProyectoId(), beta);
    struct Caso {
        QString nombre;
        QString mensaje;
    };
    const QString existe = QStringLiteral("El nombre de proyecto ya existe.");
    for (const Caso& c : {Caso{QStringLiteral("ALFA"), existe}, Caso{QStringLiteral("Beta"), existe},
                          Caso{QStringLiteral("  "), QStringLiteral("Ingrese el nuevo nombre del proyecto.")},
                          Caso{QStringLiteral(" Gamma 'G' "), QString()}}) {
        g.mensajes.clear();
        Nombrar(w, "ProyectoRenombrar", c.nombre);
        EXPECT_EQ(Textos(), c.mensaje.isEmpty() ? QStringList{} : QStringList{c.mensaje}) << c.nombre.toStdString();
        // Renamed, the project is chosen and its calculations listed.
        EXPECT_EQ(testsupport::Textos_Filas(Calculos_(w)), c.mensaje.isEmpty() ? QStringList{"uno"} : QStringList{});
        EXPECT_EQ(Cantidad_Elegidas(Proyectos(w)), c.mensaje.isEmpty() ? 1 : 0);
    }
    EXPECT_EQ(Proyectos_En_Base(), (QStringList{"Alfa", "Gamma 'G'"}));
    // Its identifier and calculations stay.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CalculosPorProyecto WHERE ProyectoId = ?", {beta}), 1);
}

TEST_F(Guardado, DeletingAProjectAsksAndTakesItsCalculationsAlong) {
    const int alfa = NuevoProyecto("Alfa");
    NuevoProyecto("Beta");
    const int c = NuevoCalculo(alfa, "uno");
    Guardar_Filas(c, {{"frmBTPantalla03", "Option1", "1"}});
    auto* w = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    const QString primera = QStringLiteral("¿Está seguro que desea eliminar el proyecto \"Alfa\"?");
    const QString segunda = QStringLiteral(
        "El proyecto \"Alfa\" contiene cálculos guardados previamente. ¿Está seguro que desea eliminarlo?");

    struct Caso {
        std::vector<Respuesta> respuestas;
        QStringList preguntas;
        long long proyectos;
    };
    for (const Caso& k :
         {Caso{{Respuesta::No}, {primera}, 2}, Caso{{Respuesta::Si, Respuesta::No}, {primera, segunda}, 2},
          Caso{{Respuesta::Si, Respuesta::Si}, {primera, segunda}, 1}}) {
        testsupport::Elegir_Fila(Proyectos(w), 0);  // Alfa
        g.mensajes.clear();
        g.respuestas = k.respuestas;
        Menu(w, "ProyectoEliminar");
        EXPECT_EQ(Textos(), k.preguntas);
        for (const auto& m : g.mensajes) EXPECT_EQ(m.icono, msg::Icono::Pregunta);
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM Proyectos"), k.proyectos);
        EXPECT_EQ(Fila_Actual(Proyectos(w)), -1);  // refilled whatever the answers
    }
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CalculosPorProyecto"), 0);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM DatosPorCalculo"), 0);
    EXPECT_EQ(testsupport::Cantidad_Filas(Calculos_(w)), 0);

    // With rows but none selected nothing happens; a project without
    // calculations is asked about once.
    g.mensajes.clear();
    Menu(w, "ProyectoEliminar");
    EXPECT_TRUE(Textos().isEmpty());
    testsupport::Elegir_Fila(Proyectos(w), 0);
    Menu(w, "ProyectoEliminar");
    EXPECT_EQ(Textos(), (QStringList{QStringLiteral("¿Está seguro que desea eliminar el proyecto \"Beta\"?"),
                                     QStringLiteral("No existen proyectos guardados previamente.")}));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM Proyectos"), 0);
}

TEST_F(Guardado, NewCalculationsGoToTheChosenProjectWithTheLevelsWords) {
    NuevoProyecto("Beta");
    auto* bt = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(bt, nullptr);
    Nombrar(bt, "ProyectoNuevo", QStringLiteral("Alfa"));
    Nombrar(bt, "ProyectoNuevo", QStringLiteral("BETA"));  // refused: no project chosen then
    ASSERT_EQ(Fila_Actual(Proyectos(bt)), -1);
    g.mensajes.clear();
    // No project chosen: the first one by name takes it.
    Nombrar(bt, "CalculoNuevo", QStringLiteral(" Tablero 1 "));
    EXPECT_TRUE(Textos().isEmpty());
    EXPECT_EQ(testsupport::Texto_Fila(Proyectos(bt), Fila_Actual(Proyectos(bt))), QStringLiteral("Alfa"));
    ASSERT_EQ(testsupport::Cantidad_Filas(Calculos_(bt)), 1);
    EXPECT_EQ(Columnas(Calculos_(bt), 0), (QStringList{"Tablero 1", " ", "baja", proy::Fecha_Hoy()}));
    EXPECT_FALSE(testsupport::Resaltada(Calculos_(bt), 0));

    Nombrar(bt, "CalculoNuevo", QStringLiteral("TABLERO 1"));
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("El nombre de cálculo para el proyecto ya existe.")});
    g.mensajes.clear();
    Nombrar(bt, "CalculoNuevo", QString());
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Ingrese el nombre del cálculo que desea crear.")});

    g.mensajes.clear();
    auto* mt = FrmMTProyectosCalculos::Mostrar();
    ASSERT_NE(mt, nullptr);
    testsupport::Elegir_Fila(Proyectos(mt), 1);  // Beta
    Nombrar(mt, "CalculoNuevo", QStringLiteral("Tablero 1"));
    EXPECT_TRUE(Textos().isEmpty());
    ASSERT_EQ(testsupport::Cantidad_Filas(Calculos_(mt)), 1);
    EXPECT_EQ(Columnas(Calculos_(mt), 0).mid(1, 2), (QStringList{"completo", "media"}));
}

TEST_F(Guardado, RenamingACalculationActsOnTheSelectedRowAndKeepsItsValues) {
    const int p = NuevoProyecto("P");
    NuevoCalculo(p, "a");
    const int b = NuevoCalculo(p, "b");
    NuevoCalculo(p, "c");
    Guardar_Filas(b, {{"frmBTPantalla03", "Option1", "1"}});
    auto* w = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    Elegir(Calculos_(w), QStringLiteral("b"));
    EXPECT_EQ(w->intCalculoId(), b);
    EXPECT_EQ(w->strCalculoNombre(), QStringLiteral("b"));
    struct Caso {
        QString nombre;
        QString mensaje;
    };
    for (const Caso& c : {Caso{QStringLiteral("C"), QStringLiteral("El nombre de cálculo ya existe.")},
                          Caso{QStringLiteral("b"), QStringLiteral("El nombre de cálculo ya existe.")},
                          Caso{QString(), QStringLiteral("Ingrese el nuevo nombre del cálculo.")},
                          Caso{QStringLiteral("b 'dos'"), QString()}}) {
        g.mensajes.clear();
        Elegir(Calculos_(w), QStringLiteral("b"));
        Nombrar(w, "CalculoRenombrar", c.nombre);
        EXPECT_EQ(Textos(), c.mensaje.isEmpty() ? QStringList{} : QStringList{c.mensaje}) << c.nombre.toStdString();
    }
    EXPECT_EQ(testsupport::Textos_Filas(Calculos_(w)), (QStringList{"a", "b 'dos'", "c"}));
    EXPECT_EQ(proy::Obtener_Calculo_Id(p, QStringLiteral("b 'dos'")), b);
    EXPECT_EQ(Filas(b).size(), 1u);
    EXPECT_TRUE(testsupport::Resaltada(Calculos_(w), testsupport::Fila_Con(Calculos_(w), QStringLiteral("b 'dos'"))));
}

TEST_F(Guardado, DeletingACalculationRemovesItAndItsValues) {
    const int p = NuevoProyecto("P");
    const int a = NuevoCalculo(p, "a");
    const int b = NuevoCalculo(p, "b");
    Guardar_Filas(a, {{"frmBTPantalla03", "Option1", "1"}});
    Guardar_Filas(b, {{"frmBTPantalla03", "Option1", "2"}, {"frmBTPantalla04", "Option1", "0"}});
    auto* w = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    Elegir(Calculos_(w), QStringLiteral("b"));
    g.respuestas = {Respuesta::No};
    Menu(w, "CalculoEliminar");
    EXPECT_EQ(Textos(),
              QStringList{QStringLiteral("¿Está seguro que desea eliminar el cálculo \"b\" del proyecto \"P\"?")});
    EXPECT_EQ(testsupport::Textos_Filas(Calculos_(w)), (QStringList{"a", "b"}));
    Elegir(Calculos_(w), QStringLiteral("b"));
    Menu(w, "CalculoEliminar");
    EXPECT_EQ(testsupport::Textos_Filas(Calculos_(w)), QStringList{"a"});
    EXPECT_TRUE(Filas(b).empty());
    EXPECT_EQ(Filas(a).size(), 1u);
}

// A delete question defaults to No: Return and Escape delete nothing,
// wherever the pick is -- on the first project the window chose by itself,
// after the row picked was cleared by a click on the list's blank space
// (Calculos > Eliminar then chooses and shows the first row before asking
// about it), or on a row clicked. Only Sí deletes, and only what the
// question names.
TEST_F(Guardado, ADeleteIsNeverTheDefault) {
    enum class Pick { Opened, Cleared, Clicked };
    struct Caso {
        const char* nombre;
        Pick pick;
        const char* clave;
        std::vector<Tecla> teclas;
        QStringList preguntas;
        QString filaMostrada;  // the calculation row shown selected at the first question
        QString borrado;       // what is gone afterwards: empty, "project" or "project|calculation"
    };
    const QString obra = QStringLiteral("Obra BT");
    const QString primera = QStringLiteral("Acometida BT");
    const QString tablero = QStringLiteral("Tablero");
    std::vector<Caso> casos;
    for (Tecla t : {Tecla::Retorno, Tecla::Escape}) {
        const bool ret = t == Tecla::Retorno;
        casos.push_back({ret ? "calculation, just opened, Return" : "calculation, just opened, Escape",
                         Pick::Opened,
                         "CalculoEliminar",
                         {t},
                         {Pregunta_Calculo(primera, obra)},
                         primera,
                         {}});
        casos.push_back({ret ? "calculation, pick cleared, Return" : "calculation, pick cleared, Escape",
                         Pick::Cleared,
                         "CalculoEliminar",
                         {t},
                         {Pregunta_Calculo(primera, obra)},
                         primera,
                         {}});
        casos.push_back({ret ? "calculation, row clicked, Return" : "calculation, row clicked, Escape",
                         Pick::Clicked,
                         "CalculoEliminar",
                         {t},
                         {Pregunta_Calculo(tablero, obra)},
                         tablero,
                         {}});
        casos.push_back({ret ? "project, just opened, Return" : "project, just opened, Escape",
                         Pick::Opened,
                         "ProyectoEliminar",
                         {t},
                         {Pregunta_Proyecto(obra)},
                         {},
                         {}});
        casos.push_back({ret ? "project, pick cleared, Sí then Return" : "project, pick cleared, Sí then Escape",
                         Pick::Cleared,
                         "ProyectoEliminar",
                         {Tecla::Si, t},
                         {Pregunta_Proyecto(obra), Pregunta_Con_Calculos(obra)},
                         {},
                         {}});
    }
    casos.push_back({"calculation, just opened, Sí",
                     Pick::Opened,
                     "CalculoEliminar",
                     {Tecla::Si},
                     {Pregunta_Calculo(primera, obra)},
                     primera,
                     obra + u'|' + primera});
    casos.push_back({"calculation, pick cleared, Sí",
                     Pick::Cleared,
                     "CalculoEliminar",
                     {Tecla::Si},
                     {Pregunta_Calculo(primera, obra)},
                     primera,
                     obra + u'|' + primera});
    casos.push_back({"calculation, row clicked, Sí",
                     Pick::Clicked,
                     "CalculoEliminar",
                     {Tecla::Si},
                     {Pregunta_Calculo(tablero, obra)},
                     tablero,
                     obra + u'|' + tablero});
    casos.push_back({"project, row clicked, Sí, Sí",
                     Pick::Clicked,
                     "ProyectoEliminar",
                     {Tecla::Si, Tecla::Si},
                     {Pregunta_Proyecto(obra), Pregunta_Con_Calculos(obra)},
                     tablero,
                     obra});

    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::string(nivel == Nivel::BT ? "low voltage, " : "medium voltage, ") + k.nombre);
            for (const char* tabla : {"DatosPorCalculo", "CalculosPorProyecto", "Proyectos"})
                ASSERT_TRUE(Sql(std::string("DELETE FROM ") + tabla));
            Crear_Obras();
            proy::VentanaGuardar* w = Ventana(nivel);
            ASSERT_NE(w, nullptr);
            QAbstractItemView* calculos = Calculos_(w);
            ASSERT_EQ(Elegido(w), Solo_Proyecto(obra));  // the window's own choice
            if (k.pick != Pick::Opened) Clic_En_Fila(calculos, tablero);
            if (k.pick == Pick::Cleared) {
                Clic_Bajo_Las_Filas(calculos);
                ASSERT_EQ(testsupport::Elegida(calculos), QString());
            }
            const QStringList antes = Todo_En_Base();
            g.mensajes.clear();
            {
                Respondedor r(g, k.teclas, calculos);
                Menu(w, k.clave);
                EXPECT_EQ(r.filasMostradas.value(0), k.filaMostrada);
            }
            EXPECT_EQ(Textos(), k.preguntas);
            for (const msg::Mensaje& m : g.mensajes) {
                EXPECT_EQ(m.icono, msg::Icono::Pregunta);
                EXPECT_EQ(m.botones, msg::Botones::SiNo);
                EXPECT_EQ(m.predeterminada, Respuesta::No) << m.texto.toStdString();
            }
            EXPECT_EQ(Todo_En_Base(), k.borrado.isEmpty() ? antes : Sin(antes, k.borrado));
            CerrarVentanas();
        }
    }
}

// Each delete question names what it deletes, with the names trimmed; a
// project without calculations is asked about once.
TEST_F(Guardado, EveryDeleteQuestionNamesWhatItDeletes) {
    struct Caso {
        const char* nombre;
        const char* clave;
        std::string proyecto;  // the project picked, as stored
        const char* fila;      // the calculation row clicked; none: the first
        QStringList preguntas;
    };
    const Caso casos[] = {
        {"a calculation",
         "CalculoEliminar",
         " Obra 'Sur' ",
         "Ramal \"B\"  ",
         {Pregunta_Calculo("Ramal \"B\"", "Obra 'Sur'")}},
        {"the first calculation, none picked",
         "CalculoEliminar",
         " Obra 'Sur' ",
         nullptr,
         {Pregunta_Calculo("Alumbrado", "Obra 'Sur'")}},
        {"a project with calculations",
         "ProyectoEliminar",
         " Obra 'Sur' ",
         nullptr,
         {Pregunta_Proyecto("Obra 'Sur'"), Pregunta_Con_Calculos("Obra 'Sur'")}},
        {"a project without calculations", "ProyectoEliminar", "Taller  ", nullptr, {Pregunta_Proyecto("Taller")}},
    };
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::string(nivel == Nivel::BT ? "low voltage, " : "medium voltage, ") + k.nombre);
            for (const char* tabla : {"DatosPorCalculo", "CalculosPorProyecto", "Proyectos"})
                ASSERT_TRUE(Sql(std::string("DELETE FROM ") + tabla));
            const int sur = NuevoProyecto(" Obra 'Sur' ");
            NuevoProyecto("Taller  ");
            NuevoCalculo(sur, "Ramal \"B\"  ");
            NuevoCalculo(sur, "Alumbrado");
            proy::VentanaGuardar* w = Ventana(nivel);
            ASSERT_NE(w, nullptr);
            g.mensajes.clear();
            Elegir(Proyectos(w), QString::fromStdString(k.proyecto));
            if (k.fila) Clic_En_Fila(Calculos_(w), QString::fromUtf8(k.fila));
            g.respuestas = std::vector<Respuesta>(static_cast<size_t>(k.preguntas.size()), Respuesta::Si);
            Menu(w, k.clave);
            EXPECT_EQ(Textos(), k.preguntas);
            CerrarVentanas();
        }
    }
}

// Renames and deletes act on the calculation or project a row was listed
// for. One that has left the store while the window still lists it (another
// program changed the file, and nothing was announced) is said before any
// question and nothing changes; the lists then show the store. A row whose
// name another program gave to another calculation still stands for its own.
TEST_F(Guardado, RenamesAndDeletesActOnTheRowsOwnCalculation) {
    struct Ids {
        int obra = 0, uno = 0, dos = 0;
    };
    struct Caso {
        const char* nombre;
        std::function<void(const Ids&)> fuera;  // the change made by another program
        const char* clave;
        const char* nuevoNombre;  // a rename's typed name; nullptr: a delete
        QStringList mensajes;     // Sí answers the questions
        // The store afterwards, from the store after the change: the lines
        // that go and the line that comes.
        QString borrado, agregado;
        QStringList proyectos, filas;  // listed afterwards
    };
    const QString obra = QStringLiteral("Obra");
    const auto borrarUno = [this](const Ids& ids) {
        ASSERT_TRUE(Sql("DELETE FROM DatosPorCalculo WHERE CalculoId = ?", {ids.uno}));
        ASSERT_TRUE(Sql("DELETE FROM CalculosPorProyecto WHERE CalculoId = ?", {ids.uno}));
    };
    const auto borrarObra = [this](const Ids& ids) {
        ASSERT_TRUE(Sql("DELETE FROM DatosPorCalculo WHERE CalculoId IN (?, ?)", {ids.uno, ids.dos}));
        ASSERT_TRUE(Sql("DELETE FROM CalculosPorProyecto WHERE ProyectoId = ?", {ids.obra}));
        ASSERT_TRUE(Sql("DELETE FROM Proyectos WHERE ProyectoId = ?", {ids.obra}));
    };
    const auto cruzarNombres = [this](const Ids& ids) {
        ASSERT_TRUE(
            Sql("UPDATE CalculosPorProyecto SET cal_Nombre = 'x', cal_NombreClave = fold('x') "
                "WHERE CalculoId = ?",
                {ids.dos}));
        ASSERT_TRUE(
            Sql("UPDATE CalculosPorProyecto SET cal_Nombre = 'Ramal 2', cal_NombreClave = fold('Ramal 2') "
                "WHERE CalculoId = ?",
                {ids.uno}));
        ASSERT_TRUE(
            Sql("UPDATE CalculosPorProyecto SET cal_Nombre = 'Ramal 1', cal_NombreClave = fold('Ramal 1') "
                "WHERE CalculoId = ?",
                {ids.dos}));
    };
    const Caso casos[] = {
        {"calculation deleted, then deleted here",
         borrarUno,
         "CalculoEliminar",
         nullptr,
         {kNoSeEncuentra},
         {},
         {},
         {"Nave", "Obra"},
         {"Ramal 2"}},
        {"calculation deleted, then renamed here",
         borrarUno,
         "CalculoRenombrar",
         "Ramal 9",
         {kNoSeEncuentra},
         {},
         {},
         {"Nave", "Obra"},
         {"Ramal 2"}},
        {"project deleted, then deleted here",
         borrarObra,
         "ProyectoEliminar",
         nullptr,
         {kProyectoNoSeEncuentra},
         {},
         {},
         {"Nave"},
         {}},
        {"project deleted, then renamed here",
         borrarObra,
         "ProyectoRenombrar",
         "Obra Norte",
         {kProyectoNoSeEncuentra},
         {},
         {},
         {"Nave"},
         {}},
        {"names swapped, then renamed here",
         cruzarNombres,
         "CalculoRenombrar",
         "Ramal 9",
         {},
         "Obra|Ramal 2",
         "Obra|Ramal 9",
         {"Nave", "Obra"},
         {"Ramal 1", "Ramal 9"}},
        {"names swapped, then deleted here",
         cruzarNombres,
         "CalculoEliminar",
         nullptr,
         {Pregunta_Calculo("Ramal 1", obra)},
         "Obra|Ramal 2",
         {},
         {"Nave", "Obra"},
         {"Ramal 1"}},
    };
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::string(nivel == Nivel::BT ? "low voltage, " : "medium voltage, ") + k.nombre);
            for (const char* tabla : {"DatosPorCalculo", "CalculosPorProyecto", "Proyectos"})
                ASSERT_TRUE(Sql(std::string("DELETE FROM ") + tabla));
            Ids ids;
            NuevoProyecto("Nave");
            ids.obra = NuevoProyecto("Obra");
            ids.uno = NuevoCalculo(ids.obra, "Ramal 1");
            ids.dos = NuevoCalculo(ids.obra, "Ramal 2");
            Guardar_Filas(ids.uno, {{"frmBTPantalla03", "Option1", "1"}});
            Guardar_Filas(ids.dos, {{"frmBTPantalla03", "Option1", "2"}});
            proy::VentanaGuardar* w = Ventana(nivel);
            ASSERT_NE(w, nullptr);
            Elegir(Proyectos(w), obra);
            Clic_En_Fila(Calculos_(w), QStringLiteral("Ramal 1"));
            k.fuera(ids);
            const QStringList antes = Todo_En_Base();
            g.mensajes.clear();
            if (k.nuevoNombre)
                Nombrar(w, k.clave, QString::fromUtf8(k.nuevoNombre));
            else
                Menu(w, k.clave);
            EXPECT_EQ(Textos(), k.mensajes);
            if (!k.mensajes.isEmpty() && k.mensajes.front().startsWith(QStringLiteral("No se encuentra"))) {
                EXPECT_EQ(g.mensajes.front().icono, msg::Icono::Critico);
            }
            QStringList despues = k.borrado.isEmpty() ? antes : Sin(antes, k.borrado);
            if (!k.agregado.isEmpty()) {
                // A rename keeps the calculation's saved rows under its new name.
                for (const QString& f : antes)
                    if (f.startsWith(k.borrado + u'|')) despues << k.agregado + f.mid(k.borrado.size());
                despues << k.agregado;
                despues.sort();
            }
            EXPECT_EQ(Todo_En_Base(), despues);
            EXPECT_EQ(testsupport::Textos_Filas(Proyectos(w)), k.proyectos);
            EXPECT_EQ(testsupport::Textos_Filas(Calculos_(w)), k.filas);
            EXPECT_FALSE(Nombre(w)->isEnabled());
            CerrarVentanas();
        }
    }
}

// The lists answer the keyboard and the mouse: the project list taking the
// focus changes nothing; an arrow key moves to another project and lists
// its calculations with no row chosen; a click on a calculation row, or an
// arrow key there, chooses and records that row.
TEST_F(Guardado, TheKeyboardAndTheMousePickAsAClickDoes) {
    const int obra = NuevoProyecto("Obra");
    const int taller = NuevoProyecto("Taller");
    NuevoCalculo(obra, "o1");
    const int t2 = NuevoCalculo(taller, "t2");
    const int t3 = NuevoCalculo(taller, "t3");
    NuevoCalculo(taller, "t1");
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        SCOPED_TRACE(nivel == Nivel::BT ? "low voltage" : "medium voltage");
        proy::VentanaGuardar* w = Ventana(nivel);
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(w);
        QAbstractItemView* proyectos = Proyectos(w);
        QAbstractItemView* calculos = Calculos_(w);
        proyectos->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(proyectos->hasFocus());
        EXPECT_EQ(Elegido(w), Solo_Proyecto("Obra"));
        EXPECT_EQ(testsupport::Textos_Filas(calculos), QStringList{"o1"});

        QTest::keyClick(proyectos, Qt::Key_Down);
        EXPECT_EQ(Elegido(w), Solo_Proyecto("Taller"));
        EXPECT_EQ(testsupport::Textos_Filas(calculos), (QStringList{"t1", "t2", "t3"}));

        QTest::mouseClick(calculos->viewport(), Qt::LeftButton, {},
                          calculos->visualRect(calculos->model()->index(2, 0)).center());
        EXPECT_EQ(Elegido(w), Eleccion_De(nivel, "Taller", "t3", t3));
        QTest::keyClick(calculos, Qt::Key_Up);
        EXPECT_EQ(Elegido(w), Eleccion_De(nivel, "Taller", "t2", t2));
        EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();
        CerrarVentanas();
    }
}

TEST_F(Guardado, TheLevelColumnNarrowsWhenTheListNeedsAScrollBar) {
    const int p = NuevoProyecto("P");
    for (int i = 0; i < 21; ++i) NuevoCalculo(p, "c" + std::to_string(100 + i));
    auto* w = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    auto* t = qobject_cast<QTreeView*>(Calculos_(w));
    ASSERT_NE(t, nullptr);
    t->resize(400, 300);
    EXPECT_EQ(t->columnWidth(2), static_cast<int>(0.3375 * t->width()));
    NuevoCalculo(p, "c999");
    w->Cargar_Calculos();
    EXPECT_EQ(testsupport::Cantidad_Filas(t), 22);
    EXPECT_EQ(t->columnWidth(2), static_cast<int>(0.2855 * t->width()));
}

// --- the save ------------------------------------------------------------------------------

TEST_F(Guardado, RefusalsBeforeTheQuestionWriteNothing) {
    pt::Llenar_Estado_BT();
    for (bool bt : {true, false}) {
        g.mensajes.clear();
        QWidget* w = bt ? static_cast<QWidget*>(FrmBTProyectosCalculos::Mostrar()) : FrmMTProyectosCalculos::Mostrar();
        g.mensajes.clear();
        Guardar(w);
        EXPECT_EQ(Textos(),
                  QStringList{QStringLiteral("No existen Proyectos de Cálculos de Baja Tensión dados de alta.")});
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Informacion);
        CerrarVentanas();
    }
    NuevoProyecto("Obra 'Sur'");
    auto* w = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    g.mensajes.clear();
    Guardar(w);
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("No existen Cálculos dados de alta para el Proyecto Obra 'Sur'.")});
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM DatosPorCalculo"), 0);
}

TEST_F(Guardado, NothingIsSavedWithoutACalculationInProgress) {
    const int p = NuevoProyecto("P");
    const int c = NuevoCalculo(p, "uno");
    Guardar_Filas(c, pt::FilasBT());
    pt::Llenar_Estado_MT();  // the other level's calculation does not count
    auto* w = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    Guardar(w);
    ASSERT_EQ(Textos(), QStringList{QStringLiteral("No existe un cálculo en curso para guardar.")});
    EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Informacion);
    EXPECT_EQ(Filas(c), pt::FilasBT());
}

TEST_F(Guardado, NoToTheQuestionWritesNothing) {
    const int p = NuevoProyecto("P");
    const int c = NuevoCalculo(p, "uno");
    pt::Llenar_Estado_BT();
    auto* w = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    g.respuestas = {Respuesta::No};
    Guardar(w);
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("¿Está seguro que desea guardar el cálculo en \"uno\" del proyecto "
                                                   "\"P\"?")});
    EXPECT_TRUE(Filas(c).empty());
    EXPECT_EQ(Cabecera_De(c).tipo, " ");
}

// A calculation whose stored level is neither "baja" nor "media" (a damaged
// store, or one another program wrote) is not one the low-voltage window
// knows: the save says it cannot find it, asks nothing and writes nothing,
// even with every question answered Sí.
TEST_F(Guardado, ALowVoltageSaveRefusesACalculationOfAnUnknownLevel) {
    pt::Llenar_Estado_BT();
    struct Caso {
        const char* nombre;
        std::optional<std::string> tension;  // none: Null
    };
    const Caso casos[] = {{"another word", "alta"},
                          {"empty", ""},
                          {"blank", "   "},
                          {"a longer word", "Baja Tensión"},
                          {"Null", std::nullopt}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        for (const char* tabla : {"DatosPorCalculo", "CalculosPorProyecto", "Proyectos"})
            ASSERT_TRUE(Sql(std::string("DELETE FROM ") + tabla));
        const int p = NuevoProyecto("Obra");
        const int ramal = NuevoCalculo(p, "Ramal", "Completo", "Baja");
        NuevoCalculo(p, "Tablero");
        Guardar_Filas(ramal, kFilasAcometida);
        ASSERT_TRUE(k.tension
                        ? Sql("UPDATE CalculosPorProyecto SET cal_Tension = ? WHERE CalculoId = ?", {*k.tension, ramal})
                        : Sql("UPDATE CalculosPorProyecto SET cal_Tension = NULL WHERE CalculoId = ?", {ramal}));
        const QStringList antes = Todo_En_Base();
        const Cabecera cabecera = Cabecera_De(ramal);
        auto* w = FrmBTProyectosCalculos::Mostrar();
        ASSERT_NE(w, nullptr);
        Elegir(Calculos_(w), QStringLiteral("Ramal"));
        g.mensajes.clear();
        g.respuestas = {Respuesta::Si, Respuesta::Si};
        Guardar(w);
        ASSERT_EQ(Textos(), QStringList{kNoSeEncuentra});
        EXPECT_EQ(g.mensajes[0].icono, msg::Icono::Critico);
        EXPECT_EQ(Todo_En_Base(), antes);
        EXPECT_EQ(Filas(ramal), kFilasAcometida);
        const Cabecera despues = Cabecera_De(ramal);
        EXPECT_EQ(despues.tipo, cabecera.tipo);
        EXPECT_EQ(despues.tension, cabecera.tension);
        EXPECT_EQ(despues.fecha, cabecera.fecha);
        CerrarVentanas();
    }
}

TEST_F(Guardado, AFirstLowVoltageSaveWritesEveryVisitedScreen) {
    const int p = NuevoProyecto("P");
    NuevoCalculo(p, "a");
    const int b = NuevoCalculo(p, "b");
    pt::Llenar_Estado_BT();
    auto* w = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    Elegir(Calculos_(w), QStringLiteral("b"));
    Guardar(w);
    ASSERT_EQ(Textos(), (QStringList{QStringLiteral("¿Está seguro que desea guardar el cálculo en \"b\" del proyecto "
                                                    "\"P\"?"),
                                     kGuardado}));
    EXPECT_EQ(g.mensajes[1].icono, msg::Icono::Informacion);
    EXPECT_EQ(Filas(b), pt::FilasBT());
    EXPECT_EQ(Cabecera_De(b).tipo, "Completo");
    EXPECT_EQ(Cabecera_De(b).tension, "Baja");
    EXPECT_EQ(QString::fromStdString(Cabecera_De(b).fecha), proy::Fecha_Hoy());
    // The list is loaded again: the saved row shows its new words in bold navy.
    const int fila = testsupport::Fila_Con(Calculos_(w), QStringLiteral("b"));
    ASSERT_GE(fila, 0);
    EXPECT_TRUE(testsupport::Resaltada(Calculos_(w), fila));
    EXPECT_EQ(Columnas(Calculos_(w), fila).value(1), QStringLiteral("Completo"));
    EXPECT_FALSE(testsupport::Resaltada(Calculos_(w), testsupport::Fila_Con(Calculos_(w), QStringLiteral("a"))));
    // The save changes no state of the wizard.
    EXPECT_TRUE(Formularios::Pantalla(QStringLiteral("frmBTPantalla24")).bolVisitado);
    EXPECT_EQ(General::BT().intCalculoIdBT, 0);
}

TEST_F(Guardado, ASimplifiedCalculationIsStampedSo) {
    const int p = NuevoProyecto("P");
    const int c = NuevoCalculo(p, "uno");
    pt::Llenar_Estado_BT();
    General::BT().bolCalculoSimplificadoBT = true;
    Guardar(FrmBTProyectosCalculos::Mostrar());  // no row picked: the first row is the target
    EXPECT_EQ(Cabecera_De(c).tipo, "Simplificado");
    EXPECT_EQ(Filas(c).size(), 82u);
}

TEST_F(Guardado, OverwritingWithYesLeavesExactlyTheCurrentRows) {
    const int p = NuevoProyecto("P");
    const int c = NuevoCalculo(p, "uno");
    Guardar_Filas(c, pt::FilasBT());
    pt::Llenar_Estado_BT();
    for (Formularios::EstadoPantalla* e : Formularios::Pantallas(Formularios::Nivel::BT))
        e->bolVisitado = e->Nombre() == QLatin1String("frmBTPantalla03");
    Formularios::Pantalla(QStringLiteral("frmBTPantalla03")).Asignar(QStringLiteral("Option1"), 0);
    auto* w = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    g.respuestas = {Respuesta::Si, Respuesta::Si};
    Guardar(w);
    ASSERT_EQ(Textos(),
              (QStringList{QStringLiteral("¿Está seguro que desea guardar el cálculo en \"uno\" del proyecto \"P\"?"),
                           QStringLiteral("El cálculo \"uno\" del proyecto \"P\" contiene datos guardados "
                                          "previamente. ¿Desea sobreescribir dichos datos?"),
                           kGuardado}));
    EXPECT_EQ(g.mensajes[1].titulo, proy::Titulo_Aplicacion());
    EXPECT_EQ(g.mensajes[1].icono, msg::Icono::Pregunta);
    EXPECT_EQ(Filas(c), (std::vector<Fila>{{"frmBTPantalla03", "Option1", "0"}, {"frmBTPantalla03", "Option2", "3"}}));
}

TEST_F(Guardado, OverwritingWithNoChangesNeitherRowsNorHeader) {
    const int p = NuevoProyecto("P");
    const int bt = NuevoCalculo(p, "bt", "Completo", "Baja");
    const int mt = NuevoCalculo(p, "mt", "Completo", "Media");
    Guardar_Filas(bt, {{"frmBTPantalla03", "Option1", "1"}});
    Guardar_Filas(mt, {{"frmMTPantalla01", "Option1", "1"}});
    pt::Llenar_Estado_BT();
    pt::Llenar_Estado_MT();
    for (bool esBT : {true, false}) {
        QWidget* w =
            esBT ? static_cast<QWidget*>(FrmBTProyectosCalculos::Mostrar()) : FrmMTProyectosCalculos::Mostrar();
        Elegir(Calculos_(w), esBT ? QStringLiteral("bt") : QStringLiteral("mt"));
        g.mensajes.clear();
        g.respuestas = {Respuesta::Si, Respuesta::No};
        Guardar(w);
        // Rows of the window's own level: the question names no level.
        const QString nombre = esBT ? QStringLiteral("bt") : QStringLiteral("mt");
        EXPECT_EQ(Textos(), (QStringList{QStringLiteral("¿Está seguro que desea guardar el cálculo en \"%1\" del "
                                                        "proyecto \"P\"?")
                                             .arg(nombre),
                                         QStringLiteral("El cálculo \"%1\" del proyecto \"P\" contiene datos "
                                                        "guardados previamente. ¿Desea sobreescribir dichos datos?")
                                             .arg(nombre)}));
    }
    EXPECT_EQ(Filas(bt), (std::vector<Fila>{{"frmBTPantalla03", "Option1", "1"}}));
    EXPECT_EQ(Filas(mt), (std::vector<Fila>{{"frmMTPantalla01", "Option1", "1"}}));
    EXPECT_EQ(Cabecera_De(bt).fecha, "01/02/2023");
    EXPECT_EQ(Cabecera_De(mt).fecha, "01/02/2023");
}

TEST_F(Guardado, TheOverwriteQuestionSaysWhenTheSavedRowsAreTheOtherLevels) {
    const int p = NuevoProyecto("P");
    pt::Llenar_Estado_BT();
    pt::Llenar_Estado_MT();
    struct Caso {
        bool ventanaBT;
        std::string calculo, tension;
        std::vector<Fila> filas;
        QString pregunta;
    };
    const Caso casos[] = {
        {true, "Alimentador", "Media", pt::FilasMT(),
         QStringLiteral("El cálculo \"Alimentador\" del proyecto \"P\" contiene datos guardados previamente de media "
                        "tensión. ¿Desea sobreescribir dichos datos?")},
        {false, "Alumbrado", "Baja", pt::FilasBT(),
         QStringLiteral("El cálculo \"Alumbrado\" del proyecto \"P\" contiene datos guardados previamente de baja "
                        "tensión. ¿Desea sobreescribir dichos datos?")},
        {true, "Tablero", "Baja", pt::FilasBT(),
         QStringLiteral("El cálculo \"Tablero\" del proyecto \"P\" contiene datos guardados previamente. ¿Desea "
                        "sobreescribir dichos datos?")},
        {false, "Motor", "Media", pt::FilasMT(),
         QStringLiteral("El cálculo \"Motor\" del proyecto \"P\" contiene datos guardados previamente. ¿Desea "
                        "sobreescribir dichos datos?")},
    };
    for (const Caso& k : casos) {
        const int c = NuevoCalculo(p, k.calculo, "Completo", k.tension);
        Guardar_Filas(c, k.filas);
        QWidget* w =
            k.ventanaBT ? static_cast<QWidget*>(FrmBTProyectosCalculos::Mostrar()) : FrmMTProyectosCalculos::Mostrar();
        ASSERT_NE(w, nullptr);
        Elegir(Calculos_(w), QString::fromStdString(k.calculo));
        g.mensajes.clear();
        g.respuestas = {Respuesta::Si, Respuesta::No};
        Guardar(w);
        ASSERT_EQ(g.mensajes.size(), 2u) << k.calculo;
        EXPECT_EQ(g.mensajes[1].texto, k.pregunta);
        EXPECT_EQ(g.mensajes[1].icono, msg::Icono::Pregunta);
        EXPECT_EQ(g.mensajes[1].titulo, proy::Titulo_Aplicacion());
        // No leaves the other level's rows as they were.
        EXPECT_EQ(Filas(c), k.filas) << k.calculo;
        EXPECT_EQ(Cabecera_De(c).fecha, "01/02/2023");
        CerrarVentanas();
    }
}

// A refused new project name leaves the project list without a choice
// while the calculation list still shows the calculations of the project
// chosen before; Guardar then takes the first project's first calculation,
// which may hold the other level's calculation. Both questions say which.
TEST_F(Guardado, AfterARefusedNewProjectTheQuestionsNameTheCalculationGuardarTakes) {
    struct Caso {
        bool ventanaBT;
        std::string primero;  // the calculation Guardar takes, holding the other level's rows
        std::string tension;
        std::vector<Fila> filas;
        QString proyectoNuevo;  // a name already taken
        QStringList preguntas;
    };
    const Caso casos[] = {
        // A street-lighting circuit offered an 8 MVA feeder's place.
        {true,
         "Alimentador 8 MVA",
         "Media",
         pt::FilasMT(),
         QStringLiteral("ACERÍA SUR"),
         {QStringLiteral("¿Está seguro que desea guardar el cálculo en \"Alimentador 8 MVA\" del proyecto \"Acería "
                         "Sur\"?"),
          QStringLiteral("El cálculo \"Alimentador 8 MVA\" del proyecto \"Acería Sur\" contiene datos guardados "
                         "previamente de media tensión. ¿Desea sobreescribir dichos datos?")}},
        // The feeder offered the street lighting's place.
        {false,
         "Alumbrado playa",
         "Baja",
         pt::FilasBT(),
         QStringLiteral(" acería sur "),
         {QStringLiteral("¿Está seguro que desea guardar el cálculo en \"Alumbrado playa\" del proyecto \"Acería "
                         "Sur\"?"),
          QStringLiteral("El cálculo \"Alumbrado playa\" del proyecto \"Acería Sur\" contiene datos guardados "
                         "previamente de baja tensión. ¿Desea sobreescribir dichos datos?")}},
    };
    for (const Caso& k : casos) {
        for (const char* tabla : {"DatosPorCalculo", "CalculosPorProyecto", "Proyectos"})
            ASSERT_TRUE(Sql(std::string("DELETE FROM ") + tabla));
        const int p = NuevoProyecto("Acería Sur");
        const int c = NuevoCalculo(p, k.primero, "Completo", k.tension);
        NuevoCalculo(p, "Tablero general");
        Guardar_Filas(c, k.filas);
        pt::LimpiarEstado();
        k.ventanaBT ? pt::Llenar_Estado_BT() : pt::Llenar_Estado_MT();
        QWidget* w =
            k.ventanaBT ? static_cast<QWidget*>(FrmBTProyectosCalculos::Mostrar()) : FrmMTProyectosCalculos::Mostrar();
        ASSERT_NE(w, nullptr);
        g.mensajes.clear();
        Nombrar(w, "ProyectoNuevo", k.proyectoNuevo);
        ASSERT_EQ(Textos(), QStringList{QStringLiteral("El nombre de proyecto ya existe.")});
        ASSERT_EQ(Fila_Actual(Proyectos(w)), -1);
        ASSERT_EQ(testsupport::Textos_Filas(Calculos_(w)),
                  (QStringList{QString::fromStdString(k.primero), "Tablero general"}));
        g.mensajes.clear();
        g.respuestas = {Respuesta::Si, Respuesta::No};
        Guardar(w);
        EXPECT_EQ(Textos(), k.preguntas);
        // Plain double quotes around each name, as typed on a keyboard.
        for (const QString& t : Textos()) {
            EXPECT_EQ(t.count(QLatin1Char('"')), 4) << t.toStdString();
            for (const char16_t comilla : {u'\u201C', u'\u201D', u'\u00AB', u'\u00BB'})
                EXPECT_FALSE(t.contains(QChar(comilla))) << t.toStdString();
        }
        EXPECT_EQ(Filas(c), k.filas);
        EXPECT_EQ(Cabecera_De(c).tension, k.tension);
        CerrarVentanas();
    }
}

TEST_F(Guardado, ASaveThatFailsHalfWayLosesNothingAndAnnouncesNoSuccess) {
    const int p = NuevoProyecto("P");
    const int c = NuevoCalculo(p, "uno", "Completo", "Baja");
    Guardar_Filas(c, {{"frmBTPantalla03", "Option1", "1"}});
    ASSERT_TRUE(
        Sql("CREATE TRIGGER sin_lugar BEFORE INSERT ON DatosPorCalculo WHEN NEW.FormularioId = "
            "'frmBTPantalla17' BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    pt::Llenar_Estado_BT();
    auto* w = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    g.respuestas = {Respuesta::Si, Respuesta::Si};
    Guardar(w);
    ASSERT_EQ(g.mensajes.size(), 3u);
    EXPECT_EQ(g.mensajes[1].texto, QStringLiteral("El cálculo \"uno\" del proyecto \"P\" contiene datos guardados "
                                                  "previamente. ¿Desea sobreescribir dichos datos?"));
    // Said in Spanish, naming the file; never the database's own text.
    EXPECT_EQ(g.mensajes[2].texto, AccesoBD::Texto_Falla(AccesoBD::Falla::Otra, Base()));
    EXPECT_FALSE(Textos().contains(kGuardado));
    EXPECT_EQ(Filas(c), (std::vector<Fila>{{"frmBTPantalla03", "Option1", "1"}}));
    EXPECT_EQ(Cabecera_De(c).fecha, "01/02/2023");
}

TEST_F(Guardado, ASaveWhenTheStoreHasGoneReportsAndCreatesNothing) {
    const int p = NuevoProyecto("P");
    NuevoCalculo(p, "uno");
    pt::Llenar_Estado_BT();
    auto* w = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    std::filesystem::remove(Base());
    g.mensajes.clear();
    Guardar(w);
    // The first failing lookup is shown and ends the save: never "not found".
    ASSERT_EQ(g.mensajes.size(), 1u) << Textos().join(" | ").toStdString();
    EXPECT_TRUE(Textos()[0].contains(QStringLiteral("Proyectos.db")));
    EXPECT_FALSE(std::filesystem::exists(Base()));
}

TEST_F(Guardado, AMediumVoltageSaveWritesItsScreensAndShowsTheRowAsStored) {
    const int p = NuevoProyecto("P");
    const int c = NuevoCalculo(p, "uno", "completo", "media");
    pt::Llenar_Estado_MT();
    pt::Llenar_Estado_BT();  // the low-voltage calculation is not written here
    auto* w = FrmMTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    Elegir(Calculos_(w), QStringLiteral("uno"));
    Guardar(w);
    EXPECT_EQ(Textos(), (QStringList{QStringLiteral("¿Está seguro que desea guardar el cálculo en \"uno\" del "
                                                    "proyecto \"P\"?"),
                                     kGuardado}));
    EXPECT_EQ(Filas(c), pt::FilasMT());
    EXPECT_EQ(Cabecera_De(c).tipo, "Completo");
    EXPECT_EQ(Cabecera_De(c).tension, "Media");
    // Listed again: the row, still chosen, shows its words as stored, in
    // bold navy as a calculation with saved values.
    const int fila = testsupport::Fila_Con(Calculos_(w), QStringLiteral("uno"));
    ASSERT_GE(fila, 0);
    EXPECT_TRUE(testsupport::Resaltada(Calculos_(w), fila));
    EXPECT_EQ(Columnas(Calculos_(w), fila).mid(1), (QStringList{"Completo", "Media", proy::Fecha_Hoy()}));
    EXPECT_EQ(Elegido(w), Eleccion_De(Nivel::MT, "P", "uno", c));
}

TEST_F(Guardado, TheMediumVoltageSaveTargetsTheCalculationOfTheChosenProject) {
    const int a = NuevoProyecto("A");
    const int b = NuevoProyecto("B");
    const int enA = NuevoCalculo(a, "Tablero", "completo", "media");
    const int enB = NuevoCalculo(b, "Tablero", "completo", "media");
    pt::Llenar_Estado_MT();
    auto* w = FrmMTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    Elegir(Calculos_(w), QStringLiteral("Tablero"));  // in A
    testsupport::Elegir_Fila(Proyectos(w), 1);        // B, no row picked since
    Guardar(w);
    EXPECT_TRUE(Filas(enA).empty());
    EXPECT_EQ(Filas(enB).size(), 54u);
    EXPECT_EQ(w->intCalculoId(), enB);
}

// The question that replaces saved data has Sí as its default button only
// over the calculation in progress (the row it was reopened from or already
// saved to): Return, Return saves it again and leaves any other
// calculation's data as it was. The first question's default is Sí.
TEST_F(Guardado, ReplacingAnotherCalculationIsNeverTheDefault) {
    const Obras o = Crear_Obras();
    pt::Llenar_Estado_BT();
    pt::Llenar_Estado_MT();
    struct Caso {
        const char* nombre;
        Nivel nivel;
        int enCurso;  // the row of the level's calculation in progress; 0: none
        QString proyecto, calculo;
        int id;
        std::vector<Fila> antes;
        Respuesta predeterminada;
    };
    const Caso casos[] = {
        {"low voltage, its own row", Nivel::BT, o.acometida, "Obra BT", "Acometida BT", o.acometida, kFilasAcometida,
         Respuesta::Si},
        {"low voltage, never saved", Nivel::BT, 0, "Obra BT", "Acometida BT", o.acometida, kFilasAcometida,
         Respuesta::No},
        {"low voltage, saved to another row", Nivel::BT, o.tablero, "Obra BT", "Acometida BT", o.acometida,
         kFilasAcometida, Respuesta::No},
        {"low voltage over medium-voltage rows", Nivel::BT, o.acometida, "Obra MT", "Alimentador", o.alimentador,
         kFilasAlimentador, Respuesta::No},
        {"medium voltage, its own row", Nivel::MT, o.alimentador, "Obra MT", "Alimentador", o.alimentador,
         kFilasAlimentador, Respuesta::Si},
        {"medium voltage, never saved", Nivel::MT, 0, "Obra MT", "Alimentador", o.alimentador, kFilasAlimentador,
         Respuesta::No},
        {"medium voltage over low-voltage rows", Nivel::MT, o.alimentador, "Obra BT", "Acometida BT", o.acometida,
         kFilasAcometida, Respuesta::No},
    };
    g.answerDefault = true;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        ASSERT_TRUE(Sql("DELETE FROM DatosPorCalculo"));
        Guardar_Filas(o.acometida, kFilasAcometida);
        Guardar_Filas(o.alimentador, kFilasAlimentador);
        proy::Set_Saved_Calculation(Nivel::BT, 0);
        proy::Set_Saved_Calculation(Nivel::MT, 0);
        proy::Set_Saved_Calculation(k.nivel, k.enCurso);
        proy::VentanaGuardar* w = Ventana(k.nivel);
        ASSERT_NE(w, nullptr);
        Elegir(Proyectos(w), k.proyecto);
        Elegir(Calculos_(w), k.calculo);
        g.mensajes.clear();
        Guardar(w);  // Return, Return
        ASSERT_GE(g.mensajes.size(), 2u) << Textos().join(" | ").toStdString();
        EXPECT_EQ(g.mensajes[0].predeterminada, Respuesta::Si);
        EXPECT_EQ(g.mensajes[1].predeterminada, k.predeterminada) << g.mensajes[1].texto.toStdString();
        const bool escrito = k.predeterminada == Respuesta::Si;
        EXPECT_EQ(Textos().contains(kGuardado), escrito);
        EXPECT_EQ(Filas(k.id), escrito ? (k.nivel == Nivel::BT ? pt::FilasBT() : pt::FilasMT()) : k.antes);
        CerrarVentanas();
    }
}

// The row clicked is the calculation written, whatever the other level's
// window renamed or created meanwhile (seen: "Ramal 1" clicked, renamed
// "Ramal 1 viejo" there and "Ramal 2 ter" renamed "Ramal 1": the second's
// 3 300 W were replaced); the window follows those changes, so the
// questions name the row under its name now. A row whose calculation
// another program deleted (nothing announced) is said before any question
// and nothing is written, also when a calculation of its name has been
// made since; the lists then show the store, with no row chosen.
TEST_F(Guardado, TheRowClickedIsTheCalculationWritten) {
    pt::Llenar_Estado_BT();
    pt::Llenar_Estado_MT();
    struct Ids {
        int proyecto = 0, uno = 0, dos = 0;
    };
    struct Caso {
        const char* nombre;
        std::function<void(proy::VentanaGuardar* otra, const Ids& ids)> cambio;
        bool escrito;       // false: the row is gone, said before any question
        QString escrita;    // the clicked row's name when written
        QStringList filas;  // listed after the save
    };
    const auto borrarUno = [this](const Ids& ids) {
        ASSERT_TRUE(Sql("DELETE FROM DatosPorCalculo WHERE CalculoId = ?", {ids.uno}));
        ASSERT_TRUE(Sql("DELETE FROM CalculosPorProyecto WHERE CalculoId = ?", {ids.uno}));
    };
    const Caso casos[] = {
        {"renamed, and another renamed to its old name",
         [](proy::VentanaGuardar* otra, const Ids&) {
             Elegir(Calculos_(otra), QStringLiteral("Ramal 1"));
             Nombrar(otra, "CalculoRenombrar", QStringLiteral("Ramal 1 viejo"));
             Elegir(Calculos_(otra), QStringLiteral("Ramal 2 ter"));
             Nombrar(otra, "CalculoRenombrar", QStringLiteral("Ramal 1"));
         },
         true,
         "Ramal 1 viejo",
         {"Ramal 1", "Ramal 1 viejo"}},
        {"a row created above it",
         [](proy::VentanaGuardar* otra, const Ids&) { Nombrar(otra, "CalculoNuevo", QStringLiteral("Ramal 0")); },
         true,
         "Ramal 1",
         {"Ramal 0", "Ramal 1", "Ramal 2 ter"}},
        {"deleted by another program",
         [&](proy::VentanaGuardar*, const Ids& ids) { borrarUno(ids); },
         false,
         {},
         {"Ramal 2 ter"}},
        {"deleted and made again under its name by another program",
         [&](proy::VentanaGuardar*, const Ids& ids) {
             borrarUno(ids);
             NuevoCalculo(ids.proyecto, "Ramal 1");
         },
         false,
         {},
         {"Ramal 1", "Ramal 2 ter"}},
    };
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        const Nivel otroNivel = nivel == Nivel::BT ? Nivel::MT : Nivel::BT;
        const std::string tension = nivel == Nivel::BT ? "Baja" : "Media";
        // 3 300 W saved in the calculation that takes the clicked row's name.
        const std::vector<Fila> filasDos{{nivel == Nivel::BT ? "frmBTPantalla17" : "frmMTPantalla07", "Text3", "3300"}};
        const std::vector<Fila> filasUno{{nivel == Nivel::BT ? "frmBTPantalla03" : "frmMTPantalla01", "Option1", "1"}};
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::string(nivel == Nivel::BT ? "low voltage, " : "medium voltage, ") + k.nombre);
            for (const char* tabla : {"DatosPorCalculo", "CalculosPorProyecto", "Proyectos"})
                ASSERT_TRUE(Sql(std::string("DELETE FROM ") + tabla));
            Ids ids;
            ids.proyecto = NuevoProyecto("Obra");
            ids.uno = NuevoCalculo(ids.proyecto, "Ramal 1", "Completo", tension);
            ids.dos = NuevoCalculo(ids.proyecto, "Ramal 2 ter", "Completo", tension);
            Guardar_Filas(ids.uno, filasUno);
            Guardar_Filas(ids.dos, filasDos);
            proy::VentanaGuardar* w = Ventana(nivel);
            proy::VentanaGuardar* otra = Ventana(otroNivel);
            ASSERT_TRUE(w && otra);
            Elegir(Calculos_(w), QStringLiteral("Ramal 1"));
            k.cambio(otra, ids);
            g.mensajes.clear();
            g.respuestas = {Respuesta::Si, Respuesta::Si};
            Guardar(w);
            EXPECT_EQ(Filas(ids.dos), filasDos);
            if (k.escrito) {
                EXPECT_EQ(Textos().value(0), QStringLiteral("¿Está seguro que desea guardar el cálculo en \"%1\" del "
                                                            "proyecto \"Obra\"?")
                                                 .arg(k.escrita));
                EXPECT_EQ(Textos().value(2), kGuardado) << Textos().join(" | ").toStdString();
                EXPECT_EQ(Elegido(w), Eleccion_De(nivel, "Obra", k.escrita, ids.uno));
                EXPECT_EQ(Filas(ids.uno), nivel == Nivel::BT ? pt::FilasBT() : pt::FilasMT());
            } else {
                EXPECT_EQ(Textos(), QStringList{kNoSeEncuentra});
                if (!g.mensajes.empty()) {
                    EXPECT_EQ(g.mensajes.front().icono, msg::Icono::Critico);
                }
                EXPECT_EQ(Contar("SELECT COUNT(*) FROM DatosPorCalculo WHERE CalculoId <> ?", {ids.dos}), 0);
                EXPECT_EQ(Elegido(w), Solo_Proyecto("Obra"));
            }
            EXPECT_EQ(testsupport::Textos_Filas(Calculos_(w)), k.filas);
            CerrarVentanas();
        }
    }
}

TEST_F(Guardado, AReopenedCalculationKeepsTheRowsOfScreensNotOpenedAgain) {
    const int p = NuevoProyecto("P");
    const int c = NuevoCalculo(p, "uno", "Completo", "Baja");
    Guardar_Filas(c, pt::FilasBT());
    // Reopened: every screen with rows marked; only the first screen was
    // walked again and changed; the kept values of the others belong to some
    // other calculation.
    General::BT().intCalculoIdBT = c;
    for (Formularios::EstadoPantalla* e : Formularios::Pantallas(Formularios::Nivel::BT)) {
        e->bolVisitado = true;
        e->bolCargarBD = true;
        for (const auto& v : e->Definicion().valores) e->Asignar(v.datoId, 9);
    }
    Calculos::BT().dblLongitudBT = 999;
    auto& p03 = Formularios::Pantalla(QStringLiteral("frmBTPantalla03"));
    p03.bolCargarBD = false;
    p03.Asignar(QStringLiteral("Option1"), 0);
    p03.Asignar(QStringLiteral("Option2"), 2);
    auto* w = FrmBTProyectosCalculos::Mostrar();
    ASSERT_NE(w, nullptr);
    g.respuestas = {Respuesta::Si, Respuesta::Si};
    Guardar(w);
    EXPECT_TRUE(Textos().contains(kGuardado));
    std::vector<Fila> esperadas = pt::FilasBT();
    esperadas[0].valor = QStringLiteral("0");
    esperadas[1].valor = QStringLiteral("2");
    EXPECT_EQ(Filas(c), esperadas);
}

// --- where the window starts ------------------------------------------------------------

// A calculation reopened from the browser or saved earlier is where the save
// window of its level starts: its project chosen, its row selected and
// recorded as a click records it. Without one, or when its row or project
// is gone, the window starts on the first project with no row.
TEST_F(Guardado, TheWindowStartsOnTheRowTheCalculationInProgressBelongsTo) {
    const Obras o = Crear_Obras();
    const int vieja = NuevoProyecto("Obra vieja");
    const int pozo = NuevoCalculo(vieja, "Pozo");
    const int celda = NuevoCalculo(o.obraMT, "Celda");
    ASSERT_TRUE(Sql("DELETE FROM CalculosPorProyecto WHERE CalculoId = ?", {celda}));
    ASSERT_TRUE(proy::Borrar_Proyecto(vieja));
    const QStringList enObraBT{"Acometida BT", "Tablero"};
    const QStringList enObraMT{"Acople", "Alimentador"};
    struct Caso {
        const char* nombre;
        Nivel ventana;
        int bt, mt;  // the row each level's calculation belongs to
        Eleccion esperada;
        QStringList filas;
    };
    const Caso casos[] = {
        {"low voltage, second row", Nivel::BT, o.tablero, o.alimentador,
         Eleccion_De(Nivel::BT, "Obra BT", "Tablero", o.tablero), enObraBT},
        {"medium voltage, second project", Nivel::MT, o.tablero, o.alimentador,
         Eleccion_De(Nivel::MT, "Obra MT", "Alimentador", o.alimentador), enObraMT},
        {"low voltage on a medium-voltage row", Nivel::BT, o.acople, 0,
         Eleccion_De(Nivel::BT, "Obra MT", "Acople", o.acople), enObraMT},
        {"medium voltage never saved", Nivel::MT, o.alimentador, 0, Solo_Proyecto("Obra BT"), enObraBT},
        {"low voltage never saved", Nivel::BT, 0, o.alimentador, Solo_Proyecto("Obra BT"), enObraBT},
        {"row deleted", Nivel::MT, 0, celda, Solo_Proyecto("Obra BT"), enObraBT},
        {"project deleted", Nivel::BT, pozo, 0, Solo_Proyecto("Obra BT"), enObraBT},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        proy::Set_Saved_Calculation(Nivel::BT, k.bt);
        proy::Set_Saved_Calculation(Nivel::MT, k.mt);
        g.mensajes.clear();
        proy::VentanaGuardar* w = Ventana(k.ventana);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();
        EXPECT_EQ(Elegido(w), k.esperada);
        EXPECT_EQ(testsupport::Textos_Filas(Calculos_(w)), k.filas);
        CerrarVentanas();
    }
}

// The row a save wrote is where the level's save window starts next time,
// until that row is deleted.
TEST_F(Guardado, TheRowLastSavedToIsWhereTheWindowStartsAgain) {
    const Obras o = Crear_Obras();
    pt::Llenar_Estado_BT();
    pt::Llenar_Estado_MT();
    struct Caso {
        Nivel nivel;
        QString proyecto, calculo;
        int id;
    };
    for (const Caso& k :
         {Caso{Nivel::BT, "Obra BT", "Tablero", o.tablero}, Caso{Nivel::MT, "Obra MT", "Acople", o.acople}}) {
        SCOPED_TRACE(k.calculo.toStdString());
        proy::VentanaGuardar* w = Ventana(k.nivel);
        ASSERT_NE(w, nullptr);
        Elegir(Proyectos(w), k.proyecto);
        Elegir(Calculos_(w), k.calculo);
        g.mensajes.clear();
        Guardar(w);
        ASSERT_EQ(Textos().value(1), kGuardado);
        CerrarVentanas();

        w = Ventana(k.nivel);
        EXPECT_EQ(Elegido(w), Eleccion_De(k.nivel, k.proyecto, k.calculo, k.id));
        g.respuestas = {Respuesta::Si};
        Menu(w, "CalculoEliminar");
        CerrarVentanas();
        w = Ventana(k.nivel);
        EXPECT_EQ(Elegido(w), Solo_Proyecto("Obra BT"));
        CerrarVentanas();
    }
    EXPECT_EQ(Filas(o.acometida), kFilasAcometida);
    EXPECT_EQ(Filas(o.alimentador), kFilasAlimentador);
}

// A project just created or renamed is the one chosen, with its
// calculations listed (none for a new one, so Guardar says so); a
// calculation just created or renamed is the row selected and recorded, and
// Guardar's question names it. A row clicked afterwards is the target
// instead.
TEST_F(Guardado, ANameJustMadeIsTheOneChosen) {
    struct Lugar {
        QString proyecto;
        QString fila = QString();  // empty: none
    };
    struct Caso {
        const char* nombre;
        Nivel nivel;
        Lugar antes;  // chosen before the toolbar choice; empty: as the window opens
        const char* clave;
        QString escrito;
        Lugar elegido;
        QStringList filas;
    };
    const Caso casos[] = {
        {"new project", Nivel::BT, {}, "ProyectoNuevo", "Obra Nueva", {"Obra Nueva"}, {}},
        {"new project, typed with blanks",
         Nivel::MT,
         {"Obra MT", "Alimentador"},
         "ProyectoNuevo",
         "  Obra Nueva ",
         {"Obra Nueva"},
         {}},
        {"project renamed",
         Nivel::BT,
         {"Obra MT"},
         "ProyectoRenombrar",
         "Obra MT Norte",
         {"Obra MT Norte"},
         {"Acople", "Alimentador"}},
        {"new calculation",
         Nivel::MT,
         {"Obra MT"},
         "CalculoNuevo",
         "Celda",
         {"Obra MT", "Celda"},
         {"Acople", "Alimentador", "Celda"}},
        {"new calculation between others",
         Nivel::BT,
         {},
         "CalculoNuevo",
         "Barra",
         {"Obra BT", "Barra"},
         {"Acometida BT", "Barra", "Tablero"}},
        {"calculation renamed",
         Nivel::BT,
         {"Obra MT", "Alimentador"},
         "CalculoRenombrar",
         "Alimentador 13,2 kV",
         {"Obra MT", "Alimentador 13,2 kV"},
         {"Acople", "Alimentador 13,2 kV"}},
        {"calculation renamed, medium voltage",
         Nivel::MT,
         {{}, "Tablero"},
         "CalculoRenombrar",
         "Tablero 2",
         {"Obra BT", "Tablero 2"},
         {"Acometida BT", "Tablero 2"}},
    };
    const auto pregunta = [](const QString& calculo, const QString& proyecto) {
        return QStringLiteral("¿Está seguro que desea guardar el cálculo en \"%1\" del proyecto \"%2\"?")
            .arg(calculo, proyecto);
    };
    pt::Llenar_Estado_BT();
    pt::Llenar_Estado_MT();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        for (const char* tabla : {"DatosPorCalculo", "CalculosPorProyecto", "Proyectos"})
            ASSERT_TRUE(Sql(std::string("DELETE FROM ") + tabla));
        Crear_Obras();
        proy::VentanaGuardar* w = Ventana(k.nivel);
        ASSERT_NE(w, nullptr);
        if (!k.antes.proyecto.isEmpty()) Elegir(Proyectos(w), k.antes.proyecto);
        if (!k.antes.fila.isEmpty()) Elegir(Calculos_(w), k.antes.fila);
        g.mensajes.clear();
        Nombrar(w, k.clave, k.escrito);
        ASSERT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();

        Eleccion elegido = Elegido(w);
        if (k.elegido.fila.isEmpty()) {
            // No row chosen: a row recorded before does not count here.
            elegido.id = 0;
            elegido.nombre.clear();
            EXPECT_EQ(elegido, Solo_Proyecto(k.elegido.proyecto));
        } else {
            const int id = static_cast<int>(
                Contar("SELECT CalculoId FROM CalculosPorProyecto c JOIN Proyectos p ON p.ProyectoId = c.ProyectoId "
                       "WHERE p.pro_Nombre = ? AND c.cal_Nombre = ?",
                       {k.elegido.proyecto.toStdString(), k.elegido.fila.toStdString()}));
            ASSERT_GT(id, 0);
            EXPECT_EQ(elegido, Eleccion_De(k.nivel, k.elegido.proyecto, k.elegido.fila, id));
        }
        EXPECT_EQ(testsupport::Textos_Filas(Calculos_(w)), k.filas);
        // Guardar takes the row chosen, or the first one when none is.
        g.respuestas = {Respuesta::No};
        Guardar(w);
        if (k.filas.isEmpty())
            EXPECT_EQ(Textos(), QStringList{QStringLiteral("No existen Cálculos dados de alta para el Proyecto ") +
                                            k.elegido.proyecto + QLatin1Char('.')});
        else
            EXPECT_EQ(Textos(), QStringList{pregunta(k.elegido.fila.isEmpty() ? k.filas[0] : k.elegido.fila,
                                                     k.elegido.proyecto)});
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM DatosPorCalculo"), 2);
        CerrarVentanas();
    }

    // A click after a new calculation makes the clicked row the target.
    for (const char* tabla : {"DatosPorCalculo", "CalculosPorProyecto", "Proyectos"})
        ASSERT_TRUE(Sql(std::string("DELETE FROM ") + tabla));
    const Obras o = Crear_Obras();
    proy::VentanaGuardar* w = Ventana(Nivel::MT);
    ASSERT_NE(w, nullptr);
    Elegir(Proyectos(w), QStringLiteral("Obra MT"));
    Nombrar(w, "CalculoNuevo", QStringLiteral("Celda"));
    Elegir(Calculos_(w), QStringLiteral("Acople"));
    EXPECT_EQ(Elegido(w), Eleccion_De(Nivel::MT, "Obra MT", "Acople", o.acople));
    g.mensajes.clear();
    Guardar(w);
    EXPECT_EQ(Textos(), (QStringList{pregunta("Acople", "Obra MT"), kGuardado}));
    EXPECT_EQ(Filas(o.acople), pt::FilasMT());
    EXPECT_TRUE(Filas(proy::Obtener_Calculo_Id(o.obraMT, QStringLiteral("Celda"))).empty());
}

// Guardar again in the same window writes the same row: the low-voltage
// window lists its calculations again after a save, and the row saved to
// stays selected.
TEST_F(Guardado, ASecondGuardarInTheWindowWritesTheSameRow) {
    const Obras o = Crear_Obras();
    pt::Llenar_Estado_BT();
    pt::Llenar_Estado_MT();
    struct Caso {
        Nivel nivel;
        QString calculo;
        int id;
        std::vector<Fila> escritas;
    };
    for (const Caso& k :
         {Caso{Nivel::BT, "Tablero", o.tablero, pt::FilasBT()}, Caso{Nivel::MT, "Acople", o.acople, pt::FilasMT()}}) {
        SCOPED_TRACE(k.calculo.toStdString());
        const QString proyecto = k.nivel == Nivel::BT ? QStringLiteral("Obra BT") : QStringLiteral("Obra MT");
        proy::VentanaGuardar* w = Ventana(k.nivel);
        ASSERT_NE(w, nullptr);
        Elegir(Proyectos(w), proyecto);
        Elegir(Calculos_(w), k.calculo);
        Guardar(w);
        EXPECT_EQ(Elegido(w), Eleccion_De(k.nivel, proyecto, k.calculo, k.id));
        g.mensajes.clear();
        Guardar(w);
        EXPECT_EQ(Textos(), (QStringList{QStringLiteral("¿Está seguro que desea guardar el cálculo en \"%1\" del "
                                                        "proyecto \"%2\"?")
                                             .arg(k.calculo, proyecto),
                                         QStringLiteral("El cálculo \"%1\" del proyecto \"%2\" contiene datos "
                                                        "guardados previamente. ¿Desea sobreescribir dichos datos?")
                                             .arg(k.calculo, proyecto),
                                         kGuardado}));
        EXPECT_EQ(Filas(k.id), k.escritas);
        CerrarVentanas();
    }
    EXPECT_EQ(Filas(o.acometida), kFilasAcometida);
    EXPECT_EQ(Filas(o.alimentador), kFilasAlimentador);
}

// A new calculation from the menu forgets the row the one before was saved
// to: its save window starts on the first project again.
TEST_F(Guardado, ANewCalculationFromTheMenuForgetsTheRowSavedTo) {
    const Obras o = Crear_Obras();
    MdiMoltrenTarvix2 mdi;
    ventanas::Sustituto aviso(QStringLiteral("frmBTPantalla02"), [] {});
    ventanas::Sustituto instalacion(QStringLiteral("frmBTPantalla03"), [] {});
    ventanas::Sustituto media(QStringLiteral("frmMTPantalla01"), [] {});
    struct Caso {
        const char* menu;
        Nivel nivel;
    };
    for (const Caso& k :
         {Caso{"mnuBajaSimplificado", Nivel::BT}, Caso{"mnuBajaCompleto", Nivel::BT}, Caso{"mnuMedia", Nivel::MT}}) {
        SCOPED_TRACE(k.menu);
        proy::Set_Saved_Calculation(k.nivel, o.alimentador);
        mdi.Menu(QLatin1String(k.menu))->trigger();
        proy::VentanaGuardar* w = Ventana(k.nivel);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Elegido(w), Solo_Proyecto("Obra BT"));
        CerrarVentanas();
    }
}

// --- the windows follow the store --------------------------------------------------------

namespace {

// What a save window shows: the projects and the one chosen, the
// calculations with their words ("name | type | level", " *" when drawn as
// saved) and the one chosen, and the calculation recorded.
struct Vista {
    QStringList proyectos;
    QString proyecto;
    QStringList calculos;
    QString calculo;
    int id = 0;
    bool operator==(const Vista&) const = default;
};

void PrintTo(const Vista& v, std::ostream* os) {
    *os << "{proyectos [" << v.proyectos.join(", ").toStdString() << "] \"" << v.proyecto.toStdString()
        << "\", calculos [" << v.calculos.join(", ").toStdString() << "] \"" << v.calculo.toStdString() << "\", id "
        << v.id << "}";
}

Vista Lo_Que_Muestra(proy::VentanaGuardar* w) {
    Vista v;
    v.proyectos = testsupport::Textos_Filas(Proyectos(w));
    const QAbstractItemView* t = Calculos_(w);
    for (int i = 0; i < testsupport::Cantidad_Filas(t); ++i)
        v.calculos << Columnas(t, i).mid(0, 3).join(QStringLiteral(" | ")) + (testsupport::Resaltada(t, i) ? " *" : "");
    const Eleccion e = Elegido(w);
    v.proyecto = e.proyecto;
    v.calculo = e.fila;
    v.id = e.id;
    return v;
}

}  // namespace

// Each save window left open follows what the other level's window does to
// the store: projects and calculations created, renamed, deleted and saved
// are listed as stored, with their words as stored; the project and row
// picked stay picked by identifier (a row renamed under its new name), a
// row gone leaves no row chosen and nothing recorded, a project gone leaves
// the window as it opens (on the row of the calculation in progress), and
// the last project gone is not said by it.
// Shown again, the window is as it was.
TEST_F(Guardado, EachSaveWindowFollowsWhatTheOtherDoes) {
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        SCOPED_TRACE(nivel == Nivel::BT ? "low-voltage window" : "medium-voltage window");
        const Nivel otroNivel = nivel == Nivel::BT ? Nivel::MT : Nivel::BT;
        const bool otraBT = otroNivel == Nivel::BT;
        for (const char* tabla : {"DatosPorCalculo", "CalculosPorProyecto", "Proyectos"})
            ASSERT_TRUE(Sql(std::string("DELETE FROM ") + tabla));
        pt::LimpiarEstado();
        otraBT ? pt::Llenar_Estado_BT() : pt::Llenar_Estado_MT();
        const int obraA = NuevoProyecto("Obra A");
        const int obraB = NuevoProyecto("Obra B");
        Guardar_Filas(NuevoCalculo(obraA, "Alumbrado", "Completo", "Baja"), pt::FilasBT());
        const int tablero = NuevoCalculo(obraA, "Tablero", "Simplificado", "Baja");
        Guardar_Filas(tablero, {{"frmBTPantalla03", "Option1", "1"}});
        // The calculation in progress was saved to "Celda", where the
        // window starts again when the project picked is gone.
        const int celda = NuevoCalculo(obraB, "Celda", "completo", "media");
        proy::Set_Saved_Calculation(nivel, celda);

        proy::VentanaGuardar* w = Ventana(nivel);
        proy::VentanaGuardar* otra = Ventana(otroNivel);
        ASSERT_TRUE(w && otra);
        Elegir(Proyectos(w), QStringLiteral("Obra A"));
        Elegir(Calculos_(w), QStringLiteral("Tablero"));
        const QString alumbrado = QStringLiteral("Alumbrado | Completo | Baja *");
        const QString nuevo =
            otraBT ? QStringLiteral("Acometida |   | baja") : QStringLiteral("Acometida | completo | media");
        const QString guardado = otraBT ? QStringLiteral("Tablero general | Completo | Baja *")
                                        : QStringLiteral("Tablero general | Completo | Media *");
        const auto elegir = [&](const char* proyecto, const char* calculo = nullptr) {
            Elegir(Proyectos(otra), QString::fromUtf8(proyecto));
            if (calculo) Elegir(Calculos_(otra), QString::fromUtf8(calculo));
        };
        struct Paso {
            const char* nombre;
            std::function<void()> hacer;  // in the other window, every question answered Sí
            Vista vista;
        };
        const Paso pasos[] = {
            {"project created",
             [&] { Nombrar(otra, "ProyectoNuevo", QStringLiteral("Obra 0")); },
             {{"Obra 0", "Obra A", "Obra B"},
              "Obra A",
              {alumbrado, "Tablero | Simplificado | Baja *"},
              "Tablero",
              tablero}},
            {"project renamed",
             [&] {
                 elegir("Obra A");
                 Nombrar(otra, "ProyectoRenombrar", QStringLiteral("Obra A Norte"));
             },
             {{"Obra 0", "Obra A Norte", "Obra B"},
              "Obra A Norte",
              {alumbrado, "Tablero | Simplificado | Baja *"},
              "Tablero",
              tablero}},
            {"calculation created",
             [&] {
                 elegir("Obra A Norte");
                 Nombrar(otra, "CalculoNuevo", QStringLiteral("Acometida"));
             },
             {{"Obra 0", "Obra A Norte", "Obra B"},
              "Obra A Norte",
              {nuevo, alumbrado, "Tablero | Simplificado | Baja *"},
              "Tablero",
              tablero}},
            {"calculation renamed",
             [&] {
                 elegir("Obra A Norte", "Tablero");
                 Nombrar(otra, "CalculoRenombrar", QStringLiteral("Tablero general"));
             },
             {{"Obra 0", "Obra A Norte", "Obra B"},
              "Obra A Norte",
              {nuevo, alumbrado, "Tablero general | Simplificado | Baja *"},
              "Tablero general",
              tablero}},
            {"calculation saved",
             [&] {
                 elegir("Obra A Norte", "Tablero general");
                 g.respuestas = {Respuesta::Si, Respuesta::Si};
                 Guardar(otra);
             },
             {{"Obra 0", "Obra A Norte", "Obra B"},
              "Obra A Norte",
              {nuevo, alumbrado, guardado},
              "Tablero general",
              tablero}},
            {"another calculation deleted",
             [&] {
                 elegir("Obra A Norte", "Acometida");
                 Menu(otra, "CalculoEliminar");
             },
             {{"Obra 0", "Obra A Norte", "Obra B"}, "Obra A Norte", {alumbrado, guardado}, "Tablero general", tablero}},
            {"the calculation picked deleted",
             [&] {
                 elegir("Obra A Norte", "Tablero general");
                 Menu(otra, "CalculoEliminar");
             },
             {{"Obra 0", "Obra A Norte", "Obra B"}, "Obra A Norte", {alumbrado}, "", 0}},
            {"another project deleted",
             [&] {
                 elegir("Obra 0");
                 Menu(otra, "ProyectoEliminar");
             },
             {{"Obra A Norte", "Obra B"}, "Obra A Norte", {alumbrado}, "", 0}},
            {"the project picked deleted",
             [&] {
                 elegir("Obra A Norte");
                 Menu(otra, "ProyectoEliminar");
             },
             {{"Obra B"}, "Obra B", {"Celda | completo | media"}, "Celda", celda}},
            {"the last project deleted",
             [&] {
                 elegir("Obra B");
                 Menu(otra, "ProyectoEliminar");
             },
             {}},
        };
        for (const Paso& p : pasos) {
            SCOPED_TRACE(p.nombre);
            g.mensajes.clear();
            p.hacer();
            EXPECT_EQ(Lo_Que_Muestra(w), p.vista);
            // Only the window that acted says anything: the last project
            // gone is said once, by it.
            EXPECT_LE(Textos().count(QStringLiteral("No existen proyectos guardados previamente.")), 1);
            ASSERT_EQ(Ventana(nivel), w);
            EXPECT_EQ(Lo_Que_Muestra(w), p.vista);
        }
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM Proyectos"), 0);
        CerrarVentanas();
    }
}

// While the user types a name the window's lists follow the store behind
// the name frame, which stays open with what is typed, and Aceptar then
// acts on the picks as they are now. When what the frame acts on is gone
// (the project chosen, the row to rename), it closes and writes nothing.
TEST_F(Guardado, AnOpenNameFrameStaysWhileWhatItActsOnExists) {
    struct Caso {
        const char* nombre;
        const char* clave;
        const char* calculo;                             // the row picked before the choice; nullptr: none
        std::function<bool(int obra, int otra)> cambio;  // through the store, announced
        bool abierto;                                    // the frame stays open
        // In the store after Aceptar, when the frame stayed open: the
        // projects and the calculations of "Obra".
        QStringList proyectos, calculos;
    };
    const Caso casos[] = {
        {"new project, a calculation created",
         "ProyectoNuevo",
         nullptr,
         [](int obra, int) { return proy::Insertar_Calculo(obra, "Barra", " ", "baja"); },
         true,
         {"Obra", "Otra", "Tecleado"},
         {"Barra", "Tablero"}},
        {"new calculation, another project deleted",
         "CalculoNuevo",
         nullptr,
         [](int, int otra) { return proy::Borrar_Proyecto(otra); },
         true,
         {"Obra"},
         {"Tablero", "Tecleado"}},
        {"new calculation, its project deleted",
         "CalculoNuevo",
         nullptr,
         [](int obra, int) { return proy::Borrar_Proyecto(obra); },
         false,
         {},
         {}},
        {"project renamed, it is renamed too",
         "ProyectoRenombrar",
         nullptr,
         [](int obra, int) { return proy::Cambiar_Nombre_Proyecto(obra, "Obra Norte"); },
         true,
         {"Otra", "Tecleado"},
         {"Tablero"}},
        {"project renamed, it is deleted",
         "ProyectoRenombrar",
         nullptr,
         [](int obra, int) { return proy::Borrar_Proyecto(obra); },
         false,
         {},
         {}},
        {"calculation renamed, it is renamed too",
         "CalculoRenombrar",
         "Tablero",
         [](int obra, int) {
             return proy::Cambiar_Nombre_Calculo(proy::Obtener_Calculo_Id(obra, "Tablero"), "Tablero 2");
         },
         true,
         {"Obra", "Otra"},
         {"Tecleado"}},
        {"calculation renamed, it is deleted",
         "CalculoRenombrar",
         "Tablero",
         [](int obra, int) { return proy::Borrar_Calculo(proy::Obtener_Calculo_Id(obra, "Tablero")); },
         false,
         {},
         {}},
    };
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::string(nivel == Nivel::BT ? "low voltage, " : "medium voltage, ") + k.nombre);
            for (const char* tabla : {"DatosPorCalculo", "CalculosPorProyecto", "Proyectos"})
                ASSERT_TRUE(Sql(std::string("DELETE FROM ") + tabla));
            const int obra = NuevoProyecto("Obra");
            const int otra = NuevoProyecto("Otra");
            NuevoCalculo(obra, "Tablero");
            proy::VentanaGuardar* w = Ventana(nivel);
            ASSERT_NE(w, nullptr);
            if (k.calculo) Elegir(Calculos_(w), QString::fromUtf8(k.calculo));
            Menu(w, k.clave);
            Nombre(w)->setText(QStringLiteral("Tecleado"));
            g.mensajes.clear();
            ASSERT_TRUE(k.cambio(obra, otra));
            EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();
            EXPECT_EQ(Nombre(w)->isEnabled(), k.abierto);
            EXPECT_EQ(Proyectos(w)->isEnabled(), !k.abierto);
            if (!k.abierto) {
                EXPECT_TRUE(Nombre(w)->text().isEmpty());
                EXPECT_EQ(Contar("SELECT COUNT(*) FROM Proyectos WHERE pro_Nombre = 'Tecleado'") +
                              Contar("SELECT COUNT(*) FROM CalculosPorProyecto WHERE cal_Nombre = 'Tecleado'"),
                          0);
                CerrarVentanas();
                continue;
            }
            EXPECT_EQ(Nombre(w)->text(), QStringLiteral("Tecleado"));
            w->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
            EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();
            const auto nombres = [this](const std::string& sql, const tdb::Params& p = {}) {
                QStringList l;
                tdb::Recordset rs = Consulta(sql, p);
                for (rs.moveFirst(); !rs.eof(); rs.moveNext()) l << QString::fromStdString(rs.field(0)->toString());
                return l;
            };
            EXPECT_EQ(nombres("SELECT pro_Nombre FROM Proyectos ORDER BY pro_Nombre"), k.proyectos);
            EXPECT_EQ(
                nombres("SELECT cal_Nombre FROM CalculosPorProyecto WHERE ProyectoId = ? ORDER BY cal_Nombre", {obra}),
                k.calculos);
            CerrarVentanas();
        }
    }
}

// Far down long lists, each list read again stays scrolled as it was, and
// the rows picked stay in view also after many rows have come above them.
TEST_F(Guardado, ThePickedRowsStayInViewWhenTheListsAreReadAgain) {
    int obra = 0;
    for (int i = 10; i < 50; ++i) {
        const int p = NuevoProyecto("Proyecto " + std::to_string(i));
        if (i == 40) obra = p;
    }
    for (int i = 10; i < 50; ++i) NuevoCalculo(obra, "Calculo " + std::to_string(i));
    const auto aLaVista = [](QAbstractItemView* lista) {
        const auto elegidas = lista->selectionModel()->selectedIndexes();
        return !elegidas.isEmpty() && lista->viewport()->rect().contains(lista->visualRect(elegidas.first()));
    };
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        SCOPED_TRACE(nivel == Nivel::BT ? "low voltage" : "medium voltage");
        proy::VentanaGuardar* w = Ventana(nivel);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        Elegir(Proyectos(w), QStringLiteral("Proyecto 40"));
        Proyectos(w)->scrollTo(Proyectos(w)->currentIndex(), QAbstractItemView::PositionAtTop);
        Elegir(Calculos_(w), QStringLiteral("Calculo 45"));
        Calculos_(w)->scrollTo(Calculos_(w)->currentIndex(), QAbstractItemView::PositionAtTop);
        ASSERT_TRUE(aLaVista(Proyectos(w)));
        ASSERT_TRUE(aLaVista(Calculos_(w)));
        // Rows added below: each list stays scrolled as the user left it.
        const int desplazamientoProyectos = Proyectos(w)->verticalScrollBar()->value();
        const int desplazamientoCalculos = Calculos_(w)->verticalScrollBar()->value();
        ASSERT_GT(desplazamientoProyectos, 0);
        ASSERT_GT(desplazamientoCalculos, 0);
        const QString ultimo = QStringLiteral("Ultimo %1").arg(static_cast<int>(nivel));
        ASSERT_TRUE(proy::Insertar_Proyecto(ultimo));
        ASSERT_TRUE(proy::Insertar_Calculo(obra, ultimo, " ", "baja"));
        EXPECT_EQ(Proyectos(w)->verticalScrollBar()->value(), desplazamientoProyectos);
        EXPECT_EQ(Calculos_(w)->verticalScrollBar()->value(), desplazamientoCalculos);
        // Twenty rows above each picked row, more than the lists show at once.
        for (char letra = 'a'; letra < 'a' + 20; ++letra) {
            const QString sufijo = QStringLiteral("15%1 %2").arg(QLatin1Char(letra)).arg(static_cast<int>(nivel));
            ASSERT_TRUE(proy::Insertar_Proyecto(QStringLiteral("Proyecto ") + sufijo));
            ASSERT_TRUE(proy::Insertar_Calculo(obra, QStringLiteral("Calculo ") + sufijo, " ", "baja"));
        }
        ASSERT_EQ(testsupport::Cantidad_Filas(Proyectos(w)), Contar("SELECT COUNT(*) FROM Proyectos"));
        ASSERT_EQ(testsupport::Cantidad_Filas(Calculos_(w)),
                  Contar("SELECT COUNT(*) FROM CalculosPorProyecto WHERE ProyectoId = ?", {obra}));
        EXPECT_EQ(Elegido(w).proyecto, QStringLiteral("Proyecto 40"));
        EXPECT_EQ(Elegido(w).fila, QStringLiteral("Calculo 45"));
        EXPECT_TRUE(aLaVista(Proyectos(w)));
        EXPECT_TRUE(aLaVista(Calculos_(w)));
        CerrarVentanas();
    }
}

// --- another calculation with the window left open -----------------------------------------

namespace {

// The ways the user begins another calculation of a level while its save
// window stays open.
enum class Start {
    Reiniciar,      // the result screen's Reiniciar
    Menu,           // the main window's menu item of the level
    SalirThenMenu,  // the result screen's Salir, then the menu item
    Reopen,         // Salir, then a calculation of the level reopened from the browser
};

const char* StartName(Start s) {
    switch (s) {
        case Start::Reiniciar:
            return "Reiniciar";
        case Start::Menu:
            return "menu";
        case Start::SalirThenMenu:
            return "Salir, then the menu";
        case Start::Reopen:
            return "reopened from the browser";
    }
    return "?";
}

// What differs between the levels here. Every calculation named lives in
// "Obra B"; "Obra A", first in name order, holds only "Nuevo", never saved.
struct Level {
    Nivel nivel;
    void (MdiMoltrenTarvix2::*menu)();            // a new calculation from the menu
    void (MdiMoltrenTarvix2::*menuAfterSalir)();  // the same, after Salir
    QString resultScreen;                         // the wizard's last screen
    QString earlier;                              // the row the calculation before was saved to
    QString reopened;                             // a saved calculation of the level, which the browser reopens
};

const Level kLevelBT{Nivel::BT,
                     &MdiMoltrenTarvix2::mnuBajaSimplificado_Click,
                     &MdiMoltrenTarvix2::mnuBajaCompleto_Click,
                     QStringLiteral("frmBTPantalla27"),
                     QStringLiteral("Ramal BT"),
                     QStringLiteral("Reabierto BT")};
const Level kLevelMT{Nivel::MT,
                     &MdiMoltrenTarvix2::mnuMedia_Click,
                     &MdiMoltrenTarvix2::mnuMedia_Click,
                     QStringLiteral("frmMTPantallaResultado"),
                     QStringLiteral("Alimentador"),
                     QStringLiteral("Reabierto MT")};

QString SaveQuestion(const QString& calculo, const QString& proyecto) {
    return QStringLiteral("¿Está seguro que desea guardar el cálculo en \"%1\" del proyecto \"%2\"?")
        .arg(calculo, proyecto);
}

// `nivel`: the words that name the level of rows saved by the other level.
QString OverwriteQuestion(const QString& calculo, const QString& proyecto, const QString& nivel = QString()) {
    return QStringLiteral(
               "El cálculo \"%1\" del proyecto \"%2\" contiene datos guardados previamente%3. ¿Desea sobreescribir "
               "dichos datos?")
        .arg(calculo, proyecto, nivel);
}

// A calculation in progress of the level with every screen walked (none
// left to read from a project) and a line of `metres`.
void FillCalculation(Nivel nivel, double metres) {
    for (Formularios::EstadoPantalla* e : Formularios::Pantallas(nivel)) e->bolCargarBD = false;
    if (nivel == Nivel::BT) {
        pt::Llenar_Estado_BT();
        Calculos::BT().dblLongitudBT = metres;
    } else {
        pt::Llenar_Estado_MT();
        Calculos::MT().dblLongitudMT = metres;
    }
}

// The rows FillCalculation's calculation writes, its length given as saved.
std::vector<Fila> RowsOf(Nivel nivel, const QString& metres) {
    std::vector<Fila> filas = nivel == Nivel::BT ? pt::FilasBT() : pt::FilasMT();
    for (Fila& f : filas)
        if (f.dato == QLatin1String("Text1") &&
            (f.formulario == QLatin1String("frmBTPantalla19") || f.formulario == QLatin1String("frmBTPantalla20") ||
             f.formulario == QLatin1String("frmMTPantalla09")))
            f.valor = metres;
    return filas;
}

// The save windows inside the main window. The wizards' first screens are
// replaced by none: starting a calculation only begins it.
class AnotherCalculation : public Guardado {
protected:
    void SetUp() override {
        Guardado::SetUp();
        mdi = std::make_unique<MdiMoltrenTarvix2>();
    }

    void TearDown() override {
        for (Nivel n : {Nivel::BT, Nivel::MT})
            for (PantallaAsistente* p : asistente::Cargadas(n)) asistente::Descargar(p);
        CerrarVentanas();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mdi.reset();
        asistente::Olvidar_Tamanos_Pasos();  // the result screens shown
        Guardado::TearDown();
    }

    void CerrarVentanas() override {
        delete FrmProyectosCalculos::Abierta();
        Guardado::CerrarVentanas();
    }

    // "Obra A" with "Nuevo"; "Obra B" with the saved "Alimentador" (medium
    // voltage), "Ramal BT", "Reabierto BT" (low voltage) and "Reabierto MT".
    void CreateWorks() {
        for (const char* tabla : {"DatosPorCalculo", "CalculosPorProyecto", "Proyectos"})
            ASSERT_TRUE(Sql(std::string("DELETE FROM ") + tabla));
        const int a = NuevoProyecto("Obra A");
        const int b = NuevoProyecto("Obra B");
        NuevoCalculo(a, "Nuevo");
        Guardar_Filas(NuevoCalculo(b, "Alimentador", "Completo", "Media"), pt::FilasMT());
        Guardar_Filas(NuevoCalculo(b, "Ramal BT", "Completo", "Baja"), pt::FilasBT());
        Guardar_Filas(NuevoCalculo(b, "Reabierto BT", "Completo", "Baja"), {{"frmBTPantalla03", "Option1", "1"}});
        Guardar_Filas(NuevoCalculo(b, "Reabierto MT", "Completo", "Media"), {{"frmMTPantalla01", "Option1", "1"}});
    }

    int Id(const QString& proyecto, const QString& calculo) const {
        return static_cast<int>(
            Contar("SELECT CalculoId FROM CalculosPorProyecto c JOIN Proyectos p ON p.ProyectoId = c.ProyectoId "
                   "WHERE p.pro_Nombre = ? AND c.cal_Nombre = ?",
                   {proyecto.toStdString(), calculo.toStdString()}));
    }

    // The saved rows of every calculation of the store, by identifier.
    std::map<int, std::vector<Fila>> EveryRow() const {
        std::map<int, std::vector<Fila>> filas;
        tdb::Recordset rs = Consulta("SELECT CalculoId FROM CalculosPorProyecto");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const int id = static_cast<int>(rs.get("CalculoId").toInt64());
            filas[id] = Filas(id);
        }
        return filas;
    }

    // Clicks a button of the level's last screen, shown for the purpose.
    void ClickResultScreen(const Level& l, const char* boton) {
        PantallaAsistente* p = asistente::Mostrar(l.resultScreen);
        ASSERT_NE(p, nullptr);
        auto* b = p->findChild<BotonImagen*>(QLatin1String(boton));
        ASSERT_NE(b, nullptr) << boton;
        b->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Reopens a calculation of "Obra B" with the browser's Abrir.
    void Reopen(const QString& calculo) {
        FrmProyectosCalculos* b = FrmProyectosCalculos::Mostrar();
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(testsupport::Elegir(testsupport::Lista_Proyectos(b), QStringLiteral("Obra B")));
        ASSERT_TRUE(testsupport::Elegir(testsupport::Lista_Calculos(b), calculo));
        b->findChild<BotonImagen*>(QStringLiteral("imgAbrir"))->click();  // Sí
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void StartAnother(const Level& l, Start way) {
        switch (way) {
            case Start::Reiniciar:
                ClickResultScreen(l, "imgReiniciar");
                break;
            case Start::Menu:
                (mdi.get()->*l.menu)();
                break;
            case Start::SalirThenMenu:
                ClickResultScreen(l, "imgSalir");
                (mdi.get()->*l.menuAfterSalir)();
                break;
            case Start::Reopen:
                ClickResultScreen(l, "imgSalir");
                Reopen(l.reopened);
                break;
        }
    }

    std::unique_ptr<MdiMoltrenTarvix2> mdi;

private:
    ventanas::Sustituto aviso_{QStringLiteral("frmBTPantalla02"), [] {}};
    ventanas::Sustituto instalacion_{QStringLiteral("frmBTPantalla03"), [] {}};
    ventanas::Sustituto media_{QStringLiteral("frmMTPantalla01"), [] {}};
    asistente::Sustituto pantallaAviso_{QStringLiteral("frmBTPantalla02"), {}};
    asistente::Sustituto pantallaInstalacion_{QStringLiteral("frmBTPantalla03"), {}};
    asistente::Sustituto pantallaMedia_{QStringLiteral("frmMTPantalla01"), {}};
};

}  // namespace

// Another calculation of the level, begun in any way while the save window
// is open, starts the window as it opens: a calculation reopened from the
// browser on its row, chosen and recorded; any other on the first project
// with no row chosen and nothing recorded. The new calculation's Guardar
// answered with the default Sí, Sí neither names nor writes the row the
// calculation before was saved to (a 120 m line kept from a 90 m one).
TEST_F(AnotherCalculation, AnOpenWindowStartsAfreshWithTheNewCalculation) {
    for (const Level* l : {&kLevelBT, &kLevelMT}) {
        for (Start way : {Start::Reiniciar, Start::Menu, Start::SalirThenMenu, Start::Reopen}) {
            SCOPED_TRACE(std::string(l->nivel == Nivel::BT ? "low voltage, " : "medium voltage, ") + StartName(way));
            pt::LimpiarEstado();
            CreateWorks();
            const int earlier = Id(QStringLiteral("Obra B"), l->earlier);
            // The calculation before: 120 m, saved to its row.
            FillCalculation(l->nivel, 120);
            proy::VentanaGuardar* w = Ventana(l->nivel);
            ASSERT_NE(w, nullptr);
            Elegir(Proyectos(w), QStringLiteral("Obra B"));
            Elegir(Calculos_(w), l->earlier);
            g.mensajes.clear();
            Guardar(w);
            ASSERT_EQ(Textos().value(2), kGuardado);
            ASSERT_EQ(Filas(earlier), RowsOf(l->nivel, QStringLiteral("120")));
            ASSERT_EQ(Elegido(w), Eleccion_De(l->nivel, QStringLiteral("Obra B"), l->earlier, earlier));

            g.mensajes.clear();
            StartAnother(*l, way);
            ASSERT_EQ(Ventana(l->nivel), w) << "the same window, still open";
            const bool reopened = way == Start::Reopen;
            const QString proyecto = reopened ? QStringLiteral("Obra B") : QStringLiteral("Obra A");
            const QString calculo = reopened ? l->reopened : QStringLiteral("Nuevo");
            const int target = Id(proyecto, calculo);
            // Nothing said but the browser's question.
            EXPECT_EQ(Textos(), reopened ? QStringList{QStringLiteral("¿Está seguro que desea abrir el cálculo \"%1\" "
                                                                      "del proyecto \"Obra B\"?")
                                                           .arg(l->reopened)}
                                         : QStringList{});
            EXPECT_EQ(Elegido(w),
                      reopened ? Eleccion_De(l->nivel, proyecto, calculo, target) : Solo_Proyecto(proyecto));
            EXPECT_EQ(testsupport::Textos_Filas(Calculos_(w)),
                      reopened ? (QStringList{"Alimentador", "Ramal BT", "Reabierto BT", "Reabierto MT"})
                               : QStringList{"Nuevo"});

            // The new calculation: 90 m, saved with the default answers.
            FillCalculation(l->nivel, 90);
            g.mensajes.clear();
            Guardar(w);
            QStringList dichos{SaveQuestion(calculo, proyecto)};
            if (reopened) dichos << OverwriteQuestion(calculo, proyecto);
            dichos << kGuardado;
            EXPECT_EQ(Textos(), dichos);
            EXPECT_EQ(Filas(target), RowsOf(l->nivel, QStringLiteral("90")));
            EXPECT_EQ(Filas(earlier), RowsOf(l->nivel, QStringLiteral("120")));
            CerrarVentanas();
        }
    }
}

// A hurried user answers every box with Return. The calculation in
// progress saved again is Return, Return; after another calculation begins
// in any way with the save window open, Return, Return writes only into a
// reopened calculation (the one in progress); a new one leaves the first
// project's first row, a saved low-voltage "Alumbrado" of 50 m, and every
// other calculation as they were.
TEST_F(AnotherCalculation, AHurriedSaveReplacesOnlyTheCalculationInProgress) {
    g.answerDefault = true;
    const QString obraA = QStringLiteral("Obra A");
    const QString obraB = QStringLiteral("Obra B");
    for (const Level* l : {&kLevelBT, &kLevelMT}) {
        for (Start way : {Start::Reiniciar, Start::Menu, Start::SalirThenMenu, Start::Reopen}) {
            SCOPED_TRACE(std::string(l->nivel == Nivel::BT ? "low voltage, " : "medium voltage, ") + StartName(way));
            pt::LimpiarEstado();
            CreateWorks();
            const int obraAId =
                static_cast<int>(Contar("SELECT ProyectoId FROM Proyectos WHERE pro_Nombre = 'Obra A'"));
            Guardar_Filas(NuevoCalculo(obraAId, "Alumbrado", "Completo", "Baja"), RowsOf(Nivel::BT, "50"));
            const int earlier = Id(obraB, l->earlier);

            // The calculation before: saved to its row (Sí, Sí), then changed
            // and saved there again with Return, Return.
            FillCalculation(l->nivel, 120);
            proy::VentanaGuardar* w = Ventana(l->nivel);
            ASSERT_NE(w, nullptr);
            Elegir(Proyectos(w), obraB);
            Elegir(Calculos_(w), l->earlier);
            g.respuestas = {Respuesta::Si, Respuesta::Si};
            Guardar(w);
            ASSERT_EQ(Filas(earlier), RowsOf(l->nivel, QStringLiteral("120")));
            FillCalculation(l->nivel, 125);
            g.mensajes.clear();
            Guardar(w);
            EXPECT_EQ(Textos(),
                      (QStringList{SaveQuestion(l->earlier, obraB), OverwriteQuestion(l->earlier, obraB), kGuardado}));
            EXPECT_EQ(Filas(earlier), RowsOf(l->nivel, QStringLiteral("125")));

            const auto antes = EveryRow();
            StartAnother(*l, way);
            ASSERT_EQ(Ventana(l->nivel), w);
            FillCalculation(l->nivel, 90);
            g.mensajes.clear();
            Guardar(w);
            auto esperadas = antes;
            if (way == Start::Reopen) {
                esperadas[Id(obraB, l->reopened)] = RowsOf(l->nivel, QStringLiteral("90"));
                EXPECT_EQ(Textos(), (QStringList{SaveQuestion(l->reopened, obraB),
                                                 OverwriteQuestion(l->reopened, obraB), kGuardado}));
            } else {
                const QString nivel = l->nivel == Nivel::MT ? QStringLiteral(" de baja tensión") : QString();
                const QString alumbrado = QStringLiteral("Alumbrado");
                EXPECT_EQ(Textos(),
                          (QStringList{SaveQuestion(alumbrado, obraA), OverwriteQuestion(alumbrado, obraA, nivel)}));
            }
            EXPECT_EQ(EveryRow(), esperadas);
            CerrarVentanas();
        }
    }
}

// Only the window of the level that begins another calculation starts
// again; the other level's keeps the row its user picked. Within one
// calculation a window shown again keeps the row picked, and a row picked
// and saved to in the new calculation stays chosen.
TEST_F(AnotherCalculation, OnlyTheWindowOfThatLevelStartsAgain) {
    CreateWorks();
    pt::Llenar_Estado_BT();
    pt::Llenar_Estado_MT();
    const QString obraB = QStringLiteral("Obra B");
    for (const Level* l : {&kLevelBT, &kLevelMT}) {
        SCOPED_TRACE(l->nivel == Nivel::BT ? "low voltage" : "medium voltage");
        const Level& otro = l->nivel == Nivel::BT ? kLevelMT : kLevelBT;
        proy::VentanaGuardar* propia = Ventana(l->nivel);
        proy::VentanaGuardar* ajena = Ventana(otro.nivel);
        ASSERT_NE(propia, nullptr);
        ASSERT_NE(ajena, nullptr);
        for (proy::VentanaGuardar* w : {propia, ajena}) {
            Elegir(Proyectos(w), obraB);
            Elegir(Calculos_(w), l->earlier);
        }
        const Eleccion elegida = Eleccion_De(l->nivel, obraB, l->earlier, Id(obraB, l->earlier));
        const Eleccion elegidaAjena = Eleccion_De(otro.nivel, obraB, l->earlier, Id(obraB, l->earlier));
        // Shown again within the calculation: as the user left it.
        ASSERT_EQ(Ventana(l->nivel), propia);
        EXPECT_EQ(Elegido(propia), elegida);

        (mdi.get()->*l->menu)();
        EXPECT_EQ(Elegido(propia), Solo_Proyecto(QStringLiteral("Obra A")));
        EXPECT_EQ(Elegido(ajena), elegidaAjena);

        // In the new calculation the row picked and saved to stays chosen.
        FillCalculation(l->nivel, 90);
        Elegir(Proyectos(propia), obraB);
        Elegir(Calculos_(propia), l->reopened);
        g.mensajes.clear();
        Guardar(propia);
        ASSERT_EQ(Textos().value(2), kGuardado);
        const Eleccion guardada = Eleccion_De(l->nivel, obraB, l->reopened, Id(obraB, l->reopened));
        EXPECT_EQ(Elegido(propia), guardada);
        ASSERT_EQ(Ventana(l->nivel), propia);
        EXPECT_EQ(Elegido(propia), guardada);
        EXPECT_EQ(Filas(Id(obraB, l->reopened)), RowsOf(l->nivel, QStringLiteral("90")));
        CerrarVentanas();
    }
}

// Starting again does not repeat the opening's word on a store without
// projects (the user is elsewhere; the empty list and Guardar say it), and
// closes a name frame left open; a store that cannot be read is said as the
// store says it.
TEST_F(AnotherCalculation, StartingAgainRepeatsNoWordOfAnEmptyStore) {
    const QString sinProyectos = QStringLiteral("No existen proyectos guardados previamente.");
    for (const Level* l : {&kLevelBT, &kLevelMT}) {
        SCOPED_TRACE(l->nivel == Nivel::BT ? "low voltage" : "medium voltage");
        g.mensajes.clear();
        proy::VentanaGuardar* w = Ventana(l->nivel);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(Textos(), QStringList{sinProyectos});
        Menu(w, "ProyectoNuevo");
        Nombre(w)->setText(QStringLiteral("Obra C"));
        g.mensajes.clear();
        (mdi.get()->*l->menu)();
        EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();
        EXPECT_FALSE(Nombre(w)->isEnabled());
        EXPECT_TRUE(Nombre(w)->text().isEmpty());
        EXPECT_TRUE(w->strOperacion().isEmpty());
        EXPECT_TRUE(Proyectos(w)->isEnabled());
        EXPECT_EQ(testsupport::Cantidad_Filas(Proyectos(w)), 0);
        EXPECT_TRUE(Proyectos_En_Base().isEmpty());
        CerrarVentanas();
    }

    NuevoProyecto("Obra A");
    proy::VentanaGuardar* w = Ventana(Nivel::MT);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(testsupport::Cantidad_Filas(Proyectos(w)), 1);
    std::filesystem::remove(Base());
    g.mensajes.clear();
    mdi->mnuMedia_Click();
    ASSERT_EQ(g.mensajes.size(), 1u) << Textos().join(" | ").toStdString();
    EXPECT_TRUE(Textos()[0].contains(QStringLiteral("Proyectos.db")));
    EXPECT_EQ(testsupport::Cantidad_Filas(Proyectos(w)), 0);
    EXPECT_FALSE(std::filesystem::exists(Base()));
}
