/*
 * Keeps the single navigation state of the two wizards and carries out the start and end of a
 * calculation. State lives in function-local statics, and a reset assigns a fresh value to one
 * base group of the level's struct, so the other groups survive. Starting a calculation replaces
 * the level's values, creating an engine clears its "data given" flags, and ending one closes
 * dialogs, clears the screen flags and drops the engine. The start reads the load-from-project
 * flags that the end clears, so a reopened calculation must be marked after any end procedure and
 * before the start.
 */
#include "General.h"

#include <QMdiSubWindow>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "AccesoBD.h"
#include "CalcInterface.h"
#include "Calculos.h"
#include "Component.h"
#include "Mensajes.h"
#include "Utilidades.h"
#include "notices.h"

namespace General {

namespace {

// Returned by reference so that callers can prune or empty the list itself. Entries turn null on
// their own when a widget is destroyed.
QList<QPointer<QWidget>>& dialogos(Nivel nivel) {
    static QList<QPointer<QWidget>> bt;
    static QList<QPointer<QWidget>> mt;
    return nivel == Nivel::BT ? bt : mt;
}

void limpiarVisitados(Nivel nivel) {
    for (auto* p : Formularios::Pantallas(nivel)) p->bolVisitado = false;
}

void limpiarCargar(Nivel nivel) {
    for (auto* p : Formularios::Pantallas(nivel)) p->bolCargarBD = false;
}

// The project browser, reopening a calculation, marks the screens of the
// level to be read from the project before it starts the wizard.
bool reopening(Nivel nivel) {
    const auto pantallas = Formularios::Pantallas(nivel);
    return std::any_of(pantallas.begin(), pantallas.end(), [](const auto* p) { return p->bolCargarBD; });
}

// A database number as a signed 16-bit integer, rounding halves to even;
// Null, a non-number or a value outside the range gives nothing.
std::optional<qint16> comoEntero16(const tdb::Value& v) {
    if (v.isNull()) return std::nullopt;
    double d = 0;
    if (v.isInteger()) {
        d = static_cast<double>(v.toInt64());
    } else if (v.isReal()) {
        d = v.toDouble();
    } else {
        bool ok = false;
        d = Leer_Numero_Guardado(AccesoBD::Texto(v), &ok);
        if (!ok) return std::nullopt;
    }
    // Must come before the range test: comparisons with NaN are false, so NaN would pass it and
    // reach the cast.
    if (!std::isfinite(d)) return std::nullopt;
    // Rounding precedes the range test, so 32767.4 becomes 32767 and is kept, while 32767.6
    // becomes 32768 and gives nothing. Likewise 2.5 gives 2 and 3.5 gives 4.
    d = std::nearbyint(d);
    if (d < std::numeric_limits<qint16>::min() || d > std::numeric_limits<qint16>::max()) return std::nullopt;
    return static_cast<qint16>(d);
}

}  // namespace

EstadoBT& BT() {
    static EstadoBT e;
    return e;
}

EstadoMT& MT() {
    static EstadoMT e;
    return e;
}

void Inicializar_Secuencia_BT() {
    // The cast limits the assignment to the sequence group; the reopened CalculoId and the load
    // choices stay.
    static_cast<SecuenciaBT&>(BT()) = SecuenciaBT{};
    // Needed after the reset, which leaves the direction empty.
    BT().strDireccionBT = kAvanzar;
}

void Inicializar_Secuencia_MT() {
    static_cast<SecuenciaMT&>(MT()) = SecuenciaMT{};
    MT().strDireccionMT = kAvanzar;
}

void Finalizar_Calculo_BT() {
    // Goes first, so flags changed by code that runs while a dialog closes are still cleared
    // below, and the engine object is still held meanwhile.
    Cerrar_Dialogos(Nivel::BT);
    Limpiar_Visitados_BT();
    Limpiar_Cargar_BT();
    static_cast<CalculoEnCursoBT&>(BT()) = CalculoEnCursoBT{};
    Calculos::objCalculoBT.reset();
}

void Finalizar_Calculo_MT() {
    Cerrar_Dialogos(Nivel::MT);
    Limpiar_Visitados_MT();
    Limpiar_Cargar_MT();
    Calculos::objCalculoMT.reset();
}

void Limpiar_Visitados_BT() {
    limpiarVisitados(Nivel::BT);
}
void Limpiar_Cargar_BT() {
    limpiarCargar(Nivel::BT);
}
void Limpiar_Visitados_MT() {
    limpiarVisitados(Nivel::MT);
}
void Limpiar_Cargar_MT() {
    limpiarCargar(Nivel::MT);
}

void Nuevo_Calculo_BT() {
    Calculos::BT() = Calculos::ValoresBT{};
    // The assignment above has already dropped the former row. intCalculoIdBT is never reset, so
    // it counts only while some screen is marked for loading.
    if (reopening(Nivel::BT)) Calculos::BT().savedCalculationId = BT().intCalculoIdBT;
    // Announced last, so listeners find the new values and row already in place.
    notices::Announce(notices::Change::CalculationBT);
}

void Nuevo_Calculo_MT() {
    Calculos::MT() = Calculos::ValoresMT{};
    if (reopening(Nivel::MT)) Calculos::MT().savedCalculationId = MT().intCalculoIdMT;
    notices::Announce(notices::Change::CalculationMT);
}

void Limpiar_Datos_Dados_BT() {
    static_cast<DatosDadosBT&>(BT()) = DatosDadosBT{};
}
void Limpiar_Datos_Dados_MT() {
    static_cast<DatosDadosMT&>(MT()) = DatosDadosMT{};
}

namespace {

// A new engine object shows its messages in the program's message boxes and
// writes the user's decimal separator in the numbers of its texts.
std::shared_ptr<_Cls_Calc> crearMotor() {
    auto motor = tcom::CreateObject(kClsCalcClassName);
    if (!motor) return motor;
    motor->SetNotifier([](const std::string& texto, const std::string& titulo, EngineMessageIcon icono) {
        msg::Mostrar(QString::fromStdString(texto),
                     icono == EngineMessageIcon::Critical ? msg::Icono::Critico : msg::Icono::Informacion,
                     QString::fromStdString(titulo));
    });
    // With no separator set, the engine keeps its own.
    if (!strSeparadorDecimal.isEmpty()) motor->SetDecimalSeparator(strSeparadorDecimal.toStdString());
    return motor;
}

}  // namespace

bool Nuevo_Motor_BT() {
    // Built in a local first, so a failed creation leaves the current engine and its flags
    // untouched.
    auto nuevo = crearMotor();
    if (!nuevo) return false;
    Calculos::objCalculoBT = std::move(nuevo);
    Limpiar_Datos_Dados_BT();
    return true;
}

bool Nuevo_Motor_MT() {
    auto nuevo = crearMotor();
    if (!nuevo) return false;
    Calculos::objCalculoMT = std::move(nuevo);
    Limpiar_Datos_Dados_MT();
    return true;
}

void Registrar_Dialogo(Nivel nivel, QWidget* dialogo) {
    if (!dialogo) return;
    auto& lista = dialogos(nivel);
    lista.removeAll(QPointer<QWidget>());
    // A dialog registered twice is kept once.
    for (const auto& d : lista)
        if (d == dialogo) return;
    lista.append(QPointer<QWidget>(dialogo));
}

QList<QPointer<QWidget>> Dialogos_Abiertos(Nivel nivel) {
    auto& lista = dialogos(nivel);
    lista.removeAll(QPointer<QWidget>());
    return lista;
}

void Cerrar_Dialogos(Nivel nivel) {
    // Take the list first: closing a dialog may run code that registers or
    // closes others.
    const QList<QPointer<QWidget>> lista = std::exchange(dialogos(nivel), {});
    for (const auto& d : lista) {
        // Closing an earlier dialog may have destroyed this one.
        if (!d) continue;
        QWidget* ventana = d;
        // Climbs to the nearest enclosing subwindow, so no empty frame is left behind; without
        // one, the dialog itself is closed.
        for (QWidget* w = d->parentWidget(); w; w = w->parentWidget()) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
                ventana = sub;
                break;
            }
        }
        QPointer<QWidget> guardia(ventana);
        ventana->close();
        if (!guardia) continue;  // deleted on close
        ventana->hide();         // a dialog that refuses to close still goes
        // Deletion waits for the event loop, so a dialog whose own code started the closing is not
        // destroyed while that code runs. Asking twice is harmless in Qt.
        ventana->deleteLater();
    }
}

QString Titulo_Paso(const TitulosPaso& titulos, int indice) {
    // The check precedes the cast, which would turn -1 into a huge index.
    return Paso_Valido(indice) ? titulos[static_cast<size_t>(indice)] : QString();
}

void Guardar_Titulo_Paso(TitulosPaso& titulos, int indice, const QString& titulo) {
    if (Paso_Valido(indice)) titulos[static_cast<size_t>(indice)] = titulo;
}

// Uses the current supply from Calculos::BT(), so that must be set beforehand. Only the first row
// is read, and a Null or out-of-range code also gives 0, indistinguishable from no row.
qint16 Obtener_Forma_Agrupamiento(const QString& strIdCable, const QString& strIdUtilizacion) {
    AccesoBD::Conexion cn;
    AccesoBD::Recordset rs;
    qint16 resultado = 0;
    AccesoBD::Abrir_Conexion(cn, AccesoBD::Base_Cables());
    AccesoBD::Abrir_Recordset(cn, rs,
                              QStringLiteral("SELECT DISTINCT IdFormaAgr "
                                             "FROM CORRIENTES_ADMISIBLES_NEW "
                                             "WHERE IDCABLE = ? "
                                             "AND IdAlimentacion = ? "
                                             "AND IdUtilizacion = ?"),
                              {AccesoBD::Valor(strIdCable), AccesoBD::Valor(Calculos::BT().strAlimentacionBT),
                               AccesoBD::Valor(strIdUtilizacion)});
    if (rs && !rs->bof() && !rs->eof()) {
        if (const tdb::Value* v = rs->field("IdFormaAgr")) resultado = comoEntero16(*v).value_or(0);
    }
    // Reached on every path, whether or not a row was found.
    AccesoBD::Cerrar_Conexion(cn, rs);
    return resultado;
}

}  // namespace General
