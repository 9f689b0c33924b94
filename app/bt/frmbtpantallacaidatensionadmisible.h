// The admissible voltage-drop dialog of the low-voltage wizard: the drop in
// steady operation (DUL) and, when the load is an electric motor, the drop
// during the motor start (DUAR), in percent, with the regulation's maximum
// drops and a table of recommended drops by line assignment. The conditions
// screens open it (strDesde "Tipo1" in air, "Tipo2" buried); opening it is
// enough to mark that screen's drop data as given. Aceptar checks the two
// values, keeps them, hands them to the engine and to the calculation values
// and closes the dialog.
#pragma once

#include "pantallaasistente.h"

class QLineEdit;
class QTableWidget;

class FrmBTPantallaCaidaTensionAdmisible : public PantallaAsistente {
    Q_OBJECT

public:
    FrmBTPantallaCaidaTensionAdmisible();

    // The opener: "Tipo1" the in-air conditions screen, anything else the
    // buried one. Set before the dialog is shown.
    static QString& strDesde();
    // The last accepted drops; they outlive the window for the whole run.
    static double& dblCaidaPermanente();
    static double& dblCaidaArranque();

    void Guardar_Datos() override;
    void Tomar_Datos() override;

protected:
    void Preparar() override;
    void Comprobar(QString& mensajes) override;
    void Recuperar_Propios(Caso caso) override;
    bool Aplicar_Dato(const QString& datoId, const QString& valor) override;

private:
    void Formatear_Grilla_mfgCaidas();
    void Cargar_Grilla_mfgCaidas();

    QTableWidget* mfgCaidas_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QLineEdit* Text2_ = nullptr;
};
