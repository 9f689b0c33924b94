// The three row sets of the engine and their getters.
#include "Cls_Calc.h"

// The first call made while bolFilasIniciadas is false replaces whatever the set held with one new
// row; later calls append. The flag belongs to the object, not to the set passed in.
Cls_Calc::Fila& Cls_Calc::AgregarFila(Filas& filas) {
    if (!bolFilasIniciadas) {
        filas.assign(1, Fila{});
        bolFilasIniciadas = true;
    } else {
        filas.emplace_back();
    }
    return filas.back();
}

// One item of one row: the error state is cleared first; an index outside the
// valid rows is code 1000; an item the row does not have is a run-time error
// shown in a message (the error state stays cleared).
float Cls_Calc::ItemColeccion(const Filas& filas, std::int16_t Indice, std::int32_t Valor, long ultimaFila) {
    AsignarError(0, "");
    // ultimaFila is the highest index allowed, counting from 1. With 0, index 1 fails here and
    // index 0 fails in the next test, so no row can be read.
    if (Indice > ultimaFila) {
        AsignarError(1000, "El índice indicado es mayor al permitido");
        return 0;
    }
    if (Indice <= 0) {
        AsignarError(1000, "El índice no puede ser menor o igual a cero");
        return 0;
    }
    const Fila& fila = filas[static_cast<std::size_t>(Indice - 1)];
    // Zero needs the first test: it would pass the second, and Valor - 1 would then point before
    // the row.
    if (Valor < 1 || static_cast<std::size_t>(Valor) > fila.size()) {
        MostrarError("Subíndice fuera del intervalo");
        return 0;
    }
    return fila[static_cast<std::size_t>(Valor - 1)];
}

// The last row is the neutral one, read by get_ItemCollectionNeutro, so it is left out: four rows
// give 3.
std::int16_t Cls_Calc::get_LengthCollection() const {
    return static_cast<std::int16_t>(objSecciones.size() - 1);
}

float Cls_Calc::get_ItemCollectionSecciones(std::int16_t Indice, std::int32_t Valor) {
    return ItemColeccion(objSecciones, Indice, Valor, static_cast<long>(objSecciones.size()) - 1);
}

bool Cls_Calc::get_SeccionNeutro() const {
    if (objSecciones.size() < 2) return false;
    const Fila& neutro = objSecciones.back();
    return !neutro.empty() && neutro[0] != 0.0f;
}

// With fewer than two rows there is no neutral row, and the result is 0 without a message.
float Cls_Calc::get_ItemCollectionNeutro(std::int32_t Valor) const {
    if (objSecciones.size() < 2) return 0;
    const Fila& neutro = objSecciones.back();
    if (Valor < 1 || static_cast<std::size_t>(Valor) > neutro.size()) {
        MostrarError("Subíndice fuera del intervalo");
        return 0;
    }
    return neutro[static_cast<std::size_t>(Valor - 1)];
}

std::int16_t Cls_Calc::get_LengthCollectionEfEnergetica() const {
    return bolFilasEficiencia ? static_cast<std::int16_t>(objEficienciaEnergetica.size()) : 0;
}

// Until bolFilasEficiencia is set the last row stays out of reach, so a set of one row has limit
// 0.
float Cls_Calc::get_ItemCollectionEfEnergetica(std::int16_t Indice, std::int32_t Valor) {
    long n = static_cast<long>(objEficienciaEnergetica.size());
    return ItemColeccion(objEficienciaEnergetica, Indice, Valor, bolFilasEficiencia ? n : n - 1);
}

// A set of exactly one row counts as empty, while two rows give 2.
std::int16_t Cls_Calc::get_LengthCollectionCalculoMecanico() const {
    return objCalculoMecanico.size() == 1 ? 0 : static_cast<std::int16_t>(objCalculoMecanico.size());
}

float Cls_Calc::get_ItemCollectionCalculoMecanico(std::int16_t Indice, std::int32_t Valor) {
    long n = static_cast<long>(objCalculoMecanico.size());
    return ItemColeccion(objCalculoMecanico, Indice, Valor, n == 1 ? 0 : n);
}
