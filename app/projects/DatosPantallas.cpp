/*
 * Turns the state of the wizard screens into the rows that are stored for a calculation. A table
 * built on first use lists, for each screen, its keys in writing order and where each value comes
 * from: the screen's own state or a number read from the calculation values. Bloques_A_Grabar
 * walks that table for one voltage level and produces the blocks Grabar_Calculo takes, either with
 * fresh rows or as a request to copy stored ones. The choice rests on two flags of each screen,
 * which Marcar_Formulario sets together, and on the identifier of the reopened calculation, which
 * has to be set before the blocks are built.
 */
#include "DatosPantallas.h"

#include <cmath>

#include "Calculos.h"
#include "General.h"

namespace proy {

namespace {

using Calculos::BT;
using Calculos::MT;

// The value is looked up in the screen's state under the same key that names the row, so no reader
// function is needed. The empty condition means the row is always written with its value.
ClaveDatos G(const char* dato) {
    return {QString::fromLatin1(dato), Fuente::Guardado, nullptr, {}, 0};
}

// With a condition, the number is written only while the screen's state holds `valor` under the
// key `condicion`; otherwise the row gets a single space. N("Text3", ..., "Option6", 6) therefore
// stores the number only when Option6 is 6.
ClaveDatos N(const char* dato, double (*numero)(), const char* condicion = nullptr, int valor = 0) {
    return {QString::fromLatin1(dato), Fuente::Numero, numero, condicion ? QString::fromLatin1(condicion) : QString(),
            valor};
}

// The number is cut to a whole one when written, and there is no condition.
ClaveDatos E(const char* dato, double (*numero)()) {
    return {QString::fromLatin1(dato), Fuente::Entero, numero, {}, 0};
}

// Readers of the calculation values.
#define VBT(campo) [] { return static_cast<double>(BT().campo); }
// Like VBT, this expands to a lambda without captures, which converts to the plain function
// pointer that N and E take. The field is read when the pointer is called, not when the table is
// built, so a table built once still gives current values. The cast lets integer fields share the
// signature.
#define VMT(campo) [] { return static_cast<double>(MT().campo); }

// The order of the keys within a screen is the order in which its rows are written, and
// Leer_Datos_Formulario gives them back in that order, so moving a key changes what a reader meets
// first.
std::vector<FormularioDatos> construirTabla() {
    const Nivel bt = Nivel::BT;
    const Nivel mt = Nivel::MT;
    return {
        // --- low voltage ---------------------------------------------------------
        {"frmBTPantalla03", bt, {G("Option1"), G("Option2")}},
        {"frmBTPantalla04", bt, {G("Option1")}},
        {"frmBTPantalla05", bt, {G("Option1")}},
        {"frmBTPantalla08", bt, {G("Option1")}},
        {"frmBTPantalla11", bt, {G("Option1")}},
        {"frmBTPantalla12", bt, {G("Option1")}},
        {"frmBTPantalla13", bt, {G("Option1")}},
        {"frmBTPantallaCondicionesUtilizacion",
         bt,
         {G("Combo1"), G("Combo2"), G("Combo3"), G("Combo4"), G("Combo5"), G("Combo6")}},
        {"frmBTPantalla14", bt, {G("Col"), G("Row")}},
        {"frmBTPantalla16",
         bt,
         {N("Combo1", VBT(dblCapacidadRupturaBT)), N("Combo2", VBT(dblIccTrifasicaBT), "Option4", 1),
          N("Combo3", VBT(dblIccMonofasicaBT), "Option5", 1), G("Option1"), G("Option2"), G("Option3"), G("Option4"),
          G("Option5"), G("Option6"), N("Text1", VBT(dblTensionRedBT), "Option1", 5),
          N("Text2", VBT(dblCorrienteProteccionBT)), N("Text3", VBT(dblTiempoProteccionBT), "Option6", 6)}},
        {"frmBTPantalla17",
         bt,
         {G("Check1"), G("Check2"), G("Option1"), N("Text1", VBT(dblFactorPotenciaBT)), N("Text2", VBT(dblCorrienteBT)),
          N("Text3", VBT(dblPotenciaActivaBT)), N("Text4", VBT(dblPotenciaReactivaBT)),
          N("Text5", VBT(dblPotenciaAparenteBT)), N("Text6", VBT(dblArmonica3BT)), N("Text7", VBT(dblArmonica9BT)),
          N("Text8", VBT(dblVecesArranqueBT))}},
        // The shaft power is kept apart from the electrical active power.
        {"frmBTPantallaMotorElectrico",
         bt,
         {G("Option1"), G("Option2"), G("Option3"), N("Text1", VBT(dblFactorPotenciaBT)),
          N("Text2", VBT(dblPotenciaEjeBT)), N("Text3", VBT(dblPotenciaEjeBT)), N("Text4", VBT(dblPotenciaEjeBT)),
          E("Text5", VBT(intRendimientoBT))}},
        {"frmBTPantalla19",
         bt,
         {G("Check1"), G("Check2"), G("Combo1"), G("Combo2"), G("Combo3"), G("Combo4"), G("Combo5"), G("Option1"),
          N("Text1", VBT(dblLongitudBT))}},
        {"frmBTPantalla20",
         bt,
         {G("Check1"), G("Combo1"), G("Combo2"), G("Combo3"), G("Combo4"), G("Combo5"), G("Option1"),
          N("Text1", VBT(dblLongitudBT))}},
        {"frmBTPantalla21", bt, {G("Combo1"), G("Combo2"), G("Combo3"), G("Combo4"), G("Option1"), G("_Option2")}},
        {"frmBTPantallaCaidaTensionAdmisible",
         bt,
         {N("Text1", VBT(dblCaidaTensionBT)), N("Text2", VBT(dblCaidaTensionArranqueBT))}},
        {"frmBTPantalla23",
         bt,
         {N("Text1", VBT(dblFactorCargaBT)), N("Text2", VBT(dblHorasUtilizacionBT)),
          N("Text3", VBT(dblCostoEnergiaBT))}},
        {"frmBTPantalla24",
         bt,
         {G("Combo1"), G("Combo2"), G("Combo3"), G("Combo4"), N("Text1", VBT(dblLongitudVanoBT)),
          N("Text2", VBT(dblDiferenciaAlturaBT)), N("Text3", VBT(dblAnguloRiendaBT))}},

        // --- medium voltage ------------------------------------------------------
        {"frmMTPantalla01", mt, {G("Option1"), G("Option2")}},
        {"frmMTPantalla02", mt, {G("Option1")}},
        {"frmMTPantalla03", mt, {G("Option1")}},
        {"frmMTPantalla04", mt, {G("Col"), G("Row")}},
        {"frmMTPantalla06",
         mt,
         {N("Combo1", VMT(dblCapacidadRupturaMT)), N("Combo2", VMT(dblIccTrifasicaMT), "Option4", 1),
          N("Combo3", VMT(dblIccMonofasicaMT), "Option5", 1), G("Option1"), G("Option2"), G("Option3"), G("Option4"),
          G("Option5"), G("Option6"), N("Text1", VMT(dblTensionRedMT), "Option1", 5),
          N("Text2", VMT(dblCorrienteProteccionMT)), N("Text3", VMT(dblTiempoProteccionMT), "Option6", 6)}},
        {"frmMTPantalla07",
         mt,
         {G("Check1"), G("Check2"), G("Option1"), N("Text1", VMT(dblFactorPotenciaMT)), N("Text2", VMT(dblCorrienteMT)),
          N("Text3", VMT(dblPotenciaActivaMT)), N("Text4", VMT(dblPotenciaReactivaMT)),
          N("Text5", VMT(dblPotenciaAparenteMT)), N("Text6", VMT(dblArmonica3MT)), N("Text7", VMT(dblArmonica9MT)),
          N("Text8", VMT(dblVecesArranqueMT))}},
        {"frmMTPantallaMotorElectrico",
         mt,
         {G("Option1"), G("Option2"), G("Option3"), N("Text1", VMT(dblFactorPotenciaMT)),
          N("Text2", VMT(dblPotenciaEjeMT)), N("Text3", VMT(dblPotenciaEjeMT)), N("Text4", VMT(dblPotenciaEjeMT)),
          N("Text5", VMT(dblRendimientoMT))}},
        {"frmMTPantalla09",
         mt,
         {G("Check1"), G("Combo1"), G("Combo2"), G("Combo3"), G("Combo4"), G("Combo5"), G("ComboPE"), G("ComboKV"),
          N("Text1", VMT(dblLongitudMT))}},
        {"frmMTPantallaAgrupamiento",
         mt,
         {G("Combo1"), G("Combo2"), G("Combo3"), G("Combo4"), G("Option1"), G("_Option2")}},
        {"frmMTPantallaCaidaTensionAdmisible",
         mt,
         {N("Text1", VMT(dblCaidaTensionMT)), N("Text2", VMT(dblCaidaTensionArranqueMT))}},
    };
}

#undef VBT
#undef VMT

// Drops the decimals toward zero without rounding: 92.7 gives "92" and -0.5 gives "0".
QString textoEntero(double v) {
    // Converting a NaN or an infinity to an integer is undefined in C++, so these become "0"
    // first.
    if (!std::isfinite(v)) return QStringLiteral("0");
    return QString::number(static_cast<long long>(v));
}

}  // namespace

// The table is built on the first call and never changed afterwards, so references and pointers to
// its entries stay good for the rest of the run.
const std::vector<FormularioDatos>& Tabla_Datos() {
    static const std::vector<FormularioDatos> tabla = construirTabla();
    return tabla;
}

// The pointers lead into the shared table, which keeps ownership; the table's order is kept.
std::vector<const FormularioDatos*> Formularios_Del_Nivel(Nivel nivel) {
    std::vector<const FormularioDatos*> out;
    for (const auto& f : Tabla_Datos())
        if (f.nivel == nivel) out.push_back(&f);
    return out;
}

// Gives one row for each key, in table order, even when a condition is not met, so a screen always
// yields the same set of keys.
std::vector<DatoGuardado> Datos_Del_Formulario(const FormularioDatos& f) {
    const Formularios::EstadoPantalla& estado = Formularios::Pantalla(f.formulario);
    std::vector<DatoGuardado> out;
    out.reserve(f.claves.size());
    for (const auto& c : f.claves) {
        QString valor;
        // An unmet condition still leaves a row, holding one space instead of a number. For
        // frmBTPantalla16 with Option1 at 3, Text1 is stored as " " because it asks for 5.
        if (!c.condicion.isEmpty() && estado.Valor(c.condicion) != c.condicionValor) {
            valor = QStringLiteral(" ");
        } else {
            switch (c.fuente) {
                case Fuente::Guardado:
                    valor = QString::number(estado.Valor(c.dato));
                    break;
                case Fuente::Numero:
                    // A key without a reader counts as 0 here and in the whole-number case below.
                    valor = General::Texto_Numero(c.numero ? c.numero() : 0.0);
                    break;
                case Fuente::Entero:
                    valor = textoEntero(c.numero ? c.numero() : 0.0);
                    break;
            }
        }
        out.push_back({c.dato, valor});
    }
    return out;
}

// A screen with neither flag gets no block. Since Grabar_Calculo deletes the old rows before
// writing, such a screen has no rows in the calculation after the save.
std::vector<BloqueDatos> Bloques_A_Grabar(Nivel nivel) {
    std::vector<BloqueDatos> out;
    const int reabierto = Reopened_Calculation(nivel);
    for (const FormularioDatos* f : Formularios_Del_Nivel(nivel)) {
        const Formularios::EstadoPantalla& estado = Formularios::Pantalla(f->formulario);
        BloqueDatos b;
        b.formulario = f->formulario;
        // This flag is tested first because Marcar_Formulario sets both: a marked screen is copied
        // from the store as long as bolCargarBD stays set, whatever its state holds. Only with it
        // cleared do the visited screen's current values count.
        if (estado.bolCargarBD) {
            b.copiar = true;
            // Only the source's identifier is noted here; the rows themselves are read later,
            // inside the save's transaction.
            b.copiarDe = reabierto;
        } else if (estado.bolVisitado) {
            b.datos = Datos_Del_Formulario(*f);
        } else {
            continue;
        }
        out.push_back(std::move(b));
    }
    return out;
}

bool Hay_Calculo_En_Curso(Nivel nivel) {
    return Formularios::Hay_Pantalla_Marcada(nivel);
}

// Looks only among the screens of the given level. Returns false and changes nothing when no name
// matches, letter case included.
bool Marcar_Formulario(Nivel nivel, const QString& formulario) {
    for (Formularios::EstadoPantalla* e : Formularios::Pantallas(nivel)) {
        if (e->Nombre() == formulario) {  // exact: the stored name must match the window name
            e->bolVisitado = true;
            e->bolCargarBD = true;
            return true;
        }
    }
    return false;
}

// Bloques_A_Grabar uses this identifier as the source of copied blocks. It is held apart from the
// one Saved_Calculation returns, so setting one leaves the other as it was.
int Reopened_Calculation(Nivel nivel) {
    return nivel == Nivel::BT ? General::BT().intCalculoIdBT : General::MT().intCalculoIdMT;
}

void Set_Reopened_Calculation(Nivel nivel, int calculoId) {
    if (nivel == Nivel::BT)
        General::BT().intCalculoIdBT = calculoId;
    else
        General::MT().intCalculoIdMT = calculoId;
}

int Saved_Calculation(Nivel nivel) {
    return nivel == Nivel::BT ? Calculos::BT().savedCalculationId : Calculos::MT().savedCalculationId;
}

// The conditional yields the field itself, not a copy, so the assignment reaches the chosen
// level's values.
void Set_Saved_Calculation(Nivel nivel, int calculoId) {
    (nivel == Nivel::BT ? Calculos::BT().savedCalculationId : Calculos::MT().savedCalculationId) = calculoId;
}

bool Calculo_Simplificado_BT() {
    return General::BT().bolCalculoSimplificadoBT;
}

}  // namespace proy
