// Shared fixture of the project-store tests: a temporary program folder with
// a fresh Proyectos.db built from the program's schema, recorded message boxes,
// and the wizard state cleared before and after every test.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QString>
#include <string>
#include <vector>

#include "AccesoBD.h"
#include "AppTestSupport.h"
#include "BaseProyectos.h"
#include "Calculos.h"
#include "Database.h"
#include "Formularios.h"
#include "General.h"
#include "Mensajes.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace pt {

// Ends both calculations, replaces the four shared structures with default-built ones, then resets
// each screen of both levels. SetUp and TearDown both call it, because this state lives for the
// whole run and would otherwise pass from one test to the next.
inline void LimpiarEstado() {
    General::Finalizar_Calculo_BT();
    General::Finalizar_Calculo_MT();
    General::BT() = General::EstadoBT{};
    General::MT() = General::EstadoMT{};
    Calculos::BT() = Calculos::ValoresBT{};
    Calculos::MT() = Calculos::ValoresMT{};
    for (auto nivel : {Formularios::Nivel::BT, Formularios::Nivel::MT})
        for (Formularios::EstadoPantalla* e : Formularios::Pantallas(nivel)) {
            // The screen's own definition lists the ids to zero, so a value added to a screen is
            // covered without a change here. Restablecer runs afterwards, so whatever it sets has
            // the last word over these zeros.
            for (const auto& v : e->Definicion().valores) e->Asignar(v.datoId, 0);
            e->Restablecer();
            e->bolVisitado = false;
            e->bolCargarBD = false;
        }
}

// One saved row.
struct Fila {
    // The three fields are plain text and the defaulted equality compares them exactly: "2.5" and
    // "2.50" are different rows.
    QString formulario;
    QString dato;
    QString valor;
    bool operator==(const Fila&) const = default;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Fila. A failed
// comparison then shows rows such as frmBTPantalla16/Text1='400'.
inline std::ostream& operator<<(std::ostream& os, const Fila& f) {
    return os << f.formulario.toStdString() << "/" << f.dato.toStdString() << "='" << f.valor.toStdString() << "'";
}

// The helpers that touch the store open their own connection on each call, so no connection is
// held here between a helper and the program code under test.
class Almacen : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        OlvidarEstadoDeLaBase();
        // A failed assertion leaves SetUp at once and GoogleTest skips the test body, but TearDown
        // still runs.
        ASSERT_TRUE(testsupport::CrearBaseProyectos());
        LimpiarEstado();
    }

    void TearDown() override {
        // Windows go first, while the state they were working with is still in place; a derived
        // fixture overrides this hook to close its own.
        CerrarVentanas();
        // Objects released with deleteLater die only when this event is delivered. Sending it
        // here, with nullptr for every receiver, destroys them before the state is cleared, so
        // anything they write on the way out is cleared too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LimpiarEstado();
        OlvidarEstadoDeLaBase();
        // A test may have switched the default locale, which is global to the process.
        QLocale::setDefault(QLocale::c());
    }

    // What the program keeps about its databases for the whole run (files
    // found damaged, the busy wait of a user action) goes back to a new run's.
    static void OlvidarEstadoDeLaBase() {
        testsupport::OlvidarBasesDanadas();
        tdb::resetBusyWaits();
    }

    // Closes the windows a test left open.
    virtual void CerrarVentanas() {}

    std::filesystem::path Base() const { return tmp.path() / "Proyectos.db"; }

    // Runs SQL on the temporary store (fixtures and checks).
    bool Sql(const std::string& sql, const tdb::Params& p = {}) const {
        // The connection is local to the call, so it is gone by the time the caller goes on to run
        // program code or another helper.
        tdb::Connection c;
        // Short-circuit order matters: SinDurabilidad needs an open connection, and the statement
        // runs only if both steps succeed. A false result therefore covers a failed open, a failed
        // setting or a failed statement.
        if (!c.open(Base(), tdb::OpenMode::ReadWrite) || !testsupport::SinDurabilidad(c)) return false;
        return c.execute(sql, p);
    }

    // The result of the query is not passed on: if the open fails, the caller gets a default-built
    // recordset. Callers read the rows after the connection has gone.
    tdb::Recordset Consulta(const std::string& sql, const tdb::Params& p = {}) const {
        tdb::Connection c;
        tdb::Recordset rs;
        if (c.open(Base(), tdb::OpenMode::ReadWrite)) c.query(sql, p, rs);
        return rs;
    }

    // Returns the first field of the first row, so it serves for ids as well as counts. A COUNT
    // query with no matches still yields one row and gives 0, while a plain SELECT with no matches
    // gives -1.
    long long Contar(const std::string& sql, const tdb::Params& p = {}) const {
        tdb::Recordset rs = Consulta(sql, p);
        if (rs.recordCount() == 0) return -1;
        rs.moveFirst();
        return rs.field(0)->toInt64();
    }

    // Every saved row of a calculation, in the order written.
    std::vector<Fila> Filas(int calculoId) const {
        std::vector<Fila> out;
        // Comparing two vectors of Fila depends on position, and SQL promises no order without
        // ORDER BY; sorting by rowid lets the result be set against FilasBT or FilasMT.
        tdb::Recordset rs = Consulta(
            "SELECT FormularioId, DatoId, Valor FROM DatosPorCalculo WHERE CalculoId = ? ORDER BY rowid", {calculoId});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out.push_back({QString::fromStdString(rs.get("FormularioId").toString()),
                           QString::fromStdString(rs.get("DatoId").toString()),
                           QString::fromStdString(rs.get("Valor").toString())});
        return out;
    }

    // The new id is found by looking the name up again, so the name should be unique within the
    // store. If the insert fails and no such project exists, the result is -1.
    int NuevoProyecto(const std::string& nombre) const {
        // The parameter ?1 is bound once and used twice, so the key column is always the folded
        // form of the same name.
        Sql("INSERT INTO Proyectos (pro_Nombre, pro_NombreClave, pro_Fecha) VALUES (?1, fold(?1), '01/02/2023')",
            {nombre});
        return static_cast<int>(Contar("SELECT ProyectoId FROM Proyectos WHERE pro_Nombre = ?", {nombre}));
    }

    // The id is looked up by project and name together, so two projects can each hold a
    // calculation of the same name, but within one project the name should be unique.
    int NuevoCalculo(int proyecto, const std::string& nombre, const std::string& tipo = " ",
                     const std::string& tension = "baja") const {
        Sql("INSERT INTO CalculosPorProyecto (ProyectoId, cal_Nombre, cal_NombreClave, cal_Tipo, cal_Tension, "
            "cal_Fecha) VALUES (?1, ?2, fold(?2), ?3, ?4, '01/02/2023')",
            {proyecto, nombre, tipo, tension});
        return static_cast<int>(
            Contar("SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ? AND "
                   "cal_Nombre = ?",
                   {proyecto, nombre}));
    }

    // Inserts straight into the table, without going through the screens, one statement per row.
    // Vector order becomes row order, which is what Filas reads back.
    void Guardar_Filas(int calculoId, const std::vector<Fila>& filas) const {
        for (const auto& f : filas)
            Sql("INSERT INTO DatosPorCalculo (CalculoId, FormularioId, DatoId, Valor) VALUES (?, ?, ?, ?)",
                {calculoId, f.formulario.toStdString(), f.dato.toStdString(), f.valor.toStdString()});
    }

    QStringList Textos() const { return g.textos(); }

    // Declared before the recorder, so it is built first and destroyed last; the folder already
    // exists when SetUp creates the database.
    testsupport::CarpetaTemporal tmp;
    // As a member it lasts from before SetUp until after TearDown, so messages raised while
    // windows close are still recorded.
    msg::Grabador g;
};

// --- a calculation in progress with every screen visited -------------------------

// Every row a low-voltage calculation with all 18 screens visited writes, in
// order, for the values Llenar_Estado_BT sets.
inline const std::vector<Fila>& FilasBT() {
    // Built once, on the first call, and shared afterwards. The rows mix kept indices with values
    // from Calculos::BT(): "400" in frmBTPantalla16/Text1 goes with dblTensionRedBT = 400. A
    // change to such a row needs the same change in Llenar_Estado_BT, and row order counts.
    static const std::vector<Fila> f = {
        {"frmBTPantalla03", "Option1", "2"},
        {"frmBTPantalla03", "Option2", "3"},
        {"frmBTPantalla04", "Option1", "1"},
        {"frmBTPantalla05", "Option1", "4"},
        {"frmBTPantalla08", "Option1", "2"},
        {"frmBTPantalla11", "Option1", "3"},
        {"frmBTPantalla12", "Option1", "1"},
        {"frmBTPantalla13", "Option1", "1"},
        {"frmBTPantallaCondicionesUtilizacion", "Combo1", "1"},
        {"frmBTPantallaCondicionesUtilizacion", "Combo2", "2"},
        {"frmBTPantallaCondicionesUtilizacion", "Combo3", "3"},
        {"frmBTPantallaCondicionesUtilizacion", "Combo4", "0"},
        {"frmBTPantallaCondicionesUtilizacion", "Combo5", "1"},
        {"frmBTPantallaCondicionesUtilizacion", "Combo6", "7"},
        {"frmBTPantalla14", "Col", "0"},
        {"frmBTPantalla14", "Row", "12"},
        {"frmBTPantalla16", "Combo1", "25"},
        {"frmBTPantalla16", "Combo2", "12.5"},
        {"frmBTPantalla16", "Combo3", "8.75"},
        {"frmBTPantalla16", "Option1", "5"},
        {"frmBTPantalla16", "Option2", "1"},
        {"frmBTPantalla16", "Option3", "2"},
        {"frmBTPantalla16", "Option4", "1"},
        {"frmBTPantalla16", "Option5", "1"},
        {"frmBTPantalla16", "Option6", "6"},
        {"frmBTPantalla16", "Text1", "400"},
        {"frmBTPantalla16", "Text2", "63"},
        {"frmBTPantalla16", "Text3", "20"},
        {"frmBTPantalla17", "Check1", "1"},
        {"frmBTPantalla17", "Check2", "1"},
        {"frmBTPantalla17", "Option1", "1"},
        {"frmBTPantalla17", "Text1", "85"},
        {"frmBTPantalla17", "Text2", "45.6"},
        {"frmBTPantalla17", "Text3", "25000"},
        {"frmBTPantalla17", "Text4", "15493.5"},
        {"frmBTPantalla17", "Text5", "29411.76"},
        {"frmBTPantalla17", "Text6", "33"},
        {"frmBTPantalla17", "Text7", "5.5"},
        {"frmBTPantalla17", "Text8", "6"},
        {"frmBTPantallaMotorElectrico", "Option1", "1"},
        {"frmBTPantallaMotorElectrico", "Option2", "2"},
        {"frmBTPantallaMotorElectrico", "Option3", "1"},
        {"frmBTPantallaMotorElectrico", "Text1", "85"},
        {"frmBTPantallaMotorElectrico", "Text2", "30"},
        {"frmBTPantallaMotorElectrico", "Text3", "30"},
        {"frmBTPantallaMotorElectrico", "Text4", "30"},
        {"frmBTPantallaMotorElectrico", "Text5", "92"},
        {"frmBTPantalla19", "Check1", "1"},
        {"frmBTPantalla19", "Check2", "0"},
        {"frmBTPantalla19", "Combo1", "6"},
        {"frmBTPantalla19", "Combo2", "1"},
        {"frmBTPantalla19", "Combo3", "0"},
        {"frmBTPantalla19", "Combo4", "2"},
        {"frmBTPantalla19", "Combo5", "3"},
        {"frmBTPantalla19", "Option1", "1"},
        {"frmBTPantalla19", "Text1", "120.5"},
        {"frmBTPantalla20", "Check1", "1"},
        {"frmBTPantalla20", "Combo1", "2"},
        {"frmBTPantalla20", "Combo2", "3"},
        {"frmBTPantalla20", "Combo3", "1"},
        {"frmBTPantalla20", "Combo4", "1"},
        {"frmBTPantalla20", "Combo5", "0"},
        {"frmBTPantalla20", "Option1", "0"},
        {"frmBTPantalla20", "Text1", "120.5"},
        {"frmBTPantalla21", "Combo1", "0"},
        {"frmBTPantalla21", "Combo2", "2"},
        {"frmBTPantalla21", "Combo3", "1"},
        {"frmBTPantalla21", "Combo4", "3"},
        {"frmBTPantalla21", "Option1", "4"},
        {"frmBTPantalla21", "_Option2", "1"},
        {"frmBTPantallaCaidaTensionAdmisible", "Text1", "2.5"},
        {"frmBTPantallaCaidaTensionAdmisible", "Text2", "15"},
        {"frmBTPantalla23", "Text1", "75"},
        {"frmBTPantalla23", "Text2", "8760"},
        {"frmBTPantalla23", "Text3", "0.125"},
        {"frmBTPantalla24", "Combo1", "2"},
        {"frmBTPantalla24", "Combo2", "1"},
        {"frmBTPantalla24", "Combo3", "3"},
        {"frmBTPantalla24", "Combo4", "0"},
        {"frmBTPantalla24", "Text1", "40"},
        {"frmBTPantalla24", "Text2", "1.5"},
        {"frmBTPantalla24", "Text3", "30"},
    };
    return f;
}

// The medium-voltage counterpart, paired with Llenar_Estado_MT. A value that does not apply is
// expected as a single space, not as an empty text or "0", as in Combo2 and Text1 of
// frmMTPantalla06.
inline const std::vector<Fila>& FilasMT() {
    static const std::vector<Fila> f = {
        {"frmMTPantalla01", "Option1", "1"},
        {"frmMTPantalla01", "Option2", "1"},
        {"frmMTPantalla02", "Option1", "2"},
        {"frmMTPantalla03", "Option1", "3"},
        {"frmMTPantalla04", "Col", "0"},
        {"frmMTPantalla04", "Row", "5"},
        {"frmMTPantalla06", "Combo1", "20"},
        {"frmMTPantalla06", "Combo2", " "},
        {"frmMTPantalla06", "Combo3", "6.3"},
        {"frmMTPantalla06", "Option1", "2"},
        {"frmMTPantalla06", "Option2", "0"},
        {"frmMTPantalla06", "Option3", "1"},
        {"frmMTPantalla06", "Option4", "0"},
        {"frmMTPantalla06", "Option5", "1"},
        {"frmMTPantalla06", "Option6", "6"},
        {"frmMTPantalla06", "Text1", " "},
        {"frmMTPantalla06", "Text2", "200"},
        {"frmMTPantalla06", "Text3", "100"},
        {"frmMTPantalla07", "Check1", "0"},
        {"frmMTPantalla07", "Check2", "1"},
        {"frmMTPantalla07", "Option1", "0"},
        {"frmMTPantalla07", "Text1", "90"},
        {"frmMTPantalla07", "Text2", "120"},
        {"frmMTPantalla07", "Text3", "1500000"},
        {"frmMTPantalla07", "Text4", "726636.1"},
        {"frmMTPantalla07", "Text5", "1666666.7"},
        {"frmMTPantalla07", "Text6", "0"},
        {"frmMTPantalla07", "Text7", "0"},
        {"frmMTPantalla07", "Text8", "5"},
        {"frmMTPantallaMotorElectrico", "Option1", "0"},
        {"frmMTPantallaMotorElectrico", "Option2", "1"},
        {"frmMTPantallaMotorElectrico", "Option3", "2"},
        {"frmMTPantallaMotorElectrico", "Text1", "90"},
        {"frmMTPantallaMotorElectrico", "Text2", "2000"},
        {"frmMTPantallaMotorElectrico", "Text3", "2000"},
        {"frmMTPantallaMotorElectrico", "Text4", "2000"},
        {"frmMTPantallaMotorElectrico", "Text5", "95.5"},
        {"frmMTPantalla09", "Check1", "0"},
        {"frmMTPantalla09", "Combo1", "6"},
        {"frmMTPantalla09", "Combo2", "2"},
        {"frmMTPantalla09", "Combo3", "0"},
        {"frmMTPantalla09", "Combo4", "1"},
        {"frmMTPantalla09", "Combo5", "0"},
        {"frmMTPantalla09", "ComboPE", "-1"},
        {"frmMTPantalla09", "ComboKV", "2"},
        {"frmMTPantalla09", "Text1", "850"},
        {"frmMTPantallaAgrupamiento", "Combo1", "1"},
        {"frmMTPantallaAgrupamiento", "Combo2", "0"},
        {"frmMTPantallaAgrupamiento", "Combo3", "2"},
        {"frmMTPantallaAgrupamiento", "Combo4", "1"},
        {"frmMTPantallaAgrupamiento", "Option1", "3"},
        {"frmMTPantallaAgrupamiento", "_Option2", "0"},
        {"frmMTPantallaCaidaTensionAdmisible", "Text1", "3"},
        {"frmMTPantallaCaidaTensionAdmisible", "Text2", "12.5"},
    };
    return f;
}

// Kept values from the table above (keys the screen keeps as indices).
inline void Guardar_Indices(const std::vector<Fila>& filas) {
    for (const auto& f : filas) {
        // Looked up anew for each row, since the table mixes screens; a row whose screen is not
        // found is skipped.
        Formularios::EstadoPantalla* e = Formularios::Buscar_Pantalla(f.formulario);
        // Tiene lets through only the ids the screen keeps itself; the others must come from the
        // Calculos values. Row "12" of frmBTPantalla14 is stored as 12 and "-1" as -1, but toInt
        // gives 0 for text that is no integer, such as "12.5".
        if (e && e->Tiene(f.dato)) e->Asignar(f.dato, f.valor.toInt());
    }
}

// Sets only the flag and leaves the values alone, so they have to be filled in separately.
inline void Visitar_Todas(Formularios::Nivel nivel) {
    for (Formularios::EstadoPantalla* e : Formularios::Pantallas(nivel)) e->bolVisitado = true;
}

// A low-voltage calculation in progress whose 18 screens were all visited.
inline void Llenar_Estado_BT() {
    Guardar_Indices(FilasBT());
    // The reference is essential: a plain auto would fill a local copy and leave the shared values
    // untouched.
    auto& v = Calculos::BT();
    v.dblCapacidadRupturaBT = 25;
    v.dblIccTrifasicaBT = 12.5;
    v.dblIccMonofasicaBT = 8.75;
    v.dblTensionRedBT = 400;
    v.dblCorrienteProteccionBT = 63;
    v.dblTiempoProteccionBT = 20;
    // One value can feed several rows: 85 is expected in Text1 of both frmBTPantalla17 and
    // frmBTPantallaMotorElectrico.
    v.dblFactorPotenciaBT = 85;
    v.dblCorrienteBT = 45.6;
    v.dblPotenciaActivaBT = 25000;
    v.dblPotenciaReactivaBT = 15493.5;
    // The figures agree with each other: 25000 / 0.85 = 29411.76.
    v.dblPotenciaAparenteBT = 29411.76;
    v.dblArmonica3BT = 33;
    v.dblArmonica9BT = 5.5;
    v.dblVecesArranqueBT = 6;
    // Expected three times, in Text2, Text3 and Text4 of frmBTPantallaMotorElectrico.
    v.dblPotenciaEjeBT = 30;
    v.intRendimientoBT = 92;
    // Expected in Text1 of both frmBTPantalla19 and frmBTPantalla20.
    v.dblLongitudBT = 120.5;
    v.dblCaidaTensionBT = 2.5;
    v.dblCaidaTensionArranqueBT = 15;
    v.dblFactorCargaBT = 75;
    v.dblHorasUtilizacionBT = 8760;
    v.dblCostoEnergiaBT = 0.125;
    v.dblLongitudVanoBT = 40;
    v.dblDiferenciaAlturaBT = 1.5;
    v.dblAnguloRiendaBT = 30;
    Visitar_Todas(Formularios::Nivel::BT);
}

// A medium-voltage calculation in progress whose 10 screens were all
// visited; the typed voltage and the three-phase current do not apply.
inline void Llenar_Estado_MT() {
    Guardar_Indices(FilasMT());
    auto& v = Calculos::MT();
    v.dblCapacidadRupturaMT = 20;
    // Set although it does not apply: FilasMT expects " " in Combo2, so a store that wrote 9.9
    // would fail the comparison. The same holds for 13200 below and Text1.
    v.dblIccTrifasicaMT = 9.9;
    v.dblIccMonofasicaMT = 6.3;
    v.dblTensionRedMT = 13200;
    v.dblCorrienteProteccionMT = 200;
    v.dblTiempoProteccionMT = 100;
    v.dblFactorPotenciaMT = 90;
    v.dblCorrienteMT = 120;
    v.dblPotenciaActivaMT = 1500000;
    v.dblPotenciaReactivaMT = 726636.1;
    // Consistent with the power and factor above: 1500000 / 0.9 = 1666666.7.
    v.dblPotenciaAparenteMT = 1666666.7;
    v.dblVecesArranqueMT = 5;
    v.dblPotenciaEjeMT = 2000;
    v.dblRendimientoMT = 95.5;
    v.dblLongitudMT = 850;
    v.dblCaidaTensionMT = 3;
    v.dblCaidaTensionArranqueMT = 12.5;
    Visitar_Todas(Formularios::Nivel::MT);
}

// A toolbar choice of a save window by its key ("ProyectoNuevo", ...).
inline void Menu(QWidget* w, const char* clave) {
    QAction* a = w->findChild<QAction*>(QLatin1String(clave));
    // ASSERT_NE returns from this function only; the caller carries on with the failure recorded.
    ASSERT_NE(a, nullptr) << clave;
    a->trigger();
}

// Opens a save window's name frame with a toolbar choice, types and
// confirms.
inline void Nombrar(QWidget* w, const char* clave, const QString& nombre) {
    Menu(w, clave);
    auto* caja = w->findChild<QLineEdit*>(QStringLiteral("txtNombre"));
    // The box has to be enabled by the toolbar choice just made, so this also checks that the
    // choice opened the name frame.
    ASSERT_TRUE(caja && caja->isEnabled()) << clave;
    caja->setText(nombre);
    // click() does nothing on a disabled button, so the text is set first in case the button
    // depends on it.
    w->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
}

}  // namespace pt
