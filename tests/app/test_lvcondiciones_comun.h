// Shared helpers of the laying-conditions tests: an engine object that records
// every input the screens and the grouping dialog hand it, stand-ins for the
// screens these screens lead to, and a fixture that places the wizard on the
// step after the load screen.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "CalcInterface.h"
#include "Calculos.h"
#include "Component.h"
#include "Formularios.h"
#include "General.h"
#include "Mensajes.h"
#include "NullCalc.h"
#include "asistente.h"
#include "botonimagen.h"
#include "frmbtpantalla21.h"
#include "frmbtpantallascondiciones.h"
#include "mdimoltrentarvix2.h"
#include "pantallaasistente.h"

namespace lvc {

inline const QString k17 = QStringLiteral("frmBTPantalla17");
inline const QString k19 = QStringLiteral("frmBTPantalla19");
inline const QString k20 = QStringLiteral("frmBTPantalla20");
inline const QString k21 = QStringLiteral("frmBTPantalla21");
inline const QString k25 = QStringLiteral("frmBTPantalla25");
inline const QString kCaida = QStringLiteral("frmBTPantallaCaidaTensionAdmisible");
inline const QString kTituloPaso = QStringLiteral("Elección de la configuración...");

// An engine object that keeps every input it is given, in order, and counts
// the grouping-only calculations; its factor is what the test sets.
class MotorRegistro : public NullCalc {
public:
    struct Llamada {
        std::string miembro;
        std::string valor;
        bool operator==(const Llamada&) const = default;
    };
    std::vector<Llamada> llamadas;
    int calculosAgrupamiento = 0;
    float factor = 1.0f;

    std::string Ultimo(const std::string& miembro) const {
        for (auto it = llamadas.rbegin(); it != llamadas.rend(); ++it)
            if (it->miembro == miembro) return it->valor;
        return {};
    }
    bool Fijado(const std::string& miembro) const { return !Ultimo(miembro).empty(); }
    // The members set, in order.
    std::vector<std::string> Miembros() const {
        std::vector<std::string> r;
        for (const auto& l : llamadas) r.push_back(l.miembro);
        return r;
    }
    // "Miembro=valor" of every call, in order.
    std::vector<std::string> Secuencia() const {
        std::vector<std::string> r;
        for (const auto& l : llamadas) r.push_back(l.miembro + "=" + l.valor);
        return r;
    }

    bool put_TipoCalculo(std::int32_t v) override { return Anotar("TipoCalculo", v); }
    bool put_Utilizacion(const std::string& v) override { return Anotar("Utilizacion", v); }
    bool put_Disposicion(std::int16_t v) override { return Anotar("Disposicion", v); }
    bool put_TipoAgrupamiento(std::int32_t v) override { return Anotar("TipoAgrupamiento", v); }
    bool put_AgrCircuitos(std::int16_t v) override { return Anotar("AgrCircuitos", v); }
    bool put_AgrSeparacion(float v) override { return Anotar("AgrSeparacion", v); }
    bool put_AgrCañosCircuitos(std::int16_t v) override { return Anotar("AgrCanosCircuitos", v); }
    bool put_AgrModoAE_01(std::int32_t v) override { return Anotar("AgrModoAE_01", v); }
    bool put_AgrModoAE_02(std::int32_t v) override { return Anotar("AgrModoAE_02", v); }
    bool put_AsignacionLinea(std::int32_t v) override { return Anotar("AsignacionLinea", v); }
    bool put_NCSL(std::int16_t v) override { return Anotar("NCSL", v); }
    bool put_NCSN(std::int16_t v) override { return Anotar("NCSN", v); }
    bool put_RTER(std::int16_t v) override { return Anotar("RTER", v); }
    bool put_TAMB(std::int16_t v) override { return Anotar("TAMB", v); }
    bool put_TTER(std::int16_t v) override { return Anotar("TTER", v); }
    bool put_LCON(float v) override { return Anotar("LCON", v); }
    bool put_DUL(float v) override { return Anotar("DUL", v); }
    bool put_DUAR(float v) override { return Anotar("DUAR", v); }
    bool put_SOL(std::int32_t v) override { return Anotar("SOL", v); }
    bool put_VEVI(float v) override { return Anotar("VEVI", v); }
    bool put_H(float v) override { return Anotar("H", v); }

    void CalcularSecciones(bool SoloAgrupamiento) override {
        llamadas.push_back({SoloAgrupamiento ? "CalcularSecciones(true)" : "CalcularSecciones(false)", "1"});
        if (SoloAgrupamiento) ++calculosAgrupamiento;
    }
    float get_CorreccionPorAgrupamiento() const override { return factor; }

private:
    template <class T>
    bool Anotar(const char* miembro, T v) {
        std::string texto;
        if constexpr (std::is_same_v<T, std::string>)
            texto = v;
        else if constexpr (std::is_floating_point_v<T>)
            texto = QString::number(static_cast<double>(v), 'g', 7).toStdString();
        else
            texto = std::to_string(v);
        llamadas.push_back({miembro, texto});
        return true;
    }
};

inline MotorRegistro* Motor() {
    return dynamic_cast<MotorRegistro*>(Calculos::objCalculoBT.get());
}

inline void Procesar_Borrados() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Stand-in for the section result screen: a step that the conditions
// screens lead to and that leads back to them.
class PantallaSeccion : public PantallaAsistente {
public:
    PantallaSeccion() : PantallaAsistente({k25, Nivel::BT, Tipo::Paso, QStringLiteral("Cálculo sección")}) {}

protected:
    QStringList Anteriores() const override { return {k19, k20}; }
};

// Stand-in for the admissible voltage-drop dialog: records who opened it, as
// its load reads it.
class DialogoCaida : public PantallaAsistente {
public:
    DialogoCaida() : PantallaAsistente({kCaida, Nivel::BT, Tipo::Dialogo, QStringLiteral("Caída de tensión")}) {}
    static QStringList& Aperturas() {
        static QStringList a;
        return a;
    }

protected:
    void Preparar() override { Aperturas() << asistente::Objeto_Pantalla(kCaida).strDesde; }
};

// The main window, the recording engine, a message recorder and the wizard
// state of a calculation that has reached the laying conditions: supply,
// method and cable as the earlier screens leave them.
class Condiciones : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
        tcom::registerFactory(kClsCalcClassName, [] { return new MotorRegistro; });
        asistente::Registrar_Pantalla(k25, [] { return new PantallaSeccion; });
        asistente::Registrar_Pantalla(kCaida, [] { return new DialogoCaida; });
        DialogoCaida::Aperturas().clear();

        General::BT() = General::EstadoBT{};
        Calculos::BT() = Calculos::ValoresBT{};
        Limpiar_Pantallas();
        for (const QString& n : {k19, k20, k21, k25, kCaida}) asistente::Objeto_Pantalla(n) = asistente::Objeto{};
        FrmBTPantallaCondiciones::dblText1(FrmBTPantallaCondiciones::Tendido::Aire).reset();
        FrmBTPantallaCondiciones::dblText1(FrmBTPantallaCondiciones::Tendido::Enterrado).reset();
        FrmBTPantalla21::strNumeroCalculoImagen().fill(QString());

        mdi = new MdiMoltrenTarvix2;
        mdi->resize(1200, 860);
        mdi->show();
        General::Nuevo_Motor_BT();

        // The step after the load screen.
        auto& g = General::BT();
        g.strDireccionBT = General::kAvanzar;
        g.intPasoBT = 5;
        for (int i = 0; i <= 5; ++i) g.strTitulosPasoBT[static_cast<size_t>(i)] = QStringLiteral("Paso %1").arg(i);
        g.strFormaInstalacionBT = QStringLiteral("Directamente enterrados");
        g.strDescripcionCableBT = QStringLiteral("KLDQ4C / Kalder Quoral - Cat1 / Cu / 4 fase(s) / 1000");
        g.strTipoTendidoBT = QStringLiteral("Tipo2");
        Metodo(QStringLiteral("4.4"), QStringLiteral("I"));
        Cable(QStringLiteral("KLDQ4C"), 4, QStringLiteral("CA4C"));
    }

    void TearDown() override {
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(p);
        Procesar_Borrados();
        delete mdi;
        Procesar_Borrados();
        General::Finalizar_Calculo_BT();
        Procesar_Borrados();
        tcom::unregisterFactory(kClsCalcClassName);
        asistente::Quitar_Pantalla(k25);
        asistente::Quitar_Pantalla(kCaida);
        QLocale::setDefault(QLocale::c());
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
    }

    // Every low-voltage screen as on a new calculation: flags clear, kept
    // values at zero.
    static void Limpiar_Pantallas() {
        for (auto* e : Formularios::Pantallas(Formularios::Nivel::BT))
            *e = Formularios::EstadoPantalla(&e->Definicion());
    }
    // Unloads every low-voltage window and starts the next screen forward
    // on a new calculation (used between the cases of a table).
    static void Siguiente_Caso() {
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(p);
        Procesar_Borrados();
        Limpiar_Pantallas();
        General::BT().strDireccionBT = General::kAvanzar;
    }

    static void Metodo(const QString& numero, const QString& letra, qint16 multiple = 0) {
        Calculos::BT().strNumeroCalculoBT = numero;
        Calculos::BT().strUtilizacionBT = letra;
        General::BT().intAgrupamientoMultiple = multiple;
    }
    static void Cable(const QString& codigo, qint16 nucleos, const QString& alimentacion, bool preensamblado = false) {
        auto& v = Calculos::BT();
        v.strCableBT = codigo;
        v.intFasesCableBT = nucleos;
        v.strAlimentacionBT = alimentacion;
        v.bolPreensambladoBT = preensamblado;
    }

    // Shows a screen as the load screen's Siguiente does.
    PantallaAsistente* Abrir(const QString& nombre) {
        PantallaAsistente* p = asistente::Mostrar(nombre);
        if (p) {
            asistente::Objeto_Pantalla(nombre).strfrmAnterior = k17;
            asistente::Objeto_Pantalla(nombre).strfrmSiguiente = k25;
        }
        QCoreApplication::processEvents();
        return p;
    }

    static PantallaAsistente* Cargada(const QString& nombre) { return asistente::Cargada(nombre); }
    static FrmBTPantalla21* Dialogo() { return dynamic_cast<FrmBTPantalla21*>(asistente::Cargada(k21)); }

    template <class T>
    static T* En(const QString& pantalla, const QString& control) {
        PantallaAsistente* p = asistente::Cargada(pantalla);
        T* w = p ? p->findChild<T*>(control) : nullptr;
        EXPECT_NE(w, nullptr) << "no control " << control.toStdString() << " on " << pantalla.toStdString();
        return w;
    }

    static void Clic(const QString& pantalla, const char* boton) {
        if (auto* b = En<BotonImagen>(pantalla, QString::fromLatin1(boton))) b->click();
        Procesar_Borrados();
    }

    // The text of the entries of a list.
    static QStringList Items(QComboBox* c) {
        QStringList r;
        for (int i = 0; c && i < c->count(); ++i) r << c->itemText(i);
        return r;
    }

    // The focus leaves an entry field for another control of its screen.
    static void Salir_De(QWidget* campo) {
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(campo, &entra);
        QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(campo, &sale);
    }

    msg::Grabador g;
    MdiMoltrenTarvix2* mdi = nullptr;
};

}  // namespace lvc
