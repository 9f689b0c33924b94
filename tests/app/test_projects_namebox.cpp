// The save windows' name frame as the keyboard reaches it inside the main
// window: Escape gives the name up as Cancelar does.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>
#include <string>

#include "DatosPantallas.h"
#include "botonimagen.h"
#include "frmbtproyectoscalculos.h"
#include "frmmtproyectoscalculos.h"
#include "mdimoltrentarvix2.h"
#include "test_foco_comun.h"
#include "test_projects_comun.h"

using Formularios::Nivel;

namespace {

const char* LevelName(Nivel nivel) {
    return nivel == Nivel::BT ? "low voltage" : "medium voltage";
}

// The four choices that open the name frame: what each names, whether it
// renames, and the words each says on a refusal.
struct Operation {
    const char* key;
    bool project;  // a project's name, else a calculation's
    bool rename;
    const char* empty;     // said for a name that is empty once trimmed
    const char* repeated;  // said for a name already taken
};

const Operation kOperations[] = {
    {"ProyectoNuevo", true, false, "Ingrese el nombre del proyecto que desea crear.",
     "El nombre de proyecto ya existe."},
    {"ProyectoRenombrar", true, true, "Ingrese el nuevo nombre del proyecto.", "El nombre de proyecto ya existe."},
    {"CalculoNuevo", false, false, "Ingrese el nombre del cálculo que desea crear.",
     "El nombre de cálculo para el proyecto ya existe."},
    {"CalculoRenombrar", false, true, "Ingrese el nuevo nombre del cálculo.", "El nombre de cálculo ya existe."},
};

// The save windows inside the shown, active main window; keys go through
// the main window's native window as a user's do, to whatever has the focus.
class NameBox : public pt::Almacen {
protected:
    void SetUp() override {
        pt::Almacen::SetUp();
        mdi_ = std::make_unique<MdiMoltrenTarvix2>();
        mdi_->show();
        foco::Activar(mdi_.get());
    }

    void TearDown() override {
        CerrarVentanas();
        mdi_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        pt::Almacen::TearDown();
    }

    // Closes the open save windows with their Cerrar, as the user does.
    void CerrarVentanas() override {
        for (QWidget* w : {static_cast<QWidget*>(FrmBTProyectosCalculos::Abierta()),
                           static_cast<QWidget*>(FrmMTProyectosCalculos::Abierta())})
            if (w) w->findChild<BotonImagen*>(QStringLiteral("imgCerrar"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The store: "Obra Uno" with the saved "Ramal Uno" and "Ramal Norte";
    // the project "Ramal Norte"; and "Obra<tab>Vieja" with "Tablero<tab>A",
    // names stored with a tab, which stay as they are.
    void CreateStore() {
        for (const char* tabla : {"DatosPorCalculo", "CalculosPorProyecto", "Proyectos"})
            ASSERT_TRUE(Sql(std::string("DELETE FROM ") + tabla));
        projectId_ = NuevoProyecto("Obra Uno");
        NuevoProyecto("Ramal Norte");
        const int vieja = NuevoProyecto("Obra\tVieja");
        calculationId_ = NuevoCalculo(projectId_, "Ramal Uno", "Completo", "Baja");
        Guardar_Filas(calculationId_, {{"frmBTPantalla03", "Option1", "2"},
                                       {"frmBTPantalla16", "Text1", "400"},
                                       {"frmBTPantalla17", "Text3", "25000"}});
        NuevoCalculo(projectId_, "Ramal Norte");
        NuevoCalculo(vieja, "Tablero\tA");
    }

    // Every row of the store, by identifier: projects, calculations with
    // their words, and saved values.
    QStringList Store() const {
        QStringList s;
        const auto leer = [&](const char* prefijo, const std::string& sql, int columnas) {
            tdb::Recordset rs = Consulta(sql);
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                QStringList partes{QLatin1String(prefijo)};
                for (int c = 0; c < columnas; ++c) partes << QString::fromStdString(rs.field(c)->toString());
                s << partes.join(u'|');
            }
        };
        leer("P", "SELECT ProyectoId, pro_Nombre, pro_Fecha FROM Proyectos", 3);
        leer("C", "SELECT CalculoId, ProyectoId, cal_Nombre, cal_Tipo, cal_Tension, cal_Fecha FROM CalculosPorProyecto",
             6);
        leer("D", "SELECT CalculoId, FormularioId, DatoId, Valor FROM DatosPorCalculo", 4);
        s.sort();
        return s;
    }

    // The store after `op` gave the name `nombre`, from the store before.
    QStringList StoreAfter(QStringList antes, const Operation& op, Nivel nivel, const QString& nombre) const {
        const QString hoy = proy::Fecha_Hoy();
        const auto reemplazar = [&](const QString& desde, const QString& hacia) {
            const auto i = antes.indexOf(desde);
            EXPECT_GE(i, 0) << desde.toStdString();
            if (i >= 0) antes[i] = hacia;
        };
        if (op.project && op.rename) {
            reemplazar(QStringLiteral("P|%1|Obra Uno|01/02/2023").arg(projectId_),
                       QStringLiteral("P|%1|%2|01/02/2023").arg(projectId_).arg(nombre));
        } else if (op.project) {
            const long long id =
                Contar("SELECT ProyectoId FROM Proyectos WHERE pro_Nombre = ?", {nombre.toStdString()});
            antes << QStringLiteral("P|%1|%2|%3").arg(id).arg(nombre, hoy);
        } else if (op.rename) {
            reemplazar(
                QStringLiteral("C|%1|%2|Ramal Uno|Completo|Baja|01/02/2023").arg(calculationId_).arg(projectId_),
                QStringLiteral("C|%1|%2|%3|Completo|Baja|01/02/2023").arg(calculationId_).arg(projectId_).arg(nombre));
        } else {
            const long long id =
                Contar("SELECT CalculoId FROM CalculosPorProyecto WHERE ProyectoId = ? AND cal_Nombre = ?",
                       {projectId_, nombre.toStdString()});
            const bool bt = nivel == Nivel::BT;
            antes << QStringLiteral("C|%1|%2|%3|%4|%5|%6")
                         .arg(id)
                         .arg(projectId_)
                         .arg(nombre, bt ? QStringLiteral(" ") : QStringLiteral("completo"),
                              bt ? QStringLiteral("baja") : QStringLiteral("media"), hoy);
        }
        antes.sort();
        return antes;
    }

    // Opens the level's save window on "Obra Uno" and "Ramal Uno" and opens
    // its name frame with `op`: the keyboard waits in the name box.
    proy::VentanaGuardar* OpenNameFrame(Nivel nivel, const Operation& op) {
        proy::VentanaGuardar* w = nivel == Nivel::BT
                                      ? static_cast<proy::VentanaGuardar*>(FrmBTProyectosCalculos::Mostrar())
                                      : FrmMTProyectosCalculos::Mostrar();
        if (!w) {
            ADD_FAILURE() << "no save window";
            return nullptr;
        }
        EXPECT_TRUE(testsupport::Elegir(testsupport::Lista_Proyectos(w), QStringLiteral("Obra Uno")));
        EXPECT_TRUE(testsupport::Elegir(testsupport::Lista_Calculos(w), QStringLiteral("Ramal Uno")));
        foco::Activar(w);
        pt::Menu(w, op.key);
        foco::Procesar();
        EXPECT_TRUE(Frame(w)->isEnabled()) << op.key;
        EXPECT_EQ(QApplication::focusWidget(), Box(w)) << op.key;
        return w;
    }

    static QGroupBox* Frame(QWidget* w) { return w->findChild<QGroupBox*>(QStringLiteral("frmNombre")); }
    static QLineEdit* Box(QWidget* w) { return w->findChild<QLineEdit*>(QStringLiteral("txtNombre")); }

    // A key pressed and released in the main window, as the user presses it.
    void Key(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(mdi_->windowHandle(), tecla, mod);
        foco::Procesar();
    }

    // Letters and spaces typed in the main window.
    void Type(const QString& texto) {
        for (QChar c : texto) QTest::keyClick(mdi_->windowHandle(), c.toLatin1());
        foco::Procesar();
    }

    std::unique_ptr<MdiMoltrenTarvix2> mdi_;
    int projectId_ = 0;      // "Obra Uno"
    int calculationId_ = 0;  // its "Ramal Uno"
};

// --- Escape -----------------------------------------------------------------------------

// Where the keyboard is in the name frame when Escape is pressed: the name
// box, or one of its buttons reached with Tab.
enum class Focus { Box, Aceptar, Cancelar };

const char* FocusName(Focus f) {
    switch (f) {
        case Focus::Box:
            return "in the box";
        case Focus::Aceptar:
            return "on Aceptar after Tab";
        case Focus::Cancelar:
            return "on Cancelar after Tab, Tab";
    }
    return "";
}

// A user who gives a name up with Escape and then presses Return in a hurry
// changes nothing: Escape closes the frame and drops the typed name, as
// Cancelar does, wherever the keyboard is in the frame, for every choice
// that opens it at both levels; nothing is said. Return in the box, with no
// Escape before it, still presses Aceptar.
TEST_F(NameBox, EscapeGivesTheNameUpAsCancelarDoes) {
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        for (const Operation& op : kOperations) {
            for (Focus foco : {Focus::Box, Focus::Aceptar, Focus::Cancelar}) {
                SCOPED_TRACE(std::string(LevelName(nivel)) + ", " + op.key + ", " + FocusName(foco));
                CreateStore();
                const QStringList antes = Store();
                g.mensajes.clear();
                proy::VentanaGuardar* w = OpenNameFrame(nivel, op);
                ASSERT_NE(w, nullptr);
                Type(QStringLiteral("Ramal Dos"));
                ASSERT_EQ(Box(w)->text(), QStringLiteral("Ramal Dos"));
                const char* boton = foco == Focus::Aceptar ? "cmdAceptar" : "cmdCancelar";
                if (foco != Focus::Box) {
                    Key(Qt::Key_Tab);
                    if (foco == Focus::Cancelar) Key(Qt::Key_Tab);
                    ASSERT_EQ(QApplication::focusWidget(), w->findChild<QPushButton*>(QLatin1String(boton)));
                }
                Key(Qt::Key_Escape);
                EXPECT_FALSE(Frame(w)->isEnabled());
                EXPECT_FALSE(Box(w)->isEnabled());
                EXPECT_EQ(Box(w)->text(), QString());
                Key(Qt::Key_Return);
                EXPECT_EQ(Store(), antes);
                EXPECT_EQ(Textos(), QStringList());
                EXPECT_FALSE(Frame(w)->isEnabled());
                EXPECT_EQ(Box(w)->text(), QString());
                // The window stays, with the project and the row it showed.
                EXPECT_TRUE(w->isVisible());
                EXPECT_EQ(testsupport::Elegida(testsupport::Lista_Proyectos(w)), QStringLiteral("Obra Uno"));
                EXPECT_EQ(testsupport::Elegida(testsupport::Lista_Calculos(w)), QStringLiteral("Ramal Uno"));
                CerrarVentanas();
            }
            // Return in the box, without Escape, presses Aceptar.
            SCOPED_TRACE(std::string(LevelName(nivel)) + ", " + op.key + ", Return without Escape");
            CreateStore();
            const QStringList antes = Store();
            proy::VentanaGuardar* w = OpenNameFrame(nivel, op);
            ASSERT_NE(w, nullptr);
            Type(QStringLiteral("Ramal Dos"));
            Key(Qt::Key_Return);
            EXPECT_FALSE(Frame(w)->isEnabled());
            EXPECT_EQ(Store(), StoreAfter(antes, op, nivel, QStringLiteral("Ramal Dos")));
            CerrarVentanas();
        }
    }
}

// With the name frame closed, Escape does what it did before: nothing. The
// window stays open with what it showed, wherever the keyboard is in it.
TEST_F(NameBox, EscapeElsewhereInTheWindowDoesNothing) {
    CreateStore();
    const QStringList antes = Store();
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        SCOPED_TRACE(LevelName(nivel));
        proy::VentanaGuardar* w = OpenNameFrame(nivel, kOperations[3]);
        ASSERT_NE(w, nullptr);
        w->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
        for (QAbstractItemView* lista : {testsupport::Lista_Proyectos(w), testsupport::Lista_Calculos(w)}) {
            lista->setFocus(Qt::TabFocusReason);
            Key(Qt::Key_Escape);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(nivel == Nivel::BT ? static_cast<QWidget*>(FrmBTProyectosCalculos::Abierta())
                                         : FrmMTProyectosCalculos::Abierta(),
                      w);
            EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(lista));
            EXPECT_EQ(testsupport::Elegida(testsupport::Lista_Proyectos(w)), QStringLiteral("Obra Uno"));
            EXPECT_EQ(testsupport::Elegida(testsupport::Lista_Calculos(w)), QStringLiteral("Ramal Uno"));
        }
        EXPECT_EQ(Store(), antes);
        CerrarVentanas();
    }
}

// A shortcut of the main window on Escape (as a menu item may carry) does
// not take Escape from the open name frame, wherever the keyboard is in it;
// with the frame closed, Escape goes on to the main window as before.
TEST_F(NameBox, AShortcutOfTheMainWindowDoesNotTakeEscapeFromTheFrame) {
    CreateStore();
    const QStringList antes = Store();
    QAction atajo;
    atajo.setShortcut(QKeySequence(Qt::Key_Escape));
    int disparos = 0;
    QObject::connect(&atajo, &QAction::triggered, [&disparos] { ++disparos; });
    mdi_->addAction(&atajo);
    for (Nivel nivel : {Nivel::BT, Nivel::MT}) {
        for (Focus foco : {Focus::Box, Focus::Cancelar}) {
            SCOPED_TRACE(std::string(LevelName(nivel)) + ", " + FocusName(foco));
            disparos = 0;
            proy::VentanaGuardar* w = OpenNameFrame(nivel, kOperations[3]);
            ASSERT_NE(w, nullptr);
            Type(QStringLiteral("Ramal Dos"));
            if (foco == Focus::Cancelar) {
                Key(Qt::Key_Tab);
                Key(Qt::Key_Tab);
            }
            Key(Qt::Key_Escape);
            EXPECT_FALSE(Frame(w)->isEnabled());
            EXPECT_EQ(Box(w)->text(), QString());
            EXPECT_EQ(disparos, 0);
            testsupport::Lista_Calculos(w)->setFocus(Qt::TabFocusReason);
            Key(Qt::Key_Escape);
            EXPECT_EQ(disparos, 1);
            EXPECT_TRUE(w->isVisible());
            CerrarVentanas();
        }
    }
    EXPECT_EQ(Store(), antes);
}

}  // namespace
