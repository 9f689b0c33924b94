/*
 * Fits grid columns to their text, supplies the dash for figures that were not computed, and works
 * out which figures a calculation produced. For the last, the overload by level picks the low- or
 * medium-voltage values and passes them to the longer one, which turns the calculation number into
 * a key for the engine's rules and reads the answers from them.
 */
#include "grillaresultado.h"

#include <QScrollBar>
#include <QStringList>
#include <QTableWidget>
#include <algorithm>

#include "Calculos.h"
#include "Formularios.h"
#include "General.h"
#include "TiposCalculo.h"

void Ajustar_Columnas(QTableWidget* g) {
    if (!g) return;
    // Room for the vertical scroll bar is counted even while it is hidden, so its appearance takes
    // no width from the columns.
    int total = 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < g->columnCount(); ++c) {
        if (g->isColumnHidden(c)) continue;
        const int ancho = g->columnWidth(c);
        g->resizeColumnToContents(c);
        // Fitting to contents can also shrink: a column given 100 pixels whose text needs 60
        // returns to 100, while one needing 130 stays at 130.
        if (g->columnWidth(c) < ancho) g->setColumnWidth(c, ancho);
        total += g->columnWidth(c);
    }
    // The minimum only grows, so a later call with narrower columns keeps the earlier width.
    g->setMinimumWidth(std::max(g->minimumWidth(), total));
}

QString Texto_No_Calculado() {
    return QStringLiteral("\u2014");
}

QString Texto_Si_Calculado(bool calculado, const QString& texto) {
    return calculado ? texto : Texto_No_Calculado();
}

namespace {

// A calculation number is its E_TipoCalculo member without the point: "4.1"
// SEC_41, "4.14" SEC_414, "21.4" SEC_214; 0 for anything else.
std::int32_t Tipo_Calculo(const QString& numero) {
    const QStringList partes = numero.split(u'.');
    if (partes.size() != 2) return 0;
    bool ok = false;
    const int tipo = (partes[0] + partes[1]).toInt(&ok);
    return ok ? tipo : 0;
}

// The match is exact, case included; any other code gives 0.
std::int32_t Alimentacion(const QString& codigo) {
    if (codigo == QLatin1String("CA2C")) return CA2C;
    if (codigo == QLatin1String("CA3C")) return CA3C;
    if (codigo == QLatin1String("CA4C")) return CA4C;
    if (codigo == QLatin1String("CC2C")) return CC2C;
    return 0;
}

}  // namespace

FigurasCalculadas Figuras_Calculadas(const QString& strNumeroCalculo, const QString& strAlimentacion, bool bolMotor,
                                     bool bolSimplificado, int intTemperaturaAmbiente) {
    FigurasCalculadas f;
    f.cortoCircuito = !bolSimplificado;
    f.temperaturaAmbiente = intTemperaturaAmbiente;
    const calculos::Reglas* reglas = calculos::buscar(Tipo_Calculo(strNumeroCalculo));
    if (!reglas) {
        // Without rules the steady drop keeps its default of true, and the ambient temperature
        // stays as given.
        f.caidaArranque = bolMotor;
        return f;
    }
    // As the section calculation decides which checks it runs.
    f.caidaRegimen = calculos::verificaCaida(reglas->caida, Alimentacion(strAlimentacion));
    // The start drop needs all three: where the steady drop is not checked, a motor load alone
    // does not bring it in.
    f.caidaArranque = f.caidaRegimen && reglas->caidaArranque && bolMotor;
    if (reglas->temperatura == calculos::Temperatura::SinTemperatura) f.temperaturaAmbiente = calculos::kAmbienteTablas;
    return f;
}

// Reads the shared values as they stand at the call; any level other than BT is treated as medium
// voltage.
FigurasCalculadas Figuras_Calculadas(Formularios::Nivel nivel) {
    if (nivel == Formularios::Nivel::BT) {
        const Calculos::ValoresBT& v = Calculos::BT();
        const General::EstadoBT& e = General::BT();
        return Figuras_Calculadas(v.strNumeroCalculoBT, v.strAlimentacionBT, e.bolCargaMotorBT,
                                  e.bolCalculoSimplificadoBT, v.intTemperaturaAmbienteBT);
    }
    const Calculos::ValoresMT& v = Calculos::MT();
    // No medium-voltage calculation is simplified.
    return Figuras_Calculadas(v.strNumeroCalculoMT, v.strAlimentacionMT, General::MT().bolCargaMotorMT, false,
                              v.intTemperaturaAmbienteMT);
}
