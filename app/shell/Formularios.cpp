/*
 * Builds a fixed table of low and medium voltage screens, each with the values it keeps and their
 * first-visit defaults, and holds one live state per screen for as long as the program runs. A
 * state points at its definition and stores its numbers by position, so the two lists must stay
 * the same length and in the same order. Both the table and the store are created on first use,
 * the table first because the store is built from it. Callers reach a state by screen name and a
 * value by its datoId. Values start at 0, and the defaults arrive only when Restablecer is called.
 */
#include "Formularios.h"

#include <limits>

namespace Formularios {

namespace {

using T = TipoValor;
// Restablecer skips an entry with this default, so the value keeps what was last assigned, or 0 if
// nothing was.
constexpr std::optional<qint16> kSinDefecto = std::nullopt;

// Repeats the id as the control name, so it suits only values where both are the same; others,
// such as "_Option2", are written out in full. The -1 marks a control that is not an element of an
// array.
DefinicionValor V(const char* datoId, TipoValor tipo, std::optional<qint16> defecto) {
    return {QString::fromLatin1(datoId), tipo, QString::fromLatin1(datoId), -1, defecto};
}
DefinicionValor Opcion(const char* datoId, std::optional<qint16> defecto) {
    return V(datoId, T::Opcion, defecto);
}
DefinicionValor Lista(const char* datoId, std::optional<qint16> defecto) {
    return V(datoId, T::Lista, defecto);
}
DefinicionValor Casilla(const char* datoId, std::optional<qint16> defecto) {
    return V(datoId, T::Casilla, defecto);
}

// The chosen cable of the cable grid: column always 0, row 1 on a first visit.
std::vector<DefinicionValor> Grilla() {
    return {{QStringLiteral("Col"), T::Columna, QStringLiteral("mfgCables"), -1, 0},
            {QStringLiteral("Row"), T::Fila, QStringLiteral("mfgCables"), -1, 1}};
}

// The grouping dialogs: the four answer lists are elements 0..3 of the list
// array Combo1; the chosen radio of Option2 is saved as "_Option2". The
// dialogs set their first-visit values from the catalogue themselves.
std::vector<DefinicionValor> Agrupamiento() {
    std::vector<DefinicionValor> v;
    // The id counts from 1 but the element from 0: i = 2 gives id "Combo3" for element 2 of the
    // array Combo1.
    for (int i = 0; i < 4; ++i)
        v.push_back({QStringLiteral("Combo%1").arg(i + 1), T::Lista, QStringLiteral("Combo1"), i, kSinDefecto});
    v.push_back(Opcion("Option1", kSinDefecto));
    v.push_back({QStringLiteral("_Option2"), T::Opcion, QStringLiteral("Option2"), -1, kSinDefecto});
    return v;
}

// Screen names must be unique, because a search by name stops at the first match. The order here
// is also the order in which Pantallas and Nombres_Pantallas return the screens.
std::vector<DefinicionPantalla> Construir() {
    const Nivel BT = Nivel::BT;
    const Nivel MT = Nivel::MT;
    const std::vector<DefinicionValor> soloOpcion1 = {Opcion("Option1", 0)};
    // Shared by a low and a medium voltage screen, so a changed default here affects both.
    const std::vector<DefinicionValor> suministro = {Opcion("Option1", 3), Opcion("Option2", 1), Opcion("Option3", 1),
                                                     Opcion("Option4", 1), Opcion("Option5", 1), Opcion("Option6", 6)};
    const std::vector<DefinicionValor> carga = {Casilla("Check1", 0), Casilla("Check2", 0), Opcion("Option1", 0)};

    std::vector<DefinicionPantalla> p;
    // Low voltage, 18 screens.
    p.push_back({QStringLiteral("frmBTPantalla03"), BT, {Opcion("Option1", 0), Opcion("Option2", 3)}});
    p.push_back({QStringLiteral("frmBTPantalla04"), BT, soloOpcion1});
    p.push_back({QStringLiteral("frmBTPantalla05"), BT, soloOpcion1});
    p.push_back({QStringLiteral("frmBTPantalla08"), BT, soloOpcion1});
    p.push_back({QStringLiteral("frmBTPantalla11"), BT, soloOpcion1});
    p.push_back({QStringLiteral("frmBTPantalla12"), BT, soloOpcion1});
    p.push_back({QStringLiteral("frmBTPantalla13"), BT, soloOpcion1});
    p.push_back({QStringLiteral("frmBTPantallaCondicionesUtilizacion"),
                 BT,
                 {Lista("Combo1", 0), Lista("Combo2", 0), Lista("Combo3", 0), Lista("Combo4", 0), Lista("Combo5", 0),
                  Lista("Combo6", 0)}});
    p.push_back({QStringLiteral("frmBTPantalla14"), BT, Grilla()});
    p.push_back({QStringLiteral("frmBTPantalla16"), BT, suministro});
    p.push_back({QStringLiteral("frmBTPantalla17"), BT, carga});
    // The LV motor dialog keeps its choices across Cancelar and calculations.
    p.push_back({QStringLiteral("frmBTPantallaMotorElectrico"),
                 BT,
                 {Opcion("Option1", kSinDefecto), Opcion("Option2", kSinDefecto), Opcion("Option3", kSinDefecto)}});
    p.push_back({QStringLiteral("frmBTPantalla19"),
                 BT,
                 {Casilla("Check1", 0), Casilla("Check2", 0), Lista("Combo1", 6), Lista("Combo2", 0),
                  Lista("Combo3", 0), Lista("Combo4", 1), Lista("Combo5", 0), Opcion("Option1", 0)}});
    p.push_back({QStringLiteral("frmBTPantalla20"),
                 BT,
                 {Casilla("Check1", 0), Lista("Combo1", 2), Lista("Combo2", 0), Lista("Combo3", 0), Lista("Combo4", 0),
                  Lista("Combo5", 0), Opcion("Option1", 0)}});
    p.push_back({QStringLiteral("frmBTPantalla21"), BT, Agrupamiento()});
    // With no values, Valor gives 0 and Asignar gives false for any id, but the screen still has
    // its visited and load flags.
    p.push_back({QStringLiteral("frmBTPantallaCaidaTensionAdmisible"), BT, {}});
    p.push_back({QStringLiteral("frmBTPantalla23"), BT, {}});
    // Lists filled from the cable database: the screen picks its first-visit entries.
    p.push_back({QStringLiteral("frmBTPantalla24"),
                 BT,
                 {Lista("Combo1", kSinDefecto), Lista("Combo2", kSinDefecto), Lista("Combo3", kSinDefecto),
                  Lista("Combo4", kSinDefecto)}});

    // Medium voltage, 10 screens.
    p.push_back({QStringLiteral("frmMTPantalla01"), MT, {Opcion("Option1", 0), Opcion("Option2", 0)}});
    p.push_back({QStringLiteral("frmMTPantalla02"), MT, soloOpcion1});
    p.push_back({QStringLiteral("frmMTPantalla03"), MT, soloOpcion1});
    p.push_back({QStringLiteral("frmMTPantalla04"), MT, Grilla()});
    p.push_back({QStringLiteral("frmMTPantalla06"), MT, suministro});
    p.push_back({QStringLiteral("frmMTPantalla07"), MT, carga});
    p.push_back({QStringLiteral("frmMTPantallaMotorElectrico"),
                 MT,
                 {Opcion("Option1", 0), Opcion("Option2", 0), Opcion("Option3", 0)}});
    // Depth and voltage-class lists: 0 when enabled, -1 when switched off,
    // which only the screen knows.
    p.push_back({QStringLiteral("frmMTPantalla09"),
                 MT,
                 {Casilla("Check1", 0),
                  Lista("Combo1", 6),
                  Lista("Combo2", 2),
                  Lista("Combo3", 0),
                  Lista("Combo4", 0),
                  Lista("Combo5", 0),
                  {QStringLiteral("ComboPE"), T::Lista, QStringLiteral("CmbProfundidadEnterrado"), -1, kSinDefecto},
                  {QStringLiteral("ComboKV"), T::Lista, QStringLiteral("CmbKv"), -1, kSinDefecto}}});
    p.push_back({QStringLiteral("frmMTPantallaAgrupamiento"), MT, Agrupamiento()});
    p.push_back({QStringLiteral("frmMTPantallaCaidaTensionAdmisible"), MT, {}});
    return p;
}

// definicionSuelta must stay declared before suelto: members are initialised in that order, and
// the constructor of suelto reads the size of its value list.
struct Almacen {
    std::vector<EstadoPantalla> estados;
    DefinicionPantalla definicionSuelta;  // for unknown names
    EstadoPantalla suelto{&definicionSuelta};

    Almacen() {
        // The vector is filled only here. Growing it later could move the states and break the
        // pointers that Buscar_Pantalla and Pantallas hand out.
        estados.reserve(Definiciones().size());
        for (const auto& d : Definiciones()) estados.emplace_back(&d);
    }
};

Almacen& almacen() {
    static Almacen a;
    return a;
}

}  // namespace

// Returns null for an unknown id; otherwise the pointer refers into this definition and lives no
// longer than it does.
const DefinicionValor* DefinicionPantalla::Buscar(const QString& datoId) const {
    for (const auto& v : valores)
        if (v.datoId == datoId) return &v;
    return nullptr;
}

const std::vector<DefinicionPantalla>& Definiciones() {
    static const std::vector<DefinicionPantalla> d = Construir();
    return d;
}

// The definition is read at once and must not be null. Values begin at 0 whatever their default:
// Combo1 of frmBTPantalla19 reads 0 until Restablecer sets it to 6.
EstadoPantalla::EstadoPantalla(const DefinicionPantalla* definicion)
    : definicion_(definicion), valores_(definicion->valores.size(), 0) {}

// An unknown id also gives 0, so the result alone cannot tell it from a stored 0.
qint16 EstadoPantalla::Valor(const QString& datoId) const {
    const auto& v = definicion_->valores;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].datoId == datoId) return valores_[i];
    return 0;
}

bool EstadoPantalla::Asignar(const QString& datoId, int valor) {
    // The check is made on the int before narrowing: 40000 is refused instead of being stored as
    // -25536. A refused value leaves the old one in place.
    if (valor < std::numeric_limits<qint16>::min() || valor > std::numeric_limits<qint16>::max()) return false;
    const auto& v = definicion_->valores;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].datoId == datoId) {
            valores_[i] = static_cast<qint16>(valor);
            return true;
        }
    }
    return false;
}

// Text that is not a whole decimal number, such as "" or "3.5", returns false and changes nothing.
// "40000" parses but is then refused by the range check in Asignar.
bool EstadoPantalla::Asignar_Texto(const QString& datoId, const QString& valor) {
    bool ok = false;
    const int n = valor.trimmed().toInt(&ok, 10);
    return ok && Asignar(datoId, n);
}

// Leaves bolVisitado and bolCargarBD alone. On frmMTPantalla09, Combo1 goes back to 6 while
// ComboPE keeps its current value.
void EstadoPantalla::Restablecer() {
    const auto& v = definicion_->valores;
    // This tests whether a default exists, not whether it is nonzero, so a default of 0 is written
    // too.
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].defecto) valores_[i] = *v[i].defecto;
}

EstadoPantalla* Buscar_Pantalla(const QString& nombre) {
    for (auto& e : almacen().estados)
        if (e.Nombre() == nombre) return &e;
    return nullptr;
}

// All unknown names share one spare state, which has no values. Its flags are cleared on each such
// call so that marks left under one unknown name do not show up under another; a reference
// obtained earlier sees them cleared as well.
EstadoPantalla& Pantalla(const QString& nombre) {
    if (auto* e = Buscar_Pantalla(nombre)) return *e;
    auto& a = almacen();
    a.suelto.bolVisitado = false;
    a.suelto.bolCargarBD = false;
    return a.suelto;
}

// The pointers refer to the live states in the store, so changes made through them persist; the
// caller must not delete them.
std::vector<EstadoPantalla*> Pantallas(Nivel nivel) {
    std::vector<EstadoPantalla*> r;
    for (auto& e : almacen().estados)
        if (e.NivelPantalla() == nivel) r.push_back(&e);
    return r;
}

QStringList Nombres_Pantallas(Nivel nivel) {
    QStringList r;
    for (const auto& d : Definiciones())
        if (d.nivel == nivel) r << d.nombre;
    return r;
}

// The spare state is not in the store's list, so marks set under an unknown name do not count
// here.
bool Hay_Pantalla_Marcada(Nivel nivel) {
    for (const auto* e : Pantallas(nivel))
        if (e->bolVisitado || e->bolCargarBD) return true;
    return false;
}

}  // namespace Formularios
