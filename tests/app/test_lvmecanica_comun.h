// Shared pieces of the tests of the low-voltage post-calculation screens
// (overhead-line mechanical inputs and results, zone map, energy-efficiency
// inputs): an engine object that records what the screens hand it, stand-in
// screens for the neighbours these screens route to, and a fixture with the
// main window and a message recorder.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Calculos.h"
#include "Component.h"
#include "Formularios.h"
#include "General.h"
#include "Mensajes.h"
#include "NullCalc.h"
#include "asistente.h"
#include "botonimagen.h"
#include "frmbtpantalla23.h"
#include "mdimoltrentarvix2.h"
#include "pantallaasistente.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace lvm {

inline const QString kEntradas = QStringLiteral("frmBTPantalla24");
inline const QString kResultado = QStringLiteral("frmBTPantallaResultadoCalculoMecanico");
inline const QString kEficiencia = QStringLiteral("frmBTPantalla23");
inline const QString kSeccion = QStringLiteral("frmBTPantalla25");
inline const QString kPrecios = QStringLiteral("frmBTPantallaPreciosCables");
inline const QString kInforme = QStringLiteral("frmBTPantalla26");

// An engine object that keeps the inputs of these screens and counts the
// calculations; its mechanical calculation can be given rows to hand out.
class MotorGrabador : public NullCalc {
public:
    std::map<std::string, double> valores;
    std::vector<std::string> orden;
    int mecanicos = 0;
    int eficiencias = 0;
    // Rows of the mechanical calculation (items 1..3 per row) and its outcome.
    std::vector<std::array<float, 3>> filas;
    std::string error;
    std::string observaciones;
    float tsop = 0, rien = 0;

    bool Fijado(const std::string& m) const { return valores.count(m) != 0; }
    double Valor(const std::string& m) const { return Fijado(m) ? valores.at(m) : -1e300; }

    bool put_VANO(std::int32_t v) override { return Anotar("VANO", v); }
    bool put_HSQP(std::int32_t v) override { return Anotar("HSQP", v); }
    bool put_SEN_CM(float v) override { return Anotar("SEN_CM", v); }
    bool put_ALUM(std::int16_t v) override { return Anotar("ALUM", v); }
    bool put_ZONA(std::int32_t v) override { return Anotar("ZONA", v); }
    bool put_TIRO(std::int32_t v) override { return Anotar("TIRO", v); }
    bool put_ALFA(float v) override { return Anotar("ALFA", v); }
    bool put_FCAR(double v) override { return Anotar("FCAR", v); }
    bool put_TUTIM(std::int16_t v) override { return Anotar("TUTIM", v); }
    bool put_COKWH(float v) override { return Anotar("COKWH", v); }
    void CaculoMecanico() override {
        ++mecanicos;
        leido_ = false;
    }
    void CalcularEficienciaEnergetica() override {
        ++eficiencias;
        orden.push_back("CalcularEficienciaEnergetica");
    }
    // As the engine does: an item read replaces the method's error text.
    std::string get_DescripError() const override { return leido_ ? std::string() : error; }
    std::string get_ObservacionesAdicionales() const override { return observaciones; }
    std::int16_t get_LengthCollectionCalculoMecanico() const override {
        return error.empty() ? static_cast<std::int16_t>(filas.size()) : 0;
    }
    float get_ItemCollectionCalculoMecanico(std::int16_t i, std::int32_t v) override {
        leido_ = true;
        if (!error.empty() || i < 1 || i > static_cast<int>(filas.size()) || v < 1 || v > 3) return 0;
        return filas[i - 1][v - 1];
    }
    float get_TSOP() const override { return tsop; }
    float get_RIEN() const override { return rien; }

private:
    bool Anotar(const char* m, double v) {
        valores[m] = v;
        orden.push_back(m);
        return true;
    }
    bool leido_ = false;
};

// A neighbour screen of the wizard, standing in for the real one.
class Vecina : public PantallaAsistente {
public:
    explicit Vecina(const QString& nombre) : PantallaAsistente({nombre, Nivel::BT, Tipo::Paso, nombre}) {}

protected:
    std::vector<Ruta> Rutas_Siguientes() const override { return {}; }
    QStringList Anteriores() const override { return {kEntradas, kResultado, kEficiencia, kSeccion, kPrecios}; }
};

inline void Procesar_Borrados() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Pantallas : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
        General::BT() = General::EstadoBT{};
        Calculos::BT() = Calculos::ValoresBT{};
        Calculos::BT().guardados = Guardados::BT{};
        FrmBTPantalla23::Guardados() = FrmBTPantalla23::Numeros{};
        for (auto* e : Formularios::Pantallas(Formularios::Nivel::BT))
            *e = Formularios::EstadoPantalla(&e->Definicion());
        for (const QString& n : {kEntradas, kResultado, kEficiencia, kSeccion, kPrecios, kInforme})
            asistente::Objeto_Pantalla(n) = asistente::Objeto{};
        for (const QString& n : {kSeccion, kPrecios, kInforme})
            vecinas_.push_back(std::make_unique<asistente::Sustituto>(n, [n] { return new Vecina(n); }));
        mdi = new MdiMoltrenTarvix2;
        mdi->resize(1200, 800);
        mdi->show();
    }

    void TearDown() override {
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(p);
        Procesar_Borrados();
        delete mdi;
        Procesar_Borrados();
        General::Finalizar_Calculo_BT();
        Calculos::objCalculoBT.reset();
        vecinas_.clear();
        QLocale::setDefault(QLocale::c());
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
    }

    // A recording engine as the wizard's low-voltage engine object.
    MotorGrabador* Motor_Grabador() {
        auto m = std::make_shared<MotorGrabador>();
        Calculos::objCalculoBT = m;
        return m.get();
    }

    // The wizard as the section result leaves it before showing a step:
    // five steps taken, direction forward.
    void Camino_Hasta_Seccion() {
        auto& g = General::BT();
        const char* titulos[] = {"Selección tipo de instalación y red",
                                 "Instalación aérea",
                                 "Selección del tipo de cable...",
                                 "Tipo de alimentación",
                                 "Datos de la carga",
                                 "Elección de la configuración...",
                                 "Cálculo sección"};
        for (int i = 0; i < 7; ++i) g.strTitulosPasoBT[i] = QString::fromUtf8(titulos[i]);
        g.intPasoBT = 6;
        g.strDireccionBT = General::kAvanzar;
    }

    // Shows a screen forward from the section result, which then names its
    // neighbours as the section result screen does.
    PantallaAsistente* Desde_Seccion(const QString& pantalla, const QString& siguiente) {
        Camino_Hasta_Seccion();
        PantallaAsistente* p = asistente::Mostrar(pantalla);
        asistente::Objeto& o = asistente::Objeto_Pantalla(pantalla);
        o.strfrmAnterior = kSeccion;
        o.strfrmSiguiente = siguiente;
        return p;
    }

    // The one loaded low-voltage screen that is shown (not a dialog).
    PantallaAsistente* Actual() const {
        PantallaAsistente* r = nullptr;
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT))
            if (!p->Es_Dialogo() && p->isVisible()) r = p;
        return r;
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
    QLineEdit* Caja(const char* nombre) const { return Control<QLineEdit>(QString::fromLatin1(nombre)); }
    QComboBox* Lista(const char* nombre) const { return Control<QComboBox>(QString::fromLatin1(nombre)); }

    void Clic(const char* boton, PantallaAsistente* p = nullptr) {
        if (auto* b = Control<BotonImagen>(QString::fromLatin1(boton), p)) b->click();
        Procesar_Borrados();
    }

    // The breadcrumb labels of a screen, up to the last non-empty one.
    static QStringList Migas(PantallaAsistente* p) {
        QStringList r;
        for (int i = 0; p && i < General::kPasos; ++i) r << p->lblSecuencia(i)->text();
        while (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
        return r;
    }
    static int Resaltada(PantallaAsistente* p) {
        int r = -1;
        for (int i = 0; p && i < General::kPasos; ++i)
            if (p->lblSecuencia(i)->frameShape() == QFrame::Box) r = r == -1 ? i : -2;
        return r;
    }

    // The texts of one grid row (data row 1 = table row 0), columns 1 on.
    static QStringList Fila(QTableWidget* t, int fila) {
        QStringList r;
        for (int c = 1; t && c < t->columnCount(); ++c) {
            QTableWidgetItem* i = t->item(fila - 1, c);
            r << (i ? i->text() : QString());
        }
        return r;
    }

    msg::Grabador g;
    MdiMoltrenTarvix2* mdi = nullptr;

private:
    std::vector<std::unique_ptr<asistente::Sustituto>> vecinas_;
};

}  // namespace lvm
