// Shared pieces of the wizard tests: an engine object that records what the
// screens hand it, and a fixture with the main window, a message recorder and
// helpers that drive the low-voltage wizard by control names.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRadioButton>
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
#include "mdimoltrentarvix2.h"
#include "pantallaasistente.h"
#include "test_llamadas.h"

namespace wt {

// An engine object that keeps every input the screens set, in order.
class MotorGrabador : public NullCalc, public grabacion::Llamadas {
public:
    bool put_TipoCalculo(std::int32_t v) override { return Anotar("TipoCalculo", std::to_string(v)); }
    bool put_CalculoSimplificado(std::int32_t v) override { return Anotar("CalculoSimplificado", std::to_string(v)); }
    bool put_DebugFile(std::int32_t v) override { return Anotar("DebugFile", std::to_string(v)); }
    bool put_NombreFileDebug(const std::string& v) override { return Anotar("NombreFileDebug", v); }
    bool put_Cable(const std::string& v) override { return Anotar("Cable", v); }
    bool put_Alimentacion(std::int32_t v) override { return Anotar("Alimentacion", std::to_string(v)); }
    bool put_TipoInstalacion(std::int32_t v) override { return Anotar("TipoInstalacion", std::to_string(v)); }
    bool put_Utilizacion(const std::string& v) override { return Anotar("Utilizacion", v); }

    // Objects created since the fixture started.
    static int& Creados() {
        static int n = 0;
        return n;
    }
};

inline MotorGrabador* MotorBT() {
    return dynamic_cast<MotorGrabador*>(Calculos::objCalculoBT.get());
}

inline void Procesar_Borrados() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window, the recording engine and a message recorder; every
// wizard state of both levels starts clean.
class Asistente : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
        MotorGrabador::Creados() = 0;
        tcom::registerFactory(kClsCalcClassName, [] {
            ++MotorGrabador::Creados();
            return new MotorGrabador;
        });
        General::BT() = General::EstadoBT{};
        Calculos::BT() = Calculos::ValoresBT{};
        for (auto* e : Formularios::Pantallas(Formularios::Nivel::BT))
            *e = Formularios::EstadoPantalla(&e->Definicion());
        asistente::Olvidar_Tamanos_Pasos();
        mdi = new MdiMoltrenTarvix2;
        mdi->resize(1200, 800);
        mdi->show();
    }

    void TearDown() override {
        for (auto n : {Formularios::Nivel::BT, Formularios::Nivel::MT})
            for (PantallaAsistente* p : asistente::Cargadas(n)) asistente::Descargar(p);
        Procesar_Borrados();
        delete mdi;
        Procesar_Borrados();
        General::Finalizar_Calculo_BT();
        tcom::unregisterFactory(kClsCalcClassName);
        asistente::Olvidar_Tamanos_Pasos();
        QLocale::setDefault(QLocale::c());
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
    }

    // The loaded low-voltage screen (not a dialog); fails when there is not
    // exactly one.
    PantallaAsistente* Actual() const {
        PantallaAsistente* unica = nullptr;
        int n = 0;
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::BT))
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

    template <class T>
    T* Control(const QString& nombre) const {
        PantallaAsistente* p = Actual();
        T* w = p ? p->findChild<T*>(nombre) : nullptr;
        EXPECT_NE(w, nullptr) << "no control " << nombre.toStdString();
        return w;
    }

    // A click on an image button of the current screen.
    void Clic(const char* boton) {
        if (auto* b = Control<BotonImagen>(QString::fromLatin1(boton))) b->click();
        Procesar_Borrados();
    }
    // A click on option `i` of an option group of the current screen.
    void Opcion(const char* grupo, int i) {
        if (auto* b = Control<QRadioButton>(QStringLiteral("%1(%2)").arg(QLatin1String(grupo)).arg(i))) b->click();
    }
    int Opcion_Elegida(const char* grupo) const {
        PantallaAsistente* p = Actual();
        auto* g = p ? p->findChild<QButtonGroup*>(QString::fromLatin1(grupo)) : nullptr;
        return g ? g->checkedId() : -2;
    }

    // The fifteen breadcrumb labels of the current screen.
    QStringList Migas() const {
        QStringList r;
        PantallaAsistente* p = Actual();
        for (int i = 0; p && i < General::kPasos; ++i) r << p->lblSecuencia(i)->text();
        while (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
        return r;
    }
    // Index of the marked breadcrumb label (-1 none, -2 several).
    int Resaltada() const {
        PantallaAsistente* p = Actual();
        int r = -1;
        for (int i = 0; p && i < General::kPasos; ++i)
            if (p->lblSecuencia(i)->frameShape() == QFrame::Box) r = r == -1 ? i : -2;
        return r;
    }

    void Iniciar_Completo() {
        mdi->mnuBajaCompleto_Click();
        Procesar_Borrados();
    }
    void Iniciar_Simplificado() {
        mdi->mnuBajaSimplificado_Click();
        Procesar_Borrados();
    }

    msg::Grabador g;
    MdiMoltrenTarvix2* mdi = nullptr;
};

}  // namespace wt
