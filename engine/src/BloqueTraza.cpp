// The trace block of the energy-efficiency and mechanical calculations: its
// heading at the start, and at the end the block and its closing heading added
// to the trace, which is written to the trace file.
#include "Cls_Calc.h"

void Cls_Calc::AbrirBloqueTraza(const char* titulo) {
    strBloqueDebug.clear();
    if (DebugFile) {
        strBloqueDebug = titulo;
        SubrayarTitulo(strBloqueDebug, 2);
    } else {
        strTextoDebug.clear();
    }
}

void Cls_Calc::CerrarBloqueTraza(const char* titulo) {
    if (!DebugFile) return;
    strTextoDebug += strBloqueDebug + '\r';
    strBloqueDebug = titulo;
    SubrayarTitulo(strBloqueDebug, 2);
    strTextoDebug += strBloqueDebug + '\r';
    EscribirArchivoDebug(strTextoDebug);
}
