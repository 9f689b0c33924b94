// Shared pieces of the low-voltage supply, load and motor-dialog tests: an
// engine that records what the screens hand it and computes the derived
// quantities by the engine's own relations, stand-ins for the neighbouring
// screens, and a fixture that starts every test from a fresh wizard state in
// a comma-decimal locale with recorded message boxes.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "CalcInterface.h"
#include "Calculos.h"
#include "Formularios.h"
#include "General.h"
#include "Mensajes.h"
#include "NullCalc.h"
#include "asistente.h"
#include "frmbtpantalla16.h"
#include "frmbtpantalla17.h"
#include "frmbtpantallamotorelectrico.h"
#include "mdimoltrentarvix2.h"
#include "pantallaasistente.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace lv {

// One call the engine received: a Let with its value, or a getter with its
// first argument and the value it returned.
struct Llamada {
    std::string nombre;
    double valor = 0;
    bool operator==(const Llamada&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Llamada& l) {
    return os << l.nombre << "=" << l.valor;
}

// The engine as the screens see it. Inputs are stored with the engine's
// types; the getters follow the relations of the engine (1.732 for three
// phases, FP in percent); the short-circuit table answers with fixed values.
class MotorGrabador : public NullCalc {
public:
    std::vector<Llamada> llamadas;
    // Supply as the installation-type screen set it (E_Alimentacion).
    std::int32_t alimentacion = CA3C;
    // Answers of the short-circuit table for the rated current.
    std::int16_t tablaIcc = 10, tablaIccn = 6, tablaTpro = 200;

    std::int32_t ua = 0;
    double fp = 0;
    float i = 0, p = 0, q = 0, s = 0, rend = 0, i3 = 0, i9 = 0;
    std::int32_t unidad = 0;
    std::int16_t prin = 0;

    // Names of the calls in order (values dropped).
    std::vector<std::string> Nombres() const {
        std::vector<std::string> r;
        for (const auto& l : llamadas) r.push_back(l.nombre);
        return r;
    }
    // The values of every call of that name, in order.
    std::vector<double> Valores(const std::string& nombre) const {
        std::vector<double> r;
        for (const auto& l : llamadas)
            if (l.nombre == nombre) r.push_back(l.valor);
        return r;
    }

    bool put_UA(std::int32_t v) override {
        return Anotar("UA", v, [&] { ua = v; });
    }
    bool put_SistemaNeutro(std::int32_t v) override { return Anotar("SistemaNeutro", v); }
    bool put_TipoProteccionAguasArriba(std::int32_t v) override { return Anotar("TipoProteccionAguasArriba", v); }
    bool put_PRIN(std::int16_t v) override {
        return Anotar("PRIN", v, [&] { prin = v; });
    }
    bool put_ICC(float v) override { return Anotar("ICC", v); }
    bool put_ICCN(float v) override { return Anotar("ICCN", v); }
    bool put_TPRO(std::int16_t v) override { return Anotar("TPRO", v); }
    bool put_FP(double v) override {
        return Anotar("FP", v, [&] { fp = v; });
    }
    bool put_I(float v) override {
        return Anotar("I", v, [&] { i = v; });
    }
    bool put_P(float v) override {
        return Anotar("P", v, [&] { p = v; });
    }
    bool put_Q(float v) override {
        return Anotar("Q", v, [&] { q = v; });
    }
    bool put_S(float v) override {
        return Anotar("S", v, [&] { s = v; });
    }
    bool put_I3AR(float v) override {
        return Anotar("I3AR", v, [&] { i3 = v; });
    }
    bool put_I9AR(float v) override {
        return Anotar("I9AR", v, [&] { i9 = v; });
    }
    bool put_IEAR(float v) override { return Anotar("IEAR", v); }
    bool put_VIAR(std::int16_t v) override { return Anotar("VIAR", v); }
    bool put_REND(float v) override {
        return Anotar("REND", v, [&] { rend = v; });
    }
    bool put_UnidadMotorElectrico(std::int32_t v) override {
        return Anotar("UnidadMotorElectrico", v, [&] { unidad = v; });
    }
    bool put_DUL(float v) override { return Anotar("DUL", v); }
    bool put_DUAR(float v) override { return Anotar("DUAR", v); }

    std::int16_t get_Calc_ICC(bool asigna) override { return Tabla("Calc_ICC", tablaIcc, asigna, "ICC"); }
    std::int16_t get_Calc_ICCN(bool asigna) override { return Tabla("Calc_ICCN", tablaIccn, asigna, "ICCN"); }
    std::int16_t get_Calc_TPRO(bool asigna) override { return Tabla("Calc_TPRO", tablaTpro, asigna, "TPRO"); }

    float get_Calc_I(std::int32_t origen, bool asigna) override {
        const double u = ua, c = fp / 100, sn = std::sqrt(1 - c * c);
        double r = 0;
        if (origen == S_POTENCIAAPARENTE) r = Monofasica() ? s / u : Trifasica() ? s / (1.732 * u) : 0;
        if (origen == Q_POTENCIAREACTIVA) r = Monofasica() ? q / (u * sn) : Trifasica() ? q / (1.732 * u * sn) : 0;
        if (origen == P_POTENCIAACTIVA)
            r = Monofasica() ? p / (u * c) : Continua() ? p / u : Trifasica() ? p / (1.732 * u * c) : 0;
        const auto f = static_cast<float>(r);
        if (asigna) i = f;
        llamadas.push_back({"Calc_I", static_cast<double>(origen)});
        return f;
    }
    float get_Calc_P(std::int32_t origen) override {
        const double u = ua, c = fp / 100, sn = std::sqrt(1 - c * c);
        double r = 0;
        if (origen == I_CORRIENTECONDUCTOR)
            r = Monofasica() ? u * i * c : Continua() ? u * i : Trifasica() ? 1.732 * u * i * c : 0;
        if (origen == S_POTENCIAAPARENTE && !Continua()) r = s * c;
        if (origen == Q_POTENCIAREACTIVA && !Continua()) r = q * c / sn;
        llamadas.push_back({"Calc_P", static_cast<double>(origen)});
        return static_cast<float>(r);
    }
    float get_Calc_Q(std::int32_t origen) override {
        const double u = ua, c = fp / 100, sn = std::sqrt(1 - c * c);
        double r = 0;
        if (origen == I_CORRIENTECONDUCTOR || origen == P_POTENCIAACTIVA)
            r = Monofasica() ? u * i * sn : Trifasica() ? 1.732 * u * i * sn : 0;
        if (origen == S_POTENCIAAPARENTE && !Continua()) r = s * sn;
        llamadas.push_back({"Calc_Q", static_cast<double>(origen)});
        return static_cast<float>(r);
    }
    float get_Calc_S(std::int32_t origen) override {
        const double u = ua, c = fp / 100, sn = std::sqrt(1 - c * c);
        double r = 0;
        if (origen == I_CORRIENTECONDUCTOR || origen == P_POTENCIAACTIVA)
            r = Monofasica() ? u * i : Trifasica() ? 1.732 * u * i : 0;
        if (origen == Q_POTENCIAREACTIVA && !Continua()) r = q / sn;
        llamadas.push_back({"Calc_S", static_cast<double>(origen)});
        return static_cast<float>(r);
    }
    float get_Calc_IEAR() override {
        const double r = std::sqrt(double(i) * i + std::pow(i3 * i / 100.0, 2) + std::pow(i9 * i / 100.0, 2));
        llamadas.push_back({"Calc_IEAR", r});
        return static_cast<float>(r);
    }
    float get_Calc_CargaMotorElectrico() override {
        const double vatios = unidad == KW ? p * 1000.0 : unidad == CV ? p * 736.0 : unidad == HP ? p * 746.0 : 0;
        const double c = fp / 100, e = rend / 100.0, u = ua;
        double r = 0;
        if (fp != 0 && ua != 0 && rend > 0 && vatios > 0)
            r = Monofasica() ? vatios / (u * c * e) : Continua() ? vatios / (u * e) : vatios / (1.732 * u * c * e);
        llamadas.push_back({"Calc_CargaMotorElectrico", r});
        return static_cast<float>(r);
    }

private:
    bool Monofasica() const { return alimentacion == CA2C; }
    bool Trifasica() const { return alimentacion == CA3C || alimentacion == CA4C; }
    bool Continua() const { return alimentacion == CC2C; }

    template <typename F = void (*)()>
    bool Anotar(
        const char* nombre, double v, F guardar = [] {}) {
        llamadas.push_back({nombre, v});
        guardar();
        return true;
    }
    std::int16_t Tabla(const char* nombre, std::int16_t valor, bool asigna, const char* entrada) {
        llamadas.push_back({nombre, static_cast<double>(asigna)});
        if (asigna) llamadas.push_back({entrada, static_cast<double>(valor)});
        return valor;
    }
};

// A neighbouring screen that only takes part in the navigation.
class PantallaVecina : public PantallaAsistente {
public:
    explicit PantallaVecina(const QString& nombre) : PantallaAsistente({nombre, Nivel::BT, Tipo::Paso, nombre}) {}
};

inline void Registrar_Vecinas() {
    for (const char* n : {"frmBTPantalla14", "frmBTPantalla19", "frmBTPantalla20"}) {
        const QString nombre = QString::fromLatin1(n);
        asistente::Registrar_Pantalla(nombre, [nombre] { return new PantallaVecina(nombre); });
    }
}

// Every low-voltage window of the wizard is closed and deleted.
inline void Cerrar_Pantallas() {
    for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT)) asistente::Descargar(p);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void Limpiar_Estado() {
    General::Finalizar_Calculo_BT();
    General::BT() = General::EstadoBT{};
    Calculos::BT() = Calculos::ValoresBT{};
    for (Formularios::EstadoPantalla* e : Formularios::Pantallas(Formularios::Nivel::BT)) {
        for (const auto& v : e->Definicion().valores) e->Asignar(v.datoId, 0);
        e->Restablecer();
        e->bolVisitado = false;
        e->bolCargarBD = false;
    }
    FrmBTPantalla16::Guardados() = {};
    FrmBTPantalla17::Guardados() = {};
    FrmBTPantallaMotorElectrico::Guardados() = {};
    FrmBTPantallaMotorElectrico::bolInicializar() = false;
    asistente::Objeto_Pantalla(QStringLiteral("frmBTPantalla16")) = {};
    asistente::Objeto_Pantalla(QStringLiteral("frmBTPantalla17")) = {};
}

class Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        separador_ = General::strSeparadorDecimal;
        General::strSeparadorDecimal = QStringLiteral(",");
        Registrar_Vecinas();
        Limpiar_Estado();
        motor = std::make_shared<MotorGrabador>();
        motor->ua = 380;
        Calculos::objCalculoBT = motor;
        Calculos::BT().strAlimentacionBT = QStringLiteral("CA3C");
        General::BT().strTipoTendidoBT = QStringLiteral("Tipo1");
        General::BT().strDireccionBT = General::kAvanzar;
    }

    void TearDown() override {
        Cerrar_Pantallas();
        delete mdi;
        Procesar();
        Limpiar_Estado();
        motor.reset();
        General::strSeparadorDecimal = separador_;
        QLocale::setDefault(QLocale::c());
    }

    // The program's main window, so that screens are shown as its child
    // windows at their own size. Its load ends any calculation: the engine
    // is given back afterwards.
    void Con_Ventana_Principal() {
        mdi = new MdiMoltrenTarvix2;
        mdi->resize(1366, 768);
        mdi->show();
        Calculos::objCalculoBT = motor;
        General::strSeparadorDecimal = QStringLiteral(",");
    }

    // Shows a step as its predecessor does: load, then the public members.
    PantallaAsistente* Mostrar(const QString& nombre, const QString& anterior, const QString& siguiente) {
        PantallaAsistente* p = asistente::Mostrar(nombre);
        asistente::Objeto& o = asistente::Objeto_Pantalla(nombre);
        o.strfrmAnterior = anterior;
        o.strfrmSiguiente = siguiente;
        return p;
    }

    // The supply screen as the cable choice shows it.
    PantallaAsistente* Mostrar_Alimentacion() {
        return Mostrar(QStringLiteral("frmBTPantalla16"), QStringLiteral("frmBTPantalla14"),
                       QStringLiteral("frmBTPantalla17"));
    }
    // The load screen as the supply screen shows it.
    FrmBTPantalla17* Mostrar_Carga() {
        return qobject_cast<FrmBTPantalla17*>(Mostrar(
            QStringLiteral("frmBTPantalla17"), QStringLiteral("frmBTPantalla16"), QStringLiteral("frmBTPantalla19")));
    }

    // Deletes what the screens unloaded.
    static void Procesar() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static QLineEdit* Texto(QWidget* w, const char* nombre) {
        return w->findChild<QLineEdit*>(QString::fromLatin1(nombre));
    }
    static QComboBox* Lista(QWidget* w, const char* nombre) {
        return w->findChild<QComboBox*>(QString::fromLatin1(nombre));
    }
    static QCheckBox* Casilla(QWidget* w, const char* nombre) {
        return w->findChild<QCheckBox*>(QString::fromLatin1(nombre));
    }
    static QAbstractButton* Boton(QWidget* w, const QString& nombre) { return w->findChild<QAbstractButton*>(nombre); }
    static QGroupBox* Marco(QWidget* w, const char* nombre) {
        return w->findChild<QGroupBox*>(QString::fromLatin1(nombre));
    }
    // The selected index of an option group ("Option1(0)", "Option1(1)" ...).
    static int Elegida(QWidget* w, const QString& grupo) {
        for (int i = 0; i < 10; ++i)
            if (auto* b = Boton(w, grupo + QStringLiteral("(%1)").arg(i)))
                if (b->isChecked()) return i;
        return -1;
    }
    // A click on option `indice` of a group, as the user makes it.
    static void Elegir(QWidget* w, const QString& grupo, int indice) {
        Boton(w, grupo + QStringLiteral("(%1)").arg(indice))->click();
    }
    // The field gets, then loses, the focus.
    static void Entrar(QWidget* campo) {
        QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(campo, &e);
    }
    static void Salir(QWidget* campo) {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(campo, &e);
    }

    QStringList Textos() const { return grabador.textos(); }

    // Every visible text of a window is shown whole: each label, button, list
    // and frame is at least as large as it needs, a wrapped label as tall as
    // its lines. Returns how many were looked at.
    static int Revisar_Textos(QWidget* ventana) {
        int revisados = 0;
        for (QWidget* w : ventana->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const bool texto = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                               qobject_cast<QComboBox*>(w) || qobject_cast<QGroupBox*>(w) ||
                               qobject_cast<QLineEdit*>(w);
            // The text part of an editable list is sized by the list.
            if (!texto || qobject_cast<QComboBox*>(w->parentWidget())) continue;
            ++revisados;
            const std::string nombre = w->objectName().toStdString();
            if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap()) {
                EXPECT_GE(l->height(), l->heightForWidth(l->width())) << nombre;
                continue;
            }
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << nombre;
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << nombre;
        }
        return revisados;
    }

    msg::Grabador grabador;
    std::shared_ptr<MotorGrabador> motor;
    MdiMoltrenTarvix2* mdi = nullptr;

private:
    QString separador_;
};

}  // namespace lv
