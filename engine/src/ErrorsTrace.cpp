// Resets, the error state, the messages of the engine and the trace file.
#include <clocale>
#include <cmath>
#include <fstream>
#include <iostream>

#include "Cls_Calc.h"
#include "TextUtil.h"

namespace {

using txt::kCR;
const char* const kTituloSistema = "Corvana - Tarvix 2.0";

}  // namespace

void Cls_Calc::ReiniciarResultados(bool resultado, Reinicio tipo) {
    const bool todo = tipo == Reinicio::Todo;
    Resultado = resultado;
    AsignarError(0, "");
    bolFilasIniciadas = false;
    ObservacionesAdicionales.clear();
    // A section calculation voids the mechanics of the section before it.
    if (todo || tipo == Reinicio::Secciones || tipo == Reinicio::Mecanico) ObservacionesMecanicas.clear();
    if (todo || tipo == Reinicio::Secciones) {
        ObservacionesSeccion.clear();
        ProteccionAguasArriba = false;
        NeutroMayor = false;
        SinSeccionElegida();
        CortoCircuito = 0;
        CortoCircuitoNeutro = 0;
        ResultadoSeccion.clear();
        SeccionIdeal = 0;
        CorreccionPorAgrupamiento = 1.0f;
        // A reset list keeps one default row instead of becoming empty. FallaInesperada leaves its
        // list in the same shape.
        objSecciones.assign(1, Fila{});
    }
    if (todo || tipo == Reinicio::Eficiencia) {
        bolFilasEficiencia = false;
        objEficienciaEnergetica.assign(1, Fila{});
    }
    if (todo || tipo == Reinicio::Mecanico) objCalculoMecanico.assign(1, Fila{});
}

void Cls_Calc::SinSeccionElegida() {
    sngSeccionElegida = 0;
    CorreccionPorArmonicas = 1.0f;
    AdvertenciaProteccion.clear();
    ObservacionNeutro.clear();
}

// Adds the closing full stop itself, so callers pass the text without one. An empty text stays
// empty, which lets ReiniciarResultados clear the error with code 0 and "".
void Cls_Calc::AsignarError(std::int32_t codigo, const std::string& texto) {
    CodError = codigo;
    DescripError = texto.empty() ? texto : texto + ".";
}

// A notifier, when set, is the sole outlet: even if it throws, nothing goes to std::cerr.
void Cls_Calc::notify(const std::string& text, const std::string& title, EngineMessageIcon icon) const {
    if (notifier_) {
        try {
            notifier_(text, title, icon);
        } catch (...) {
            // A failure while showing a message is ignored.
        }
        return;
    }
    // Works on a copy because the carriage returns become line feeds for the console alone. The
    // notifier gets them unchanged.
    std::string shown = text;
    for (char& c : shown)
        if (c == kCR) c = '\n';
    std::cerr << title << ": " << shown << std::endl;
}

// Only shows the text; CodError and DescripError stay as they were. A caller that must also record
// the failure calls AsignarError, as FallaInesperada does.
void Cls_Calc::MostrarError(const std::string& texto) const {
    notify(std::string("Ha ocurrido el siguiente Error:") + kCR + "\"" + texto + "\".", kTituloSistema,
           EngineMessageIcon::Critical);
}

// Underlines the whole of `texto`, so it must be called while the text holds nothing but the
// title. The length is taken before the line break is added, or the rule would be one sign too
// long.
void Cls_Calc::SubrayarTitulo(std::string& texto, std::int16_t retornos) {
    std::size_t n = txt::charCount(texto);
    texto += kCR;
    texto.append(n, '=');
    // The test keeps a negative count from turning into a huge unsigned length.
    if (retornos > 0) texto.append(static_cast<std::size_t>(retornos), kCR);
}

void Cls_Calc::TraceSectionVerdict(bool cumple, float seccion) {
    if (cumple)
        strBloqueDebug += " OK Elige Sección --> " + numberText(seccion) + " (SEN)" + kCR;
    else
        strBloqueDebug += " Sección " + numberText(seccion) + " No cumple la condición" + kCR;
}

void Cls_Calc::EscribirArchivoDebug(const std::string& texto) {
    std::filesystem::path file = engineFolder() / NombreFileDebug;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        MostrarError("Error de acceso a la ruta o el archivo");
        return;
    }
    out << txt::toWindows1252(texto) << "\r\n";
    // Closing flushes the buffer, so the test after it also catches a write that fails only at
    // that point, such as on a full disk.
    out.close();
    if (!out) MostrarError("Error de E/S en el dispositivo");
}

// Drops the rows built so far, so that a half-finished calculation leaves no partial result beside
// the error.
void Cls_Calc::FallaInesperada(const RuntimeError& e, Filas& filasDelMetodo) {
    MostrarError(e.description());
    AsignarError(kErrorInesperado, "Ha ocurrido un error inesperado durante el cálculo: " + e.description());
    filasDelMetodo.assign(1, Fila{});
    bolFilasIniciadas = false;
    Resultado = false;
}

// --- numbers as people read them -------------------------------------------------------

namespace {

std::string processDecimalSeparator() {
    const std::lconv* lc = std::localeconv();
    if (lc == nullptr || lc->decimal_point == nullptr || *lc->decimal_point == '\0') return ".";
    return lc->decimal_point;
}

}  // namespace

// A separator set in decimal_ wins. Otherwise the process locale is read again at each call.
std::string Cls_Calc::numberText(float v) const {
    return txt::numberText(v, decimal_.empty() ? processDecimalSeparator() : decimal_);
}

std::string Cls_Calc::numberText(double v) const {
    return txt::numberText(v, decimal_.empty() ? processDecimalSeparator() : decimal_);
}

std::string Cls_Calc::ConDecimales(double v, int decimales) const {
    long long escala = 1;
    for (int k = 0; k < decimales; ++k) escala *= 10;
    // In the default rounding mode ties go to the even digit: 0.25 with one decimal gives 2.5,
    // then 2, and so "0.2".
    const double redondeado = std::nearbyint(v * static_cast<double>(escala));
    // Beyond this limit, or for a NaN or infinity, the cast to an integer could be undefined, so
    // the plain number text is returned.
    if (!std::isfinite(redondeado) || std::fabs(redondeado) > 1e15) return numberText(v);
    const auto n = static_cast<long long>(redondeado);
    // The sign is split off because the remainder of a negative number is negative too. For -12.34
    // with one decimal, n is -123 and 123 splits into 12 and 3: "-12.3".
    const long long absoluto = n < 0 ? -n : n;
    std::string fraccion = std::to_string(absoluto % escala);
    // Restores the leading zeros that the integer remainder loses: 12.05 with two decimals gives
    // 1205, remainder 5, padded to "05".
    fraccion.insert(0, static_cast<std::size_t>(decimales) - fraccion.size(), '0');
    return (n < 0 ? "-" : "") + std::to_string(absoluto / escala) +
           (decimal_.empty() ? processDecimalSeparator() : decimal_) + fraccion;
}

std::string Cls_Calc::numberText(std::int32_t v) const {
    return txt::numberText(static_cast<long long>(v));
}

std::string Cls_Calc::numberText(long long v) const {
    return txt::numberText(v);
}
