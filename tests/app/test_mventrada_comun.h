// Shared pieces of the medium-voltage input-screen tests: an engine object
// that records what the screens hand it and answers through a real engine
// object of the shipped library, and a fixture with the main window, a
// temporary program folder (the shipped Cables.db and a small project store)
// and helpers that drive the wizard by control names.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "Calculos.h"
#include "Component.h"
#include "Database.h"
#include "Formularios.h"
#include "General.h"
#include "Mensajes.h"
#include "NullCalc.h"
#include "asistente.h"
#include "botonimagen.h"
#include "frmmtpantalla06.h"
#include "frmmtpantalla07.h"
#include "frmmtpantallamotorelectrico.h"
#include "mdimoltrentarvix2.h"
#include "pantallaasistente.h"
#include "test_mvmotor_comun.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace mvt {

using mvmotor::MotorGrabador;
using mvmotor::Texto;

// Makes the recording object; with ConReal() it wraps a real engine object
// made by the shipped library (the test factory steps aside meanwhile).
inline _Cls_Calc* Fabricar_Motor() {
    ++MotorGrabador::Creados();
    auto* m = new MotorGrabador;
    if (MotorGrabador::ConReal()) {
        tcom::unregisterFactory(kClsCalcClassName);
        m->real = tcom::CreateObject(kClsCalcClassName);
        tcom::registerFactory(kClsCalcClassName, &Fabricar_Motor);
    }
    return m;
}

inline MotorGrabador* MotorMT() {
    return dynamic_cast<MotorGrabador*>(Calculos::objCalculoMT.get());
}

inline void Procesar_Borrados() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The project store of the tests: only the table the screens read.
inline const char* kEsquemaProyectos =
    "CREATE TABLE DatosPorCalculo (CalculoId INTEGER, FormularioId TEXT, DatoId TEXT, Valor TEXT);";

// Every medium-voltage state and kept number starts clean.
inline void Limpiar_Estado_MT() {
    General::Finalizar_Calculo_MT();
    General::MT() = General::EstadoMT{};
    Calculos::MT() = Calculos::ValoresMT{};
    for (Formularios::EstadoPantalla* e : Formularios::Pantallas(Formularios::Nivel::MT))
        *e = Formularios::EstadoPantalla(&e->Definicion());
    FrmMTPantalla06::Guardados() = {};
    for (const QString& n : Formularios::Nombres_Pantallas(Formularios::Nivel::MT)) asistente::Objeto_Pantalla(n) = {};
}

class AsistenteMT : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
        MotorGrabador::Creados() = 0;
        MotorGrabador::ConReal() = true;
        tcom::registerFactory(kClsCalcClassName, &Fabricar_Motor);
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
        tcom::unregisterFactory(kClsCalcClassName);
        QLocale::setDefault(QLocale::c());
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
    }

    // The loaded medium-voltage screen (not a dialog); fails when there is
    // not exactly one.
    PantallaAsistente* Actual() const {
        PantallaAsistente* unica = nullptr;
        int n = 0;
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::MT))
            if (!p->Es_Dialogo()) {
                unica = p;
                ++n;
            }
        EXPECT_EQ(n, 1) << "screens loaded: " << n;
        return n == 1 ? unica : nullptr;
    }
    QString Nombre_Actual() const {
        PantallaAsistente* p = Actual();
        return p ? p->Nombre() : QString();
    }
    // The loaded dialog of that name, or nullptr.
    static PantallaAsistente* Dialogo(const QString& nombre) { return asistente::Cargada(nombre); }

    template <class T>
    T* Control(const QString& nombre, PantallaAsistente* en = nullptr) const {
        PantallaAsistente* p = en ? en : Actual();
        T* w = p ? p->findChild<T*>(nombre) : nullptr;
        EXPECT_NE(w, nullptr) << "no control " << nombre.toStdString();
        return w;
    }
    QLineEdit* Caja(const char* nombre, PantallaAsistente* en = nullptr) const {
        return Control<QLineEdit>(QString::fromLatin1(nombre), en);
    }
    QString Texto_De(const char* nombre, PantallaAsistente* en = nullptr) const {
        QLineEdit* t = Caja(nombre, en);
        return t ? t->text() : QStringLiteral("<none>");
    }
    // Types into a box as the user does: the box's text changes once.
    void Escribir(const char* nombre, const QString& texto, PantallaAsistente* en = nullptr) {
        if (QLineEdit* t = Caja(nombre, en)) t->setText(texto);
    }

    void Clic(const char* boton, PantallaAsistente* en = nullptr) {
        if (auto* b = Control<BotonImagen>(QString::fromLatin1(boton), en)) b->click();
        Procesar_Borrados();
    }
    void Opcion(const char* grupo, int i, PantallaAsistente* en = nullptr) {
        if (auto* b = Control<QRadioButton>(QStringLiteral("%1(%2)").arg(QLatin1String(grupo)).arg(i), en)) b->click();
    }
    int Opcion_Elegida(const char* grupo, PantallaAsistente* en = nullptr) const {
        PantallaAsistente* p = en ? en : Actual();
        auto* g = p ? p->findChild<QButtonGroup*>(QString::fromLatin1(grupo)) : nullptr;
        return g ? g->checkedId() : -2;
    }

    QStringList Migas() const {
        QStringList r;
        PantallaAsistente* p = Actual();
        for (int i = 0; p && i < General::kPasos; ++i) r << p->lblSecuencia(i)->text();
        while (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
        return r;
    }
    int Resaltada() const {
        PantallaAsistente* p = Actual();
        int r = -1;
        for (int i = 0; p && i < General::kPasos; ++i)
            if (p->lblSecuencia(i)->frameShape() == QFrame::Box) r = r == -1 ? i : -2;
        return r;
    }

    // Saved rows of a reopened calculation, and the browser's marks.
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

    // --- the road ------------------------------------------------------------------

    void Iniciar() {
        mdi->mnuMedia_Click();
        Procesar_Borrados();
    }
    // From the first step to the cable choice: installation, network and
    // method.
    void Primeros_Pasos(int instalacion = 0, int red = 1, int metodo = 0) {
        Opcion("Option1", instalacion);
        Opcion("Option2", red);
        Clic("imgSiguiente");
        Opcion("Option1", metodo);
        Clic("imgSiguiente");
    }
    // From the menu to the cable choice.
    void Hasta_Cables(int instalacion = 0, int red = 1, int metodo = 0) {
        Iniciar();
        Primeros_Pasos(instalacion, red, metodo);
    }
    // On to the supply screen with the first cable of the list.
    void Hasta_Alimentacion(int instalacion = 0, int red = 1, int metodo = 0) {
        Hasta_Cables(instalacion, red, metodo);
        Clic("imgSiguiente");
    }
    // Valid supply entries: 13200 V, IT, breaker, 100 A, 25 kA, 10 and 5 kA, 100 ms.
    void Llenar_Alimentacion() {
        Escribir("Text2", QStringLiteral("100"));
        if (auto* c = Control<QComboBox>(QStringLiteral("Combo1"))) c->setEditText(QStringLiteral("25,00"));
        if (auto* c = Control<QComboBox>(QStringLiteral("Combo2"))) c->setEditText(QStringLiteral("10,00"));
        if (auto* c = Control<QComboBox>(QStringLiteral("Combo3"))) c->setEditText(QStringLiteral("5,00"));
        Opcion("Option6", 2);
    }
    // On to the load screen.
    void Hasta_Carga() {
        Hasta_Alimentacion();
        Llenar_Alimentacion();
        Clic("imgSiguiente");
    }

    testsupport::CarpetaTemporal tmp{{"Cables.db"}};
    msg::Grabador g;
    MdiMoltrenTarvix2* mdi = nullptr;
};

}  // namespace mvt
