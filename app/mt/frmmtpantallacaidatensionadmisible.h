// Admissible voltage drops of a medium-voltage circuit
// (frmMTPantallaCaidaTensionAdmisible), opened from the installation-
// conditions screen: the drop in steady operation (DUL, 0.1 to 5 %) and,
// for a motor load, the drop during the motor's start (DUAR, 0.1 to 15 %),
// with the regulation's maximum drops and a grid of recommended drops by
// line assignment. Opening the dialog already counts as drops given.
#pragma once

#include "pantallaasistente.h"

class QLineEdit;
class QTableWidget;

class FrmMTPantallaCaidaTensionAdmisible : public PantallaAsistente {
    Q_OBJECT

public:
    FrmMTPantallaCaidaTensionAdmisible();

    void Guardar_Datos() override;
    void Tomar_Datos() override;

    // The last drops accepted (%); they belong to the dialog object and
    // outlive the window and the calculation.
    static double& dblCaidaPermanente();
    static double& dblCaidaArranque();

protected:
    void Preparar() override;
    void Recuperar_Propios(Caso caso) override;
    void Comprobar(QString& mensajes) override;
    bool Aplicar_Dato(const QString& datoId, const QString& valor) override;

private:
    void Formatear_Grilla_mfgCaidas();
    void Cargar_Grilla_mfgCaidas();

    QTableWidget* mfgCaidas_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QLineEdit* Text2_ = nullptr;
};
