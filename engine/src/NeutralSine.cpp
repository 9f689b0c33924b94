// The neutral current with the third and ninth harmonics, and the sine of the
// load angle.
#include "Cls_Calc.h"

std::int16_t Cls_Calc::CalcularINAR(std::string& bloque) {
    // The neutral carries a quarter of the line current as unbalance plus the
    // triplen harmonics of the three phases. The third (and ninth) harmonic
    // currents of the phases are in phase with one another, so they add in
    // the neutral: it carries three times each phase's triplen current.
    const double i = I;
    const double desequilibrio = 0.25 * i;
    const double i3 = 3.0 * static_cast<double>(I3AR) * i / 100.0;
    const double i9 = 3.0 * static_cast<double>(I9AR) * i / 100.0;
    const std::int16_t inar = rt::toInt16(rt::squareRoot(desequilibrio * desequilibrio + i3 * i3 + i9 * i9));
    if (!bloque.empty()) {
        bloque +=
            "INAR = RaízCuadrada(((0.25 * I) ^ 2) + ((3 * I3AR * I / 100) ^ 2) + ((3 * I9AR * I / 100) ^ 2)) --> ";
        bloque += "I = " + numberText(I) + " I3AR = " + numberText(I3AR) + " I9AR = " + numberText(I9AR) +
                  " INAR = " + numberText(inar) + "\r";
    }
    return inar;
}

float Cls_Calc::CalcularSEFI(std::string& bloque) {
    if (FP == 0) return 0;
    const double cosFi = FP / 100.0;
    const float sefi = rt::toSingle(rt::squareRoot(1.0 - cosFi * cosFi));
    if (!bloque.empty())
        bloque +=
            "SEFI = RaízCuadrada(1 - (FP / 100) ^ 2) --> FP = " + numberText(FP) + " SEFI = " + numberText(sefi) + "\r";
    return sefi;
}
