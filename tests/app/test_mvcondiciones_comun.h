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
#include "test_mvmotor_comun.h"

// GoogleTest finds this by argument lookup, so it has to stand in the namespace of QString,
// outside mvc. With it a failed comparison prints the text itself.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace mvc {

using mvmotor::MotorGrabador;
using mvmotor::Texto;

// Objects given to deleteLater are destroyed when control returns to the event loop, which a test
// body does not do. This delivers those deletions for all objects at once; pointers to such
// screens are invalid afterwards.
inline void Procesar_Borrados() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// DatosPorCalculo holds one row per control of a saved calculation: number, form, control key and
// value as text. Guardar_Filas writes rows of this shape.
inline const char* kEsquemaProyectos =
    "CREATE TABLE DatosPorCalculo (CalculoId INTEGER, FormularioId TEXT, DatoId TEXT, Valor TEXT);"
    "CREATE TABLE Configuracion (con_Nombre TEXT, con_DirectorioLogo TEXT, con_ArchivoLogo TEXT);";

// The running calculation is ended first, while its state still exists, and the globals are
// replaced by new ones afterwards. Each screen state is rebuilt on its own definition, so the
// descriptions stay and the visited marks and kept values go.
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
        // The locale must change before the separator is read from it: Argentine Spanish gives the
        // comma that the expected texts use.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
        ASSERT_TRUE(tmp.CrearBase("Proyectos.db", kEsquemaProyectos));
        Limpiar_Estado_MT();
        mdi = new MdiMoltrenTarvix2;
        mdi->resize(1280, 900);
        mdi->show();
    }

    void TearDown() override {
        // Screens go before the main window, with pending deletions carried out after each step.
        // The locale returns to C last, and the separator is read again to match it.
        for (PantallaAsistente* p : asistente::Cargadas(Formularios::Nivel::MT)) asistente::Descargar(p);
        Procesar_Borrados();
        delete mdi;
        Procesar_Borrados();
        Limpiar_Estado_MT();
        QLocale::setDefault(QLocale::c());
        General::strSeparadorDecimal = General::Obtener_Separador_Decimal();
    }

    // A recording engine object over a real one, as the wizard's engine.
    MotorGrabador* Nuevo_Motor() {
        // The global shared pointer owns the recorder; the returned plain pointer is for reading
        // records and is valid until another engine is installed or the calculation ends.
        auto g = std::make_shared<MotorGrabador>();
        g->real = tcom::CreateObject(kClsCalcClassName);
        EXPECT_NE(g->real, nullptr) << "the engine library did not load";
        Calculos::objCalculoMT = g;
        return g.get();
    }
    // Gives null when there is no engine or when it is not a recorder, which is how Abrir decides
    // whether to create one.
    MotorGrabador* Motor() const { return dynamic_cast<MotorGrabador*>(Calculos::objCalculoMT.get()); }

    // The state the earlier steps leave for a calculation number.
    static void Metodo(const char* numero, const char* alimentacion = "CA3C") {
        auto& v = Calculos::MT();
        v.strNumeroCalculoMT = QString::fromLatin1(numero);
        const QString n = v.strNumeroCalculoMT;
        // 21.5 and 21.6 are marked IE, the other numbers IA; the screen tests expect the
        // underground rows for the first pair and the aerial rows for the rest.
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
        // The links are written after the screen is shown, and a name left empty keeps whatever
        // link is already there.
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
        // A null screen or an unknown name gives a recorded failure and a null result, not an
        // abort; callers that use the result directly need the control to exist.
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
        // click() does nothing on a disabled button, so a test can press one to show that it is
        // blocked. The flush below then removes the screens that the click unloaded.
        if (auto* b = Control<QAbstractButton>(p, QString::fromLatin1(boton))) b->click();
        Procesar_Borrados();
    }

    // The ASSERTs leave this helper, not the calling test, though the failure is still recorded.
    // Call it before showing the screen that is to read the rows.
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
            // Both marks are set, as for a reopened calculation: the screen counts as visited and
            // its values are to come from the stored rows, not from memory.
            Formularios::Pantalla(f).bolVisitado = true;
            Formularios::Pantalla(f).bolCargarBD = true;
        }
    }

    // The folder is a member, so it outlives TearDown, where the screens and the main window that
    // may use its files are destroyed.
    testsupport::CarpetaTemporal tmp{{"Cables.db"}};
    // Collects the messages the screens show. It is not emptied between the steps of a test, so
    // tests clear it before counting those of one press.
    msg::Grabador g;
    MdiMoltrenTarvix2* mdi = nullptr;
};

}  // namespace mvc
