// The admissible voltage-drop dialog shared by both voltage levels: the drop
// in steady operation (DUL, 0.1 to 5 %) and, when the load is an electric
// motor, the drop during the motor start (DUAR, 0.1 to 15 %), with the
// regulation's maximum drops and a grid of recommended drops by line
// assignment. Aceptar checks the two values, keeps them, hands them to the
// engine and to the calculation values, marks the opener's drop data as
// given and closes the dialog; Cancelar closes it and leaves all that as it
// was accepted before.
//
// Each level gives a small profile: its window name, its own texts, how its
// boxes filter and read numbers, and where its flags and values live.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "caidaspedidas.h"
#include "pantallaasistente.h"

class QLineEdit;
class QTableWidget;
class SujecionDialogo;

class PantallaCaidaTensionAdmisible : public PantallaAsistente {
    Q_OBJECT

public:
    struct PerfilCaida {
        QString nombre;
        Nivel nivel = Nivel::BT;
        // Box limits: characters, integer digits and mask of the numeric filter.
        int largoPermanente = 7;
        int largoArranque = 7;
        int enterosPermanente = 4;
        int enterosArranque = 4;
        QString mascara;
        // The level's own texts.
        QString filaArranque;   // last row of the recommended-drops grid
        QString rangoArranque;  // the start drop out of range
        bool (*cargaMotor)() = nullptr;
        // Marks the opener's drop data as given (on Aceptar).
        void (*marcarDada)() = nullptr;
        // The last accepted drops (none until a box gives one), kept with
        // the level's calculation values; a first opening starts them anew.
        std::optional<double>& (*guardadaPermanente)() = nullptr;
        std::optional<double>& (*guardadaArranque)() = nullptr;
        // The calculation values the engine receives.
        double& (*calculoPermanente)() = nullptr;
        double& (*calculoArranque)() = nullptr;
        // Reading a box for the range checks, and for keeping and handing over.
        std::optional<double> (*leerComprobacion)(const QString&) = nullptr;
        std::optional<double> (*leerValor)(const QString&) = nullptr;
    };

    explicit PantallaCaidaTensionAdmisible(const PerfilCaida& perfil);

    void Guardar_Datos() override;
    void Tomar_Datos() override;

    // The drops kept with a reopened calculation (its rows "Text1", steady,
    // and "Text2", start), for the conditions screen that opens the dialog:
    // each goes to the calculation value and then to the engine; a value
    // that is no number leaves the calculation value as it was, and the
    // engine receives that earlier value.
    static void Aplicar_Guardadas(const std::vector<std::pair<QString, QString>>& filas, double& permanente,
                                  double& arranque, _Cls_Calc* motor);

protected:
    void Preparar() override;
    void Comprobar(QString& mensajes) override;
    void Recuperar_Propios(Caso caso) override;
    bool Aplicar_Dato(const QString& datoId, const QString& valor) override;

private:
    void Formatear_Grilla_mfgCaidas();
    void Cargar_Grilla_mfgCaidas();
    // The record with the two drops as the boxes show them.
    CaidasPedidas Pedidas() const;

    PerfilCaida perfilCaida_;
    // What the dialog asks; the boxes fill in the drops (Pedidas).
    CaidasPedidas pedidas_;
    QTableWidget* mfgCaidas_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QLineEdit* Text2_ = nullptr;
    SujecionDialogo* sujecion_ = nullptr;
};
