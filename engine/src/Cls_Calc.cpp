#include "Cls_Calc.h"

#include <atomic>
#include <cmath>

#include "TiposCalculo.h"

namespace {

std::atomic<long> g_live{0};

// An enumeration arrives as 32 bits and is kept in 16: a value that does not
// fit fails the call and leaves the stored value as it was.
bool store16(std::int16_t& target, std::int32_t value) {
    if (value < -32768 || value > 32767) return false;
    target = static_cast<std::int16_t>(value);
    return true;
}

// A Single or Double input must be a number: NaN or an infinity is refused like
// an enumeration out of range (false, the stored value kept), so that no
// calculation, row, trace or statement ever sees one.
template <typename T>
bool storeFinite(T& target, T value) {
    if (!std::isfinite(value)) return false;
    target = value;
    return true;
}

// The trace file always lands in the engine's folder: of a path (either
// separator) only the last part is kept. A name that is empty, or whose last
// part is empty, "." or "..", names no file there and is refused.
bool traceFileName(const std::string& value, std::string& name) {
    const std::size_t sep = value.find_last_of("/\\");
    std::string last = sep == std::string::npos ? value : value.substr(sep + 1);
    if (last.empty() || last == "." || last == "..") return false;
    name = std::move(last);
    return true;
}

}  // namespace

Cls_Calc::Cls_Calc() {
    ++g_live;
    // Creation: the whole result area with Resultado True, then the inputs at
    // their defaults (the member initialisers: everything 0, empty or False
    // except NCSL = NCSN = 1 and NombreFileDebug "Paso a Paso.dbg").
    ReiniciarResultados(true, Reinicio::Todo);
}

Cls_Calc::~Cls_Calc() {
    --g_live;
}

long Cls_Calc::liveObjects() {
    return g_live.load();
}

bool Cls_Calc::esTipoCalculo(std::int32_t tipo) {
    return calculos::buscar(tipo) != nullptr;
}

// --- Let: store only --------------------------------------------------------------

bool Cls_Calc::put_TipoCalculo(std::int32_t v) {
    return store16(TipoCalculo, v);
}
bool Cls_Calc::put_CalculoSimplificado(std::int32_t v) {
    CalculoSimplificado = v != 0;
    return true;
}
bool Cls_Calc::put_DebugFile(std::int32_t v) {
    DebugFile = v != 0;
    return true;
}
bool Cls_Calc::put_NombreFileDebug(const std::string& v) {
    return traceFileName(v, NombreFileDebug);
}
bool Cls_Calc::put_Cable(const std::string& v) {
    Cable = v;
    return true;
}
bool Cls_Calc::put_Alimentacion(std::int32_t v) {
    return store16(Alimentacion, v);
}
bool Cls_Calc::put_TipoInstalacion(std::int32_t v) {
    return store16(TipoInstalacion, v);
}
bool Cls_Calc::put_Utilizacion(const std::string& v) {
    Utilizacion = v;
    return true;
}
bool Cls_Calc::put_Disposicion(std::int16_t v) {
    Disposicion = v;
    return true;
}
bool Cls_Calc::put_TipoAgrupamiento(std::int32_t v) {
    return store16(TipoAgrupamiento, v);
}
bool Cls_Calc::put_AgrCircuitos(std::int16_t v) {
    AgrCircuitos = v;
    return true;
}
bool Cls_Calc::put_AgrSeparacion(float v) {
    return storeFinite(AgrSeparacion, v);
}
bool Cls_Calc::put_AgrCañosCircuitos(std::int16_t v) {
    AgrCañosCircuitos = v;
    return true;
}
bool Cls_Calc::put_AgrBandejas(std::int16_t v) {
    AgrBandejas = v;
    return true;
}
bool Cls_Calc::put_AgrCables(std::int16_t v) {
    AgrCables = v;
    return true;
}
bool Cls_Calc::put_AgrModoAE_01(std::int32_t v) {
    return store16(AgrModoAE_01, v);
}
bool Cls_Calc::put_AgrModoAE_02(std::int32_t v) {
    return store16(AgrModoAE_02, v);
}
bool Cls_Calc::put_AgrModoAE_03(std::int32_t v) {
    return store16(AgrModoAE_03, v);
}
bool Cls_Calc::put_AgrModoAE_04(std::int32_t v) {
    return store16(AgrModoAE_04, v);
}
bool Cls_Calc::put_ProfundidadEnterradoAgrupamiento(float v) {
    return storeFinite(ProfundidadEnterradoAgrupamiento, v);
}
bool Cls_Calc::put_CapacidadKVAgrupamiento(std::int32_t v) {
    return store16(CapacidadKVAgrupamiento, v);
}
bool Cls_Calc::put_SistemaNeutro(std::int32_t v) {
    return store16(SistemaNeutro, v);
}
bool Cls_Calc::put_TipoProteccionAguasArriba(std::int32_t v) {
    return store16(TipoProteccionAguasArriba, v);
}
bool Cls_Calc::put_MotorElectrico(std::int32_t v) {
    MotorElectrico = v != 0;
    return true;
}
bool Cls_Calc::put_AsignacionLinea(std::int32_t v) {
    return store16(AsignacionLinea, v);
}
bool Cls_Calc::put_UnidadMotorElectrico(std::int32_t v) {
    return store16(UnidadMotorElectrico, v);
}
bool Cls_Calc::put_UA(std::int32_t v) {
    UA = v;
    return true;
}
bool Cls_Calc::put_IEAR(float v) {
    return storeFinite(IEAR, v);
}
bool Cls_Calc::put_I(float v) {
    return storeFinite(I, v);
}
bool Cls_Calc::put_I3AR(float v) {
    return storeFinite(I3AR, v);
}
bool Cls_Calc::put_I9AR(float v) {
    return storeFinite(I9AR, v);
}
bool Cls_Calc::put_NCSL(std::int16_t v) {
    NCSL = v;
    return true;
}
bool Cls_Calc::put_NCSN(std::int16_t v) {
    NCSN = v;
    return true;
}
bool Cls_Calc::put_ICC(float v) {
    return storeFinite(ICC, v);
}
bool Cls_Calc::put_ICCN(float v) {
    return storeFinite(ICCN, v);
}
bool Cls_Calc::put_TPRO(std::int16_t v) {
    TPRO = v;
    return true;
}
bool Cls_Calc::put_PRIN(std::int16_t v) {
    PRIN = v;
    return true;
}
bool Cls_Calc::put_FP(double v) {
    return storeFinite(FP, v);
}
bool Cls_Calc::put_RTER(std::int16_t v) {
    RTER = v;
    return true;
}
bool Cls_Calc::put_TAMB(std::int16_t v) {
    TAMB = v;
    return true;
}
bool Cls_Calc::put_TTER(std::int16_t v) {
    TTER = v;
    return true;
}
bool Cls_Calc::put_LCON(float v) {
    return storeFinite(LCON, v);
}
bool Cls_Calc::put_DUL(float v) {
    return storeFinite(DUL, v);
}
bool Cls_Calc::put_VIAR(std::int16_t v) {
    VIAR = v;
    return true;
}
bool Cls_Calc::put_DUAR(float v) {
    return storeFinite(DUAR, v);
}
bool Cls_Calc::put_FCAR(double v) {
    return storeFinite(FCAR, v);
}
bool Cls_Calc::put_TUTIM(std::int16_t v) {
    TUTIM = v;
    return true;
}
bool Cls_Calc::put_COKWH(float v) {
    return storeFinite(COKWH, v);
}
bool Cls_Calc::put_P(float v) {
    return storeFinite(P, v);
}
bool Cls_Calc::put_S(float v) {
    return storeFinite(S, v);
}
bool Cls_Calc::put_Q(float v) {
    return storeFinite(Q, v);
}
bool Cls_Calc::put_REND(float v) {
    return storeFinite(REND, v);
}
bool Cls_Calc::put_SOL(std::int32_t v) {
    SOL = v != 0;
    return true;
}
bool Cls_Calc::put_VEVI(float v) {
    return storeFinite(VEVI, v);
}
bool Cls_Calc::put_H(float v) {
    return storeFinite(H, v);
}
bool Cls_Calc::put_VANO(std::int32_t v) {
    VANO = v;
    return true;
}
bool Cls_Calc::put_HSQP(std::int32_t v) {
    HSQP = v;
    return true;
}
bool Cls_Calc::put_SEN_CM(float v) {
    return storeFinite(SEN_CM, v);
}
bool Cls_Calc::put_ALUM(std::int16_t v) {
    ALUM = v;
    return true;
}
bool Cls_Calc::put_ZONA(std::int32_t v) {
    return store16(ZONA, v);
}
bool Cls_Calc::put_TIRO(std::int32_t v) {
    TIRO = v;
    return true;
}
bool Cls_Calc::put_ALFA(float v) {
    return storeFinite(ALFA, v);
}

// --- host hooks --------------------------------------------------------------------

void Cls_Calc::SetNotifier(EngineNotifier notifier) {
    notifier_ = std::move(notifier);
}

void Cls_Calc::SetDecimalSeparator(const std::string& separator) {
    decimal_ = separator;
}
