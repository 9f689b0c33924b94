// Electric-motor dialog of the low-voltage load screen (the low-voltage
// profile of dialogomotor.h).
//
// The dialog keeps its choices (at every click) and its five numbers (on
// Aceptar) for the whole program run: they survive Cancelar, the wizard's
// end and the next calculation. It never reads a project's saved rows.
#pragma once

#include <array>

#include "dialogomotor.h"

class FrmBTPantallaMotorElectrico : public DialogoMotor {
    Q_OBJECT

public:
    FrmBTPantallaMotorElectrico();

    // The five numbers last accepted from Text1 .. Text5 (0 at start).
    static std::array<double, 5>& Numeros();
    // True: the next load starts from the defaults instead of the kept
    // state; a successful Aceptar clears it. Nothing in the program sets it.
    static bool& bolInicializar();

protected:
    void Preparar() override;
    void Recuperar_Propios(Caso caso) override;
    void Ordenar_Datos(std::vector<std::pair<QString, QString>>& filas) override;
    bool Aplicar_Dato(const QString& datoId, const QString& valor) override;

    void Guardar_Numero(size_t caja, double valor) override;
    bool& Datos_Dados() override;
    double& Factor_Potencia() override;
    double& Potencia_Eje() override;
    double& Corriente() override;
    void Tomar_Rendimiento(_Cls_Calc* m, int indice, std::optional<double> otro) override;
    void Devolver_A_Carga() override;
    bool Factor_Alterno() const override;
};
