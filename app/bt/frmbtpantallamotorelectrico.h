// Electric-motor dialog of the low-voltage load screen (the low-voltage
// profile of dialogomotor.h).
//
// The dialog keeps its choices (at every click) and its five numbers (on
// Aceptar): they survive Cancelar and the wizard's end, and a new
// calculation starts the dialog from its defaults (it sets bolInicializar
// and forgets the numbers). It never reads a project's saved rows.
#pragma once

#include <array>
#include <optional>

#include "dialogomotor.h"

class FrmBTPantallaMotorElectrico : public DialogoMotor {
    Q_OBJECT

public:
    FrmBTPantallaMotorElectrico();

    // The five numbers last accepted from Text1 .. Text5 (none at start and
    // in a new calculation, until a box gives one).
    static std::array<std::optional<double>, 5>& Guardados();
    // True: the next load starts from the defaults instead of the kept
    // state; a successful Aceptar clears it. A new calculation sets it.
    static bool& bolInicializar();

protected:
    void Preparar() override;
    void Recuperar_Propios(Caso caso) override;
    void Ordenar_Datos(std::vector<std::pair<QString, QString>>& filas) override;
    bool Aplicar_Dato(const QString& datoId, const QString& valor) override;

    void Guardar_Numero(size_t caja, double valor) override;
    ValoresMotor Valores_Nivel() override;
    void Devolver_A_Carga() override;
    bool Factor_Alterno() const override;
};
