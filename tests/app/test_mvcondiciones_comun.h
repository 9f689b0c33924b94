// Shared pieces of the tests of the medium-voltage conditions screen, its
// dialogs and the result screens: an engine object that records the inputs
// the screens hand it (answering through a real engine object of the shipped
// library), and a fixture with the main window, a temporary program folder
// (the shipped Cables.db, the pictures and a small project store) and helpers
// that show a screen with the wizard state the earlier steps leave.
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
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <charconv>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "CalcInterface.h"
#include "Calculos.h"
#include "Component.h"
#include "Database.h"
#include "Formularios.h"
#include "General.h"
#include "Mensajes.h"
#include "NullCalc.h"
#include "asistente.h"
#include "botonimagen.h"
#include "mdimoltrentarvix2.h"
#include "pantallaasistente.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace mvc {

inline std::string Texto(float v) {
    char b[32];
    auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

// Records every input of the conditions, drop and grouping screens and the
// calculations asked for; everything else goes to the real engine object.
class Grabador : public NullCalc {
public:
    struct Llamada {
        std::string miembro;
        std::string valor;
    };
    std::vector<Llamada> llamadas;
    std::shared_ptr<_Cls_Calc> real;

    std::string Ultimo(const std::string& miembro) const {
        for (auto it = llamadas.rbegin(); it != llamadas.rend(); ++it)
            if (it->miembro == miembro) return it->valor;
        return {};
    }
    int Veces(const std::string& miembro) const {
        int n = 0;
        for (const auto& l : llamadas) n += l.miembro == miembro;
        return n;
    }
    std::vector<std::string> Miembros() const {
        std::vector<std::string> r;
        for (const auto& l : llamadas) r.push_back(l.miembro);
        return r;
    }
    void Olvidar() { llamadas.clear(); }

#define MVC_PUT(Nombre, Tipo)                       \
    bool put_##Nombre(Tipo v) override {            \
        Anotar(#Nombre, Valor(v));                  \
        return real ? real->put_##Nombre(v) : true; \
    }
    MVC_PUT(TipoCalculo, std::int32_t)
    MVC_PUT(Cable, const std::string&)
    MVC_PUT(Alimentacion, std::int32_t)
    MVC_PUT(TipoInstalacion, std::int32_t)
    MVC_PUT(Utilizacion, const std::string&)
    MVC_PUT(TipoAgrupamiento, std::int32_t)
    MVC_PUT(AgrBandejas, std::int16_t)
    MVC_PUT(AgrCables, std::int16_t)
    MVC_PUT(AgrModoAE_03, std::int32_t)
    MVC_PUT(AgrModoAE_04, std::int32_t)
    MVC_PUT(ProfundidadEnterradoAgrupamiento, float)
    MVC_PUT(CapacidadKVAgrupamiento, std::int32_t)
    MVC_PUT(MotorElectrico, std::int32_t)
    MVC_PUT(SistemaNeutro, std::int32_t)
    MVC_PUT(TipoProteccionAguasArriba, std::int32_t)
    MVC_PUT(UA, std::int32_t)
    MVC_PUT(PRIN, std::int16_t)
    MVC_PUT(ICC, float)
    MVC_PUT(ICCN, float)
    MVC_PUT(TPRO, std::int16_t)
    MVC_PUT(FP, double)
    MVC_PUT(I, float)
    MVC_PUT(IEAR, float)
    MVC_PUT(NCSL, std::int16_t)
    MVC_PUT(NCSN, std::int16_t)
    MVC_PUT(RTER, std::int16_t)
    MVC_PUT(TAMB, std::int16_t)
    MVC_PUT(TTER, std::int16_t)
    MVC_PUT(LCON, float)
    MVC_PUT(DUL, float)
    MVC_PUT(DUAR, float)
    MVC_PUT(VIAR, std::int16_t)
    MVC_PUT(SOL, std::int32_t)
#undef MVC_PUT

    void CalcularSecciones(bool soloAgrupamiento) override {
        Anotar("CalcularSecciones", soloAgrupamiento ? "1" : "0");
        if (real) real->CalcularSecciones(soloAgrupamiento);
    }
    float get_CorreccionPorAgrupamiento() const override {
        return real ? real->get_CorreccionPorAgrupamiento() : 1;
    }
    std::string get_DescripError() const override {
        return real ? real->get_DescripError() : std::string();
    }
    std::int32_t get_CodError() const override {
        return real ? real->get_CodError() : 0;
    }
    std::string get_ResultadoSeccion() const override {
        return real ? real->get_ResultadoSeccion() : std::string();
    }
    std::int16_t get_LengthCollection() const override {
        return real ? real->get_LengthCollection() : 0;
    }
    float get_ItemCollectionSecciones(std::int16_t i, std::int32_t v) override {
        return real ? real->get_ItemCollectionSecciones(i, v) : 0;
    }
    bool get_SeccionNeutro() const override {
        return real && real->get_SeccionNeutro();
    }
    float get_ItemCollectionNeutro(std::int32_t v) const override {
        return real ? real->get_ItemCollectionNeutro(v) : 0;
    }
    float get_CortoCircuito() const override {
        return real ? real->get_CortoCircuito() : 0;
    }
    float get_CortoCircuitoNeutro() const override {
        return real ? real->get_CortoCircuitoNeutro() : 0;
    }
    float get_SeccionIdeal() const override {
        return real ? real->get_SeccionIdeal() : 0;
    }
    std::string get_ObservacionesAdicionales() const override {
        return real ? real->get_ObservacionesAdicionales() : std::string();
    }
    float get_CorreccionPorArmonicas() const override {
        return real ? real->get_CorreccionPorArmonicas() : 1;
    }
    std::string get_AdvertenciaProteccion() const override {
        return real ? real->get_AdvertenciaProteccion() : std::string();
    }
    std::string get_ObservacionesSeccion() const override {
        return real ? real->get_ObservacionesSeccion() : std::string();
    }
    std::string get_ObservacionesMecanicas() const override {
        return real ? real->get_ObservacionesMecanicas() : std::string();
    }
    void SetNotifier(EngineNotifier n) override {
        if (real) real->SetNotifier(std::move(n));
    }
    void SetDecimalSeparator(const std::string& s) override {
        if (real) real->SetDecimalSeparator(s);
    }

private:
    static std::string Valor(std::int32_t v) {
        return std::to_string(v);
    }
    static std::string Valor(std::int16_t v) {
        return std::to_string(v);
    }
    static std::string Valor(float v) {
        return Texto(v);
    }
    static std::string Valor(double v) {
        char b[32];
        auto r = std::to_chars(b, b + sizeof b, v);
        return std::string(b, r.ptr);
    }
    static std::string Valor(const std::string& v) {
        return v;
    }
    void Anotar(const char* miembro, std::string valor) {
        llamadas.push_back({miembro, std::move(valor)});
    }
};

inline void Procesar_Borrados() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline const char* kEsquemaProyectos =
    "CREATE TABLE DatosPorCalculo (CalculoId INTEGER, FormularioId TEXT, DatoId TEXT, Valor TEXT);"
    "CREATE TABLE Configuracion (con_Nombre TEXT, con_DirectorioLogo TEXT, con_ArchivoLogo TEXT);";

inline void Limpiar_Estado_MT() {
    General::Finalizar_Calculo_MT();
    General::MT() = General::EstadoMT{};
    Calculos::MT() = Calculos::ValoresMT{};
    for (Formularios::EstadoPantalla* e : Formularios::Pantallas(Formularios::Nivel::MT))
        *e = Formularios::EstadoPantalla(&e->Definicion());
    Calculos::MT().guardados = {};
    for (const QString& n : Formularios::Nombres_Pantallas(Formularios::Nivel::MT)) asistente::Objeto_Pantalla(n) = {};
}

class PantallasMT : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
        ASSERT_TRUE(tmp.CrearBase("Proyectos.db", kEsquemaProyectos));
        Limpiar_Estado_MT();
        mdi = new MdiMoltrenTarvix2;
        mdi->resize(1280, 900);
        mdi->show();
    }

    void TearDown() override {
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::MT)) asistente::Descargar(p);
        Procesar_Borrados();
        delete mdi;
        Procesar_Borrados();
        Limpiar_Estado_MT();
        QLocale::setDefault(QLocale::c());
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
    }

    // A recording engine object over a real one, as the wizard's engine.
    Grabador* Nuevo_Motor() {
        auto g = std::make_shared<Grabador>();
        g->real = tcom::CreateObject(kClsCalcClassName);
        EXPECT_NE(g->real, nullptr) << "the engine library did not load";
        Calculos::objCalculoMT = g;
        return g.get();
    }
    Grabador* Motor() const { return dynamic_cast<Grabador*>(Calculos::objCalculoMT.get()); }

    // The state the earlier steps leave for a calculation number.
    static void Metodo(const char* numero, const char* alimentacion = "CA3C") {
        auto& v = Calculos::MT();
        v.strNumeroCalculoMT = QString::fromLatin1(numero);
        const QString n = v.strNumeroCalculoMT;
        v.strTipoInstalacionMT =
            (n == QLatin1String("21.5") || n == QLatin1String("21.6")) ? QStringLiteral("IE") : QStringLiteral("IA");
        v.strAlimentacionMT = QString::fromLatin1(alimentacion);
        General::MT().strFormaInstalacionMT = QStringLiteral("Forma %1").arg(n);
        General::MT().strDescripcionCableMT = QStringLiteral("Cable de prueba");
    }

    // Shows a screen as the step before it does going forward.
    PantallaAsistente* Mostrar(const QString& nombre, const QString& anterior = QString(),
                               const QString& siguiente = QString()) {
        General::MT().strDireccionMT = General::kAvanzar;
        PantallaAsistente* p = asistente::Mostrar(nombre);
        if (!anterior.isEmpty()) asistente::Objeto_Pantalla(nombre).strfrmAnterior = anterior;
        if (!siguiente.isEmpty()) asistente::Objeto_Pantalla(nombre).strfrmSiguiente = siguiente;
        return p;
    }
    PantallaAsistente* Condiciones() {
        return Mostrar(QStringLiteral("frmMTPantalla09"), QStringLiteral("frmMTPantalla07"),
                       QStringLiteral("frmMTPantallaCalculoSeccion"));
    }
    static PantallaAsistente* Cargada(const char* nombre) { return asistente::Cargada(QString::fromLatin1(nombre)); }

    template <class T>
    static T* Control(PantallaAsistente* p, const QString& nombre) {
        T* w = p ? p->findChild<T*>(nombre) : nullptr;
        EXPECT_NE(w, nullptr) << "no control " << nombre.toStdString();
        return w;
    }
    static QComboBox* Lista(PantallaAsistente* p, const char* nombre) {
        return Control<QComboBox>(p, QString::fromLatin1(nombre));
    }
    static QLineEdit* Caja(PantallaAsistente* p, const char* nombre) {
        return Control<QLineEdit>(p, QString::fromLatin1(nombre));
    }
    static void Clic(PantallaAsistente* p, const char* boton) {
        if (auto* b = Control<QAbstractButton>(p, QString::fromLatin1(boton))) b->click();
        Procesar_Borrados();
    }

    void Guardar_Filas(int calculo, const QString& formulario,
                       const std::vector<std::pair<const char*, const char*>>& filas) {
        tdb::Connection c;
        ASSERT_TRUE(c.open(tmp.path() / "Proyectos.db", tdb::OpenMode::ReadWrite));
        ASSERT_TRUE(testsupport::SinDurabilidad(c));
        for (const auto& [dato, valor] : filas)
            ASSERT_TRUE(
                c.execute("INSERT INTO DatosPorCalculo (CalculoId, FormularioId, DatoId, Valor) VALUES (?,?,?,?)",
                          {tdb::Value(static_cast<std::int64_t>(calculo)), tdb::Value(formulario.toStdString()),
                           tdb::Value(std::string(dato)), tdb::Value(std::string(valor))}));
    }
    static void Marcar_Reapertura(int calculo, const QStringList& formularios) {
        General::MT().intCalculoIdMT = calculo;
        for (const QString& f : formularios) {
            Formularios::Pantalla(f).bolVisitado = true;
            Formularios::Pantalla(f).bolCargarBD = true;
        }
    }

    testsupport::CarpetaTemporal tmp{{"Cables.db"}};
    msg::Grabador g;
    MdiMoltrenTarvix2* mdi = nullptr;
};

}  // namespace mvc
