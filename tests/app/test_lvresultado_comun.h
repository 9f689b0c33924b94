// Shared pieces of the tests of the low-voltage result and closing steps: an
// engine object with rows chosen by the test, and a fixture with the main
// window, a message recorder, a temporary program folder holding a copy of
// the shipped Cables.db, and helpers that show a step and find its controls.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "AccesoBD.h"
#include "AppTestSupport.h"
#include "Calculos.h"
#include "Component.h"
#include "Formularios.h"
#include "General.h"
#include "Mensajes.h"
#include "NullCalc.h"
#include "asistente.h"
#include "botonimagen.h"
#include "frmbtpantallamotorelectrico.h"
#include "mdimoltrentarvix2.h"
#include "pantallaasistente.h"

namespace lvr {

// An engine whose section and efficiency results the test sets.
class MotorFalso : public NullCalc {
public:
    using Fila = std::array<float, 5>;  // items 1..5
    std::vector<Fila> filas;
    float ideal = 0;
    std::optional<Fila> neutro;
    float cc = 0;
    float ccn = 0;
    std::string resultado = "Intensidad";
    std::string observaciones;
    std::string error;
    float armonicas = 1;                           // the four-core cable's derating for its loaded neutral
    std::vector<std::array<float, 4>> eficiencia;  // rows of the efficiency comparison
    std::string errorEficiencia;

    std::vector<std::int32_t> motorElectrico;  // every MotorElectrico sent
    int calculos = 0;
    int calculosEficiencia = 0;
    std::optional<float> dul;
    std::optional<float> duar;
    std::string descrip;

    bool put_MotorElectrico(std::int32_t v) override {
        motorElectrico.push_back(v);
        return true;
    }
    bool put_DUL(float v) override {
        dul = v;
        return true;
    }
    bool put_DUAR(float v) override {
        duar = v;
        return true;
    }
    void CalcularSecciones(bool) override {
        ++calculos;
        descrip = error;
    }
    void CalcularEficienciaEnergetica() override {
        ++calculosEficiencia;
        descrip = errorEficiencia;
    }
    std::string get_DescripError() const override { return descrip; }
    std::string get_ResultadoSeccion() const override { return error.empty() ? resultado : std::string(); }
    std::string get_ObservacionesAdicionales() const override { return observaciones; }
    std::int16_t get_LengthCollection() const override {
        return error.empty() ? static_cast<std::int16_t>(filas.size()) : 0;
    }
    float get_ItemCollectionSecciones(std::int16_t i, std::int32_t v) override {
        if (i < 1 || i > static_cast<int>(filas.size()) || v < 1 || v > 5) return 0;
        return filas[i - 1][v - 1];
    }
    bool get_SeccionNeutro() const override { return neutro.has_value(); }
    float get_ItemCollectionNeutro(std::int32_t v) const override {
        return neutro && v >= 1 && v <= 5 ? (*neutro)[v - 1] : 0;
    }
    float get_CortoCircuito() const override { return cc; }
    float get_CortoCircuitoNeutro() const override { return ccn; }
    float get_SeccionIdeal() const override { return ideal; }
    float get_CorreccionPorArmonicas() const override { return armonicas; }
    std::int16_t get_LengthCollectionEfEnergetica() const override {
        return static_cast<std::int16_t>(eficiencia.size());
    }
    float get_ItemCollectionEfEnergetica(std::int16_t i, std::int32_t v) override {
        if (i < 1 || i > static_cast<int>(eficiencia.size()) || v < 1 || v > 4) return 0;
        return eficiencia[i - 1][v - 1];
    }
};

inline void Procesar_Borrados() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Pasos : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
        General::BT() = General::EstadoBT{};
        Calculos::BT() = Calculos::ValoresBT{};
        for (auto* e : Formularios::Pantallas(Formularios::Nivel::BT))
            *e = Formularios::EstadoPantalla(&e->Definicion());
        mdi = new MdiMoltrenTarvix2;
        mdi->resize(1200, 900);
        mdi->show();
    }

    void TearDown() override {
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(p);
        Procesar_Borrados();
        delete mdi;
        Procesar_Borrados();
        General::Finalizar_Calculo_BT();
        // Reiniciar starts a new calculation, which readies the motor dialog
        // for its defaults: back as the program starts.
        FrmBTPantallaMotorElectrico::Guardados() = {};
        FrmBTPantallaMotorElectrico::bolInicializar() = false;
        QLocale::setDefault(QLocale::c());
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
    }

    // A fake engine as the level's engine object.
    MotorFalso* Falso() {
        auto m = std::make_shared<MotorFalso>();
        Calculos::objCalculoBT = m;
        return m.get();
    }

    // Shows a step as the previous one would: forward, its breadcrumb one
    // step further, then its two names.
    PantallaAsistente* Mostrar(const QString& nombre, const QString& anterior, const QString& siguiente = QString()) {
        General::BT().strDireccionBT = General::kAvanzar;
        PantallaAsistente* p = asistente::Mostrar(nombre);
        asistente::Objeto_Pantalla(nombre).strfrmAnterior = anterior;
        asistente::Objeto_Pantalla(nombre).strfrmSiguiente = siguiente;
        return p;
    }

    PantallaAsistente* Actual() const {
        PantallaAsistente* unica = nullptr;
        int n = 0;
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT))
            if (!p->Es_Dialogo()) {
                unica = p;
                ++n;
            }
        return n == 1 ? unica : nullptr;
    }
    QString Nombre_Actual() const {
        PantallaAsistente* p = Actual();
        return p ? p->Nombre() : QString();
    }
    template <class T>
    T* Control(const QString& nombre, PantallaAsistente* p = nullptr) const {
        if (!p) p = Actual();
        T* w = p ? p->findChild<T*>(nombre) : nullptr;
        EXPECT_NE(w, nullptr) << "no control " << nombre.toStdString();
        return w;
    }
    void Clic(const char* boton, PantallaAsistente* p = nullptr) {
        if (auto* b = Control<BotonImagen>(QString::fromLatin1(boton), p)) b->click();
        Procesar_Borrados();
    }
    static QString Celda(QTableWidget* g, int fila, int columna) {
        const QTableWidgetItem* it = g ? g->item(fila, columna) : nullptr;
        return it ? it->text() : QStringLiteral("<none>");
    }

    msg::Grabador grabador;
    MdiMoltrenTarvix2* mdi = nullptr;
};

// Prices of a cable section in the program folder's Cables.db: every
// distinct PrXM of its rows (a Null as NaN-free -1).
inline std::vector<double> Precios(const QString& cable, double seccion) {
    std::vector<double> r;
    tdb::Connection c;
    if (!c.open(tdb::databasePath("Cables.mdb"), tdb::OpenMode::ReadOnly)) return r;
    tdb::Recordset rs;
    c.query("SELECT DISTINCT PrXM FROM CORRIENTES_ADMISIBLES_NEW WHERE IdCable = ? AND IdSeccion = ? ORDER BY PrXM",
            {tdb::Value(cable.toStdString()), tdb::Value(seccion)}, rs);
    for (; !rs.eof(); rs.moveNext()) {
        const tdb::Value v = rs.get("PrXM");
        r.push_back(v.isNull() ? -1 : v.toDouble());
    }
    return r;
}

}  // namespace lvr
